// SPDX-FileCopyrightText: 2026 The Murkden developers
// SPDX-License-Identifier: MIT
#include "fatal.h"

#include <QApplication>
#include <QMessageBox>
#include <cstdio>
#include <cstdlib>

namespace {

QtMessageHandler qtHandler = nullptr;

void onMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type != QtFatalMsg) {
        qtHandler(type, context, message);
        return;
    }
    // Before there is a screen, Qt's fatal error is its failure to reach the display, in words
    // that send the player off to reinstall.
    if (QGuiApplication::primaryScreen())
        std::fprintf(stderr, "murkden: %s\n", qUtf8Printable(message.section(u'\n', 0, 0)));
    else if (qEnvironmentVariableIsEmpty("DISPLAY")
        && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        std::fputs("murkden: there is no display to open the game's window on (DISPLAY is not "
                   "set); start Murkden from a desktop session\n",
            stderr);
    else
        std::fprintf(stderr,
            "murkden: cannot open the game's window on the display \"%s\"; start Murkden from a "
            "desktop session\n",
            qgetenv("DISPLAY").constData());
    std::_Exit(EXIT_FAILURE);
}

} // namespace

void catchFatalErrors()
{
    qtHandler = qInstallMessageHandler(onMessage);
}

void fatal(const QString &what)
{
    std::fprintf(stderr, "murkden: %s\n", qUtf8Printable(what));
    // On the offscreen and minimal platforms nobody could see the box, let alone dismiss it.
    const QString platform = QGuiApplication::platformName();
    if (qobject_cast<QApplication *>(QCoreApplication::instance()) && platform != u"offscreen"
        && platform != u"minimal")
        QMessageBox::critical(nullptr, QCoreApplication::applicationName(), what);
    std::exit(EXIT_FAILURE);
}
