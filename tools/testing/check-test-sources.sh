#!/usr/bin/env bash
# Every test source of the tree belongs to a test program: check-test-sources.sh <tree> <build>...
# Each build lists the test sources of its test programs in <build>/test_sources.txt (cmake/Testing.cmake);
# a *_test.cpp of the tree that none of the builds lists is compiled by no build and its tests never run.
# A build configured before the tree's CMake files last changed is configured again first (what its
# build.ninja needs, as any build of it would), so its list is the tree's and not an older one.
# The tree's files are git's (tracked and new, not ignored), or without git every *_test.cpp outside the
# builds' folders.
set -euo pipefail
tree=$(cd "$1" && pwd)
shift
listed=$(mktemp)
trap 'rm -f "$listed"' EXIT
prune=()
for build in "$@"; do
  if [ ! -f "$build/build.ninja" ]; then
    echo "check-test-sources: $build is no configured build (no build.ninja)" >&2
    exit 1
  fi
  if ! configured=$(cmake --build "$build" --target build.ninja 2>&1); then
    printf '%s\n' "$configured" | tail -20 >&2
    echo "check-test-sources: $build could not be configured again" >&2
    exit 1
  fi
  if [ ! -f "$build/test_sources.txt" ]; then
    echo "check-test-sources: $build lists no test sources" >&2
    exit 1
  fi
  cat "$build/test_sources.txt" >>"$listed"
  prune+=(-path "$(cd "$build" && pwd)" -prune -o)
done
if git -C "$tree" rev-parse --show-toplevel >/dev/null 2>&1; then
  sources=$(git -C "$tree" ls-files --cached --others --exclude-standard -- '*_test.cpp' | sed "s|^|$tree/|")
else
  sources=$(find "$tree" -name .git -prune -o "${prune[@]}" -name '*_test.cpp' -print)
fi
stray=$(comm -23 <(printf '%s\n' "$sources" | grep . | sort -u) <(grep . "$listed" | sort -u))
if [ -n "$stray" ]; then
  echo "check-test-sources: test sources that no test program of the builds compiles ($*):" >&2
  printf '   %s\n' $stray >&2
  exit 1
fi
echo "check-test-sources: each of the tree's $(printf '%s\n' "$sources" | grep -c .) test sources belongs to a test program"
