# SPDX-FileCopyrightText: 2026 The Murkden developers
# SPDX-License-Identifier: MIT
"""Mutter's remote desktop service, which types as a player's keyboard would: through it the
Wayland tests ask a window to close, and the benchmarks type a player's commands."""
from desktop import call
from gi.repository import GLib  # after desktop, which asks gi for Gio 2.0

SERVICE = "org.gnome.Mutter.RemoteDesktop"


class RemoteKeyboard:
    """A session of the service's, on the session bus, once Mutter has started it."""

    def __init__(self, bus):
        self.bus = bus
        (path,) = call(bus, SERVICE, "/org/gnome/Mutter/RemoteDesktop", SERVICE, "CreateSession",
                       answer="(o)")
        self.session = (SERVICE, path, SERVICE + ".Session")
        call(bus, *self.session, "Start")

    def key(self, keysym, pressed):
        """Presses the key of this X keysym, or lets it go."""
        call(self.bus, *self.session, "NotifyKeyboardKeysym",
             GLib.Variant("(ub)", (keysym, pressed)))
