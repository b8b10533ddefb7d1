#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Murkden developers
# SPDX-License-Identifier: MIT
"""What a player hears from the game with the Orca screen reader, playing by keyboard and with
one click.

Run in a desktop session (tests/session --desktop):  orca_speech.py PATH-TO-MURKDEN

Orca runs as on a desktop, with a private home, speaking through speech-dispatcher and espeak-ng
into a PulseAudio null sink (speech-dispatcher hangs without a sound server). Its debug log goes
to a terminal, where Python writes line by line; its "SPEECH OUTPUT" lines are what it says.
"""
import os
import pty
import queue
import re
import subprocess
import sys
import tempfile
import threading
import time

from desktop import PATIENCE, check, start_accessibility_bus, summary, xdotool
from scenes import AXE, CAVE, GO, HALLWAY, OUTSIDE, RAN_AWAY, START

# What Orca says for the keys it echoes, besides the characters typed.
ECHOES = {"space", "tab", "return", "left shift", "left control", "backspace",
          "entire document selected", "Selection deleted.", "Text unselected."}


class Orca:
    """Orca itself, and what it says, utterance by utterance."""

    def __init__(self, env):
        terminal, log = pty.openpty()
        self.process = subprocess.Popen(["orca", "--debug-file=/dev/stdout"], env=env,
                                        stdin=subprocess.DEVNULL, stdout=log,
                                        stderr=subprocess.DEVNULL)
        os.close(log)
        self.said = queue.Queue()
        threading.Thread(target=self._read, args=(terminal,), daemon=True).start()

    def _read(self, terminal):
        spoken = re.compile(r"SPEECH OUTPUT: '(.*)' ?\{")
        rest = b""
        while True:
            try:
                chunk = os.read(terminal, 65536)
            except OSError:  # Orca has gone
                break
            *lines, rest = (rest + chunk).split(b"\n")
            for line in lines:
                found = spoken.search(line.decode(errors="replace"))
                if found:
                    self.said.put(found.group(1).strip())

    def hear(self, last):
        """What Orca says, key echoes left out, up to and including the first utterance for
        which last() holds. If that does not come in time, the walk ends there."""
        heard = []
        deadline = time.monotonic() + PATIENCE
        while time.monotonic() < deadline:
            try:
                said = self.said.get(timeout=deadline - time.monotonic())
            except queue.Empty:
                break
            if len(said) == 1 or said in ECHOES:
                continue
            heard.append(said)
            if last(said):
                return heard
        print(f"FAILED: Orca said no more in {PATIENCE} s than {heard!r}")
        sys.exit(1)  # the session ends Orca and the game


def main():
    home = tempfile.mkdtemp(prefix="home.")  # in the session's own folder, which goes with it
    env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=f"{home}/.config",
               XDG_DATA_HOME=f"{home}/.local/share", XDG_CACHE_HOME=f"{home}/.cache")
    # Daemonised, PulseAudio returns once it takes clients.
    subprocess.run(["pulseaudio", "--daemonize=yes", "-n", "--exit-idle-time=-1",
                    "--load=module-null-sink", "--load=module-native-protocol-unix",
                    f"--log-target=file:{home}/pulseaudio.log"], env=env, check=True,
                   timeout=PATIENCE)
    start_accessibility_bus()

    orca = Orca(env)
    heard = orca.hear(lambda said: said == "Screen reader on.")
    check("Orca starts", heard == ["Screen reader on."], heard)
    subprocess.Popen([sys.argv[1]], env=dict(env, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1"))
    window = xdotool("search", "--sync", "--onlyvisible", "--name", "^Murkden$")[0]
    # What a window manager does with a new window: give it the keyboard.
    xdotool("windowfocus", "--sync", window)

    def hears(what, expected, *action):
        """Acts, and checks that what Orca then says, up to the last utterance expected, is all
        that was expected."""
        if action:
            xdotool(*action)
        heard = orca.hear(lambda said: said == expected[-1])
        check(what, heard == expected, heard)

    hears("the window is announced, then the command box and the scene",
          ["Murkden frame.", "____ or ____? text.", START])

    def back_to_the_box(scene, command):
        """Shift+Tab back to the box, which is read with its text and the scene: nothing stale or
        repeated comes first."""
        xdotool("key", "shift+Tab")
        heard = orca.hear(lambda said: said == scene)
        check("back in the box, the scene is read and nothing else",
              heard[:1] == [command] and heard[-1:] == [scene]
              and not any(said.startswith("notification") for said in heard), heard)

    # Each press: type over the box, Tab to Go (read with the scene so far), Space; then what
    # the press is heard as, and the way back to the box.
    walk = [("go in", CAVE, f"notification {CAVE}"),
            ("keep walking", HALLWAY, f"notification {HALLWAY}"),
            ("xyz", HALLWAY, "notification Left or right?"),  # nothing changes
            ("left", AXE, f"notification {AXE}"),
            ("quit", AXE, "notification Keep going or quit?")]  # only the scene number changes
    scene = START
    for command, after, expected in walk:
        xdotool("key", "ctrl+a")
        xdotool("type", "--delay", "10", command)
        hears("Tab to Go reads Go and the scene", ["Go push button.", scene], "key", "Tab")
        hears(f"{command!r} is heard as the new scene, or the question", [expected],
              "key", "space")
        scene = after
        back_to_the_box(scene, command)

    # Running away: the box is read in full, and once it is gone, Go and the scene behind it.
    hears("Tab to Go reads Go and the scene", ["Go push button.", scene], "key", "Tab")
    hears("the box is read as an alert", ["alert murkden.", RAN_AWAY, "OK push button."],
          "key", "space")
    hears("after the box, the window, Go and the start are read",
          ["Murkden frame.", "Go push button.", START], "key", "Return")
    # With the focus on Go: Space, then a click.
    hears("Space on Go is heard as the new scene", [f"notification {OUTSIDE}"], "key", "space")
    hears("a click on Go is heard as the question", ["notification Go in or go away?"],
          "mousemove", "--window", window, *map(str, GO), "click", "1")
    back_to_the_box(OUTSIDE, "quit")

    # Orca, the game and the sound server end with the session: Orca on its own may take long to
    # say goodbye.
    return summary()


if __name__ == "__main__":
    sys.exit(main())
