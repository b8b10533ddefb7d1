// SPDX-FileCopyrightText: 2026 The Murkden developers
// SPDX-License-Identifier: MIT
// A client buffer integration for windows that Qt draws in software into shared memory, as all
// of the game's are: valid, drawing window frames, and making no EGL display, no GL context and
// no GL window.

#include "qt_wayland_client_p.h"

#include <QtPlugin>

namespace {

class RasterBuffers : public QtWaylandClient::QWaylandClientBufferIntegration
{
public:
    void initialize(QtWaylandClient::QWaylandDisplay *) override { }
    bool supportsWindowDecoration() const override { return true; }
    // Qt asks for these only for a window or context that draws with OpenGL.
    QtWaylandClient::QWaylandWindow *createEglWindow(QWindow *) override { return nullptr; }
    QPlatformOpenGLContext *createPlatformOpenGLContext(
        const QSurfaceFormat &, QPlatformOpenGLContext *) const override
    {
        return nullptr;
    }
};

} // namespace

class RasterBuffersPlugin : public QtWaylandClient::QWaylandClientBufferIntegrationPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(
        IID QWaylandClientBufferIntegrationFactoryInterface_iid FILE "raster_buffers.json")

public:
    QtWaylandClient::QWaylandClientBufferIntegration *create(
        const QString &, const QStringList &) override
    {
        return new RasterBuffers;
    }
};

#include "plugin.moc"
