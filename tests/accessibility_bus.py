#!/usr/bin/python3
"""What a screen reader hears from the real game: its window, its controls and the change
events after a press, over a real AT-SPI bus in a private X server.

Run in a desktop session (tests/session --desktop):  accessibility_bus.py PATH-TO-MURKDEN
"""
import os
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Gio, GLib  # noqa: E402
import pyatspi  # noqa: E402

# How long the game may take to answer, even under a sanitizer on a busy machine.
PATIENCE = 60

AXE = "You walk along and see an old, rusty axe. It is very sharp. Keep going or quit?"
HALLWAY = ("You have fallen down a large hole, and landed in a hallway filled with flaming "
           "torches. You decide to take one. There is a fork in the path. Left or right?")
CAVE = ("You are in the cave. It is completely dark and you cannot see anything. "
        "Keep walking or quit?")
RAN_AWAY = "You either died or ran away. But be prepared to start over."

results = []


def check(what, ok, seen=None):
    print(("passed: " if ok else "FAILED: ") + what + ("" if ok else f" (saw {seen!r})"))
    results.append(bool(ok))


def xdotool(*arguments):
    return subprocess.run(["xdotool", *arguments], check=True, capture_output=True, text=True,
                          timeout=PATIENCE).stdout.split()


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
    # Asking the session bus for the accessibility bus starts it; the answer comes once it is up.
    Gio.bus_get_sync(Gio.BusType.SESSION).call_sync(
        "org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None,
        GLib.VariantType("(s)"), Gio.DBusCallFlags.NONE, PATIENCE * 1000)
    # The focused control's description as it changes: what a screen reader speaks after a press.
    spoken = []

    def on_description(event):
        if event.source.getState().contains(pyatspi.STATE_FOCUSED):
            spoken.append((event.source.getRoleName(), event.source.description))

    pyatspi.Registry.registerEventListener(on_description,
                                           "object:property-change:accessible-description")
    focused = []

    def on_focus(event):
        if event.detail1:
            focused.append((event.source.getRoleName(), event.source.name))

    pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")
    alerts = []

    def on_window(event):
        if event.source.getRole() == pyatspi.ROLE_ALERT:
            alerts.append([label.name for label in find(event.source, pyatspi.ROLE_LABEL)
                           if label.name])

    pyatspi.Registry.registerEventListener(on_window, "window:activate")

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

    def click(x, y):
        xdotool("mousemove", "--window", window, str(x), str(y), "click", "1")

    # What a window manager does with a new window: give it the keyboard.
    xdotool("windowfocus", "--sync", window)
    until(lambda: any(app and app.name == "murkden" for app in pyatspi.Registry.getDesktop(0)))
    until(lambda: focused)
    apps = [app for app in pyatspi.Registry.getDesktop(0) if app and app.name == "murkden"]
    check("the game is on the accessibility bus", len(apps) == 1, len(apps))
    frames = find(apps[0], pyatspi.ROLE_FRAME, "Murkden")
    check("its window is a frame named Murkden", len(frames) == 1,
          [(w.getRoleName(), w.name) for w in apps[0]])
    frame = frames[0]
    texts = find(frame, pyatspi.ROLE_TEXT)
    check("the command box is named by the prompt",
          [t.name for t in texts] == ["____ or ____?"], [t.name for t in texts])
    check("the focus starts in the command box", focused[:1] == [("text", "____ or ____?")],
          focused)

    def type_command(command):
        """Types into the box and, as a player would, looks that it arrived before going on."""
        xdotool("type", "--delay", "20", command)
        box_text = texts[0].queryText()
        if not until(lambda: box_text.getText(0, -1) == command):
            check(f"the typed {command!r} reached the box", False, box_text.getText(0, -1))

    # With the mouse: type into the box, click Go. The focus is then on Go.
    click(188, 112)
    type_command("go in")
    click(288, 112)
    check("after clicking Go the scene is spoken on Go",
          until(lambda: ("push button", CAVE) in spoken), spoken)

    # With the keyboard only: Tab back to the box, type, Tab to Go, Space.
    spoken.clear()
    xdotool("key", "Tab", "ctrl+a", "BackSpace")
    type_command("keep walking")
    xdotool("key", "Tab", "space")
    check("after Space on Go the new scene is spoken on Go",
          until(lambda: ("push button", HALLWAY) in spoken), spoken)
    spoken.clear()
    xdotool("key", "shift+Tab")
    check("back in the box, its description is the scene",
          until(lambda: texts[0].getState().contains(pyatspi.STATE_FOCUSED))
          and texts[0].description == HALLWAY, texts[0].description)
    xdotool("key", "Tab")

    shown = [g.name for g in find(frame, pyatspi.ROLE_IMAGE)
             if g.getState().contains(pyatspi.STATE_SHOWING) and g.name]
    check("the inventory lists the torch alone", shown == ["Torch"], shown)

    # A message box is an alert that brings its text: take the left fork, quit, press Go again.
    def scene_number():
        return [label.name for label in find(frame, pyatspi.ROLE_LABEL)][-1:]

    for command, shows in (("left", lambda: ("push button", AXE) in spoken),
                           ("quit", lambda: scene_number() == ["2"])):
        xdotool("key", "shift+Tab", "ctrl+a", "BackSpace")
        type_command(command)
        xdotool("key", "Tab", "space")
        check(f"{command!r} takes effect", until(shows), (spoken, scene_number()))
    xdotool("key", "space")
    check("running away comes up as an alert", until(lambda: [RAN_AWAY] in alerts), alerts)
    xdotool("key", "Return")
    check("after the box the game is back at the start", until(lambda: scene_number() == ["1"]),
          scene_number())

    game.kill()
    game.wait()
    print(f"{results.count(True)} passed, {results.count(False)} failed")
    return 0 if all(results) else 1


if __name__ == "__main__":
    sys.exit(main())
