// SPDX-FileCopyrightText: 2026 The Murkden developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <cstdint>
#include <functional>

// Stands in for the player at every message box that comes up: notes what it shows and
// dismisses it, as a player would. A box opens in the middle of a press, so it watches from a
// repeating timer started before the press; a single one-shot timer can fire before the box is up
// and leave the test hanging.
class MessageBoxes : public QObject
{
    Q_OBJECT

public:
    enum class Dismiss : std::uint8_t { ClickOk, Enter, Space, Escape, CloseWindow };

    struct Box
    {
        QString text;
        QString title;
        QMessageBox::Icon icon;
        QMessageBox::StandardButtons buttons;
        int buttonCount;
        QWidget *parent;
    };

    // Looks for a box every interval milliseconds (0: whenever events are processed).
    explicit MessageBoxes(Dismiss how = Dismiss::ClickOk, int interval = 5);

    // The boxes seen since the last call, oldest first.
    QList<Box> take();

    // Runs while each box is open, before it is dismissed.
    std::function<void(QMessageBox *)> whileOpen;

    // What went wrong at the boxes, if anything: a box that never took the keyboard, or one that
    // stayed open after it was dismissed (it is then closed by force).
    QString trouble;

private:
    void look();

    Dismiss how;
    QTimer timer;
    QList<Box> seen;
    QPointer<QMessageBox> dismissed;
};
