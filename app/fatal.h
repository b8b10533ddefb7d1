// SPDX-License-Identifier: MIT
#pragma once

class QString;

// The game cannot go on: tells the player why, on the terminal and, where a screen shows the
// game, in a message box, then ends the program with status 1.
[[noreturn]] void fatal(const QString &what);

// Whether there is a display for the window, as far as can be told before Qt starts: without one
// Qt would abort with a page about reinstalling. Says so in one line when there is none.
bool displayFound();

// From here on a fatal error of Qt's ends the program as fatal() does, with status 1 and one
// line saying why, instead of an abort and a core dump.
void catchFatalErrors();
