// SPDX-FileCopyrightText: 2026 The Murkden developers
// SPDX-License-Identifier: MIT
// The window as the player first sees it: its controls, their areas and the keyboard.

#include "application.h"
#include "form1.h"
#include "picture.h"
#include "qt_warnings.h"
#include "scenes.h"

#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Control areas are given in twips and Qt places widgets in pixels, at 15 twips to a pixel, so
// 1440 twips become 96 pixels and 495 become 33. The division is a whole-number one: a value that
// is no multiple of 15 would lose its fraction, and every value in controls_data divides evenly.
QRect twips(int left, int top, int width, int height)
{
    return {left / 15, top / 15, width / 15, height / 15};
}

// Gives controls_data one text column for unlike widgets by trying each type in turn. A Picture
// matches none of them and comes out as an empty string, which is what its rows expect.
QString textOf(const QWidget *control)
{
    if (auto *label = qobject_cast<const QLabel *>(control))
        return label->text();
    if (auto *edit = qobject_cast<const QLineEdit *>(control))
        return edit->text();
    if (auto *button = qobject_cast<const QPushButton *>(control))
        return button->text();
    return {};
}

} // namespace

// init and cleanup run around every test function and every data row, so each one starts with a
// new window, an empty command box and no presses counted.
class TestForm1 : public QObject
{
    Q_OBJECT

    std::unique_ptr<Form1> form;
    // Raised by the callback that init gives the form, so it counts presses of Go and not keys or
    // clicks.
    int presses = 0;

private slots:
    void initTestCase() { setUpApplication(); }

    void init()
    {
        failOnQtWarnings();
        presses = 0;
        // The form gets a counter in place of a game, so pressing Go here changes no scene.
        form = std::make_unique<Form1>([this](Form1 &) { ++presses; });
        form->show();
        // QApplication::focusWidget() is null while no window of the program is active, so the
        // keyboard tests have to wait for this.
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
    }

    void cleanup()
    {
        // The form has to go before the count below, which would otherwise find it among the
        // top-level widgets. A count of 0 also shows that the test left no other window behind.
        form.reset();
        QCOMPARE(QApplication::topLevelWidgets().size(), 0);
    }

    void window()
    {
        QCOMPARE(form->windowTitle(), scene::windowTitle);
        // Equal limits are what keep the player from resizing the window.
        QCOMPARE(form->minimumSize(), form->maximumSize());
        QCOMPARE(form->size(), windowSize);
        // The whole layout scales with the screen: at a ratio of 2 the window is 732 × 586.
        const qreal ratio = form->devicePixelRatio();
        // grab() gives device pixels while size() is in logical ones, hence the ratio. The
        // fraction is rounded at the end: at 1.5 the button's 81 × 33 becomes 121.5 × 49.5, and so
        // 122 × 50.
        QCOMPARE(form->grab().size(), (QSizeF(windowSize) * ratio).toSize());
        QCOMPARE(form->Command1->grab().size(), (QSizeF(81, 33) * ratio).toSize());
    }

    // The labels' font is the one asked for, found as it is, at its size.
    void font()
    {
        // QFontInfo tells which font is really in use. The label's own QFont would go on naming
        // the font asked for even where Qt had put another in its place.
        const QFontInfo used(form->Label1->font());
        QVERIFY(used.exactMatch());
        QCOMPARE(used.family(), u"DejaVu Sans Condensed"_s);
        QCOMPARE(used.pixelSize(), 10);
    }

    void controls_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("visible");

