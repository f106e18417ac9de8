#!/usr/bin/env python3
"""The explorer's checks of what its walks reached (explore_coverage.py, explore_gaps.py) on folders of
reach lists made for each case: they fail on what was not reached and pass once it is."""
import os
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))


def run(script, *arguments):
    done = subprocess.run([sys.executable, os.path.join(HERE, script)] + list(arguments), capture_output=True,
                          text=True, encoding='utf-8')
    return done.returncode, done.stdout


class Folder:
    def __init__(self, lists):
        self.folder = tempfile.TemporaryDirectory()
        for walk, lines in lists.items():
            with open(os.path.join(self.folder.name, 'reach-%s.txt' % walk), 'w', encoding='utf-8') as reach:
                reach.write(''.join(line + '\n' for line in lines))

    def __enter__(self):
        return self.folder.name

    def __exit__(self, *exception):
        self.folder.cleanup()


class Coverage(unittest.TestCase):
    REQUIRED = ['window "宝宝取名"', 'page "宝宝取名" 组合模式', 'message box 确定 | message box 是 否']

    def check(self, lists, walks):
        with Folder(lists) as folder:
            required = os.path.join(folder, 'required.txt')
            with open(required, 'w', encoding='utf-8') as written:
                written.write('# what must be reached\n' + '\n'.join(self.REQUIRED) + '\n')
            return run('explore_coverage.py', folder, required, *walks)

    def test_fails_on_what_no_walk_reached_and_passes_when_the_walks_reach_it_together(self):
        code, out = self.check({'seed-3': ['window "宝宝取名"', 'message box 是 否']}, ['seed-3'])
        self.assertEqual(code, 1)
        self.assertIn('not reached: page "宝宝取名" 组合模式', out)
        self.assertNotIn('message box', out.split('\n', 1)[1])
        code, out = self.check({'seed-3': ['window "宝宝取名"', 'message box 是 否'],
                                'keys-seed-11': ['page "宝宝取名" 组合模式']}, ['seed-3', 'keys-seed-11'])
        self.assertEqual(code, 0, out)

    def test_tells_the_step_each_thing_was_first_reached_at_the_latest_last(self):
        lists = {'seed-3': [line.split(' | ')[0] for line in self.REQUIRED], 'keys-seed-11': ['page "宝宝取名" 组合模式']}
        firsts = {'seed-3': ['0\twindow "宝宝取名"', '40\tpage "宝宝取名" 组合模式', '7\tmessage box 确定'],
                  'keys-seed-11': ['12\tpage "宝宝取名" 组合模式']}
        with Folder(lists) as folder:
            for walk, lines in firsts.items():
                with open(os.path.join(folder, 'first-steps-%s.txt' % walk), 'w', encoding='utf-8') as written:
                    written.write(''.join(line + '\n' for line in lines))
            required = os.path.join(folder, 'required.txt')
            with open(required, 'w', encoding='utf-8') as written:
                written.write('\n'.join(self.REQUIRED) + '\n')
            code, out = run('explore_coverage.py', folder, required, 'seed-3', 'keys-seed-11')
        self.assertEqual(code, 0, out)
        self.assertIn('step    0 of seed-3: window "宝宝取名"\n'
                      '  step    7 of seed-3: message box 确定 | message box 是 否\n'
                      '  step   12 of keys-seed-11: page "宝宝取名" 组合模式', out)

    def test_fails_on_a_mouse_walk_that_did_not_reach_what_each_must(self):
        each = 'each mouse walk: probe names listed as parents write them'
        reached = [line.split(' | ')[0] for line in self.REQUIRED]
        lists = {'seed-3': reached + [each[len('each mouse walk: '):]], 'seed-4': reached,
                 'keys-seed-11': reached}
        with Folder(lists) as folder:
            required = os.path.join(folder, 'required.txt')
            with open(required, 'w', encoding='utf-8') as written:
                written.write('\n'.join(self.REQUIRED + [each]) + '\n')
            code, out = run('explore_coverage.py', folder, required, 'seed-3', 'seed-4', 'keys-seed-11')
            self.assertEqual(code, 1)
            self.assertIn('not reached by seed-4: probe names listed as parents write them', out)
            self.assertNotIn('seed-3:', out)
            self.assertNotIn('keys-seed-11:', out)
            code, out = run('explore_coverage.py', folder, required, 'seed-3', 'keys-seed-11')
            self.assertEqual(code, 0, out)

    def test_fails_when_a_walk_wrote_no_list(self):
        code, out = self.check({'seed-3': [line.split(' | ')[0] for line in self.REQUIRED]}, ['seed-3', 'seed-8'])
        self.assertEqual(code, 1)
        self.assertIn('reach-seed-8.txt', out)


class KeyboardGaps(unittest.TestCase):
    def test_fails_on_a_window_the_mouse_reached_and_the_keys_did_not(self):
        mouse = ['window "宝宝取名"', 'window "联系我们"', 'control "宝宝取名" Button "生成"']
        with Folder({'seed-3': mouse, 'keys-seed-11': ['window "宝宝取名"']}) as folder:
            code, out = run('explore_gaps.py', folder)
        self.assertEqual(code, 1)
        self.assertIn('Windows the keys must reach and did not: 1', out)
        self.assertIn('window "联系我们"', out)
        # A control the keys never acted on is listed, not failed.
        with Folder({'seed-3': mouse, 'keys-seed-11': mouse[:2]}) as folder:
            code, out = run('explore_gaps.py', folder)
            self.assertTrue(os.path.exists(os.path.join(folder, 'keyboard-gaps.txt')))
        self.assertEqual(code, 0, out)
        self.assertIn('control "宝宝取名" Button "生成"', out)

    def test_named_walks_are_compared_alone_and_each_must_have_written_its_list(self):
        mouse = ['window "宝宝取名"', 'window "联系我们"']
        lists = {'seed-4': mouse, 'keys-seed-13': mouse, 'seed-99': mouse + ['window "生辰八字"']}
        with Folder(lists) as folder:
            code, out = run('explore_gaps.py', folder)
            self.assertEqual(code, 1, 'an older walk of the folder counts when no walk is named')
            code, out = run('explore_gaps.py', folder, 'seed-4', 'keys-seed-13')
            self.assertEqual(code, 0, out)
            code, out = run('explore_gaps.py', folder, 'seed-4', 'seed-5', 'keys-seed-13')
        self.assertEqual(code, 1)
        self.assertIn('seed-5', out)

    def test_fails_without_walks_of_both_kinds(self):
        with Folder({'seed-3': ['window "宝宝取名"']}) as folder:
            code, _ = run('explore_gaps.py', folder)
        self.assertEqual(code, 1)


if __name__ == '__main__':
    unittest.main()
