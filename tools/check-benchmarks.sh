#!/usr/bin/env bash
# Prints the figures of a build's benchmarks from what `ctest -L benchmark --verbose` said and checks
# them: tools/check-benchmarks.sh <native|win64> <ctest output>
# Fails when a benchmark failed or printed nothing, when a comparison the build must print is missing,
# when a comparison carries no number above 0 as its ratio (its reference did not run, or one side took
# no time), and when it misses its target by more than the noise margin of that comparison.
set -euo pipefail
build="$1"
log="$2"
# The comparisons each build prints, "bench <name>: <value> <unit>; ...; ratio <r> (target <t>)", by the
# start of their names (extended regular expressions), and each one's noise margin in percent: how far its
# figure (the ratio, or the first figure when the target is on that) strayed from its median, the worse
# way, over runs on this machine kind quiet, on two cores (taskset -c 0,1) and beside one busy process per
# core (tools/busy-machine.sh), rounded up to tens (at least 10; 0 for a comparison without a target).
# A target is ">=t" (the ratio at least t), ">=t <unit>" (the first figure, in that unit, at least t), "t"
# (the ratio at most t) or "none..."; a figure below t less the margin, or above t plus it, fails.
declare -A margins
case "$build" in
  native) margins=(["solar terms 1901-2100 read from the table"]=40
                   ["solar terms 1901-2100 worked out from the series"]=0
                   ["four pillars"]=50 ["scoring"]=80) ;;
  win64) margins=(["scoring"]=80 ["runtime list fill"]=70 ["launch to idle main window"]=70
                  ["resident memory at idle"]=10 ["combination list [0-9]+ rows listed"]=70
                  ["combination list [0-9]+ rows memory"]=10
                  ["skin window of [0-9]+ photo thumbnails painted"]=150
                  ["skin window answers while photo thumbnails decode"]=70
                  ["skin window of photo thumbnails peak memory"]=20 ["photo skin chosen, windows answer"]=70
                  ["photo skin chosen, peak memory"]=20 ["favourites page of [0-9]+ favourites answers"]=70
                  ["favourites page of [0-9]+ favourites peak memory"]=10) ;;
  *) echo "check-benchmarks: unknown build $build" >&2; exit 2 ;;
esac
[ -f "$log" ] || { echo "check-benchmarks: no file $log" >&2; exit 2; }
# ctest prefixes each line a test printed with the test's number; its own lines about a test are left out.
own=$(grep -aE '^[0-9]+: ' "$log" | grep -avE '^[0-9]+: (Test command|Working Directory|Test timeout)' || true)
text=$(sed 's/^[0-9]*: //' <<<"$own")
[ "$build" = win64 ] && text=$(iconv -f GBK -t UTF-8 -c <<<"$text")

# The margin of a comparison line, or nothing when the line is none of the build's comparisons.
margin_of() {
  local name
  for name in "${!margins[@]}"; do
    if [[ "$1" =~ ^bench\ ${name}[\ :] ]]; then
      echo "${margins[$name]}"
      return
    fi
  done
}

# Whether the comparison line meets its target within its margin; says why not on stdout.
misses_target() {
  local line=$1 margin=$2 ratio target value unit limit
  ratio=$(sed -nE 's/.*; ratio ([0-9]+(\.[0-9]+)?) \(.*/\1/p' <<<"$line")
  target=$(sed -nE 's/.*; ratio [^ ]+ \(target ([^,)]*).*/\1/p' <<<"$line")
  if [ -z "$ratio" ] || ! awk -v r="$ratio" 'BEGIN { exit !(r > 0) }'; then
    echo "no number above 0 as its ratio"
    return 0
  fi
  case "$target" in
    none*) return 1 ;;
    ">="*" "*)
      # A target on the first figure, in its unit.
      value=$(sed -nE 's/^bench [^:]*: ([0-9]+(\.[0-9]+)?) ([^;]*);.*/\1/p' <<<"$line")
      unit=$(sed -nE 's/^bench [^:]*: ([0-9]+(\.[0-9]+)?) ([^;]*);.*/\3/p' <<<"$line")
      limit="${target#>=}"
      if [ "${limit#* }" != "$unit" ]; then
        echo "its target $target is in another unit than its figure ($unit)"
        return 0
      fi
      limit="${limit%% *}"
      awk -v v="$value" -v t="$limit" -v m="$margin" 'BEGIN { exit !(v < t * (1 - m / 100)) }' &&
        echo "$value $unit is below $limit by more than $margin %" && return 0
      return 1 ;;
    ">="*)
      limit="${target#>=}"
      [[ "$limit" =~ ^[0-9]+(\.[0-9]+)?$ ]] || { echo "no target a number: $target"; return 0; }
      awk -v r="$ratio" -v t="$limit" -v m="$margin" 'BEGIN { exit !(r < t * (1 - m / 100)) }' &&
        echo "ratio $ratio is below $limit by more than $margin %" && return 0
      return 1 ;;
    *)
      [[ "$target" =~ ^[0-9]+(\.[0-9]+)?$ ]] || { echo "no target a number: $target"; return 0; }
      awk -v r="$ratio" -v t="$target" -v m="$margin" 'BEGIN { exit !(r > t * (1 + m / 100)) }' &&
        echo "ratio $ratio is above $target by more than $margin %" && return 0
      return 1 ;;
  esac
}

echo "== benchmarks ($build)"
# The figures, each comparison's noise margin beside its target.
while IFS= read -r line; do
  [ -n "$line" ] || continue
  margin=
  [[ "$line" == "bench "* ]] && margin=$(margin_of "$line")
  if [ -n "$margin" ] && [[ "$line" =~ \(target\ [^\)]*\)$ ]] && [[ "$line" != *"(target none"* ]]; then
    line="${line%)}, noise margin $margin %)"
  fi
  printf '%s\n' "$line"
done <<<"$text"

problems=()
# Every benchmark ran to its end and said something.
results=$(grep -aE '^ *[0-9]+/[0-9]+ Test +#[0-9]+: ' "$log" || true)
[ -n "$results" ] || problems+=("no benchmark ran")
while read -r number name state; do
  [ -n "$number" ] || continue
  [ "$state" = Passed ] || problems+=("$name: ${state}")
  grep -aqE "^$number: ." <<<"$own" || problems+=("$name printed nothing")
done < <(sed -E 's/^ *[0-9]+\/[0-9]+ Test +#([0-9]+): ([^ ]+) [. ]*(\*\*\*)?([A-Za-z]+).*/\1 \2 \4/' <<<"$results")
for name in "${!margins[@]}"; do
  grep -aqE "^bench ${name}[ :]" <<<"$text" || problems+=("no line \"bench $name...\"")
done
while IFS= read -r line; do
  margin=$(margin_of "$line")
  if [ -z "$margin" ]; then
    problems+=("a comparison with no noise margin measured (tools/check-benchmarks.sh): $line")
  elif why=$(misses_target "$line" "$margin"); then
    problems+=("$why: $line")
  fi
done < <(grep -a '^bench ' <<<"$text" || true)
if [ "${#problems[@]}" -gt 0 ]; then
  echo "== the benchmarks of $build fall short:" >&2
  printf '   %s\n' "${problems[@]}" >&2
  exit 1
fi
