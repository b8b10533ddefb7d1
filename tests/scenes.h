// SPDX-FileCopyrightText: 2026 The Murkden developers
// SPDX-License-Identifier: MIT
// What the tests know of the game by heart: the texts of its scenes and boxes, and where a player
// clicks into Text1 and on Go.
#pragma once

#include <QPoint>
#include <QString>

// What Label1 and Label2 show.
struct Screen
{
    QString description;
    QString prompt;
};

namespace scene {

using namespace Qt::StringLiterals;

inline const Screen start {
    u"This label will tell you where you are, who or what you find, and what you pick up. "
    u"Monsters or items appear at the left. On the bottom, after choosing a choice press go. Go "
    u"is also start."_s,
    u"____ or ____?"_s};
inline const Screen outside {
    u"You are outside of a dark and scary-loking cave. You have nothing with "
    u"you but you want an adventure."_s,
    u"Go in or go away?"_s};
inline const Screen cave {
    u"You are in the cave. It is completely dark and you cannot see anything."_s,
    u"Keep walking or quit?"_s};
inline const Screen hallway {
    u"You have fallen down a large hole, and landed in a hallway filled with "
    u"flaming torches. You decide to take one. There is a fork in the path."_s,
    u"Left or right?"_s};
inline const Screen axe {
    u"You walk along and see an old, rusty axe. It is very sharp."_s, u"Keep going or quit?"_s};
inline const Screen junction {
    u"You reach a junction that is dark and slimy. You look down and see some "
    u"bronze coins on the floor."_s,
    u"Go forward or quit?"_s};
inline const Screen troll {
    u"You walk along...and come face to face with a troll!"_s, u"Go forward or quit?"_s};
inline const Screen silver {
    u"Look, silver coins! The troll must have been guarding them. Press go to "
    u"keep going."_s,
    u"Go forward or quit?"_s};
inline const Screen fork {
    u"You come to a fork in the road. The left side is slimy, and the right side "
    u"is wet."_s,
    u"Left or right?"_s};
inline const Screen passage {
    u"The passage is splattered with blood, and you see a knife on the ground. "
    u"You pick it up, continue, and see another fork."_s,
    u"Go Left or go right?"_s};
inline const Screen laugh {
    u"As you walk along you hear a cackling laugh. You are very scared, but you "
    u"continue to the fork."_s,
    u"Gauche (left) or droite (right)?"_s};

inline const QString ranAway = u"You either died or ran away. But be prepared to start over."_s;
inline const QString chop = u"You use your axe and chop off the troll's head."_s;
inline const QString clobbered = u"The troll clobbers you to death with his club. Oops!"_s;

} // namespace scene

// Where the tests click into Text1 and on Go, in the window's coordinates.
inline constexpr QPoint text1Point {188, 112};
inline constexpr QPoint goPoint {288, 112};
