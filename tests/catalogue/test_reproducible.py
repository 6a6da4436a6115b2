"""The generator writes the same bytes on every run, whatever the number of worker processes.

A few layers and two fonts stand for the whole catalogue to keep the run short; they cover
composite layers, auto-framed previews, tab icons, interface art and shaped font subsets.
"""

import filecmp
import os
import subprocess
import sys
import tempfile
import unittest

import built_catalogue as bc

LAYERS = "hair,accessories"
FONTS = "NotoSansArabic-Regular.ttf,NotoSansThai-Regular.ttf"


def generate(out, jobs, layers=LAYERS, fonts=FONTS):
    subprocess.run([sys.executable, os.environ["AVATAR_GENERATOR"], "--out", out, "--strings",
                    os.environ["AVATAR_STRINGS_DIR"], "--jobs", str(jobs), "--layers", layers, "--fonts", fonts],
                   check=True, capture_output=True)


def files_under(folder):
    return sorted(os.path.relpath(os.path.join(directory, name), folder)
                  for directory, _, names in os.walk(folder) for name in names)


class ReproducibleTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.temporary = tempfile.TemporaryDirectory()
        cls.first = os.path.join(cls.temporary.name, "first")
        cls.second = os.path.join(cls.temporary.name, "second")
        generate(cls.first, 2)
        generate(cls.second, 3)

    @classmethod
    def tearDownClass(cls):
        cls.temporary.cleanup()

    def test_two_runs_write_identical_files(self):
        names = files_under(self.first)
        self.assertEqual(names, files_under(self.second))
        self.assertIn(os.path.join("fonts", "NotoSansThai-Regular.ttf"), names)
        _, mismatch, errors = filecmp.cmpfiles(self.first, self.second, names, shallow=False)
        self.assertEqual((mismatch, errors), ([], []))

    def test_a_partial_run_writes_the_same_pictures_as_the_build(self):
        names = [name for name in files_under(self.first) if name.endswith((".png", ".ttf"))]
        _, mismatch, errors = filecmp.cmpfiles(self.first, bc.assets_dir(), names, shallow=False)
        self.assertEqual((mismatch, errors), ([], []))

    def test_a_rerun_removes_what_it_no_longer_writes(self):
        stale = os.path.join(self.temporary.name, "stale")
        os.makedirs(os.path.join(stale, "p"))
        with open(os.path.join(stale, "p", "nose_99.png"), "wb") as handle:
            handle.write(b"old")
        generate(stale, 2, layers="nose", fonts="none")
        self.assertFalse(os.path.exists(os.path.join(stale, "p", "nose_99.png")))
        self.assertTrue(os.path.exists(os.path.join(stale, "p", "nose_0.png")))


if __name__ == "__main__":
    unittest.main()
