# SPDX-FileCopyrightText: 2026 The Murkden developers
# SPDX-License-Identifier: MIT
"""The game as every Python test starts it and finds it: the program built here and the
application id that the desktop knows it by, as the suite gives them to every test
(tests/CMakeLists.txt), the game started as a desktop starts it, on X11 or natively on Wayland,
and found on the accessibility bus."""
import glob
import os
import subprocess

from desktop import until, xdotool
from scenes import WINDOW_TITLE

PROGRAM = os.environ.get("MURKDEN_PROGRAM")
APP_ID = os.environ.get("MURKDEN_APP_ID")


def on_wayland(base):
    """An environment (base) as a Wayland desktop gives it to a program that it starts, the game
    or a benchmark's: Qt picks its Wayland platform by itself, and the program has no X11 display
    to fall back on."""
    env = {name: value for name, value in base.items()
           if name not in ("DISPLAY", "QT_QPA_PLATFORM", "QT_SCALE_FACTOR")}
    env["XDG_SESSION_TYPE"] = "wayland"
    return env


def environment(wayland=False, base=None):
    """The game's environment (base's, or this one's) as a desktop gives it, with assistive
    technology told of it; with wayland, on_wayland."""
    env = dict(base or os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    return on_wayland(env) if wayland else env


def start(test, wayland=False, base=None, **popen):
    """Starts the game for this test (a unittest.TestCase), which ends it when it ends."""
    game = subprocess.Popen([PROGRAM], env=environment(wayland, base), **popen)
    test.addCleanup(game.wait)
    test.addCleanup(game.kill)
    return game


def raster_buffers():
    """The plugin of the game built here with its own raster buffers for Wayland (a build
    against Qt before 6.5), where its start-up looks for it from the program's folder; None
    where the build has none."""
    found = glob.glob(f"{os.path.dirname(PROGRAM)}/../lib/**/"
                      "wayland-graphics-integration-client/*.so", recursive=True)
    return os.path.realpath(found[0]) if found else None


def x11_window():
    """The game's window on the X server, once it shows."""
    return xdotool("search", "--sync", "--onlyvisible", "--name", f"^{WINDOW_TITLE}$")[0]


def application(game, unless=None):
    """The game's application on the accessibility bus once it is there (and until unless()
    holds), or None."""
    import pyatspi  # only once asked for: Orca's walk starts Orca on a bus that nobody asked for
    apps = until(lambda: [app for app in pyatspi.Registry.getDesktop(0)
                          if app and app.get_process_id() == game.pid], unless)
    return apps[0] if len(apps) == 1 else None
