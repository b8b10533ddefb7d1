// SPDX-FileCopyrightText: 2026 The Murkden developers
// SPDX-License-Identifier: MIT
#pragma once

class QString;

// The game cannot go on: tells the player why, on the terminal and, where a screen shows the
// game, in a message box, then ends the program with status 1. From the main thread, which shows
// the box.
[[noreturn]] void fatal(const QString &what);

// One line in the game's name on the terminal, from any thread.
void sayLine(const QString &what);
