# SPDX-FileCopyrightText: 2026 The Murkden developers
# SPDX-License-Identifier: MIT
"""A braille display of one line of 40 cells, as brltty drives it, for a screen reader to write
to through BrlAPI and for a test to read as a player's fingers would.

brltty runs its TTY driver on a pseudo-terminal: it draws on that terminal the text of the cells
on show (each cell back through brltty's text table) and reads the terminal's keys as the
display's own (the arrows pan). The test keeps a terminal emulator (pyte) on the other side, so
that what it reads is the screen, not brltty's way of drawing it. BrlAPI listens on the loopback
without authentication, at a port drawn at random that no other server held a moment before;
BRLAPI_HOST and BRLAPI_AUTH tell a client where it is."""
import curses
import os
import pty
import random
import socket
import subprocess
import threading

import pyte

from desktop import PATIENCE

CELLS = 40
# The braille patterns in Unicode, as the terminal draws the cells.
BLANK, LAST_CELL = "\u2800", "\u28ff"
# BrlAPI's port is 4101 plus the number in its host name.
FIRST_PORT = 4101


def free_port_number():
    """A number whose BrlAPI port is free on the loopback now, drawn at random: the runs of a
    suite beside each other do not ask the same one at once."""
    for number in random.sample(range(1, 60000 - FIRST_PORT), 200):
        with socket.socket() as probe:
            try:
                probe.bind(("127.0.0.1", FIRST_PORT + number))
            except OSError:
                continue
            return number
    raise AssertionError("no BrlAPI port free on the loopback")


def joined(read, last, window):
    """What has been read so far, with the next window after the last one. A last window whose
    word runs to its last cell may have been cut there: where the next window begins with that
    word, the cut part is shown again there, so it goes; where it begins with something else, the
    word goes on in it. Otherwise a window ends at a word."""
    if last.endswith(" ") or window.startswith(" "):
        return f"{read.rstrip()} {window}"
    cut = last.split(" ")[-1]
    if window.split(" ")[0].startswith(cut):
        return read[:-len(cut)] + window
    return read + window


class Display:
    """brltty on a terminal of its own, and what that terminal shows."""

    TERM = "vt100"

    def __init__(self, folder):
        # The test keeps the terminal's device open too: until brltty opens it, the terminal
        # would read as hung up.
        terminal, self.device = pty.openpty()
        self.terminal = terminal
        self.host = f"127.0.0.1:{free_port_number()}"
        self.env = {"BRLAPI_HOST": self.host, "BRLAPI_AUTH": "none"}
        writable = os.path.join(folder, "brltty")
        os.makedirs(writable, exist_ok=True)
        self.log = os.path.join(folder, "brltty.log")
        # No screen to read (the screen reader writes the display), no speech, no settings of
        # the machine's: the display and the API alone.
        self.process = subprocess.Popen(
            ["brltty", "--no-daemon", "--quiet", "-b", "tt", "-d", os.ttyname(self.device),
             "-B", f"columns={CELLS},lines=1", "-x", "no", "-s", "no",
             "-A", f"host={self.host},auth=none", "-f", "/dev/null", "-F", "/dev/null",
             "-W", writable, "-U", writable, "-P", os.path.join(writable, "pid"),
             "-L", self.log, "--stay-privileged"],
            env=dict(os.environ, TERM=self.TERM), stdin=subprocess.DEVNULL,
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        curses.setupterm(self.TERM, terminal)
        self.right = curses.tigetstr("kcuf1")  # the key that pans one window on
        self.screen = pyte.Screen(80, 24)
        self.stream = pyte.ByteStream(self.screen)
        self.changed = threading.Condition()
        self.shown = ""
        self.times_changed = 0
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        while True:
            try:
                chunk = os.read(self.terminal, 65536)
            except OSError:  # brltty has gone
                break
            with self.changed:
                self.stream.feed(chunk)
                # The first line is the text of the cells, the second the cells themselves, drawn
                # after it: the display shows something new once all its cells are drawn.
                cells = self.screen.display[1][:CELLS]
                if not all(BLANK <= cell <= LAST_CELL for cell in cells):
                    continue
                shown = self.screen.display[0][:CELLS]
                if shown != self.shown:
                    self.shown = shown
                    self.times_changed += 1
                    self.changed.notify_all()

    def listens(self):
        """Whether BrlAPI takes clients yet."""
        host, port = self.host.split(":")
        with socket.socket() as client:
            return client.connect_ex((host, FIRST_PORT + int(port))) == 0

    def ended(self):
        return self.process.poll() is not None

    def why(self):
        """brltty's last word in its log, where it has ended."""
        try:
            with open(self.log, errors="replace") as log:
                said = log.read().strip().splitlines()
        except OSError:
            said = []
        return said[-1] if said else f"brltty ended with status {self.process.returncode}"

    def wait(self, showing, after=None):
        """Waits until the display shows what showing() holds for, after the change counted
        `after` if given; returns what it shows then, and how many changes it has seen."""
        with self.changed:
            if not self.changed.wait_for(
                    lambda: (after is None or self.times_changed > after)
                    and showing(self.shown), PATIENCE):
                raise AssertionError(f"the display showed no more in {PATIENCE} s than"
                                     f" {self.shown!r}")
            return self.shown, self.times_changed

    def read_on(self, first, done, after=None):
        """The whole line on the display, as a player reads it: from the window for which
        first() holds (after the change counted `after`), panned on window by window until done()
        holds for what has been read."""
        shown, seen = self.wait(first, after)
        read = last = shown
        while not done(" ".join(read.split())):
            os.write(self.terminal, self.right)
            try:
                shown, seen = self.wait(lambda shown: True, after=seen)
            except AssertionError as error:
                raise AssertionError(f"{error}, having read {' '.join(read.split())!r}")
            read, last = joined(read, last, shown), shown
        return " ".join(read.split())

    def close(self):
        self.process.terminate()
        self.process.wait(PATIENCE)
        os.close(self.device)
