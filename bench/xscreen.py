# SPDX-FileCopyrightText: 2026 The Murkden developers
# SPDX-License-Identifier: MIT
"""What the benchmarks in the X server of $DISPLAY share: the programs' environment, and a
connection that sees every new window and its damage."""
import os

import scenes  # what the tests know of the game by heart, on the path that bench/ gives
from Xlib import X, display

# The game's window is told from others by its size.
WINDOW_SIZE = scenes.WINDOW_SIZE

# What changes what Qt loads on a desktop: the programs run without it.
ENVIRONMENT = {name: value for name, value in os.environ.items()
               if name not in ("XDG_CURRENT_DESKTOP", "QT_QPA_PLATFORMTHEME", "QT_STYLE_OVERRIDE",
                               "DESKTOP_SESSION", "KDE_FULL_SESSION", "GNOME_DESKTOP_SESSION_ID",
                               "QT_SCALE_FACTOR", "QT_QPA_PLATFORM", "QT_FONT_DPI")}


def connect():
    """The X server, telling of every window made or mapped on its screen, with DAMAGE ready."""
    screen = display.Display()
    screen.screen().root.change_attributes(event_mask=X.SubstructureNotifyMask)
    screen.damage_query_version()  # DAMAGE takes no other request before this one
    return screen
