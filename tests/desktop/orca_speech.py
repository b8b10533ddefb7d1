#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Murkden developers
# SPDX-License-Identifier: MIT
"""What a player hears from the game with the Orca screen reader, playing by keyboard and with
one click.

Run in a desktop session (tests/tools/session --desktop), with the environment that the suite
gives every test (tests/CMakeLists.txt):  orca_speech.py
or so in a Wayland session (tests/tools/session --wayland[=mutter|kwin]), where the game runs
natively on Wayland, as a Wayland desktop starts it, and Orca keeps the session's X display, as
such a desktop gives it one through XWayland (Orca starts on none without). The player's keys go
through the compositor: weston reads them in its window on the X server, Mutter from its remote
desktop service, KWin from its fake input.

Orca runs as on a desktop, with a private home, speaking through speech-dispatcher and espeak-ng
into a PulseAudio null sink (speech-dispatcher hangs without a sound server). Its debug log goes
to a terminal, where Python writes line by line; its "SPEECH OUTPUT" lines are what it says.
"""
import functools
import os
import pty
import queue
import re
import subprocess
import tempfile
import threading
import time
import unittest

import game
from desktop import PATIENCE, call, find, session_bus, start_accessibility_bus, until, xdotool
from gi.repository import Gio  # after desktop, which asks gi for Gio 2.0
from fake_input import FakeKeyboard
from mutter import RemoteKeyboard
from scenes import AXE, BOX_TITLE, CAVE, GO, HALLWAY, OUTSIDE, RAN_AWAY, START, WINDOW_TITLE
from toplevels import toplevels
from x_keyboard import XKeyboard

# The game's own words, which Orca says among words of its own: a role, a state, the keys it
# echoes, which differ from one Orca to the next. What Orca says is judged by the game's words in
# it alone: the words of a scene, its question, the run-away box, the window's and the box's
# titles and the buttons.
SCENES = (START, CAVE, HALLWAY, AXE, OUTSIDE)
GAME_WORDS = sorted({*(s.description for s in SCENES), *(s.prompt for s in SCENES), RAN_AWAY,
                     WINDOW_TITLE, BOX_TITLE, "Go", "OK"}, key=len, reverse=True)


def game_words(said):
    """The game's words in what Orca said, in their order, each where it stands as words of its
    own (longest first, so that "Go" in a scene is the scene's)."""
    for counted, run in Orca.runs_as_said().items():
        said = said.replace(counted, run)
    found = []
    for words in GAME_WORDS:
        for match in re.finditer(rf"(?<!\w){re.escape(words)}(?!\w)", said):
            found.append((match.start(), words))
        said = said.replace(words, "\0" * len(words))
    return [words for _, words in sorted(found)]


def says(said, expected):
    """Whether Orca said what was expected, and nothing more of the game's."""
    return game_words(said) == game_words(expected)


# What a screen reader must listen for to hear a new window: its activation, and the focus in it,
# as the accessibility bus's registry lists what its clients listen for. Qt tells of nothing
# that nobody listens for, and Orca says that it is on before it listens.
NEW_WINDOW = {"Window:Activate:", "Object:StateChanged:Focused"}


# The walk's presses of Go, from the start: the command typed, the scene then, and what a screen
# reader is to present of it.
PRESSES = [("go in", CAVE, str(CAVE)),
           ("keep walking", HALLWAY, str(HALLWAY)),
           ("xyz", HALLWAY, HALLWAY.prompt),  # nothing changes
           ("xyz", HALLWAY, HALLWAY.prompt),  # nor again
           ("left", AXE, str(AXE)),
           ("quit", AXE, AXE.prompt)]  # only the scene number changes


def listened_for(bus):
    """What the clients of the accessibility bus listen for, as its registry says."""
    (events,) = call(bus, "org.a11y.atspi.Registry", "/org/a11y/atspi/registry",
                     "org.a11y.atspi.Registry", "GetRegisteredEvents", answer="(a(ss))")
    return {event for _, event in events}


