# SPDX-FileCopyrightText: 2026 The Murkden developers
# SPDX-License-Identifier: MIT
"""What the tests that play the game natively on Wayland share: one game per test, started as a
Wayland desktop starts it, and its window found as the compositor has it (tests/toplevels.py)
and on the accessibility bus."""
import os
import subprocess
import tempfile
import unittest
import warnings

import pyatspi

from desktop import find, start_accessibility_bus, until
from mesa import mesa_drivers
from scenes import WINDOW_TITLE
from toplevels import toplevels


class WaylandGameTest(unittest.TestCase):
    """Before each test the game, its window (main, as asked for) and its frame on the bus."""
    program = None  # the game, which the test sets from its command line

    @classmethod
    def setUpClass(cls):
        # pyatspi calls what libatspi has since renamed.
        warnings.filterwarnings("ignore", category=DeprecationWarning, module="pyatspi")
        start_accessibility_bus()
        # As a Wayland desktop starts a program: Qt picks its Wayland platform by itself, and
        # the game has no X11 display to fall back on.
        cls.environment = {name: value for name, value in os.environ.items()
                           if name not in ("DISPLAY", "QT_QPA_PLATFORM", "QT_SCALE_FACTOR")}
        cls.environment.update(XDG_SESSION_TYPE="wayland", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")

    def setUp(self):
        self.start()

    def start(self):
        """Starts a game, the test's from now on, and waits for its window as asked for and on
        the bus."""
        self.already = len(toplevels())
        # What the game says on the terminal, which on a normal start is nothing.
        self.said = tempfile.TemporaryFile()
        self.addCleanup(self.said.close)
        self.game = subprocess.Popen([self.program], env=self.environment, stderr=self.said)
        self.addCleanup(self.game.wait)
        self.addCleanup(self.game.kill)
        self.main = self.until(lambda: next((w for w in self.windows()
                                             if w.title == WINDOW_TITLE and w.geometry), None))
        self.assertIsNotNone(self.main, "the game's window never appeared")
        frames = self.until(lambda: [f for app in pyatspi.Registry.getDesktop(0)
                                     if app and app.get_process_id() == self.game.pid
                                     for f in find(app, pyatspi.ROLE_FRAME, WINDOW_TITLE)])
        self.assertEqual(len(frames), 1, "the game's window is not on the accessibility bus")
        self.frame = frames[0]

    def assertHasTitleBar(self, window, content):
        """The frame that Qt draws around the content where the compositor leaves it to the
        game: its title bar makes it taller round the content than wide."""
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
        labels = find(self.frame, pyatspi.ROLE_LABEL)
        return labels[0].name, labels[1].name
