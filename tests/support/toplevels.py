# SPDX-FileCopyrightText: 2026 The Murkden developers
# SPDX-License-Identifier: MIT
"""The game's windows as a Wayland compositor was asked for them (xdg-shell), and where it told
its clients that the pointer is, read from the compositor's log of its clients' requests and of
the events it sent: weston's own protocol log, or what libwayland writes for any compositor run
with WAYLAND_DEBUG=server. The session names the log (MURKDEN_COMPOSITOR_LOG). A program's own
log (WAYLAND_DEBUG=client), as the benchmarks read it, is followed alike. Each version's way of
writing a log is learnt here alone."""
import os
import re
from typing import NamedTuple


class Toplevel(NamedTuple):
    """A window as the game asked the compositor for it, object numbers and all."""
    toplevel: tuple  # the client, and the object's number
    surface: tuple  # its xdg_surface
    wl_surface: tuple
    title: str = None
    app_id: str = None
    parent: tuple = None
    min_size: tuple = None
    max_size: tuple = None
    geometry: tuple = None  # x, y, width, height
    buffer_scale: int = None
    closes: int = 0  # the compositor's requests to close it
    gone: bool = False
    # The buffers that the client let go of once this window was gone, before it made another:
    # as Qt's teardown does at the program's end.
    buffers_let_go: int = 0


# As weston 10 and 14 log a request: "client 0x55d0c3a1e8e0 rq wl_surface@14.attach(...)", from 14
# on with "(PID 43)" after the client, and an event with "ev" for "rq". libwayland's log has
# "[ 318733.815] wl_surface@14.attach(...)" for a message that its side received, and " -> "
# before one that it sent; libwayland 1.23 writes "#" for "@" (and in a client's log the event
# queue, "{Default Queue}", before the arrow), and 1.24 the time of day, "[06:06:41.996259]".
# libwayland names no client: such a log has one client at a time.
MESSAGE = re.compile(r"(?:client (\w+)(?: \(PID \d+\))? (rq|ev) |^\[[\d.: ]+\]\s+(?:\{[^}]*\}\s*)?"
                     r"(-> )?)(\w+)[@#](\d+)\.(\w+)\((.*)\)$")
OBJECT = re.compile(r"[@#](\d+)")


def parse(line):
    """The message that a line of a compositor's log, or of a client's (WAYLAND_DEBUG=client),
    tells of, or None: (client, sent, interface, number, message, arguments), where sent says
    whether the side that logs it sent it."""
    found = MESSAGE.search(line.rstrip("\n"))
    if not found:
        return None
    client, kind, arrow, interface, number, message, arguments = found.groups()
    return (client or "", kind == "ev" or arrow is not None, interface, int(number), message,
            arguments)


def messages():
    """Each request and event in the compositor's log, in order: (client, request?, interface,
    number, message, arguments)."""
    with open(os.environ["MURKDEN_COMPOSITOR_LOG"], errors="replace") as log:
        for line in log:
            if parsed := parse(line):
                client, sent, *rest = parsed
                yield (client, not sent, *rest)


class Windows:
    """The windows that a log tells of, message by message: each Toplevel, first made first. A
    client's object numbers are reused once destroyed, so the log is followed in order."""

    def __init__(self):
        self.all = []
        self.by_toplevel, self.by_surface, self.wl_surfaces = {}, {}, {}
        self.last_gone = None

    def change(self, index, **fields):
        self.all[index] = self.all[index]._replace(**fields)

    def follow(self, client, request, interface, number, message, arguments):
        """Follows one message: (client, request?, interface, number, message, arguments)."""
        this = (client, number)
        values = [value.strip() for value in arguments.split(",")]
        ids = [(client, int(i)) for i in OBJECT.findall(arguments)]
        change, windows = self.change, self.all
        if not request:
            if interface == "xdg_toplevel" and message == "close" and this in self.by_toplevel:
                index = self.by_toplevel[this]
                change(index, closes=windows[index].closes + 1)
        elif interface == "xdg_wm_base" and message == "get_xdg_surface":
            self.wl_surfaces[ids[0]] = ids[1]
        elif interface == "xdg_surface" and message == "get_toplevel":
            windows.append(Toplevel(ids[0], this, self.wl_surfaces.get(this)))
            self.by_toplevel[ids[0]] = self.by_surface[this] = len(windows) - 1
            self.last_gone = None
        elif interface in ("wl_buffer", "wl_shm_pool") and message == "destroy":
            if self.last_gone is not None and windows[self.last_gone].toplevel[0] == client:
                change(self.last_gone, buffers_let_go=windows[self.last_gone].buffers_let_go + 1)
        elif interface == "xdg_surface" and message == "set_window_geometry":
            if this in self.by_surface:
                change(self.by_surface[this], geometry=tuple(map(int, values)))
        elif interface == "wl_surface" and message == "set_buffer_scale":
            for index, window in enumerate(windows):
                if window.wl_surface == this and not window.gone:
                    change(index, buffer_scale=int(values[0]))
        elif interface == "xdg_toplevel" and this in self.by_toplevel:
            index = self.by_toplevel[this]
            if message == "set_title":
                change(index, title=arguments.strip('"'))
            elif message == "set_app_id":
                change(index, app_id=arguments.strip('"'))
            elif message == "set_parent":
                change(index, parent=ids[0] if ids else None)
            elif message in ("set_min_size", "set_max_size"):
                change(index, **{message[4:]: tuple(map(int, values))})
            elif message == "destroy":
                change(index, gone=True)
                del self.by_toplevel[this]
                self.last_gone = index


def toplevels():
    """The game's windows in the compositor's log, first made first."""
    windows = Windows()
    for parsed in messages():
        windows.follow(*parsed)
    return windows.all


def pointer_events():
    """The pointer events that the compositor has sent so far, to any client, in order: (client,
    event, arguments) for each enter, leave and motion."""
    return [(client, message, arguments)
            for client, request, interface, _, message, arguments in messages()
            if not request and interface == "wl_pointer"
            and message in ("enter", "leave", "motion")]


def object_number(argument):
    """The number of the object that an argument names, as the log writes it."""
    return int(OBJECT.search(argument).group(1))
