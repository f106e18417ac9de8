#!/usr/bin/env bash
# Runs a Windows program as wine-exec.sh does, in a Wine session of its own: a copy of the test prefix
# (build/wineprefix-own-session) with a wineserver of its own, on the display of the test's lane (a
# private display when run by hand without one), ended when the program has ended.
#   own-session.sh program.exe [arguments...]
# Under Wine 8 a shutdown a program asks for (ExitWindowsEx) ends every program of the Wine session: a
# program that does so here ends only what runs here, itself among them. The tests run through this
# script take one resource lock (wineprefix_own_session, tools/journey/journeys/CMakeLists.txt), so they never
# share that server. The copy is made once, and again when the test prefix takes other settings.
set -u
source "$(dirname "${BASH_SOURCE[0]}")/env.sh"
source "$bn_wine_here/display.sh"
export LC_ALL="$bn_wine_locale"
base="$WINEPREFIX"
copy="$bn_wine_build/wineprefix-own-session"
# The lane's display; its prefix is only a copy of the test prefix.
bn_wine_enter_lane || exit 1
unset CTEST_RESOURCE_GROUP_0_LANES
BN_XVFB_PIDS=
if [ -z "${DISPLAY:-}" ]; then
  bn_wine_start_display || { echo "own-session: no private display could be started" >&2; exit 1; }
  export DISPLAY="$bn_display"
fi
finish() {
  WINEPREFIX="$copy" "$bn_wineserver" -k 2>/dev/null
  [ -z "$BN_XVFB_PIDS" ] || kill $BN_XVFB_PIDS 2>/dev/null
  return 0
}
trap finish EXIT

# The test prefix itself, made (or brought up to date) by a start through wine-exec.sh.
if [ "$(cat "$base/.bn-ready" 2>/dev/null)" != "$(bn_wine_settings_sum)" ]; then
  BN_WINEPREFIX="$base" "$bn_wine_here/wine-exec.sh" cmd /c exit >/dev/null 2>&1 </dev/null
fi
if [ "$(cat "$copy/.bn-ready" 2>/dev/null)" != "$(cat "$base/.bn-ready" 2>/dev/null)" ]; then
  exec 9>"$copy.lock"
  flock 9
  if [ "$(cat "$copy/.bn-ready" 2>/dev/null)" != "$(cat "$base/.bn-ready" 2>/dev/null)" ]; then
    rm -rf "$copy"
    bn_wine_copy_prefix_to "$base" "$copy.tmp" && mv "$copy.tmp" "$copy" ||
      { echo "own-session: could not copy $base" >&2; exit 1; }
  fi
  flock -u 9
  exec 9>&-
fi

# The copy's server lives until the program has ended (or the session with it), booted first by a start
# whose streams lead nowhere.
export WINEPREFIX="$copy"
"$bn_wineserver" -p >/dev/null 2>&1 </dev/null
bn_wine_boot
BN_WINEPREFIX="$copy" "$bn_wine_here/wine-exec.sh" "$@"
