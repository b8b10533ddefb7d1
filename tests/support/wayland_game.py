# SPDX-FileCopyrightText: 2026 The Murkden developers
# SPDX-License-Identifier: MIT
"""What the tests that play the game natively on Wayland share: one game per test, started as a
Wayland desktop starts it (game.py), its window found as the compositor has it (toplevels.py)
and on the accessibility bus, and what the window is to be on any Qt, learnt here once."""
import os
import tempfile
import unittest

import pyatspi

import game
from desktop import find, start_accessibility_bus, until
from mesa import mesa_drivers
from scenes import BOX_TITLE, OUTSIDE, RAN_AWAY, START, WINDOW_SIZE, WINDOW_TITLE
from toplevels import messages, toplevels


class WaylandGameTest(unittest.TestCase):
    """Before each test the game, its window (main, as the game asked the compositor for it)
    and the window as the accessibility bus has it (accessible)."""

    @classmethod
    def setUpClass(cls):
        start_accessibility_bus()

    def setUp(self):
        self.start()

    def start(self, **environment):
        """Starts a game, the test's from now on, with these variables set besides a desktop's,
        and waits for its window as asked for and on the bus."""
        self.already = len(toplevels())
        # What the game says on the terminal, which on a normal start is nothing.
        self.said = tempfile.TemporaryFile()
        self.addCleanup(self.said.close)
        self.game = game.start(self, wayland=True, base=dict(os.environ, **environment),
                               stderr=self.said)
        self.main = self.until(lambda: next((w for w in self.windows()
                                             if w.title == WINDOW_TITLE and w.geometry), None))
        self.assertIsNotNone(self.main, "the game's window never appeared")
        app = game.application(self.game, unless=self.ended)
        self.assertIsNotNone(app, "the game is not on the accessibility bus")
        frames = self.until(lambda: find(app, pyatspi.ROLE_FRAME, WINDOW_TITLE))
        self.assertEqual(len(frames), 1, "the game's window is not on the accessibility bus")
        self.accessible = frames[0]
        self.last_scene = START

    def box(self):
        """The run-away box once it is up, saying its text over the scene it ran away from: its
        window as asked for, and as the bus has it."""
        boxes = self.until(lambda: [w for w in self.windows()
                                    if w.title == BOX_TITLE and not w.gone and w.geometry])
        self.assertEqual(len(boxes), 1, "no message box came up")
        alerts = self.until(lambda: find(self.accessible.parent, pyatspi.ROLE_ALERT, BOX_TITLE))
        self.assertEqual(len(alerts), 1)
        self.assertIn(RAN_AWAY, [label.name for label in find(alerts[0], pyatspi.ROLE_LABEL)])
        self.assertEqual(self.scene(), OUTSIDE)
        self.last_scene = OUTSIDE
        return boxes[0], alerts[0]

    def box_told_modal(self):
        """Whether the game told the compositor that its box is modal, where it has the dialog
        protocol to say so (Qt 6.8 and later, where the compositor offers xdg-dialog-v1); None
        where it has not."""
        said = [(interface, message) for _, request, interface, _, message, _ in messages()
                if request and interface.startswith("xdg_")]
        if ("xdg_wm_dialog_v1", "get_xdg_dialog") not in said:
            return None
        return ("xdg_dialog_v1", "set_modal") in said

    def assertFixedSize(self, window):
        """The window cannot be resized, and its content is 366 × 293. Its geometry is its
        content (where the compositor draws the frame) or its content in the frame that Qt
        draws; Qt asks for the size of one or the other (Qt 6.4 the content's, 6.8 and later the
        geometry's), and for no other."""
        self.assertEqual(window.min_size, window.max_size, "the window can be resized")
        geometry = window.geometry[2:]
        self.assertIn(window.max_size, (WINDOW_SIZE, geometry),
                      f"the window is {geometry}, and asks for {window.max_size}")
        content = self.accessible.queryComponent().getExtents(pyatspi.WINDOW_COORDS)
        self.assertEqual((content.width, content.height), WINDOW_SIZE)

    def assertHasTitleBar(self, window):
        """The frame that Qt draws around the content where the compositor leaves it to the
        game: its title bar makes it taller round the content than wide."""
        content = self.accessible.queryComponent().getExtents(pyatspi.WINDOW_COORDS)
        width, height = window.geometry[2:]
        self.assertGreater(height - content.height, width - content.width,
                           f"the window {window.geometry} has no title bar round {content}")

    def assertSaidNothing(self):
        """The game has said nothing on the terminal so far, but for Qt's answers to the test's
        own questions on the accessibility bus (a newer libatspi asks one that Qt 6.11 says it
        cannot answer)."""
        self.said.seek(0)
        said = self.said.read().decode(errors="replace").splitlines()
        self.assertEqual([line for line in said if not line.startswith("qt.accessibility.")], [])

    def assertNoGl(self):
        """The game draws nothing with OpenGL, so it loads none of Mesa's drivers: none of them
        is mapped into the game once its window has shown."""
        self.assertEqual(mesa_drivers(self.game.pid), [], "the game loaded Mesa's OpenGL drivers")

    def ended(self):
        """Whether what the test waits for can no longer come: the game has ended."""
        return self.game.poll() is not None

    def until(self, happened):
        """Waits for happened() as desktop.until does, but no longer than it can come."""
        return until(happened, unless=self.ended)

    def windows(self):
        """The windows of this test's game, as it asked the compositor for them."""
        return toplevels()[self.already:]

    def now(self, window):
        """The window as it is now."""
        return next(w for w in self.windows() if w.toplevel == window.toplevel)

    def scene(self):
        labels = find(self.accessible, pyatspi.ROLE_LABEL)
        return labels[0].name, labels[1].name

    def shows(self, scene):
        """Waits for the window to show this scene, or another than it showed last; then fails
        if it does not show this one, with what it shows."""
        self.until(lambda: (now := self.scene()) == scene or now != self.last_scene)
        self.assertEqual(self.scene(), scene)
        self.last_scene = scene
