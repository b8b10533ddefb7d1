// SPDX-FileCopyrightText: 2026 The Murkden developers
// SPDX-License-Identifier: MIT
// Failures the game cannot play on from end it at once: one line on the terminal in the game's
// words, a box where a screen shows it, and status 1. A fault of the program's own is said in
// that line too, and then aborts, for a developer's core. Qt's other messages reach the terminal.

#include "xserver.h"

#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTest>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <sys/resource.h>
#include <xcb/xcb.h>

using namespace Qt::StringLiterals;

namespace {

// An abort leaves no core file behind in the test's folder.
void noCoreFile()
{
    const rlimit none {0, 0};
    setrlimit(RLIMIT_CORE, &none);
}

// How long the game may take to start or end, even under a sanitizer on a busy machine.
constexpr int patience = 60000;

// What happens to the game once it has started.
enum class Then : std::uint8_t {
    Nothing, // it ends by itself
    ServerGoesAway, // it shows its window on an X server of its own, which then ends
    ServerGoesAwayUnshown, // the same, but a window manager there never shows the window
    CompositorGoesAway, // the same on a Wayland compositor of its own
    CompositorGoesAwayEarly, // the compositor ends as soon as the game names its window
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
        QTest::addColumn<QStringList>("command"); // the program, and its arguments
        QTest::addColumn<QStringList>("environment"); // NAME=VALUE is set, -NAME removed
        QTest::addColumn<Then>("then");
        QTest::addColumn<QString>("said"); // %1: the game's display, X11's or Wayland's
        QTest::addColumn<bool>("aborts"); // rather than ending with status 1
        const QStringList game {qEnvironmentVariable("MURKDEN_PROGRAM")};
        const QString helpers = QCoreApplication::applicationDirPath();
        const QStringList withoutWayland {qEnvironmentVariable("MURKDEN_WITHOUT_WAYLAND")};
        const QStringList noDisplay {
            u"-DISPLAY"_s, u"-WAYLAND_DISPLAY"_s, u"-QT_QPA_PLATFORM"_s, u"-XDG_SESSION_TYPE"_s};
        const QString wayland = u"WAYLAND_DISPLAY=wayland-murkden-none"_s;
        const QString x11 = u"DISPLAY=:9999"_s;
        const QString nowhere = u"; start Murkden from a desktop session"_s;

