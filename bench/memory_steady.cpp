// SPDX-FileCopyrightText: 2026 The Murkden developers
// SPDX-License-Identifier: MIT
// Plays 100,000 presses through every scene, message boxes and start-overs included, and prints
// the resident memory after the first thousand and later on: a steady game stays where it was.
//   memory_steady [PRESSES]

#include "application.h"
#include "command1_click.h"
#include "form1.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <cstdio>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

long residentKilobytes()
{
    QFile status(u"/proc/self/status"_s);
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QByteArrayList lines = status.readAll().split('\n');
    for (const QByteArray &line : lines) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "default.warning=false");
    QApplication app(argc, argv);
    setUpApplication();
    const long presses = argc > 1 ? QByteArray(argv[1]).toLong() : 100000;

    // The player at the message boxes: OK as soon as one is up.
    QTimer player;
    player.setInterval(0);
    QObject::connect(&player, &QTimer::timeout, &player, [] {
        const QWidgetList windows = QApplication::topLevelWidgets();
        for (QWidget *window : windows) {
            if (auto *box = qobject_cast<QMessageBox *>(window); box && box->isVisible())
                box->done(QMessageBox::Ok);
        }
    });
    player.start();

    // Walks that end back at the entrance, and one to a dead end, after which a new game starts.
    const QList<QStringList> walks {{u"go in"_s, u"keep walking"_s, u"right"_s, u"go forward"_s},
        {u"go away"_s, u"GO IN"_s, u"go in"_s, u"quit"_s, u"x"_s},
        {u"go in"_s, u"keep walking"_s, u"left"_s, u"quit"_s, {}},
        {u"go in"_s, u"keep walking"_s, u"left"_s, u"keep going"_s, u"go forward"_s, {}, u"right"_s,
            u"droite"_s, u"gauche"_s}};
    auto form = std::make_unique<Form1>(Command1_Click);
    form->show();
    long done = 0;
    long atThousand = 0;
    std::printf("presses  resident kB\n");
    while (done < presses) {
        for (const QStringList &walk : walks) {
            for (const QString &command : walk) {
                form->Text1->setText(command);
                form->Command1->click();
                ++done;
                if (done == 1000)
                    std::printf("%7ld  %ld\n", done, atThousand = residentKilobytes());
                else if (done % 25000 == 0)
                    std::printf("%7ld  %ld\n", done, residentKilobytes());
            }
        }
        form = std::make_unique<Form1>(Command1_Click);
        form->show();
    }
    std::printf(
        "growth after the first thousand presses: %ld kB\n", residentKilobytes() - atThousand);
    return 0;
}
