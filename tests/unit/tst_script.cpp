// SPDX-FileCopyrightText: 2026 The Murkden developers
// SPDX-License-Identifier: MIT
// The game played through the real window: typed commands, presses of Go and the message boxes,
// dismissed as a player would.

#include "form1.h"
#include "gametest.h"
#include "messageboxes.h"
#include "picture.h"
#include "scenes.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <QWindow>

using namespace Qt::StringLiterals;

namespace {

using namespace scene;

// A message box as a walk expects it: what it says, and what the window shows behind it while
// it is open.
struct BoxSeen
{
    QString message;
    Sight behind;

    bool operator==(const BoxSeen &other) const
    {
        return message == other.message && behind == other.behind;
    }
};

// How a failed comparison shows what a box said.
char *toString(const BoxSeen &box)
{
    QScopedArrayPointer<char> behind(toString(box.behind));
    return QTest::toString(
        u"box \"%1\" over %2"_s.arg(box.message, QString::fromUtf8(behind.data())));
}

// One step of a walk: a press of Go with this text in the command box, the message boxes it
// brings, and what the window shows afterwards.
struct Step
{
    QString typed;
    Sight after;
    QList<BoxSeen> boxes;
};
using Walk = QList<Step>;

// Whether the label shows its whole caption, word-wrapped in its area with its own font.
bool fits(const QLabel *label)
{
    const QRect area = label->contentsRect();
    const QRect needed = label->fontMetrics().boundingRect(
        area, int(label->alignment()) | Qt::TextWordWrap, label->text());
    return area.contains(needed);
}

void type(Form1 &form, const QString &text)
{
    form.Text1->clear();
    QTest::keyClicks(form.Text1, text);
}

void pressGo(Form1 &form)
{
    QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, form.Command1->geometry().center());
}

} // namespace

Q_DECLARE_METATYPE(Walk)

