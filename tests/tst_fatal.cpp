// Failures the game cannot play on from end it at once, with a reason.

#include <QProcess>
#include <QTest>

using namespace Qt::StringLiterals;

class TestFatal : public QObject
{
    Q_OBJECT

private slots:
    void missingPicture()
    {
        QProcess game;
        game.start(QCoreApplication::applicationDirPath() + u"/without_pictures"_s);
        QVERIFY(game.waitForFinished());
        QCOMPARE(game.exitStatus(), QProcess::NormalExit);
        QCOMPARE(game.exitCode(), 1);
        const QStringList said = QString::fromUtf8(game.readAllStandardError()).split(u'\n');
        QCOMPARE(said.filter(u"murkden:"_s),
            QStringList {u"murkden: the picture :/pictures/dark.bmp is missing"_s});
    }
};

QTEST_GUILESS_MAIN(TestFatal)
#include "tst_fatal.moc"
