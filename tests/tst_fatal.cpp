// SPDX-FileCopyrightText: 2026 The Murkden developers
// SPDX-License-Identifier: MIT
// Failures the game cannot play on from end it at once: one line on the terminal in the game's
// words, a box where a screen shows it, and status 1.

#include "xserver.h"

#include <QProcess>
#include <QTest>
#include <cstdint>

using namespace Qt::StringLiterals;

namespace {

// How long the game may take to start or end, even under a sanitizer on a busy machine.
constexpr int patience = 60000;

// What happens to the game once it has started.
enum class Then : std::uint8_t {
    Nothing, // it ends by itself
    ServerGoesAway, // it shows its window on an X server of its own, which then ends
    BoxIsClosed, // its box comes up on the test's X server, and the player closes it
};

} // namespace

Q_DECLARE_METATYPE(Then)

class TestFatal : public QObject
{
    Q_OBJECT

private slots:
    void failure_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("environment"); // NAME=VALUE is set, -NAME removed
        QTest::addColumn<Then>("then");
        QTest::addColumn<QString>("said"); // %1: the game's display
        const QString game = qEnvironmentVariable("MURKDEN_PROGRAM");
        const QString helpers = QCoreApplication::applicationDirPath();
        const QStringList noDisplay {u"-DISPLAY"_s, u"-WAYLAND_DISPLAY"_s, u"-QT_QPA_PLATFORM"_s};

        QTest::newRow("no display") << game << noDisplay << Then::Nothing
                                    << u"murkden: there is no display to open the game's window "
                                       u"on (DISPLAY is not set); start Murkden from a desktop "
                                       u"session"_s;
        QTest::newRow("a display that no server answers")
            << game << noDisplay + QStringList {u"DISPLAY=:9999"_s} << Then::Nothing
            << u"murkden: cannot open the game's window on the display \":9999\"; start Murkden "
               u"from a desktop session"_s;
        QTest::newRow("only Wayland's display")
            << game << noDisplay + QStringList {u"WAYLAND_DISPLAY=wayland-murkden"_s}
            << Then::Nothing
            << u"murkden: the game's window needs an X11 display, and only Wayland's is set "
               u"(WAYLAND_DISPLAY, but no DISPLAY); start Murkden in a desktop session that "
               u"runs XWayland, which sets DISPLAY"_s;
        QTest::newRow("the X server goes away")
            << game << noDisplay << Then::ServerGoesAway
            << u"murkden: the display \"%1\" has gone away, and the game with it"_s;
        QTest::newRow("a missing picture")
            << helpers + u"/without_pictures"_s << QStringList {u"QT_QPA_PLATFORM=offscreen"_s}
            << Then::Nothing << u"murkden: the picture :/pictures/dark.bmp is missing"_s;
        QTest::newRow("a damaged picture, on a screen")
            << helpers + u"/damaged_picture"_s << QStringList {} << Then::BoxIsClosed
            << u"murkden: the picture :/pictures/dark.bmp is damaged: it has 400 bytes instead "
               u"of 822"_s;
    }

    void failure()
    {
        QFETCH(QString, program);
        QFETCH(QStringList, environment);
        QFETCH(Then, then);
        QFETCH(QString, said);

        QProcessEnvironment changed = QProcessEnvironment::systemEnvironment();
        for (const QString &change : std::as_const(environment)) {
            if (change.startsWith(u'-'))
                changed.remove(change.mid(1));
            else
                changed.insert(change.section(u'=', 0, 0), change.section(u'=', 1));
        }
        // Xvfb picks a free display and tells its number on its standard output.
        QProcess server;
        if (then == Then::ServerGoesAway) {
            server.start(u"Xvfb"_s, {u"-displayfd"_s, u"1"_s, u"-nolisten"_s, u"tcp"_s});
            QVERIFY(server.waitForReadyRead(patience));
            changed.insert(u"DISPLAY"_s, u":"_s + QString::fromLatin1(server.readLine()).trimmed());
        }

        QProcess game;
        game.setProcessEnvironment(changed);
        game.start(program);
        QVERIFY(game.waitForStarted(patience));
        if (then == Then::ServerGoesAway) {
            QProcess search;
            search.setProcessEnvironment(changed);
            search.start(u"xdotool"_s, {u"search"_s, u"--sync"_s, u"--name"_s, u"^Murkden$"_s});
            QVERIFY(search.waitForFinished(patience));
            QCOMPARE(search.exitCode(), 0);
            // Ended as a server is, so that it leaves no lock file behind.
            server.terminate();
            QVERIFY(server.waitForFinished(patience));
        } else if (then == Then::BoxIsClosed) {
            QList<XServer::Window> windows;
            QVERIFY2(QTest::qWaitFor(
                         [&] {
                             windows = XServer::windowsOf(game.processId());
                             return !windows.isEmpty() || game.state() == QProcess::NotRunning;
                         },
                         patience),
                "the game neither showed a box nor ended");
            QCOMPARE(windows.size(), 1);
            QCOMPARE(XServer::text(windows[0], "_NET_WM_NAME"), u"murkden"_s);
            XServer::askToClose(windows[0]);
        }

        QVERIFY(game.waitForFinished(patience));
        QCOMPARE(game.exitStatus(), QProcess::NormalExit);
        QCOMPARE(QString::fromUtf8(game.readAllStandardError()),
            said.replace(u"%1"_s, changed.value(u"DISPLAY"_s)) + u'\n');
        QCOMPARE(game.exitCode(), 1);
    }
};

QTEST_MAIN(TestFatal)
#include "tst_fatal.moc"
