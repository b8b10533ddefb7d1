// SPDX-FileCopyrightText: 2026 The Murkden developers
// SPDX-License-Identifier: MIT
#include "raster_buffers.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

QString rasterBuffersPlugin()
{
#ifdef MURKDEN_RASTER_BUFFERS
    return QStringLiteral(MURKDEN_RASTER_BUFFERS);
#else
    return {};
#endif
}

void useRasterBuffers()
{
    if (rasterBuffersPlugin().isEmpty() || qstrcmp(qVersion(), QT_VERSION_STR) != 0
        || qEnvironmentVariableIsSet("QT_WAYLAND_CLIENT_BUFFER_INTEGRATION"))
        return;
    // The plugin lies where it was installed beside the program, found from the program's own
    // file as Qt finds it for applicationDirPath(), which needs the application.
    const QDir program = QFileInfo(QFileInfo(u"/proc/self/exe"_s).canonicalFilePath()).dir();
    const QFileInfo plugin(program.filePath(rasterBuffersPlugin()));
    if (!plugin.exists())
        return;
    // Qt's factory looks for the plugin's folder below each library path.
    QCoreApplication::addLibraryPath(plugin.dir().filePath(u".."_s));
    qputenv("QT_WAYLAND_CLIENT_BUFFER_INTEGRATION", "murkden-raster");
}
