// SPDX-FileCopyrightText: 2026 The Murkden developers
// SPDX-License-Identifier: MIT
#include "command1_click.h"

#include "form1.h"
#include "picture.h"

#include <QLabel>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace {

// The scene number has no store but Label3's caption, so every rule reads it afresh.
int scene(const Form1 &form)
{
    // toInt() gives 0 for a caption that is not a whole number. No rule tests for scene 0, so such
    // a press would change nothing.
    return form.Label3->text().toInt();
}

// The caption must stay the bare number, because scene() parses it back and any wording around it
// would make that fail.
void goTo(Form1 &form, int scene)
{
    form.Label3->setText(QString::number(scene));
}

// A command rule: exactly this text in Text1, case and spaces included, and this scene. Both are
// read every time, the text first.
bool command(const Form1 &form, QLatin1StringView words, int inScene)
{
    const bool typed = form.Text1->text() == words;
    const bool here = scene(form) == inScene;
    return typed && here;
}

// Lose every item and go back to the cave's entrance; the texts stay as they are.
void startOver(Form1 &form)
{
    // A shown picture is what having an item means, so hiding them all is what takes the axe away
    // before the next troll fight.
    for (Picture *item : form.inventory())
        item->setVisible(false);
    goTo(form, 1);
}

} // namespace

// Where a scene offers commands, its texts are set before they are tested, so a press with
// unmatched text shows the scene again. A move to a scene whose block lies further down takes
// effect in the same press: "go in" turns 1 into 3 and the cave's text appears at once. A move to
// a block higher up waits for the next press, so the order of the blocks is part of the game.
void Command1_Click(Form1 &form)
{
    if (scene(form) == 1) {
        form.Label1->setText(u"You are outside of a dark and scary-loking cave. You have nothing "
                             u"with you but you want an adventure."_s);
        form.Label2->setText(u"Go in or go away?"_s);
    }
    if (command(form, "go in"_L1, 1))
        goTo(form, 3);
    if (command(form, "go away"_L1, 1))
        goTo(form, 2);

    if (scene(form) == 2) {
        form.message(u"You either died or ran away. But be prepared to start over."_s);
        form.Label2->setText(u"____ or ____?"_s);
        form.Label1->setText(Form1::helpText);
        // Scene 1's block has already been passed, so the help text stays up until the next press
        // describes the entrance.
        startOver(form);
    }

    if (scene(form) == 3) {
        form.Label1->setText(
            u"You are in the cave. It is completely dark and you cannot see anything."_s);
        form.Label2->setText(u"Keep walking or quit?"_s);
    }
    if (command(form, "keep walking"_L1, 3))
        goTo(form, 4);
    // Scene 2's block lies above, so this press leaves the cave's texts up and the next one runs
    // the ending, whatever is typed. Quitting from scenes 5 and 6 works the same way.
    if (command(form, "quit"_L1, 3))
        goTo(form, 2);

    if (scene(form) == 4) {
        form.Label1->setText(u"You have fallen down a large hole, and landed in a hallway filled "
                             u"with flaming torches. You decide to take one. There is a fork in "
                             u"the path."_s);
        form.Label2->setText(u"Left or right?"_s);
        form.Image6->setVisible(true);
    }
    if (command(form, "left"_L1, 4))
        goTo(form, 5);
    // This skips scene 5, the one block that shows the axe, so turning right here leads to the
    // troll without picking it up.
    if (command(form, "right"_L1, 4))
        goTo(form, 6);

    if (scene(form) == 5) {
        form.Label1->setText(u"You walk along and see an old, rusty axe. It is very sharp."_s);
        form.Label2->setText(u"Keep going or quit?"_s);
        form.Image3->setVisible(true);
    }
    if (command(form, "keep going"_L1, 5))
        goTo(form, 6);
    if (command(form, "quit"_L1, 5))
        goTo(form, 2);

    if (scene(form) == 6) {
        form.Label1->setText(u"You reach a junction that is dark and slimy. You look down and see "
                             u"some bronze coins on the floor."_s);
        form.Label2->setText(u"Go forward or quit?"_s);
        form.Image9->setVisible(true);
    }
    if (command(form, "go forward"_L1, 6))
        goTo(form, 7);
    if (command(form, "quit"_L1, 6))
        goTo(form, 2);

    // The troll: the axe decides, and either way the fight is over within this press.
    if (scene(form) == 7) {
        form.Label1->setText(u"You walk along...and come face to face with a troll!"_s);
        if (form.Image3->isShown()) {
            form.message(u"You use your axe and chop off the troll's head."_s);
            form.Label1->setText(u"Look, silver coins! The troll must have been guarding them. "
                                 u"Press go to keep going."_s);
            form.Image10->setVisible(true);
            goTo(form, 8);
            // Without this return, scene 8's block would replace the text about the silver coins
            // in the same press.
            return;
        }
        form.message(u"The troll clobbers you to death with his club. Oops!"_s);
        // The scene is now 1, so no block below matches, and the troll's text stays up with scene
        // 6's question until the next press.
        startOver(form);
    }

    if (scene(form) == 8) {
        form.Label1->setText(u"You come to a fork in the road. The left side is slimy, and the "
                             u"right side is wet."_s);
        form.Label2->setText(u"Left or right?"_s);
    }
    // Scene 4 takes the same words, and only the scene number tells the two forks apart. Scene 9
    // wants "go left", so a plain "left" cannot carry on through it in one press.
    if (command(form, "left"_L1, 8))
        goTo(form, 9);
    if (command(form, "right"_L1, 8))
        goTo(form, 10);

    if (scene(form) == 9) {
        form.Label1->setText(u"The passage is splattered with blood, and you see a knife on the "
                             u"ground. You pick it up, continue, and see another fork."_s);
        form.Label2->setText(u"Go Left or go right?"_s);
        form.Image4->setVisible(true);
    }
    if (command(form, "go left"_L1, 9))
        goTo(form, 11);
    if (command(form, "go right"_L1, 9))
        goTo(form, 12);

    if (scene(form) == 10) {
        form.Label1->setText(u"As you walk along you hear a cackling laugh. You are very scared, "
                             u"but you continue to the fork."_s);
        form.Label2->setText(u"Gauche (left) or droite (right)?"_s);
    }
    // This joins the right turn of scene 9 in scene 12, which has no block, so scene 10's texts
    // stay up.
    if (command(form, "gauche"_L1, 10))
        goTo(form, 12);
    if (command(form, "droite"_L1, 10))
        goTo(form, 13);

    // Scenes 11, 12 and 13 are the ends of the passages: nothing more happens there.
}
