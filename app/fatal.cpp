// SPDX-FileCopyrightText: 2026 The Murkden developers
// SPDX-License-Identifier: MIT
#include "fatal.h"

#include <QApplication>
#include <QList>
#include <QMessageBox>
#include <QMutex>
#include <QStringList>
#include <QWindow>
#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <unistd.h>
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
// Qt's messages until the window first shows, made at run time. Qt's platforms say them from
// more than one thread, so the list is only touched under its lock.
QBasicMutex heldLock;
QList<Held> *held = nullptr;
// Until the display is open, a fatal error of Qt's is its failure to open it.
std::atomic_bool displayOpen = false;

void say(const QString &why)
{
    std::fprintf(stderr, "murkden: %s\n", qUtf8Printable(why));
}

// Set once the program is ending with the game's line, which is then the last thing said: Qt's
// other threads may still have something to say about the display that went away, and end the
// program themselves once they have said it, so they wait for the end instead.
std::atomic_bool ending = false;

[[noreturn]] void waitForTheEnd()
{
    for (;;)
        pause();
}

[[noreturn]] void end(const QString &why)
{
    // Qt's Wayland platform may find the compositor gone on two threads at once: the first says
    // the line and ends the program.
    if (ending.exchange(true))
        waitForTheEnd();
    say(why);
    std::_Exit(EXIT_FAILURE);
}

// What Qt tried to open the window with, as its platform plugins' loader told before giving up.
struct Attempts
{
    bool wayland = false; // a Wayland plugin was loaded, and could not connect
    bool x11 = false; // the same for the X11 one
    bool waylandMissing = false; // Qt was asked for a Wayland plugin that is not installed
    bool waylandInstalled = false;
};

Attempts attempts(const QString &qtFatalMessage)
{
    Attempts tried;
    const QMutexLocker lock(&heldLock);
    for (const Held &message : held ? std::as_const(*held) : QList<Held>()) {
        if (qstrcmp(message.category, "qt.qpa.plugin") != 0)
            continue;
        const QString plugin = message.message.section(u'"', 1, 1);
        if (message.message.startsWith(u"Could not load the Qt platform plugin")) {
            tried.wayland |= plugin.startsWith(u"wayland");
            tried.x11 |= plugin == u"xcb";
        } else if (message.message.startsWith(u"Could not find the Qt platform plugin")) {
            tried.waylandMissing |= plugin.startsWith(u"wayland");
        }
    }
    tried.waylandInstalled
        = qtFatalMessage.section(u"Available platform plugins are:"_s, 1).contains(u"wayland");
    // Qt's default on Linux, should its loader have been silenced.
    if (!tried.wayland && !tried.x11)
        tried.x11 = true;
    return tried;
}

// Why the display could not be opened, naming what was tried, and what the player can do.
QString noDisplay(const QString &qtFatalMessage)
{
    const Attempts tried = attempts(qtFatalMessage);
    const QString x11 = qEnvironmentVariable("DISPLAY");
    if (tried.waylandMissing && x11.isEmpty())
        return u"the game's window needs an X11 display, as Qt's Wayland plugin is not "
               u"installed, and only Wayland's is set (WAYLAND_DISPLAY, but no DISPLAY); start "
               u"Murkden in a desktop session that runs XWayland, which sets DISPLAY, or install "
               u"qt6-wayland"_s;
    if (!tried.wayland && x11.isEmpty())
        return u"there is no display to open the game's window on (%1); start Murkden from a "
               u"desktop session"_s.arg(tried.waylandInstalled
                       ? u"neither WAYLAND_DISPLAY nor DISPLAY is set"_s
                       : u"DISPLAY is not set"_s);
    QStringList displays;
    if (tried.wayland) {
        // libwayland's own default, which it looks for in the runtime folder.
        const QString wayland = qEnvironmentVariable("WAYLAND_DISPLAY", u"wayland-0"_s);
        displays << u"the Wayland display \"%1\""_s.arg(wayland)
                + (!wayland.startsWith(u'/') && qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")
                        ? u" (XDG_RUNTIME_DIR is not set)"_s
                        : QString());
    }
    if (tried.x11 && !x11.isEmpty())
        displays << u"the X11 display \"%1\""_s.arg(x11);
    QString why = u"cannot open the game's window on "_s + displays.join(u" nor on "_s);
    if (tried.x11 && x11.isEmpty())
        why += u", and DISPLAY is not set for X11"_s;
    return why + u"; start Murkden from a desktop session"_s;
}

