#!/usr/bin/env bash
# The self-test of check-test-sources.sh: in a tree of two test sources whose build lists one, the check
# fails and names the other; a source inside the build's folder is no source of the tree; with both
# listed the check passes.
set -u
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
fail() { echo "check_test_sources_test: $*"; exit 1; }
mkdir -p "$tree/a" "$tree/b" "$tree/build/one"
touch "$tree/a/x_test.cpp" "$tree/b/y_test.cpp" "$tree/build/one/copied_test.cpp"
echo "$tree/a/x_test.cpp" >"$tree/build/one/test_sources.txt"
said=$(bash "$here/check-test-sources.sh" "$tree" "$tree/build/one" 2>&1) && fail "a stray test source passed: $said"
echo "$said"
grep -q "/b/y_test.cpp" <<<"$said" || fail "the stray test source is not named"
grep -q "copied_test.cpp" <<<"$said" && fail "a file of the build's folder was taken for a test source"
echo "$tree/b/y_test.cpp" >>"$tree/build/one/test_sources.txt"
said=$(bash "$here/check-test-sources.sh" "$tree" "$tree/build/one" 2>&1) || fail "every source listed, yet: $said"
echo "check_test_sources_test: a stray test source fails the check, named; listed, it passes"
