#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Murkden developers
# SPDX-License-Identifier: MIT
"""The built program natively on Wayland, under a real compositor, played with input that goes
through it.

Run in a Wayland session (tests/tools/session --wayland), with the environment that the suite
gives every test (tests/CMakeLists.txt):  wayland.py

The compositor is weston's desktop shell in a window of the session's X server, so a player's keys
and clicks (XTEST, by xdotool) reach the game as the compositor's own input, and a screenshot of
that window is what the compositor shows. What the game asks of the compositor, and where the
compositor tells it the pointer is, come from the compositor's log of its clients' requests and
events; what the window holds, from the accessibility bus.
"""
import os
import statistics
import unittest

import pyatspi
from Xlib import X, display

from desktop import find, until, xdotool
import game
from game import APP_ID
from mesa import mapped, mesa_drivers
from pictures import read_bmp
from scenes import BOX_TITLE, CAVE, GO, HALLWAY, ITEMS, START, TEXT1
from toplevels import object_number, pointer_events
from wayland_game import WaylandGameTest

SCALE = int(os.environ.get("MURKDEN_WAYLAND_SCALE", "1"))
# The compositor's one output, in logical pixels (tests/tools/session).
OUTPUT = (500, 400)


def pointer_on(surface, since):
    """Once the compositor has told a client of the pointer's move after the events since:
    where it has told the game its pointer is on this wl_surface, in the surface's logical
    pixels, or False if the pointer is elsewhere. None if no such event comes."""
    events = until(lambda: len(now := pointer_events()) > len(since) and now)
    if not events:
        return None
    on, at = None, None
    for client, event, arguments in events:
        values = [value.strip() for value in arguments.split(",")]
        if event == "leave":
            on = None
        elif event == "enter":
            on = (client, object_number(values[1]))
        if event != "leave":
            at = float(values[-2]), float(values[-1])
    return at if on == surface else False


