#pragma once

class QString;

// The game cannot go on: tells the player why, on the terminal and, where a screen shows the
// game, in a message box, then ends the program with status 1.
[[noreturn]] void fatal(const QString &what);
