// SPDX-FileCopyrightText: 2026 The Murkden developers
// SPDX-License-Identifier: MIT
#pragma once

// Qt's warnings in a test run: the known noise of where the tests run is dropped where Qt makes
// it, and any other warning fails the test function that caused it, so that a new warning from
// the game cannot go unseen in a green run. From a test's init(), on the test's main thread.
void failOnQtWarnings();

// The same outside Qt Test, for the fuzz target: any warning that is not noise is said and ends
// the run with an abort, as a broken rule of play does. Before the application is made.
void abortOnQtWarnings();
