// SPDX-FileCopyrightText: 2026 The Murkden developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>
#include <optional>

class QAccessibleInterface;

// What a screen reader says after a press, wherever the focus is: the one place that decides who
// speaks then, the focus or the announcement. With nothing listening, it says nothing at all.
// Since Qt 6.8 it is an announcement of Qt's own, and Qt tells assistive technology of each change
// of a description, which a screen reader speaks of the focus. Before it, it is a notification
// that only assistive technology sees: never shown, so it paints nothing, takes no input and never
// touches the window's layout; each time it speaks, assistive technology is told that it has just
// appeared, and a screen reader speaks a notification as it appears. Its text is the one label in
// it, not its name: a screen reader speaks either, but shows on a braille display only the labels.
// It has Q_OBJECT because accessible() knows it by its class name.
class Announcement : public QWidget
{
    Q_OBJECT

public:
    explicit Announcement(QWidget *parent);

    // What a press of Go did, as the window tells it.
    struct Outcome
    {
        // A box was read in full, and the focus came back to the window after it.
        bool boxShown = false;
        QString sceneBefore; // the scene and its question before the press, as Go describes it
        QString scene; // the same after the press
        QString question; // the question after the press, which names the command box
        bool goHasFocus = false; // Go, which the scene describes, has the focus
    };

    // Says what toSay() gives for a press, on this Qt.
    void afterPress(const Outcome &outcome);

    // Whether this Qt tells assistive technology of a change of a widget's description, so that a
    // screen reader speaks the focus's new one: since Qt 6.8.
    static const bool focusDescriptionSpoken;

    // What the announcement is to say after a press, if anything, on a Qt that does or does not
    // tell of a new description (focusDescriptionSpoken). After a box the focus comes back to Go
    // or the command box, where a screen reader reads the scene, so nothing more is said.
    // Otherwise it is the new scene wherever the focus is, or only the question when the scene is
    // still the one before. Where a screen reader hears Go's new description, and Go has the
    // focus, that says the new scene.
    static std::optional<QString> toSay(const Outcome &outcome, bool focusDescriptionSpoken);

    // How assistive technology sees the announcement and its text, for the application's
    // accessibility factory; nullptr for any other object.
    static QAccessibleInterface *accessible(const QString &className, QObject *object);

private:
    QWidget *text = nullptr; // before Qt 6.8, the label that holds what it says
};

// The label in the announcement. A class of its own, for accessible() to know it by.
class AnnouncementText : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;
};
