// SPDX-FileCopyrightText: 2026 The Murkden developers
// SPDX-License-Identifier: MIT
#pragma once

class QString;

// The game cannot go on: tells the player why, on the terminal and, where a screen shows the
// game, in a message box, then ends the program with status 1.
[[noreturn]] void fatal(const QString &what);

// From here on a failure of Qt's that ends the program (no display to open, or the X server
// gone) ends it as fatal() does, with status 1 and one line saying why, instead of Qt's abort
// and its own words. Until displayOpened(), Qt's messages are held back: if the display cannot
// be opened they only lead up to that line, and the player sees that line alone.
void catchFatalErrors();

// The display is open: the messages held back reach the terminal after all, and from now on
// every message reaches it at once.
void displayOpened();