class TestScript : public GameTest
{
    Q_OBJECT

private slots:
    void playThrough_data()
    {
        QTest::addColumn<Walk>("walk");
        const QStringList none;

        QTest::newRow("first press with an empty command box")
            << Walk {{{}, {outside, u"1"_s, none}, {}}};
        QTest::newRow("go in typed before the first press")
            << Walk {{u"go in"_s, {cave, u"3"_s, none}, {}}};
        QTest::newRow("commands match exactly") << Walk {{u"Go in"_s, {outside, u"1"_s, none}, {}},
            {u" go in"_s, {outside, u"1"_s, none}, {}}, {u"go in "_s, {outside, u"1"_s, none}, {}},
            {u"GO IN"_s, {outside, u"1"_s, none}, {}}, {u"go"_s, {outside, u"1"_s, none}, {}}};
        QTest::newRow("going away runs away in the same press, again and again")
            << Walk {{u"go away"_s, {start, u"1"_s, none}, {{ranAway, {outside, u"2"_s, {}}}}},
                   {u"go away"_s, {start, u"1"_s, none}, {{ranAway, {outside, u"2"_s, {}}}}},
                   {{}, {outside, u"1"_s, none}, {}}};
        QTest::newRow("quitting the cave runs away on the next press")
            << Walk {{u"go in"_s, {cave, u"3"_s, none}, {}}, {u"quit"_s, {cave, u"2"_s, none}, {}},
                   {u"go in"_s, {start, u"1"_s, none}, {{ranAway, {cave, u"2"_s, {}}}}},
                   {u"go in"_s, {cave, u"3"_s, none}, {}}};
        QTest::newRow("quitting at the axe loses every item")
            << Walk {{u"go in"_s, {cave, u"3"_s, none}, {}},
                   {u"keep walking"_s, {hallway, u"4"_s, {u"Torch"_s}}, {}},
                   {u"left"_s, {axe, u"5"_s, {u"Axe"_s, u"Torch"_s}}, {}},
                   {u"left"_s, {axe, u"5"_s, {u"Axe"_s, u"Torch"_s}}, {}},
                   {u"quit"_s, {axe, u"2"_s, {u"Axe"_s, u"Torch"_s}}, {}},
                   {{}, {start, u"1"_s, none}, {{ranAway, {axe, u"2"_s, {u"Axe"_s, u"Torch"_s}}}}}};
        QTest::newRow("quitting at the junction") << Walk {{u"go in"_s, {cave, u"3"_s, none}, {}},
            {u"keep walking"_s, {hallway, u"4"_s, {u"Torch"_s}}, {}},
            {u"right"_s, {junction, u"6"_s, {u"Torch"_s, u"Bronze coins"_s}}, {}},
            {u"quit"_s, {junction, u"2"_s, {u"Torch"_s, u"Bronze coins"_s}}, {}},
            {u"quit"_s, {start, u"1"_s, none},
                {{ranAway, {junction, u"2"_s, {u"Torch"_s, u"Bronze coins"_s}}}}}};

        const Walk toTheTroll {{u"go in"_s, {cave, u"3"_s, none}, {}},
            {u"keep walking"_s, {hallway, u"4"_s, {u"Torch"_s}}, {}},
            {u"left"_s, {axe, u"5"_s, {u"Axe"_s, u"Torch"_s}}, {}},
            {u"keep going"_s, {junction, u"6"_s, {u"Axe"_s, u"Torch"_s, u"Bronze coins"_s}}, {}},
            {u"go forward"_s,
                {silver, u"8"_s, {u"Axe"_s, u"Torch"_s, u"Bronze coins"_s, u"Silver coins"_s}},
                {{chop, {troll, u"7"_s, {u"Axe"_s, u"Torch"_s, u"Bronze coins"_s}}}}}};
        QTest::newRow("each box says its own: running away, then the axe slays the troll")
            << Walk {{u"go away"_s, {start, u"1"_s, none}, {{ranAway, {outside, u"2"_s, {}}}}}}
                + toTheTroll;
        const QStringList loot {u"Axe"_s, u"Torch"_s, u"Bronze coins"_s, u"Silver coins"_s};
        const QStringList knife {
            u"Axe"_s, u"Knife"_s, u"Torch"_s, u"Bronze coins"_s, u"Silver coins"_s};
        QTest::newRow("the axe slays the troll, then left, go left") << toTheTroll
                + Walk {{u"go forward"_s, {fork, u"8"_s, loot}, {}},
                    {u"left"_s, {passage, u"9"_s, knife}, {}},
                    {u"left"_s, {passage, u"9"_s, knife}, {}},
                    {u"go left"_s, {passage, u"11"_s, knife}, {}},
                    {u"go right"_s, {passage, u"11"_s, knife}, {}},
                    {u"quit"_s, {passage, u"11"_s, knife}, {}}};
        QTest::newRow("left typed before the fork goes on at once, then go right") << toTheTroll
                + Walk {{u"left"_s, {passage, u"9"_s, knife}, {}},
                    {u"go right"_s, {passage, u"12"_s, knife}, {}},
                    {{}, {passage, u"12"_s, knife}, {}}};
        QTest::newRow("right at the fork, then gauche") << toTheTroll
                + Walk {{u"right"_s, {laugh, u"10"_s, loot}, {}},
                    {u"left"_s, {laugh, u"10"_s, loot}, {}},
                    {u"right"_s, {laugh, u"10"_s, loot}, {}},
                    {u"gauche"_s, {laugh, u"12"_s, loot}, {}},
                    {u"droite"_s, {laugh, u"12"_s, loot}, {}}};
        QTest::newRow("right at the fork, then droite") << toTheTroll
                + Walk {{u"right"_s, {laugh, u"10"_s, loot}, {}},
                    {u"Droite"_s, {laugh, u"10"_s, loot}, {}},
                    {u"droite"_s, {laugh, u"13"_s, loot}, {}},
                    {u"gauche"_s, {laugh, u"13"_s, loot}, {}}};
        QTest::newRow("without the axe the troll wins")
            << Walk {{u"right"_s, {outside, u"1"_s, none}, {}},
                   {u"go in"_s, {cave, u"3"_s, none}, {}}, {u"right"_s, {cave, u"3"_s, none}, {}},
                   {u"keep walking"_s, {hallway, u"4"_s, {u"Torch"_s}}, {}},
                   {u"right"_s, {junction, u"6"_s, {u"Torch"_s, u"Bronze coins"_s}}, {}},
                   {u"right"_s, {junction, u"6"_s, {u"Torch"_s, u"Bronze coins"_s}}, {}},
                   {u"go forward"_s, {troll, u"1"_s, none},
                       {{clobbered, {troll, u"7"_s, {u"Torch"_s, u"Bronze coins"_s}}}}},
                   {u"go forward"_s, {outside, u"1"_s, none}, {}}};
    }

