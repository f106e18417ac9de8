#!/usr/bin/env bash
# Runs a Windows program as wine-exec.sh does, on a Windows without 宋体: in a copy of the test prefix
# whose font replacements (宋体, SimSun, 新宋体, NSimSun, 黑体, SimHei, 微软雅黑, Microsoft YaHei) are
# taken away, so that only the fonts installed under their own names are left (Noto Sans CJK SC).
#   without-songti.sh program.exe [arguments...]
# The copy is made once, and again when the test prefix takes other settings. Each run has a wineserver
# of its own for the copy, on the display of the test's lane, ended when the program has ended: the tests
# run through this script take one resource lock (BN_WITHOUT_SONGTI_LOCK, cmake/Testing.cmake), and the
# script a lock of the copy, so they never share that server.
set -u
source "$(dirname "${BASH_SOURCE[0]}")/env.sh"
export LC_ALL="$bn_wine_locale"
base="$WINEPREFIX"
copy="$bn_wine_build/wineprefix-without-songti"
# The lane's display; its prefix is only a copy of the test prefix.
bn_wine_enter_lane || exit 1
unset CTEST_RESOURCE_GROUP_0_LANES

# The test prefix itself, made (or brought up to date) by a start through wine-exec.sh.
if [ "$(cat "$base/.bn-ready" 2>/dev/null)" != "$(bn_wine_settings_sum)" ]; then
  BN_WINEPREFIX="$base" "$bn_wine_here/wine-exec.sh" cmd /c exit >/dev/null 2>&1 </dev/null
fi
mark="$(cat "$base/.bn-ready" 2>/dev/null) $(sha1sum "${BASH_SOURCE[0]}" | cut -d' ' -f1)"
if [ "$(cat "$copy/.bn-without-songti" 2>/dev/null)" != "$mark" ]; then
  exec 9>"$copy.lock"
  flock 9
  if [ "$(cat "$copy/.bn-without-songti" 2>/dev/null)" != "$mark" ]; then
    rm -rf "$copy"
    bn_wine_copy_prefix_to "$base" "$copy.tmp" || { echo "without-songti: could not copy $base" >&2; exit 1; }
    {
      printf 'Windows Registry Editor Version 5.00\r\n\r\n[HKEY_CURRENT_USER\\Software\\Wine\\Fonts\\Replacements]\r\n'
      for name in SimSun 宋体 NSimSun 新宋体 SimHei 黑体 "Microsoft YaHei" 微软雅黑; do printf '"%s"=-\r\n' "$name"; done
    } | WINEPREFIX="$copy.tmp" bn_wine_import_reg
    WINEPREFIX="$copy.tmp" "$bn_wineserver" -w
    echo "$mark" >"$copy.tmp/.bn-without-songti"
    mv "$copy.tmp" "$copy"
  fi
  flock -u 9
  exec 9>&-
fi

# One program at a time in the copy, also between two runs of ctest at once (the test command runs the
# journeys apart from the tests), which do not share their resource locks: a lock of the copy's own,
# held by this script alone (its programs are not given it).
exec 8>"$copy.run.lock"
flock 8
# The copy's server lives until the program has ended, booted first by a start whose streams lead nowhere.
export WINEPREFIX="$copy"
"$bn_wineserver" -p >/dev/null 2>&1 </dev/null 8>&-
bn_wine_boot 8>&-
BN_WINEPREFIX="$copy" "$bn_wine_here/wine-exec.sh" "$@" 8>&-
rc=$?
"$bn_wineserver" -k 2>/dev/null 8>&-
exit "$rc"
