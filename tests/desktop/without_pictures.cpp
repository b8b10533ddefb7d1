// SPDX-FileCopyrightText: 2026 The Murkden developers
// SPDX-License-Identifier: MIT
// The game started as the program starts it, with its pictures taken out of it, as if they had
// been lost. Built with fixtures/ as its resources instead, it finds a damaged picture.

#include "startup.h"

#include <QtGlobal>

int main(int argc, char *argv[])
{
    Q_CLEANUP_RESOURCE(pictures);
    return runGame(argc, argv);
}
