#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Murkden developers
# SPDX-License-Identifier: MIT
"""Start-up time and peak memory, the game beside the floor and the limit, on the session's
display.

Runs after warm-up rounds the game, the floor, the floor again and the limit, in turn, and for
each run measures the time from exec until the window first shows its content, and the peak
resident memory (VmHWM) then. On X11 (the X server of $DISPLAY) that is the first X DAMAGE
event on the mapped window (Qt paints the whole window in one go); natively on Wayland (where
the session has a compositor) the first frame that the program commits to its window, as its
own libwayland log says as it arrives. The limit is the floor with no GL at all, Qt's GL
integration turned off. Prints medians, min and max, which programs loaded Mesa's drivers, and
the medians of the per-round ratios game/floor, floor/floor (the noise band) and game/limit.
    startup.py GAME FLOOR [ROUNDS]
"""
import os
import statistics
import subprocess
import sys
import time

from Xlib import X
from Xlib.ext import damage

from mesa import mesa_drivers
from process import peak_kilobytes
from wayland_client import Client
from xscreen import ENVIRONMENT, WINDOW_SIZE, connect

WARM_UP = 3
WAYLAND = "WAYLAND_DISPLAY" in os.environ
# Qt's own way to draw with no GL at all.
NO_GL = {"QT_WAYLAND_CLIENT_BUFFER_INTEGRATION" if WAYLAND else "QT_XCB_GL_INTEGRATION": "none"}

# The X server's connection, made once the benchmark runs.
screen = None


def run_x11(program, environment):
    """Seconds from exec to the first paint of the mapped window, the peak memory then, and
    whether Mesa's drivers were loaded."""
    start = time.perf_counter()
    process = subprocess.Popen([program], env=dict(ENVIRONMENT, **environment))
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
                return elapsed, peak_kilobytes(process.pid), bool(mesa_drivers(process.pid))
    finally:
        process.kill()
        process.wait()
        screen.sync()
        while screen.pending_events():
            screen.next_event()


def run_wayland(program, environment):
    """The same natively on Wayland, to the first frame committed to the window."""
    client = Client(program, environment)
    try:
        elapsed = client.frame() - client.started
        return elapsed, client.peak_kilobytes(), bool(mesa_drivers(client.process.pid))
    finally:
        client.end()


def summary(name, values, unit, scale=1.0):
    values = [v * scale for v in values]
    print(f"{name:<8} median {statistics.median(values):8.1f} {unit}   "
          f"min {min(values):8.1f}   max {max(values):8.1f}")


def ratio(a, b, measure):
    return statistics.median(x / y for x, y in zip(measure[a], measure[b]))


def main():
    global screen
    if not WAYLAND:
        screen = connect()
    run = run_wayland if WAYLAND else run_x11
    game, floor = sys.argv[1], sys.argv[2]
    rounds = int(sys.argv[3]) if len(sys.argv) > 3 else 20
    programs = {"game": (game, {}), "floor": (floor, {}), "floor 2": (floor, {}),
                "limit": (floor, NO_GL)}
    for _ in range(WARM_UP):
        for program, environment in programs.values():
            run(program, environment)
    times = {name: [] for name in programs}
    memory = {name: [] for name in programs}
    mesa = {name: set() for name in programs}
    for _ in range(rounds):
        for name, (program, environment) in programs.items():
            seconds, kilobytes, loaded = run(program, environment)
            times[name].append(seconds)
            memory[name].append(kilobytes)
            mesa[name].add(loaded)

    where = f"Wayland ({os.environ.get('MURKDEN_COMPOSITOR')})" if WAYLAND else "X11"
    print(f"{rounds} rounds after {WARM_UP} to warm up, on {where}; the limit: the floor with "
          + " ".join(f"{name}={value}" for name, value in NO_GL.items()))
    print("start-up to first paint" + (" (the first frame committed)" if WAYLAND else ""))
    for name in times:
        summary(name, times[name], "ms", 1000)
    print("peak resident memory (VmHWM)")
    for name in memory:
        summary(name, memory[name], "kB")
    print("Mesa's drivers loaded: " + ", ".join(
        f"{name} {'/'.join('yes' if m else 'no' for m in sorted(mesa[name]))}" for name in mesa))
    for what, measure in (("time", times), ("memory", memory)):
        print(f"median per-round ratio  {what} game/floor {ratio('game', 'floor', measure):.3f}"
              f"  (noise floor 2/floor {ratio('floor 2', 'floor', measure):.3f})"
              f"  game/limit {ratio('game', 'limit', measure):.3f}")


if __name__ == "__main__":
    main()