class Orca:
    """Orca itself, and what it says, utterance by utterance. What differs from one Orca to the
    next is learnt here alone."""

    # Orca 48 and later keep what they last read of an object (its description among it) for up
    # to two seconds, and say in their log when they forget it: a player takes longer than that
    # to type or to read a box, so the test waits for it with an Orca that forgets so.
    FORGETS_FROM = 48
    FORGETS = re.compile(r"GENERATOR: Clearing cache\.|Invalidating .*Generator\.description")

    @staticmethod
    def version():
        """The major version of the Orca installed, as it says it is."""
        said = subprocess.run(["orca", "--version"], capture_output=True, text=True, check=True,
                              timeout=PATIENCE).stdout
        return int(re.search(r"(\d+)\.\d+", said).group(1))

    @staticmethod
    @functools.cache
    def runs_as_said():
        """Each run of one character in the game's words (the blanks of "____ or ____?"), with
        what Orca says for it, in its own words, as its own messages give them: it may say a run
        as a count of the character."""
        from orca import messages
        # Orca 51 renamed it.
        count = getattr(messages, "repeated_char_count", None) or messages.repeatedCharCount
        return {count(run[1], len(run[0])): run[0]
                for words in GAME_WORDS for run in re.findall(r"((\S)\2{2,})", words)}

    def __init__(self, env):
        self.forgets = self.FORGETS if self.version() >= self.FORGETS_FROM else None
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
                elif self.forgets and self.forgets.search(line):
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

    def hear(self, last, of_the_game=True):
        """What Orca says of the game (what has only its own words, such as the keys it echoes,
        left out), up to and including the first utterance for which last() holds. If that does
        not come in time, the walk ends there."""
        heard = []
        deadline = time.monotonic() + PATIENCE
        while time.monotonic() < deadline:
            try:
                said = self.said.get(timeout=max(0, min(1, deadline - time.monotonic())))
            except queue.Empty:
                if self.process.poll() is not None:
                    raise AssertionError(f"Orca ended with status {self.process.returncode}"
                                         f" after saying {heard!r}")
                continue
            if of_the_game and not game_words(said):
                continue
            heard.append(said)
            if last(said):
                return heard
        # The walk ends here; the session ends Orca and the game.
        raise AssertionError(f"Orca said no more in {PATIENCE} s than {heard!r}")


def player_keyboard():
    """The keyboard the player types on: the X server's, or the compositor's own where it reads
    no X server."""
    compositor = os.environ.get("MURKDEN_COMPOSITOR")
    if compositor == "mutter":
        return RemoteKeyboard(session_bus())
    if compositor == "kwin":
        return FakeKeyboard()
    return XKeyboard()


class TestOrcaSpeech(unittest.TestCase):
    """One walk through the game, each thing Orca says checked on its own."""

    def check(self, what, ok, seen):
        with self.subTest(what):
            self.assertTrue(ok, f"Orca said {seen!r}")

    def test_walk(self):
        walk_with_orca(self)


class Played:
    """Orca, and the game started beside it, as play_with_orca() leaves them."""

    def __init__(self, orca, keyboard, murkden, window, on_wayland):
        self.orca, self.keyboard, self.murkden = orca, keyboard, murkden
        self.window, self.on_wayland = window, on_wayland

    def end(self):
        """The game ends before the session's servers, which it would otherwise see go; Orca and
        the sound server end with the session: Orca on its own may take long to say goodbye."""
        self.murkden.terminate()
        self.murkden.wait(PATIENCE)
        self.keyboard.close()


def play_with_orca(test, orca_env=None):
    """Orca started as on a desktop (with orca_env in its environment), then the game once Orca
    listens, with the keyboard; checked by test.check."""
    check = test.check
    home = tempfile.mkdtemp(prefix="home.")  # in the session's own folder, which goes with it
    env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=f"{home}/.config",
               XDG_DATA_HOME=f"{home}/.local/share", XDG_CACHE_HOME=f"{home}/.cache")
    # Daemonised, PulseAudio returns once it takes clients.
    subprocess.run(["pulseaudio", "--daemonize=yes", "-n", "--exit-idle-time=-1",
                    "--load=module-null-sink", "--load=module-native-protocol-unix",
                    f"--log-target=file:{home}/pulseaudio.log"], env=env, check=True,
                   timeout=PATIENCE)
    bus = Gio.DBusConnection.new_for_address_sync(
        start_accessibility_bus(), Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT
        | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)

    # The player's keyboard is there before Orca, as on a desktop. Mutter's is made at a first
    # key, and an Orca that heard that key late, once the game's window was up, would take the
    # window's focus from the key, in silence, and so never say the command box.
    keyboard = player_keyboard()
    orca = Orca(dict(env, **(orca_env or {})))
    # Orca says something once it has started; where it says nothing, hear() ends the walk.
    orca.hear(lambda said: True, of_the_game=False)
    # The player starts the game once Orca is ready for it, as on a desktop, where Orca has long
    # been running.
    check("Orca listens for a new window", until(lambda: NEW_WINDOW <= listened_for(bus)),
          listened_for(bus))
    on_wayland = "WAYLAND_DISPLAY" in env
    murkden = game.start(test, wayland=on_wayland, base=env)
    if on_wayland:
        # The compositor gives the new window the keyboard, and weston's own window on the X
        # server has the X server's.
        check("the window is made", until(lambda: any(
            w.title == WINDOW_TITLE and w.geometry for w in toplevels())), toplevels())
        window = None
        if isinstance(keyboard, XKeyboard):
            window = xdotool("search", "--sync", "--onlyvisible", "--classname", "^weston")[0]
    else:
        window = game.x11_window()
    # What a window manager does with a new window: give it the keyboard.
    if window:
        xdotool("windowfocus", "--sync", window)
    return Played(orca, keyboard, murkden, window, on_wayland)


