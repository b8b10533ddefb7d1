// SPDX-FileCopyrightText: 2026 The Murkden developers
// SPDX-License-Identifier: MIT
// The game's raster buffers: built wherever Qt needs them, and asked for from Qt's Wayland client
// only from the very Qt that the plugin was built against, never over the user's own choice of
// integration, and only where the plugin is. The test lies in a folder laid out as an install,
// where it puts the plugin or leaves it out, and it answers qVersion() itself, as the Qt that the
// game runs on would, which need not be the Qt that it was built against. (wayland/ starts the
// real game under a compositor on this machine's Qt, and on another one.)

#include "raster_buffers.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTest>
#include <QVersionNumber>

using namespace Qt::StringLiterals;

namespace {

const char *runningQt = QT_VERSION_STR;

QByteArray version(int minor, int patch)
{
    return QVersionNumber(QT_VERSION_MAJOR, minor, patch).toString().toLatin1();
}

} // namespace

// The running Qt's own answer, which the game's call reaches before the library's.
const char *qVersion() noexcept
{
    return runningQt;
}

class TestRasterBuffers : public QObject
{
    Q_OBJECT

private slots:
    // Qt before 6.5 draws a raster window's frame only for a valid client buffer integration, so
    // every build against one has the plugin (a build that found no Wayland client has none).
    void builtWhereQtNeedsThem()
    {
        QCOMPARE(!rasterBuffersPlugin().isEmpty(), QT_VERSION < QT_VERSION_CHECK(6, 5, 0));
    }

    void asked_data()
    {
        QTest::addColumn<QByteArray>("running"); // the Qt that the game runs on
        QTest::addColumn<QByteArray>("integration"); // the user's own; null where unset
        QTest::addColumn<bool>("installed"); // whether the plugin lies where it was installed
        QTest::addColumn<bool>("asked"); // in a build that has the plugin
        const QByteArray built = QT_VERSION_STR, none;
        QTest::newRow("the Qt it was built against") << built << none << true << true;
        QTest::newRow("a point release")
            << version(QT_VERSION_MINOR, QT_VERSION_PATCH + 1) << none << true << false;
        QTest::newRow("a patch number that begins as the build's")
            << built + '0' << none << true << false;
        QTest::newRow("an older Qt")
            << version(QT_VERSION_MINOR - 1, QT_VERSION_PATCH) << none << true << false;
        QTest::newRow("a newer Qt") << version(QT_VERSION_MINOR + 4, 2) << none << true << false;
        QTest::newRow("the user's own integration") << built << "wayland-egl"_ba << true << false;
        QTest::newRow("the plugin not where it was installed") << built << none << false << false;
    }
    void asked()
    {
        QFETCH(QByteArray, running);
        QFETCH(QByteArray, integration);
        QFETCH(bool, installed);
        QFETCH(bool, asked);
        const char *const name = "QT_WAYLAND_CLIENT_BUFFER_INTEGRATION";
        const QStringList paths = QCoreApplication::libraryPaths();
        const QString plugin
            = QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(rasterBuffersPlugin());
        const auto restore = qScopeGuard([&] {
            runningQt = QT_VERSION_STR;
            qunsetenv(name);
            QCoreApplication::setLibraryPaths(paths);
            QFile::remove(plugin);
        });
        if (!integration.isNull())
            qputenv(name, integration);
        if (installed && !rasterBuffersPlugin().isEmpty()) {
            QVERIFY(QDir().mkpath(QFileInfo(plugin).path()));
            QFile file(plugin);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        runningQt = running.constData();

        useRasterBuffers();

        if (rasterBuffersPlugin().isEmpty())
            asked = false;
        QCOMPARE(qgetenv(name), asked ? "murkden-raster"_ba : integration);
        QStringList added = QCoreApplication::libraryPaths();
        for (const QString &path : paths)
            added.removeOne(path);
        QCOMPARE(added,
            asked ? QStringList {QFileInfo(plugin).dir().canonicalPath().section(u'/', 0, -2)}
                  : QStringList());
    }
};

QTEST_GUILESS_MAIN(TestRasterBuffers)
#include "tst_raster_buffers.moc"
