#!/usr/bin/env bash
# Prints the figures of a build's benchmarks from what `ctest -L benchmark --verbose` said and checks
# them: tools/check-benchmarks.sh <native|win64> <ctest output>
# Fails when a benchmark failed or printed nothing, when a comparison the build must print is missing,
# or when a comparison carries no number as its ratio (its reference did not run).
set -euo pipefail
build="$1"
log="$2"
# The comparisons each build prints, "bench <name>: ...; ratio <r> (target <t>)", by the start of their
# names (extended regular expressions).
case "$build" in
  native) expected=("solar terms 1901-2100 read from the table" "solar terms 1901-2100 worked out from the series"
                    "four pillars" "scoring") ;;
  win64) expected=("scoring" "runtime list fill" "launch to idle main window" "resident memory at idle"
                   "combination list [0-9]+ rows listed" "combination list [0-9]+ rows memory"
                   "skin window of [0-9]+ photo thumbnails painted" "skin window answers while photo thumbnails decode"
                   "skin window of photo thumbnails peak memory" "photo skin chosen, windows answer"
                   "photo skin chosen, peak memory") ;;
  *) echo "check-benchmarks: unknown build $build" >&2; exit 2 ;;
esac
[ -f "$log" ] || { echo "check-benchmarks: no file $log" >&2; exit 2; }
# ctest prefixes each line a test printed with the test's number; its own lines about a test are left out.
own=$(grep -aE '^[0-9]+: ' "$log" | grep -avE '^[0-9]+: (Test command|Working Directory|Test timeout)' || true)
text=$(sed 's/^[0-9]*: //' <<<"$own")
[ "$build" = win64 ] && text=$(iconv -f GBK -t UTF-8 -c <<<"$text")
echo "== benchmarks ($build)"
grep -av '^$' <<<"$text" || true

problems=()
# Every benchmark ran to its end and said something.
results=$(grep -aE '^ *[0-9]+/[0-9]+ Test +#[0-9]+: ' "$log" || true)
[ -n "$results" ] || problems+=("no benchmark ran")
while read -r number name state; do
  [ -n "$number" ] || continue
  [ "$state" = Passed ] || problems+=("$name: ${state}")
  grep -aqE "^$number: ." <<<"$own" || problems+=("$name printed nothing")
done < <(sed -E 's/^ *[0-9]+\/[0-9]+ Test +#([0-9]+): ([^ ]+) [. ]*(\*\*\*)?([A-Za-z]+).*/\1 \2 \4/' <<<"$results")
for name in "${expected[@]}"; do
  grep -aqE "^bench ${name}[ :]" <<<"$text" || problems+=("no line \"bench $name...\"")
done
while IFS= read -r line; do
  [[ "$line" =~ \;\ ratio\ [0-9]+(\.[0-9]+)?\ \( ]] || problems+=("no number as its ratio: $line")
done < <(grep -a '^bench ' <<<"$text" || true)
if [ "${#problems[@]}" -gt 0 ]; then
  echo "== the benchmarks of $build fall short:" >&2
  printf '   %s\n' "${problems[@]}" >&2
  exit 1
fi
