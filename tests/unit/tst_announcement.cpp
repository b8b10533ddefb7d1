// SPDX-FileCopyrightText: 2026 The Murkden developers
// SPDX-License-Identifier: MIT
// Who speaks after a press, the focus or the announcement, on a Qt that tells a screen reader of
// the focus's new description (6.8 and later) and on one that does not, whichever Qt this is
// built with: each row a press that a player makes.

#include "announcement.h"
#include "scenes.h"

#include <QLibraryInfo>
#include <QTest>
#include <QVersionNumber>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(Announcement::Outcome)
Q_DECLARE_METATYPE(std::optional<QString>)

namespace {

// What Go describes: the scene and its question.
QString described(const Scene &scene)
{
    return scene.description + u' ' + scene.prompt;
}

// A press that leads from one scene to another, with the focus on Go or away from it.
Announcement::Outcome pressBetween(const Scene &before, const Scene &after, bool goHasFocus)
{
    Announcement::Outcome outcome;
    outcome.sceneBefore = described(before);
    outcome.scene = described(after);
    outcome.question = after.prompt;
    outcome.goHasFocus = goHasFocus;
    return outcome;
}

} // namespace

class TestAnnouncement : public QObject
{
    Q_OBJECT

private slots:
    void toSay_data()
    {
        QTest::addColumn<Announcement::Outcome>("outcome");
        QTest::addColumn<bool>("focusDescriptionSpoken");
        QTest::addColumn<std::optional<QString>>("said");

        const std::optional<QString> nothing;
        const std::optional<QString> cave = described(scene::cave);
        const std::optional<QString> hallwayQuestion = scene::hallway.prompt;
        const std::optional<QString> axeQuestion = scene::axe.prompt;
        const Announcement::Outcome goInOnGo = pressBetween(scene::outside, scene::cave, true);
        const Announcement::Outcome goInAway = pressBetween(scene::outside, scene::cave, false);
        const Announcement::Outcome xyz = pressBetween(scene::hallway, scene::hallway, true);
        const Announcement::Outcome quit = pressBetween(scene::axe, scene::axe, false);
        Announcement::Outcome ranAway = pressBetween(scene::cave, scene::start, true);
        ranAway.boxShown = true;
        for (const bool spoken : {false, true}) {
            const char *qt = spoken ? "Qt 6.8" : "Qt 6.4";
            // Space on Go: on Qt 6.8 Go's new description says the cave.
            QTest::addRow("%s: \"go in\" by Space on Go", qt)
                << goInOnGo << spoken << (spoken ? nothing : cave);
            // Go's accessibility action with the focus in the command box: no description of the
            // focus's changes, so the announcement says the cave on either Qt.
            QTest::addRow("%s: \"go in\" pressed away from Go", qt) << goInAway << spoken << cave;
            // Nothing changes, or only the scene number: the question alone, wherever the focus.
            QTest::addRow("%s: \"xyz\" in the hallway, on Go", qt)
                << xyz << spoken << hallwayQuestion;
            QTest::addRow("%s: \"quit\" at the axe, away from Go", qt)
                << quit << spoken << axeQuestion;
            // The run-away box was read in full, and the focus came back to the window after it.
            QTest::addRow("%s: running away, a box read", qt) << ranAway << spoken << nothing;
        }
    }

    void toSay()
    {
        QFETCH(Announcement::Outcome, outcome);
        QFETCH(bool, focusDescriptionSpoken);
        QFETCH(std::optional<QString>, said);
        // No text of the game's reads so.
        const QString silent = u"(nothing said)"_s;
        QCOMPARE(Announcement::toSay(outcome, focusDescriptionSpoken).value_or(silent),
            said.value_or(silent));
    }

    // The Qt that the game is built with is the one that says whether it tells of descriptions.
    void thisQt()
    {
        QCOMPARE(
            Announcement::focusDescriptionSpoken, QLibraryInfo::version() >= QVersionNumber(6, 8));
    }
};

QTEST_GUILESS_MAIN(TestAnnouncement)
#include "tst_announcement.moc"
