// SPDX-FileCopyrightText: 2026 The Murkden developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

// What a screen reader says after a press, wherever the focus is. With nothing listening, say()
// does nothing at all.
// Since Qt 6.8 it is an announcement of Qt's own, and the focus's own description is enough for
// a new scene: Qt then tells assistive technology of each change of a description, and a screen
// reader speaks a change of the focus's. Before it, it is a notification that only assistive
// technology sees: never shown, so it paints nothing, takes no input and never touches the
// window's layout. Each say() tells assistive technology that it has just appeared with the
// text, and a screen reader speaks a notification as it appears.
// It has Q_OBJECT because the application's accessibility factory knows it by its class name.
class Announcement : public QWidget
{
    Q_OBJECT

public:
    explicit Announcement(QWidget *parent);

    static constexpr bool focusDescriptionIsSpoken = QT_VERSION >= QT_VERSION_CHECK(6, 8, 0);

    void say(const QString &text);
};
