// SPDX-FileCopyrightText: 2026 The Murkden developers
// SPDX-License-Identifier: MIT
// The game as a desktop installs it: the files `cmake --install` lays out, and the Debian package.

#include "picture.h"
#include "xserver.h"

#include <QDir>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

constexpr QLatin1StringView appId {MURKDEN_APP_ID};

// How long a program may take, even on a busy machine.
constexpr int patience = 120000;

// Runs a command to its end; returns its exit code, or -1 if it did not run or crashed.
int run(const QString &program, const QStringList &arguments, QByteArray *output = nullptr)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForFinished(patience) || process.exitStatus() != QProcess::NormalExit) {
        qWarning("%s did not finish", qPrintable(program));
        return -1;
    }
    const QByteArray said = process.readAll();
    if (output)
        *output = said;
    if (process.exitCode() != 0)
        qWarning("%s said:\n%s", qPrintable(program), said.constData());
    return process.exitCode();
}

} // namespace

class TestInstall : public QObject
{
    Q_OBJECT

    const QString build = qEnvironmentVariable("MURKDEN_BUILD_DIR");
    QTemporaryDir stage;

    // Starts the game as a desktop's menu does, by the Exec of the entry at path under root (a
    // staging folder, or nothing), which must name the program in folder: its window appears,
    // with the entry's class, and the game ends cleanly once asked to close.
    void startFromEntry(const QString &root, const QString &path, const QString &folder)
    {
        const QSettings entry(root + path, QSettings::IniFormat);
        const QString exec = entry.value(u"Desktop Entry/Exec"_s).toString();
        QCOMPARE(exec, folder + u"/murkden"_s);
        QProcess game;
        game.setProcessChannelMode(QProcess::ForwardedChannels);
        game.start(root + exec);
        QVERIFY(game.waitForStarted(patience));
        QVERIFY2(QTest::qWaitFor(
                     [&] { return !XServer::windowsOf(game.processId()).isEmpty(); }, patience),
            "the installed game's window never appeared");
        // On X11 a desktop finds the window's entry by the class in its WM_CLASS.
        const XServer::Window window = XServer::windowsOf(game.processId()).value(0);
        const QStringList wmClass
            = XServer::text(window, "WM_CLASS").split(u'\0', Qt::SkipEmptyParts);
        QCOMPARE(wmClass.value(1), entry.value(u"Desktop Entry/StartupWMClass"_s).toString());
        XServer::askToClose(window);
        QVERIFY(game.waitForFinished(patience));
        QCOMPARE(game.exitStatus(), QProcess::NormalExit);
        QCOMPARE(game.exitCode(), 0);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(QDir(build).exists());
        QCOMPARE(run(u"cmake"_s, {u"--install"_s, build, u"--prefix"_s, stage.path()}), 0);
    }

    // The entry starts the program where it was installed, whatever prefix the build was
    // configured for.
    void programFromItsEntry()
    {
        QVERIFY(QFileInfo(stage.filePath(u"bin/murkden"_s)).isExecutable());
        startFromEntry(QString(), stage.filePath(u"share/applications/%1.desktop"_s.arg(appId)),
            stage.filePath(u"bin"_s));
    }

    // The validators find nothing to say, not even a note.
    void desktopEntryIsValid()
    {
        const QString entry = stage.filePath(u"share/applications/%1.desktop"_s.arg(appId));
        QByteArray said;
        QCOMPARE(run(u"desktop-file-validate"_s, {entry}, &said), 0);
        QCOMPARE(said, QByteArray());
    }

    // Of the metainfo appstream says nothing but what the package's own check knows of it.
    void metainfoIsValid()
    {
        const QString metainfo = stage.filePath(u"share/metainfo/%1.metainfo.xml"_s.arg(appId));
        QCOMPARE(run(qEnvironmentVariable("MURKDEN_APPSTREAM_CHECK"), {metainfo}), 0);
    }

    // Every icon is the torch, each of its pixels a sharp square block.
    void icons_data()
    {
        QTest::addColumn<int>("size");
        for (int size : {16, 32, 48, 64, 128, 256})
            QTest::newRow(qPrintable(QString::number(size))) << size;
    }

    void icons()
    {
        QFETCH(int, size);
        const QImage icon(
            stage.filePath(u"share/icons/hicolor/%1x%1/apps/%2.png"_s.arg(size).arg(appId)));
        QCOMPARE(icon.size(), QSize(size, size));
        QString error;
        const QImage torch = Picture::read(u":/pictures/torch.bmp"_s, &error);
        QVERIFY2(!torch.isNull(), qPrintable(error));
        const int block = size / 16;
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                if (icon.pixel(x, y) != torch.pixel(x / block, y / block))
                    QFAIL(qPrintable(u"pixel %1,%2 is not the torch's"_s.arg(x).arg(y)));
            }
        }
    }

    // The package is filed under games, names what it needs and recommends, would install, and its
    // desktop entry starts the game from /usr/games, whose window it then finds.
    void debianPackage()
    {
        const QDir packages(qEnvironmentVariable("MURKDEN_PACKAGE_DIR"));
        const QStringList debs = packages.entryList({u"murkden_*.deb"_s});
        QCOMPARE(debs.size(), 1);
        const QString deb = packages.filePath(debs[0]);

        QByteArray field;
        QCOMPARE(run(u"dpkg-deb"_s, {u"--field"_s, deb, u"Section"_s}, &field), 0);
        QCOMPARE(field.trimmed(), "games");
        QCOMPARE(run(u"dpkg-deb"_s, {u"--field"_s, deb, u"Depends"_s}, &field), 0);
        for (const char *needed : {"libqt6widgets6", "libqt6gui6", "libc6", "fonts-dejavu-extra"})
            QVERIFY2(field.contains(needed), field.constData());
        // On a Wayland desktop the game runs natively with Qt's Wayland plugin, and through
        // XWayland without it: that plugin is recommended, not needed. The game's raster buffers
        // (a build against Qt 6.4) link Qt's Wayland client library and are made of its private
        // classes as this very Qt declares them: where the package has them it needs that
        // library and exactly this Qt's ABI, so that another Qt waits for a rebuild; elsewhere
        // it needs nothing of Wayland's.
        QByteArray contents;
        QCOMPARE(run(u"dpkg-deb"_s, {u"--contents"_s, deb}, &contents), 0);
        const bool rasterBuffers = contents.contains("/wayland-graphics-integration-client/");
        QCOMPARE(rasterBuffers, QT_VERSION < QT_VERSION_CHECK(6, 5, 0));
        QVERIFY2(field.contains("libqt6waylandclient6") == rasterBuffers, field.constData());
        QVERIFY2(field.contains("qt6-base-abi (= " QT_VERSION_STR ")") == rasterBuffers,
            field.constData());
        QVERIFY2(field.contains("wayland") == rasterBuffers, field.constData());
        QCOMPARE(run(u"dpkg-deb"_s, {u"--field"_s, deb, u"Recommends"_s}, &field), 0);
        QCOMPARE(field.trimmed(), "qt6-wayland");

        // Installing for real would change this machine, so apt only works it out.
        QCOMPARE(run(u"apt-get"_s, {u"install"_s, u"--simulate"_s, deb}), 0);

        QTemporaryDir out;
        const QString root = out.filePath(u"root"_s);
        QCOMPARE(run(u"dpkg-deb"_s, {u"--extract"_s, deb, root}), 0);
        startFromEntry(root, u"/usr/share/applications/%1.desktop"_s.arg(appId), u"/usr/games"_s);
    }
};

QTEST_MAIN(TestInstall)
#include "tst_install.moc"
