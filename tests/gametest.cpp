// SPDX-FileCopyrightText: 2026 The Murkden developers
// SPDX-License-Identifier: MIT
#include "gametest.h"

#include "application.h"
#include "command1_click.h"

#include <QApplication>
#include <QTest>

// Gives each test its own shown form, and destroys it before counting top-level widgets, so that a
// window left behind, even a hidden one, fails the test.
void GameTest::initTestCase()
{
    setUpApplication();
}

void GameTest::init()
{
    form = std::make_unique<Form1>(Command1_Click);
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
}

void GameTest::cleanup()
{
    form.reset();
    QCOMPARE(QApplication::topLevelWidgets().size(), 0);
}
