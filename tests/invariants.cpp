// SPDX-FileCopyrightText: 2026 The Murkden developers
// SPDX-License-Identifier: MIT
#include "invariants.h"

#include "form1.h"
#include "picture.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cstdint>

using namespace Qt::StringLiterals;

// Plays one press on a form and judges it: the window's state is copied before and after the
// click, and both copies, the typed text and the boxes go through a list of rules. The first
// broken rule gives the returned message; an empty string means that all of them held.
const QStringList commandWords {u"go in"_s, u"go away"_s, u"keep walking"_s, u"keep going"_s,
    u"quit"_s, u"left"_s, u"right"_s, u"go forward"_s, u"go left"_s, u"go right"_s, u"gauche"_s,
    u"droite"_s};

Snapshot snapshot(const Form1 &form)
{
    QList<bool> items;
    for (const Picture *item : form.inventory())
        items << item->isShown();
    return {form.Label3->text(), form.Label1->text(), form.Label2->text(), items};
}

namespace {

// In the order of Snapshot::items, so an Item is an index into it, and adding 3 gives the Image
// number: Axe is 0 and Image3, Gold is 8 and Image11.
enum Item : std::uint8_t { Axe, Knife, Sword, Torch, Pouch, Helmet, Bronze, Silver, Gold };

} // namespace

QString brokenInvariant(const Snapshot &before, const Snapshot &after, const QString &typed,
    const QList<MessageBoxes::Box> &boxes)
{
    const int scene = after.scene.toInt();
    // toInt gives 0 for text that is no number, and the comparison refuses other spellings: "07"
    // reads as 7 but prints as "7".
    if (after.scene != QString::number(scene) || scene < 1 || scene > 13)
        return u"the scene number is \"%1\""_s.arg(after.scene.left(40));
    if (scene == 7)
        return u"the troll outlasted the press"_s;
    if (scene == 2 && typed != u"quit")
        return u"scene 2 stands after \"%1\", not after quit"_s.arg(typed.left(40));

    const QList<bool> &held = after.items;
    for (Item never : {Sword, Pouch, Helmet, Gold}) {
        if (held[never])
            return u"a picture that no rule shows is shown (Image%1)"_s.arg(never + 3);
    }
    // Each item is paired with the one it requires. The pairs chain, so a held Knife implies
    // Silver, Axe and Torch.
    const std::pair<Item, Item> needs[]
        = {{Axe, Torch}, {Bronze, Torch}, {Silver, Axe}, {Knife, Silver}};
    for (const auto &[item, needed] : needs) {
        if (held[item] && !held[needed])
            return u"Image%1 is held without Image%2"_s.arg(item + 3).arg(needed + 3);
    }

    if (boxes.size() > 1)
        return u"%1 message boxes in one press"_s.arg(boxes.size());
    const QStringList messages {u"You either died or ran away. But be prepared to start over."_s,
        u"You use your axe and chop off the troll's head."_s,
        u"The troll clobbers you to death with his club. Oops!"_s};
    for (const MessageBoxes::Box &box : boxes) {
        if (!messages.contains(box.text) || box.title != u"murkden")
            return u"a message box said \"%1\" titled \"%2\""_s.arg(box.text, box.title);
    }

    const int was = before.scene.toInt();
    // Scenes 11 to 13 are final: number, texts and items must all stay as they were.
    if (was >= 11 && (after != before || !boxes.isEmpty()))
        return u"scene %1 changed"_s.arg(was);
    // The match is exact, so "Go in" is no command; only the scene number must then stand still,
    // not the texts.
    if (!commandWords.contains(typed) && after.scene != before.scene && was != 2)
        return u"\"%1\" is no command, yet the scene went from %2 to %3"_s.arg(typed.left(40))
            .arg(was)
            .arg(scene);
    return {};
}

QString pressAndCheck(Form1 &form, const QString &typed, MessageBoxes &boxes)
{
    const Snapshot before = snapshot(form);
    form.Text1->setText(typed);
    form.Command1->click();
    return brokenInvariant(before, snapshot(form), typed, boxes.take());
}
