# What every script that runs Windows programs shares: source it.
# It exports Wine's environment for the project's prefix (WINEPREFIX, WINEARCH, WINEDEBUG,
# WINEDLLOVERRIDES) and names Wine's programs ($bn_wine, $bn_wineserver). The Chinese locale the
# programs need (code page 936) is $bn_wine_locale: a script that only runs Wine exports it as LC_ALL, a
# script sourced by the test command gives it to each Wine program, so that the builds' messages stay in
# the locale the warnings check reads.
bn_wine_here="${BASH_SOURCE[0]%/*}"
[ "$bn_wine_here" = "${BASH_SOURCE[0]}" ] && bn_wine_here=.
bn_wine_here=$(cd "$bn_wine_here" && pwd)
bn_wine_root="${bn_wine_here%/tools/wine}"
# BN_BUILD_ROOT may be relative to the checkout or absolute.
bn_wine_build="${BN_BUILD_ROOT:-build}"
[ "${bn_wine_build#/}" = "$bn_wine_build" ] && bn_wine_build="$bn_wine_root/$bn_wine_build"
export WINEPREFIX="${BN_WINEPREFIX:-$bn_wine_build/wineprefix}"
export WINEARCH=win64 WINEDEBUG="${WINEDEBUG:--all}" WINEDLLOVERRIDES="mscoree,mshtml="
bn_wine=/usr/lib/wine/wine64
bn_wineserver=/usr/lib/wine/wineserver64
bn_wine_locale=zh_CN.UTF-8

# Takes the display and prefix of the lane ctest gave the test ("id:N,slots:1" in
# CTEST_RESOURCE_GROUP_0_LANES) from the lanes of the session (tools/wine/session.sh); nothing without
# one. Fails when the session has no such lane.
bn_wine_enter_lane() {
  [ -n "${CTEST_RESOURCE_GROUP_0_LANES:-}" ] && [ -n "${BN_WINE_LANES_DIR:-}" ] || return 0
  local lane="${CTEST_RESOURCE_GROUP_0_LANES#id:}"
  lane="${lane%%,*}"
  # shellcheck disable=SC1090
  source "$BN_WINE_LANES_DIR/lane-$lane.env" 2>/dev/null && return 0
  echo "wine: no lane $lane in $BN_WINE_LANES_DIR" >&2
  return 1
}

# The checksum of the prefix's settings, which marks a prefix made with them (make-prefix.sh).
bn_wine_settings_sum() {
  local sum
  sum=$(sha1sum "$bn_wine_here/prefix-settings.reg") || return 1
  echo "${sum%% *}"
}

# bn_wine_copy_prefix_to <prefix> <copy>: a copy of a prefix at a new path, when the disk has room for it
# and half as much again (a full disk would fail the tests that write there). A failed copy leaves nothing.
bn_wine_copy_prefix_to() {
  local from="$1" to="$2" need free
  rm -rf "$to"
  need=$(du -sk "$from" | cut -f1)
  free=$(df -Pk "$(dirname "$to")" | awk 'NR == 2 { print $4 }')
  [ "$free" -ge $((need + need / 2)) ] || return 1
  cp -a --reflink=auto "$from" "$to" && return 0
  rm -rf "$to"
  return 1
}

# Boots the Wine of the display and prefix in the environment: its services and desktop, which the first
# program a wineserver runs starts and which then live as long as the server, with the output streams
# that program had. The boot's streams lead nowhere, so that a program whose output is read until it
# closes (ctest reading a test program's list of its tests) is not read until the server ends.
bn_wine_boot() {
  LC_ALL="$bn_wine_locale" timeout 120 "$bn_wine" cmd /c exit >/dev/null 2>&1 </dev/null
}

# Imports the registry file read from stdin (UTF-8, "Windows Registry Editor Version 5.00") into the prefix
# in the environment; regedit reads it as UTF-16 with its byte-order mark.
bn_wine_import_reg() {
  local reg="$WINEPREFIX/drive_c/bn-import.reg"
  { printf '\xff\xfe'; iconv -f UTF-8 -t UTF-16LE; } >"$reg" || return 1
  LC_ALL="$bn_wine_locale" "$bn_wine" regedit /S 'C:\bn-import.reg' >/dev/null 2>&1 </dev/null
  local rc=$?
  rm -f "$reg"
  return "$rc"
}
