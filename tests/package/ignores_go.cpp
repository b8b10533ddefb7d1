// SPDX-FileCopyrightText: 2026 The Murkden developers
// SPDX-License-Identifier: MIT
// The game started as the program starts it, but deaf to Go: its window shows the first screen,
// and no press ever changes it.

#include "form1.h"
#include "startup.h"

#include <QPushButton>

int main(int argc, char *argv[])
{
    return runGame(argc, argv, [](Form1 &form) { form.Command1->disconnect(); });
}
