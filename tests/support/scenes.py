# SPDX-FileCopyrightText: 2026 The Murkden developers
# SPDX-License-Identifier: MIT
"""What the Python tests and benchmarks know of the game by heart: its scenes as a screen reader
reads them (the description, then the question), the run-away box, the items, and where a player
clicks into Text1 and on Go."""
from typing import NamedTuple


class Scene(NamedTuple):
    """What Label1 and Label2 show."""
    description: str
    prompt: str

    def __str__(self):
        """The scene as Go's description and the announcement after a press say it."""
        return f"{self.description} {self.prompt}"


START = Scene("This label will tell you where you are, who or what you find, and what you pick "
              "up. Monsters or items appear at the left. On the bottom, after choosing a choice "
              "press go. Go is also start.", "____ or ____?")
CAVE = Scene("You are in the cave. It is completely dark and you cannot see anything.",
             "Keep walking or quit?")
HALLWAY = Scene("You have fallen down a large hole, and landed in a hallway filled with flaming "
                "torches. You decide to take one. There is a fork in the path.", "Left or right?")
AXE = Scene("You walk along and see an old, rusty axe. It is very sharp.", "Keep going or quit?")
OUTSIDE = Scene("You are outside of a dark and scary-loking cave. You have nothing with you but "
                "you want an adventure.", "Go in or go away?")
WINDOW_TITLE, BOX_TITLE = "Murkden", "murkden"
# The window's fixed size, its content without a frame, in logical pixels.
WINDOW_SIZE = (366, 293)
RAN_AWAY = "You either died or ran away. But be prepared to start over."

# Where a player clicks into Text1 and on Go, in the window's coordinates.
TEXT1, GO = (188, 112), (288, 112)


class Item(NamedTuple):
    """An item of the inventory: its control, its picture, its accessible name, and its box in
    the window (x, y, width, height)."""
    control: str
    picture: str
    name: str
    box: tuple


ITEMS = (Item("Image3", "axe.bmp", "Axe", (232, 0, 33, 33)),
         Item("Image4", "knife.bmp", "Knife", (232, 32, 33, 33)),
         Item("Image5", "sword.bmp", "Sword", (232, 64, 33, 33)),
         Item("Image6", "torch.bmp", "Torch", (264, 0, 33, 33)),
         Item("Image7", "pouch.bmp", "Pouch", (264, 32, 33, 33)),
         Item("Image8", "helmet.bmp", "Helmet", (264, 64, 33, 33)),
         Item("Image9", "bronze-coins.bmp", "Bronze coins", (296, 0, 33, 33)),
         Item("Image10", "silver-coins.bmp", "Silver coins", (296, 32, 33, 33)),
         Item("Image11", "gold-coins.bmp", "Gold coins", (296, 64, 32, 32)))
