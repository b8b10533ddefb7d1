// SPDX-FileCopyrightText: 2026 The Murkden developers
// SPDX-License-Identifier: MIT
#include "held_messages.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

// Messages collect in a list until the window's first exposure, when an event filter replays them
// through the given handler. The released flag, guarded by the same lock as the list, then makes
// hold() return false, which leaves a message to its caller. It is never reset.
bool HeldMessages::hold(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    const QMutexLocker locked(&lock);
    if (released)
        return false;
    held.append({type, context.file, context.line, context.function, context.category, message});
    return true;
}

QList<HeldMessage> HeldMessages::messages() const
{
    const QMutexLocker locked(&lock);
    return held;
}

void HeldMessages::release(QtMessageHandler handler)
{
    // Held through the whole replay, so another thread's hold() waits until the older messages are
    // out. The handler must not call back into this object: the lock is not recursive.
    const QMutexLocker locked(&lock);
    if (released)
        return;
    for (const HeldMessage &message : std::as_const(held))
        handler(message.type,
            QMessageLogContext(message.file, message.line, message.function, message.category),
            message.message);
    held.clear();
    released = true;
}

namespace {

// Releases the messages at the window's first exposure, and goes.
class FirstExposure : public QObject
{
    Q_OBJECT

public:
    FirstExposure(QWindow *window, HeldMessages &messages, QtMessageHandler handler)
        : QObject(window)
        , messages(messages)
        , handler(handler)
    {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject *window, QEvent *event) override
    {
        // Qt also sends Expose when a window stops being exposed.
        if (event->type() == QEvent::Expose && static_cast<QWindow *>(window)->isExposed()) {
            messages.release(handler);
            // Deferred, as the filter is still running; a second exposure before then finds
            // nothing to release.
            deleteLater();
        }
        return false;
    }

private:
    HeldMessages &messages;
    QtMessageHandler handler;
};

} // namespace

void HeldMessages::releaseOnFirstShow(QWidget &window, QtMessageHandler handler)
{
    // Forces the native window into being; until then windowHandle() may be null.
    window.winId();
    new FirstExposure(window.windowHandle(), *this, handler);
}

#include "held_messages.moc"
