#!/usr/bin/env bash
# Runs the Windows tests of the win64 build several times (ten by default) beside one busy process per core
# and lists every test that failed at least once, with how often (a test that fails once in ten is a fault
# to find): tools/repeat-windows-tests.sh [--runs N] [ctest arguments, e.g. -R Calendar]
# Not part of the test command: it takes the whole machine for about an hour. Each run is
# tools/busy-machine.sh around tools/test-wine.sh (the Windows tests in the lanes of a Wine session, as the
# test command runs them); a test that timed out counts as failed in that run even when its second run
# passed. The runs' ctest output goes to build/logs/repeat/run-<n>.log.
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
build_root="${BN_BUILD_ROOT:-build}"
usage="usage: tools/repeat-windows-tests.sh [--runs N] [ctest arguments, e.g. -R Calendar]
Builds win64 and runs its Windows tests N times (10 when not given), each time beside one busy process
per core, and lists every test that failed at least once (about an hour; logs in $build_root/logs/repeat/)."
case "${1:-}" in
  -h | --help)
    echo "$usage"
    exit 0
    ;;
esac
runs=10
if [ "${1:-}" = --runs ]; then
  if ! [[ "${2:-}" =~ ^[1-9][0-9]*$ ]]; then
    echo "repeat: --runs takes a number of runs above 0" >&2
    echo "$usage" >&2
    exit 2
  fi
  runs="$2"
  shift 2
fi
logs="$build_root/logs/repeat"
mkdir -p "$logs"
rm -f "$logs"/run-*.log
bash tools/build.sh win64 >"$logs/build.log" 2>&1 || { echo "repeat: the win64 build failed ($logs/build.log)" >&2; exit 1; }
failures="$logs/failures.txt"
: >"$failures"
for ((run = 1; run <= runs; run++)); do
  started=$(date +%s)
  bash tools/busy-machine.sh bash tools/test-wine.sh "$@" >"$logs/run-$run.log" 2>&1
  rc=$?
  # ctest's list at the end: "<tab> 123 - name (Failed)", "(Timeout)", "(Not Run)", ...
  # and each result line of a time-out, "n/m Test #k: name ....***Timeout", also one run again.
  failed=$( {
    sed -n '/^The following tests FAILED:/,$ s/^[[:space:]]*[0-9]* - \([^ ]*\) (\(.*\))$/\1 (\2)/p' "$logs/run-$run.log"
    sed -nE 's/^ *([0-9]+\/[0-9]+ +)?Test +#[0-9]+: ([^ ]+) .*\*\*\*Timeout.*/\2 (Timeout)/p' "$logs/run-$run.log"
  } | sort -u)
  summary=$(grep -a 'tests passed, ' "$logs/run-$run.log" | tail -1)
  echo "== run $run of $runs: ${summary:-no summary (exit code $rc)} in $(( $(date +%s) - started )) s"
  [ -n "$failed" ] && printf '%s\n' "$failed" | sed 's/^/   /' && printf "%s\n" "$failed" | sed "s/^/$run /" >>"$failures"
  if [ -z "$summary" ]; then echo "$run (the run gave no summary: $logs/run-$run.log)" >>"$failures"; fi
done
if [ ! -s "$failures" ]; then
  echo "== no test failed in $runs runs"
  exit 0
fi
echo "== tests that failed at least once in $runs runs (logs: $logs/run-<n>.log):"
cut -d' ' -f2- "$failures" | sed 's/ (.*)$//' | sort | uniq -c | sort -rn |
  while read -r count name; do
    echo "   $name: failed in $count of $runs runs (runs $(grep -F " $name " "$failures" | cut -d' ' -f1 | tr '\n' ' ' | sed 's/ $//'))"
  done
exit 1
