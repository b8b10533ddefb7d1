// SPDX-FileCopyrightText: 2026 The Murkden developers
// SPDX-License-Identifier: MIT
// Long random play against the real window: whatever the player types, every press keeps the
// game's invariants. Reproduce a run with MURKDEN_SEED=N; MURKDEN_PRESSES sets its length.

#include "application.h"
#include "command1_click.h"
#include "form1.h"
#include "gametest.h"
#include "invariants.h"
#include "messageboxes.h"
#include "qt_warnings.h"

#include <QRandomGenerator>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// A command as a player might type it: mostly the game's words, often nearly so, sometimes
// anything at all.
QString randomCommand(QRandomGenerator &random)
{
    const QString &word = scene::commandWords[random.bounded(int(scene::commandWords.size()))];
    const int kind = random.bounded(1000);
    if (kind < 600)
        return word;
    if (kind < 700)
        return word.toUpper();
    if (kind < 750)
        return word.left(1).toUpper() + word.mid(1);
    if (kind < 800)
        return u' ' + word;
    if (kind < 850)
        return word + u' ';
    if (kind < 900)
        return {};
    if (kind == 999)
        return QString(1 << 20, u'x'); // a megabyte of it
    QString anything;
    for (int length = random.bounded(1, 12); length > 0; --length) {
        switch (random.bounded(4)) {
        case 0:
            anything += QChar(char16_t(random.bounded(0, 32))); // control characters, NUL too
            break;
        case 1:
            anything += QChar(char16_t(random.bounded(0xA0, 0xD800))); // beyond ASCII
            break;
        case 2:
            anything += u"\U0001F9CC"_s; // a troll, as a surrogate pair
            break;
        default:
            anything += QChar(char16_t(random.bounded(32, 127)));
        }
    }
    return anything;
}

// A command fit to print: long ones shortened, control characters escaped.
QString shown(const QString &command)
{
    if (command.size() > 40)
        return u"<%1 × '%2'>"_s.arg(command.size()).arg(command.front());
    QString printable;
    for (QChar c : command)
        printable
            += c.isPrint() ? QString(c) : u"\\u%1"_s.arg(uint(c.unicode()), 4, 16, QChar(u'0'));
    return u'"' + printable + u'"';
}

} // namespace

class TestRandomPlay : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { setUpApplication(); }
    void init() { failOnQtWarnings(); }

    void play_data()
    {
        QTest::addColumn<quint32>("seed");
        if (qEnvironmentVariableIsSet("MURKDEN_SEED")) {
            QTest::newRow("MURKDEN_SEED") << quint32(qEnvironmentVariableIntValue("MURKDEN_SEED"));
            return;
        }
        for (quint32 seed : {1u, 2u, 3u})
            QTest::newRow(qPrintable(u"seed %1"_s.arg(seed))) << seed;
    }

    void play()
    {
        QFETCH(quint32, seed);
        const int presses = qEnvironmentVariableIsSet("MURKDEN_PRESSES")
            ? qEnvironmentVariableIntValue("MURKDEN_PRESSES")
            : 10000;
        QRandomGenerator random(seed);
        Form1 form(Command1_Click);
        form.show();
        MessageBoxes boxes(MessageBoxes::Dismiss::ClickOk, 0);

        // Back at the start with nothing held, the game is as a new window has it: from there on
        // the commands played are enough to replay a failure.
        QStringList sinceStart;
        for (int press = 1; press <= presses; ++press) {
            const QString typed = randomCommand(random);
            sinceStart << shown(typed);
            const QString broken = pressAndCheck(form, typed, boxes);
            if (!broken.isEmpty()) {
                QFAIL(qPrintable(u"seed %1, press %2: %3\nplayed since the start: %4"_s.arg(
                    QString::number(seed), QString::number(press), broken,
                    sinceStart.join(u", "_s))));
            }
            const Sight now = sightOf(form);
            if (now.number == u"1" && now.items.isEmpty())
                sinceStart.clear();
        }
        QVERIFY2(boxes.trouble.isEmpty(), qPrintable(boxes.trouble));
    }
};

QTEST_MAIN(TestRandomPlay)
#include "tst_random_play.moc"
