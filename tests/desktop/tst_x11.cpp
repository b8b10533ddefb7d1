// SPDX-FileCopyrightText: 2026 The Murkden developers
// SPDX-License-Identifier: MIT
// The built program in a real X server, played with real X input events (XTEST, by xdotool).

#include "picture.h"
#include "pixels.h"
#include "scenes.h"
#include "xserver.h"

#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// How long the game may take to answer, even under a sanitizer on a busy machine.
constexpr int patience = 60000;

// Sends X input as xdotool describes it, and returns once the server has it all; says whether
// it has, and if not, what xdotool said.
[[nodiscard]] bool xdotool(const QStringList &arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(u"xdotool"_s, arguments);
    const bool finished = process.waitForFinished(patience);
    const bool sent
        = finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    if (!sent)
        qWarning("xdotool %s failed: %s", qPrintable(arguments.join(u' ')),
            process.readAll().constData());
    return sent;
}

} // namespace

class TestX11 : public QObject
{
    Q_OBJECT

    QProcess game;
    XServer::Window window = 0;

    // The game's windows on screen that have this title.
    QList<XServer::Window> titled(const QString &title) const
    {
        QList<XServer::Window> found;
        const QList<XServer::Window> windows = XServer::windowsOf(game.processId());
        for (XServer::Window shown : windows) {
            if (XServer::text(shown, "WM_NAME") == title)
                found << shown;
        }
        return found;
    }

    [[nodiscard]] bool click(QPoint at) const
    {
        return xdotool({u"mousemove"_s, u"--window"_s, QString::number(window),
            QString::number(at.x()), QString::number(at.y()), u"click"_s, u"1"_s});
    }

    // As a player does, for each command: click into the command box, select what is there, type
    // over it, click Go. The server hands the game these events in this order. Says whether all of
    // it was sent.
    [[nodiscard]] bool play(const QStringList &commands) const
    {
        for (const QString &command : commands) {
            if (!click(text1Point) || !xdotool({u"key"_s, u"ctrl+a"_s, u"BackSpace"_s})
                || !xdotool({u"type"_s, u"--delay"_s, u"5"_s, command}) || !click(goPoint))
                return false;
        }
        return true;
    }

    // The message box once it is on screen, or 0 if none comes.
    XServer::Window box() const
    {
        QList<XServer::Window> boxes;
        if (!QTest::qWaitFor(
                [&] { return !(boxes = titled(scene::boxTitle)).isEmpty(); }, patience))
            return 0;
        return boxes.value(0);
    }

    // Closes the window as a window manager does, and checks that the game ends well.
    void closeEndsTheGame()
    {
        XServer::askToClose(window);
        QVERIFY2(game.waitForFinished(patience), "the game went on after its window was closed");
        QCOMPARE(game.exitStatus(), QProcess::NormalExit);
        QCOMPARE(game.exitCode(), 0);
    }

private slots:
    void init()
    {
        game.setProcessChannelMode(QProcess::ForwardedChannels);
        game.start(qEnvironmentVariable("MURKDEN_PROGRAM"));
        QVERIFY(game.waitForStarted(patience));
        QVERIFY2(QTest::qWaitFor([&] { return !titled(scene::windowTitle).isEmpty(); }, patience),
            "the game's window never appeared");
        window = titled(scene::windowTitle).value(0);
    }

    void cleanup()
    {
        game.kill();
        game.waitForFinished(patience);
    }

    // The title as the window system has it: Qt appends nothing to it.
    void title() const
    {
        QCOMPARE(XServer::text(window, "_NET_WM_NAME"), scene::windowTitle);
        QCOMPARE(XServer::text(window, "WM_NAME"), scene::windowTitle);
    }

    void size() const { QCOMPARE(XServer::size(window), windowSize); }

    // The frame, the task bar and the window switcher show the torch, in whole blocks at every
    // size the window offers (_NET_WM_ICON: width, height and ARGB pixels, image after image).
    void icon() const
    {
        QString error;
        const QImage torch = Picture::read(u":/pictures/torch.bmp"_s, &error);
        QVERIFY2(!torch.isNull(), qPrintable(error));
        const QList<quint32> icon = XServer::cardinals(window, "_NET_WM_ICON");
        QList<int> sizes;
        for (qsizetype at = 0; at + 2 <= icon.size();) {
            const int width = int(icon[at]), height = int(icon[at + 1]);
            at += 2;
            QVERIFY(width == height && width % 16 == 0
                && at + qsizetype(width) * height <= icon.size());
            const QImage expected = Picture::blocks(torch, width / 16);
            for (int y = 0; y < height; ++y) {
                for (int x = 0; x < width; ++x, ++at) {
                    if (icon[at] != (expected.pixel(x, y) | 0xFF000000))
                        QFAIL(qPrintable(
                            u"the %1-pixel icon differs from the torch at %2,%3"_s.arg(width)
                                .arg(x)
                                .arg(y)));
                }
            }
            sizes << width;
        }
        QCOMPARE(sizes, (QList<int> {16, 32, 48, 64}));
    }

