// SPDX-FileCopyrightText: 2026 The Murkden developers
// SPDX-License-Identifier: MIT
#include "messageboxes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <QWindow>

using namespace Qt::StringLiterals;

// Answers message boxes from a repeating timer, so look() runs only while events are processed, a
// box's own event loop included. Each look takes the active modal box, records it, runs whileOpen
// and then dismisses it by mouse, key or close. The member dismissed carries over to the next
// look: a box still marked there has outlived its answer and is closed by force.
MessageBoxes::MessageBoxes(Dismiss how, int interval)
    : how(how)
{
    timer.setInterval(interval);
    connect(&timer, &QTimer::timeout, this, &MessageBoxes::look);
    timer.start();
}

QList<MessageBoxes::Box> MessageBoxes::take()
{
    return std::exchange(seen, {});
}

void MessageBoxes::look()
{
    auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    if (!box)
        return;
    if (box == dismissed) {
        trouble = u"a message box stayed open after it was dismissed"_s;
        box->done(QMessageBox::Ok);
        return;
    }
    seen.append({box->text(), box->windowTitle(), box->icon(), box->standardButtons(),
        int(box->buttons().size()), box->parentWidget()});
    if (whileOpen)
        whileOpen(box);

    // The game may show the same box again later: it stays open only if it never finishes.
    dismissed = box;
    // Marked and connected before the answer, which may finish the box at once; a mark set
    // afterwards would stay and make its next showing look stuck.
    connect(
        box, &QDialog::finished, this, [this] { dismissed = nullptr; }, Qt::SingleShotConnection);
    QWindow *window = box->windowHandle();
    // Keys go to the focused button, which a player sees before pressing one.
    if (how != Dismiss::ClickOk && how != Dismiss::CloseWindow
        && !QTest::qWaitFor([box] { return box->isActiveWindow() && box->focusWidget(); }, 60000))
        trouble = u"a message box never got the keyboard focus"_s;
    switch (how) {
    case Dismiss::ClickOk:
        // Without an Ok button nothing is clicked, and the next look reports the box as stuck.
        if (QAbstractButton *ok = box->button(QMessageBox::Ok))
            QTest::mouseClick(ok, Qt::LeftButton);
        break;
    case Dismiss::Enter:
        QTest::keyClick(window, Qt::Key_Return);
        break;
    case Dismiss::Space:
        QTest::keyClick(window, Qt::Key_Space);
        break;
    case Dismiss::Escape:
        QTest::keyClick(window, Qt::Key_Escape);
        break;
    case Dismiss::CloseWindow:
        window->close();
        break;
    }
}
