"""scripts/check-floors on small trees: what it lets through and what it names when it fails."""

import os
import subprocess
import sys
import tempfile
import unittest

CHECKER = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'scripts', 'check-floors')

FLOORS = """\
# layer floor folders
top    bottom engine
top    upper  game
engine base   math
engine top    ui
game   ground core core/save
game   meta   meta
game   frame  core/level
"""

# A tree that keeps its floors: same floor, floors beneath, other layers, relative includes,
# headers outside the tree.
CLEAN = {
    'engine/math/Vec.h': '#pragma once\n',
    'engine/ui/Button.h': '#include "engine/math/Vec.h"\n',
    'game/core/save/Store.h': '#include "engine/ui/Button.h"\n',
    'game/core/Data.h': '#include "game/core/save/Store.h"\n#include "Local.h"\n',
    'game/meta/Home.cpp': '#include "game/core/Data.h"\n#include <vector>\n',
    'game/core/level/LevelBase.cpp': '#include "game/meta/Home.h"\n#include "game/core/Data.h"\n',
    'game/meta/Menu.cpp': '#include "../core/Data.h"\n#include <engine/math/Vec.h>\n#include "save/Store.h"\n'
                          '#include <gtest/gtest.h>\n',
}


def run_checker(files, floors=FLOORS):
    with tempfile.TemporaryDirectory() as root:
        for path, text in files.items():
            os.makedirs(os.path.dirname(os.path.join(root, path)), exist_ok=True)
            with open(os.path.join(root, path), 'w', encoding='utf-8') as out:
                out.write(text)
        with open(os.path.join(root, 'floors.txt'), 'w', encoding='utf-8') as out:
            out.write(floors)
        done = subprocess.run([sys.executable, CHECKER, '--root', root], capture_output=True, text=True)
        return done.returncode, done.stdout


