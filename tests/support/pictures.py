# SPDX-FileCopyrightText: 2026 The Murkden developers
# SPDX-License-Identifier: MIT
"""The game's pictures as the source tree has them (app/window/pictures), pixel by pixel: what a
test holds the screen to."""
from pathlib import Path

PICTURES = Path(__file__).resolve().parents[2] / "app" / "window" / "pictures"


def read_bmp(name):
    """A 24-bit picture file as rows of (r, g, b), top row first."""
    data = (PICTURES / name).read_bytes()
    offset, width, height = (int.from_bytes(data[at:at + 4], "little", signed=True)
                             for at in (10, 18, 22))
    stride = (width * 3 + 3) // 4 * 4
    rows = [[tuple(data[offset + y * stride + 3 * x + c] for c in (2, 1, 0)) for x in range(width)]
            for y in range(abs(height))]
    return rows[::-1] if height > 0 else rows
