# SPDX-FileCopyrightText: 2026 The Murkden developers
# SPDX-License-Identifier: MIT
"""What the Python tests and benchmarks know of the game by heart: its scenes as a screen reader
reads them (the description, then the question), the run-away box, the command words, the items,
and where a player clicks into Text1 and on Go. They are scenes.h's, as the build writes them
out (scenes_json.cpp) to the file that MURKDEN_SCENES names, so that both languages know the same
game."""
import json
import os
from typing import NamedTuple


class Scene(NamedTuple):
    """What Label1 and Label2 show."""
    description: str
    prompt: str

    def __str__(self):
        """The scene as Go's description and the announcement after a press say it."""
        return f"{self.description} {self.prompt}"


class Item(NamedTuple):
    """An item of the inventory: its control, its picture, its accessible name, and its area in
    the window (x, y, width, height)."""
    control: str
    picture: str
    name: str
    area: tuple


def known():
    """scenes.h's knowledge, as the build wrote it."""
    path = os.environ.get("MURKDEN_SCENES")
    if not path or not os.path.isfile(path):
        raise SystemExit(f"scenes.py: MURKDEN_SCENES names no file ({path!r}): the build writes "
                         "it, as build/tests/support/scenes.json")
    with open(path) as file:
        return json.load(file)


_known = known()
SCENES = {name: Scene(**texts) for name, texts in _known["scenes"].items()}
START, OUTSIDE, CAVE, HALLWAY, AXE = (SCENES[name] for name in
                                      ("start", "outside", "cave", "hallway", "axe"))
WINDOW_TITLE, BOX_TITLE, RAN_AWAY = _known["windowTitle"], _known["boxTitle"], _known["ranAway"]
COMMAND_WORDS = tuple(_known["commandWords"])
# The window's fixed size, its content without a frame, in logical pixels.
WINDOW_SIZE = tuple(_known["windowSize"])
# Where a player clicks into Text1 and on Go, in the window's coordinates.
TEXT1, GO = tuple(_known["text1Point"]), tuple(_known["goPoint"])
ITEMS = tuple(Item(**dict(item, area=tuple(item["area"]))) for item in _known["items"])
