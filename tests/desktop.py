# SPDX-FileCopyrightText: 2026 The Murkden developers
# SPDX-License-Identifier: MIT
"""What the Python tests that play the game on a desktop share: their patience, their checks,
X input by xdotool and the accessibility bus."""
import subprocess
import sys

import gi

gi.require_version("Gio", "2.0")
from gi.repository import Gio, GLib  # noqa: E402

# How long the game and the desktop may take to answer, even under a sanitizer on a busy machine.
PATIENCE = 60

results = []


def check(what, ok, seen=None):
    print(("passed: " if ok else "FAILED: ") + what + ("" if ok else f" (got {seen!r})"))
    results.append(bool(ok))


def require(what, ok, seen=None):
    """A check that the checks after it depend on: if it fails, they cannot run, and the test
    ends here with the count so far."""
    check(what, ok, seen)
    if not ok:
        sys.exit(summary())


def summary():
    """Prints the count of checks and returns the exit status."""
    print(f"{results.count(True)} passed, {results.count(False)} failed")
    return 0 if all(results) else 1


def xdotool(*arguments):
    return subprocess.run(["xdotool", *arguments], check=True, capture_output=True, text=True,
                          timeout=PATIENCE).stdout.split()


def start_accessibility_bus():
    """Asking the session bus for the accessibility bus starts it; the answer comes once it is
    up."""
    Gio.bus_get_sync(Gio.BusType.SESSION).call_sync(
        "org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None,
        GLib.VariantType("(s)"), Gio.DBusCallFlags.NONE, PATIENCE * 1000)
