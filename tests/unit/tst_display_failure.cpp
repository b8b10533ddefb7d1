// SPDX-FileCopyrightText: 2026 The Murkden developers
// SPDX-License-Identifier: MIT
// Which display failed, and whether Qt may try Wayland, from what Qt's platform loader said and
// the environment, as any Qt says it: each row a situation that a player can be in, with the
// messages that Qt holds for it. (desktop/tst_fatal starts the real game in such situations with
// this machine's Qt.)

#include "display_failure.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The variables that say which display there is; each row sets its own.
const char *const displayVariables[]
    = {"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "XDG_SESSION_TYPE", "QT_QPA_PLATFORM"};

// The displays' variables as a row sets them (NAME=VALUE), the others unset, for as long as it
// lives; then as they were.
class Environment
{
public:
    // Every listed variable is saved and cleared before a setting goes in, so a display of the
    // session that runs the tests cannot leak into a row. The destructor puts back the listed
    // variables alone, so a row that sets another name needs it added to displayVariables first.
    explicit Environment(const QStringList &settings)
    {
        for (const char *name : displayVariables) {
            // qgetenv gives an empty array both for an unset variable and for an empty one, so
            // whether it was set is kept apart from its value.
            saved.append({name, qgetenv(name), qEnvironmentVariableIsSet(name)});
            qunsetenv(name);
        }
        // The split is at the first equals sign and the rest is the value whole: "DISPLAY=:9" sets
        // DISPLAY to ":9".
        for (const QString &setting : settings)
            qputenv(setting.section(u'=', 0, 0).toLatin1().constData(),
                setting.section(u'=', 1).toUtf8());
    }
    // Runs also when a failed QCOMPARE returns from the test early, so one row's displays do not
    // reach the next.
    ~Environment()
    {
        for (const Saved &variable : std::as_const(saved))
            if (variable.set)
                qputenv(variable.name, variable.value);
            else
                qunsetenv(variable.name);
    }
    // A copy would restore the same variables a second time, at the end of its own life.
    Environment(const Environment &) = delete;
    Environment &operator=(const Environment &) = delete;

private:
    struct Saved
    {
        const char *name;
        QByteArray value;
        bool set;
    };
    QList<Saved> saved;
};

// What Qt's platform loader says when a plugin it found cannot connect, or it finds none.
HeldMessage couldNotLoad(const char *plugin)
{
    return {QtWarningMsg, nullptr, 0, nullptr, "qt.qpa.plugin",
        u"Could not load the Qt platform plugin \"%1\" in \"\" even though it was found."_s.arg(
            QLatin1StringView(plugin))};
}

// The plugin is missing, where couldNotLoad's was there and failed. The rows that use this expect
// advice to install qt6-wayland in place of a display that would not open.
HeldMessage couldNotFind(const char *plugin)
{
    return {QtWarningMsg, nullptr, 0, nullptr, "qt.qpa.plugin",
        u"Could not find the Qt platform plugin \"%1\" in \"\""_s.arg(QLatin1StringView(plugin))};
}

// Qt's fatal message once no plugin could be started, with the plugins that are installed.
QString noPlugin(const QString &available)
{
    // The list of plugins is the part that rows vary: with nothing set, allPlugins leads to a line
    // that names both display variables and x11Only to one that names DISPLAY alone.
    return u"This application failed to start because no Qt platform plugin could be "
           u"initialized. Reinstalling the application may fix this problem.\n\n"
           u"Available platform plugins are: %1.\n"_s.arg(available);
}

const QString allPlugins = u"eglfs, linuxfb, minimal, minimalegl, offscreen, vnc, wayland-egl, "
                           u"wayland, xcb"_s;
const QString x11Only = u"xcb"_s;
const QString fromADesktop = u"; start Murkden from a desktop session"_s;

} // namespace

// QtTest keeps a column's values through Qt's meta-type system, which must know the list's type.
Q_DECLARE_METATYPE(QList<HeldMessage>)

