// SPDX-FileCopyrightText: 2026 The Murkden developers
// SPDX-License-Identifier: MIT
// The game started as the program starts it, with a fault of its own once its window is shown:
//   MURKDEN_FAULT=assertion|talking fails_after_start, or without it
// an assertion that fails, as in a debug build, or else a misuse of Qt that Qt finds fatal. With
// talking, the misuse comes once the window has shown, when Qt's messages reach the terminal at
// once, and another thread then has a warning to say: the abort waits until that thread has
// said it or is held back for good, asleep.

#include "form1.h"
#include "startup.h"

#include <QEvent>
#include <QString>
#include <QTimer>
#include <QWindow>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sched.h>
#include <thread>
#include <unistd.h>

namespace {

std::atomic<pid_t> talker = 0;
std::atomic_bool talk = false, talked = false;

// Whether the kernel has the talking thread asleep. In the handler of the abort, so by system
// calls alone.
bool asleep(pid_t thread)
{
    char path[64], stat[512];
    std::snprintf(path, sizeof path, "/proc/self/task/%d/stat", int(thread));
    const int file = open(path, O_RDONLY);
    if (file < 0)
        return false;
    const ssize_t length = read(file, stat, sizeof stat - 1);
    close(file);
    if (length <= 0)
        return false;
    stat[length] = 0;
    // After the thread's name, in brackets that the name itself may hold.
    const char *state = std::strrchr(stat, ')');
    return state && state[1] == ' ' && state[2] == 'S';
}

void onAbort(int)
{
    talk = true;
    while (!talked && !asleep(talker))
        sched_yield();
}

// Qt's misuse once the window has first shown: after the game's own filter of that event.
class MisuseOnceShown : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Expose)
            QTimer::singleShot(0, this, [] { qFatal("a misuse of Qt, once the window is shown"); });
        return false;
    }
};

void talkAfterTheMisuse(Form1 &window)
{
    std::signal(SIGABRT, onAbort);
    std::thread([] {
        talker = gettid();
        while (!talk)
            sched_yield();
        qWarning("another thread's warning, after the game's last line");
        talked = true;
    }).detach();
    window.windowHandle()->installEventFilter(new MisuseOnceShown(&window));
}

} // namespace

int main(int argc, char *argv[])
{
    const QString fault = qEnvironmentVariable("MURKDEN_FAULT");
    return runGame(argc, argv, [&fault](Form1 &window) {
        if (fault == u"talking") {
            talkAfterTheMisuse(window);
            return;
        }
        if (fault == u"assertion")
            qt_assert_x("Form1", "the window is shown", "fails_after_start.cpp", 1);
        qFatal("a misuse of Qt, once the window is shown");
    });
}

#include "fails_after_start.moc"
