// SPDX-FileCopyrightText: 2026 The Murkden developers
// SPDX-License-Identifier: MIT
// The game started as the program starts it, with a fault of its own once its window is shown:
//   MURKDEN_FAULT=assertion fails_after_start, or without it
// an assertion that fails, as in a debug build, or else a misuse of Qt that Qt finds fatal.

#include "startup.h"

#include <QString>

int main(int argc, char *argv[])
{
    const bool assertion = qEnvironmentVariable("MURKDEN_FAULT") == u"assertion";
    return runGame(argc, argv, [assertion](Form1 &) {
        if (assertion)
            qt_assert_x("Form1", "the window is shown", "fails_after_start.cpp", 1);
        qFatal("a misuse of Qt, once the window is shown");
    });
}
