// SPDX-FileCopyrightText: 2026 The Murkden developers
// SPDX-License-Identifier: MIT
#include "announcement.h"

#include <QAccessibleWidget>

namespace {

QAccessibleInterface *notification(const QString &className, QObject *object)
{
    if (className == QLatin1String(Announcement::staticMetaObject.className()))
        return new QAccessibleWidget(qobject_cast<QWidget *>(object), QAccessible::Notification);
    return nullptr;
}

} // namespace

Announcement::Announcement(QWidget *parent)
    : QWidget(parent)
{
    static const bool installed = (QAccessible::installFactory(notification), true);
    Q_UNUSED(installed)
    hide();
}

void Announcement::say(const QString &text)
{
    if (!QAccessible::isActive())
        return;
    setAccessibleName(text);
    // What showing it would tell assistive technology, without the layout pass and the question
    // to the display server about the pointer that showing a widget costs.
    QAccessibleEvent appeared(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&appeared);
}
