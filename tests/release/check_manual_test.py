#!/usr/bin/env python3
"""The manual check finds each kind of broken manual and passes a sound one.

Each case is a small manual: its files, and the problems the check must
report (parts of the lines it prints), none for a sound manual.
"""

import os
import subprocess
import sys
import tempfile
import unittest

CHECK = os.path.join(os.path.dirname(__file__), "..", "..", "scripts", "check-manual.py")

PICTURE = b"\x89PNG\r\n\x1a\n"  # any bytes will do; the check looks for the file


def page(body):
    return f'<!DOCTYPE html><html><head><link rel="stylesheet" href="../manual.css"></head><body>{body}</body></html>'


def english(body):
    """The English page, with the anchor that the Japanese page links to."""
    return page('<h1 id="start">Start</h1>' + body)


SOUND = {
    "manual.css": "body { color: black; }",
    "ja/index.html": page('<h1 id="top">目次</h1><a href="#top">上へ</a> <a href="../en/index.html#start">English</a>'
                          ' <img src="../pictures/panel.png" alt="パネル">'),
    "en/index.html": english('<a href="../ja/index.html">日本語</a>'),
    "pictures/panel.png": PICTURE,
}

CASES = [
    ("sound manual", {}, []),
    ("missing picture", {"pictures/panel.png": None}, ["ja/index.html:1: picture ../pictures/panel.png: does not exist"]),
    ("empty picture", {"pictures/panel.png": b""}, ["picture ../pictures/panel.png: is empty"]),
    ("picture without text", {"en/index.html": english('<img src="../pictures/panel.png" alt=" ">')},
     ["en/index.html:1: picture ../pictures/panel.png has no alternative text"]),
    ("missing page", {"en/index.html": None}, ["link ../en/index.html#start: does not exist"]),
    ("missing anchor", {"en/index.html": page('<h1 id="begin">Start</h1>')}, ["no anchor 'start' there"]),
    ("missing anchor on the same page", {"en/index.html": english('<a href="#nowhere">x</a>')},
     ["en/index.html:1: link #nowhere: no anchor 'nowhere' there"]),
    ("anchor given as a name", {"en/index.html": page('<a name="start"></a>')}, []),
    ("percent-escaped name", {"en/index.html": english('<a href="../pictures/the%20panel.png">x</a>'),
                              "pictures/the panel.png": PICTURE}, []),
    ("web page", {"en/index.html": english('<a href="https://example.org/">site</a>')},
     ["link https://example.org/: leads outside the manual"]),
    ("style sheet from the web", {"manual.css": "@import url(https://fonts.example/x.css);"},
     ["manual.css:1: resource https://fonts.example/x.css: leads outside the manual"]),
    ("style picture missing", {"manual.css": "h1 { background: url('pictures/band.png'); }"},
     ["manual.css:1: resource pictures/band.png: does not exist"]),
    ("style attribute from the web", {"en/index.html": english('<div style="background:url(http://x/y.png)"></div>')},
     ["resource http://x/y.png: leads outside the manual"]),
    ("script from the web", {"en/index.html": english('<script src="//cdn.example/a.js"></script>')},
     ["resource //cdn.example/a.js: leads outside the manual"]),
    ("file outside the folder", {"en/index.html": english('<a href="../../README.txt">x</a>')},
     ["link ../../README.txt: leads outside the manual folder"]),
    ("anchor in a file that is no page", {"en/index.html": english('<a href="../manual.css#x">x</a>')},
     ["has an anchor, but is no page of the manual"]),
]


class CheckManual(unittest.TestCase):
    def run_check(self, changes):
        with tempfile.TemporaryDirectory() as folder:
            manual = os.path.join(folder, "manual")
            files = dict(SOUND)
            files.update(changes)
            for name, content in files.items():
                if content is None:
                    continue
                path = os.path.join(manual, name)
                os.makedirs(os.path.dirname(path), exist_ok=True)
                with open(path, "wb") as stream:
                    stream.write(content if isinstance(content, bytes) else content.encode("utf-8"))
            return subprocess.run([sys.executable, CHECK, manual], capture_output=True, text=True)

    def test_cases(self):
        for name, changes, expected in CASES:
            with self.subTest(name):
                result = self.run_check(changes)
                lines = result.stdout.splitlines()
                self.assertEqual(result.returncode, 1 if expected else 0, result.stdout + result.stderr)
                self.assertEqual(len(lines), len(expected), result.stdout)
                for part in expected:
                    self.assertTrue(any(part in line for line in lines), f"'{part}' not in:\n{result.stdout}")

    def test_a_folder_without_pages_fails(self):
        with tempfile.TemporaryDirectory() as folder:
            result = subprocess.run([sys.executable, CHECK, folder], capture_output=True, text=True)
            self.assertEqual(result.returncode, 1)
            self.assertIn("no pages", result.stdout)


if __name__ == "__main__":
    unittest.main()
