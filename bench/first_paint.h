// SPDX-FileCopyrightText: 2026 The Murkden developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

// Ends the application as soon as the widget has painted its content for the first time.
class QuitAfterFirstPaint : public QObject
{
    Q_OBJECT

public:
    explicit QuitAfterFirstPaint(QWidget *widget)
        : QObject(widget)
    {
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        return false;
    }
};
