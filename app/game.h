// SPDX-FileCopyrightText: 2026 The Murkden developers
// SPDX-License-Identifier: MIT
#pragma once

#include <functional>

class Form1;

// Starts the game as the program does: makes sure there is a display, sets up the application,
// builds and shows the window and runs until it is closed. Returns the program's exit status.
// onShown is for the benchmarks, which start the game exactly so and stop it after it is shown.
int runGame(int argc, char *argv[], const std::function<void(Form1 &)> &onShown = {});