    // The message box comes up over the window, titled murkden, modal to it as a window manager
    // reads it, and goes with Enter; the keyboard then goes back to the window.
    void runningAway()
    {
        QVERIFY(play({u"go away"_s}));
        const XServer::Window box = this->box();
        QVERIFY2(box, "no message box came up");
        QVERIFY(XServer::atoms(box, "_NET_WM_STATE").contains("_NET_WM_STATE_MODAL"));
        QCOMPARE(XServer::transientFor(box), window);
        QVERIFY(QTest::qWaitFor([&] { return XServer::inputFocus() == box; }, patience));
        QVERIFY(xdotool({u"key"_s, u"Return"_s}));
        QVERIFY(QTest::qWaitFor([&] { return titled(scene::boxTitle).isEmpty(); }, patience));
        QCOMPARE(XServer::windowsOf(game.processId()), QList<XServer::Window> {window});
        QVERIFY2(QTest::qWaitFor([&] { return XServer::inputFocus() == window; }, patience),
            "the keyboard did not come back to the window");
    }

    // While the box is open the window takes no click and no close request; once it is gone, a
    // close ends the game.
    void boxHoldsBackTheWindow()
    {
        QVERIFY(play({u"go away"_s}));
        const XServer::Window box = this->box();
        QVERIFY2(box, "no message box came up");
        QVERIFY(QTest::qWaitFor([&] { return XServer::inputFocus() == box; }, patience));
        // Out of the way of Go, so that the click reaches the window.
        QVERIFY(xdotool({u"windowmove"_s, u"--sync"_s, QString::number(box), u"420"_s, u"300"_s}));
        QVERIFY(click(goPoint));
        XServer::askToClose(window);
        // The server hands the game the click, the close request and then Enter, in this order:
        // once the box has gone, the window has had both and is still there.
        QCOMPARE(XServer::inputFocus(), box);
        QVERIFY(xdotool({u"key"_s, u"Return"_s}));
        QVERIFY2(QTest::qWaitFor([&] { return titled(scene::boxTitle).isEmpty(); }, patience),
            "a second box came up");
        QCOMPARE(XServer::windowsOf(game.processId()), QList<XServer::Window> {window});
        QCOMPARE(game.state(), QProcess::Running);

        closeEndsTheGame();
    }

    // Down the hallway's left fork the torch and the axe are picked up, and shown.
    void inventoryOnScreen()
    {
        QVERIFY(play({u"go in"_s, u"keep walking"_s, u"left"_s}));

        const QStringList held {u"Axe"_s, u"Torch"_s};
        // What is wrong on screen, or nothing once it all shows as it should.
        auto wrong = [&] {
            const QImage shot = QGuiApplication::primaryScreen()->grabWindow(window).toImage();
            for (const Item &item : items) {
                QString error;
                const QImage expected = Picture::read(u":/pictures/"_s
                        + (held.contains(item.name) ? item.picture : u"backdrop.bmp"_s),
                    &error);
                if (expected.isNull())
                    return error;
                const QImage seen = blockCentres(shot, item.area);
                for (int y = 1; y < 15; ++y) {
                    for (int x = 1; x < 15; ++x) {
                        if ((seen.pixel(x, y) | 0xFF000000) != (expected.pixel(x, y) | 0xFF000000))
                            return u"%1 is not shown right at %2,%3"_s.arg(item.name).arg(x).arg(y);
                    }
                }
            }
            return QString();
        };
        QString error;
        if (!QTest::qWaitFor([&] { return (error = wrong()).isEmpty(); }, patience))
            QFAIL(qPrintable(error));
    }

    // Closing the window ends the game, before a press or after some.
    void closing_data()
    {
        QTest::addColumn<QStringList>("commands");
        QTest::newRow("before a press") << QStringList {};
        QTest::newRow("after presses") << QStringList {u"go in"_s, u"keep walking"_s};
    }

    void closing()
    {
        QFETCH(QStringList, commands);
        QVERIFY(play(commands));
        closeEndsTheGame();
    }
};

QTEST_MAIN(TestX11)
#include "tst_x11.moc"
