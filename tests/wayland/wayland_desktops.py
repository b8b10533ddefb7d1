#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Murkden developers
# SPDX-License-Identifier: MIT
"""The built program natively on Wayland under the compositors of Debian's two big desktops:
GNOME's Mutter and Plasma's KWin, each headless, as the compositor sees the game and as the
desktop asks a window to close.

Run in their Wayland session (tests/tools/session --wayland=mutter or --wayland=kwin), with the
environment that the suite gives every test (tests/CMakeLists.txt):  wayland_desktops.py

What the game asks of the compositor comes from the compositor's log of its clients' requests
and of its own events; KWin also tells what it makes of each window, through a KWin script. A
press is made through the accessibility bus, as a screen reader or a switch device makes it. A
request to close comes the desktop's way: on Mutter Alt+F4 (after Alt+Tab to the window, while
the box has the keyboard), typed through Mutter's remote desktop service; on KWin a script that
closes the window, as its task bar's Close does.
"""
import json
import os
import tempfile
import unittest

import pyatspi
from gi.repository import GLib

from desktop import PATIENCE, call, find, session_bus, until
from game import APP_ID
from mutter import SERVICE, RemoteKeyboard
from scenes import BOX_TITLE, CAVE, OUTSIDE, START, WINDOW_TITLE
from toplevels import toplevels
from wayland_game import WaylandGameTest

COMPOSITOR = os.environ.get("MURKDEN_COMPOSITOR")
# How often a window is closed in a row, as often as a hang in Qt's teardown needs to be seen.
CLOSES = 50


def compositor_gone():
    """Whether the compositor has ended (or become a zombie of the session's)."""
    try:
        with open(f"/proc/{os.environ['MURKDEN_COMPOSITOR_PID']}/stat") as stat:
            return stat.read().rsplit(")", 1)[1].split()[0] == "Z"
    except FileNotFoundError:
        return True


def wait_for_service(bus, name):
    """Waits until the compositor has its D-Bus service, which it has once it has started; if it
    ends before, fails with what it said."""
    def owned():
        return call(bus, "org.freedesktop.DBus", "/org/freedesktop/DBus",
                    "org.freedesktop.DBus", "NameHasOwner", GLib.Variant("(s)", (name,)),
                    "(b)")[0]
    if not until(owned, unless=compositor_gone):
        with open(os.environ["MURKDEN_COMPOSITOR_LOG"], errors="replace") as log:
            said = [line.strip() for line in log if not line.startswith("[")]
        raise AssertionError(f"{COMPOSITOR} did not start: " + " | ".join(said[-5:]))


