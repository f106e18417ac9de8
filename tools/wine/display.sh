# A private display for Windows programs (the Wine session's lanes, a run by hand without a display, the
# making of a prefix without one): source it, then bn_wine_start_display starts an Xvfb, sets bn_display
# and adds the Xvfb's process to BN_XVFB_PIDS, which the caller ends.
# The Xvfb chooses its display number itself (-displayfd). Picking a free number here and then starting
# Xvfb on it raced with other sessions starting at the same moment (as xvfb-run -a does): the loser's Xvfb
# ended and both sessions used the winner's display.
bn_wine_start_display() {
  local said pid
  said=$(mktemp)
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$said" >/dev/null 2>&1 </dev/null &
  pid=$!
  BN_XVFB_PIDS="${BN_XVFB_PIDS:-} $pid"
  # Xvfb writes the number once it takes connections.
  for _ in $(seq 100); do
    grep -q '[0-9]' "$said" 2>/dev/null && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  bn_display=":$(tr -dc 0-9 <"$said")"
  rm -f "$said"
  if [ "$bn_display" = ":" ]; then
    echo "display: Xvfb gave no display number" >&2
    return 1
  fi
  # A desktop session loads its X resources into the display (xrdb); a bare Xvfb has none, and Xlib then
  # looks for ~/.Xdefaults and ~/.Xdefaults-<host> at every XGetDefault, which Wine's X11 driver calls for
  # every font selected into a display context: some 2,300 times in a start of the program, each two failed
  # file opens. The display gets what Debian's own session loads (/etc/X11/Xresources/x11-common), and keeps
  # it: the server does not reset when its last client goes (-noreset), which would drop it.
  DISPLAY="$bn_display" xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER $'*customization:\t-color\n' \
    >/dev/null 2>&1 || echo "display: the display's X resources were not set" >&2
}
