// SPDX-FileCopyrightText: 2026 The Murkden developers
// SPDX-License-Identifier: MIT
// Qt's messages held back until the window first shows, as Qt's threads send them: from more
// than one thread at once, none lost and each thread's in its order, and let through in that
// order.

#include "held_messages.h"

#include <QTest>
#include <atomic>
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
        // In short rounds that the two threads begin together, each spinning until both are
        // there: on a busy machine a thread may otherwise say all of its messages while the
        // other waits for a processor.
        constexpr int rounds = 1000, each = 20;
        HeldMessages held;
        const QMessageLogContext context("qt.cpp", 1, "say", "qt.test");
        std::atomic_int arrived = 0, refused = 0;
        const auto say = [&](QChar thread) {
            for (int round = 0; round < rounds; ++round) {
                arrived.fetch_add(1);
                while (arrived.load() < 2 * (round + 1)) { }
                for (int i = round * each; i < (round + 1) * each; ++i)
                    refused += !held.hold(QtWarningMsg, context, thread + QString::number(i));
            }
        };
        std::thread first(say, u'a');
        std::thread second(say, u'b');
        first.join();
        second.join();
        QCOMPARE(refused, 0);

        const QList<HeldMessage> kept = held.messages();
        QCOMPARE(kept.size(), 2 * rounds * each);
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
