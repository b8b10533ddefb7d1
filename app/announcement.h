// SPDX-FileCopyrightText: 2026 The Murkden developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

// A notification that only assistive technology sees: it paints nothing and takes no input. Each
// say() shows it anew, and a screen reader speaks a notification as it starts showing, wherever
// the focus is.
// It has Q_OBJECT because the accessibility factory knows it by its class name.
class Announcement : public QWidget
{
    Q_OBJECT

public:
    explicit Announcement(QWidget *parent);

    void say(const QString &text);
};
