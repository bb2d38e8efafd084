#!/usr/bin/env python3
"""The batches of cmake/unity_groups.py: sources that would change each
other's meaning in one unit are never batched together; others are."""
import importlib.util
import os
import sys
import tempfile
import textwrap
import unittest

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'cmake', 'unity_groups.py')
spec = importlib.util.spec_from_file_location('unity_groups', SCRIPT)
ug = importlib.util.module_from_spec(spec)
spec.loader.exec_module(ug)


class Batches(unittest.TestCase):
    def tree(self, files):
        """A source tree src/<folder>/... of the given files; their paths."""
        root = tempfile.mkdtemp()
        self.addCleanup(lambda: __import__('shutil').rmtree(root))
        paths = {}
        for name, text in files.items():
            p = os.path.join(root, 'src', name)
            os.makedirs(os.path.dirname(p), exist_ok=True)
            with open(p, 'w') as f:
                f.write(textwrap.dedent(text))
            paths[name] = p
        ug.HEADER_NAMES.clear()
        return os.path.join(root, 'src'), paths

    def together(self, files, a, b):
        root, paths = self.tree(files)
        sources = sorted(p for n, p in paths.items() if n.endswith('.cpp'))
        for batch in ug.batches(sources, 8, root):
            if paths[a] in batch and paths[b] in batch:
                return True
        return False

    def test_cases(self):
        helper = 'namespace harlox {\nnamespace {\n%s\n}  // namespace\nvoid %s() {}\n}  // namespace harlox\n'
        cases = [
            # (what, files, batched together)
            ('distinct helpers', {
                'f/a.cpp': helper % ('float scale(float x) { return x; }', 'a'),
                'f/b.cpp': helper % ('float offset(float x) { return x; }', 'b')}, True),
            ('one helper name in both: would overload or collide', {
                'f/a.cpp': helper % ('float scale(float x) { return x; }', 'a'),
                'f/b.cpp': helper % ('double scale(double x, int n) { return x * n; }', 'b')}, False),
            ('a local constant named as a header constant the other includes', {
                'f/codes.hpp': 'namespace harlox {\nconstexpr int kDeepWater = 1;\n}  // namespace harlox\n',
                'f/a.cpp': '#include "f/codes.hpp"\n' + helper % ('constexpr float kDeepWater = 60.0f;', 'a'),
                'f/b.cpp': '#include "f/codes.hpp"\n' + helper % ('int depth() { return 0; }', 'b')}, False),
            ('a header function the local helper would join', {
                'f/more.hpp': 'namespace harlox {\nvoid mul(double);\n}  // namespace harlox\n',
                'f/a.cpp': helper % ('float mul(float x) { return x; }', 'a'),
                'f/b.cpp': '#include "f/more.hpp"\n' + helper % ('int other() { return 0; }', 'b')}, False),
            ('an enumerator after a comment in an unscoped enum', {
                'f/a.cpp': helper % ('enum Slot {\n  kFirst,  // the first\n  kSecond,\n};', 'a'),
                'f/b.cpp': helper % ('constexpr int kSecond = 2;', 'b')}, False),
            ('a source that defines a macro', {
                'f/a.cpp': '#define TWICE(x) ((x) * 2)\n' + helper % ('int one() { return 1; }', 'a'),
                'f/b.cpp': helper % ('int two() { return 2; }', 'b')}, False),
            ('a using-directive at namespace scope', {
                'f/a.cpp': 'namespace harlox {\nusing namespace steps;\n}  // namespace harlox\n',
                'f/b.cpp': helper % ('int two() { return 2; }', 'b')}, False),
            ('a declarator continued on the next line', {
                'f/a.cpp': helper % ('constexpr int kSea = 1,\n    kSwell{2};', 'a'),
                'f/b.cpp': helper % ('constexpr int kSwell = 3;', 'b')}, False),
        ]
        for what, files, expected in cases:
            with self.subTest(what):
                self.assertEqual(self.together(files, 'f/a.cpp', 'f/b.cpp'), expected)

    def test_batch_size_and_folders(self):
        files = {'f/s%d.cpp' % i: 'namespace harlox {\nnamespace {\nint n%d() { return 0; }\n}  // namespace\n}\n' % i
                 for i in range(10)}
        files['g/t.cpp'] = 'namespace harlox {\nnamespace {\nint t() { return 0; }\n}  // namespace\n}\n'
        root, paths = self.tree(files)
        f_sources = sorted(p for n, p in paths.items() if n.startswith('f/'))
        self.assertEqual([len(b) for b in ug.batches(f_sources, 8, root)], [8, 2])
        # the written file names each folder's batches; a folder of one source has none
        out = os.path.join(root, 'groups.cmake')
        sys.argv = ['unity_groups.py', out, '8'] + sorted(paths.values())
        exec(compile(ug.read(SCRIPT), SCRIPT, 'exec'), {'__name__': '__main__'})
        text = ug.read(out)
        self.assertIn('UNITY_GROUP f_1', text)
        self.assertIn('UNITY_GROUP f_2', text)
        self.assertNotIn('t.cpp', text)


if __name__ == '__main__':
    unittest.main()
