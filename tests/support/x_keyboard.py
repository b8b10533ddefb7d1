# SPDX-FileCopyrightText: 2026 The Murkden developers
# SPDX-License-Identifier: MIT
"""The X server's keyboard ($DISPLAY), on which the keys go down and up as a player's would
(XTEST): the game reads it on X11, and weston in its window on that X server."""
import os

from Xlib import X, XK, display
from Xlib.ext import xtest

from keyboard import Keyboard


class XKeyboard(Keyboard):
    def __init__(self):
        self.screen = display.Display(os.environ["DISPLAY"])

    def key(self, name, pressed):
        code = self.screen.keysym_to_keycode(XK.string_to_keysym(name))
        if not code:
            raise AssertionError(f"the X server's keyboard has no key {name!r}")
        xtest.fake_input(self.screen, X.KeyPress if pressed else X.KeyRelease, code)

    def flush(self):
        self.screen.sync()

    def close(self):
        self.screen.close()
