#!/usr/bin/env bash
# The self-test of tools/check-benchmarks.sh: the native build's comparisons as ctest prints them pass;
# the same with one line edited must fail, naming the line: a ratio far below its target, a ratio of
# 0.00, a time ratio above its target by more than its margin, a figure below its target in its unit.
set -u
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
check="$here/../check-benchmarks.sh"
log=$(mktemp)
trap 'rm -f "$log"' EXIT
fail() { echo "check_benchmarks_test: $*"; exit 1; }
# write_log <scoring line>: the native build's two comparing benchmarks as ctest --verbose says them.
write_log() {
  cat >"$log" <<LOG
1/2 Test #8: calendar_benchmark ...............   Passed    0.91 sec
8: bench solar terms 1901-2100 read from the table: 0.066 ms; lunar-javascript working out each year's terms: 95 ms; ratio ${1:-1443} (target >=100)
8: bench solar terms 1901-2100 worked out from the series: 74 ms; lunar-javascript working out each year's terms: 95 ms; ratio 1.29 (target none: the table answers for these years)
8: bench four pillars: 0.12 us a call; lunar-javascript: 40 us a call; ratio 339 (target >=50)
2/2 Test #17: name_score_benchmark .............   Passed    0.29 sec
17: bench scoring: ${2:-33.4} M names/s; straightforward scorer: 1.76 M names/s; ratio 18.9 (target >=10 M names/s)
LOG
}
write_log
bash "$check" native "$log" >/dev/null 2>&1 || fail "the sound lines failed: $(bash "$check" native "$log" 2>&1 | tail -3)"
bash "$check" native "$log" 2>&1 | grep -q "(target >=100, noise margin [0-9]* %)" || fail "no noise margin beside the target"
for edit in "2 33.4:ratio 2 is below 100" "0.00 33.4:no number above 0 as its ratio" "1443 0.5:0.5 M names/s is below 10"; do
  write_log ${edit%%:*}
  said=$(bash "$check" native "$log" 2>&1) && fail "an edited line passed (${edit%%:*})"
  grep -qF "${edit#*:}" <<<"$said" || fail "the edited line ${edit%%:*} failed without saying \"${edit#*:}\": $said"
done
# A time ratio (lower is better) beyond its target by more than its margin: the Windows build's list fill.
cat >"$log" <<'LOG'
1/1 Test #31: forms_list_fill_benchmark ..........   Passed    4.10 sec
31: bench runtime list fill 10000 rows x 8 cells and one paint: 144 ms; plain list view filled and painted: 10 ms; ratio 14.4 (target 1.5)
LOG
said=$(bash "$check" win64 "$log" 2>&1) && fail "a time ratio ten times its target passed"
grep -qF "ratio 14.4 is above 1.5" <<<"$said" || fail "the time ratio failed without saying so: $said"
echo "check_benchmarks_test: the sound lines pass; a ratio below its target, a ratio of 0, a figure below its target and a time ratio above it fail"
