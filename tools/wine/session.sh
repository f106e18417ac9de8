#!/usr/bin/env bash
# One display and one wineserver for a whole run of Windows programs:
#   source tools/wine/session.sh; bn_wine_session_start <keep_desktop.exe> [lanes]; ...; bn_wine_session_stop
# Starting Xvfb and the wineserver once saves seconds per test and avoids X errors between parallel tests.
#
# With lanes > 1 the session has that many lanes: the first is the display and prefix above, each other
# one a display, a copy of the prefix and a wineserver of its own. ctest gives each Windows test one lane
# (resource "lanes", spec file $BN_WINE_LANES_DIR/lanes.json) and wine-exec.sh runs it there, so tests
# running at once never share a foreground window, a focus, a clipboard, a pointer or a wineserver.
source "$(dirname "${BASH_SOURCE[0]}")/env.sh"
source "$bn_wine_here/display.sh"
# The checksum of the prefix's settings, which wine-exec.sh compares with the prefix's mark before
# every program: worked out once here.
BN_WINE_SETTINGS_SUM=$(bn_wine_settings_sum)
export BN_WINE_SETTINGS_SUM

# The lanes a test run takes: one per core, at least two (a hang of one still leaves work going), at most
# eight (the lanes wait on the window server far more than they compute); BN_WINE_LANES asks for another
# number (fewer on a machine others share).
bn_wine_lanes_wanted() {
  local cores
  if [[ "${BN_WINE_LANES:-}" =~ ^[1-9][0-9]*$ ]]; then
    echo "$BN_WINE_LANES"
    return
  fi
  cores=$(nproc)
  if [ "$cores" -lt 2 ]; then echo 2; elif [ "$cores" -gt 8 ]; then echo 8; else echo "$cores"; fi
}

# Starts the program that keeps the desktop of the display and prefix in the environment alive.
bn_wine_start_keeper() {
  local keeper="$1"
  [ -n "$keeper" ] && [ -f "$keeper" ] || return 0
  LC_ALL="$bn_wine_locale" "$bn_wine" "$keeper" >/dev/null 2>&1 </dev/null &
  BN_KEEPER_PIDS="${BN_KEEPER_PIDS:-} $!"
}

bn_wine_session_start() {
  local keeper="$1" lanes="${2:-1}"
  if [ -z "${DISPLAY:-}" ] || [ -n "${BN_OWN_XVFB:-}" ]; then
    bn_wine_start_display
    export DISPLAY="$bn_display"
  fi
  # The prefix is made before the server starts so the server is the one the tests use.
  "$bn_wine_here/wine-exec.sh" cmd /c exit >/dev/null 2>&1 </dev/null || true
  "$bn_wineserver" -w
  local lane
  for ((lane = 1; lane < lanes; lane++)); do
    if ! bn_wine_copy_prefix "$WINEPREFIX-lane$lane"; then
      # A disk too full for another copy of the prefix: fewer lanes, not a failed run.
      echo "== no room for lane $lane's prefix: the tests run in $lane lane(s)" >&2
      lanes=$lane
      break
    fi
  done
  "$bn_wineserver" -p >/dev/null 2>&1 </dev/null
  bn_wine_start_keeper "$keeper"
  local bn_boots=()
  bn_wine_boot &
  bn_boots+=($!)
  # Lanes only for a caller that asked for them. The first lane is the session above; a run left with one
  # lane has its spec file too.
  if [ -z "${2:-}" ]; then
    wait "${bn_boots[@]}" || true  # a boot that failed leaves the first program to boot the server
    return 0
  fi
  export BN_WINE_LANES_DIR="$(dirname "$WINEPREFIX")/wine-lanes"
  rm -rf "$BN_WINE_LANES_DIR"
  mkdir -p "$BN_WINE_LANES_DIR"
  printf 'export DISPLAY=%q WINEPREFIX=%q\n' "$DISPLAY" "$WINEPREFIX" >"$BN_WINE_LANES_DIR/lane-0.env"
  local ids='{"id":"0","slots":1}'
  for ((lane = 1; lane < lanes; lane++)); do
    bn_wine_start_display
    local prefix="$WINEPREFIX-lane$lane"
    DISPLAY="$bn_display" WINEPREFIX="$prefix" "$bn_wineserver" -p >/dev/null 2>&1 </dev/null
    DISPLAY="$bn_display" WINEPREFIX="$prefix" bn_wine_start_keeper "$keeper"
    DISPLAY="$bn_display" WINEPREFIX="$prefix" bn_wine_boot &
    bn_boots+=($!)
    BN_LANE_PREFIXES="${BN_LANE_PREFIXES:-} $prefix"
    printf 'export DISPLAY=%q WINEPREFIX=%q\n' "$bn_display" "$prefix" >"$BN_WINE_LANES_DIR/lane-$lane.env"
    ids="$ids,{\"id\":\"$lane\",\"slots\":1}"
  done
  printf '{"version":{"major":1,"minor":0},"local":[{"lanes":[%s]}]}\n' "$ids" >"$BN_WINE_LANES_DIR/lanes.json"
  wait "${bn_boots[@]}" || true  # a boot that failed leaves the first program to boot the server
}

# The lanes of the session: its lane files.
bn_wine_lane_count() {
  find "$BN_WINE_LANES_DIR" -name 'lane-*.env' | wc -l
}

