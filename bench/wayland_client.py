# SPDX-FileCopyrightText: 2026 The Murkden developers
# SPDX-License-Identifier: MIT
"""What the benchmarks on Wayland share: a program started natively on the session's compositor
with libwayland's log of its own requests and events (WAYLAND_DEBUG=client) on a pipe, each line
taken at the moment it arrives, and what that log tells of the program's windows and frames."""
import os
import queue
import subprocess
import threading
import time

from game import on_wayland
from process import peak_kilobytes
from toplevels import OBJECT, Windows, parse
from xscreen import ENVIRONMENT

# How long a program may take to show what is waited for.
PATIENCE = 30


class Client:
    """A program on the compositor, as its own log tells of it; with counted (a Counted of
    callgrind.py's), the program under callgrind, which runs it many times slower, so that it
    has more time to show anything, and is quiet only once it has said nothing for longer."""

    def __init__(self, path, environment=None, counted=None):
        variables = dict(on_wayland(ENVIRONMENT), WAYLAND_DEBUG="client", **(environment or {}))
        self.lines = queue.Queue()
        self.patience, self.quiet = (PATIENCE * 10, 0.3) if counted else (PATIENCE, 0.15)
        self.started = time.perf_counter()
        self.process = subprocess.Popen(counted.command if counted else [path], env=variables,
                                        stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.PIPE)
        if counted:
            counted.pid = self.process.pid
        threading.Thread(target=self._read, daemon=True).start()
        self.windows = Windows()
        self.attached = set()  # the surfaces with a buffer attached since their last commit

    def _read(self):
        for line in self.process.stderr:
            self.lines.put((time.perf_counter(), line.decode(errors="replace")))
        self.lines.put((time.perf_counter(), None))

    def next(self, timeout=None):
        """The next message of the log, once it has arrived: (when, request?, interface, number,
        message, arguments). None where the log says nothing more for timeout seconds (by
        default, the program's patience)."""
        deadline = time.perf_counter() + (timeout or self.patience)
        while True:
            try:
                when, line = self.lines.get(timeout=max(0, deadline - time.perf_counter()))
            except queue.Empty:
                return None
            if line is None:
                raise SystemExit(f"{self.process.args[0]} ended with status {self.process.wait()}")
            # In the program's own log, what it sent is a request.
            if parsed := parse(line):
                _, request, interface, number, message, arguments = parsed
                self.windows.follow("", request, interface, number, message, arguments)
                attach = request and (interface, message) == ("wl_surface", "attach")
                if attach and OBJECT.search(arguments):  # a buffer, not none
                    self.attached.add(number)
                return when, request, interface, number, message, arguments

    @property
    def toplevels(self):
        """The program's windows not yet destroyed: each xdg_toplevel's number, and its
        wl_surface's."""
        return {window.toplevel[1]: window.wl_surface[1]
                for window in self.windows.all if not window.gone}

    @property
    def main(self):
        """The number of the first window's wl_surface."""
        return self.windows.all[0].wl_surface[1] if self.windows.all else None

    def frame(self, surface=None, after=None):
        """Waits until the program commits a new frame to a surface (its first window's, unless
        another is named), a buffer attached; with after, only once the program has had an
        event for which after(interface, message, arguments) holds. Returns when the frame's
        commit arrived."""
        waiting = after is None
        while (got := self.next()) is not None:
            when, request, interface, number, message, arguments = got
            if not request and not waiting and after(interface, message, arguments):
                waiting = True
            elif (request and waiting and interface == "wl_surface" and message == "commit"
                  and number == (surface or self.main) and number in self.attached):
                self.attached.discard(number)
                return when
            elif request and interface == "wl_surface" and message == "commit":
                self.attached.discard(number)
        raise SystemExit(f"{self.process.args[0]} showed nothing new for {self.patience} seconds")

    def event(self, interface, message):
        """Waits for the program to get an event such as ("wl_keyboard", "enter")."""
        deadline = time.perf_counter() + self.patience
        while time.perf_counter() < deadline and (got := self.next()) is not None:
            if not got[1] and got[2:5:2] == (interface, message):
                return
        raise SystemExit(f"{self.process.args[0]} got no {interface}.{message}")

    def settle(self):
        """Waits until the program has said nothing for a while."""
        while self.next(timeout=self.quiet) is not None:
            pass

    def peak_kilobytes(self):
        return peak_kilobytes(self.process.pid)

    def end(self):
        self.process.kill()
        self.process.wait()


def compositor():
    """The session's compositor, as tests/tools/session names it."""
    return os.environ.get("MURKDEN_COMPOSITOR", "weston")
