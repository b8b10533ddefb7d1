// SPDX-FileCopyrightText: 2026 The Murkden developers
// SPDX-License-Identifier: MIT
// Failures the game cannot play on from end it at once, with a reason.

#include <QProcess>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// How long the game may take to start or end, even under a sanitizer on a busy machine.
constexpr int patience = 60000;

// The game run to its end in this environment: its status and what it said.
struct Run
{
    int status;
    QStringList said;
};

Run runGame(const QProcessEnvironment &environment)
{
    QProcess game;
    game.setProcessEnvironment(environment);
    game.start(qEnvironmentVariable("MURKDEN_PROGRAM"));
    if (!game.waitForFinished(patience) || game.exitStatus() != QProcess::NormalExit)
        return {-1, {}};
    return {game.exitCode(),
        QString::fromUtf8(game.readAllStandardError()).split(u'\n', Qt::SkipEmptyParts)};
}

QProcessEnvironment withoutDisplay()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    return environment;
}

} // namespace

class TestFatal : public QObject
{
    Q_OBJECT

private slots:
    // Started outside a desktop session the game ends by saying so, instead of Qt's abort.
    void noDisplay()
    {
        const Run run = runGame(withoutDisplay());
        QCOMPARE(run.status, 1);
        QVERIFY(!run.said.isEmpty());
        QCOMPARE(run.said.last(),
            u"murkden: there is no display to open the game's window on (DISPLAY is not set); "
            u"start Murkden from a desktop session"_s);
    }

    void displayThatIsNotThere()
    {
        QProcessEnvironment environment = withoutDisplay();
        environment.insert(u"DISPLAY"_s, u":9999"_s);
        const Run run = runGame(environment);
        QCOMPARE(run.status, 1);
        QVERIFY(!run.said.isEmpty());
        QCOMPARE(run.said.last(),
            u"murkden: cannot open the game's window on the display \":9999\"; start Murkden from "
            u"a desktop session"_s);
    }

    // When the X server goes away under it, the game ends with a reason, not a crash.
    void displayGoesAway()
    {
        // Xvfb picks a free display and tells its number on its standard output.
        QProcess server;
        server.start(u"Xvfb"_s, {u"-displayfd"_s, u"1"_s, u"-nolisten"_s, u"tcp"_s});
        QVERIFY(server.waitForReadyRead(patience));
        const QString display = u":"_s + QString::fromLatin1(server.readLine()).trimmed();

        QProcessEnvironment environment = withoutDisplay();
        environment.insert(u"DISPLAY"_s, display);
        QProcess game;
        game.setProcessEnvironment(environment);
        game.start(qEnvironmentVariable("MURKDEN_PROGRAM"));
        QProcess search;
        search.setProcessEnvironment(environment);
        search.start(u"xdotool"_s, {u"search"_s, u"--sync"_s, u"--name"_s, u"^Murkden$"_s});
        QVERIFY(search.waitForFinished(patience));
        QCOMPARE(search.exitCode(), 0);

        // Ended as a server is, so that it leaves no lock file behind.
        server.terminate();
        QVERIFY(server.waitForFinished(patience));
        QVERIFY(game.waitForFinished(patience));
        QCOMPARE(game.exitStatus(), QProcess::NormalExit);
        QCOMPARE(game.exitCode(), 1);
        QVERIFY(!game.readAllStandardError().isEmpty());
    }

    void missingPicture()
    {
        QProcess game;
        game.start(QCoreApplication::applicationDirPath() + u"/without_pictures"_s);
        QVERIFY(game.waitForFinished(patience));
        QCOMPARE(game.exitStatus(), QProcess::NormalExit);
        QCOMPARE(game.exitCode(), 1);
        const QStringList said = QString::fromUtf8(game.readAllStandardError()).split(u'\n');
        QCOMPARE(said.filter(u"murkden:"_s),
            QStringList {u"murkden: the picture :/pictures/dark.bmp is missing"_s});
    }
};

QTEST_GUILESS_MAIN(TestFatal)
#include "tst_fatal.moc"
