// SPDX-FileCopyrightText: 2026 The Murkden developers
// SPDX-License-Identifier: MIT
#pragma once

class QString;

// The game cannot go on: tells the player why, on the terminal and, where a screen shows the
// game, in a message box, then ends the program with status 1. From the main thread, which shows
// the box.
[[noreturn]] void fatal(const QString &what);

// The game's last line, for a failure seen on any thread: says why on the terminal and ends the
// program at once with status 1. The first thread to call it says its line; any other waits for
// the end, so that the line is the last thing said.
[[noreturn]] void endWithLine(const QString &why);

// A thread that calls this once the game's last line is under way waits for the end; otherwise it
// returns at once. From any thread.
void waitIfEnding();

// One line in the game's name on the terminal, from any thread.
void sayLine(const QString &what);
