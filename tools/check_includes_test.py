#!/usr/bin/env python3
"""The include check on small trees made for each case: what it refuses and what it lets pass, in the
program's folders and in tools/ alike."""
import os
import subprocess
import sys
import tempfile

CHECK = os.path.join(os.path.dirname(os.path.abspath(__file__)), 'check_includes.py')

# (case, {file: text}, a word the fault names or None when the tree passes)
CASES = [
    ('a relative include up from a tool room',
     {'tools/journey/journeys/walk.cpp': '#include "../shared/screen.h"\n',
      'tools/journey/shared/screen.h': '#pragma once\n'},
     '"../shared/screen.h"'),
    ('a relative include up from a layer of the program',
     {'skin/core/caption.cpp': '#include "../forms/caption_glyphs.h"\n',
      'skin/forms/caption_glyphs.h': '#pragma once\n'},
     '"../forms/caption_glyphs.h"'),
    ('an include from the root that goes back through ..',
     {'tools/journey/input/keys.cpp': '#include "skin/../app/main.h"\n',
      'app/main.h': '#pragma once\n'},
     'through ".."'),
    ('a circle of includes among the modules of a tool',
     {'tools/journey/explorer/rules.h': '#pragma once\n',
      'tools/journey/explorer/rules.cpp': '#include "tools/journey/explorer/results.h"\n',
      'tools/journey/explorer/results.h': '#include "tools/journey/explorer/rules.h"\n'},
     'a circle of includes'),
    ('includes from the root and bare names of the own folder',
     {'tools/journey/journeys/walk.cpp': '#include "walk.h"\n#include "tools/journey/shared/screen.h"\n',
      'tools/journey/journeys/walk.h': '#pragma once\n',
      'tools/journey/shared/screen.h': '#pragma once\n'},
     None),
]


def run_case(files):
    with tempfile.TemporaryDirectory() as root:
        for path, text in files.items():
            full = os.path.join(root, path)
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, 'w', encoding='utf-8') as out:
                out.write(text)
        done = subprocess.run([sys.executable, CHECK, root], capture_output=True, text=True)
        return done.returncode, done.stdout


def main():
    failed = 0
    for name, files, fault in CASES:
        code, output = run_case(files)
        if fault is None:
            ok = code == 0 and not output
        else:
            ok = code == 1 and fault in output
        if not ok:
            failed += 1
            print(f'FAILED: {name}: exit {code}, output:\n{output}')
    print(f'{len(CASES) - failed} of {len(CASES)} cases passed')
    return 1 if failed else 0


if __name__ == '__main__':
    sys.exit(main())