// libwayland writes its errors straight to stderr, where they would come before the game's own
// line. Passed to Qt's messages, they are held back like those. The library is Qt's Wayland
// plugin's own, loaded here only where it is installed and Qt may try Wayland: in a Wayland
// session, or when asked for it.
void onWaylandLog(const char *format, va_list arguments)
{
    qWarning("%s", qUtf8Printable(QString::vasprintf(format, arguments).trimmed()));
}

void takeWaylandLog()
{
    if (qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") && qgetenv("XDG_SESSION_TYPE") != "wayland"
        && !qgetenv("QT_QPA_PLATFORM").contains("wayland"))
        return;
    using Handler = void (*)(const char *, va_list);
    void *wayland = dlopen("libwayland-client.so.0", RTLD_LAZY | RTLD_LOCAL);
    if (!wayland)
        return;
    if (auto setHandler
        = reinterpret_cast<void (*)(Handler)>(dlsym(wayland, "wl_log_set_handler_client")))
        setHandler(onWaylandLog);
}

void onMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (ending)
        waitForTheEnd();
    // What Qt's xcb and Wayland platforms say when the server has gone, before they end the
    // program themselves.
    if (message.startsWith(u"The X11 connection broke"))
        end(u"the X11 display \"%1\" has gone away, and the game with it"_s.arg(
            qEnvironmentVariable("DISPLAY")));
    if (message.startsWith(u"The Wayland connection broke"))
        end(u"the Wayland display \"%1\" has gone away, and the game with it"_s.arg(
            qEnvironmentVariable("WAYLAND_DISPLAY", u"wayland-0"_s)));
    if (type == QtFatalMsg) {
        // Before the display is open, Qt's fatal error is its failure to open it, in words that
        // send the player off to reinstall.
        if (!displayOpen)
            end(noDisplay(message));
        // Any other is a fault of the program's, an assertion or a misuse of Qt: Qt ends the
        // program with an abort once this returns, which leaves a developer a core to read.
        say(message.section(u'\n', 0, 0));
        return;
    }
    {
        const QMutexLocker lock(&heldLock);
        if (held) {
            held->append(
                {type, context.file, context.line, context.function, context.category, message});
            return;
        }
    }
    qtHandler(type, context, message);
}

// Lets the held messages through, in their order, and every message from then on.
void replayHeld()
{
    const QMutexLocker lock(&heldLock);
    if (!held)
        return;
    for (const Held &message : std::as_const(*held))
        qtHandler(message.type,
            QMessageLogContext(message.file, message.line, message.function, message.category),
            message.message);
    delete std::exchange(held, nullptr);
}

// Waits for the window's first exposure: a Wayland compositor shows a window only after the
// window is made, whatever Qt said on the way, so a compositor that goes away before then leaves
// the player the game's one line.
class FirstExposure : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    bool eventFilter(QObject *window, QEvent *event) override
    {
        if (event->type() == QEvent::Expose && static_cast<QWindow *>(window)->isExposed()) {
            replayHeld();
            deleteLater();
        }
        return false;
    }
};

} // namespace

void catchFatalErrors()
{
    held = new QList<Held>;
    qtHandler = qInstallMessageHandler(onMessage);
    takeWaylandLog();
}

void displayOpened()
{
    displayOpen = true;
}

void windowMade(QWidget &window)
{
    window.winId();
    window.windowHandle()->installEventFilter(new FirstExposure(window.windowHandle()));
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

#include "fatal.moc"
