#!/usr/bin/env bash
# Runs a Windows program as wine-exec.sh does, on a Windows without 宋体: in a copy of the test prefix
# whose font replacements (宋体, SimSun, 新宋体, NSimSun, 黑体, SimHei, 微软雅黑, Microsoft YaHei) are
# taken away, so that only the fonts installed under their own names are left (Noto Sans CJK SC).
#   without-songti.sh program.exe [arguments...]
# The copy is made once, and again when the test prefix takes other settings or this script changes.
# Each run has a wineserver of its own for the copy, on the display of the test's lane, ended when the
# program has ended: the tests run through this script take one resource lock (BN_WITHOUT_SONGTI_LOCK,
# cmake/Testing.cmake), and the script a lock of the copy, so they never share that server.
set -u
source "$(dirname "${BASH_SOURCE[0]}")/env.sh"
source "$bn_wine_here/private-prefix.sh"
export LC_ALL="$bn_wine_locale"
copy="$bn_wine_build/wineprefix-without-songti"
# The lane's display; its prefix is only a copy of the test prefix.
bn_wine_enter_lane || exit 1
unset CTEST_RESOURCE_GROUP_0_LANES

# The font replacements taken out of a new copy.
without_replacements() {
  {
    printf 'Windows Registry Editor Version 5.00\r\n\r\n[HKEY_CURRENT_USER\\Software\\Wine\\Fonts\\Replacements]\r\n'
    for name in SimSun 宋体 NSimSun 新宋体 SimHei 黑体 "Microsoft YaHei" 微软雅黑; do printf '"%s"=-\r\n' "$name"; done
  } | WINEPREFIX="$1" bn_wine_import_reg || return 1
  WINEPREFIX="$1" "$bn_wineserver" -w
}
bn_private_prefix_make "$copy" "without-songti $(sha1sum "${BASH_SOURCE[0]}" | cut -d' ' -f1)" without_replacements ||
  exit 1

# One program at a time in the copy, also between two runs of ctest at once (the test command runs the
# journeys apart from the tests), which do not share their resource locks: a lock of the copy's own,
# held by this script alone (its programs are not given it).
exec 8>"$copy.run.lock"
flock 8
bn_private_prefix_run "$copy" "$@"
