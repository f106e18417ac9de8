#!/usr/bin/env python3
"""Checks that the program's files depend one way:
  tools/check_includes.py [source folder]

- No circle of includes among the program's modules. A module is a .cpp file with the .h file of the
  same name; tests, benchmarks and testing/ folders are left out (they sit above what they test).
- No include up a layer, tests included: runtime/ (with db/), services/ and naming/ include nothing from
  gdiplus/, skin/ or app/; gdiplus/ nothing from skin/ or app/; skin/ nothing from app/.
- Inside skin/, no include up a layer either: core/ includes nothing from controls/, custom/ or forms/;
  controls/ nothing from custom/ or forms/; custom/ nothing from forms/ (testing/ folders included).
  Tests and benchmarks are left out of this rule: a control's test works on a form skinned as the
  program skins it, which is the top layer's work.

Prints every fault with the includes that make it and exits with 1. A circle in ALLOWED is no fault
while it stays exactly as listed; a listed circle that is gone or has grown is a fault too (the entry
is out of date).
"""
import collections
import os
import re
import sys

# Circles allowed to stay, each with its reason.
ALLOWED = {
}

# The program's folders, each with its layer (higher may include lower, never the other way).
LAYERS = {'services': 0, 'runtime': 0, 'naming': 0, 'gdiplus': 1, 'skin': 2, 'app': 3}
# The layers inside skin/, for the files that are not tests (higher may include lower). Form skinning
# installs the standard and the custom-drawn controls on a form, and the custom-drawn controls paint
# with the standard controls' helpers; all of them stand on the core.
SKIN_LAYERS = {'core': 0, 'controls': 1, 'custom': 2, 'forms': 3}
# Folders whose headers are included without the folder's name (their libraries' include directories).
INCLUDE_ROOTS = ['', 'services']

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
SOURCE = re.compile(r'\.(cpp|h|inc)$')
TEST = re.compile(r'(_test|_benchmark)\.cpp$|(^|/)testing/')
TEST_SOURCE = re.compile(r'(_test|_benchmark)\.cpp$')


def program_files(root):
    for layer in LAYERS:
        for folder, dirs, names in os.walk(os.path.join(root, layer)):
            dirs.sort()
            for name in sorted(names):
                if SOURCE.search(name):
                    yield os.path.relpath(os.path.join(folder, name), root).replace(os.sep, '/')


def resolve(root, including, included):
    """The file an include names, relative to the root; None for one outside the program's folders."""
    for base in [os.path.dirname(including)] + INCLUDE_ROOTS:
        path = os.path.normpath(os.path.join(base, included)).replace(os.sep, '/')
        if os.path.isfile(os.path.join(root, path)):
            return path
    return None


def includes_of(root, path):
    with open(os.path.join(root, path), encoding='utf-8', errors='replace') as source:
        for number, line in enumerate(source, 1):
            match = INCLUDE.match(line)
            if match:
                target = resolve(root, path, match.group(1))
                if target:
                    yield number, target


def module_of(path):
    return SOURCE.sub('', path)


def layer_of(path):
    return LAYERS.get(path.split('/')[0])


def skin_layer_of(path):
    """The layer inside skin/ of a file there; None for any other file."""
    parts = path.split('/')
    return SKIN_LAYERS.get(parts[1]) if parts[0] == 'skin' and len(parts) > 2 else None


def circles(graph):
    """The strongly connected parts of more than one module (Tarjan), each as a set."""
    index, low, stack, on_stack, found = {}, {}, [], set(), []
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
                    found.append(part)

    for node in sorted(graph):
        if node not in index:
            visit(node)
    return found


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), '..')
    graph = collections.defaultdict(set)
    why = collections.defaultdict(list)
    faults = []
    for path in program_files(root):
        for number, target in includes_of(root, path):
            if layer_of(target) is not None and layer_of(target) > layer_of(path):
                faults.append(f'{path}:{number}: includes {target}, a layer up')
            inner, included_inner = skin_layer_of(path), skin_layer_of(target)
            if not TEST_SOURCE.search(path) and inner is not None and included_inner is not None and \
                    included_inner > inner:
                faults.append(f'{path}:{number}: includes {target}, a layer of skin/ up')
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
