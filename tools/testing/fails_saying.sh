#!/usr/bin/env bash
# A self-test of a check: fails_saying.sh <text> <command> [arguments...]
# The command must fail (exit code other than 0) and say the text, which names what made it fail.
set -u
text="$1"
shift
out=$(mktemp)
trap 'rm -f "$out"' EXIT
"$@" >"$out" 2>&1
rc=$?
iconv -f GBK -t UTF-8 -c "$out"
[ "$rc" != 0 ] || { echo "fails_saying: the command passed"; exit 1; }
iconv -f GBK -t UTF-8 -c "$out" | grep -qF -- "$text" || { echo "fails_saying: the command failed (exit code $rc) without saying: $text"; exit 1; }
echo "fails_saying: the command failed (exit code $rc) and said: $text"
