// SPDX-FileCopyrightText: 2026 The Murkden developers
// SPDX-License-Identifier: MIT
#include "announcement.h"

#include <QAccessible>

namespace {

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
constexpr bool focusDescriptionIsSpoken = true;

void announce(QWidget &announcement, const QString &text)
{
    QAccessibleAnnouncementEvent announced(&announcement, text);
    QAccessible::updateAccessibility(&announced);
}
#else
constexpr bool focusDescriptionIsSpoken = false;

void announce(QWidget &announcement, const QString &text)
{
    announcement.setAccessibleName(text);
    // What showing it would tell assistive technology, without the layout pass and the question
    // to the display server about the pointer that showing a widget costs.
    QAccessibleEvent announced(&announcement, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&announced);
}
#endif

} // namespace

Announcement::Announcement(QWidget *parent)
    : QWidget(parent)
{
    hide();
}

void Announcement::afterPress(const Press &press)
{
    if (press.boxShown)
        return;
    if (press.scene == press.sceneBefore)
        say(press.question);
    else if (!(focusDescriptionIsSpoken && press.goHasFocus))
        say(press.scene);
}

void Announcement::say(const QString &text)
{
    if (QAccessible::isActive())
        announce(*this, text);
}
