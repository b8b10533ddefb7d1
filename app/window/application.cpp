// SPDX-FileCopyrightText: 2026 The Murkden developers
// SPDX-License-Identifier: MIT
#include "application.h"

#include "announcement.h"
#include "form1.h"
#include "picture.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QFont>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// How assistive technology sees the game's own kinds of widget, which Qt would take for mere
// parts of a window: the window as a window, a picture as an image, and the announcement as the
// announcement says.
QAccessibleInterface *accessible(const QString &className, QObject *object)
{
    static constexpr std::pair<const QMetaObject *, QAccessible::Role> roles[] = {
        {&Form1::staticMetaObject, QAccessible::Window},
        {&Picture::staticMetaObject, QAccessible::Graphic},
    };
    for (const auto &[kind, role] : roles)
        if (className == QLatin1StringView(kind->className()))
            return new QAccessibleWidget(static_cast<QWidget *>(object), role);
    return Announcement::accessible(className, object);
}

} // namespace

void setUpApplication()
{
    // Only the name, never a display name: Qt would append a display name to every window title.
    QCoreApplication::setApplicationName(u"murkden"_s);
    QGuiApplication::setDesktopFileName(QStringLiteral(MURKDEN_APP_ID));

    // The desktop's default font differs from one desktop to the next and the window's layout is
    // fixed, so the game brings its own. At 10 pixels DejaVu Sans Condensed fits every text into
    // its label, even the longest (the help text) with a little room. Pixels rather than points
    // keep that true whatever dpi the desktop reports, and they are logical pixels, so the font
    // scales with the screen's device pixel ratio like the rest of the layout.
    QFont font(u"DejaVu Sans Condensed"_s);
    font.setPixelSize(10);
    QApplication::setFont(font);

    QAccessible::installFactory(accessible);
}
