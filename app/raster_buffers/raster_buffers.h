// SPDX-FileCopyrightText: 2026 The Murkden developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// Where the build has the raster buffer plugin (a build against Qt 6.4, see CMakeLists.txt
// here), asks Qt's Wayland client for it, so that the game's window gets its frame without EGL.
// Elsewhere it does nothing. Before the application is made, where nothing reads the
// environment yet.
void useRasterBuffers();

// The Qt that the build's plugin was built against, or nothing where the build has none.
QLatin1StringView rasterBuffersBuiltFor();

// Whether the game may ask for the plugin built against builtQt (empty where the build has
// none), with runningQt the Qt that the game runs on: the plugin is made of Qt's private
// classes as that one Qt declares them, so another Qt never loads it. A user's own
// QT_WAYLAND_CLIENT_BUFFER_INTEGRATION (integrationNamed) wins, and a plugin that is not where
// it was installed is not there to ask for.
bool rasterBuffersFit(QLatin1StringView builtQt, QLatin1StringView runningQt, bool integrationNamed,
    bool pluginFound);
