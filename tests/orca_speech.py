#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Murkden developers
# SPDX-License-Identifier: MIT
"""What a player hears from the game with the Orca screen reader, playing by keyboard and with
one click.

Run in a desktop session (tests/session --desktop):  orca_speech.py PATH-TO-MURKDEN
or in a Wayland session (tests/session --wayland), where the game runs natively on Wayland, as a
Wayland desktop starts it, and Orca keeps the session's X display, as such a desktop gives it one
through XWayland (Orca starts on none without).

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
import unittest

from desktop import PATIENCE, start_accessibility_bus, until, xdotool
from scenes import AXE, CAVE, GO, HALLWAY, OUTSIDE, RAN_AWAY, START, WINDOW_TITLE
from toplevels import toplevels

# Orca's own words, as Debian 12's Orca 43 and Debian 13's Orca 48 say them: the window (and
# again once a box has gone, which Orca 48 names with its role or without, as it happens), a
# button, a box, and what is announced. With Qt 6.4 a notification appears and is named by its
# role; with Qt 6.8 Qt's own announcement, or Go's new description, is said alone. The game's own
# words are the same on both.
# Orca 48 also keeps what it last read of an object for up to two seconds, and says when it
# forgets: a player takes longer than that to type or to read a box, so the test waits for it.
ORCA_43 = {"frame": "Murkden frame.", "frame again": {"Murkden frame."},
           "button": "{} push button.", "alert": "alert murkden.",
           "announced": "notification {}", "forgets": None}
ORCA_48 = {"frame": "Murkden frame", "frame again": {"Murkden", "Murkden frame"},
           "button": "{} button.", "alert": "alert murkden.",
           "announced": "{}", "forgets": "GENERATOR: Clearing cache."}


def orca_words():
    version = subprocess.run(["orca", "--version"], capture_output=True, text=True,
                             timeout=PATIENCE).stdout
    major = int(re.search(r"(\d+)\.\d+", version).group(1))
    return ORCA_48 if major >= 48 else ORCA_43


# What Orca says for the keys it echoes, besides the characters typed.
GAME = None  # the program, from the command line

ECHOES = {"space", "tab", "return", "left shift", "left control", "backspace",
          "entire document selected", "Selection deleted.", "Text unselected."}


class Orca:
    """Orca itself, and what it says, utterance by utterance."""

    def __init__(self, env, forgets):
        self.forgets = forgets
        self.forgotten = threading.Condition()
        self.times_forgotten = 0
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
                line = line.decode(errors="replace")
                found = spoken.search(line)
                if found:
                    self.said.put(found.group(1).strip())
                elif self.forgets and self.forgets in line:
                    with self.forgotten:
                        self.times_forgotten += 1
                        self.forgotten.notify_all()

    def forget(self):
        """Waits until Orca has forgotten what it last read of the game, as it does while a
        player types or reads."""
        if not self.forgets:
            return
        with self.forgotten:
            before = self.times_forgotten
            if not self.forgotten.wait_for(lambda: self.times_forgotten > before, PATIENCE):
                raise AssertionError(f"Orca forgot nothing in {PATIENCE} s")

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
        # The walk ends here; the session ends Orca and the game.
        raise AssertionError(f"Orca said no more in {PATIENCE} s than {heard!r}")


class TestOrcaSpeech(unittest.TestCase):
    """One walk through the game, each thing Orca says checked on its own."""

    def check(self, what, ok, seen):
        with self.subTest(what):
            self.assertTrue(ok, f"Orca said {seen!r}")

    def test_walk(self):
        walk_with_orca(self.check)


def walk_with_orca(check):
    home = tempfile.mkdtemp(prefix="home.")  # in the session's own folder, which goes with it
    env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=f"{home}/.config",
               XDG_DATA_HOME=f"{home}/.local/share", XDG_CACHE_HOME=f"{home}/.cache")
    # Daemonised, PulseAudio returns once it takes clients.
    subprocess.run(["pulseaudio", "--daemonize=yes", "-n", "--exit-idle-time=-1",
                    "--load=module-null-sink", "--load=module-native-protocol-unix",
                    f"--log-target=file:{home}/pulseaudio.log"], env=env, check=True,
                   timeout=PATIENCE)
    start_accessibility_bus()

    words = orca_words()
    frame, alert = words["frame"], words["alert"]
    go, ok = words["button"].format("Go"), words["button"].format("OK")
    def announced(said):
        return words["announced"].format(said)
    orca = Orca(env, words["forgets"])
    heard = orca.hear(lambda said: said == "Screen reader on.")
    check("Orca starts", heard == ["Screen reader on."], heard)
    game_env = dict(env, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    on_wayland = "WAYLAND_DISPLAY" in env
    if on_wayland:
        game_env = {name: value for name, value in game_env.items()
                    if name not in ("DISPLAY", "QT_QPA_PLATFORM")}
        game_env.update(XDG_SESSION_TYPE="wayland")
    game = subprocess.Popen([GAME], env=game_env)
    if on_wayland:
        # The compositor gives the new window the keyboard, and its own window on the X server
        # has the X server's.
        check("the window is made", until(lambda: any(
            w.title == WINDOW_TITLE and w.geometry for w in toplevels())), toplevels())
        window = xdotool("search", "--sync", "--onlyvisible", "--classname", "^weston")[0]
    else:
        window = xdotool("search", "--sync", "--onlyvisible", "--name", "^Murkden$")[0]
    # What a window manager does with a new window: give it the keyboard.
    xdotool("windowfocus", "--sync", window)

    def hears(what, expected, *action):
        """Acts, and checks that what Orca then says, up to the last utterance expected, is all
        that was expected; where Orca may say either of several things, expected has the set."""
        if action:
            xdotool(*action)
        heard = orca.hear(lambda said: said == expected[-1])
        check(what, len(heard) == len(expected) and all(
            said in wanted if isinstance(wanted, set) else said == wanted
            for said, wanted in zip(heard, expected)), heard)

    hears("the window is announced, then the command box and the scene",
          [frame, f"{START.prompt} text.", START.description])

    def back_to_the_box(scene, command):
        """Shift+Tab back to the box, which is read as named by the prompt, with its text (the
        command, selected) and the scene: nothing stale or repeated."""
        orca.forget()
        xdotool("key", "shift+Tab")
        heard = orca.hear(lambda said: said == scene.description)
        box = f"{scene.prompt} text."
        check("back in the box, it is named by the prompt, and the scene is read once",
              heard[-1:] == [scene.description] and box in heard
              and all(said in (box, "selected") or said.startswith(command[:-1])
                      for said in heard[:-1]), heard)

    # Each press: type over the box, Tab to Go (read with the scene so far), Space; then what
    # the press is heard as, and the way back to the box.
    walk = [("go in", CAVE, announced(CAVE)),
            ("keep walking", HALLWAY, announced(HALLWAY)),
            ("xyz", HALLWAY, announced(HALLWAY.prompt)),  # nothing changes
            ("xyz", HALLWAY, announced(HALLWAY.prompt)),  # nor again
            ("left", AXE, announced(AXE)),
            ("quit", AXE, announced(AXE.prompt))]  # only the scene number changes
    scene = START
    for command, after, expected in walk:
        xdotool("key", "ctrl+a")
        xdotool("type", "--delay", "10", command)
        hears("Tab to Go reads Go and the scene", [go, str(scene)], "key", "Tab")
        hears(f"{command!r} is heard as the new scene, or the question", [expected],
              "key", "space")
        scene = after
        back_to_the_box(scene, command)

    # Running away: the box is read in full, and once it is gone, Go and the scene behind it.
    hears("Tab to Go reads Go and the scene", [go, str(scene)], "key", "Tab")
    hears("the box is read as an alert", [alert, RAN_AWAY, ok], "key", "space")
    orca.forget()
    hears("after the box, the window, Go and the start are read",
          [words["frame again"], go, str(START)], "key", "Return")
    # With the focus on Go: Space, then a click (on Wayland, where the compositor places the
    # window, Space again).
    hears("Space on Go is heard as the new scene", [announced(OUTSIDE)], "key", "space")
    click = ("key", "space") if on_wayland else (
        "mousemove", "--window", window, *map(str, GO), "click", "1")
    hears("a click on Go is heard as the question", [announced(OUTSIDE.prompt)], *click)
    back_to_the_box(OUTSIDE, "quit")

    # The game ends before the session's servers, which it would otherwise see go; Orca and the
    # sound server end with the session: Orca on its own may take long to say goodbye.
    game.terminate()
    game.wait(PATIENCE)


if __name__ == "__main__":
    GAME = sys.argv[1]
    unittest.main(argv=sys.argv[:1] + sys.argv[2:], verbosity=2)