class Screen:
    """What the compositor's window on the X server shows, in physical pixels."""

    def __init__(self, x_display):
        self.width, self.height = OUTPUT[0] * SCALE, OUTPUT[1] * SCALE
        self.data = bytearray(x_display.screen().root.get_image(
            0, 0, self.width, self.height, X.ZPixmap, 0xFFFFFFFF).data)
        self.data[3::4] = bytes(self.width * self.height)  # the unused fourth byte of each pixel

    def pixel(self, x, y):
        at = (y * self.width + x) * 4
        return self.data[at + 2], self.data[at + 1], self.data[at]

    def area(self, x, y, width, height):
        """The pixels of a rectangle, row by row, as bytes."""
        return b"".join(self.data[((y + j) * self.width + x) * 4:][:width * 4]
                        for j in range(height))

    def lit(self):
        """The rectangle of what shows on the black desktop: the rows with more lit pixels than
        the pointer's cursor has, and the left and right edges that most of them share."""
        rows, lefts, rights = [], [], []
        for y in range(self.height):
            row = self.data[y * self.width * 4:(y + 1) * self.width * 4]
            if self.width - row.count(bytes(4)) < 40 * SCALE:
                continue
            rows.append(y)
            lefts.append((len(row) - len(row.lstrip(b"\0"))) // 4)
            rights.append((len(row.rstrip(b"\0")) - 1) // 4)
        if not rows:
            return None
        left, right = statistics.mode(lefts), statistics.mode(rights)
        return left, rows[0], right - left + 1, rows[-1] - rows[0] + 1


class TestWayland(WaylandGameTest):
    """One game per test, at the compositor's scale."""

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.x_display = display.Display()

    @classmethod
    def tearDownClass(cls):
        cls.x_display.close()

    def setUp(self):
        super().setUp()
        # The window's frame, as the game draws it around its content, is all that shows on the
        # black desktop.
        self.pointer_away()
        shown = self.until(lambda: self.shown_at(self.now(self.main)))
        self.assertTrue(shown, f"the window never showed at its size: {self.now(self.main)}")
        self.main = self.now(self.main)
        self.origin = self.content_origin(shown[:2], self.main, self.accessible)

    @staticmethod
    def pointer_away():
        """The pointer off the compositor's window, where its cursor does not show."""
        xdotool("mousemove", "1279", "1023")

    def shown_at(self, window):
        """Where the window, in its frame, is on the desktop, once it shows at the size asked
        for."""
        lit = Screen(self.x_display).lit()
        width, height = window.geometry[2:]
        if lit and lit[2:] == (width * SCALE, height * SCALE):
            return lit
        return None

    @staticmethod
    def content_origin(frame, window, accessible):
        """Where the window's content begins on screen, given where its frame does (frame, its
        top left corner): the frame is as wide at the sides as at the bottom, and the title bar
        makes up the rest."""
        extents = accessible.queryComponent().getExtents(pyatspi.WINDOW_COORDS)
        x, y, width, height = window.geometry
        border = (width - extents.width) // 2
        top = height - extents.height - border
        return frame[0] + (border - x) * SCALE, frame[1] + (top - y) * SCALE

    def click(self, at, origin=None):
        """A click at this point of the window (or of what has its top left corner at origin),
        in logical pixels."""
        x, y = origin or self.origin
        xdotool("mousemove", str(x + at[0] * SCALE), str(y + at[1] * SCALE), "click", "1")

    def type_command(self, command):
        self.click(TEXT1)
        xdotool("key", "ctrl+a", "BackSpace")
        xdotool("type", "--delay", "20", command)
        text = find(self.accessible, pyatspi.ROLE_TEXT)[0].queryText()
        self.until(lambda: len(text.getText(0, -1)) >= len(command))
        self.assertEqual(text.getText(0, -1), command, "the command did not reach the command box")

    def play(self, *commands):
        for command in commands:
            self.type_command(command)
            self.click(GO)

    def box_gone(self, box):
        """Waits until the box has gone."""
        self.assertTrue(self.until(lambda: next(w for w in self.windows()
                                                if w.toplevel == box.toplevel).gone),
                        "the box did not go")

    def box_goes(self, box, command):
        """The box goes, and no other comes up, the window starts over with the command box as
        it was (the box held the window back), and the game goes on. (Which window has the
        keyboard then is the compositor's to say.)"""
        self.box_gone(box)
        self.assertEqual([w for w in self.windows() if w.title == BOX_TITLE and not w.gone], [],
                         "a second box came up")
        self.shows(START)
        self.assertEqual(find(self.accessible, pyatspi.ROLE_TEXT)[0].queryText().getText(0, -1),
                         command)
        self.play("go in")
        self.shows(CAVE)
        boxes = [w.toplevel for w in self.windows() if w.title == BOX_TITLE]
        self.assertEqual(boxes[-1], box.toplevel, "a second box came up")

    # The window as the desktop knows it: its title, the application id that its desktop entry
    # and icon are named after, a fixed size (its content 366 × 293 within the frame, which
    # shows at the size the window asked for), and a buffer at the output's scale. Weston leaves
    # the frame to the game, which draws it with a title bar, without OpenGL and without a word on
    # the terminal.
    def test_window(self):
        self.assertEqual(self.main.app_id, APP_ID)
        self.assertFixedSize(self.main)
        self.assertEqual(self.main.buffer_scale, SCALE)
        self.assertHasTitleBar(self.main)
        self.assertNoGl()
        self.assertSaidNothing()

    # A client buffer integration that the player names wins over the game's own raster buffers
    # (a build against Qt 6.4): with Qt's EGL one, the window gets its frame from EGL, which
    # maps Mesa's driver, as the player asked.
    def test_players_own_integration(self):
        if not game.raster_buffers():
            self.skipTest("this build has no raster buffers: Qt 6.5 and later start no client "
                          "buffer integration for a raster window's frame")
        self.game.kill()
        self.game.wait()
        self.start(QT_WAYLAND_CLIENT_BUFFER_INTEGRATION="wayland-egl")
        self.assertHasTitleBar(self.main)
        self.assertNotEqual(mesa_drivers(self.game.pid), [],
                            "the game did not take the integration that the player named")

    # On a Qt other than the build's, as after an update of Qt that the game was not rebuilt
    # for, the game never loads its raster buffers, made of its build's Qt's private classes:
    # the window gets its frame from Qt's EGL, as it would without them.
    def test_another_qt(self):
        if not game.raster_buffers():
            self.skipTest("this build has no raster buffers to keep from another Qt")
        self.game.kill()
        self.game.wait()
        # The sanitizers' runtime, where the game has it, need not be the first library loaded.
        self.start(LD_PRELOAD=os.environ["MURKDEN_ANOTHER_QT"],
                   ASAN_OPTIONS=os.environ.get("ASAN_OPTIONS", "") + ":verify_asan_link_order=0")
        self.assertHasTitleBar(self.main)
        self.assertNotIn(game.raster_buffers(), mapped(self.game.pid),
                         "the game loaded its raster buffers on another Qt")
        self.assertNotEqual(mesa_drivers(self.game.pid), [], "the window's frame came without EGL")

    # By keyboard alone, the command box has the keyboard, Tab goes on to Go and Space presses
    # it; then a click on Go. Each time the window shows the new scene.
    def test_presses(self):
        x, y = self.origin
        label1 = (x + 96 * SCALE, y, 136 * SCALE, 96 * SCALE)
        before = Screen(self.x_display).area(*label1)
        self.type_command("go in")
        xdotool("key", "Tab", "space")
        self.shows(CAVE)
        self.assertTrue(self.until(lambda: Screen(self.x_display).area(*label1) != before),
                        "Label1 still shows the start")
        self.play("keep walking")
        self.shows(HALLWAY)

    # The run-away box belongs to the window (its parent), says its text, and goes with Enter.
    def test_box_goes_with_enter(self):
        self.play("go away")
        box, alert = self.box()
        self.assertEqual(box.parent, self.main.toplevel)
        self.assertTrue(self.until(lambda: alert.getState().contains(pyatspi.STATE_ACTIVE)))
        xdotool("key", "Return")
        self.box_goes(box, "go away")

    # A click on OK closes the box too. The compositor places the box where it likes, and the
    # game draws its frame around the box's content. While the box is open, the window takes
    # no click and no key.
    def test_box_goes_with_a_click(self):
        # Weston places each new window at a place of its own choosing: where the box covers all
        # of Go, it goes with Enter and comes up again elsewhere.
        for _ in range(10):
            box, alert, box_frame, free = self.box_beside_go()
            if free:
                break
            xdotool("key", "Return")
            self.box_gone(box)
            self.shows(START)
        else:
            self.fail("each box covered Go")
        ok = find(alert, pyatspi.ROLE_PUSH_BUTTON, "OK")[0].queryComponent().getExtents(
            pyatspi.WINDOW_COORDS)
        # A click on Go, where the box does not cover it, reaches nothing: no second box comes
        # up.
        self.click(free[len(free) // 2])
        self.click((ok.x + ok.width // 2, ok.y + ok.height // 2),
                   self.content_origin(box_frame, box, alert))
        self.box_goes(box, "go away")

    def box_beside_go(self):
        """The run-away box brought up, where the compositor shows it (its frame's top left
        corner), and the points of Go in the window that it does not cover."""
        self.pointer_away()
        before = Screen(self.x_display)
        self.play("go away")
        box, alert = self.box()
        # The compositor tells the game where on the box the pointer is, and so where the box
        # is: the pointer goes to the points that the box may have changed until it is on it.
        self.pointer_away()
        after = self.until(lambda: (shot := Screen(self.x_display)).data != before.data and shot)
        step = 20 * SCALE
        changed = [(x, y) for y in range(0, after.height, step) for x in range(0, after.width, step)
                   if after.pixel(x, y) != before.pixel(x, y)]
        for probe in changed:
            since = pointer_events()
            xdotool("mousemove", *map(str, probe))
            if on_box := pointer_on(box.wl_surface, since):
                break
        else:
            self.fail("the pointer found no box on screen")
        box_frame = (probe[0] - round(on_box[0] * SCALE), probe[1] - round(on_box[1] * SCALE))
        box = next(w for w in self.windows() if w.toplevel == box.toplevel)
        gx, gy, gw, gh = box.geometry
        covered = (box_frame[0] + gx * SCALE, box_frame[1] + gy * SCALE, gw * SCALE, gh * SCALE)
        go = find(self.accessible, pyatspi.ROLE_PUSH_BUTTON, "Go")[0].queryComponent().getExtents(
            pyatspi.WINDOW_COORDS)
        free = [(x, y) for y in range(go.y + 2, go.y + go.height - 2, 2)
                for x in range(go.x + 2, go.x + go.width - 2, 2)
                if not (0 <= self.origin[0] + x * SCALE - covered[0] < covered[2]
                        and 0 <= self.origin[1] + y * SCALE - covered[1] < covered[3])]
        return box, alert, box_frame, free

    # Down the hallway's left fork the torch and the axe are picked up. Every item shows in
    # whole blocks of one colour each, each the colour of its picture's pixel, without blur.
    def test_pictures_are_crisp(self):
        self.play("go in", "keep walking", "left")
        held = {"Axe", "Torch"}
        self.assertTrue(self.until(lambda: {
            g.name for g in find(self.accessible, pyatspi.ROLE_IMAGE)
            if g.getState().contains(pyatspi.STATE_SHOWING) and g.name} == held),
            "the torch and the axe are not held")

        def wrong():
            screen = Screen(self.x_display)
            for item in ITEMS:
                picture = read_bmp(item.picture if item.name in held else "backdrop.bmp")
                left, top, width, height = (value * SCALE for value in item.area)
                # Inside the first and last blocks, which the items next to it may cover.
                for y in range(height // 16, height - height // 16):
                    for x in range(width // 16, width - width // 16):
                        # The picture's pixels that this one may show, near a block's edge.
                        u, v = (x + 0.5) * 16 / width, (y + 0.5) * 16 / height
                        colours = {picture[min(15, int(b))][min(15, int(a))]
                                   for a in (max(0, u - 0.25), u + 0.25)
                                   for b in (max(0, v - 0.25), v + 0.25)}
                        seen = screen.pixel(self.origin[0] + left + x, self.origin[1] + top + y)
                        if seen not in colours:
                            return f"{item.name} shows {seen} at {x},{y}, not one of {colours}"
            return None
        problems = []

        def right():
            problems[:] = [wrong()]
            return problems[0] is None
        self.assertTrue(self.until(right), problems[0])


if __name__ == "__main__":
    unittest.main(verbosity=2)
