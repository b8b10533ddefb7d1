// SPDX-FileCopyrightText: 2026 The Murkden developers
// SPDX-License-Identifier: MIT
#include "announcement.h"

#include <QAccessible>

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
const bool Announcement::focusDescriptionSpoken = true;

namespace {

void announce(QWidget &announcement, const QString &text)
{
    QAccessibleAnnouncementEvent announced(&announcement, text);
    QAccessible::updateAccessibility(&announced);
}

} // namespace
#else
const bool Announcement::focusDescriptionSpoken = false;

namespace {

void announce(QWidget &announcement, const QString &text)
{
    announcement.setAccessibleName(text);
    // What showing it would tell assistive technology, without the layout pass and the question
    // to the display server about the pointer that showing a widget costs.
    QAccessibleEvent announced(&announcement, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&announced);
}

} // namespace
#endif

Announcement::Announcement(QWidget *parent)
    : QWidget(parent)
{
    hide();
}

void Announcement::afterPress(const Outcome &outcome)
{
    if (const std::optional<QString> text = toSay(outcome, focusDescriptionSpoken);
        text && QAccessible::isActive())
        announce(*this, *text);
}

std::optional<QString> Announcement::toSay(const Outcome &outcome, bool focusDescriptionSpoken)
{
    if (outcome.boxShown)
        return std::nullopt;
    if (outcome.scene == outcome.sceneBefore)
        return outcome.question;
    if (focusDescriptionSpoken && outcome.goHasFocus)
        return std::nullopt;
    return outcome.scene;
}
