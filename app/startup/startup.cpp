// SPDX-FileCopyrightText: 2026 The Murkden developers
// SPDX-License-Identifier: MIT
#include "startup.h"

#include "application.h"
#include "command1_click.h"
#include "display_failure.h"
#include "form1.h"
#include "qt_messages.h"
#include "raster_buffers.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>

int runGame(int argc, char *argv[], const std::function<void(Form1 &)> &onShown)
{
    catchQtMessages(argc, argv);
    if (mayTryWayland(argc, argv))
        useRasterBuffers();
    QApplication app(argc, argv);
    displayOpened();
    setUpApplication();
    Form1 form(Command1_Click);
    windowMade(form);
    form.show();
    if (onShown)
        onShown(form);
    const int status = QApplication::exec();
    // Qt 6.4's Wayland platform can hang for ever tearing down its connection (its event thread
    // waits on a read that the main thread began), once the window is already gone. The game
    // keeps nothing that needs the teardown, so on Wayland it ends at once, as a failure does.
    if (QGuiApplication::platformName().startsWith(u"wayland")) {
        std::fflush(nullptr);
        std::_Exit(status);
    }
    return status;
}