class TestDisplayFailure : public QObject
{
    Q_OBJECT

private slots:
    void cannotOpenDisplay_data()
    {
        // Values are streamed into a row in the order of these columns and with exactly their
        // types, and the test fetches them by these names; a change here goes into each row and
        // the QFETCH lines.
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<QList<HeldMessage>>("saidBefore");
        QTest::addColumn<QString>("qtFatalMessage");
        QTest::addColumn<QString>("line");

        QTest::newRow("no display at all")
            << QStringList {} << QList {couldNotLoad("xcb")} << noPlugin(allPlugins)
            << u"there is no display to open the game's window on (neither WAYLAND_DISPLAY nor "
               u"DISPLAY is set)"_s
                + fromADesktop;
        QTest::newRow("no display, and no Wayland plugin")
            << QStringList {} << QList {couldNotLoad("xcb")} << noPlugin(x11Only)
            << u"there is no display to open the game's window on (DISPLAY is not set)"_s
                + fromADesktop;
        QTest::newRow("an X server that does not answer")
            << QStringList {u"DISPLAY=:9"_s} << QList {couldNotLoad("xcb")} << noPlugin(allPlugins)
            << u"cannot open the game's window on the X11 display \":9\""_s + fromADesktop;
        // Qt's loader silenced (QT_LOGGING_RULES): Qt's default on Linux is what was tried.
        QTest::newRow("an X server that does not answer, Qt's loader silenced")
            << QStringList {u"DISPLAY=:9"_s} << QList<HeldMessage> {} << noPlugin(allPlugins)
            << u"cannot open the game's window on the X11 display \":9\""_s + fromADesktop;
        // A Qt that falls back from Wayland to X11 in a Wayland session.
        QTest::newRow("a Wayland session, neither display answering")
            << QStringList {u"XDG_SESSION_TYPE=wayland"_s, u"WAYLAND_DISPLAY=wayland-9"_s,
                   u"DISPLAY=:9"_s, u"XDG_RUNTIME_DIR=/run/user/1000"_s}
            << QList {couldNotLoad("wayland"), couldNotLoad("xcb")} << noPlugin(allPlugins)
            << u"cannot open the game's window on the Wayland display \"wayland-9\" nor on the "
               u"X11 display \":9\""_s
                + fromADesktop;
        // The loader tried xcb here too, but with no DISPLAY there is no X11 display to quote, so
        // the line says that the variable is not set.
        QTest::newRow("a Wayland session without XWayland, the compositor not answering")
            << QStringList {u"XDG_SESSION_TYPE=wayland"_s, u"WAYLAND_DISPLAY=wayland-9"_s,
                   u"XDG_RUNTIME_DIR=/run/user/1000"_s}
            << QList {couldNotLoad("wayland"), couldNotLoad("xcb")} << noPlugin(allPlugins)
            << u"cannot open the game's window on the Wayland display \"wayland-9\", and DISPLAY "
               u"is not set for X11"_s
                + fromADesktop;
        // libwayland then looks for its default display in a runtime folder that is not there.
        QTest::newRow("Wayland alone asked for, no display named and no runtime folder")
            << QStringList {u"QT_QPA_PLATFORM=wayland"_s} << QList {couldNotLoad("wayland")}
            << noPlugin(allPlugins)
            << u"cannot open the game's window on the Wayland display \"wayland-0\" "
               u"(XDG_RUNTIME_DIR is not set)"_s
                + fromADesktop;
        // Wayland's plugin was not found and X11 has no DISPLAY, so the advice to start from a
        // desktop session would not help: this is one already. The line names two ways out instead
        // of ending in fromADesktop.
        QTest::newRow("a Wayland session without XWayland, and no Wayland plugin")
            << QStringList {u"XDG_SESSION_TYPE=wayland"_s, u"WAYLAND_DISPLAY=wayland-0"_s}
            << QList {couldNotFind("wayland"), couldNotLoad("xcb")} << noPlugin(x11Only)
            << u"the game's window needs an X11 display, as Qt's Wayland plugin is not "
               u"installed, and only Wayland's is set (WAYLAND_DISPLAY, but no DISPLAY); start "
               u"Murkden in a desktop session that runs XWayland, which sets DISPLAY, or install "
               u"qt6-wayland"_s;
        // DISPLAY is set, yet the line does not blame X11: QT_QPA_PLATFORM asked for Wayland
        // alone, and the loader's messages hold no try of xcb.
        QTest::newRow("Wayland alone asked for, and no Wayland plugin")
            << QStringList {u"QT_QPA_PLATFORM=wayland"_s, u"WAYLAND_DISPLAY=wayland-0"_s,
                   u"DISPLAY=:0"_s}
            << QList {couldNotFind("wayland")} << noPlugin(x11Only)
            << u"the game's window was asked for on Wayland alone (by QT_QPA_PLATFORM or "
               u"-platform), and Qt's Wayland plugin is not installed; install qt6-wayland, or "
               u"start Murkden without asking for Wayland"_s;
    }

