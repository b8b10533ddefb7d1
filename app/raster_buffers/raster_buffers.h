// SPDX-FileCopyrightText: 2026 The Murkden developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// Where the build has the raster buffer plugin (a build against Qt 6.4, see CMakeLists.txt
// here), asks Qt's Wayland client for it, so that the game's window gets its frame without EGL.
// Only on the very Qt that the plugin was built against, as the plugin is made of Qt's private
// classes as that one Qt declares them; never over the user's own
// QT_WAYLAND_CLIENT_BUFFER_INTEGRATION; and only where the plugin lies where it was installed.
// Elsewhere it does nothing. Before the application is made, where nothing reads the
// environment yet.
void useRasterBuffers();

// Where the game looks for the plugin, relative to its program's folder: nothing where the build
// has none.
QString rasterBuffersPlugin();
