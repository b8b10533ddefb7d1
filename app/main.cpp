// SPDX-FileCopyrightText: 2026 The Murkden developers
// SPDX-License-Identifier: MIT
#include "startup.h"

int main(int argc, char *argv[])
{
    return runGame(argc, argv);
}
