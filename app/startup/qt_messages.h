// SPDX-FileCopyrightText: 2026 The Murkden developers
// SPDX-License-Identifier: MIT
#pragma once

class QWidget;

// Where Qt's messages go while the game runs. Each of these is called once, from the main thread,
// in this order; the messages themselves may come from any thread.

// From here on every message of Qt's (and libwayland's) comes here first. A failure of Qt's to
// open the display, or the display gone, ends the program with status 1 and one line saying why,
// instead of Qt's abort and its own words. Any other fatal error of Qt's (an assertion, a misuse
// of Qt) is said in the game's one line too, and then Qt aborts. The other messages are held back
// until the window first shows. Before the application is made, with the program's arguments,
// which may ask Qt for a platform as the environment does.
void catchQtMessages(int argc, char *argv[]);

// The display is open: from now on a fatal error of Qt's is a fault of the program's.
void displayOpened();

// The game's window is made, and not shown yet: once it first shows, the messages held back
// reach the terminal after all, and from then on every message reaches it at once.
void windowMade(QWidget &window);
