// SPDX-FileCopyrightText: 2026 The Murkden developers
// SPDX-License-Identifier: MIT
#include "fatal.h"

#include <QApplication>
#include <QMessageBox>
#include <cstdio>
#include <cstdlib>

using namespace Qt::StringLiterals;

void sayLine(const QString &what)
{
    std::fprintf(stderr, "murkden: %s\n", qUtf8Printable(what));
}

void fatal(const QString &what)
{
    sayLine(what);
    // On the offscreen and minimal platforms nobody could see the box, let alone dismiss it.
    const QString platform = QGuiApplication::platformName();
    if (qobject_cast<QApplication *>(QCoreApplication::instance()) && platform != u"offscreen"
        && platform != u"minimal")
        QMessageBox::critical(nullptr, QCoreApplication::applicationName(), what);
    // At once, as Qt's own failures end it: the application and its window are still alive here,
    // and the program's static objects must not be torn down from under them.
    std::_Exit(EXIT_FAILURE);
}
