// SPDX-FileCopyrightText: 2026 The Murkden developers
// SPDX-License-Identifier: MIT
#include "startup.h"

#include "application.h"
#include "command1_click.h"
#include "fatal.h"
#include "form1.h"

#include <QApplication>

// The order matters: messages are caught before QApplication can fail to open a display, and
// displayOpened() follows at once so that later fatal errors are not blamed on the display.
int runGame(int argc, char *argv[], const std::function<void(Form1 &)> &onShown)
{
    catchFatalErrors();
    QApplication app(argc, argv);
    displayOpened();
    setUpApplication();
    Form1 form(Command1_Click);
    windowMade(form);
    form.show();
    if (onShown)
        onShown(form);
    return QApplication::exec();
}
