// SPDX-FileCopyrightText: 2026 The Murkden developers
// SPDX-License-Identifier: MIT
// What the tests and benchmarks know of the game by heart: the texts of its scenes and boxes, the
// command words, the items, and where a player clicks into Text1 and on Go. What the window shows
// is a Sight; the tests read one off the window (gametest.h) and compare it with these.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <array>

// A scene's texts, in Label1 and Label2.
struct Scene
{
    QString description;
    QString prompt;

    bool operator==(const Scene &other) const
    {
        return description == other.description && prompt == other.prompt;
    }
};

// What the window shows: a scene's texts, the scene's number in Label3, and the items held, by
// their accessible names in the inventory's order.
struct Sight
{
    Scene scene;
    QString number;
    QStringList items;

    bool operator==(const Sight &other) const
    {
        return scene == other.scene && number == other.number && items == other.items;
    }
    bool operator!=(const Sight &other) const { return !(*this == other); }
};

namespace scene {

using namespace Qt::StringLiterals;

inline const Scene start {
    u"This label will tell you where you are, who or what you find, and what you pick up. "
    u"Monsters or items appear at the left. On the bottom, after choosing a choice press go. Go "
    u"is also start."_s,
    u"____ or ____?"_s};
inline const Scene outside {
    u"You are outside of a dark and scary-loking cave. You have nothing with "
    u"you but you want an adventure."_s,
    u"Go in or go away?"_s};
inline const Scene cave {
    u"You are in the cave. It is completely dark and you cannot see anything."_s,
    u"Keep walking or quit?"_s};
inline const Scene hallway {
    u"You have fallen down a large hole, and landed in a hallway filled with "
    u"flaming torches. You decide to take one. There is a fork in the path."_s,
    u"Left or right?"_s};
inline const Scene axe {
    u"You walk along and see an old, rusty axe. It is very sharp."_s, u"Keep going or quit?"_s};
inline const Scene junction {
    u"You reach a junction that is dark and slimy. You look down and see some "
    u"bronze coins on the floor."_s,
    u"Go forward or quit?"_s};
inline const Scene troll {
    u"You walk along...and come face to face with a troll!"_s, u"Go forward or quit?"_s};
inline const Scene silver {
    u"Look, silver coins! The troll must have been guarding them. Press go to "
    u"keep going."_s,
    u"Go forward or quit?"_s};
inline const Scene fork {
    u"You come to a fork in the road. The left side is slimy, and the right side "
    u"is wet."_s,
    u"Left or right?"_s};
inline const Scene passage {
    u"The passage is splattered with blood, and you see a knife on the ground. "
    u"You pick it up, continue, and see another fork."_s,
    u"Go Left or go right?"_s};
inline const Scene laugh {
    u"As you walk along you hear a cackling laugh. You are very scared, but you "
    u"continue to the fork."_s,
    u"Gauche (left) or droite (right)?"_s};

// The window's title; the message boxes' texts, and their title.
inline const QString windowTitle = u"Murkden"_s;
inline const QString ranAway = u"You either died or ran away. But be prepared to start over."_s;
inline const QString chop = u"You use your axe and chop off the troll's head."_s;
inline const QString clobbered = u"The troll clobbers you to death with his club. Oops!"_s;
inline const QString boxTitle = u"murkden"_s;

// Every command that some scene knows.
inline const QStringList commandWords {u"go in"_s, u"go away"_s, u"keep walking"_s, u"keep going"_s,
    u"quit"_s, u"left"_s, u"right"_s, u"go forward"_s, u"go left"_s, u"go right"_s, u"gauche"_s,
    u"droite"_s};

} // namespace scene

// An item of the inventory: its control, its picture, its accessible name, and its area in
// the window.
struct Item
{
    const char *control;
    QString picture;
    QString name;
    QRect area;
};

// The inventory, Image3 to Image11, in the order of Form1::inventory().
inline const std::array<Item, 9> items {{
    {"Image3", QStringLiteral("axe.bmp"), QStringLiteral("Axe"), {232, 0, 33, 33}},
    {"Image4", QStringLiteral("knife.bmp"), QStringLiteral("Knife"), {232, 32, 33, 33}},
    {"Image5", QStringLiteral("sword.bmp"), QStringLiteral("Sword"), {232, 64, 33, 33}},
    {"Image6", QStringLiteral("torch.bmp"), QStringLiteral("Torch"), {264, 0, 33, 33}},
    {"Image7", QStringLiteral("pouch.bmp"), QStringLiteral("Pouch"), {264, 32, 33, 33}},
    {"Image8", QStringLiteral("helmet.bmp"), QStringLiteral("Helmet"), {264, 64, 33, 33}},
    {"Image9", QStringLiteral("bronze-coins.bmp"), QStringLiteral("Bronze coins"),
        {296, 0, 33, 33}},
    {"Image10", QStringLiteral("silver-coins.bmp"), QStringLiteral("Silver coins"),
        {296, 32, 33, 33}},
    {"Image11", QStringLiteral("gold-coins.bmp"), QStringLiteral("Gold coins"), {296, 64, 32, 32}},
}};

// The window's fixed size, its content without a frame, in logical pixels.
inline constexpr QSize windowSize {366, 293};

// Where the tests click into Text1 and on Go, in the window's coordinates.
inline constexpr QPoint text1Point {188, 112};
inline constexpr QPoint goPoint {288, 112};