        QTest::newRow("no display")
            << game << noDisplay << Then::Nothing
            << u"murkden: there is no display to open the game's window on (neither "
               u"WAYLAND_DISPLAY nor DISPLAY is set)"_s
                + nowhere
            << false;
        QTest::newRow("no display, and no Wayland plugin")
            << withoutWayland << noDisplay << Then::Nothing
            << u"murkden: there is no display to open the game's window on (DISPLAY is not "
               u"set)"_s
                + nowhere
            << false;
        QTest::newRow("an X11 display that no server answers")
            << game << noDisplay + QStringList {x11} << Then::Nothing
            << u"murkden: cannot open the game's window on the X11 display \":9999\""_s + nowhere
            << false;
        QTest::newRow("a Wayland display that no compositor answers")
            << game << noDisplay + QStringList {wayland} << Then::Nothing
            << u"murkden: cannot open the game's window on the Wayland display "
               u"\"wayland-murkden-none\", and DISPLAY is not set for X11"_s
                + nowhere
            << false;
        // libwayland's own line about it is not said.
        QTest::newRow("a Wayland display, and no runtime folder to find it in")
            << game << noDisplay + QStringList {wayland, u"-XDG_RUNTIME_DIR"_s} << Then::Nothing
            << u"murkden: cannot open the game's window on the Wayland display "
               u"\"wayland-murkden-none\" (XDG_RUNTIME_DIR is not set), and DISPLAY is not set "
               u"for X11"_s
                + nowhere
            << false;
        QTest::newRow("both displays, neither answering")
            << game << noDisplay + QStringList {wayland, x11} << Then::Nothing
            << u"murkden: cannot open the game's window on the Wayland display "
               u"\"wayland-murkden-none\" nor on the X11 display \":9999\""_s
                + nowhere
            << false;
        QTest::newRow("Wayland alone asked for")
            << game << noDisplay + QStringList {wayland, x11, u"QT_QPA_PLATFORM=wayland"_s}
            << Then::Nothing
            << u"murkden: cannot open the game's window on the Wayland display "
               u"\"wayland-murkden-none\""_s
                + nowhere
            << false;
        // Without WAYLAND_DISPLAY, libwayland looks for its default display.
        QTest::newRow("Wayland alone asked for, and no display named")
            << game << noDisplay + QStringList {u"QT_QPA_PLATFORM=wayland"_s} << Then::Nothing
            << u"murkden: cannot open the game's window on the Wayland display \"wayland-0\""_s
                + nowhere
            << false;
        // Asked for on the command line as in the environment, in either of the spellings that
        // Qt takes: libwayland's line is not said.
        for (const QString &option : {u"-platform"_s, u"--platform"_s})
            QTest::addRow(
                "Wayland alone asked for by %s, and no runtime folder", qPrintable(option))
                << game + QStringList {option, u"wayland"_s}
                << noDisplay + QStringList {u"-XDG_RUNTIME_DIR"_s} << Then::Nothing
                << u"murkden: cannot open the game's window on the Wayland display \"wayland-0\" "
                   u"(XDG_RUNTIME_DIR is not set)"_s
                    + nowhere
                << false;
        QTest::newRow("only Wayland's display, and no Wayland plugin")
            << withoutWayland << noDisplay + QStringList {wayland} << Then::Nothing
            << u"murkden: the game's window needs an X11 display, as Qt's Wayland plugin is not "
               u"installed, and only Wayland's is set (WAYLAND_DISPLAY, but no DISPLAY); start "
               u"Murkden in a desktop session that runs XWayland, which sets DISPLAY, or install "
               u"qt6-wayland"_s
            << false;
        // Qt then tries no other platform, whatever displays are set.
        QTest::newRow("Wayland alone asked for, and no Wayland plugin")
            << withoutWayland
            << noDisplay
                + QStringList {wayland, x11, u"XDG_SESSION_TYPE=wayland"_s,
                    u"QT_QPA_PLATFORM=wayland"_s}
            << Then::Nothing
            << u"murkden: the game's window was asked for on Wayland alone (by QT_QPA_PLATFORM or "
               u"-platform), and Qt's Wayland plugin is not installed; install qt6-wayland, or "
               u"start Murkden without asking for Wayland"_s
            << false;
        QTest::newRow("the X server goes away")
            << game << noDisplay << Then::ServerGoesAway
            << u"murkden: the X11 display \"%1\" has gone away, and the game with it"_s << false;
        // Before the window has ever shown, nothing that Qt said is said, even with Qt's plugin
        // messages on.
        QTest::newRow("the X server goes away before the window has shown")
            << game << noDisplay + QStringList {u"QT_DEBUG_PLUGINS=1"_s}
            << Then::ServerGoesAwayUnshown
            << u"murkden: the X11 display \"%1\" has gone away, and the game with it"_s << false;
        QTest::newRow("the Wayland compositor goes away")
            << game << noDisplay + QStringList {u"QT_QPA_PLATFORM=wayland"_s}
            << Then::CompositorGoesAway
            << u"murkden: the Wayland display \"%1\" has gone away, and the game with it"_s
            << false;
        // Whatever Qt has to say about the window it was making then is not said.
        QTest::newRow("the Wayland compositor goes away as the window is made")
            << game << noDisplay + QStringList {u"QT_QPA_PLATFORM=wayland"_s}
            << Then::CompositorGoesAwayEarly
            << u"murkden: the Wayland display \"%1\" has gone away, and the game with it"_s
            << false;
        QTest::newRow("a missing picture")
            << QStringList {helpers + u"/without_pictures"_s}
            << QStringList {u"QT_QPA_PLATFORM=offscreen"_s} << Then::Nothing
            << u"murkden: the picture :/pictures/dark.bmp is missing"_s << false;
        QTest::newRow("a damaged picture, on a screen")
            << QStringList {helpers + u"/damaged_picture"_s} << QStringList {} << Then::BoxIsClosed
            << u"murkden: the picture :/pictures/dark.bmp is damaged: it has 400 bytes instead "
               u"of 822"_s
            << false;
        const QStringList faulty {helpers + u"/fails_after_start"_s};
        QTest::newRow("an assertion, once the window is shown")
            << faulty << QStringList {u"MURKDEN_FAULT=assertion"_s} << Then::Nothing
            << u"murkden: ASSERT failure in Form1: \"the window is shown\", file "
               u"fails_after_start.cpp, line 1"_s
            << true;
        QTest::newRow("a misuse of Qt, once the window is shown")
            << faulty << QStringList {} << Then::Nothing
            << u"murkden: a misuse of Qt, once the window is shown"_s << true;
        // Another thread that has something to say once the game's last line is under way says
        // nothing, so that the line stays the last.
        QTest::newRow("a misuse of Qt, and another thread talking after it")
            << faulty << QStringList {u"MURKDEN_FAULT=talking"_s} << Then::Nothing
            << u"murkden: a misuse of Qt, once the window is shown"_s << true;
    }

