// SPDX-FileCopyrightText: 2026 The Murkden developers
// SPDX-License-Identifier: MIT
#pragma once

#include "messageboxes.h"
#include "scenes.h"

#include <QList>
#include <QString>

class Form1;

// What every press must keep true, whatever the player typed: checked from what the window showed
// before and after it and the boxes it brought. Returns what is wrong, or nothing.
QString brokenInvariant(const Sight &before, const Sight &after, const QString &typed,
    const QList<MessageBoxes::Box> &boxes);

// Types the command into the command box, presses Go, and checks the press against the
// invariants, with the message boxes that it brought. Returns what is wrong, or nothing.
QString pressAndCheck(Form1 &form, const QString &typed, MessageBoxes &boxes);
