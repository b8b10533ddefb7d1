// SPDX-FileCopyrightText: 2026 The Murkden developers
// SPDX-License-Identifier: MIT
#include "announcement.h"

#include <QAccessible>
#include <QAccessibleWidget>

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
const bool Announcement::focusDescriptionSpoken = true;

namespace {

void announce(QWidget &announcement, QWidget *, const QString &text)
{
    QAccessibleAnnouncementEvent announced(&announcement, text);
    QAccessible::updateAccessibility(&announced);
}

} // namespace
#else
const bool Announcement::focusDescriptionSpoken = false;

namespace {

void announce(QWidget &announcement, QWidget *label, const QString &text)
{
    label->setAccessibleName(text);
    // What showing it would tell assistive technology, without the layout pass and the question
    // to the display server about the pointer that showing a widget costs.
    QAccessibleEvent announced(&announcement, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&announced);
}

} // namespace
#endif

namespace {

// The label as assistive technology sees it: on show, as the notification it is in seems to be
// once it has appeared. A screen reader shows only the labels of a notification that are on show.
// It still takes no room on screen (Qt gives a hidden widget none), so a screen reader's review of
// what the window shows never comes upon it.
class ShownText : public QAccessibleWidget
{
public:
    explicit ShownText(QWidget *label)
        : QAccessibleWidget(label, QAccessible::StaticText)
    { }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.invisible = false;
        return state;
    }
};

} // namespace

Announcement::Announcement(QWidget *parent)
    : QWidget(parent)
{
    hide();
    if (!focusDescriptionSpoken)
        text = new AnnouncementText(this);
}

void Announcement::afterPress(const Outcome &outcome)
{
    if (const std::optional<QString> said = toSay(outcome, focusDescriptionSpoken);
        said && QAccessible::isActive())
        announce(*this, text, *said);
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

QAccessibleInterface *Announcement::accessible(const QString &className, QObject *object)
{
    if (className == QLatin1StringView(staticMetaObject.className()))
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Notification);
    if (className == QLatin1StringView(AnnouncementText::staticMetaObject.className()))
        return new ShownText(static_cast<QWidget *>(object));
    return nullptr;
}
