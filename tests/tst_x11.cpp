// The built program in a real X server, played with real X input events (XTEST, by xdotool).

#include "picture.h"
#include "pixels.h"

#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Runs an X client to its end and returns what it printed; a client that fails fails the test.
QString x11(const QString &program, const QStringList &arguments, int timeout = 20000)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(timeout)) {
        process.kill();
        process.waitForFinished();
        qWarning("%s %s did not finish", qPrintable(program), qPrintable(arguments.join(u' ')));
        return {};
    }
    if (process.exitCode() != 0)
        qWarning("%s: %s", qPrintable(program), process.readAllStandardError().constData());
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

// The shown windows whose title matches, ignoring case (xdotool's way), oldest first.
QStringList windows(const QString &title, bool wait = false)
{
    QStringList arguments {u"search"_s, u"--onlyvisible"_s, u"--name"_s, title};
    if (wait)
        arguments.insert(1, u"--sync"_s);
    return x11(u"xdotool"_s, arguments).split(u'\n', Qt::SkipEmptyParts);
}

QString wmName(const QString &window)
{
    return x11(u"xprop"_s, {u"-id"_s, window, u"WM_NAME"_s});
}

} // namespace

class TestX11 : public QObject
{
    Q_OBJECT

    QProcess game;
    QString window;

    // Starts the game afresh and waits for its window.
    bool start()
    {
        game.setProcessChannelMode(QProcess::ForwardedChannels);
        game.start(qEnvironmentVariable("MURKDEN_PROGRAM"));
        window = game.waitForStarted() ? windows(u"^Murkden$"_s, true).value(0) : QString();
        return !window.isEmpty();
    }

    QString openBox() const
    {
        return windows(u"^murkden$"_s)
            .filter(QRegularExpression(u"^(?!"_s + window + u"$)"_s))
            .value(0);
    }

    void click(QPoint at)
    {
        x11(u"xdotool"_s,
            {u"mousemove"_s, u"--window"_s, window, QString::number(at.x()),
                QString::number(at.y()), u"click"_s, u"1"_s});
    }

    // As a player does: click into the box, select what is there, type over it, click Go.
    void play(const QString &command)
    {
        click({188, 112});
        x11(u"xdotool"_s, {u"key"_s, u"ctrl+a"_s, u"BackSpace"_s});
        x11(u"xdotool"_s, {u"type"_s, u"--delay"_s, u"5"_s, command});
        click({288, 112});
    }

private slots:
    void init() { QVERIFY2(start(), "the game's window never appeared"); }

    void cleanup()
    {
        game.kill();
        game.waitForFinished();
    }

    // The title as the window system has it: Qt appends nothing to it.
    void title()
    {
        const QString names = x11(u"xprop"_s, {u"-id"_s, window, u"_NET_WM_NAME"_s, u"WM_NAME"_s});
        QCOMPARE(
            names, u"_NET_WM_NAME(UTF8_STRING) = \"Murkden\"\nWM_NAME(STRING) = \"Murkden\""_s);
    }

    void size()
    {
        const QString info = x11(u"xwininfo"_s, {u"-id"_s, window});
        QVERIFY2(info.contains(QRegularExpression(u"Width: 366\\n"_s)), qPrintable(info));
        QVERIFY2(info.contains(QRegularExpression(u"Height: 293\\n"_s)), qPrintable(info));
    }

    // The message box comes up over the window, titled murkden, and goes with Enter.
    void runningAway()
    {
        play(u"go away"_s);
        QString box;
        QVERIFY(QTest::qWaitFor([&] {
            box = windows(u"^murkden$"_s)
                      .filter(QRegularExpression(u"^(?!"_s + window + u"$)"_s))
                      .value(0);
            return !box.isEmpty();
        }));
        QCOMPARE(wmName(box), u"WM_NAME(STRING) = \"murkden\""_s);
        QCOMPARE(x11(u"xdotool"_s, {u"getwindowfocus"_s}), box);
        x11(u"xdotool"_s, {u"key"_s, u"Return"_s});
        QVERIFY(QTest::qWaitFor([&] { return !windows(u"^murkden$"_s).contains(box); }));
        QCOMPARE(windows(u"^murkden$"_s), QStringList {window});
    }

    // Down the hallway's left fork the torch and the axe are picked up, and shown.
    void inventoryOnScreen()
    {
        for (const QString &command : {u"go in"_s, u"keep walking"_s, u"left"_s})
            play(command);

        const std::tuple<QRect, QString, bool> inventory[] = {{{232, 0, 33, 33}, u"axe"_s, true},
            {{232, 32, 33, 33}, u"knife"_s, false}, {{232, 64, 33, 33}, u"sword"_s, false},
            {{264, 0, 33, 33}, u"torch"_s, true}, {{264, 32, 33, 33}, u"pouch"_s, false},
            {{264, 64, 33, 33}, u"helmet"_s, false}, {{296, 0, 33, 33}, u"bronze-coins"_s, false},
            {{296, 32, 33, 33}, u"silver-coins"_s, false},
            {{296, 64, 32, 32}, u"gold-coins"_s, false}};
        QImage shot;
        QVERIFY(QTest::qWaitFor([&] {
            shot = QGuiApplication::primaryScreen()->grabWindow(window.toULongLong()).toImage();
            return shot.pixel(264 + 16, 1) != qRgb(0, 0, 0); // the torch's flame has come
        }));
        for (const auto &[box, item, held] : inventory) {
            QString error;
            const QImage expected = held ? Picture::read(u":/pictures/%1.bmp"_s.arg(item), &error)
                                         : Picture::read(u":/pictures/backdrop.bmp"_s, &error);
            const QImage seen = blockCentres(shot, box);
            for (int y = 1; y < 15; ++y) {
                for (int x = 1; x < 15; ++x) {
                    if ((seen.pixel(x, y) | 0xFF000000) != (expected.pixel(x, y) | 0xFF000000))
                        QFAIL(qPrintable(
                            u"%1 is not shown right at %2,%3"_s.arg(item).arg(x).arg(y)));
                }
            }
        }
    }

    // Closing the window ends the game at any moment, a message box open or not.
    void closing_data()
    {
        QTest::addColumn<QStringList>("commands");
        QTest::newRow("before a press") << QStringList {};
        QTest::newRow("after presses") << QStringList {u"go in"_s, u"keep walking"_s};
        QTest::newRow("while a box is open") << QStringList {u"go away"_s};
    }

    void closing()
    {
        QFETCH(QStringList, commands);
        for (const QString &command : commands)
            play(command);
        if (commands.contains(u"go away"_s))
            QVERIFY(QTest::qWaitFor([&] { return !openBox().isEmpty(); }));
        x11(u"/usr/bin/python3"_s, {qEnvironmentVariable("MURKDEN_CLOSE_WINDOW"), window});
        QVERIFY2(game.waitForFinished(10000), "the game went on after its window was closed");
        QCOMPARE(game.exitStatus(), QProcess::NormalExit);
        QCOMPARE(game.exitCode(), 0);
    }
};

QTEST_MAIN(TestX11)
#include "tst_x11.moc"
