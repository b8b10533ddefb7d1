#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Murkden developers
# SPDX-License-Identifier: MIT
"""The inventory as a screen reader finds it on the real AT-SPI bus: the items held are shown,
the others not. (What Orca says after each press is orca_speech.py's.)

Run in a desktop session (tests/session --desktop):  accessibility_bus.py PATH-TO-MURKDEN
"""
import os
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import GLib  # noqa: E402
import pyatspi  # noqa: E402

from desktop import (PATIENCE, check, require, start_accessibility_bus, summary,  # noqa: E402
                     xdotool)
from scenes import GO, TEXT1  # noqa: E402


def find(root, role, name=None):
    """Every object below root with this role (and name)."""
    found = []
    for child in root:
        if child is None:
            continue
        if child.getRole() == role and (name is None or child.name == name):
            found.append(child)
        found += find(child, role, name)
    return found


def main():
    start_accessibility_bus()
    game = subprocess.Popen([sys.argv[1]],
                            env=dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1"))
    window = xdotool("search", "--sync", "--onlyvisible", "--name", "^Murkden$")[0]
    context = GLib.MainContext.default()
    GLib.timeout_add(50, lambda: True)  # wakes the loop below to look again

    def until(happened):
        """Lets events arrive until happened() holds, for at most PATIENCE seconds; says whether
        it did."""
        deadline = time.monotonic() + PATIENCE
        while not happened() and time.monotonic() < deadline:
            context.iteration(True)
        return happened()

    def click(at):
        xdotool("mousemove", "--window", window, *map(str, at), "click", "1")

    # What a window manager does with a new window: give it the keyboard.
    xdotool("windowfocus", "--sync", window)
    until(lambda: any(app and app.name == "murkden" for app in pyatspi.Registry.getDesktop(0)))
    apps = [app for app in pyatspi.Registry.getDesktop(0) if app and app.name == "murkden"]
    require("the game is on the accessibility bus", len(apps) == 1, len(apps))
    frames = find(apps[0], pyatspi.ROLE_FRAME, "Murkden")
    require("its window is a frame named Murkden", len(frames) == 1,
            [(w.getRoleName(), w.name) for w in apps[0]])
    boxes = find(frames[0], pyatspi.ROLE_TEXT)
    require("it has one command box", len(boxes) == 1, len(boxes))
    box_text = boxes[0].queryText()

    def shown():
        return [g.name for g in find(frames[0], pyatspi.ROLE_IMAGE)
                if g.getState().contains(pyatspi.STATE_SHOWING) and g.name]

    check("the inventory starts empty", shown() == [], shown())
    # Into the cave and down the hole, where the torch is picked up.
    for command in ("go in", "keep walking"):
        click(TEXT1)
        xdotool("key", "ctrl+a")
        xdotool("type", "--delay", "20", command)
        if not until(lambda: box_text.getText(0, -1) == command):
            check(f"the typed {command!r} reached the box", False, box_text.getText(0, -1))
        click(GO)
    check("the inventory lists the torch alone", until(lambda: shown() == ["Torch"]), shown())

    game.kill()
    game.wait()
    return summary()


if __name__ == "__main__":
    sys.exit(main())
