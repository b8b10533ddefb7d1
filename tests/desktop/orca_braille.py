#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Murkden developers
# SPDX-License-Identifier: MIT
"""What a player reads of the game on a braille display with the Orca screen reader, playing by
keyboard.

Run as orca_speech.py is, in a desktop or a Wayland session. Orca writes to a display of 40 cells
that brltty drives (braille.py), and the walk reads that display after each press. A text longer
than the display is read as a player reads it: from its first window on, panned window by window
with the display's own keys until the text has been read in full. What the display shows is
judged by the game's words in it, as orca_speech.py judges what Orca says.
"""
import shutil
import sys
import tempfile
import unittest

from braille import Display
from desktop import until
from orca_speech import PRESSES, game_words, play_with_orca, says
from scenes import BOX_TITLE, OUTSIDE, START, WINDOW_TITLE


def words(text):
    return " ".join(text.split())


class TestOrcaBraille(unittest.TestCase):
    """One walk through the game, what the display shows after each press checked on its own."""

    def check(self, what, ok, seen):
        with self.subTest(what):
            self.assertTrue(ok, f"the display showed {seen!r}")

    def test_walk(self):
        played = play_with_orca(self, display.env)
        orca, keyboard = played.orca, played.keyboard
        check = self.check

        def reads(what, expected, key):
            """Presses the key, then reads the text that the display shows from expected's first
            words on, and checks that it holds expected in full, and nothing else of the
            game's."""
            before = display.times_changed
            keyboard.keys(key)
            start = " ".join(expected.split()[:3])
            read = display.read_on(lambda shown: start in words(shown),
                                   lambda read: words(expected) in words(read), after=before)
            check(what, says(read, expected), read)

        def shows(what, focus, title, key):
            """Presses the key, then checks that the display's next window that ends with the
            focus's name holds nothing else of the game's before it, but for its window's title.
            The window of a focus is the one that holds it: a player pans back for the rest."""
            before = display.times_changed
            keyboard.keys(key)
            shown, _ = display.wait(lambda shown: game_words(shown)[-1:] == [focus],
                                    after=before)
            check(what, game_words(shown) in ([focus], [title, focus]), shown)

        def to_go(scene):
            """Tab to Go, once Orca has read it with the scene."""
            keyboard.keys("Tab")
            orca.hear(lambda said: says(said, str(scene)))

        def back_to_the_command_box(scene):
            orca.forget()
            keyboard.keys("shift+Tab")
            orca.hear(lambda said: says(said, scene.description))

        # The command box, named by the question, is where the game starts.
        orca.hear(lambda said: says(said, START.description))
        # Each press: type over the command box, Tab to Go, Space; then the new scene, or the
        # question alone where the scene is the same, on the display; and back to the command box.
        scene = START
        for command, after, expected in PRESSES:
            keyboard.keys("ctrl+a")
            keyboard.type(command)
            to_go(scene)
            reads(f"{command!r} shows the new scene, or the question", expected, "space")
            scene = after
            back_to_the_command_box(scene)

        # Running away: the box, and once it is gone, Go again, and the scene of a press on it.
        to_go(scene)
        shows("the box shows its button", "OK", BOX_TITLE, "space")
        orca.forget()
        shows("after the box the focus is back on Go", "Go", WINDOW_TITLE, "Return")
        orca.hear(lambda said: says(said, str(START)))
        reads("Space on Go shows the new scene", str(OUTSIDE), "space")
        played.end()
        display.close()


def display_or_skip():
    """The display, or the one line that says why there is none, and the skip's status."""
    if not shutil.which("brltty"):
        print("orca_braille skipped: brltty is not installed")
        sys.exit(77)
    display = Display(tempfile.gettempdir())
    if not until(display.listens, unless=display.ended):
        print(f"orca_braille skipped: brltty cannot run here: {display.why()}")
        sys.exit(77)
    return display


if __name__ == "__main__":
    display = display_or_skip()
    unittest.main(verbosity=2)
