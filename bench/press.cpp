// SPDX-FileCopyrightText: 2026 The Murkden developers
// SPDX-License-Identifier: MIT
// What one press costs: Command1_Click on the real window for scene 4 "left" to scene 5 (no
// message box), beside the same widget operations done directly, and the press with the repaint
// it causes. Run with -callgrind for instruction counts.

#include "application.h"
#include "command1_click.h"
#include "form1.h"
#include "picture.h"
#include "scenes.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Back in the hallway with the torch, before the axe: where the press starts.
void inTheHallway(Form1 &form)
{
    form.Label1->setText(scene::hallway.description);
    form.Label2->setText(scene::hallway.prompt);
    form.Label3->setText(u"4"_s);
    form.Image3->setVisible(false);
    form.Image6->setVisible(true);
    form.Text1->setText(u"left"_s);
}

} // namespace

class BenchPress : public QObject
{
    Q_OBJECT

    std::unique_ptr<Form1> form;

private slots:
    void initTestCase()
    {
        setUpApplication();
        form = std::make_unique<Form1>(Command1_Click);
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }

    void cleanupTestCase() { form.reset(); }

    void press()
    {
        QBENCHMARK
        {
            inTheHallway(*form);
            Command1_Click(*form);
        }
        QCOMPARE(form->Label3->text(), u"5"_s);
    }

    // What the press does to the window, done straight: it reads Text1 for each of the 16
    // command rules and Label3 for every one of the 26 rules.
    void sameOperationsDirectly()
    {
        volatile int seen = 0;
        QBENCHMARK
        {
            inTheHallway(*form);
            for (int read = 0; read < 16; ++read)
                seen = seen + int(form->Text1->text() == u"left");
            for (int read = 0; read < 26; ++read)
                seen = seen + form->Label3->text().toInt();
            form->Label1->setText(scene::hallway.description);
            form->Label2->setText(scene::hallway.prompt);
            form->Image6->setVisible(true);
            form->Label3->setText(u"5"_s);
            form->Label1->setText(scene::axe.description);
            form->Label2->setText(scene::axe.prompt);
            form->Image3->setVisible(true);
        }
    }

    // The reset alone, to take off both of the above.
    void resetOnly()
    {
        QBENCHMARK
        {
            inTheHallway(*form);
        }
    }

    // The press and the repaint of what it changed, as the player sees it, timed alone.
    void pressAndRepaint()
    {
        constexpr int presses = 2000;
        qint64 nanoseconds = 0;
        QElapsedTimer clock;
        for (int i = 0; i < presses; ++i) {
            inTheHallway(*form);
            QCoreApplication::processEvents(); // paints the hallway
            clock.start();
            Command1_Click(*form);
            QCoreApplication::processEvents(); // paints the axe
            nanoseconds += clock.nsecsElapsed();
        }
        const double microseconds = double(nanoseconds) / presses / 1000;
        qInfo("press with its repaint: %.1f µs, %.2f %% of a 60 Hz frame", microseconds,
            microseconds / (1e6 / 60) * 100);
    }
};

QTEST_MAIN(BenchPress)
#include "press.moc"
