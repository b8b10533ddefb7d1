// SPDX-FileCopyrightText: 2026 The Murkden developers
// SPDX-License-Identifier: MIT
#include "invariants.h"

#include "form1.h"
#include "gametest.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <utility>

using namespace Qt::StringLiterals;

// Judges one press of Go from what the window showed before and after it. pressAndCheck gathers
// the evidence, and brokenInvariant weighs it without touching the window: first the new scene
// number, then the items and the boxes, and last the step from the old scene. The first broken
// rule ends the check and is the one reported.
QString brokenInvariant(const Sight &before, const Sight &after, const QString &typed,
    const QList<MessageBoxes::Box> &boxes)
{
    // toInt gives 0 for text that is no number, and printing the number back catches other
    // spellings: "07" reads as 7 but prints as "7", so it is refused.
    const int now = after.number.toInt();
    if (after.number != QString::number(now) || now < 1 || now > 13)
        return u"the scene number is \"%1\""_s.arg(after.number.left(40));
    if (now == 7)
        return u"the troll outlasted the press"_s;
    if (now == 2 && typed != u"quit")
        return u"scene 2 stands after \"%1\", not after quit"_s.arg(typed.left(40));

    for (const QString &never : {u"Sword"_s, u"Pouch"_s, u"Helmet"_s, u"Gold coins"_s}) {
        if (after.items.contains(never))
            return u"a picture that no rule shows is shown (%1)"_s.arg(never);
    }
    // Each pair is an item and what must be held with it. The pairs chain: a knife needs silver
    // coins, those the axe, and the axe the torch.
    const std::pair<QString, QString> needs[]
        = {{u"Axe"_s, u"Torch"_s}, {u"Bronze coins"_s, u"Torch"_s}, {u"Silver coins"_s, u"Axe"_s},
            {u"Knife"_s, u"Silver coins"_s}};
    for (const auto &[item, needed] : needs) {
        if (after.items.contains(item) && !after.items.contains(needed))
            return u"%1 is held without %2"_s.arg(item, needed);
    }

    if (boxes.size() > 1)
        return u"%1 message boxes in one press"_s.arg(boxes.size());
    const QStringList messages {scene::ranAway, scene::chop, scene::clobbered};
    for (const MessageBoxes::Box &box : boxes) {
        if (!messages.contains(box.text) || box.title != scene::boxTitle)
            return u"a message box said \"%1\" titled \"%2\""_s.arg(box.text, box.title);
    }

    const int was = before.number.toInt();
    // From scene 11 on, a press may change nothing and bring no box.
    if (was >= 11 && (after != before || !boxes.isEmpty()))
        return u"scene %1 changed"_s.arg(was);
    // The match is exact, so "Quit" is no command. Scene 2 is exempt: any text may lead out of it.
    if (!scene::commandWords.contains(typed) && after.number != before.number && was != 2)
        return u"\"%1\" is no command, yet the scene went from %2 to %3"_s.arg(typed.left(40))
            .arg(was)
            .arg(now);
    return {};
}

QString pressAndCheck(Form1 &form, const QString &typed, MessageBoxes &boxes)
{
    const Sight before = sightOf(form);
    form.Text1->setText(typed);
    form.Command1->click();
    // take() empties the list, so boxes left there from before this call would count against this
    // press.
    return brokenInvariant(before, sightOf(form), typed, boxes.take());
}
