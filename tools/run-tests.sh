#!/usr/bin/env bash
# Installs what is missing, builds the six builds and runs every test: the native tests with address and
# undefined-behaviour sanitizers (native-asan), the threaded tests under the thread sanitizer, every fuzz
# target briefly (tools/fuzz/run-fuzz.sh) and the benchmarks of the plain native build (which builds
# nothing else but the pictures' reader of the check at the end: native-asan runs the same tests); the
# package (tools/package.sh, checked by tools/check-package.sh), the run command without a display, the
# journeys and the explorer's walks (as soon as their programs are built) and the Windows tests and
# benchmarks of the win64 build under Wine. Of the win32 build the program alone is compiled and linked
# (it cannot run here; its tests would only cost time).
# Every ctest call fails when it finds no test (--no-tests=error): the builds it runs all have tests. The
# win32 build (the program alone) and the fuzz build (run by tools/fuzz/run-fuzz.sh) have none by design
# and are not run by ctest.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
build_root="${BN_BUILD_ROOT:-build}"
start=$(date +%s)
# The pictures the Windows tests and the journeys save are checked at the end: a picture a test no
# longer saves must not be found there from an earlier run.
rm -rf "$build_root/screenshots"
bash tools/install-deps.sh
jobs=$(nproc)
logs="$build_root/logs"
wine_log="$logs/ctest-wine.log"
mkdir -p "$logs"
rm -f "$logs"/*.log "$logs/native-x-input.done"
source tools/wine/session.sh
# The priorities (nice) of the two lanes' builds and steps: the Windows lane's at the run's own, the native
# lane's lower (native_lane says why).
windows_niceness=0
native_niceness=5

# The functions below take what they use as arguments. What they read besides is the Wine session's
# (tools/wine/session.sh): its functions answer through bn_display and bn_wineserver, and Wine's own tools
# read WINEPREFIX and BN_WINE_LANES_DIR from the environment.

# Each step writes its output to a log of its own and says in one line how it went; a failed step's
# log is shown (the builds' errors, the failed tests, the fuzz findings) where it cannot mix with another
# step's output: at once in the Windows lane, at the end for the native lane.
took() { echo "$(( $(date +%s) - $1 )) s"; }
show_failure() {
  local log=$1
  case "$(basename "$log")" in
    build-*) grep -aE -B2 -A8 'error|FAILED' "$log" | head -80 ;;
    ctest-*)
      # Each failed test's result line and the output ctest shows after it, then the summary.
      awk '/^ *[0-9]+\/[0-9]+ Test +#[0-9]+: / { show = ($0 !~ / Passed /) }
           /^ *Start +[0-9]+: / { show = 0 }
           /tests passed, / { show = 1 }
           show' "$log" | head -200 ;;
    *) tail -60 "$log" ;;
  esac
}
# build <logs> <niceness> <name> <build> [build.sh options]: the build at that niceness, its output in
# <logs>/build-<name>.log (the build's own name, or another where one build runs twice with other targets).
build() {
  local logs=$1 niceness=$2 name=$3 b=$4 t0
  local log="$logs/build-$name.log"
  shift 4
  t0=$(date +%s)
  if nice -n "$niceness" bash tools/build.sh "$@" "$b" >"$log" 2>&1; then
    echo "== built $name in $(took "$t0")"
  else
    echo "== build $name FAILED after $(took "$t0") (log: $log)"
    return 1
  fi
}
run_step() {  # run_step <what> <log> command...: the command's output in the log
  local what=$1 log=$2 t0
  shift 2
  t0=$(date +%s)
  if "$@" >"$log" 2>&1; then
    echo "== $what: passed in $(took "$t0") (log: $log)"
  else
    echo "== $what FAILED after $(took "$t0") (log: $log)"
    return 1
  fi
}

# build_then_run <logs> <niceness> <failures> <build> <what> <log> command...: the build, then the step,
# both at that niceness; each failure's log is noted in the file <failures>.
build_then_run() {
  local logs=$1 niceness=$2 failures=$3 b=$4 what=$5 log=$6
  shift 6
  if ! build "$logs" "$niceness" "$b" "$b"; then
    echo "$logs/build-$b.log" >>"$failures"
    return
  fi
  run_step "$what" "$log" nice -n "$niceness" "$@" || echo "$log" >>"$failures"
}

# The native lane: the sanitizer builds and their tests and the fuzz targets. Its builds, tests and fuzz
# targets run at a lower priority than the Windows lane, whose build and tests are the longest chain of
# the run (at the run's own priority the native-asan tests slow the win64 build beside them); not at the
# lowest, which on a machine busy with other work leaves them next to nothing. A step that fails is noted
# in native-lane-failures.log and the lane goes on; the run fails at the end.
native_lane() {  # native_lane <build_root> <logs> <jobs> <niceness>
  local build_root=$1 logs=$2 jobs=$3 niceness=$4
  local failures="$logs/native-lane-failures.log"
  build_then_run "$logs" "$niceness" "$failures" native-asan "native-asan tests" "$logs/ctest-native-asan.log" \
    ctest --test-dir "$build_root/native-asan" -LE benchmark -j "$jobs" --output-on-failure --no-tests=error
  build_then_run "$logs" "$niceness" "$failures" native-tsan "native-tsan tests (threads)" \
    "$logs/ctest-native-tsan.log" ctest --test-dir "$build_root/native-tsan" -L threads -j "$jobs" \
    --output-on-failure --no-tests=error
  build_then_run "$logs" "$niceness" "$failures" fuzz "fuzz targets, 20 s each" "$logs/fuzz.log" \
    bash tools/fuzz/run-fuzz.sh --seconds 20 --jobs all
  native_benchmarks "$build_root" "$logs" "$niceness" || echo "$logs/build-native.log" >>"$failures"
  [ ! -s "$failures" ]
}

# The plain native build's benchmarks (and the reader of the pictures' check at the end), in the native
# lane: their figures are counted instructions (callgrind) and CPU times without a target, which the
# load beside them does not change. The plain native build also makes the X input helper, at the start
# of the Windows lane: built once that build has ended ($logs/native-x-input.done), never beside it. The
# figures go to benchmarks-native.log, checked at the end (tools/check-benchmarks.sh). Fails when the
# build failed.
native_benchmarks() {  # native_benchmarks <build_root> <logs> <niceness>
  local build_root=$1 logs=$2 niceness=$3
  while [ ! -e "$logs/native-x-input.done" ]; do sleep 1; done
  build "$logs" "$niceness" native native --target bn_benchmarks --target bn_black_share || return 1
  nice -n "$niceness" ctest --test-dir "$build_root/native" -L benchmark --verbose --no-tests=error \
    >"$logs/benchmarks-native.log" 2>&1 || true
}

# The win32 program, at the native lane's priority, started once the win64 build has ended: beside the
# Windows tests, which leave cores free, rather than beside the win64 build, which it slows. Its failure
# is noted in program-builds-failures.log.
program_builds() {  # program_builds <logs> <niceness>
  local logs=$1 niceness=$2
  local failures="$logs/program-builds-failures.log"
  build "$logs" "$niceness" win32 win32 --target BabyName || echo "$logs/build-win32.log" >>"$failures"
  [ ! -s "$failures" ]
}

# The Wine prefixes the Windows lane needs (the test prefix, its copies for the lanes of the tests, the copy
# without 宋体 and the one of the journeys that end their Wine session), made while the builds run on a
# display of their own. Only a head start: whatever is not made here is made where it is first used.
prepare_wine_prefixes() (  # prepare_wine_prefixes <prefix> <lanes>: the test prefix (Wine's tools read WINEPREFIX)
  prefix=$1 lanes=$2
  t0=$(date +%s)
  trap bn_wine_session_stop EXIT
  bn_wine_start_display || exit 1
  export DISPLAY="$bn_display"
  tools/wine/wine-exec.sh cmd /c exit </dev/null || exit 1
  "$bn_wineserver" -w
  # A few copies at once: a copy waits on the disk more than it computes. Only the copies are waited
  # for: the display started above is a child of this shell too and never ends by itself.
  copies=()
  for ((lane = 1; lane < lanes; lane++)); do
    bn_wine_copy_prefix "$prefix-lane$lane" &
    copies+=($!)
    (( lane % 4 != 0 )) || { wait "${copies[@]}"; copies=(); }
  done
  # The run command's own, so that it runs beside the Windows tests.
  bn_wine_copy_prefix "$prefix-run" || rm -rf "$prefix-run"
  [ "${#copies[@]}" = 0 ] || wait "${copies[@]}"
  tools/wine/without-songti.sh cmd /c exit </dev/null
  tools/wine/own-session.sh cmd /c exit </dev/null
  echo "== Wine prefixes ready in $(took "$t0")"
)

# The run command as a person without a display meets it, in the given prefix: it says what it does and
# where the picture goes, and the picture is the main window alone, not the screen around it. Its output
# goes to run-program.log, the verdict (with what it said to a person when it failed) to
# run-program-check.log.
run_program_check() {  # run_program_check <build_root> <logs> <prefix>
  local build_root=$1 logs=$2 prefix=$3 rc=0 shot said picture
  env -u BN_WINE_LANES_DIR BN_WINEPREFIX="$prefix" DISPLAY= bash tools/run-program.sh >"$logs/run-program.log" 2>&1 ||
    rc=$?
  shot="$build_root/screenshot-main-window.png"
  said=$(grep -aoE 'main window \([0-9]+ x [0-9]+\)' "$logs/run-program.log" | grep -oE '[0-9]+ x [0-9]+' || true)
  picture=$(identify -format '%w x %h' "$shot" 2>/dev/null || echo "no picture")
  if [ "$rc" != 0 ] || ! grep -aq 'private screen' "$logs/run-program.log" || [ -z "$said" ] || [ "$picture" != "$said" ]; then
    {
      grep -av '^\[' "$logs/run-program.log"
      echo "== the run command without a display (exit code $rc): expected a picture of the main window ($said), found $picture"
    } >"$logs/run-program-check.log"
    return 1
  fi
  echo "== the run command without a display saved the main window alone ($picture)" >"$logs/run-program-check.log"
}

# ctest's log of the Windows tests: each failed test's output and the summary, shown once the run has ended.
ctest_outcome() {  # ctest_outcome <what> <log> <started> <rc>
  local what=$1 log=$2 t0=$3 rc=$4
  if [ "$rc" = 0 ]; then
    echo "== $what: passed in $(took "$t0") (log: $log)"
  else
    echo "== $what FAILED after $(took "$t0") (log: $log)"
    show_failure "$log"
  fi
}

# The journeys and the explorer's walks (ctest's label journey), in the pool of lanes of their own, as
# soon as their programs are built, while the test programs still build: a run of ctest that lists no
# test program (BN_TESTS_UNLISTED). Its log is <log>; its exit code is ctest's.
journeys_and_walks() {  # journeys_and_walks <build_root> <log>
  local build_root=$1 log=$2 t0 rc=0
  t0=$(date +%s)
  BN_WINE_POOL=journeys BN_TESTS_UNLISTED=1 bn_wine_ctest "$build_root/win64" -L journey >"$log" 2>&1 || rc=$?
  ctest_outcome "journeys and the explorer's walks" "$log" "$t0" "$rc"
  return "$rc"
}

# The win64 benchmarks in the pool of a lane of their own, one at a time, once the tests and the journeys
# have ended: their figures are CPU times of the thread that works, or ratios to a reference measured in
# turn with them. Their lines go to benchmarks-win64.log, checked at the end (tools/check-benchmarks.sh).
windows_benchmarks() {  # windows_benchmarks <build_root> <logs>
  local build_root=$1 logs=$2
  ctest --test-dir "$build_root/win64" -L benchmark -j 1 --resource-spec-file "$(BN_WINE_POOL=benchmarks bn_wine_pool_spec)" \
    --verbose --no-tests=error >"$logs/benchmarks-win64.log" 2>&1 || true
}

# The Windows tests, in the pool of lanes of their own once the win64 build has ended, with the package
# and the run command beside them, then the benchmarks. How they went, in the variable named <outcome>: passed;
# stopped, when a step before the tests failed; tests-failed (their log is <wine_log>);
# run-command-failed, when only the run command failed. The run command runs in a prefix of its own made
# ahead; without one it runs after the tests, once the session has ended. It is called as a condition,
# so that a command failing in it does not end the run: the outcome says how it went.
windows_tests() {  # windows_tests <outcome> <build_root> <logs> <wine_log> <prefix> <lanes_dir>
  local -n outcome=$1
  local build_root=$2 logs=$3 wine_log=$4 prefix=$5 lanes_dir=$6 run_program= package_steps listed t0 rc=0
  local first_lane
  outcome=passed
  if [ -f "$prefix-run/.bn-ready" ]; then
    run_program_check "$build_root" "$logs" "$prefix-run" &
    run_program=$!
  fi
  # The package, then its check, which shows a program in the first lane of the tests' pool, beside the
  # tests' listing; the tests wait for both. What they say is shown once they have ended.
  first_lane=$(BN_WINE_POOL=tests bn_wine_pool_lanes | head -1)
  (
    run_step "package" "$logs/package.log" bash tools/package.sh --no-build || exit 1
    sed -n 's/^package: /   /p' "$logs/package.log"
    source "$lanes_dir/lane-$first_lane.env"
    bash tools/check-package.sh
  ) >"$logs/package-steps.log" 2>&1 &
  package_steps=$!
  # The test programs list their tests in the pool's lanes at once before ctest reads them (ctest would
  # ask them one after another); a list not made here is made by ctest.
  listed=$(date +%s)
  BN_WINE_POOL=tests bn_wine_discover_tests "$build_root/win64"
  echo "== the Windows test programs listed their tests in $(took "$listed")"
  if ! wait "$package_steps"; then
    cat "$logs/package-steps.log"
    if grep -q '^== package FAILED' "$logs/package-steps.log"; then show_failure "$logs/package.log"; fi
    [ -z "$run_program" ] || wait "$run_program"
    outcome=stopped
    return 0
  fi
  cat "$logs/package-steps.log"
  # Every rerun, crash and start made again is listed at the end of the command.
  t0=$(date +%s)
  BN_WINE_POOL=tests BN_WINE_EXCLUDE='benchmark|journey' bn_wine_ctest "$build_root/win64" >"$wine_log" 2>&1 || rc=$?
  ctest_outcome "Windows tests" "$wine_log" "$t0" "$rc"
  [ "$rc" = 0 ] || outcome=tests-failed
  # The win64 benchmarks once the tests and the journeys have ended: their figures, CPU times and ratios
  # measured in turn, still drift with the load of the run's own lanes (a list fill's ratio 0.14 alone,
  # 0.23 beside them).
  [ -z "$journeys" ] || wait "$journeys" || :
  windows_benchmarks "$build_root" "$logs"
  if [ -z "$run_program" ]; then
    bn_wine_session_stop
    run_program_check "$build_root" "$logs" "$prefix"
  else
    wait "$run_program"
  fi || { [ "$outcome" != passed ] || outcome=run-command-failed; }
  cat "$logs/run-program-check.log"
}

# The lanes of the test command's Wine session, in three pools: the journeys' and walks', the tests',
# and one for the benchmarks. The journeys and walks take most of the lanes' time and start first; the
# tests start once the whole win64 build has ended.
journey_lanes=$(bn_wine_lanes_wanted)
test_lanes=$(( journey_lanes / 2 > 2 ? journey_lanes / 2 : 2 ))
lanes=$(( journey_lanes + test_lanes + 1 ))

# The run ends with every process it started.
trap 'bn_wine_session_stop; wait' EXIT
prepare_wine_prefixes "$WINEPREFIX" "$lanes" >"$logs/wine-prefixes.log" 2>&1 &
prefixes=$!
native_lane "$build_root" "$logs" "$jobs" "$native_niceness" &
native=$!

# The Windows lane: the programs of the journeys and walks, then the rest of the win64 build beside
# them, then the tests. The Wine session of the tests starts while the win64 build runs. The tests run
# in lanes, one test at a time in each: a lane is a display and a wineserver of its own, so tests never
# take each other's focus, clipboard or pointer (tools/wine/session.sh). Its prefixes are those made
# ahead, and each lane's desktop keeper, a program of the build, starts once it is built. A failed step
# before the tests ends the lane (and the run, once the native lane has ended); failed tests are counted
# at the end.
build "$logs" "$windows_niceness" win64-journeys win64 --target BabyName --target bn_journeys --target bn_explore \
  --target bn_keep_desktop &
early=$!
# Under Wine the journeys and the explorer give their input through the display by a program of the host
# (tools/journey/input/x_input/), built natively beside the win64 build: the Windows tests need it from the
# start. The plain native build's other targets are built later (native_benchmarks), never beside it.
(
  build "$logs" "$windows_niceness" native-x-input native --target bn_x_input
  rc=$?
  touch "$logs/native-x-input.done"
  exit "$rc"
) &
x_input=$!
if wait "$prefixes"; then
  tail -1 "$logs/wine-prefixes.log"
else
  echo "== the Wine prefixes were not made ahead (log: $logs/wine-prefixes.log); they are made on first use"
fi
session=1
if bn_wine_session_start "" "$lanes"; then
  # A disk too full for every lane's prefix leaves fewer lanes: the pools share them out.
  made=$(bn_wine_lane_count)
  if [ "$made" -lt "$lanes" ]; then
    test_lanes=$(( made >= 6 ? made / 3 : 1 ))
    journey_lanes=$(( made - test_lanes - 1 ))
    [ "$journey_lanes" -ge 1 ] || session=0
  fi
  bn_wine_pool journeys 0 "$journey_lanes"
  bn_wine_pool tests "$journey_lanes" "$test_lanes"
  bn_wine_pool benchmarks $(( journey_lanes + test_lanes )) 1
else
  session=0
fi
[ "$session" = 0 ] || rm -f "$BN_WINE_LANES_DIR/events.log"
early_built=1 built=1 x_input_built=1
wait "$early" || early_built=0
build "$logs" "$windows_niceness" win64 win64 &
win64=$!
wait "$x_input" || x_input_built=0
journeys=
if [ "$early_built" = 1 ] && [ "$x_input_built" = 1 ] && [ "$session" = 1 ]; then
  bn_wine_start_lane_keepers "$build_root/win64/tools/wine/bn_keep_desktop.exe"
  journeys_and_walks "$build_root" "$logs/ctest-journeys.log" &
  journeys=$!
fi
wait "$win64" || built=0
program_builds "$logs" "$native_niceness" &
programs=$!
windows=stopped
if [ "$early_built" = 0 ] || [ "$built" = 0 ] || [ "$x_input_built" = 0 ]; then
  [ "$early_built" = 1 ] || show_failure "$logs/build-win64-journeys.log"
  [ "$built" = 1 ] || show_failure "$logs/build-win64.log"
  [ "$x_input_built" = 1 ] || show_failure "$logs/build-native-x-input.log"
elif [ "$session" = 0 ]; then
  echo "== the Wine session of the tests did not start" >&2
else
  windows_tests windows "$build_root" "$logs" "$wine_log" "$WINEPREFIX" "$BN_WINE_LANES_DIR" || :
fi
if [ -n "$journeys" ] && ! wait "$journeys" && [ "$windows" != stopped ]; then
  windows=tests-failed
fi
cp "${BN_WINE_LANES_DIR:-}/events.log" "$logs/wine-events.log" 2>/dev/null || : >"$logs/wine-events.log"

# The native lane's failures, shown now that no other step writes.
native_ok=1
wait "$native" || native_ok=0
wait "$programs" || native_ok=0
if [ "$native_ok" = 0 ]; then
  echo "== the native lane failed:" >&2
  while read -r log; do
    echo "-- $log" >&2
    show_failure "$log" >&2
  done < <(cat "$logs/native-lane-failures.log" "$logs/program-builds-failures.log" 2>/dev/null)
fi
if [ "$windows" = stopped ]; then
  echo "== the Windows lane stopped before its tests (above)" >&2
  exit 1
fi
echo "== built and tested beside each other in $(took "$start")"

# The benchmarks' own lines, without ctest's bookkeeping; a benchmark that failed or printed nothing, a
# figure missing, one whose reference did not run or that was not counted (no number), or one beyond its
# target by more than its noise margin fails the run at the end (tools/check-benchmarks.sh, run beside
# the tests; its verdict is printed here).
benchmarks_ok=1
for b in native win64; do
  bash tools/check-benchmarks.sh "$b" "$logs/benchmarks-$b.log" || benchmarks_ok=0
done
# What the Windows tests needed beyond one plain run: time-outs run again, crashes, Wine starts made again.
# ctest writes a test's result line "n/m Test #k: name ... ***Timeout", and that of each run again
# without "n/m".
reruns=$(cat "$wine_log" "$logs/ctest-journeys.log" 2>/dev/null |
  sed -nE 's/^ *([0-9]+\/[0-9]+ +)?Test +#[0-9]+: ([^ ]+) .*\*\*\*Timeout.*/\2/p' | sort | uniq -c || true)
