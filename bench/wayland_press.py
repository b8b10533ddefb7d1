#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Murkden developers
# SPDX-License-Identifier: MIT
"""A press of Go as the player feels it natively on Wayland, the game beside the floor and the
limit, the keys typed through the session's compositor.

Each round starts the game, the floor, the floor again and the limit (the floor with no GL at
all, Qt's QT_WAYLAND_CLIENT_BUFFER_INTEGRATION=none) in turn, one at a time, and in each plays
cycles by keyboard, as the compositor delivers a player's keys: weston's from the X server that
it runs in (XTEST), Mutter's from its remote desktop service. A cycle types "go in" into Text1,
Tab to Go and Space presses it (scene 1 to 3: all three labels change), then types "quit" and
presses (3 to 2: only the scene number changes), then presses once more and closes the run-away
box with Enter, which starts the window over. The two measured presses are timed from the Space
sent until the program commits the frame that follows its key's release: the frame with the
new scene, as the program's own libwayland log says as it arrives. Prints the medians of each
press, the median per-round ratios game/floor, floor/floor (the noise band) and game/limit.

With --instructions each program runs under callgrind instead, which counts the instructions of
each press from just before the Space until the program has said nothing for 0.3 s after that
frame.   wayland_press.py [--instructions] GAME FLOOR [ROUNDS] [CYCLES]
"""
import shutil
import statistics
import sys
import tempfile
import time

from Xlib import X
from Xlib.ext import xtest

from callgrind import Counted
from desktop import session_bus
from mutter import RemoteKeyboard
from wayland_client import Client, compositor
from x_keyboard import XKeyboard

PRESSES = ("go in", "quit")
# Set for --instructions: the folder of callgrind's counts.
counts = None
NO_GL = {"QT_WAYLAND_CLIENT_BUFFER_INTEGRATION": "none"}


def weston_keyboard():
    """The X server's keyboard, given to weston's window, the X server's only one, with the
    pointer resting in its corner, on weston's desktop, where it lies on no window of the
    programs."""
    keyboard = XKeyboard()
    (weston,) = [w for w in keyboard.screen.screen().root.query_tree().children
                 if w.get_attributes().map_state == X.IsViewable]
    weston.set_input_focus(X.RevertToParent, X.CurrentTime)
    xtest.fake_input(keyboard.screen, X.MotionNotify, x=1, y=1)
    keyboard.flush()
    return keyboard


def released(interface, message, arguments):
    """Whether an event is the release of a key (wl_keyboard.key's last argument, its state)."""
    return (interface == "wl_keyboard" and message == "key"
            and arguments.split(",")[-1].strip() == "0")


def type_command(keyboard, program, command):
    """From Go: back to Text1, the text there replaced by the command, and on to Go again."""
    keyboard.keys("shift+Tab")
    keyboard.keys("ctrl+a")
    keyboard.tap("BackSpace")
    keyboard.type(command)
    keyboard.tap("Tab")
    program.settle()


def press(keyboard, program, counted):
    """Seconds from Space on Go to the frame after its release; under callgrind (counted), the
    instructions from just before Space until the program is quiet after that frame."""
    if counted:
        counted.zero()
    start = time.perf_counter()
    keyboard.tap("space")
    seconds = program.frame(after=released) - start
    program.settle()
    return counted.instructions() if counted else seconds


def run_away(keyboard, program):
    """Presses Go in scene 2, and closes the box that comes up with Enter once it shows."""
    windows = set(program.toplevels)
    keyboard.tap("space")
    while not set(program.toplevels) - windows:
        if program.next() is None:
            raise SystemExit("no run-away box came up")
    (box,) = set(program.toplevels) - windows
    program.frame(program.toplevels[box])
    program.settle()
    keyboard.tap("Return")
    while box in program.toplevels:
        if program.next() is None:
            raise SystemExit("the run-away box did not go")
    program.settle()


def play(keyboard, path, environment, cycles):
    """The program started, then its cycles; each measured press's seconds (or instructions)."""
    counted = Counted(counts, path) if counts else None
    program = Client(path, environment, counted)
    times = {command: [] for command in PRESSES}
    try:
        program.frame()
        program.event("wl_keyboard", "enter")
        program.settle()
        # Text1 has the keyboard at the start; from Go on, as each cycle begins.
        keyboard.tap("Tab")
        for cycle in range(cycles + 1):  # the first to warm up
            for command in PRESSES:
                type_command(keyboard, program, command)
                seconds = press(keyboard, program, counted)
                if cycle:
                    times[command].append(seconds)
            type_command(keyboard, program, "")
            run_away(keyboard, program)
    finally:
        program.end()
    return times


def main():
    global counts
    arguments = sys.argv[1:]
    if arguments[0] == "--instructions":
        arguments.pop(0)
        counts = tempfile.mkdtemp(prefix="callgrind.")
    game, floor = arguments[0], arguments[1]
    rounds = int(arguments[2]) if len(arguments) > 2 else 10
    cycles = int(arguments[3]) if len(arguments) > 3 else 10
    keyboard = RemoteKeyboard(session_bus()) if compositor() == "mutter" else weston_keyboard()
    programs = {"game": (game, {}), "floor": (floor, {}), "floor 2": (floor, {}),
                "limit": (floor, NO_GL)}
    # Each round's median of each press, by program.
    medians = {name: {command: [] for command in PRESSES} for name in programs}
    try:
        for _ in range(rounds):
            for name, (path, environment) in programs.items():
                for command, values in play(keyboard, path, environment, cycles).items():
                    medians[name][command].append(statistics.median(values))
    finally:
        if counts:
            shutil.rmtree(counts)

    print(f"{rounds} rounds of {cycles} cycles, natively on Wayland ({compositor()}), the keys "
          f"typed through the compositor{', under callgrind' if counts else ''}")
    for command in PRESSES:
        print(f'"{command}"')
        for name in programs:
            median = statistics.median(medians[name][command])
            print(f"  {name:<7} median " + (f"{median:11,.0f} instructions" if counts
                                            else f"{median * 1e6:7.0f} µs"))

        def ratio(a, b):
            return statistics.median(x / y for x, y in zip(medians[a][command],
                                                           medians[b][command]))
        print(f"  ratio game/floor {ratio('game', 'floor'):.3f}"
              f"  (noise floor 2/floor {ratio('floor 2', 'floor'):.3f})"
              f"  game/limit {ratio('game', 'limit'):.3f}")


if __name__ == "__main__":
    main()
