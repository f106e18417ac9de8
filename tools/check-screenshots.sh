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
)
[ -d "$folder" ] || { echo "check-screenshots: no folder $folder" >&2; exit 1; }
# convert takes forty pictures a call, each sampled at half size (an unpainted child is no few pixels).
# The calls run side by side, each writing its answer to a file of its own: in one pipe the lines of
# calls running at once came through cut and mixed.
answers=$(mktemp -d)
trap 'rm -rf "$answers"' EXIT
find "$folder" -name '*.png' -print0 | sort -z >"$answers/pictures"
pictures=$(tr -cd '\0' <"$answers/pictures" | wc -c)
if ! xargs -0 -r -n 40 -P "$(nproc)" sh -c \
     'convert "$@" -sample 50% -fill white +opaque black -format "%[fx:1-mean] %d/%f\n" info: >"$(mktemp "$0/answer.XXXXXX")"' \
     "$answers" <"$answers/pictures"; then
  echo "check-screenshots: convert could not read every picture under $folder" >&2
  exit 1
fi
count=0
faults=()
while read -r share picture; do
  count=$((count + 1))
  name=$(basename "$picture")
  skip=0
  # shellcheck disable=SC2053  # the names are patterns
  for allowed in "${black_by_design[@]}"; do [[ $name == $allowed ]] && skip=1; done
  if [ "$skip" = 0 ] && awk -v s="$share" 'BEGIN { exit !(s > 0.1) }'; then
    faults+=("$(awk -v s="$share" 'BEGIN { printf "%.0f", s * 100 }') % black: ${picture#"$folder"/}")
  fi
done < <(cat "$answers"/answer.* 2>/dev/null | sort -k2)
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
