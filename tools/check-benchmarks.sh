#!/usr/bin/env bash
# Prints the figures of a build's benchmarks from what `ctest -L benchmark --verbose` said and checks
# them: tools/check-benchmarks.sh <native|win64> <ctest output>
# Fails when a benchmark failed or printed nothing, when a figure the build must print is missing, when a
# figure carries no number above 0 (a comparison as its ratio: its reference did not run, or one side took
# no time; a figure alone as itself: it was not counted), and when it misses its target by more than the
# noise margin of that figure.
set -euo pipefail
build="$1"
log="$2"
# The figures each build prints, "bench <name>: <value> <unit>; <reference>: ...; ratio <r> (target <t>)"
# or "bench <name>: <value> <unit> (target <t>)", by their names (extended regular expressions), and each
# one's noise margin in percent: twice how far its figure (the ratio, or the first figure when the target
# is on that) was seen to stray from its median, the worse way, over runs on this machine kind quiet, on two
# cores (taskset -c 0,1) and beside one busy process per core (tools/busy-machine.sh), rounded up to tens
# (twice, as fifteen runs show less than the worst; at least 10, and 20 for a time; 0 for a figure without
# a target). A target is ">=t" (the ratio at least t), "t" (the ratio at most t), ">=t <unit>" or "<=t
# <unit>" (the first figure, in that unit, at least or at most t) or "none..."; a figure below t less the
# margin, or above t plus it, fails. Each target stands near what the program reaches (the median seen),
# and a margin must stay under 50 % for a figure that must be at least its target and under 100 % for one
# that must be at most it (at most 40 and 90), so that a figure twice as bad fails.
declare -A margins
case "$build" in
  native) margins=(["solar terms 1901-2100 read from the table"]=0
                   ["solar terms 1901-2100 worked out from the series"]=0
                   ["four pillars"]=0 ["scoring"]=0
                   ["scoring, counted"]=10 ["scoring as score texts, counted"]=10
                   ["eight-column scored rows, counted"]=10 ["scoring names with a Latin letter, counted"]=10
                   ["scored rows of names with a Latin letter, counted"]=10
                   ["given-name builder ticks with scoring, counted"]=10 ["combination rows with scoring, counted"]=10
                   ["English lines, counted"]=10 ["nickname rows, counted"]=10
                   ["solar terms read from the table, counted"]=10
                   ["solar terms worked out from the series, counted"]=10 ["four pillars, counted"]=10
                   ["lunar dates, counted"]=10) ;;
  win64) margins=(["scoring"]=0 ["runtime list fill [0-9]+ rows x 8 cells and one paint"]=90
                  ["launch to idle main window"]=90 ["resident memory at idle"]=20
                  ["combination list [0-9]+ rows listed"]=50 ["combination list [0-9]+ rows memory"]=20
                  ["photo thumbnail of 8000 x 6000, smooth \\([0-9.]+ MB\\), decoded and brought down to 95 x 60"]=50
                  ["photo thumbnail of 8000 x 6000, grainy \\([0-9.]+ MB\\), decoded and brought down to 95 x 60"]=50
                  ["skin window of [0-9]+ photo thumbnails painted"]=70
                  ["skin window's work before an answer while photo thumbnails decode"]=90
                  ["skin window of photo thumbnails peak memory"]=40
                  ["photo skin chosen, the window's work before an answer"]=90
                  ["photo skin chosen, peak memory"]=20
                  ["hover repaint of a skinned 100 x 24 push button"]=40
                  ["hover repaint of a checked 100 x 24 check box"]=60
                  ["skinned list page down"]=40 ["skinned list repaint of a page of rows"]=20
                  ["skinned list paint during a form drag"]=90
                  ["full paint of a skinned 780 x 500 tab control with 8 tabs"]=30
                  ["clean repaint of the tab control from the back buffer"]=20
                  ["full paint of a 20-button toolbar with icons"]=50
                  ["navigation bar fade step, the own pass of one item"]=30
                  ["navigation bar of eight items with 128 x 128 pictures, full repaint"]=80
                  ["grey transform of a 128 x 128 PNG, decoded and made grey"]=20
                  ["messages through the navigation bar's procedure, WM_NULL passed on"]=20
                  ["group list of fifteen open rows in 200 x 300, full paint"]=20
                  ["group list hover move, two item redraws and the bar"]=50
                  ["drawing board animation frame of a 100 x 100 GIF, copied, drawn and blitted"]=50
                  ["drawing board of 400 x 300, full recomposition of all layers and ten elements"]=50
                  ["PaintFormFrame, 800 x 600 form with picture, tint, title, 3 caption buttons, 3 status segments"]=50
                  ["PaintDialogFrame, 306 x 140 dialog with icon, glowing title and close button"]=80
                  ["PaintMenuItem, one unchecked item of 164 x 22 with its menu border"]=50
                  ["clean WM_PAINT of an 800 x 600 skinned form, the frame picture copied"]=90
                  ["caption-button fade step, one button lighting up and one going dark"]=90
                  ["messages through the skinned form's procedure, WM_NULL passed on to the form's own"]=30
                  ["favourites page of [0-9]+ favourites answers while it lists them and on the next page"]=90
                  ["favourites page of [0-9]+ favourites peak memory above idle"]=20) ;;
  *) echo "check-benchmarks: unknown build $build" >&2; exit 2 ;;