crashes=$(grep -a '^crashed: ' "$logs/wine-events.log" || true)
restarts=$(grep -a '^started again: ' "$logs/wine-events.log" || true)
echo "== Windows tests run again after a time-out: $(printf '%s' "$reruns" | grep -c . || true)"
[ -n "$reruns" ] && printf '%s\n' "$reruns" | awk '{ printf "   %s: timed out %s\n", $2, ($1 == 1 ? "once" : $1 == 2 ? "twice" : $1 " times") }'
echo "== Windows test programs that crashed: $(printf '%s' "$crashes" | grep -c . || true)"
[ -n "$crashes" ] && printf '%s\n' "$crashes" | sed 's/^/   /'
echo "== Wine starts made again (ended at once, silent): $(printf '%s' "$restarts" | grep -c . || true)"
[ -n "$restarts" ] && printf '%s\n' "$restarts" | sed 's/^/   /'
case "$windows" in
  tests-failed) echo "== the Windows tests failed (logs: $wine_log, $logs/ctest-journeys.log)" >&2; exit 1 ;;
  run-command-failed) echo "== the run command without a display failed (above)" >&2; exit 1 ;;
esac
if [ -n "$crashes" ]; then
  echo "== a Windows test program crashed: the run fails whatever a rerun said" >&2
  exit 1