    void cannotOpenDisplay()
    {
        QFETCH(QStringList, environment);
        QFETCH(QList<HeldMessage>, saidBefore);
        QFETCH(QString, qtFatalMessage);
        QFETCH(QString, line);
        // Has to be a named object made before the call: an unnamed one would be destroyed, and
        // the variables restored, before the next line.
        const Environment set(environment);
        // The leading colons reach the function under test, which the slot of the same name hides.
        QCOMPARE(::cannotOpenDisplay(saidBefore, qtFatalMessage), line);
    }

    void displayGoneAway_data()
    {
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("line");

        // Qt's message names no display, so the name in the line comes from DISPLAY.
        QTest::newRow("the X server goes away")
            << QStringList {u"DISPLAY=:9"_s}
            << u"The X11 connection broke (error 1). Did the X11 server die?"_s
            << u"the X11 display \":9\" has gone away, and the game with it"_s;
        QTest::newRow("the compositor goes away")
            << QStringList {u"WAYLAND_DISPLAY=wayland-9"_s}
            << u"The Wayland connection broke. Did the Wayland compositor die?"_s
            << u"the Wayland display \"wayland-9\" has gone away, and the game with it"_s;
        // With WAYLAND_DISPLAY unset the line falls back to "wayland-0", the name libwayland uses
        // by default.
        QTest::newRow("the default compositor goes away")
            << QStringList {} << u"The Wayland connection broke. Did the Wayland compositor die?"_s
            << u"the Wayland display \"wayland-0\" has gone away, and the game with it"_s;
        // An X11 error that does not mean a lost connection gives an empty line, though DISPLAY is
        // set.
        QTest::newRow("any other message")
            << QStringList {u"DISPLAY=:9"_s} << u"QXcbConnection: XCB error: 3 (BadWindow)"_s
            << QString();
    }

    void displayGoneAway()
    {
        QFETCH(QStringList, environment);
        QFETCH(QString, message);
        QFETCH(QString, line);
        const Environment set(environment);
        QCOMPARE(::displayGoneAway(message), line);
    }

    void mayTryWayland_data()
    {
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("mayTry");

        QTest::newRow("an X11 desktop") << QStringList {u"DISPLAY=:0"_s} << QStringList {} << false;
        // The session's type is enough by itself, with no WAYLAND_DISPLAY.
        QTest::newRow("a Wayland session")
            << QStringList {u"XDG_SESSION_TYPE=wayland"_s} << QStringList {} << true;
        QTest::newRow("a Wayland display")
            << QStringList {u"WAYLAND_DISPLAY=wayland-0"_s} << QStringList {} << true;
        // DISPLAY does not rule Wayland out once it is asked for, and "wayland-egl" counts as
        // asking just as "wayland" does.
        QTest::newRow("Wayland asked for in the environment")
            << QStringList {u"DISPLAY=:0"_s, u"QT_QPA_PLATFORM=wayland-egl"_s} << QStringList {}
            << true;
        QTest::newRow("Wayland asked for by --platform")
            << QStringList {u"DISPLAY=:0"_s} << QStringList {u"--platform"_s, u"wayland"_s} << true;
        QTest::newRow("X11 asked for by -platform over the environment's Wayland")
            << QStringList {u"DISPLAY=:0"_s, u"QT_QPA_PLATFORM=wayland"_s}
            << QStringList {u"-platform"_s, u"xcb"_s} << false;
        // The word "wayland" comes before the option and so is not its value, and the option is
        // the last argument, with nothing after it to read.
        QTest::newRow("-platform with no name after it")
            << QStringList {u"DISPLAY=:0"_s} << QStringList {u"wayland"_s, u"-platform"_s} << false;
    }

    void mayTryWayland()
    {
        QFETCH(QStringList, environment);
        QFETCH(QStringList, arguments);
        QFETCH(bool, mayTry);
        const Environment set(environment);
        QList<QByteArray> strings {"murkden"};
        for (const QString &argument : arguments)
            strings.append(argument.toLocal8Bit());
        QList<char *> argv;
        // By reference, and after the last append: the pointers lead into the arrays that strings
        // owns, and strings outlives the call. data() gives writable characters, as argv's type
        // asks.
        for (QByteArray &string : strings)
            argv.append(string.data());
        // The count takes in the program's name: "-platform xcb" gives 3. Unlike main's argv, the
        // list has no null pointer after the last argument.
        QCOMPARE(::mayTryWayland(int(argv.size()), argv.data()), mayTry);
    }
};

// No GUI application is made, so the tests need no display, and the variables that rows change do
// not reach a platform plugin of their own.
QTEST_GUILESS_MAIN(TestDisplayFailure)
#include "tst_display_failure.moc"
