// SPDX-FileCopyrightText: 2026 The Murkden developers
// SPDX-License-Identifier: MIT
#include "gametest.h"

#include "application.h"
#include "command1_click.h"
#include "picture.h"
#include "qt_warnings.h"

#include <QApplication>
#include <QLabel>
#include <QTest>

using namespace Qt::StringLiterals;

// Reduces a form to its texts, scene number and the names of its shown items, so that a test can
// compare the whole screen at once, and spells that out for failure messages.
Sight sightOf(const Form1 &form)
{
    QStringList held;
    const auto inventory = form.inventory();
    // One slot number indexes both lists, so they must keep the same order and length.
    for (size_t slot = 0; slot < items.size(); ++slot) {
        if (inventory[slot]->isShown())
            held << items[slot].name;
    }
    return {{form.Label1->text(), form.Label2->text()}, form.Label3->text(), held};
}

char *toString(const Sight &sight)
{
    return QTest::toString(u"[%1 | %2 | scene %3 | items %4]"_s.arg(
        sight.scene.description, sight.scene.prompt, sight.number, sight.items.join(u", "_s)));
}

void GameTest::initTestCase()
{
    setUpApplication();
}

void GameTest::init()
{
    // Comes before the form is made, so that warnings from building and showing it count too.
    failOnQtWarnings();
    form = std::make_unique<Form1>(Command1_Click);
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
}

void GameTest::cleanup()
{
    form.reset();
    QCOMPARE(QApplication::topLevelWidgets().size(), 0);
}
