// SPDX-FileCopyrightText: 2026 The Murkden developers
// SPDX-License-Identifier: MIT
// Fuzzes the scene script: arbitrary bytes become presses of Go on a fresh window, each press
// checked against the game's invariants. One line of input is one command; a line of a single
// byte below 12 stands for that command word, so the fuzzer finds the game's words quickly.

#include "application.h"
#include "command1_click.h"
#include "form1.h"
#include "invariants.h"
#include "messageboxes.h"
#include "qt_warnings.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <cstdio>
#include <cstdlib>

using namespace Qt::StringLiterals;

namespace {

QApplication *app = nullptr;
MessageBoxes *boxes = nullptr;

// As a static the application would outlive Qt's own globals at exit and crash in its
// destructor; undestroyed, it would leave fontconfig's data unreachable. So it goes first, after
// one press with a box has woken everything a press uses.
void finish()
{
    delete boxes;
    delete app;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    abortOnQtWarnings();
    static int argc = 1;
    static char name[] = "fuzz_script";
    static char *argv[] = {name, nullptr};
    app = new QApplication(argc, argv);
    setUpApplication();
    boxes = new MessageBoxes(MessageBoxes::Dismiss::ClickOk, 0);
    {
        Form1 form(Command1_Click);
        form.Text1->setText(u"go away"_s);
        form.Command1->click();
        boxes->take();
    }
    std::atexit(finish);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayList lines
        = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size))
              .split('\n');
    Form1 form(Command1_Click);
    int presses = 0;
    for (const QByteArray &line : lines) {
        if (++presses > 200)
            break;
        const bool word = line.size() == 1 && uchar(line[0]) < scene::commandWords.size();
        const QString typed = word ? scene::commandWords[uchar(line[0])] : QString::fromUtf8(line);
        const QString broken = pressAndCheck(form, typed, *boxes);
        if (!broken.isEmpty()) {
            std::fprintf(stderr, "press %d: %s\n", presses, qUtf8Printable(broken));
            std::abort();
        }
    }
    return 0;
}
