// SPDX-FileCopyrightText: 2026 The Murkden developers
// SPDX-License-Identifier: MIT
#pragma once

class QString;

// The game cannot go on: tells the player why, on the terminal and, where a screen shows the
// game, in a message box, then ends the program with status 1.
[[noreturn]] void fatal(const QString &what);

// From here on a failure of Qt's to open the display, or the X server gone, ends the program as
// fatal() does, with status 1 and one line saying why, instead of Qt's abort and its own words.
// Any other fatal error of Qt's (an assertion, a misuse of Qt) is said in the game's one line
// too, and then Qt aborts. Until displayOpened(), Qt's messages are held back: if the display
// cannot be opened they only lead up to that line, and the player sees that line alone.
void catchFatalErrors();

// The display is open: the messages held back reach the terminal after all, and from now on
// every message reaches it at once.
void displayOpened();
