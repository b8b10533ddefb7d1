#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Murkden developers
# SPDX-License-Identifier: MIT
"""A press of Go as the player feels it, the game beside the floor, in the X server of $DISPLAY.

Both programs run side by side. Each cycle types "go in" and presses Go (scene 1 to 3: all three
labels change), types "quit" and presses Go (3 to 2: only the scene number changes), then
presses Go once more and closes the run-away box with Enter, which starts the window over. The
two measured presses are timed from the XTest click on Go until the labels show their new
pixels: the window's X DAMAGE events, each followed by a read-back of the labels' areas. The
programs take turns, cycle by cycle. Prints the medians and 90th percentiles of each press, the
median ratio game/floor, and whether both showed the same pixels.

With --instructions both run under callgrind instead, which counts the instructions of each press
from just before the click until the window has had no damage for half a second after its new
pixels; it prints their medians.   click.py [--instructions] GAME FLOOR [CYCLES]
"""
import select
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

from Xlib import X, XK
from Xlib.ext import damage, xtest

from callgrind import Counted
from scenes import GO, TEXT1
from xscreen import ENVIRONMENT, WINDOW_SIZE, connect

# The labels' areas in the window that no other control covers.
LABELS = ((96, 0, 136, 96), (0, 96, 128, 32), (0, 128, 128, 17))
PRESSES = ("go in", "quit")

# The X server's connection, made once the benchmark runs.
screen = None
# Set for --instructions: the folder of callgrind's counts.
counts = None
# How long a program may show nothing new; under callgrind it runs fifty times slower.
patience, quiet_time = 10, 0.1


class Program:
    """One of the two programs, its window at x on the screen, watched for damage."""

    def __init__(self, path, x):
        self.counted = Counted(counts, path) if counts else None
        self.process = subprocess.Popen(self.counted.command if counts else [path],
                                        env=ENVIRONMENT)
        if counts:
            self.counted.pid = self.process.pid
        self.window = self.wait_for_window()
        self.window.configure(x=x, y=0)
        self.x = x
        self.damage = self.window.damage_create(damage.DamageReportNonEmpty)
        self.settle()

    def wait_for_window(self):
        while True:
            event = next_event()
            if event.type == X.MapNotify:
                geometry = event.window.get_geometry()
                if (geometry.width, geometry.height) == WINDOW_SIZE:
                    return event.window

    def labels(self):
        return b"".join(self.window.get_image(x, y, width, height, X.ZPixmap, 0xFFFFFFFF).data
                        for x, y, width, height in LABELS)

    def settle(self):
        """Waits until the window has had no damage for a while."""
        quiet = time.perf_counter() + quiet_time
        while time.perf_counter() < quiet:
            if screen.pending_events():
                if self.damaged(next_event()):
                    quiet = time.perf_counter() + quiet_time
            else:
                time.sleep(0.001)

    def damaged(self, event):
        return event.type == screen.extension_event.DamageNotify and event.damage == self.damage

    def click(self, at):
        xtest.fake_input(screen, X.MotionNotify, x=self.x + at[0], y=at[1])
        xtest.fake_input(screen, X.ButtonPress, 1)
        xtest.fake_input(screen, X.ButtonRelease, 1)

    def type(self, text):
        """Clicks into Text1 and types over what is there. The window takes the keyboard
        first, as a window manager gives it to the window clicked into."""
        self.window.set_input_focus(X.RevertToParent, X.CurrentTime)
        self.click(TEXT1)
        control = screen.keysym_to_keycode(XK.XK_Control_L)
        keys = [(control, True), (key("a"), None), (control, False), (key("BackSpace"), None)]
        keys += [(key("space" if c == " " else c), None) for c in text]
        for code, down in keys:
            if down in (True, None):
                xtest.fake_input(screen, X.KeyPress, code)
            if down in (False, None):
                xtest.fake_input(screen, X.KeyRelease, code)
        screen.sync()
        self.settle()

    def press(self, expected):
        """Seconds from the click on Go to the labels showing expected (under callgrind, the
        instructions until all is quiet again), and what they showed."""
        screen.sync()
        if counts:
            self.counted.zero()
        start = time.perf_counter()
        self.click(GO)
        screen.flush()
        while True:
            if not self.damaged(next_event()):
                continue
            if expected is None or self.labels() == expected:
                seconds = time.perf_counter() - start
                break
        self.settle()
        return self.counted.instructions() if counts else seconds, self.labels()

    def run_away(self):
        """Presses Go in scene 2 and closes its box with Enter."""
        self.click(GO)
        screen.flush()
        while True:
            event = next_event()
            if event.type == X.MapNotify and event.window.id != self.window.id:
                box = event.window.id
                break
        # The box takes the keyboard once it is up (focus may also be None or PointerRoot).
        while getattr(screen.get_input_focus().focus, "id", None) != box:
            time.sleep(0.001)
        xtest.fake_input(screen, X.KeyPress, key("Return"))
        xtest.fake_input(screen, X.KeyRelease, key("Return"))
        screen.sync()
        self.settle()

    def end(self):
        self.process.kill()
        self.process.wait()