fi
if [ "$native_ok" = 0 ]; then
  echo "== the native lane failed (above)" >&2
  exit 1
fi
# Every test source of the tree is one of a test program of the builds whose tests the command runs; one
# that no build compiles would never run.
if ! bash tools/testing/check-test-sources.sh . "$build_root/win64" "$build_root/native-asan"; then
  echo "== a test source belongs to no test program (above)" >&2
  exit 1
fi
if [ "$benchmarks_ok" = 0 ]; then
  echo "== a benchmark failed or printed nothing, or a figure is missing, has no number or misses its target (above)" >&2
  exit 1
fi
# A picture with unpainted (black) areas was taken before its window had painted: what a person would
# see there is not what the picture shows. Every picture the README names must have been saved.
bash tools/check-screenshots.sh
named=$(grep -oE 'build/screenshots/[A-Za-z0-9_./-]+\.png' README.md | sort -u)
missing=$(for picture in $named; do [ -f "$build_root/${picture#build/}" ] || echo "$picture"; done)
if [ -n "$missing" ]; then
  echo "== pictures the README names that the tests did not save:" >&2
  printf '   %s\n' $missing >&2
  exit 1
fi
# Compiler warnings fail the run, after every test has had its say.
warnings=$(grep -ahE '(^|: )warning: ' "$logs"/build-*.log | sort -u || true)
if [ -n "$warnings" ]; then
  echo "== compiler warnings (in $logs/build-*.log):" >&2
  echo "$warnings" | head -50 >&2
  exit 1
fi
echo "== all tests passed in $(( $(date +%s) - start )) s"
