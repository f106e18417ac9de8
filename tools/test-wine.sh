#!/usr/bin/env bash
# Runs ctest on the win64 build in the lanes of one Wine session (tools/wine/session.sh): tools/test-wine.sh [ctest arguments]
# (for example -R Gdip). Builds below ${BN_BUILD_ROOT:-build}.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
build_root="${BN_BUILD_ROOT:-build}"
# The keeper holds the session's desktop between tests (the session's start boots each lane, so the
# services do not start with the first test and keep its output open). A build of some targets alone
# may not have made it yet.
BN_BUILD_ROOT="$build_root" bash tools/build.sh --target bn_keep_desktop win64 >/dev/null
# Under Wine the journeys and the explorer give their input through the display by a program of the host.
BN_BUILD_ROOT="$build_root" bash tools/build.sh --target bn_x_input native >/dev/null
source tools/wine/session.sh
trap bn_wine_session_stop EXIT
bn_wine_session_start "$build_root/win64/tools/wine/bn_keep_desktop.exe" "$(bn_wine_lanes_wanted)"
bn_wine_discover_tests "$build_root/win64"
bn_wine_ctest "$build_root/win64" "$@"