def next_event():
    """The next X event. Damage to either window is taken off at once, so that the next damage
    is reported too, whoever waits for it. A program that shows nothing new within ten seconds
    has not taken the input, and the run ends."""
    if not screen.pending_events() and not select.select([screen], [], [], patience)[0]:
        sys.exit(f"click.py: nothing happened on the screen for {patience} seconds")
    event = screen.next_event()
    if event.type == screen.extension_event.DamageNotify:
        screen.damage_subtract(event.damage)
    return event


def key(name):
    return screen.keysym_to_keycode(XK.string_to_keysym(name))


def cycle(program, expected, times):
    for command in PRESSES:
        program.type(command)
        seconds, shown = program.press(expected.get(command))
        expected.setdefault(command, shown)
        if times is not None:
            times[command].append(seconds)
    program.type("")
    program.run_away()


def main():
    global counts, patience, quiet_time, screen
    screen = connect()
    arguments = sys.argv[1:]
    if arguments[0] == "--instructions":
        arguments.pop(0)
        counts = tempfile.mkdtemp(prefix="callgrind.")
        patience, quiet_time = 120, 0.5
    game_path, floor_path = arguments[0], arguments[1]
    cycles = int(arguments[2]) if len(arguments) > 2 else 200
    programs = {"game": Program(game_path, 0), "floor": Program(floor_path, 400)}
    expected = {name: {} for name in programs}
    times = {name: {command: [] for command in PRESSES} for name in programs}
    try:
        for name, program in programs.items():  # to warm up, and to learn the pixels
            for _ in range(3):
                cycle(program, expected[name], None)
        for _ in range(cycles):
            for name, program in programs.items():
                cycle(program, expected[name], times[name])
    finally:
        for program in programs.values():
            program.end()
        if counts:
            shutil.rmtree(counts)

    print(f"{cycles} cycles of each press, game and floor in turn")
    for command in PRESSES:
        print(f'"{command}"')
        for name in programs:
            values = sorted(times[name][command])
            p90 = values[int(len(values) * 0.9)]
            if counts:
                print(f"  {name:<6} median {statistics.median(values):11,.0f} instructions"
                      f"   fewest {values[0]:,}   most {values[-1]:,}")
            else:
                print(f"  {name:<6} median {statistics.median(values) * 1e6:7.0f} µs"
                      f"   p90 {p90 * 1e6:7.0f} µs")
        ratio = (statistics.median(times["game"][command])
                 / statistics.median(times["floor"][command]))
        same = expected["game"][command] == expected["floor"][command]
        print(f"  ratio game/floor {ratio:.3f}; the same pixels: {'yes' if same else 'NO'}")


if __name__ == "__main__":
    main()
