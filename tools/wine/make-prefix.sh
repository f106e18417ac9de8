#!/usr/bin/env bash
# Makes the Wine prefix named by WINEPREFIX: boots it, gives it fonts (Wine's own and the CJK
# replacements for 宋体, 黑体 and 微软雅黑: Noto Sans CJK SC, which draws every pinyin letter of GBK;
# WenQuanYi Micro Hei's ǎ ǐ ǒ ǔ are empty glyphs, and with Zen Hei a GDI+ font made from a 12-pixel GDI
# font is 13 pixels, which wraps captions) and a virtual desktop, then marks it ready with the
# checksum of prefix-settings.reg. A ready prefix whose mark is another checksum only takes the
# settings again, so a prefix kept from before a change of the settings gets the change.
set -eu
prefix="${WINEPREFIX:?}"
source "$(dirname "${BASH_SOURCE[0]}")/env.sh"
export WINEPREFIX="$prefix" LC_ALL="$bn_wine_locale"
checksum=$(bn_wine_settings_sum)

# Without a display, a private one for the making (wine-exec.sh gives it one of its own).
if [ -z "${DISPLAY:-}" ]; then
  source "$bn_wine_here/display.sh"
  trap 'kill ${BN_XVFB_PIDS:-} 2>/dev/null' EXIT
  bn_wine_start_display
  export DISPLAY="$bn_display"
fi
if [ ! -f "$WINEPREFIX/.bn-ready" ]; then
  # A half-made prefix from an interrupted run is made again from nothing.
  [ -f "$WINEPREFIX/system.reg" ] && rm -rf "$WINEPREFIX"
  "$bn_wine" wineboot -i >/dev/null 2>&1 </dev/null
  fonts="$WINEPREFIX/drive_c/windows/Fonts"
  mkdir -p "$fonts"
  for f in /usr/share/wine/fonts/*.ttf; do ln -sf "$f" "$fonts/"; done
fi
bn_wine_import_reg <"$bn_wine_here/prefix-settings.reg"
"$bn_wineserver" -w
echo "$checksum" > "$WINEPREFIX/.bn-ready"
