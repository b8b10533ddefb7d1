#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Murkden developers
# SPDX-License-Identifier: MIT
"""The inventory as a screen reader finds it on the real AT-SPI bus: the items held are shown,
the others not; and a box it has read still answers once dismissed. (What Orca says after each
press is orca_speech.py's.)

Run in a desktop session (tests/tools/session --desktop), with the environment that the suite
gives every test (tests/CMakeLists.txt):  accessibility_bus.py
"""
import unittest

import gi

gi.require_version("Atspi", "2.0")
import pyatspi  # noqa: E402 (after the version asked of gi)
from gi.repository import GLib  # noqa: E402

import game  # noqa: E402
from desktop import find, start_accessibility_bus, until, xdotool  # noqa: E402
from scenes import BOX_TITLE, CAVE, GO, TEXT1, WINDOW_TITLE  # noqa: E402

# What the bus says when an object is named anew.
RENAMED = "object:property-change:accessible-name"


class TestAccessibilityBus(unittest.TestCase):
    """The game on the bus, played by X input as a player plays it."""

    @classmethod
    def setUpClass(cls):
        start_accessibility_bus()
        # Listening before the game starts, as a screen reader does: Qt tells only of what
        # someone listens for, as it learns when it joins the bus.
        cls.renamed = []
        pyatspi.Registry.registerEventListener(cls.heard_renamed, RENAMED)

    @classmethod
    def heard_renamed(cls, event):
        cls.renamed.append((event.source.getRole(), event.source.name))

    def setUp(self):
        self.game = game.start(self)
        self.window = game.x11_window()
        # What a window manager does with a new window: give it the keyboard.
        xdotool("windowfocus", "--sync", self.window)
        self.app = game.application(self.game)
        self.assertIsNotNone(self.app, "the game is not on the accessibility bus")

    def frame(self):
        frames = find(self.app, pyatspi.ROLE_FRAME, WINDOW_TITLE)
        self.assertEqual(len(frames), 1, [(w.getRoleName(), w.name) for w in self.app])
        return frames[0]

    def shown(self):
        return [g.name for g in find(self.frame(), pyatspi.ROLE_IMAGE)
                if g.getState().contains(pyatspi.STATE_SHOWING) and g.name]

    # The window is a frame named Murkden with one command box.
    def test_window(self):
        self.assertEqual(len(find(self.frame(), pyatspi.ROLE_TEXT)), 1)

    # The inventory starts empty; into the cave and down the hole, the torch is picked up.
    def test_inventory(self):
        self.assertEqual(self.shown(), [])
        command_box = find(self.frame(), pyatspi.ROLE_TEXT)[0].queryText()
        for command in ("go in", "keep walking"):
            xdotool("mousemove", "--window", self.window, *map(str, TEXT1), "click", "1")
            xdotool("key", "ctrl+a")
            xdotool("type", "--delay", "20", command)
            self.assertTrue(until(lambda: command_box.getText(0, -1) == command),
                            f"the typed {command!r} did not reach the command box")
            xdotool("mousemove", "--window", self.window, *map(str, GO), "click", "1")
        until(lambda: self.shown() == ["Torch"])
        self.assertEqual(self.shown(), ["Torch"])

    # After a press the bus tells that the command box is named anew, by the new question, as a
    # screen reader that keeps what it read of the command box needs to hear: one named after a
    # label would not be told of when the label's text changes.
    def test_command_box_named_anew(self):
        find(self.frame(), pyatspi.ROLE_TEXT)[0].queryEditableText().setTextContents("go in")
        self.renamed.clear()
        find(self.frame(), pyatspi.ROLE_PUSH_BUTTON, "Go")[0].queryAction().doAction(0)

        def heard():
            while GLib.MainContext.default().iteration(False):
                pass
            return (pyatspi.ROLE_TEXT, CAVE.prompt) in self.renamed
        self.assertTrue(until(heard), f"the bus named nothing anew but {self.renamed}")

    # A screen reader goes on asking about a box it has read once the box is dismissed: the box
    # and its button still answer, no longer showing, rather than being gone from under it.
    def test_box_outlives_its_question(self):
        go = find(self.frame(), pyatspi.ROLE_PUSH_BUTTON, "Go")[0].queryAction()
        go.doAction(0)  # out of the cave
        text = find(self.frame(), pyatspi.ROLE_TEXT)[0].queryEditableText()
        text.setTextContents("go away")
        go.doAction(0)  # running away, which a box says
        boxes = until(lambda: find(self.app, pyatspi.ROLE_ALERT, BOX_TITLE))
        self.assertEqual(len(boxes), 1, "no box came up")
        box, = boxes
        ok, = find(box, pyatspi.ROLE_PUSH_BUTTON, "OK")
        ok.queryAction().doAction(0)
        for asked in (box, ok):
            self.assertTrue(until(lambda: not asked.getState().contains(pyatspi.STATE_SHOWING)),
                            f"the box's {asked.getRoleName()} is still showing")
            self.assertFalse(asked.getState().contains(pyatspi.STATE_DEFUNCT),
                             f"the box's {asked.getRoleName()} is gone")


if __name__ == "__main__":
    unittest.main(verbosity=2)
