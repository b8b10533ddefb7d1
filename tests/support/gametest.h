// SPDX-FileCopyrightText: 2026 The Murkden developers
// SPDX-License-Identifier: MIT
#pragma once

#include "form1.h"
#include "scenes.h"

#include <QObject>
#include <memory>

// What the window shows now.
Sight sightOf(const Form1 &form);

// How a failed comparison shows it.
char *toString(const Sight &sight);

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
