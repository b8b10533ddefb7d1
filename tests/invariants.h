// SPDX-FileCopyrightText: 2026 The Murkden developers
// SPDX-License-Identifier: MIT
#pragma once

#include "messageboxes.h"

#include <QList>
#include <QString>

class Form1;

// What the window shows at one moment: the scene number, both texts and which items are held.
struct Snapshot
{
    QString scene;
    QString description;
    QString prompt;
    QList<bool> items; // Image3 to Image11

    bool operator==(const Snapshot &other) const
    {
        return scene == other.scene && description == other.description && prompt == other.prompt
            && items == other.items;
    }
    bool operator!=(const Snapshot &other) const { return !(*this == other); }
};

Snapshot snapshot(const Form1 &form);

// What every press must keep true, whatever the player typed: checked from what the window showed
// before and after it and the boxes it brought. Returns what is wrong, or nothing.
QString brokenInvariant(const Snapshot &before, const Snapshot &after, const QString &typed,
    const QList<MessageBoxes::Box> &boxes);

// Types the command into the box, presses Go, and checks the press against the invariants, with
// the boxes that it brought. Returns what is wrong, or nothing.
QString pressAndCheck(Form1 &form, const QString &typed, MessageBoxes &boxes);

// Every command word the game knows.
extern const QStringList commandWords;