class KWin:
    """KWin's scripting, over its D-Bus service: a script's print() goes to KWin's log. What
    differs between KWin 5 and 6 is learnt here alone."""
    run = 0

    def __init__(self, bus):
        self.bus = bus
        wait_for_service(bus, "org.kde.KWin")

    def script(self, code):
        """Runs a KWin script, and returns what it printed as JSON, once it has."""
        KWin.run += 1
        marker = f"murkden-{KWin.run}"
        with tempfile.NamedTemporaryFile("w", suffix=".js", delete=False) as file:
            file.write("const windows = workspace.windowList ? workspace.windowList()"
                       " : workspace.clientList();\n"
                       f"print({json.dumps(marker)} + ' '"
                       f" + JSON.stringify((() => {{ {code} }})()));")
        (number,) = call(self.bus, "org.kde.KWin", "/Scripting", "org.kde.kwin.Scripting",
                         "loadScript", GLib.Variant("(ss)", (file.name, marker)), "(i)")
        # KWin 5 has each script at /NUMBER, KWin 6 at /Scripting/ScriptNUMBER.
        for path in (f"/Scripting/Script{number}", f"/{number}"):
            try:
                call(self.bus, "org.kde.KWin", path, "org.kde.kwin.Script", "run")
                break
            except GLib.Error:
                continue

        def printed():
            with open(os.environ["MURKDEN_COMPOSITOR_LOG"], errors="replace") as log:
                return next((line.split(marker + " ", 1)[1] for line in log
                             if marker + " " in line), None)
        said = until(printed)
        call(self.bus, "org.kde.KWin", "/Scripting", "org.kde.kwin.Scripting", "unloadScript",
             GLib.Variant("(s)", (marker,)), "(b)")
        if said is None:
            raise AssertionError(f"KWin's script {marker} said nothing")
        return json.loads(said)

    def windows(self, pid):
        """How KWin sees each window of the game."""
        return self.script(f"""return windows.filter(w => w.pid == {pid}).map(w => ({{
            caption: w.caption, desktopFileName: w.desktopFileName,
            width: (w.clientGeometry || w.bufferGeometry).width,
            height: (w.clientGeometry || w.bufferGeometry).height,
            resizeable: w.resizeable, modal: w.modal,
            transientFor: w.transientFor ? w.transientFor.caption : null}}));""")

    def close(self, pid, box_open):
        """Asks the game's window to close, as the task bar's Close does (whether its box is
        open or not), once KWin has the window."""
        closed = until(lambda: self.script(f"""const found = windows.filter(w => w.pid == {pid}
            && w.caption == {json.dumps(WINDOW_TITLE)});
            found.forEach(w => w.closeWindow()); return found.length;"""))
        if closed != 1:
            raise AssertionError(f"KWin closed {closed} windows of the game's, not its window")


class Mutter:
    """Mutter's remote desktop service, which types as a player's keyboard would."""

    def __init__(self, bus):
        wait_for_service(bus, SERVICE)
        self.keyboard = RemoteKeyboard(bus)

    def close(self, pid, box_open):
        """Asks the game's window to close with Alt+F4, after Alt+Tab to it where the box has
        the keyboard."""
        if box_open:
            self.keyboard.keys("Alt+Tab")
        self.keyboard.keys("Alt+F4")


