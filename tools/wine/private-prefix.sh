# What the scripts share whose programs run in a copy of the test prefix with a wineserver of their own
# (own-session.sh, without-songti.sh): source it after env.sh.

# bn_private_prefix_make <copy> <mark> [change]: brings the copy up to date with the test prefix
# ($WINEPREFIX), which is made (or brought up to date) first by a start through wine-exec.sh. The copy is
# made afresh, under a lock of its own, when it was made from another test prefix or with another
# <mark> (what else it depends on); `change`, a command given the new copy's path, changes it before it
# takes its place. Fails, saying so, when the copy cannot be made.
bn_private_prefix_make() {
  local copy="$1" extra="$2" change="${3:-}" base="$WINEPREFIX" mark
  if [ "$(cat "$base/.bn-ready" 2>/dev/null)" != "$(bn_wine_settings_sum)" ]; then
    BN_WINEPREFIX="$base" "$bn_wine_here/wine-exec.sh" cmd /c exit >/dev/null 2>&1 </dev/null
  fi
  mark="$(cat "$base/.bn-ready" 2>/dev/null) $extra"
  [ "$(cat "$copy/.bn-private-mark" 2>/dev/null)" != "$mark" ] || return 0
  exec 9>"$copy.lock"
  flock 9
  if [ "$(cat "$copy/.bn-private-mark" 2>/dev/null)" != "$mark" ]; then
    rm -rf "$copy"
    if ! bn_wine_copy_prefix_to "$base" "$copy.tmp" || { [ -n "$change" ] && ! "$change" "$copy.tmp"; }; then
      rm -rf "$copy.tmp"
      echo "${0##*/}: could not make $copy from $base" >&2
      flock -u 9
      exec 9>&-
      return 1
    fi
    echo "$mark" >"$copy.tmp/.bn-private-mark"
    mv "$copy.tmp" "$copy"
  fi
  flock -u 9
  exec 9>&-
}

# bn_private_prefix_run <copy> program.exe [arguments...]: runs the program as wine-exec.sh does in the
# copy, with a server of its own that lives until the program has ended, booted first by a start whose
# streams lead nowhere; the program's exit code. (File descriptor 8, a caller's lock, is not given to
# the server or the program.)
bn_private_prefix_run() {
  local copy="$1" rc=0
  shift
  export WINEPREFIX="$copy"
  "$bn_wineserver" -p >/dev/null 2>&1 </dev/null 8>&-
  bn_wine_boot 8>&-
  BN_WINEPREFIX="$copy" "$bn_wine_here/wine-exec.sh" "$@" 8>&- || rc=$?
  "$bn_wineserver" -k 2>/dev/null 8>&-
  return "$rc"
}
