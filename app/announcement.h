// SPDX-FileCopyrightText: 2026 The Murkden developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

// A notification that only assistive technology sees. It is never shown, so it paints nothing,
// takes no input and never touches the window's layout. Each say() tells assistive technology
// that it has just appeared with the text, and a screen reader speaks a notification as it
// appears, wherever the focus is. With nothing listening, say() does nothing at all.
// Qt 6.8's QAccessibleAnnouncementEvent is the built-in way to say such a thing, once the game
// can require that Qt.
// It has Q_OBJECT because the application's accessibility factory knows it by its class name.
class Announcement : public QWidget
{
    Q_OBJECT

public:
    explicit Announcement(QWidget *parent);

    void say(const QString &text);
};
