// SPDX-FileCopyrightText: 2026 The Murkden developers
// SPDX-License-Identifier: MIT
#include "qt_warnings.h"

#include <QGuiApplication>
#include <QRegularExpression>
#include <QTest>
#include <cstdlib>

using namespace Qt::StringLiterals;

namespace {

// The test library's own handler, which judges every message that is not noise.
QtMessageHandler testHandler = nullptr;

bool isNoise(QtMsgType type, const QString &message)
{
    if (type != QtWarningMsg)
        return false;
    // The offscreen platform, where the unit tests run, has no window manager to tell of a
    // window's fixed size, and says so for each window that has one.
    if (message == u"This plugin does not support propagateSizeHints()")
        return QGuiApplication::platformName() == u"offscreen";
    // A character that no installed font has shaping tables for, such as the random play types,
    // is drawn from a fallback font all the same; Qt says so once for each script.
    return message.trimmed().startsWith(u"OpenType support missing for");
}

void dropNoise(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (!isNoise(type, message))
        testHandler(type, context, message);
}

// Qt's own handler, which says what is no warning.
QtMessageHandler qtHandler = nullptr;

void abortOnWarning(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (isNoise(type, message))
        return;
    qtHandler(type, context, message);
    if (type == QtWarningMsg || type == QtCriticalMsg)
        std::abort();
}

} // namespace

void failOnQtWarnings()
{
    // The test library installs its handler as it starts, and takes it back as it ends.
    if (!testHandler)
        testHandler = qInstallMessageHandler(dropNoise);
    QTest::failOnWarning(
        QRegularExpression(u".*"_s, QRegularExpression::DotMatchesEverythingOption));
}

void abortOnQtWarnings()
{
    qtHandler = qInstallMessageHandler(abortOnWarning);
}
