// SPDX-FileCopyrightText: 2026 The Murkden developers
// SPDX-License-Identifier: MIT
// The game started exactly as the program starts it, ended once its window has first painted.

#include "first_paint.h"
#include "form1.h"
#include "startup.h"

int main(int argc, char *argv[])
{
    return runGame(argc, argv, [](Form1 &form) { new QuitAfterFirstPaint(&form); });
}
