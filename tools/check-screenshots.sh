#!/usr/bin/env bash
# Checks the pictures the Windows tests and the journeys saved: tools/check-screenshots.sh [folder]
# (default build/screenshots). A picture taken before its window had painted shows its unpainted
# children as pure black; a window the program paints has at most a few per cent of it (a black colour
# swatch, a clock's hands). Lists every picture with more than a tenth of its pixels pure black and exits
# with 1 when there is one.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build_dir="${BN_BUILD_ROOT:-build}"
[ "${build_dir#/}" = "$build_dir" ] && build_dir="$root/$build_dir"
folder="${1:-$build_dir/screenshots}"
# Pictures that are black by design (names or patterns), each with its reason.
black_by_design=(
  skinned-containers-toolbars.png  # the containers' test form has a black theme
  'colour-skin-black-*.png'        # the journey of the black colour skin: its ground is pure black
  'black-skin-frames-*.png'        # the black colour skin's frames and arrows, on its pure black ground
  'skin-change-repaints-fun-tools-*.png'  # the black colour skin before 确定 turns it white
)
[ -d "$folder" ] || { echo "check-screenshots: no folder $folder" >&2; exit 1; }
# Each picture's share of pure black pixels, read by bn_black_share of the native build (built here,
# which takes a moment when it is built already), forty pictures a call. The calls run side by side,
# each writing its answers to a file of its own: in one pipe the lines of calls running at once came
# through cut and mixed.
reader="$build_dir/native/tools/testing/bn_black_share"
answers=$(mktemp -d)
trap 'rm -rf "$answers"' EXIT
if ! BN_BUILD_ROOT="$build_dir" bash "$root/tools/build.sh" --target bn_black_share native >"$answers/build.log" 2>&1; then
  cat "$answers/build.log" >&2
  echo "check-screenshots: bn_black_share could not be built" >&2
  exit 1
fi
find "$folder" -name '*.png' -print0 | sort -z >"$answers/pictures"
pictures=$(tr -cd '\0' <"$answers/pictures" | wc -c)
if ! xargs -0 -r -n 40 -P "$(nproc)" sh -c 'reader=$1; shift; "$reader" "$@" >"$(mktemp "$0/answer.XXXXXX")"' "$answers" "$reader" \
     <"$answers/pictures"; then
  echo "check-screenshots: bn_black_share could not read every picture under $folder" >&2
  exit 1
fi
# One awk reads every answer: a process a picture cost seconds over a run's thousand pictures.
patterns=$(printf '%s\n' "${black_by_design[@]}")
report=$(cat "$answers"/answer.* 2>/dev/null | sort -k2 | awk -v folder="$folder/" -v patterns="$patterns" '
  function glob_to_regex(g) { gsub(/[.]/, "\\.", g); gsub(/[*]/, ".*", g); gsub(/[?]/, ".", g); return "^" g "$" }
  BEGIN { n = split(patterns, list, "\n"); for (i = 1; i <= n; ++i) allowed[i] = glob_to_regex(list[i]) }
  {
    count++
    picture = substr($0, index($0, " ") + 1)
    name = picture; sub(/.*\//, "", name)
    skip = 0
    for (i = 1; i <= n; ++i) if (name ~ allowed[i]) skip = 1
    if (!skip && $1 > 0.1) {
      if (index(picture, folder) == 1) picture = substr(picture, length(folder) + 1)
      printf "fault %.0f %% black: %s\n", $1 * 100, picture
    }
  }
  END { print "count", count + 0 }')
count=$(printf '%s\n' "$report" | sed -n 's/^count //p')
mapfile -t faults < <(printf '%s\n' "$report" | sed -n 's/^fault //p')
if [ "$count" != "$pictures" ]; then
  echo "check-screenshots: $pictures pictures under $folder, but an answer for $count" >&2
  exit 1
fi
if [ "${#faults[@]}" -gt 0 ]; then
  echo "== pictures with unpainted (black) areas, of $count:" >&2
  printf '   %s\n' "${faults[@]}" >&2
  exit 1
fi
echo "== the $count pictures under $folder show no unpainted (black) areas"
