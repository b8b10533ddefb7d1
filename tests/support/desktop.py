# SPDX-FileCopyrightText: 2026 The Murkden developers
# SPDX-License-Identifier: MIT
"""What the Python tests that play the game on a desktop share: their patience, waiting, X input
by xdotool, calls on D-Bus and the accessibility bus."""
import subprocess
import time
import warnings

import gi

gi.require_version("Gio", "2.0")
from gi.repository import Gio, GLib  # noqa: E402 (after the version asked of gi)

# How long the game and the desktop may take to answer, even under a sanitizer on a busy machine.
PATIENCE = 60


def until(happened, unless=None):
    """Looks again until happened() gives something true, for at most PATIENCE seconds, and no
    longer once unless() holds (what is waited for can then no longer come); returns what
    happened() gave last."""
    deadline = time.monotonic() + PATIENCE
    while not (seen := happened()) and time.monotonic() < deadline:
        if unless and unless():
            return happened()
        time.sleep(0.02)
    return seen


def find(root, role, name=None):
    """Every accessible object below root with this role (and name)."""
    found = []
    for child in root:
        if child is None:
            continue
        if child.getRole() == role and (name is None or child.name == name):
            found.append(child)
        found += find(child, role, name)
    return found


def xdotool(*arguments):
    return subprocess.run(["xdotool", *arguments], check=True, capture_output=True, text=True,
                          timeout=PATIENCE).stdout.split()


def call(bus, name, path, interface, method, arguments=None, answer="()"):
    """Calls a method on D-Bus and waits for its answer, a tuple of the type answer."""
    return bus.call_sync(name, path, interface, method, arguments, GLib.VariantType(answer),
                         Gio.DBusCallFlags.NONE, PATIENCE * 1000).unpack()


def session_bus():
    return Gio.bus_get_sync(Gio.BusType.SESSION)


def start_accessibility_bus():
    """Asking the session bus for the accessibility bus starts it; the answer, its address,
    comes once it is up."""
    # pyatspi calls what libatspi has since renamed.
    warnings.filterwarnings("ignore", category=DeprecationWarning, module="pyatspi")
    (address,) = call(session_bus(), "org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus",
                      "GetAddress", answer="(s)")
    return address