        // The row's name is also the control's object name, by which controls() finds the widget,
        // so a misspelt name fails as a missing control.
        auto row
            = [](const char *name, const char *kind, QRect area, const QString &text, bool shown) {
                  QTest::newRow(name) << QString::fromLatin1(kind) << area << text << shown;
              };
        row("Image1", "Picture", twips(0, 0, 1440, 1440), {}, true);
        row("Label1", "QLabel", twips(1440, 0, 2055, 1455), scene::start.description, true);
        row("Image2", "Picture", twips(3480, 0, 1455, 1455), {}, true);
        row("Image3", "Picture", twips(3480, 0, 495, 495), {}, false);
        row("Image4", "Picture", twips(3480, 480, 495, 495), {}, false);
        row("Image5", "Picture", twips(3480, 960, 495, 495), {}, false);
        row("Image6", "Picture", twips(3960, 0, 495, 495), {}, false);
        row("Image7", "Picture", twips(3960, 480, 495, 495), {}, false);
        row("Image8", "Picture", twips(3960, 960, 495, 495), {}, false);
        row("Image9", "Picture", twips(4440, 0, 495, 495), {}, false);
        row("Image10", "Picture", twips(4440, 480, 495, 495), {}, false);
        // This slot is 480 twips square, 32 pixels, where the other eight are 33. It ends at 4920
        // twips across, a pixel short of the backdrop's right edge at 4935, and likewise at the
        // bottom.
        row("Image11", "Picture", twips(4440, 960, 480, 480), {}, false);
        row("Label2", "QLabel", twips(0, 1440, 1935, 495), scene::start.prompt, true);
        row("Text1", "QLineEdit", twips(1920, 1440, 1815, 525), {}, true);
        row("Command1", "QPushButton", twips(3720, 1440, 1215, 495), u"Go"_s, true);
        row("Label3", "QLabel", twips(0, 1920, 4935, 255), u"1"_s, true);
    }

    void controls()
    {
        QFETCH(QString, kind);
        QFETCH(QRect, area);
        QFETCH(QString, text);
        QFETCH(bool, visible);

        auto *control = form->findChild<QWidget *>(QLatin1StringView(QTest::currentDataTag()));
        QVERIFY(control);
        // The class name is compared exactly, so a subclass with its own Q_OBJECT in place of a
        // plain QLabel would fail.
        QCOMPARE(QString::fromLatin1(control->metaObject()->className()), kind);
        QCOMPARE(control->geometry(), area);
        QCOMPARE(textOf(control), text);
        QCOMPARE(control->isVisible(), visible);
        if (auto *label = qobject_cast<QLabel *>(control))
            QVERIFY(label->wordWrap());
    }

    // The items lie above the backdrop, and the rest of each 495-twip cell shows through.
    void itemsAboveBackdrop()
    {
        for (Picture *item : form->inventory()) {
            // childAt() passes over hidden widgets, so the backdrop is found first and the item
            // once shown. Items from earlier turns stay shown, but none reaches the centre of
            // another slot.
            QCOMPARE(form->childAt(item->geometry().center()), form->Image2);
            item->show();
            QCOMPARE(form->childAt(item->geometry().center()), item);
        }
    }

    void keyboard()
    {
        QCOMPARE(QApplication::focusWidget(), form->Text1);
        // The key goes to the window and not to a widget, so Qt passes it on by focus as it does a
        // player's. The ring has two stops, and Tab from Go wraps round to the command box.
        QTest::keyClick(form->windowHandle(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), form->Command1);
        QTest::keyClick(form->windowHandle(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), form->Text1);
        QTest::keyClick(form->windowHandle(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), form->Command1);
    }

    void enterDoesNotPressGo()
    {
        QTest::keyClicks(form->Text1, u"go in"_s);
        QCOMPARE(form->Text1->text(), u"go in"_s);
        QTest::keyClick(form->windowHandle(), Qt::Key_Return);
        // Key_Return is the main key and Key_Enter the one on the keypad, and neither may press
        // Go.
        QTest::keyClick(form->windowHandle(), Qt::Key_Enter);
        QCOMPARE(presses, 0);

        // Go itself answers to the keyboard and the mouse.
        QTest::keyClick(form->windowHandle(), Qt::Key_Tab);
        QTest::keyClick(form->windowHandle(), Qt::Key_Space);
        QCOMPARE(presses, 1);
        QTest::mouseClick(
            form->windowHandle(), Qt::LeftButton, {}, form->Command1->geometry().center());
        QCOMPARE(presses, 2);
    }

    void labels_data()
    {
        QTest::addColumn<QString>("name");
        for (const char *name : {"Label1", "Label2", "Label3"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }

    // A label is only read: clicking it, or double-clicking a word, leaves the keyboard with the
    // command box and selects nothing. And its text keeps 2 pixels off every edge, so that it
    // never touches the black squares beside it.
    void labels()
    {
        QFETCH(QString, name);
        auto *label = form->findChild<QLabel *>(name);
        QVERIFY(label);

        // Eight pixels in and down lies inside even the lowest label, Label3, which is 17 pixels
        // high.
        const QPoint word = label->geometry().topLeft() + QPoint(8, 8);
        QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {}, word);
        QTest::mouseDClick(form->windowHandle(), Qt::LeftButton, {}, word);
        // The typed letter shows where the keyboard really is after the clicks: it has to arrive
        // in the command box.
        QTest::keyClick(form->windowHandle(), Qt::Key_X);
        QCOMPARE(QApplication::focusWidget(), form->Text1);
        QCOMPARE(form->Text1->text(), u"x"_s);
        QVERIFY(!label->hasSelectedText());

        // Full blocks ink their cells right up to the margin: the ink is where the window
        // changes when the label is filled with them.
        label->clear();
        const QImage blank = form->grab().toImage();
        // The space after each three blocks gives word wrap a place to break the line, so the 120
        // blocks run over many lines and reach for all four edges.
        label->setText(u"\u2588\u2588\u2588 "_s.repeated(40));
        const QImage shot = form->grab().toImage();
        const qreal ratio = shot.devicePixelRatio();
        const QRect area = label->geometry();
        const QRect device(area.topLeft() * ratio, area.size() * ratio);
        // The margin is turned into whole device pixels: 2 at a ratio of 1, 3 at 1.5 and 4 at 2.
        const QRect inside = device.marginsRemoved(QMargins(1, 1, 1, 1) * qRound(2 * ratio));
        bool inked = false;
        for (int y = device.top(); y <= device.bottom(); ++y) {
            for (int x = device.left(); x <= device.right(); ++x) {
                if (shot.pixel(x, y) == blank.pixel(x, y))
                    continue;
                if (!inside.contains(x, y))
                    QFAIL(qPrintable(
                        u"ink at (%1, %2) of %3"_s.arg(QString::number(x - device.left()),
                            QString::number(y - device.top()), name)));
                inked = true;
            }
        }
        // Without this a label that drew nothing at all would pass, as no ink would lie in the
        // margin.
        QVERIFY(inked);
    }
};

QTEST_MAIN(TestForm1)
#include "tst_form1.moc"
