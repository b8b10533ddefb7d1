// SPDX-FileCopyrightText: 2026 The Murkden developers
// SPDX-License-Identifier: MIT
// The game's start-up with its pictures taken out of the program, as if they had been lost.

#include "application.h"
#include "form1.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    setUpApplication();
    Q_CLEANUP_RESOURCE(pictures);
    Form1 form;
    form.show();
    return QApplication::exec();
}
