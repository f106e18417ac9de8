#!/usr/bin/env bash
# The self-test of check-test-sources.sh, on a tree of two test sources whose CMake project lists them in
# its build's test_sources.txt as the project's does: with one listed the check fails and names the
# other; a source inside the build's folder is no source of the tree; with both listed it passes; and
# once the tree's CMake file drops one, a build configured before that does not vouch for it.
set -u
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
fail() { echo "check_test_sources_test: $*"; exit 1; }
# list <source>...: the tree's CMake file, listing the sources.
list() {
  {
    echo 'cmake_minimum_required(VERSION 3.20)'
    echo 'project(probe NONE)'
    echo "set(sources $*)"
    echo 'list(TRANSFORM sources PREPEND "${CMAKE_SOURCE_DIR}/")'
    echo 'list(JOIN sources "\n" text)'
    echo 'file(CONFIGURE OUTPUT "${CMAKE_BINARY_DIR}/test_sources.txt" CONTENT "${text}\n" @ONLY)'
  } >"$tree/CMakeLists.txt"
}
check() { bash "$here/check-test-sources.sh" "$tree" "$tree/build/one" 2>&1; }
mkdir -p "$tree/a" "$tree/b" "$tree/build/one"
touch "$tree/a/x_test.cpp" "$tree/b/y_test.cpp" "$tree/build/one/copied_test.cpp"
list a/x_test.cpp
cmake -S "$tree" -B "$tree/build/one" -G Ninja >/dev/null || fail "the probe project did not configure"
said=$(check) && fail "a stray test source passed: $said"
echo "$said"
grep -q "/b/y_test.cpp" <<<"$said" || fail "the stray test source is not named"
grep -q "copied_test.cpp" <<<"$said" && fail "a file of the build's folder was taken for a test source"
list a/x_test.cpp b/y_test.cpp
said=$(check) || fail "every source listed, yet: $said"
list a/x_test.cpp
said=$(check) && fail "a build configured before the tree dropped a source vouched for it: $said"
grep -q "/b/y_test.cpp" <<<"$said" || fail "the dropped test source is not named: $said"
echo "check_test_sources_test: a stray test source fails the check, named, also after a build older than the tree listed it; listed, it passes"
