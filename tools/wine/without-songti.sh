#!/usr/bin/env bash
# Runs a Windows program as wine-exec.sh does, on a Windows without 宋体: in a copy of the test prefix
# whose font replacements (宋体, SimSun, 新宋体, NSimSun, 黑体, SimHei, 微软雅黑, Microsoft YaHei) are
# taken away, so that only the fonts installed under their own names are left (Noto Sans CJK SC).
#   without-songti.sh program.exe [arguments...]
# The copy is made once, and again when the test prefix takes other settings. Each run has a wineserver
# of its own for the copy, on the display of the test's lane, ended when the program has ended; tests
# that use the copy take the resource lock "prefix_without_songti", so they never share that server.
set -u
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(cd "$here/../.." && pwd)
build="${BN_BUILD_ROOT:-build}"
[ "${build#/}" = "$build" ] && build="$root/$build"
base="${BN_WINEPREFIX:-$build/wineprefix}"
copy="$build/wineprefix-without-songti"
if [ -n "${CTEST_RESOURCE_GROUP_0_LANES:-}" ] && [ -n "${BN_WINE_LANES_DIR:-}" ]; then
  lane="${CTEST_RESOURCE_GROUP_0_LANES#id:}"
  lane="${lane%%,*}"
  # The lane's display; its prefix is only a copy of the test prefix.
  source "$BN_WINE_LANES_DIR/lane-$lane.env" || { echo "without-songti: no lane $lane" >&2; exit 1; }
fi
export WINEARCH=win64 WINEDEBUG="${WINEDEBUG:--all}" LC_ALL=zh_CN.UTF-8 WINEDLLOVERRIDES="mscoree,mshtml="
wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver64

# The test prefix itself, made (or brought up to date) by a start through wine-exec.sh.
if [ "$(cat "$base/.bn-ready" 2>/dev/null)" != "$(sha1sum "$here/prefix-settings.reg" | cut -d' ' -f1)" ]; then
  (unset CTEST_RESOURCE_GROUP_0_LANES; BN_WINEPREFIX="$base" "$here/wine-exec.sh" cmd /c exit) >/dev/null 2>&1 </dev/null
fi
mark="$(cat "$base/.bn-ready" 2>/dev/null) $(sha1sum "${BASH_SOURCE[0]}" | cut -d' ' -f1)"
if [ "$(cat "$copy/.bn-without-songti" 2>/dev/null)" != "$mark" ]; then
  exec 9>"$copy.lock"
  flock 9
  if [ "$(cat "$copy/.bn-without-songti" 2>/dev/null)" != "$mark" ]; then
    rm -rf "$copy" "$copy.tmp"
    cp -a --reflink=auto "$base" "$copy.tmp" || { echo "without-songti: could not copy $base" >&2; exit 1; }
    reg="$copy.tmp/drive_c/bn-without-songti.reg"
    {
      printf 'Windows Registry Editor Version 5.00\r\n\r\n[HKEY_CURRENT_USER\\Software\\Wine\\Fonts\\Replacements]\r\n'
      for name in SimSun 宋体 NSimSun 新宋体 SimHei 黑体 "Microsoft YaHei" 微软雅黑; do printf '"%s"=-\r\n' "$name"; done
    } | iconv -f UTF-8 -t UTF-16LE | { printf '\xff\xfe'; cat; } >"$reg"
    WINEPREFIX="$copy.tmp" "$wine" regedit /S 'C:\bn-without-songti.reg' >/dev/null 2>&1 </dev/null
    WINEPREFIX="$copy.tmp" "$wineserver" -w
    rm -f "$reg"
    echo "$mark" >"$copy.tmp/.bn-without-songti"
    mv "$copy.tmp" "$copy"
  fi
  flock -u 9
  exec 9>&-
fi

unset CTEST_RESOURCE_GROUP_0_LANES
# The copy's server lives until the program has ended, booted first by a start whose streams lead
# nowhere: the services the first start of a server boots keep that start's streams as long as the
# server runs, and the program's output would be read until the server had gone (seconds after it).
WINEPREFIX="$copy" "$wineserver" -p >/dev/null 2>&1 </dev/null
WINEPREFIX="$copy" timeout 120 "$wine" cmd /c exit >/dev/null 2>&1 </dev/null
BN_WINEPREFIX="$copy" "$here/wine-exec.sh" "$@"
rc=$?
WINEPREFIX="$copy" "$wineserver" -k 2>/dev/null
exit "$rc"
