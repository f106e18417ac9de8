#!/usr/bin/env bash
# The self-test of tools/check-benchmarks.sh: the native build's figures as ctest prints them pass; the
# same with one line edited must fail, naming the line: a reference that did not run (a comparison
# without a target included), a ratio of 0.00, a count above its target, a count that was not made, a
# margin too wide to fail a figure twice as bad; and the Windows build's time ratio above its target, a
# rate ratio below it and a figure below its target in its unit, each by more than its margin.
set -u
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
check="$here/../check-benchmarks.sh"
log=$(mktemp)
script=$(mktemp)
trap 'rm -f "$log" "$script"' EXIT
fail() { echo "check_benchmarks_test: $*"; exit 1; }
# write_log [table ratio] [pillars ratio] [scoring count]: the native build's benchmarks as ctest --verbose
# says them.
write_log() {
  cat >"$log" <<LOG
1/3 Test #8: calendar_benchmark ...............   Passed    9.91 sec
8: bench solar terms 1901-2100 read from the table: 0.066 ms; lunar-javascript working out each year's terms: 95 ms; ratio ${1:-1443} (target none: the counts below hold the calendar's)
8: bench solar terms 1901-2100 worked out from the series: 74 ms; lunar-javascript working out each year's terms: 95 ms; ratio 1.29 (target none: the counts below hold the calendar's)
8: bench four pillars: 0.12 us a call; lunar-javascript: ${2:-40 us a call; ratio 339} (target none: the counts below hold the calendar's)
8: bench solar terms read from the table, counted: 193 instructions a term (target <=205 instructions a term)
8: bench solar terms worked out from the series, counted: 166611 instructions a term (target <=175000 instructions a term)
8: bench four pillars, counted: 1722 instructions a call (target <=1820 instructions a call)
8: bench lunar dates, counted: 228 instructions a call (target <=240 instructions a call)
2/3 Test #17: name_score_benchmark .............   Passed    2.99 sec
17: bench scoring: 55.4 M names/s; straightforward scorer: 1.76 M names/s; ratio 31.5 (target none: the counts below hold the scorer's)
17: bench scoring, counted: ${3:-302} instructions a name (target <=320 instructions a name)
17: bench scoring as score texts, counted: 400 instructions a name (target <=420 instructions a name)
17: bench eight-column scored rows, counted: 12699 instructions a row (target <=13300 instructions a row)
17: bench scoring names with a Latin letter, counted: 288 instructions a name (target <=300 instructions a name)
17: bench scored rows of names with a Latin letter, counted: 12074 instructions a row (target <=12700 instructions a row)
3/3 Test #18: generators_benchmark .............   Passed   16.11 sec
18: bench given-name builder ticks with scoring, counted: 4087 instructions a name (target <=4300 instructions a name)
18: bench combination rows with scoring, counted: 14515 instructions a name (target <=15300 instructions a name)
18: bench English lines, counted: 2386 instructions a name scanned (target <=2500 instructions a name scanned)
18: bench nickname rows, counted: 14192 instructions a name (target <=14900 instructions a name)
LOG
}
write_log
bash "$check" native "$log" >/dev/null 2>&1 || fail "the sound lines failed: $(bash "$check" native "$log" 2>&1 | tail -3)"
bash "$check" native "$log" 2>&1 | grep -q "(target <=320 instructions a name, noise margin [0-9]* %)" ||
  fail "no noise margin beside the target"
skipped="skipped, node is not installed; ratio -"
for edit in "0.00 -:no number above 0 as its ratio" "1443 skipped:no number above 0 as its ratio" \
            "1443 - 604:604 instructions a name is above 320" "1443 - -:no number above 0 as its figure"; do
  set -- ${edit%%:*}
  write_log "$1" "$([ "$2" = skipped ] && echo "$skipped" || echo "40 us a call; ratio 339")" "${3:-302}"
  said=$(bash "$check" native "$log" 2>&1) && fail "an edited line passed (${edit%%:*})"
  grep -qF "${edit#*:}" <<<"$said" || fail "the edited line ${edit%%:*} failed without saying \"${edit#*:}\": $said"
done
# A margin of 100 % or more on a figure that must be at most its target lets one twice as bad pass.
write_log
sed -E 's/(\["scoring, counted"\])=[0-9]+/\1=100/' "$check" >"$script"
said=$(bash "$script" native "$log" 2>&1) && fail "a margin of 100 % on the scoring's count passed"
grep -qF "a margin of 100 % lets a figure twice as bad pass" <<<"$said" || fail "the wide margin failed without saying so: $said"
# The Windows build's figures, each beyond its target by more than its margin: a time ratio (lower is
# better), a rate ratio (higher is better) and a figure in its unit.
cat >"$log" <<'LOG'
1/3 Test #31: forms_list_fill_benchmark ..........   Passed    4.10 sec
31: bench runtime list fill 10000 rows x 8 cells and one paint: 144 ms; plain list view filled and painted: 10 ms; ratio 14.4 (target 1.5)
2/3 Test #219: skin_form_interaction_benchmark ....   Passed    3.72 sec
219: bench messages through the skinned form's procedure, WM_NULL passed on to the form's own: 600000 messages a second; the same form not skinned: 2000000 messages a second; ratio 0.300 (target >=0.700)
3/3 Test #92: skin_photos_benchmark ..............   Passed   46.24 sec
92: bench photo skin chosen, the window's work before an answer: 90.0 ms (target <=24.0 ms)
LOG
said=$(bash "$check" win64 "$log" 2>&1) && fail "figures far beyond their targets passed"
for why in "ratio 14.4 is above 1.5" "ratio 0.300 is below 0.700" "90.0 ms is above 24.0"; do
  grep -qF "$why" <<<"$said" || fail "a figure beyond its target failed without saying \"$why\": $said"
done
echo "check_benchmarks_test: the sound lines pass; a reference that did not run, a ratio of 0, a count above its target or not made, a margin too wide, and ratios and a figure beyond their targets fail"