class FloorsTest(unittest.TestCase):
    def test_a_tree_on_its_floors_passes(self):
        self.assertEqual(run_checker(CLEAN), (0, ''))

    def test_faults_are_named_with_file_line_and_floors(self):
        cases = [
            ('an include of a higher floor',
             {'game/core/save/Store.h': '#pragma once\n\n#include "game/meta/Home.h"\n'},
             ['game/core/save/Store.h:3: includes game/meta/Home.h:',
              'floor "ground" (game/core/save) is beneath floor "meta" (game/meta)']),
            ('the longest listed folder decides: core/level stands above core',
             {'game/core/Data.h': '#include "game/core/level/LevelBase.h"\n'},
             ['game/core/Data.h:1: includes game/core/level/LevelBase.h:',
              'floor "ground" (game/core) is beneath floor "frame" (game/core/level)']),
            ('an upward include inside the engine',
             {'engine/math/Vec.h': '#include "engine/ui/Button.h"\n'},
             ['engine/math/Vec.h:1: includes engine/ui/Button.h:',
              'floor "base" (engine/math) is beneath floor "top" (engine/ui)']),
            ('an upward include written relative to the file',
             {'game/core/save/Store.h': '#include "../../meta/Home.cpp"\n'},
             ['game/core/save/Store.h:1: includes ../../meta/Home.cpp (game/meta/Home.cpp):',
              'floor "ground" (game/core/save) is beneath floor "meta" (game/meta)']),
            ('an upward include in angle brackets',
             {'game/core/Data.h': '#include <game/core/level/LevelBase.cpp>\n'},
             ['game/core/Data.h:1: includes game/core/level/LevelBase.cpp:',
              'floor "ground" (game/core) is beneath floor "frame" (game/core/level)']),
            ('a lower top-level folder includes a higher one',
             {'engine/math/Vec.h': '#include "game/core/Data.h"\n'},
             ['engine/math/Vec.h:1: includes game/core/Data.h: floor "bottom" (engine) is beneath floor "upper" (game)']),
            ('a header generated into the build counts by its path',
             {'engine/ui/Button.h': '#include "game/generated/Model.h"\n'},
             ['engine/ui/Button.h:1: includes game/generated/Model.h: floor "bottom" (engine) is beneath floor "upper" (game)']),
            ('two folders of one floor in a circle',
             {'game/core/save/Store.h': '#include "engine/ui/Button.h"\n#include "game/core/Data.h"\n'},
             ['in a circle',
              'game/core/Data.h:1 includes game/core/save/Store.h',
              'game/core/save/Store.h:2 includes game/core/Data.h',
              'floor "ground" (game/core) -> floor "ground" (game/core/save)']),
            ('a source on no floor',
             {'game/pc/Mouse.cpp': '#pragma once\n'},
             ['game/pc/Mouse.cpp: stands on no floor']),
        ]
        for name, changes, expected in cases:
            with self.subTest(name):
                files = dict(CLEAN)
                files.update(changes)
                code, out = run_checker(files)
                self.assertEqual(code, 1, out)
                for text in expected:
                    self.assertIn(text, out)

    def test_includes_read_as_the_preprocessor_reads_them(self):
        cases = [
            ('continued onto the next line by a backslash',
             '#pragma once\n#include \\\n  "game/meta/Home.h"\n', 'game/core/save/Store.h:2: includes game/meta/Home.h'),
            ('after a comment on the same line',
             '/* the menu */ #include "game/meta/Home.h"\n', 'game/core/save/Store.h:1: includes game/meta/Home.h'),
            ('after a comment that began on a line before',
             '#pragma once\n/* the\n menu */ #include "game/meta/Home.h"\n', 'game/core/save/Store.h:2: includes game/meta/Home.h'),
            ('through a macro the file defines as a path',
             '#define MENU "game/meta/Home.h"\n#include MENU\n', 'game/core/save/Store.h:2: includes game/meta/Home.h'),
            ('through a macro it cannot read',
             '#define MENU(x) #x\n#include MENU(game/meta/Home.h)\n',
             'game/core/save/Store.h:2: #include MENU(game/meta/Home.h) cannot be checked'),
            ('through a macro of another file',
             '#include "engine/ui/Button.h"\n#include BUTTON_HEADER\n',
             'game/core/save/Store.h:2: #include BUTTON_HEADER cannot be checked'),
        ]
        for name, text, expected in cases:
            with self.subTest(name):
                files = dict(CLEAN)
                files['game/core/save/Store.h'] = text
                code, out = run_checker(files)
                self.assertEqual(code, 1, out)
                self.assertIn(expected, out)
        # What only looks like an include: in a comment, a string or a raw string.
        files = dict(CLEAN)
        files['game/core/save/Store.h'] = ('// #include "game/meta/Home.h"\n/*\n#include "game/meta/Home.h"\n*/\n'
                                           'const char* a = "#include \\"game/meta/Home.h\\"";\n'
                                           'const char* b = R"x(\n#include "game/meta/Home.h"\n)x";\n')
        self.assertEqual(run_checker(files), (0, ''))

    def test_a_quoted_include_is_found_beside_the_file_before_the_root(self):
        files = dict(CLEAN)
        files['game/core/level/LevelBase.h'] = '#pragma once\n'
        files['game/meta/game/core/level/LevelBase.h'] = '#pragma once\n'
        files['game/meta/Home.cpp'] = '#include "game/core/level/LevelBase.h"\n'
        self.assertEqual(run_checker(files), (0, ''))
        files['game/meta/Home.cpp'] = '#include <game/core/level/LevelBase.h>\n'
        self.assertEqual(run_checker(files)[0], 1)

    def test_faults_of_the_floors_file_itself(self):
        cases = [
            ('a folder that does not exist', FLOORS + 'game levels levels\n', 'game/levels is no folder'),
            ('a folder on two floors', FLOORS + 'game top meta\n', 'game/meta is listed twice'),
            ('a floor named twice', FLOORS + 'game meta core/util\n', 'floor "meta" of game/ is listed twice'),
            ('a line without folders', FLOORS + 'game lonely\n', 'expected "layer floor folder..."'),
        ]
        for name, floors, expected in cases:
            with self.subTest(name):
                code, out = run_checker(CLEAN, floors=floors)
                self.assertEqual(code, 1, out)
                self.assertIn(expected, out)


if __name__ == '__main__':
    unittest.main()
