#!/usr/bin/env python3
"""Whether the walks of the explorer together reached what they must:
  tools/journey/explore_coverage.py FOLDER REQUIRED WALK...

Each walk of bn_explore.exe writes reach-<walk>.txt into FOLDER (tools/journey/explore_reach.h). REQUIRED
lists one thing a line (a line of several joined by " | " is reached by any of them; '#' starts a
comment). Prints what the named walks reached of it and what none did, writes the same to coverage.txt
in FOLDER, and exits with 1 when anything was not reached or a walk wrote no list.
"""
import os
import sys


def read_lines(path):
    with open(path, encoding='utf-8') as text:
        return [line.rstrip('\n') for line in text if line.strip() and not line.startswith('#')]


def main():
    if len(sys.argv) < 4:
        print(__doc__)
        return 2
    folder, required_path, walks = sys.argv[1], sys.argv[2], sys.argv[3:]
    reached = set()
    missing_walks = []
    for walk in walks:
        path = os.path.join(folder, 'reach-%s.txt' % walk)
        if os.path.exists(path):
            reached.update(read_lines(path))
        else:
            missing_walks.append(walk)
    required = read_lines(required_path)
    unreached = [line for line in required if not any(one in reached for one in line.split(' | '))]
    report = ['The walks %s reached %d of the %d things they must reach together.' %
              (', '.join(walks), len(required) - len(unreached), len(required))]
    report += ['  no list of what walk %s reached (reach-%s.txt)' % (walk, walk) for walk in missing_walks]
    report += ['  not reached: %s' % line for line in unreached]
    print('\n'.join(report))
    with open(os.path.join(folder, 'coverage.txt'), 'w', encoding='utf-8') as written:
        written.write('\n'.join(report) + '\n')
    return 1 if unreached or missing_walks else 0


if __name__ == '__main__':
    sys.exit(main())
