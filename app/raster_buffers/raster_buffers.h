// SPDX-FileCopyrightText: 2026 The Murkden developers
// SPDX-License-Identifier: MIT
#pragma once

// Where the build has the raster buffer plugin (a build against Qt 6.4, see CMakeLists.txt
// here) and it lies where it was installed, asks Qt's Wayland client for it, so that the game's
// window gets its frame without EGL; a user's own QT_WAYLAND_CLIENT_BUFFER_INTEGRATION wins.
// Elsewhere it does nothing. Before the application is made, where nothing reads the
// environment yet.
void useRasterBuffers();
