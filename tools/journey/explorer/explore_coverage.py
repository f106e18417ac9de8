#!/usr/bin/env python3
"""Whether the walks of the explorer together reached what they must:
  tools/journey/explorer/explore_coverage.py FOLDER REQUIRED WALK...

Each walk of bn_explore.exe writes reach-<walk>.txt into FOLDER (tools/journey/explorer/explore_reach.h). REQUIRED
lists one thing a line (a line of several joined by " | " is reached by any of them; a line that starts
with "each mouse walk: " is a thing every mouse walk, every walk but keys-..., must reach itself; '#'
starts a comment). Prints what the named walks reached of it and what none did, writes the same to coverage.txt
in FOLDER, and exits with 1 when anything was not reached or a walk wrote no list. Where the walks also
wrote the step that first reached each thing (first-steps-<walk>.txt), it lists each required thing
with the walk that reached it first and at which step, the latest last: how many steps the walks had to
spare.
"""
import os
import sys


def read_lines(path):
    with open(path, encoding='utf-8') as text:
        return [line.rstrip('\n') for line in text if line.strip() and not line.startswith('#')]


EACH = 'each mouse walk: '


def first_steps(folder, walks):
    """Each thing the walks reached: [(walk, the step that first reached it)], from first-steps-<walk>.txt."""
    firsts = {}
    for walk in walks:
        path = os.path.join(folder, 'first-steps-%s.txt' % walk)
        if os.path.exists(path):
            for line in read_lines(path):
                step, _, thing = line.partition('\t')
                firsts.setdefault(thing, []).append((walk, int(step)))
    return firsts


def main():
    if len(sys.argv) < 4:
        print(__doc__)
        return 2
    folder, required_path, walks = sys.argv[1], sys.argv[2], sys.argv[3:]
    reached = set()
    by_walk = {}
    missing_walks = []
    for walk in walks:
        path = os.path.join(folder, 'reach-%s.txt' % walk)
        if os.path.exists(path):
            by_walk[walk] = set(read_lines(path))
            reached.update(by_walk[walk])
        else:
            missing_walks.append(walk)
    required = read_lines(required_path)
    each = [line[len(EACH):] for line in required if line.startswith(EACH)]
    required = [line for line in required if not line.startswith(EACH)]
    unreached = [line for line in required if not any(one in reached for one in line.split(' | '))]
    report = ['The walks %s reached %d of the %d things they must reach together.' %
              (', '.join(walks), len(required) - len(unreached), len(required))]
    report += ['  no list of what walk %s reached (reach-%s.txt)' % (walk, walk) for walk in missing_walks]
    report += ['  not reached: %s' % line for line in unreached]
    mouse = [walk for walk in walks if not walk.startswith('keys-') and walk not in missing_walks]
    unreached_by_one = [(walk, line) for walk in mouse for line in each if line not in by_walk[walk]]
    if each:
        report.append('Each mouse walk (%s) must reach %d things itself.' % (', '.join(mouse), len(each)))
        report += ['  not reached by %s: %s' % pair for pair in unreached_by_one]
    firsts = first_steps(folder, walks)
    if firsts:
        earliest = []
        for line in required:
            seen = [(step, walk) for one in line.split(' | ') for walk, step in firsts.get(one, [])]
            if seen:
                earliest.append((min(seen), line))
        for line in each:
            earliest += [((step, walk), line) for walk, step in firsts.get(line, [])]
        report.append('First reached (the step of the walk that reached it first):')
        report += ['  step %4d of %s: %s' % (step, walk, line) for (step, walk), line in sorted(earliest)]
    print('\n'.join(report))
    with open(os.path.join(folder, 'coverage.txt'), 'w', encoding='utf-8') as written:
        written.write('\n'.join(report) + '\n')
    return 1 if unreached or missing_walks or unreached_by_one else 0


if __name__ == '__main__':
    sys.exit(main())
