#!/usr/bin/env python3
"""What the mouse walks of the explorer reach and its keys walks never do:
  tools/journey/explorer/explore_gaps.py [folder [walk...]]   (default build/screenshots/explore, every walk there)

Each walk of bn_explore.exe writes reach-<walk>.txt into the folder: one line a window it saw, a page it
showed or a control it acted on (a mouse walk: what it clicked or typed into and what held the focus; a
keys walk, whose walks are named keys-seed-N: what held the keyboard focus). Prints every line that a
mouse walk reached and no keys walk did, grouped by window, and writes the same to keyboard-gaps.txt in
the folder. Named walks are compared alone (the lists of other walks in the folder left out), and one
that wrote no list fails. Exits with 1 when a window is among those lines, and when there is no walk of
either kind, so there is nothing to compare.
"""
import collections
import glob
import os
import sys


def reached(paths):
    lines = set()
    for path in paths:
        with open(path, encoding='utf-8') as reach:
            lines.update(line.rstrip('\n') for line in reach if line.strip())
    return lines


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join('build', 'screenshots', 'explore')
    walks = sys.argv[2:]
    if walks:
        files = [os.path.join(folder, 'reach-%s.txt' % walk) for walk in walks]
        missing = [f for f in files if not os.path.exists(f)]
        if missing:
            print('explore_gaps: no list of what walk %s reached' % ', '.join(os.path.basename(f)[6:-4] for f in missing))
            return 1
    else:
        files = sorted(glob.glob(os.path.join(folder, 'reach-*.txt')))
    keys = [f for f in files if os.path.basename(f).startswith('reach-keys-')]
    mouse = [f for f in files if f not in keys]
    if not keys or not mouse:
        print('explore_gaps: %s holds %d mouse walk(s) and %d keys walk(s); both are needed' %
              (folder, len(mouse), len(keys)))
        return 1
    # The mouse walk's scripts (lines "probe ...") are things it does, not places the keys must reach too.
    gaps = sorted(line for line in reached(mouse) - reached(keys) if not line.startswith('probe '))
    report = ['Reached by the mouse (%s) and never by the keys (%s): %d' %
              (', '.join(os.path.basename(f)[6:-4] for f in mouse), ', '.join(os.path.basename(f)[6:-4] for f in keys),
               len(gaps))]
    by_window = collections.defaultdict(list)
    for line in gaps:
        window = line.split('"')[1] if '"' in line else ''
        by_window[window].append(line)
    for window in sorted(by_window):
        report.append('  %s' % window)
        report.extend('    %s' % line for line in by_window[window])
    windows = [line for line in gaps if line.startswith('window "')]
    if windows:
        report.append('Windows the keys must reach and did not: %d' % len(windows))
        report.extend('  %s' % line for line in windows)
    print('\n'.join(report))
    with open(os.path.join(folder, 'keyboard-gaps.txt'), 'w', encoding='utf-8') as written:
        written.write('\n'.join(report) + '\n')
    return 1 if windows else 0


if __name__ == '__main__':
    sys.exit(main())
