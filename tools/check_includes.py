#!/usr/bin/env python3
"""Checks what the build cannot about the program's includes:
  tools/check_includes.py [source folder]

- No circle of includes among the program's modules. A module is a .cpp file with the .h file of the
  same name; tests, benchmarks and testing/ folders are left out (they sit above what they test).
- Every include is written from an include root ("skin/core/x.h"; a services' header from services/,
  "codepage/codepage.h"), or is a bare name of the including file's own folder: the compiler looks for
  a quoted name in the including file's folder before the layer's include root (cmake/Layers.cmake),
  so an include written from there ("../forms/x.h", "forms/x.h") would reach past the layers unseen.

Quoted and angle includes are read alike. Prints every fault with the includes that make it and exits
with 1. A circle in ALLOWED is no fault while it stays exactly as listed; a listed circle that is gone or
has grown is a fault too (the entry is out of date).
"""
import collections
import os
import re
import sys

# Circles allowed to stay, each with its reason.
ALLOWED = {
}

# The program's folders and its tools' (the journeys, the explorer, the test command's own programs).
FOLDERS = ['services', 'runtime', 'naming', 'data', 'gdiplus', 'skin', 'app', 'tools']
# The include roots, as folders of the sources: the repository's root and services/.
INCLUDE_ROOTS = ['', 'services']

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
SOURCE = re.compile(r'\.(cpp|h|inc)$')
TEST = re.compile(r'(_test|_benchmark)\.cpp$|(^|/)testing/')


def program_files(root):
    for top in FOLDERS:
        for folder, dirs, names in os.walk(os.path.join(root, top)):
            dirs.sort()
            for name in sorted(names):
                if SOURCE.search(name):
                    yield os.path.relpath(os.path.join(folder, name), root).replace(os.sep, '/')


def found(root, path):
    return os.path.isfile(os.path.join(root, path))


def includes_of(root, path):
    """(line, included file, fault or None) for each include that names a file of the program."""
    folder = os.path.dirname(path)
    with open(os.path.join(root, path), encoding='utf-8', errors='replace') as source:
        for number, line in enumerate(source, 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            quoted, name = match.group(1) == '"', match.group(2)
            beside = os.path.normpath(os.path.join(folder, name)).replace(os.sep, '/')
            if quoted and found(root, beside):
                fault = None
                if '/' in name:
                    fault = f'{path}:{number}: includes "{name}" from its own folder; write it from the include root'
                yield number, beside, fault
                continue
            for base in INCLUDE_ROOTS:
                target = os.path.normpath(os.path.join(base, name)).replace(os.sep, '/')
                if found(root, target):
                    fault = f'{path}:{number}: includes "{name}" through ".."' if '..' in name.split('/') else None
                    yield number, target, fault
                    break


def module_of(path):
    return SOURCE.sub('', path)


def circles(graph):
    """The strongly connected parts of more than one module (Tarjan), each as a set."""
    index, low, stack, on_stack, found_parts = {}, {}, [], set(), []
    counter = [0]

    def visit(start):
        # Iterative, so that long chains of includes need no deep recursion.
        work = [(start, iter(sorted(graph[start])))]
        index[start] = low[start] = counter[0]
        counter[0] += 1
        stack.append(start)
        on_stack.add(start)
        while work:
            node, children = work[-1]
            child = next(children, None)
            if child is not None:
                if child not in index:
                    index[child] = low[child] = counter[0]
                    counter[0] += 1
                    stack.append(child)
                    on_stack.add(child)
                    work.append((child, iter(sorted(graph[child]))))
                elif child in on_stack:
                    low[node] = min(low[node], index[child])
                continue
            work.pop()
            if work:
                parent = work[-1][0]
                low[parent] = min(low[parent], low[node])
            if low[node] == index[node]:
                part = set()
                while True:
                    member = stack.pop()
                    on_stack.discard(member)
                    part.add(member)
                    if member == node:
                        break
                if len(part) > 1:
                    found_parts.append(part)

    for node in sorted(graph):
        if node not in index:
            visit(node)
    return found_parts


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), '..')
    graph = collections.defaultdict(set)
    why = collections.defaultdict(list)
    faults = []
    for path in program_files(root):
        for number, target, fault in includes_of(root, path):
            if fault:
                faults.append(fault)
            if TEST.search(path):
                continue
            source, included = module_of(path), module_of(target)
            if source != included:
                graph[source].add(included)
                graph[included]
                why[(source, included)].append(f'{path}:{number}')
    seen = set()
    for part in circles(graph):
        key = frozenset(part)
        seen.add(key)
        if key in ALLOWED:
            continue
        lines = [f'a circle of includes among {", ".join(sorted(part))}:']
        for source in sorted(part):
            for included in sorted(graph[source] & part):
                lines.append(f'  {source} -> {included} ({", ".join(why[(source, included)])})')
        faults.append('\n'.join(lines))
    for key in sorted(set(ALLOWED) - seen, key=sorted):
        faults.append(f'the allowed circle {", ".join(sorted(key))} is no longer as listed (gone, or part of a '
                      'larger one): take it off ALLOWED')
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == '__main__':
    sys.exit(main())