    // After each press the window shows exactly what the walk expects, every caption whole, and
    // while each of its boxes is open, the window behind shows what the player is told about.
    void playThrough()
    {
        QFETCH(Walk, walk);
        MessageBoxes boxes;
        QList<Sight> behind;
        boxes.whileOpen = [&](QMessageBox *) { behind.append(sightOf(*form)); };
        for (qsizetype i = 0; i < walk.size(); ++i) {
            const Step &step = walk[i];
            const QByteArray where
                = "press " + QByteArray::number(i + 1) + " with \"" + step.typed.toUtf8() + '"';
            // Says which press a failed comparison below belongs to.
            const auto report = qScopeGuard([&] {
                if (QTest::currentTestFailed())
                    qInfo("at %s", where.constData());
            });
            type(*form, step.typed);
            pressGo(*form);

            QList<BoxSeen> seen;
            const QList<MessageBoxes::Box> opened = boxes.take();
            for (const MessageBoxes::Box &box : opened) {
                seen.append({box.text, behind.takeFirst()});
                QCOMPARE(box.title, boxTitle);
                QCOMPARE(box.icon, QMessageBox::NoIcon);
                QCOMPARE(box.buttons, QMessageBox::Ok);
                QCOMPARE(box.buttonCount, 1);
                QCOMPARE(box.parent, form.get());
            }
            QCOMPARE(seen, step.boxes);
            QCOMPARE(sightOf(*form), step.after);
            QCOMPARE(form->Text1->text(), step.typed);
            for (const QLabel *label : {form->Label1, form->Label2, form->Label3})
                QVERIFY2(fits(label),
                    QByteArray(where + " leaves " + label->objectName().toLatin1() + " cut")
                        .constData());
        }
        QVERIFY2(boxes.trouble.isEmpty(), qPrintable(boxes.trouble));
    }

    // However the player gets rid of the box, the press then goes on to its end.
    void dismissingTheBox_data()
    {
        QTest::addColumn<MessageBoxes::Dismiss>("how");
        QTest::newRow("click OK") << MessageBoxes::Dismiss::ClickOk;
        QTest::newRow("Enter") << MessageBoxes::Dismiss::Enter;
        QTest::newRow("Space") << MessageBoxes::Dismiss::Space;
        QTest::newRow("Escape") << MessageBoxes::Dismiss::Escape;
        QTest::newRow("close the box") << MessageBoxes::Dismiss::CloseWindow;
    }

    void dismissingTheBox()
    {
        QFETCH(MessageBoxes::Dismiss, how);
        MessageBoxes boxes(how);
        type(*form, u"go away"_s);
        pressGo(*form);
        QCOMPARE(boxes.take().size(), 1);
        QVERIFY2(boxes.trouble.isEmpty(), qPrintable(boxes.trouble));
        QCOMPARE(form->Label1->text(), start.description);
        QCOMPARE(form->Label3->text(), u"1"_s);
    }

    // While a box is open it is the modal window, and the window takes no clicks, no keys and
    // no request to close, not even one that the platform passes on as the window's own close
    // (as Qt 6.4 does with a Wayland compositor's).
    void noInputWhileTheBoxIsOpen()
    {
        MessageBoxes boxes;
        auto typeX = [this] {
            QTest::mouseClick(
                form->windowHandle(), Qt::LeftButton, {}, form->Text1->geometry().center());
            QTest::keyClick(form->windowHandle(), Qt::Key_X);
        };
        bool modal = false;
        bool closed = true;
        boxes.whileOpen = [&](QMessageBox *box) {
            modal = QApplication::activeModalWidget() == box
                && box->windowModality() == Qt::ApplicationModal;
            typeX();
            pressGo(*form);
            closed = form->windowHandle()->close() || !form->isVisible();
        };
        type(*form, u"go away"_s);
        pressGo(*form);
        QCOMPARE(boxes.take().size(), 1);
        QVERIFY(modal);
        QVERIFY2(!closed, "the window closed while the box was open");
        QCOMPARE(form->Text1->text(), u"go away"_s);
        QCOMPARE(form->Label1->text(), start.description);

        // The same input reaches the window once the box is gone.
        boxes.whileOpen = nullptr;
        form->activateWindow(); // as the window manager does when the box is gone
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        typeX();
        QCOMPARE(form->Text1->text(), u"go awayx"_s);
        pressGo(*form);
        QCOMPARE(form->Label1->text(), outside.description);
        QVERIFY(boxes.take().isEmpty());
        QVERIFY2(boxes.trouble.isEmpty(), qPrintable(boxes.trouble));
        QVERIFY(form->windowHandle()->close());
        QVERIFY(!form->isVisible());
    }
};

QTEST_MAIN(TestScript)
#include "tst_script.moc"