    void failure()
    {
        QFETCH(QStringList, command);
        QFETCH(QStringList, environment);
        QFETCH(Then, then);
        QFETCH(QString, said);
        QFETCH(bool, aborts);

        const bool onWayland
            = then == Then::CompositorGoesAway || then == Then::CompositorGoesAwayEarly;
        QProcessEnvironment changed = QProcessEnvironment::systemEnvironment();
        for (const QString &change : std::as_const(environment)) {
            if (change.startsWith(u'-'))
                changed.remove(change.mid(1));
            else
                changed.insert(change.section(u'=', 0, 0), change.section(u'=', 1));
        }
        // Xvfb picks a free display and tells its number on its standard output.
        QProcess server;
        const bool onX11 = then == Then::ServerGoesAway || then == Then::ServerGoesAwayUnshown;
        xcb_connection_t *manager = nullptr;
        const auto disconnect = qScopeGuard([&] {
            if (manager)
                xcb_disconnect(manager);
        });
        if (onX11) {
            server.start(u"Xvfb"_s, {u"-displayfd"_s, u"1"_s, u"-nolisten"_s, u"tcp"_s});
            QVERIFY(server.waitForReadyRead(patience));
            changed.insert(u"DISPLAY"_s, u":"_s + QString::fromLatin1(server.readLine()).trimmed());
        }
        // A window manager that takes every request to show a window there, and shows none.
        if (then == Then::ServerGoesAwayUnshown) {
            manager = xcb_connect(qPrintable(changed.value(u"DISPLAY"_s)), nullptr);
            QVERIFY(!xcb_connection_has_error(manager));
            const uint32_t redirect = XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT;
            const xcb_void_cookie_t managing = xcb_change_window_attributes_checked(manager,
                xcb_setup_roots_iterator(xcb_get_setup(manager)).data->root, XCB_CW_EVENT_MASK,
                &redirect);
            xcb_generic_error_t *refused = xcb_request_check(manager, managing);
            const bool managed = !refused;
            std::free(refused);
            QVERIFY2(managed, "another window manager runs there");
        }

        // Weston without a screen, which takes clients once its socket is there, and logs the
        // requests they make.
        QProcess compositor;
        if (onWayland) {
            // A socket of each row's own: the compositor before may not have removed its own yet.
            static int compositors = 0;
            const QString socket = u"wayland-murkden-fatal-%1"_s.arg(++compositors);
            compositor.setProcessChannelMode(QProcess::MergedChannels);
            compositor.start(u"weston"_s,
                {u"--backend=headless-backend.so"_s, u"--use-pixman"_s, u"--no-config"_s,
                    u"--idle-time=0"_s, u"--socket="_s + socket, u"--logger-scopes=log,proto"_s});
            // Started first: weston may have its socket before QProcess has heard that it runs.
            QVERIFY(compositor.waitForStarted(patience));
            QVERIFY(QTest::qWaitFor(
                [&] {
                    return QFileInfo::exists(
                               qEnvironmentVariable("XDG_RUNTIME_DIR") + u'/' + socket)
                        || compositor.state() == QProcess::NotRunning;
                },
                patience));
            QVERIFY2(compositor.state() == QProcess::Running, compositor.readAll().constData());
            changed.insert(u"WAYLAND_DISPLAY"_s, socket);
        }

        QProcess game;
        game.setProcessEnvironment(changed);
        game.setChildProcessModifier(noCoreFile);
        game.start(command.first(), command.mid(1));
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
        } else if (then == Then::ServerGoesAwayUnshown) {
            bool asked = false;
            QVERIFY2(QTest::qWaitFor(
                         [&] {
                             while (xcb_generic_event_t *event = xcb_poll_for_event(manager)) {
                                 asked |= (event->response_type & 0x7f) == XCB_MAP_REQUEST;
                                 std::free(event);
                             }
                             return asked || game.state() == QProcess::NotRunning;
                         },
                         patience),
                "the game never asked for its window to be shown");
            server.terminate();
            QVERIFY(server.waitForFinished(patience));
        } else if (onWayland) {
            // The game's own client attaches its window's first buffer: the shell's own clients
            // attach theirs too, and may start later than the game.
            const QRegularExpression titled(
                uR"(client (\w+)[^\n]* rq xdg_toplevel@\d+\.set_title\("Murkden"\))"_s);
            QString log;
            QVERIFY2(QTest::qWaitFor(
                         [&] {
                             log += QString::fromUtf8(compositor.readAll());
                             const QRegularExpressionMatch title = titled.match(log);
                             const QRegularExpression attached(u"client "_s + title.captured(1)
                                 + uR"([^\n]* rq wl_surface@\d+\.attach\(wl_buffer@)"_s);
                             return title.hasMatch()
                                 && (then == Then::CompositorGoesAwayEarly
                                     || log.indexOf(attached, title.capturedEnd()) >= 0);
                         },
                         patience),
                "the game's window never showed");
            compositor.terminate();
            QVERIFY(compositor.waitForFinished(patience));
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
        QCOMPARE(QString::fromUtf8(game.readAllStandardError()),
            said.replace(u"%1"_s, changed.value(onWayland ? u"WAYLAND_DISPLAY"_s : u"DISPLAY"_s))
                + u'\n');
        if (aborts) {
            QCOMPARE(game.exitStatus(), QProcess::CrashExit);
            QCOMPARE(game.exitCode(), SIGABRT);
        } else {
            QCOMPARE(game.exitStatus(), QProcess::NormalExit);
            QCOMPARE(game.exitCode(), 1);
        }
    }

