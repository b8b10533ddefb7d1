// SPDX-FileCopyrightText: 2026 The Murkden developers
// SPDX-License-Identifier: MIT
#include "qt_messages.h"

#include "display_failure.h"
#include "fatal.h"
#include "held_messages.h"

#include <atomic>
#include <cstdarg>
#include <cstdlib>
#include <dlfcn.h>
#include <unistd.h>

namespace {

// Set once the game's last line is under way: Qt's other threads may still have something to
// say, about the display that went away say, and wait for the end instead of saying it.
std::atomic_bool ending = false;

[[noreturn]] void waitForTheEnd()
{
    for (;;)
        pause();
}

// The game's last line, for a failure seen on any thread. The first thread to say one says it;
// any other waits for the end, so that the line is the last thing said.
void sayLastLine(const QString &line)
{
    if (ending.exchange(true))
        waitForTheEnd();
    sayLine(line);
}

// Says the last line and ends the program at once with status 1.
[[noreturn]] void endWithLine(const QString &why)
{
    sayLastLine(why);
    std::_Exit(EXIT_FAILURE);
}

// Qt's own handler, set before Qt's first message and never changed after.
QtMessageHandler qtHandler = nullptr;
// Made before Qt's first message and never destroyed: Qt's threads may still say something as
// the program ends.
HeldMessages *held = nullptr;
// Until the display is open, a fatal error of Qt's is its failure to open it.
std::atomic_bool displayOpen = false;

void onMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (ending)
        waitForTheEnd();
    if (const QString gone = displayGoneAway(message); !gone.isEmpty())
        endWithLine(gone);
    if (type == QtFatalMsg) {
        // Before the display is open, Qt's fatal error is its failure to open it, in words that
        // send the player off to reinstall.
        if (!displayOpen)
            endWithLine(cannotOpenDisplay(held->messages(), message));
        // Any other is a fault of the program's, an assertion or a misuse of Qt: Qt ends the
        // program with an abort once this returns, which leaves a developer a core to read.
        sayLastLine(message.section(u'\n', 0, 0));
        return;
    }
    if (!held->hold(type, context, message))
        qtHandler(type, context, message);
}

// libwayland writes its errors straight to stderr, where they would come before the game's own
// line. Passed to Qt's messages, they are held back like those.
void onWaylandLog(const char *format, va_list arguments)
{
    qWarning("%s", qUtf8Printable(QString::vasprintf(format, arguments).trimmed()));
}

// The library is Qt's Wayland plugin's own, loaded here only where it is installed and Qt may
// try Wayland.
void takeWaylandLog(int argc, char *argv[])
{
    if (!mayTryWayland(argc, argv))
        return;
    using Handler = void (*)(const char *, va_list);
    void *wayland = dlopen("libwayland-client.so.0", RTLD_LAZY | RTLD_LOCAL);
    if (!wayland)
        return;
    if (auto setHandler
        = reinterpret_cast<void (*)(Handler)>(dlsym(wayland, "wl_log_set_handler_client")))
        setHandler(onWaylandLog);
}

} // namespace

void catchQtMessages(int argc, char *argv[])
{
    held = new HeldMessages;
    qtHandler = qInstallMessageHandler(onMessage);
    takeWaylandLog(argc, argv);
}

void displayOpened()
{
    displayOpen = true;
}

void windowMade(QWidget &window)
{
    held->releaseOnFirstShow(window, qtHandler);
}
