// SPDX-FileCopyrightText: 2026 The Murkden developers
// SPDX-License-Identifier: MIT
// What a screen reader is told about the window: its tree of named controls, and the scene
// after each press.

#include "announcement.h"
#include "form1.h"
#include "gametest.h"
#include "messageboxes.h"
#include "picture.h"
#include "scenes.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

QAccessibleInterface *of(QObject *object)
{
    return QAccessible::queryAccessibleInterface(object);
}

} // namespace

class TestAccessibility : public GameTest
{
    Q_OBJECT

    void press(const QString &typed)
    {
        form->Text1->setText(typed);
        QTest::mouseClick(form->Command1, Qt::LeftButton);
    }

    // The window's last child, after its 16 controls.
    QAccessibleInterface *notification() const { return of(form.get())->child(16); }

private slots:
    void window()
    {
        QAccessibleInterface *window = of(form.get());
        QCOMPARE(window->role(), QAccessible::Window);
        QCOMPARE(window->text(QAccessible::Name), scene::windowTitle);
        QCOMPARE(window->childCount(), 17);
        for (int control = 0; control < 16; ++control)
            QVERIFY(window->child(control)->role() != QAccessible::Notification);
        QCOMPARE(notification()->role(), QAccessible::Notification);
    }

    void controls_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QAccessible::Role>("role");
        QTest::addColumn<QString>("accessibleName");
        QTest::addColumn<bool>("invisible");

        QTest::newRow("Label1") << u"Label1"_s << QAccessible::StaticText
                                << scene::start.description << false;
        QTest::newRow("Label2") << u"Label2"_s << QAccessible::StaticText << scene::start.prompt
                                << false;
        QTest::newRow("Label3") << u"Label3"_s << QAccessible::StaticText << u"1"_s << false;
        QTest::newRow("Text1") << u"Text1"_s << QAccessible::EditableText << scene::start.prompt
                               << false;
        QTest::newRow("Command1") << u"Command1"_s << QAccessible::Button << u"Go"_s << false;
        for (const Item &item : items)
            QTest::newRow(item.control)
                << QString::fromLatin1(item.control) << QAccessible::Graphic << item.name << true;
    }

    void controls()
    {
        QFETCH(QString, name);
        QFETCH(QAccessible::Role, role);
        QFETCH(QString, accessibleName);
        QFETCH(bool, invisible);
        auto *widget = form->findChild<QWidget *>(name);
        QVERIFY2(widget, qPrintable(name));
        QAccessibleInterface *control = of(widget);
        QCOMPARE(control->role(), role);
        QCOMPARE(control->text(QAccessible::Name), accessibleName);
        QCOMPARE(bool(control->state().invisible), invisible);
    }

    // Picking an item up shows it to assistive technology too; losing it hides it again.
    void itemsComeAndGo()
    {
        press(u"go in"_s);
        press(u"keep walking"_s);
        QVERIFY(!of(form->Image6)->state().invisible);
        QVERIFY(of(form->Image3)->state().invisible);
        press(u"right"_s);
        MessageBoxes boxes;
        press(u"go forward"_s);
        QCOMPARE(boxes.take().size(), 1);
        QVERIFY(of(form->Image6)->state().invisible);
    }

    // A notification says the scene after a press, and a screen reader speaks it wherever the
    // focus is: what Orca then says is orca_speech.py's. With no assistive technology listening,
    // as here, a press leaves the notification alone, whatever the press does: it is never
    // shown, nor its text named. Qt 6.8 announces without naming it, and Qt tells nobody of
    // anything while nobody listens, so there a press that announced all the same would leave no
    // trace.
    void announcementWithNobodyListening()
    {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        // What QSKIP does: the macro asks for an argument more, which C++17 -Wpedantic refuses.
        QTest::qSkip("Qt 6.8 announces without naming the notification: nothing here to tell",
            __FILE__, __LINE__);
        return;
#endif
        QVERIFY(!QAccessible::isActive());
        auto *notification = qobject_cast<QWidget *>(this->notification()->object());
        MessageBoxes boxes;
        for (const QString &command : {u"go in"_s, u"xyz"_s, u"quit"_s, u"go"_s})
            press(command); // a new scene, nothing, the scene number, and running away
        QCOMPARE(boxes.take().size(), 1);
        QVERIFY(notification->isHidden());
        QCOMPARE(notification->accessibleName(), QString());
        const auto *text = notification->findChild<AnnouncementText *>();
        QVERIFY(text);
        QCOMPARE(text->accessibleName(), QString());
    }

    // After every press both controls that take the focus say where the player is: the command
    // box is named by the prompt and described by the scene, Go described by both.
    void sceneOnTheFocus()
    {
        for (const auto &[command, screen] : {std::pair {QString(), scene::start},
                 std::pair {u"go in"_s, scene::cave}, std::pair {u"xyz"_s, scene::cave}}) {
            if (!command.isEmpty())
                press(command);
            QCOMPARE(of(form->Text1)->text(QAccessible::Name), screen.prompt);
            QCOMPARE(of(form->Text1)->text(QAccessible::Description), screen.description);
            QCOMPARE(of(form->Command1)->text(QAccessible::Description),
                screen.description + u' ' + screen.prompt);
        }
    }

    // Go's accessibility action while a box is open starts no second press: one box, one press.
    void pressActionWhileTheBoxIsOpen()
    {
        MessageBoxes boxes;
        QSignalSpy clicked(form->Command1, &QPushButton::clicked);
        bool pressedAgain = false;
        int secondBoxes = 0;
        boxes.whileOpen = [&](QMessageBox *box) {
            if (std::exchange(pressedAgain, true))
                return;
            // A second box would open inside this one, where the helper's own timer cannot fire.
            QTimer second;
            second.callOnTimeout([&] {
                if (auto *other = qobject_cast<QDialog *>(QApplication::activeModalWidget());
                    other && other != box) {
                    ++secondBoxes;
                    other->done(0);
                }
            });
            second.start(5);
            of(form->Command1)
                ->actionInterface()
                ->doAction(QAccessibleActionInterface::pressAction());
            QVERIFY(clicked.wait(60000)); // Qt animates the press before it clicks
        };
        press(u"go away"_s);
        QCOMPARE(secondBoxes, 0);
        QCOMPARE(clicked.size(), 2);
        QCOMPARE(boxes.take().size(), 1);
        QCOMPARE(form->Label1->text(), scene::start.description);
        QCOMPARE(form->Label3->text(), u"1"_s);
    }

    // The box is an alert, and its message plain text to read: a label that takes no focus and
    // offers nothing to select, which a screen reader reading the box would pass over.
    void messageBoxIsAnAlert()
    {
        MessageBoxes boxes;
        QAccessible::Role role = QAccessible::NoRole;
        QList<QAccessible::State> messages;
        boxes.whileOpen = [&](QMessageBox *box) {
            role = of(box)->role();
            for (int i = 0; i < of(box)->childCount(); ++i)
                if (QAccessibleInterface *child = of(box)->child(i);
                    child->text(QAccessible::Name) == scene::ranAway)
                    messages.append(child->state());
        };
        press(u"go away"_s);
        QCOMPARE(boxes.take().size(), 1);
        QCOMPARE(role, QAccessible::AlertMessage);
        QCOMPARE(messages.size(), 1);
        QVERIFY2(!messages[0].selectableText, "the message offers text to select");
        QVERIFY2(!messages[0].focusable, "the message takes the focus");
    }
};

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
