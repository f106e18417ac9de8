#!/usr/bin/env bash
# The wrapper's self-test: wine_exec_crash_test.sh <crash_probe.exe>
# A program that dereferences null must end at once, fail, say "crashed" with its exception, be started
# only once and leave one "crashed" line in the run's events (its own file here, so the run's summary
# does not count this intended crash): in its lane, and run by hand without a display, where the wrapper
# starts a private display of its own (three runs: Wine's own exit code after a fault is now and then 0).
set -u
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
probe="$1"
events=$(mktemp)
out=$(mktemp)
trap 'rm -f "$events" "$out"' EXIT
fail() { echo "wine_exec_crash_test: $*"; exit 1; }

# check <how>: the probe's run through the wrapper, by the command after it, must be reported as a crash.
check() {
  local how=$1 started rc took
  shift
  : >"$events"
  started=$(date +%s)
  BN_WINE_EVENTS="$events" "$@" "$here/wine-exec.sh" "$probe" >"$out" 2>&1
  rc=$?
  took=$(( $(date +%s) - started ))
  cat "$out"
  [ "$rc" != 0 ] || fail "$how: the crashing program's run ended with exit code 0"
  grep -q 'crash_probe.exe crashed' "$out" || fail "$how: the wrapper did not say the program crashed"
  [ "$(grep -c 'reading address 0' "$out")" = 1 ] || fail "$how: the crashing program was started more than once"
  [ "$(grep -c '^crashed: ' "$events")" = 1 ] || fail "$how: the events hold no single crash line: $(cat "$events")"
  echo "wine_exec_crash_test: $how: the crash ended the run with exit code $rc after $took s and was reported once"
}

check "in its lane" env
# By hand: no display and no lane, in the prefix the lane gave (or the build's own).
prefix=$(source "$here/env.sh" && bn_wine_enter_lane && echo "$WINEPREFIX")
for run in 1 2 3; do
  check "by hand without a display ($run of 3)" \
    env -u DISPLAY -u CTEST_RESOURCE_GROUP_0_LANES -u BN_WINE_LANES_DIR BN_WINEPREFIX="$prefix"
done
