// SPDX-FileCopyrightText: 2026 The Murkden developers
// SPDX-License-Identifier: MIT
#pragma once

#include <functional>

class Form1;

// Starts the game as the program does: makes sure there is a display, sets up the application,
// builds and shows the window and runs until it is closed. Returns the program's exit status.
// onShown is a benchmark's hook, called once the window is shown: the start-up benchmark stops
// the game after its first paint. It is part of the program's own start-up so that what the
// benchmark measures is this code, not a copy of it that could drift away.
int runGame(int argc, char *argv[], const std::function<void(Form1 &)> &onShown = {});
