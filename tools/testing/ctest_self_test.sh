#!/usr/bin/env bash
# The test command's self-test: ctest_self_test.sh <ctest> <folder> <test>=<outcome>...
# The folder holds a probe program's tests, registered as the build registers its own (bn_add_test with
# PROBE, cmake/Testing.cmake). ctest runs them there and must fail the run; each named test must end
# as its outcome says: "passed", "no-pass" (its output never said it passed) or "failure-line" (its
# output held a line that fails a test: a failure, a crash, an exit code other than 0).
set -u
ctest="$1"
folder="$2"
shift 2
out=$(mktemp)
trap 'rm -f "$out"' EXIT
"$ctest" --test-dir "$folder" --output-on-failure >"$out" 2>&1
rc=$?
cat "$out"
fail() { echo "ctest_self_test: $*"; exit 1; }
[ "$rc" != 0 ] || fail "ctest passed the run of the probe's tests"
for expected in "$@"; do
  test="${expected%%=*}"
  outcome="${expected#*=}"
  case "$outcome" in
    passed) said='   Passed ' ;;
    no-pass) said='Failed  Required regular expression not found' ;;
    failure-line) said='Failed  Error regular expression found in output' ;;
    *) fail "unknown outcome $outcome" ;;
  esac
  line=$(grep -aE "Test +#[0-9]+: $test " "$out" | tail -1)
  [[ "$line" == *"$said"* ]] || fail "$test: expected $outcome, ctest said: ${line:-nothing}"
done
echo "ctest_self_test: ctest failed the run, and each of the $# named tests as expected"
