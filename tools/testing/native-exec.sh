#!/usr/bin/env bash
# Runs a native test program for ctest: native-exec.sh program [arguments...]
# A discovered test passes on its output alone (cmake/Testing.cmake), which would let a program that
# printed its pass and then ended badly (a leak found at exit, a report of the thread sanitizer, a fault
# in a static destructor) pass too; this wrapper says how such a program ended, and the test fails on
# that line.
set -u
"$@"
rc=$?
if [ "$rc" != 0 ]; then
  if [ "$rc" -gt 128 ]; then
    echo "native-exec: $(basename "$1") ended with exit code $rc (signal $((rc - 128)))" >&2
  else
    echo "native-exec: $(basename "$1") ended with exit code $rc" >&2
  fi
fi
exit "$rc"
