// SPDX-FileCopyrightText: 2026 The Murkden developers
// SPDX-License-Identifier: MIT
// The game's raster buffers: built wherever Qt needs them, and asked for from Qt's Wayland client
// only from the very Qt that the plugin was built against, never over the user's own choice of
// integration, and only where the plugin is. (wayland/ starts the real game under a compositor
// with this machine's Qt.)

#include "raster_buffers.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestRasterBuffers : public QObject
{
    Q_OBJECT

private slots:
    // Qt before 6.5 draws a raster window's frame only for a valid client buffer integration, so
    // every build against one has the plugin (a build that found no Wayland client has none).
    void builtWhereQtNeedsThem()
    {
        QCOMPARE(!rasterBuffersBuiltFor().isEmpty(), QT_VERSION < QT_VERSION_CHECK(6, 5, 0));
        if (!rasterBuffersBuiltFor().isEmpty())
            QCOMPARE(rasterBuffersBuiltFor(), QLatin1StringView(QT_VERSION_STR));
    }

    void fit_data()
    {
        QTest::addColumn<QString>("builtQt");
        QTest::addColumn<QString>("runningQt");
        QTest::addColumn<bool>("integrationNamed");
        QTest::addColumn<bool>("pluginFound");
        QTest::addColumn<bool>("fits");
        QTest::newRow("the Qt it was built against")
            << u"6.4.2"_s << u"6.4.2"_s << false << true << true;
        QTest::newRow("a point release") << u"6.4.2"_s << u"6.4.3"_s << false << true << false;
        QTest::newRow("an older one") << u"6.4.2"_s << u"6.4.1"_s << false << true << false;
        QTest::newRow("a newer Qt") << u"6.4.2"_s << u"6.8.2"_s << false << true << false;
        QTest::newRow("the user's own integration")
            << u"6.4.2"_s << u"6.4.2"_s << true << true << false;
        QTest::newRow("the plugin not where it was installed")
            << u"6.4.2"_s << u"6.4.2"_s << false << false << false;
        QTest::newRow("a build without it") << QString() << u"6.8.2"_s << false << false << false;
    }
    void fit()
    {
        QFETCH(QString, builtQt);
        QFETCH(QString, runningQt);
        QFETCH(bool, integrationNamed);
        QFETCH(bool, pluginFound);
        QFETCH(bool, fits);
        const QByteArray built = builtQt.toLatin1(), running = runningQt.toLatin1();
        QCOMPARE(rasterBuffersFit(QLatin1StringView(built), QLatin1StringView(running),
                     integrationNamed, pluginFound),
            fits);
    }
};

QTEST_GUILESS_MAIN(TestRasterBuffers)
#include "tst_raster_buffers.moc"
