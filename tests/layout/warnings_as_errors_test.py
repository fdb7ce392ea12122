"""cmake/warnings-as-errors, the compile launcher of PUZZLE_WERROR=ON through ccache: a compile
that warns fails, also when the cache serves it, and leaves no object behind."""

import os
import shutil
import subprocess
import tempfile
import unittest

LAUNCHER = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'cmake', 'warnings-as-errors')
CCACHE = shutil.which('ccache')
COMPILER = shutil.which('c++')


@unittest.skipUnless(CCACHE and COMPILER, 'needs ccache and c++')
class WarningsAsErrorsTest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, self.folder)
        # A cache of its own, so that the second compile is surely a hit.
        self.env = dict(os.environ, CCACHE_DIR=os.path.join(self.folder, 'cache'))

    def compile(self, text, colour=False):
        source = os.path.join(self.folder, 'source.cpp')
        with open(source, 'w', encoding='utf-8') as out:
            out.write(text)
        target = os.path.join(self.folder, 'source.o')
        flags = ['-fdiagnostics-color=always'] if colour else []
        done = subprocess.run([LAUNCHER, CCACHE, COMPILER, '-Wall', *flags, '-c', source, '-o', target],
                              env=self.env, capture_output=True, text=True)
        return done.returncode, done.stderr, os.path.exists(target)

    def test_a_warned_compile_fails_fresh_and_from_the_cache(self):
        for colour in (False, True):
            for attempt in ('fresh', 'from the cache'):
                with self.subTest(colour=colour, attempt=attempt):
                    code, messages, built = self.compile('int f() { int unused; return 0; }\n', colour)
                    self.assertNotEqual(code, 0)
                    self.assertIn('unused', messages)
                    self.assertIn('a warning fails this build', messages)
                    self.assertFalse(built)

    def test_a_clean_compile_passes_and_an_error_keeps_its_code(self):
        self.assertEqual(self.compile('int f() { return 0; }\n'), (0, '', True))
        code, messages, _ = self.compile('int f() { return missing; }\n')
        self.assertEqual(code, 1)
        self.assertNotIn('a warning fails this build', messages)


if __name__ == '__main__':
    unittest.main()
