// SPDX-FileCopyrightText: 2026 The Murkden developers
// SPDX-License-Identifier: MIT
// Qt's messages held back until the window first shows, as Qt's threads send them: from more
// than one thread at once, none lost and each thread's in its order, and let through in that
// order.

#include "held_messages.h"

#include <QTest>
#include <thread>

using namespace Qt::StringLiterals;

namespace {

// Where the held messages are let through to.
QList<HeldMessage> &released()
{
    static QList<HeldMessage> messages;
    return messages;
}

void keep(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    released().append(
        {type, context.file, context.line, context.function, context.category, message});
}

} // namespace

class TestHeldMessages : public QObject
{
    Q_OBJECT

private slots:
    void twoThreadsAtOnce()
    {
        constexpr int each = 20000;
        HeldMessages held;
        const QMessageLogContext context("qt.cpp", 1, "say", "qt.test");
        const auto say = [&](QChar thread) {
            for (int i = 0; i < each; ++i)
                QVERIFY(held.hold(QtWarningMsg, context, thread + QString::number(i)));
        };
        std::thread first(say, u'a');
        std::thread second(say, u'b');
        first.join();
        second.join();

        const QList<HeldMessage> kept = held.messages();
        QCOMPARE(kept.size(), 2 * each);
        QHash<QChar, int> next;
        for (const HeldMessage &message : kept) {
            int &expected = next[message.message.front()];
            QCOMPARE(QStringView(message.message).mid(1).toInt(), expected++);
        }

        held.release(keep);
        QCOMPARE(released().size(), kept.size());
        for (qsizetype i = 0; i < kept.size(); ++i)
            QCOMPARE(released()[i].message, kept[i].message);
        QCOMPARE(released().front().category, "qt.test");
        QVERIFY2(!held.hold(QtWarningMsg, context, u"later"_s), "a message held once let through");
    }
};

QTEST_GUILESS_MAIN(TestHeldMessages)
#include "tst_held_messages.moc"
