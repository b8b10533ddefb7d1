// SPDX-FileCopyrightText: 2026 The Murkden developers
// SPDX-License-Identifier: MIT
// The floor: what Qt itself costs for the game's window. A window of the same size with the same
// kinds and number of controls, the same texts, font and pictures, and no game: no script, no
// checks. Its Go sets the texts that the game's first presses set, straight from what was typed.
// Its texts and places copy the game's, and tests/lint/copies.py holds them to the tests'.
// With MURKDEN_QUIT_AFTER_SHOW set it ends once it has first painted.

#include "first_paint.h"

#include <QApplication>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include <utility>

using namespace Qt::StringLiterals;

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(u"murkden"_s);
    QFont font(u"DejaVu Sans Condensed"_s);
    font.setPixelSize(10);
    QApplication::setFont(font);

    QWidget window;
    window.setWindowTitle(u"Murkden"_s);
    window.setFixedSize(366, 293);

    auto picture = [&window](const QString &file, QRect area, bool shown) {
        QImageReader reader(u":/floor/"_s + file, "bmp");
        reader.setAutoDetectImageFormat(false);
        auto *label = new QLabel(&window);
        label->setPixmap(QPixmap::fromImage(
            reader.read().scaled(area.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation)));
        label->setGeometry(area);
        label->setVisible(shown);
    };
    auto text = [&window](const QString &caption, QRect area) {
        auto *label = new QLabel(caption, &window);
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setMargin(2);
        label->setGeometry(area);
        return label;
    };
    picture(u"dark.bmp"_s, {0, 0, 96, 96}, true);
    const QString help = u"This label will tell you where you are, who or what you find, and what "
                         u"you pick up. Monsters or items appear at the left. On the bottom, after "
                         u"choosing a choice press go. Go is also start."_s;
    QLabel *where = text(help, {96, 0, 137, 97});
    picture(u"backdrop.bmp"_s, {232, 0, 97, 97}, true);
    // The items, hidden, each where the game has it, in the inventory's order.
    const std::pair<QString, QRect> items[] = {{u"axe.bmp"_s, {232, 0, 33, 33}},
        {u"knife.bmp"_s, {232, 32, 33, 33}}, {u"sword.bmp"_s, {232, 64, 33, 33}},
        {u"torch.bmp"_s, {264, 0, 33, 33}}, {u"pouch.bmp"_s, {264, 32, 33, 33}},
        {u"helmet.bmp"_s, {264, 64, 33, 33}}, {u"bronze-coins.bmp"_s, {296, 0, 33, 33}},
        {u"silver-coins.bmp"_s, {296, 32, 33, 33}}, {u"gold-coins.bmp"_s, {296, 64, 32, 32}}};
    for (const auto &[file, area] : items)
        picture(file, area, false);
    QLabel *choices = text(u"____ or ____?"_s, {0, 96, 129, 33});
    auto *command = new QLineEdit(&window);
    command->setGeometry(128, 96, 121, 35);
    auto *go = new QPushButton(u"Go"_s, &window);
    go->setGeometry(248, 96, 81, 33);
    QLabel *scene = text(u"1"_s, {0, 128, 329, 17});

    // "go in" enters the cave, "quit" leaves it, and the next press runs away with a box and
    // starts over.
    QObject::connect(go, &QPushButton::clicked, &window, [=, window = &window] {
        const QString typed = command->text();
        if (typed == u"go in") {
            where->setText(u"You are in the cave. It is completely dark and you cannot see "
                           u"anything."_s);
            choices->setText(u"Keep walking or quit?"_s);
            scene->setText(u"3"_s);
        } else if (typed == u"quit") {
            scene->setText(u"2"_s);
        } else if (scene->text() == u"2") {
            QMessageBox box(QMessageBox::NoIcon, u"murkden"_s,
                u"You either died or ran away. But be prepared to start over."_s, QMessageBox::Ok,
                window);
            box.exec();
            window->activateWindow(); // as the game does, for want of a window manager
            where->setText(help);
            choices->setText(u"____ or ____?"_s);
            scene->setText(u"1"_s);
        }
    });

    window.show();
    if (qEnvironmentVariableIsSet("MURKDEN_QUIT_AFTER_SHOW"))
        new QuitAfterFirstPaint(&window);
    return QApplication::exec();
}