def walk_with_orca(test):
    """The walk, each thing heard checked by test.check."""
    check = test.check
    played = play_with_orca(test)
    orca, keyboard, murkden = played.orca, played.keyboard, played.murkden
    window, on_wayland = played.window, played.on_wayland

    def hears(what, expected, *action, window_named=True):
        """Acts (a key, or a click on X11), and checks that what Orca then says of the game, up
        to the last utterance expected, is what was expected, one utterance for each, each with
        nothing else of the game's: nothing missed, repeated or stale. Where the window is
        expected first, window_named=False lets it go unnamed on Wayland."""
        if action and action[0] == "key":
            keyboard.keys(action[1])
        elif action:
            xdotool(*action)
        heard = orca.hear(lambda said: says(said, expected[-1]))
        if not window_named and on_wayland and len(heard) == len(expected) - 1:
            expected = expected[1:]
        check(what, len(heard) == len(expected)
              and all(says(said, wanted) for said, wanted in zip(heard, expected)), heard)

    # On Wayland the compositor activates the window as it likes: Orca may come to the command box
    # without naming the window first.
    hears("the window is announced, then the command box named by the question, and the scene",
          [WINDOW_TITLE, START.prompt, START.description], window_named=False)

    def back_to_the_command_box(scene):
        """Shift+Tab back to the command box, which is named by the question (as often as Orca
        likes, as it reads the command in it) and read with the scene, once: nothing stale."""
        orca.forget()
        keyboard.keys("shift+Tab")
        heard = orca.hear(lambda said: says(said, scene.description))
        check("back in the command box, it is named by the question, and the scene is read once",
              len(heard) > 1 and all(says(said, scene.prompt) for said in heard[:-1]), heard)

    # Each press: type over the command box, Tab to Go (read with the scene so far), Space; then
    # what the press is heard as (the new scene, or the question alone where the scene is the same),
    # and the way back to the command box.
    scene = START
    for command, after, expected in PRESSES:
        keyboard.keys("ctrl+a")
        keyboard.type(command)
        hears("Tab to Go reads Go and the scene", ["Go", str(scene)], "key", "Tab")
        hears(f"{command!r} is heard as the new scene, or the question", [expected],
              "key", "space")
        scene = after
        back_to_the_command_box(scene)

    # Running away: the box is read in full, and once it is gone, the window, Go and the scene
    # behind it. On Wayland Orca names the window again only where it learns that the window is
    # active again before it comes to Go, which depends on the compositor and on when Orca reads
    # the key: under a busy KWin 6 it may go straight to Go.
    hears("Tab to Go reads Go and the scene", ["Go", str(scene)], "key", "Tab")
    hears("the box is read as an alert", [BOX_TITLE, RAN_AWAY, "OK"], "key", "space")
    orca.forget()
    hears("after the box, the window, Go and the start are read",
          [WINDOW_TITLE, "Go", str(START)], "key", "Return", window_named=False)
    # With the focus on Go: Space, then a click (on Wayland, where the compositor places the
    # window, Space again).
    hears("Space on Go is heard as the new scene", [str(OUTSIDE)], "key", "space")
    click = ("key", "space") if on_wayland else (
        "mousemove", "--window", window, *map(str, GO), "click", "1")
    hears("a click on Go is heard as the question", [OUTSIDE.prompt], *click)
    back_to_the_command_box(OUTSIDE)

    # With the focus in the command box, Go pressed by its accessibility action, as a screen
    # reader's review mode or a switch device presses it: the new scene is heard all the same.
    keyboard.keys("ctrl+a")
    keyboard.type("go in")
    import pyatspi  # only now: the walk's Orca starts on a bus that no other client has asked for
    (go_button,) = find(game.application(murkden), pyatspi.ROLE_PUSH_BUTTON, "Go")
    orca.forget()
    go_button.queryAction().doAction(0)
    # Orca 48 also says the command box's new name, the new question, as the focus's name.
    heard = orca.hear(lambda said: says(said, str(CAVE)))
    check("Go pressed away from the focus is heard as the new scene",
          says(heard[-1], str(CAVE)) and (heard[:-1] == [] or len(heard) == 2
                                          and says(heard[0], CAVE.prompt)), heard)

    played.end()


if __name__ == "__main__":
    unittest.main(verbosity=2)
