// SPDX-FileCopyrightText: 2026 The Murkden developers
// SPDX-License-Identifier: MIT
#pragma once

class QString;

// The game cannot go on: tells the player why, on the terminal and, where a screen shows the
// game, in a message box, then ends the program with status 1.
[[noreturn]] void fatal(const QString &what);

// From here on a fatal error of Qt's ends the program as fatal() does, with status 1 and one
// line saying why, instead of an abort and a core dump; without a display, that line says so.
void catchFatalErrors();
