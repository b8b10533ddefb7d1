// SPDX-FileCopyrightText: 2026 The Murkden developers
// SPDX-License-Identifier: MIT
#include "application.h"

#include "form1.h"
#include "picture.h"

#include <QAccessible>
#include <QApplication>
#include <QFont>

void setUpApplication()
{
    // Only the name, never a display name: Qt would append a display name to every window title.
    QCoreApplication::setApplicationName(QStringLiteral("murkden"));
    QGuiApplication::setDesktopFileName(QStringLiteral(MURKDEN_APP_ID));

    // The desktop's default font differs from one desktop to the next and the window's layout is
    // fixed, so the game brings its own. At 10 pixels DejaVu Sans Condensed fits every text into
    // its label, even the longest (the help text) with a little room. Pixels rather than points
    // keep that true whatever dpi the desktop reports, and they are logical pixels, so the font
    // scales with the screen's device pixel ratio like the rest of the layout.
    QFont font(QStringLiteral("DejaVu Sans Condensed"));
    font.setPixelSize(10);
    QApplication::setFont(font);

    QAccessible::installFactory(Form1::accessible);
    QAccessible::installFactory(Picture::accessible);
}