esac
[ -f "$log" ] || { echo "check-benchmarks: no file $log" >&2; exit 2; }
# ctest prefixes each line a test printed with the test's number; its own lines about a test are left out.
own=$(grep -aE '^[0-9]+: ' "$log" | grep -avE '^[0-9]+: (Test command|Working Directory|Test timeout)' || true)
text=$(sed 's/^[0-9]*: //' <<<"$own")
[ "$build" = win64 ] && text=$(iconv -f GBK -t UTF-8 -c <<<"$text")

# Each line is read and compared with bash's own patterns and arithmetic: a process started for every
# line or figure, which on a busy machine takes most of the time (a fork costs tens of milliseconds of CPU
# at the native lane's priority), would make the check cost seconds.
# Sets margin to the margin of a comparison line, or to nothing when the line is none of the build's.
margin_of() {
  local name
  margin=
  for name in "${!margins[@]}"; do
    if [[ "$1" =~ ^bench\ ${name}: ]]; then
      margin=${margins[$name]}
      return
    fi
  done
}

# Whether a number (digits and a point) is above 0.
above_zero() { [[ "$1" =~ ^[0-9]+(\.[0-9]+)?$ && "$1" =~ [1-9] ]]; }

# Sets micro to a number (digits and a point) in millionths, as an integer; the digits past the sixth
# after the point are dropped.
to_micro() {
  local whole=${1%%.*} fraction=
  [[ "$1" == *.* ]] && fraction=${1#*.}
  fraction="${fraction}000000"
  micro=$(( 10#${whole:-0} * 1000000 + 10#${fraction:0:6} ))
}

# Whether a figure lies beyond its limit by more than the margin (percent): below the limit less the
# margin (`below`) or above the limit and the margin (`above`).
beyond() {  # beyond <below|above> <figure> <limit> <margin>
  local figure limit
  to_micro "$2"
  figure=$micro
  to_micro "$3"
  limit=$micro
  if [ "$1" = below ]; then
    (( figure * 100 < limit * (100 - $4) ))
  else
    (( figure * 100 > limit * (100 + $4) ))
  fi
}

# Whether the line misses its target by more than its margin; sets why to the reason.
misses_target() {
  local line=$1 margin=$2 ratio= target= value= unit= limit
  why=
  [[ "$line" =~ \(target\ ([^,\;\)]*) ]] && target=${BASH_REMATCH[1]}
  if [[ "$line" =~ ^bench\ [^:]*:\ ([0-9]+(\.[0-9]+)?)\ ([^\;\(]*[^\;\(\ ]) ]]; then
    value=${BASH_REMATCH[1]}
    unit=${BASH_REMATCH[3]}
  fi
  # A comparison's reference ran and both sides took time, whatever its target.
  [[ "$line" =~ \;\ ratio\ ([0-9]+(\.[0-9]+)?)\ \( ]] && ratio=${BASH_REMATCH[1]}
  if [[ "$line" == *"; ratio "* ]] && ! above_zero "$ratio"; then
    why="no number above 0 as its ratio"
    return 0
  fi
  case "$target" in
    none*) return 1 ;;
    ">="*" "* | "<="*" "*)
      # A target on the first figure, in its unit.
      if ! above_zero "$value"; then
        why="no number above 0 as its figure"
        return 0
      fi
      limit="${target#[<>]=}"
      if [ "${limit#* }" != "$unit" ]; then
        why="its target $target is in another unit than its figure ($unit)"
        return 0
      fi
      limit="${limit%% *}"
      [[ "$limit" =~ ^[0-9]+(\.[0-9]+)?$ ]] || { why="no target a number: $target"; return 0; }
      if [[ "$target" == ">="* ]]; then
        beyond below "$value" "$limit" "$margin" && why="$value $unit is below $limit by more than $margin %" && return 0
      else
        beyond above "$value" "$limit" "$margin" && why="$value $unit is above $limit by more than $margin %" && return 0
      fi
      return 1 ;;
  esac
  # A target on the ratio: at least t (">=t") or at most t (a time or memory ratio).
  if [ -z "$ratio" ]; then
    why="no ratio for its target"
    return 0
  fi
  limit="${target#>=}"
  [[ "$limit" =~ ^[0-9]+(\.[0-9]+)?$ ]] || { why="no target a number: $target"; return 0; }
  if [[ "$target" == ">="* ]]; then
    beyond below "$ratio" "$limit" "$margin" && why="ratio $ratio is below $limit by more than $margin %" && return 0
  else
    beyond above "$ratio" "$limit" "$margin" && why="ratio $ratio is above $limit by more than $margin %" && return 0
  fi
  return 1
}

echo "== benchmarks ($build)"
# The figures, each comparison's noise margin beside its target.
while IFS= read -r line; do
  [ -n "$line" ] || continue
  margin=
  [[ "$line" == "bench "* ]] && margin_of "$line"
  if [ -n "$margin" ] && [[ "$line" =~ \(target\ [^\)]*\)$ ]] && [[ "$line" != *"(target none"* ]]; then
    line="${line%)}, noise margin $margin %)"
  fi
  printf '%s\n' "$line"
done <<<"$text"

problems=()
# Every benchmark ran to its end and said something.
results=$(grep -aE '^ *[0-9]+/[0-9]+ Test +#[0-9]+: ' "$log" || true)
[ -n "$results" ] || problems+=("no benchmark ran")
# The tests that printed a line of their own, and the figures' lines.
declare -A printed
while IFS= read -r line; do
  [[ "$line" =~ ^([0-9]+):\ . ]] && printed[${BASH_REMATCH[1]}]=1
done <<<"$own"
bench_lines=()
while IFS= read -r line; do
  [[ "$line" == "bench "* ]] && bench_lines+=("$line")
done <<<"$text"
while read -r number name state; do
  [ -n "$number" ] || continue
  [ "$state" = Passed ] || problems+=("$name: ${state}")
  [ -n "${printed[$number]:-}" ] || problems+=("$name printed nothing")
done < <(sed -E 's/^ *[0-9]+\/[0-9]+ Test +#([0-9]+): ([^ ]+) [. ]*(\*\*\*)?([A-Za-z]+).*/\1 \2 \4/' <<<"$results")
for name in "${!margins[@]}"; do
  found=
  for line in "${bench_lines[@]}"; do
    [[ "$line" =~ ^bench\ ${name}: ]] && found=1 && break
  done
  [ -n "$found" ] || problems+=("no line \"bench $name: ...\"")
done
while IFS= read -r line; do
  [ -n "$line" ] || continue
  margin_of "$line"
  if [ -z "$margin" ]; then
    problems+=("a figure with no noise margin measured (tools/check-benchmarks.sh): $line")
  elif { [[ "$line" == *"(target >="* ]] && [ "$margin" -ge 50 ]; } || [ "$margin" -ge 100 ]; then
    problems+=("a margin of $margin % lets a figure twice as bad pass: $line")
  elif misses_target "$line" "$margin"; then
    problems+=("$why: $line")
  fi
done < <(printf '%s\n' "${bench_lines[@]}")
if [ "${#problems[@]}" -gt 0 ]; then
  echo "== the benchmarks of $build fall short:" >&2
  printf '   %s\n' "${problems[@]}" >&2
  exit 1
fi
