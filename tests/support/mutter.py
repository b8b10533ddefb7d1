# SPDX-FileCopyrightText: 2026 The Murkden developers
# SPDX-License-Identifier: MIT
"""Mutter's remote desktop service, which types as a player's keyboard would: through it the
Wayland tests ask a window to close, Orca's walk is played, and the benchmarks type a player's
commands."""
from desktop import call
from gi.repository import GLib  # after desktop, which asks gi for Gio 2.0
from keyboard import Keyboard
from Xlib import XK

SERVICE = "org.gnome.Mutter.RemoteDesktop"


class RemoteKeyboard(Keyboard):
    """A session of the service's, on the session bus, once Mutter has started it."""

    def __init__(self, bus):
        self.bus = bus
        (path,) = call(bus, SERVICE, "/org/gnome/Mutter/RemoteDesktop", SERVICE, "CreateSession",
                       answer="(o)")
        self.session = (SERVICE, path, SERVICE + ".Session")
        call(bus, *self.session, "Start")
        # The service's keyboard is made at its first key, which no window gets.
        self.tap("Shift_L")

    def key(self, name, pressed):
        call(self.bus, *self.session, "NotifyKeyboardKeysym",
             GLib.Variant("(ub)", (XK.string_to_keysym(name), pressed)))
