// SPDX-FileCopyrightText: 2026 The Murkden developers
// SPDX-License-Identifier: MIT
#pragma once

class QString;
class QWidget;

// The game cannot go on: tells the player why, on the terminal and, where a screen shows the
// game, in a message box, then ends the program with status 1.
[[noreturn]] void fatal(const QString &what);

// From here on a failure of Qt's to open the display, or the display gone, ends the program as
// fatal() does, with status 1 and one line saying why, instead of Qt's abort and its own words.
// Any other fatal error of Qt's (an assertion, a misuse of Qt) is said in the game's one line
// too, and then Qt aborts. Qt's other messages are held back until the window first shows: if
// the display cannot be opened, or goes away before then, they only lead up to that line, and
// the player sees that line alone. Call it before the application is made.
void catchFatalErrors();

// The display is open: from now on a fatal error of Qt's is a fault of the program's.
void displayOpened();

// The game's window is made, and not shown yet: once it first shows, the messages held back
// reach the terminal after all, and from then on every message reaches it at once.
void windowMade(QWidget &window);