    // What Qt says before the game's window is open is held back until it is, so that a
    // display that cannot be opened is told in one line; on a start that works, it reaches the
    // terminal then, in the order Qt said it, while the game runs, and so does what Qt says
    // later on. With Qt's plugin messages on, the search for the platform plugins comes before
    // the display, the search for the picture formats after it.
    void messagesReachTheTerminal()
    {
        QProcess game;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"QT_DEBUG_PLUGINS"_s, u"1"_s);
        game.setProcessEnvironment(environment);
        game.start(qEnvironmentVariable("MURKDEN_PROGRAM"));
        QVERIFY(game.waitForStarted(patience));
        QByteArray said;
        const auto saidAbout = [&](const char *plugins) {
            return said.contains("checking directory path") && said.contains(plugins);
        };
        QVERIFY2(QTest::qWaitFor(
                     [&] {
                         said += game.readAllStandardError();
                         return saidAbout("/platforms\"") && saidAbout("/imageformats\"");
                     },
                     patience),
            said.constData());
        QVERIFY2(said.indexOf("/platforms\"") < said.indexOf("/imageformats\""), said.constData());
        QList<XServer::Window> windows;
        QVERIFY(QTest::qWaitFor(
            [&] { return !(windows = XServer::windowsOf(game.processId())).isEmpty(); }, patience));
        XServer::askToClose(windows[0]);
        QVERIFY(game.waitForFinished(patience));
        QCOMPARE(game.exitStatus(), QProcess::NormalExit);
        QCOMPARE(game.exitCode(), 0);
    }
};

QTEST_MAIN(TestFatal)
#include "tst_fatal.moc"
