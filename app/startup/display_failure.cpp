// SPDX-FileCopyrightText: 2026 The Murkden developers
// SPDX-License-Identifier: MIT
#include "display_failure.h"

#include <QByteArray>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

// What Qt tried to open the window with, as its platform plugins' loader told before giving up.
struct Attempts
{
    bool wayland = false; // a Wayland plugin was loaded, and could not connect
    bool x11 = false; // the same for the X11 one
    bool waylandMissing = false; // Qt was asked for a Wayland plugin that is not installed
    bool waylandInstalled = false;
};

Attempts attempts(const QList<HeldMessage> &saidBefore, const QString &qtFatalMessage)
{
    Attempts tried;
    for (const HeldMessage &message : saidBefore) {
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
    if (!tried.wayland && !tried.x11 && !tried.waylandMissing)
        tried.x11 = true;
    return tried;
}

// libwayland's own default, which it looks for in the runtime folder.
QString waylandDisplay()
{
    return qEnvironmentVariable("WAYLAND_DISPLAY", u"wayland-0"_s);
}

} // namespace

QString cannotOpenDisplay(const QList<HeldMessage> &saidBefore, const QString &qtFatalMessage)
{
    const Attempts tried = attempts(saidBefore, qtFatalMessage);
    // Asked for Wayland alone, Qt tries no other plugin once that one is missing.
    if (tried.waylandMissing && !tried.wayland && !tried.x11)
        return u"the game's window was asked for on Wayland alone (by QT_QPA_PLATFORM or "
               u"-platform), and Qt's Wayland plugin is not installed; install qt6-wayland, or "
               u"start Murkden without asking for Wayland"_s;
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
        const QString wayland = waylandDisplay();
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

QString displayGoneAway(const QString &message)
{
    // What Qt's xcb and Wayland platforms say when the server has gone, before they end the
    // program themselves.
    if (message.startsWith(u"The X11 connection broke"))
        return u"the X11 display \"%1\" has gone away, and the game with it"_s.arg(
            qEnvironmentVariable("DISPLAY"));
    if (message.startsWith(u"The Wayland connection broke"))
        return u"the Wayland display \"%1\" has gone away, and the game with it"_s.arg(
            waylandDisplay());
    return {};
}

bool mayTryWayland(int argc, char *argv[])
{
    QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    for (int i = 1; i + 1 < argc; ++i)
        if (qstrcmp(argv[i], "-platform") == 0 || qstrcmp(argv[i], "--platform") == 0)
            platform = argv[i + 1];
    return !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        || qgetenv("XDG_SESSION_TYPE") == "wayland" || platform.contains("wayland");
}
