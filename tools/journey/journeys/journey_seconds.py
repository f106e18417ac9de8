#!/usr/bin/env python3
"""Writes the journeys' seconds, which deal them to the parts of a run (journey_parts.h), from what runs
of the journeys printed:
  tools/journey/journeys/journey_seconds.py LOG... > tools/journey/journeys/journey_seconds.txt

A log is any output of bn_journeys: the file of times each part writes beside the pictures
(build/screenshots/journey-times-<part>.txt, of the last run alone), or ctest's output of a run; each
journey's line "[<journey>] passed in <n> ms" counts; a failed journey's time, which stopped early and
so is at most what a whole one takes, counts only for a journey no log saw pass. A journey run in several logs takes the median of its times. Run it on
logs of the whole test command, where the parts run beside the other tests as they will.
"""
import re
import statistics
import sys

ENDED = re.compile(rb'^(?:[0-9]+: )?\[([A-Za-z0-9_.-]+)\] (passed|FAILED) in ([0-9]+) ms\s*$')


def main():
    if len(sys.argv) < 2:
        print(__doc__, file=sys.stderr)
        return 2
    times, failed = {}, {}
    for path in sys.argv[1:]:
        with open(path, 'rb') as log:
            for line in log:
                found = ENDED.match(line.strip())
                if found:
                    kept = times if found.group(2) == b'passed' else failed
                    kept.setdefault(found.group(1).decode(), []).append(int(found.group(3)) / 1000)
    for name, seconds in failed.items():
        times.setdefault(name, seconds)
    if not times:
        print('no journey ended in %s' % ', '.join(sys.argv[1:]), file=sys.stderr)
        return 1
    print('# The seconds each journey took, measured in runs of the test command (tools/journey/journeys/journey_seconds.py')
    print('# writes this from their logs); bn_journeys --part=K/N deals the journeys to parts by them.')
    for name in sorted(times):
        print('%.1f %s' % (statistics.median(times[name]), name))
    return 0


if __name__ == '__main__':
    sys.exit(main())
