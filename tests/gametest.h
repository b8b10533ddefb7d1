// SPDX-FileCopyrightText: 2026 The Murkden developers
// SPDX-License-Identifier: MIT
#pragma once

#include "form1.h"

#include <QObject>
#include <memory>

// A test suite that plays the game: before each test a fresh window, wired to the scene script
// and shown; after it the window is gone and no other window is left behind.
class GameTest : public QObject
{
    Q_OBJECT

protected:
    std::unique_ptr<Form1> form;

private slots:
    void initTestCase();
    void init();
    void cleanup();
};
