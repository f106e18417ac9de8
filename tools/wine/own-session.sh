#!/usr/bin/env bash
# Runs a Windows program as wine-exec.sh does, in a Wine session of its own: a copy of the test prefix
# (build/wineprefix-own-session) with a wineserver of its own, on the display of the test's lane (a
# private display when run by hand without one), ended when the program has ended.
#   own-session.sh program.exe [arguments...]
# Under Wine 8 a shutdown a program asks for (ExitWindowsEx) ends every program of the Wine session: a
# program that does so here ends only what runs here, itself among them. The tests run through this
# script take one resource lock (wineprefix_own_session, tools/journey/journeys/CMakeLists.txt), so they
# never share that server. The copy is made once, and again when the test prefix takes other settings.
set -u
source "$(dirname "${BASH_SOURCE[0]}")/env.sh"
source "$bn_wine_here/display.sh"
source "$bn_wine_here/private-prefix.sh"
export LC_ALL="$bn_wine_locale"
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

bn_private_prefix_make "$copy" own-session || exit 1
bn_private_prefix_run "$copy" "$@"
