// SPDX-FileCopyrightText: 2026 The Murkden developers
// SPDX-License-Identifier: MIT
#include "game.h"

int main(int argc, char *argv[])
{
    return runGame(argc, argv);
}
