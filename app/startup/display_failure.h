// SPDX-FileCopyrightText: 2026 The Murkden developers
// SPDX-License-Identifier: MIT
#pragma once

#include "held_messages.h"

#include <QString>

// Which display Qt may try, and the game's line when its display fails: which display that was,
// as Qt and the environment tell, and what the player can do. These only read what they are
// given and the environment, so they may be called from any thread.

// Whether Qt may try Wayland: in a Wayland session, or when asked for it, by the environment or
// by the program's arguments, where Qt takes -platform (or --platform) and the name after it.
bool mayTryWayland(int argc, char *argv[]);

// The line for Qt's failure to open a display, from Qt's fatal message and what Qt said before it.
QString cannotOpenDisplay(const QList<HeldMessage> &saidBefore, const QString &qtFatalMessage);

// The line for a display that has gone away, when message is what Qt says of that; otherwise none.
QString displayGoneAway(const QString &message);
