#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Murkden developers
# SPDX-License-Identifier: MIT
"""Start-up time and peak memory, the game beside the floor, in the X server of $DISPLAY.

Runs after warm-up rounds the game, the floor and the floor again, in turn, and for each run
measures the time from exec until the window is mapped and has painted its content (the first
X DAMAGE event on the mapped window: Qt paints the whole window in one go) and the peak resident
memory (VmHWM). Prints medians, min and max, and the medians of the per-round ratios game/floor
and floor/floor, the latter the noise band.   startup.py GAME FLOOR [ROUNDS]
"""
import statistics
import subprocess
import sys
import time

from Xlib import X
from Xlib.ext import damage

from xscreen import ENVIRONMENT, WINDOW_SIZE, connect

WARM_UP = 3

# The X server's connection, made once the benchmark runs.
screen = None


def peak_kilobytes(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmHWM:"):
                return int(line.split()[1])
    return 0


def run(program):
    """Seconds from exec to the first paint of the mapped window, and the peak memory then."""
    start = time.perf_counter()
    process = subprocess.Popen([program], env=ENVIRONMENT)
    watched, mapped = set(), None
    try:
        while True:
            event = screen.next_event()
            if event.type == X.CreateNotify:
                # Watch every new top-level window for damage from the first moment.
                event.window.damage_create(damage.DamageReportNonEmpty)
                watched.add(event.window.id)
            elif event.type == X.MapNotify and event.window.id in watched:
                geometry = event.window.get_geometry()
                if (geometry.width, geometry.height) == WINDOW_SIZE:
                    mapped = event.window.id
            elif event.type == screen.extension_event.DamageNotify and event.drawable.id == mapped:
                elapsed = time.perf_counter() - start
                return elapsed, peak_kilobytes(process.pid)
    finally:
        process.kill()
        process.wait()
        screen.sync()
        while screen.pending_events():
            screen.next_event()


def summary(name, values, unit, scale=1.0):
    values = [v * scale for v in values]
    print(f"{name:<8} median {statistics.median(values):8.1f} {unit}   "
          f"min {min(values):8.1f}   max {max(values):8.1f}")


def ratio(a, b, measure):
    return statistics.median(x / y for x, y in zip(measure[a], measure[b]))


def main():
    global screen
    screen = connect()
    game, floor = sys.argv[1], sys.argv[2]
    rounds = int(sys.argv[3]) if len(sys.argv) > 3 else 20
    for _ in range(WARM_UP):
        run(game)
        run(floor)
    times = {"game": [], "floor": [], "floor 2": []}
    memory = {"game": [], "floor": [], "floor 2": []}
    for _ in range(rounds):
        for name, program in (("game", game), ("floor", floor), ("floor 2", floor)):
            seconds, kilobytes = run(program)
            times[name].append(seconds)
            memory[name].append(kilobytes)

    print(f"{rounds} rounds after {WARM_UP} to warm up")
    print("start-up to first paint")
    for name in times:
        summary(name, times[name], "ms", 1000)
    print("peak resident memory (VmHWM)")
    for name in memory:
        summary(name, memory[name], "kB")
    print(f"median per-round ratio  time game/floor {ratio('game', 'floor', times):.3f}"
          f"  (noise floor 2/floor {ratio('floor 2', 'floor', times):.3f})")
    print(f"median per-round ratio  memory game/floor {ratio('game', 'floor', memory):.3f}"
          f"  (noise floor 2/floor {ratio('floor 2', 'floor', memory):.3f})")


if __name__ == "__main__":
    main()
