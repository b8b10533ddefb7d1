// SPDX-FileCopyrightText: 2026 The Murkden developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QMutex>
#include <QString>
#include <QtGlobal>

class QWidget;

// A message of Qt's, kept for later. Qt's contexts point at string literals, which outlive it.
struct HeldMessage
{
    QtMsgType type;
    const char *file;
    int line;
    const char *function;
    const char *category;
    QString message;
};

// Qt's messages, held back until the game's window first shows and then let through in their
// order: should the display fail before then, they only lead up to the game's line about it.
// Every operation may be called from any thread, as Qt's platforms report from more than one: the
// messages are only touched under the lock.
class HeldMessages
{
public:
    // Holds a message back; false once the messages have been let through, when it is not held.
    bool hold(QtMsgType type, const QMessageLogContext &context, const QString &message);

    // What is held back so far.
    QList<HeldMessage> messages() const;

    // Lets the held messages through to handler, in their order, and holds none from then on.
    void release(QtMessageHandler handler);

    // Releases the messages to handler once window, made and not shown yet, first shows. A Wayland
    // compositor shows a window only after it is made, whatever Qt said on the way, so a
    // compositor that goes away before then leaves the player the game's line alone. From the
    // thread of the window.
    void releaseOnFirstShow(QWidget &window, QtMessageHandler handler);

private:
    mutable QMutex lock;
    QList<HeldMessage> held;
    bool released = false;
};
