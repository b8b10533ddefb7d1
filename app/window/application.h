// SPDX-FileCopyrightText: 2026 The Murkden developers
// SPDX-License-Identifier: MIT
#pragma once

// What the whole application shares: its name, which titles the message boxes, the font every
// control uses, and the accessibility factory through which assistive technology sees the
// window, its pictures and its announcement. Call once, after the QApplication exists and before
// Form1 is built.
void setUpApplication();
