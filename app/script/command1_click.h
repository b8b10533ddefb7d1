// SPDX-FileCopyrightText: 2026 The Murkden developers
// SPDX-License-Identifier: MIT
#pragma once

class Form1;

// The game: what one press of Go does. Runs the scene rules from first to last against the
// window's controls; a rule sees what the rules before it changed in the same press.
void Command1_Click(Form1 &form);