class TestWaylandDesktops(WaylandGameTest):
    """One game per test, under the session's compositor."""

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.compositor = {"kwin": KWin, "mutter": Mutter}[COMPOSITOR](session_bus())

    def ended(self):
        return super().ended() or compositor_gone()

    def press(self, command):
        """Types the command and presses Go, as assistive technology does."""
        text = find(self.accessible, pyatspi.ROLE_TEXT)[0]
        text.queryEditableText().setTextContents(command)
        self.assertTrue(self.until(lambda: text.queryText().getText(0, -1) == command))
        find(self.accessible, pyatspi.ROLE_PUSH_BUTTON, "Go")[0].queryAction().doAction(0)

    def close(self, box_open=False, reaches=None):
        """The desktop asks the window to close, and the compositor tells the game so: asks the
        window, or the window that reaches."""
        reaches = reaches or self.main
        before = self.now(reaches).closes
        self.compositor.close(self.game.pid, box_open)
        self.assertTrue(self.until(lambda: self.now(reaches).closes > before),
                        f"the compositor did not ask the game's {reaches.title} to close")

    # The window as the compositor knows it: its title, the application id that its desktop
    # entry and icon are named after, and a fixed size, its content 366 × 293 (in a frame of
    # Qt's own on Mutter, with a title bar; KWin draws its own). KWin says the same of it. The
    # game draws nothing with OpenGL, and loads none of it; it says nothing on the terminal.
    def test_window(self):
        self.assertEqual(self.main.app_id, APP_ID)
        self.assertFixedSize(self.main)
        geometry = self.main.geometry[2:]
        if COMPOSITOR == "kwin":
            # KWin's client area (KWin 6's clientGeometry, the buffer's in KWin 5), its own frame
            # left out, is the window at the size it asked for, with any frame of Qt's.
            seen = self.compositor.windows(self.game.pid)
            self.assertEqual(seen, [{"caption": WINDOW_TITLE, "desktopFileName": APP_ID,
                                     "width": geometry[0], "height": geometry[1],
                                     "resizeable": False, "modal": False, "transientFor": None}])
        else:
            self.assertHasTitleBar(self.main)
        self.assertNoGl()
        self.assertSaidNothing()

    # A press shows the new scene; with no box open, a request to close ends the game with
    # status 0.
    def test_press_and_close(self):
        self.press("go in")
        self.shows(CAVE)
        self.close()
        self.assertEqual(self.game.wait(PATIENCE), 0)

    # Every request to close ends the game at once with status 0, however often: Qt 6.4 can hang
    # for ever tearing down its Wayland connection once the window is gone, which the game never
    # waits for. That teardown lets go of the window's buffers, which the game, ending at once,
    # never does: a game that goes through it is caught at its first close, hang or not (or at
    # the latest once the compositor has read all that the games asked of it).
    def test_every_close_ends_the_game(self):
        first = self.already  # before the first game
        for attempt in range(CLOSES):
            if attempt:
                self.start()
            # Mutter's Alt+F4 goes to the active window.
            self.until(lambda: self.accessible.getState().contains(pyatspi.STATE_ACTIVE))
            self.close()
            self.assertEqual(self.game.wait(PATIENCE), 0, f"at close {attempt + 1}")
            self.assertEqual(self.now(self.main).buffers_let_go, 0,
                             f"the game went through Qt's teardown at close {attempt + 1}")
        self.assertEqual([w.buffers_let_go for w in toplevels()[first:]], [0] * CLOSES,
                         "a game went through Qt's teardown")

    # The run-away box belongs to the window, and holds it back: a request to close the window
    # while the box is open is refused, the box stays and OK still dismisses it (where the
    # compositor knows that the box is modal, it may ask the box instead). Then a request to
    # close ends the game.
    def test_box_holds_back_a_close(self):
        self.press("go away")
        box, alert = self.box()
        self.assertEqual(box.parent, self.main.toplevel)
        # The box has the keyboard, as the window had it: Alt+Tab on Mutter goes from it.
        self.assertTrue(self.until(lambda: alert.getState().contains(pyatspi.STATE_ACTIVE)),
                        "the box never had the keyboard")
        # Where the game has a dialog protocol to say so, it tells the compositor that the box
        # is modal.
        told_modal = self.box_told_modal()
        self.assertIn(told_modal, (None, True), "the game did not tell the compositor that its "
                      "box is modal")
        if COMPOSITOR == "kwin":
            seen = {w["caption"]: w for w in self.compositor.windows(self.game.pid)}
            self.assertEqual(seen[BOX_TITLE]["transientFor"], WINDOW_TITLE)
            if told_modal:
                self.assertTrue(seen[BOX_TITLE]["modal"])

        if COMPOSITOR == "mutter" and told_modal:
            # Mutter keeps the keyboard on a box that it knows to be modal: the desktop's request
            # goes to the box, which goes as when dismissed, and the game goes on.
            closes = self.now(self.main).closes
            self.close(box_open=True, reaches=box)
            self.assertEqual(self.now(self.main).closes, closes)
        else:
            self.close(box_open=True)
            self.assertIsNone(self.game.poll(), "the game ended while its box was open")
            self.assertFalse(self.now(self.main).gone, "the window went while its box was open")
            self.assertFalse(self.now(box).gone, "the box went with the request to close")
            self.assertEqual(self.scene(), OUTSIDE)
            find(alert, pyatspi.ROLE_PUSH_BUTTON, "OK")[0].queryAction().doAction(0)
        self.assertTrue(self.until(lambda: self.now(box).gone), "the box did not go")
        self.shows(START)
        self.assertIsNone(self.game.poll())

        self.until(lambda: self.accessible.getState().contains(pyatspi.STATE_ACTIVE))
        self.close()
        self.assertEqual(self.game.wait(PATIENCE), 0)


if __name__ == "__main__":
    unittest.main(verbosity=2)
