// SPDX-FileCopyrightText: 2026 The Murkden developers
// SPDX-License-Identifier: MIT
// Preloaded into the game, answers for Qt which Qt runs it: a point release after the build's,
// as a Qt updated since the game was built answers.
extern "C" const char *qVersion() noexcept
{
    return MURKDEN_ANOTHER_QT;
}
