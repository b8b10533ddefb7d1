// SPDX-FileCopyrightText: 2026 The Murkden developers
// SPDX-License-Identifier: MIT
#include "fatal.h"

#include <QApplication>
#include <QList>
#include <QMessageBox>
#include <cstdio>
#include <cstdlib>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

QtMessageHandler qtHandler = nullptr;

// A message of Qt's from before the display was opened. Qt's contexts point at string literals,
// which outlive it.
struct Held
{
    QtMsgType type;
    const char *file;
    int line;
    const char *function;
    const char *category;
    QString message;
};
QList<Held> *held = nullptr; // while the display is not open yet, made at run time

void say(const QString &why)
{
    std::fprintf(stderr, "murkden: %s\n", qUtf8Printable(why));
}

[[noreturn]] void end(const QString &why)
{
    say(why);
    std::_Exit(EXIT_FAILURE);
}

// Why the display could not be opened, and what the player can do about it.
QString noDisplay()
{
    const QString display = qEnvironmentVariable("DISPLAY");
    if (!display.isEmpty())
        return u"cannot open the game's window on the display \"%1\"; start Murkden from a "
               u"desktop session"_s.arg(display);
    if (!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return u"the game's window needs an X11 display, and only Wayland's is set "
               u"(WAYLAND_DISPLAY, but no DISPLAY); start Murkden in a desktop session that "
               u"runs XWayland, which sets DISPLAY"_s;
    return u"there is no display to open the game's window on (DISPLAY is not set); start "
           u"Murkden from a desktop session"_s;
}

void onMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // Qt's xcb platform says this when the X server has gone, and then ends the program itself.
    if (message.startsWith(u"The X11 connection broke"))
        end(u"the display \"%1\" has gone away, and the game with it"_s.arg(
            qEnvironmentVariable("DISPLAY")));
    if (type == QtFatalMsg) {
        // Before the display is open, Qt's fatal error is its failure to open it, in words that
        // send the player off to reinstall.
        if (held)
            end(noDisplay());
        // Any other is a fault of the program's, an assertion or a misuse of Qt: Qt ends the
        // program with an abort once this returns, which leaves a developer a core to read.
        say(message.section(u'\n', 0, 0));
        return;
    }
    if (held) {
        held->append(
            {type, context.file, context.line, context.function, context.category, message});
        return;
    }
    qtHandler(type, context, message);
}

} // namespace

void catchFatalErrors()
{
    held = new QList<Held>;
    qtHandler = qInstallMessageHandler(onMessage);
}

void displayOpened()
{
    const QList<Held> messages = std::move(*held);
    delete std::exchange(held, nullptr);
    for (const Held &message : messages)
        qtHandler(message.type,
            QMessageLogContext(message.file, message.line, message.function, message.category),
            message.message);
}

void fatal(const QString &what)
{
    say(what);
    // On the offscreen and minimal platforms nobody could see the box, let alone dismiss it.
    const QString platform = QGuiApplication::platformName();
    if (qobject_cast<QApplication *>(QCoreApplication::instance()) && platform != u"offscreen"
        && platform != u"minimal")
        QMessageBox::critical(nullptr, QCoreApplication::applicationName(), what);
    // At once, as Qt's own failures end it: the application and its window are still alive here,
    // and the program's static objects must not be torn down from under them.
    std::_Exit(EXIT_FAILURE);
}
