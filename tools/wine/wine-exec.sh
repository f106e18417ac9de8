#!/usr/bin/env bash
# Runs a Windows program of the win64 build under wine64, in the project's own Wine prefix.
# ctest calls it as the cross-compiling emulator: wine-exec.sh program.exe [arguments...]
# The prefix is made on first use, and takes prefix-settings.reg again after it changed (under a lock,
# so parallel tests wait for one set-up).
# It runs once for every test, so it starts few processes of its own: each costs time on a busy machine.
set -u
here="${BASH_SOURCE[0]%/*}"
[ "$here" = "${BASH_SOURCE[0]}" ] && here=.
source "$here/env.sh"
export LC_ALL="$bn_wine_locale"
bn_wine_enter_lane || exit 1

# Run by hand without a display: a private Xvfb for this program (and the prefix's making), ended with
# it; the program then runs as on a lane, its crash recognised the same way. The prefix's wineserver, when
# this run starts it, has ended before the display goes: a run made right after would otherwise find a
# server whose desktop lies on a display that is gone. (Two such runs at once in one prefix share one
# server and one desktop, which the second's display cannot show: give each its own prefix.)
BN_XVFB_PIDS=
said= errs=
own_server=0
finish() {
  rm -f "$said" "$errs"
  [ "$own_server" = 0 ] || timeout 20 "$bn_wineserver" -w
  [ -z "$BN_XVFB_PIDS" ] || kill $BN_XVFB_PIDS 2>/dev/null
  return 0
}
trap finish EXIT
if [ -z "${DISPLAY:-}" ]; then
  source "$bn_wine_here/display.sh"
  bn_wine_start_display || { echo "wine-exec: no private display could be started" >&2; exit 1; }
  export DISPLAY="$bn_display"
  timeout 0.5 "$bn_wineserver" -w && own_server=1
fi

# Ready: the prefix is marked with the checksum of the settings it took (make-prefix.sh). A session
# (session.sh) works the checksum out once for all its programs.
prefix_ready() {
  local mark="" settings="${BN_WINE_SETTINGS_SUM:-}"
  [ -r "$WINEPREFIX/.bn-ready" ] && read -r mark <"$WINEPREFIX/.bn-ready"
  [ -n "$settings" ] || settings=$(bn_wine_settings_sum)
  [ -n "$mark" ] && [ "$mark" = "$settings" ]
}
if ! prefix_ready; then
  mkdir -p "$(dirname "$WINEPREFIX")"
  exec 9>"$WINEPREFIX.lock"
  flock 9
  if ! prefix_ready; then
    "$bn_wine_here/make-prefix.sh" >&2 || { echo "wine-exec: could not make the Wine prefix $WINEPREFIX" >&2; exit 1; }
  fi
  flock -u 9
  exec 9>&-
fi

# What the run should hear of: crashes and starts made again, one line each, read by the test command's
# summary (tools/run-tests.sh). A caller may name its own file (the wrapper's self-test does).
events="${BN_WINE_EVENTS:-}"
[ -z "$events" ] && [ -n "${BN_WINE_LANES_DIR:-}" ] && events="$BN_WINE_LANES_DIR/events.log"
note_event() {
  [ -n "$events" ] && echo "$*" >>"$events"
  return 0
}
program="${1##*/}"
what="$program${2:+ $2}"

# Rarely, while several run at once, wine64 ends at once with exit code 1
# and not a word on either stream, before the program ever ran. Such a start of a test program (which
# always prints first) is made again; the program itself and the journey runner print nothing by design,
# so for them a silent end is their own answer.
retry_silent_start=0
case "$program" in *_test.exe) retry_silent_start=1 ;; esac
said="${TMPDIR:-/tmp}/wine-exec.$$.said"
errs="${TMPDIR:-/tmp}/wine-exec.$$.errs"
# The pipelines' status is the program's exit code (tee ends with 0).
set -o pipefail
for attempt in 1 2 3; do
  started=${EPOCHREALTIME//[.,]/}
  # Both streams still go out as they come; copies tell what the program said. Both copies are whole
  # once the pipelines have ended.
  { "$bn_wine" "$@" 2>&1 1>&3 3>&- | tee "$errs" >&2; } 3>&1 | tee "$said"
  rc=$?
  took=$(( (${EPOCHREALTIME//[.,]/} - started) / 1000 ))
  # A program that faults ends at once (the test prefix shows no crash dialog) and Wine says so on
  # stderr; its exit code is the low byte of the exception code.
  fault=
  if [ -s "$errs" ]; then
    fault=$(grep -aom1 'wine: Unhandled [^,]*' "$errs" || true)
    fault="${fault#wine: }"
  fi
  if [ -n "$fault" ]; then
    case "$fault" in
      *"page fault"*) code=0xc0000005 ;;
      *"stack overflow"*) code=0xc00000fd ;;
      *"illegal instruction"*) code=0xc000001d ;;
      *"divide by zero"*) code=0xc0000094 ;;
      *) code=$(echo "$fault" | grep -oE -m1 '0x[0-9a-fA-F]{8}' | head -1) ;;
    esac
    echo "wine-exec: $program crashed (exception ${code:-unknown}, exit code $rc): $fault" >&2
    note_event "crashed: $what (exception ${code:-unknown}; $fault)"
    [ "$rc" = 0 ] && rc=1
    exit "$rc"
  fi
  if [ "$rc" = 1 ] && [ "$retry_silent_start" = 1 ] && [ ! -s "$said" ] && [ ! -s "$errs" ] && \
     [ "$took" -lt 1000 ] && [ "$attempt" -lt 3 ]; then
    echo "wine-exec: Wine ended in $took ms with exit code 1 and not a word before the program ran; starting it again" >&2
    note_event "started again: $what (Wine ended in $took ms with exit code 1, silent)"
    continue
  fi
  # A test passes on its output (cmake/Testing.cmake), so an exit code other than 0 is said in words.
  [ "$rc" = 0 ] || echo "wine-exec: $program ended with exit code $rc" >&2
  exit "$rc"
done
