// SPDX-FileCopyrightText: 2026 The Murkden developers
// SPDX-License-Identifier: MIT
#pragma once

// What the whole application shares: its name, which titles the message boxes, the font every
// control uses, and how assistive technology sees the window and its pictures. Call once, after
// the QApplication exists and before Form1 is built.
void setUpApplication();
