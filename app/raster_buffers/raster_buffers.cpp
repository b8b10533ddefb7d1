// SPDX-FileCopyrightText: 2026 The Murkden developers
// SPDX-License-Identifier: MIT
#include "raster_buffers.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

QLatin1StringView rasterBuffersBuiltFor()
{
#ifdef MURKDEN_RASTER_BUFFERS
    return QLatin1StringView(QT_VERSION_STR);
#else
    return {};
#endif
}

bool rasterBuffersFit(
    QLatin1StringView builtQt, QLatin1StringView runningQt, bool integrationNamed, bool pluginFound)
{
    return !builtQt.isEmpty() && runningQt == builtQt && !integrationNamed && pluginFound;
}

void useRasterBuffers()
{
#ifdef MURKDEN_RASTER_BUFFERS
    // The plugin lies where it was installed beside the program, found from the program's own
    // file as Qt finds it for applicationDirPath(), which needs the application.
    const QDir program = QFileInfo(QFileInfo(u"/proc/self/exe"_s).canonicalFilePath()).dir();
    const QFileInfo plugin(program.filePath(QStringLiteral(MURKDEN_RASTER_BUFFERS)));
    if (!rasterBuffersFit(rasterBuffersBuiltFor(), QLatin1StringView(qVersion()),
            qEnvironmentVariableIsSet("QT_WAYLAND_CLIENT_BUFFER_INTEGRATION"), plugin.exists()))
        return;
    // Qt's factory looks for the plugin's folder below each library path.
    QCoreApplication::addLibraryPath(plugin.dir().filePath(u".."_s));
    qputenv("QT_WAYLAND_CLIENT_BUFFER_INTEGRATION", "murkden-raster");
#endif
}