# bn_wine_pool <name> <first> <count>: the session's lanes first to first+count-1 as a pool of their own,
# its spec file lanes-<name>.json. Two ctest runs at once (the test command's journeys while the test
# programs still build, and the tests) each take a pool of their own, so never the same lane.
bn_wine_pool() {
  local name="$1" first="$2" count="$3" ids="" lane
  for ((lane = first; lane < first + count; lane++)); do
    ids="${ids:+$ids,}{\"id\":\"$lane\",\"slots\":1}"
  done
  printf '{"version":{"major":1,"minor":0},"local":[{"lanes":[%s]}]}\n' "$ids" >"$BN_WINE_LANES_DIR/lanes-$name.json"
}

# The spec file of the pool named in BN_WINE_POOL (every lane of the session when none is named), and
# the ids of its lanes, one a line.
bn_wine_pool_spec() {
  echo "$BN_WINE_LANES_DIR/lanes${BN_WINE_POOL:+-$BN_WINE_POOL}.json"
}
bn_wine_pool_lanes() {
  grep -oE '"id":"[0-9]+"' "$(bn_wine_pool_spec)" | grep -oE '[0-9]+'
}

# bn_wine_ctest <build> [ctest arguments]: the Windows tests of the build (not its benchmarks, nor the
# tests of labels BN_WINE_EXCLUDE names when it is set) in the lanes of the pool (BN_WINE_POOL, every
# lane when empty), one test at a time in each. A test that
# outlives its time limit runs once more: Wine itself can stall a process now and then, which a hang of
# the test's own would not survive twice. A crash is no time-out: the test prefix shows no crash dialog,
# so a crashing test ends at once and fails (wine-exec.sh says "crashed").
bn_wine_ctest() {
  local build="$1"
  shift
  ctest --test-dir "$build" -LE "${BN_WINE_EXCLUDE:-benchmark}" -j "$(bn_wine_pool_lanes | wc -l)" --resource-spec-file "$(bn_wine_pool_spec)" \
    --repeat after-timeout:2 --output-on-failure --no-tests=error "$@"
}

# ctest lists the tests of every test program it has not listed since the program was built (the
# listing of cmake/TestProcesses.cmake), one program after another before the first test starts: after a
# build, more than a minute. Listed here first, in the lanes of the pool (BN_WINE_POOL) at once, ctest
# finds every list up to date. A program whose listing fails here is listed again by ctest, which says why.
bn_wine_discover_tests() {
  local build="$1" lanes=() includes=()
  mapfile -t lanes < <(bn_wine_pool_lanes)
  mapfile -t includes < <(grep -rhoE --include=CTestTestfile.cmake '^include\(".*_processes\.cmake"\)' "$build" |
    sed -E 's/^include\("(.*)"\)$/\1/')
  [ ${#includes[@]} -gt 0 ] || return 0
  # A program run through without-songti.sh starts a wineserver of its own, which takes seconds: listed
  # first, beside the others, rather than last of all.
  { grep -lF without-songti.sh -- "${includes[@]}" || true
    grep -LF without-songti.sh -- "${includes[@]}" || true; } |
    BN_WINE_DISCOVERY_LANES="${lanes[*]}" xargs -r -d '\n' -n 1 -P "${#lanes[@]}" --process-slot-var=BN_WINE_DISCOVERY_SLOT bash -c \
      'lanes=($BN_WINE_DISCOVERY_LANES)
       CTEST_RESOURCE_GROUP_0_LANES="id:${lanes[$BN_WINE_DISCOVERY_SLOT]},slots:1" \
       cmake -DBN_TESTS_INCLUDE="$1" -P "$0" >/dev/null 2>&1 </dev/null || true' "$bn_wine_here/discover-tests.cmake"
}

# A lane's prefix is a copy of the first one, made again when the first one took other settings.
bn_wine_copy_prefix() {
  local copy="$1"
  [ "$(cat "$copy/.bn-ready" 2>/dev/null)" = "$(cat "$WINEPREFIX/.bn-ready" 2>/dev/null)" ] && return 0
  rm -rf "$copy"
  bn_wine_copy_prefix_to "$WINEPREFIX" "$copy.tmp" && mv "$copy.tmp" "$copy"
}

bn_wine_session_stop() {
  local pid prefix
  for pid in ${BN_KEEPER_PIDS:-}; do kill "$pid" 2>/dev/null; done
  for prefix in ${BN_LANE_PREFIXES:-}; do WINEPREFIX="$prefix" "$bn_wineserver" -k 2>/dev/null; done
  "$bn_wineserver" -k 2>/dev/null || true
  for pid in ${BN_XVFB_PIDS:-}; do kill "$pid" 2>/dev/null; done
  BN_KEEPER_PIDS= BN_XVFB_PIDS= BN_LANE_PREFIXES=
  return 0
}

# A host path as Windows programs under Wine name it (drive Z: is the host's root).
bn_wine_path() {
  local path
  path="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
  echo "Z:${path//\//\\}"
}

# Starts the desktop keeper of every lane of the session: a session started before the keeper was
# built (the test command starts it beside the build) has none yet.
bn_wine_start_lane_keepers() {
  local keeper="$1" env
  for env in "$BN_WINE_LANES_DIR"/lane-*.env; do
    bn_wine_start_lane_keeper "$keeper" "$env"
  done
}
bn_wine_start_lane_keeper() {
  # The lane's file exports DISPLAY and WINEPREFIX: for this call only.
  local DISPLAY WINEPREFIX
  source "$2"
  bn_wine_start_keeper "$1"
}
