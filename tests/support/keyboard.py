# SPDX-FileCopyrightText: 2026 The Murkden developers
# SPDX-License-Identifier: MIT
"""A player's keyboard, whichever way the test reaches it: each kind says how one key goes down
or up, and this says how keys are tapped, combined and typed. Keys are named as X names them
("Control_L", "a", "space", "Tab")."""

# The short names of a combination ("ctrl+a", as xdotool writes it), and the characters typed
# that X names otherwise.
NAMES = {"ctrl": "Control_L", "shift": "Shift_L", "alt": "Alt_L", " ": "space"}


class Keyboard:
    def key(self, name, pressed):
        """Presses the key of this name, or lets it go."""
        raise NotImplementedError

    def flush(self):
        """Returns once every key so far has reached the compositor."""

    def close(self):
        """Lets the keyboard go."""

    def tap(self, *names):
        """Presses the keys in turn, then lets them go, the last first."""
        for name in names:
            self.key(name, True)
        for name in reversed(names):
            self.key(name, False)
        self.flush()

    def keys(self, combination):
        """Taps a combination such as "ctrl+a", "shift+Tab" or "Alt+F4"."""
        self.tap(*(NAMES.get(key.lower(), key) for key in combination.split("+")))

    def type(self, text):
        """Types the text, one key a character."""
        for character in text:
            self.tap(NAMES.get(character, character))
