// SPDX-FileCopyrightText: 2026 The Murkden developers
// SPDX-License-Identifier: MIT
#include "announcement.h"

#include <QAccessible>

Announcement::Announcement(QWidget *parent)
    : QWidget(parent)
{
    hide();
}

void Announcement::say(const QString &text)
{
    if (!QAccessible::isActive())
        return;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent announced(this, text);
#else
    setAccessibleName(text);
    // What showing it would tell assistive technology, without the layout pass and the question
    // to the display server about the pointer that showing a widget costs.
    QAccessibleEvent announced(this, QAccessible::ObjectShow);
#endif
    QAccessible::updateAccessibility(&announced);
}
