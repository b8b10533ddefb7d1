# SPDX-FileCopyrightText: 2026 The Murkden developers
# SPDX-License-Identifier: MIT
"""KWin's fake input protocol, through which a test types as a player's keyboard would: KWin
takes the keys as its own keyboard's and gives them to the window that has the keyboard.

KWin offers the protocol only to the programs that Plasma names for it, or to every program when
KWin runs with KWIN_WAYLAND_NO_PERMISSION_CHECKS=1, as the test sessions run it. This is a
Wayland client of its own, in the protocol's plain wire format: two objects and three requests
need no client library."""
import os
import socket
import struct

from keyboard import Keyboard

# Linux's key codes (linux/input-event-codes.h), which the protocol takes, for the keys the tests
# type: the rows of letters start at Q, A and Z.
CODES = {"Tab": 15, "Return": 28, "Control_L": 29, "Shift_L": 42, "space": 57}
for first, row in ((16, "qwertyuiop"), (30, "asdfghjkl"), (44, "zxcvbnm")):
    CODES.update((letter, first + i) for i, letter in enumerate(row))

DISPLAY, REGISTRY, CALLBACK, FAKE_INPUT = 1, 2, 3, 4  # the objects' ids, the client's to choose
INTERFACE = "org_kde_kwin_fake_input"
AUTHENTICATE, KEYBOARD_KEY = 0, 10  # its requests, in the order of the protocol's description
KEYBOARD_KEY_SINCE = 4


def string(text):
    """A string as the wire carries it: its length with the closing NUL, then it, padded to 4."""
    data = text.encode() + b"\0"
    return struct.pack("=I", len(data)) + data + b"\0" * (-len(data) % 4)


class FakeKeyboard(Keyboard):
    """The protocol's keyboard, on the session's compositor (WAYLAND_DISPLAY)."""

    def __init__(self):
        self.socket = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self.socket.connect(os.path.join(os.environ["XDG_RUNTIME_DIR"],
                                         os.environ["WAYLAND_DISPLAY"]))
        self.rest = b""
        self.send(DISPLAY, 1, struct.pack("=I", REGISTRY))  # wl_display.get_registry
        offered = {interface: (name, version)
                   for name, interface, version in self.roundtrip(globals_of_registry=True)}
        if INTERFACE not in offered or offered[INTERFACE][1] < KEYBOARD_KEY_SINCE:
            raise AssertionError(f"the compositor offers no keyboard of {INTERFACE}")
        name, _ = offered[INTERFACE]
        self.send(REGISTRY, 0, struct.pack("=I", name) + string(INTERFACE)
                  + struct.pack("=II", KEYBOARD_KEY_SINCE, FAKE_INPUT))  # wl_registry.bind
        self.send(FAKE_INPUT, AUTHENTICATE, string("Murkden's tests") + string("to type"))

    def send(self, target, opcode, arguments):
        self.socket.sendall(struct.pack("=II", target, (8 + len(arguments)) << 16 | opcode)
                            + arguments)

    def events(self):
        """The compositor's events, as they come: (object, opcode, arguments)."""
        while True:
            while len(self.rest) >= 8:
                target, size_opcode = struct.unpack_from("=II", self.rest)
                size = size_opcode >> 16
                if len(self.rest) < size:
                    break
                yield target, size_opcode & 0xFFFF, self.rest[8:size]
                self.rest = self.rest[size:]
            chunk = self.socket.recv(65536)
            if not chunk:
                raise AssertionError("the compositor closed the fake input's connection")
            self.rest += chunk

    def roundtrip(self, globals_of_registry=False):
        """Waits until the compositor has handled every request so far (wl_display.sync), and
        returns the globals the registry told of meanwhile."""
        self.send(DISPLAY, 0, struct.pack("=I", CALLBACK))
        found = []
        for target, opcode, arguments in self.events():
            if target == DISPLAY and opcode == 0:  # wl_display.error
                raise AssertionError(f"the compositor refused a request: {arguments!r}")
            if target == REGISTRY and opcode == 0 and globals_of_registry:  # wl_registry.global
                name, length = struct.unpack_from("=II", arguments)
                interface = arguments[8:8 + length - 1].decode()
                (version,) = struct.unpack_from("=I", arguments, 8 + length + (-length % 4))
                found.append((name, interface, version))
            if target == CALLBACK and opcode == 0:  # wl_callback.done; its id is free again
                return found

    def key(self, name, pressed):
        self.send(FAKE_INPUT, KEYBOARD_KEY, struct.pack("=II", CODES[name], int(pressed)))

    def flush(self):
        self.roundtrip()

    def close(self):
        self.socket.close()
