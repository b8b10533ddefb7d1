// SPDX-FileCopyrightText: 2026 The Murkden developers
// SPDX-License-Identifier: MIT
#pragma once

//
//  W A R N I N G
//  -------------
//
// This file is not part of the Qt API. It declares, by hand, classes that Qt's Wayland client
// keeps private: they may change from one version of Qt to the next without notice, so the
// plugin built on it fits only the Qt it was built against.
//
// We mean it.
//

// The two classes of Qt's Wayland client that a client buffer integration plugin derives from,
// declared as Qt 6.4 declares them in its private headers (qwaylandclientbufferintegration_p.h
// and qwaylandclientbufferintegrationplugin_p.h), which Debian does not ship. Qt's library
// defines them; the declarations must match it to the virtual function, which Qt 6.4 keeps for
// the rest of its life, and Qt 6.8 still does.

#include <QObject>
#include <QtWaylandClient/qtwaylandclientglobal.h>

class QPlatformOpenGLContext;
class QSurfaceFormat;
class QWindow;

namespace QtWaylandClient {

class QWaylandDisplay;
class QWaylandWindow;

class Q_WAYLANDCLIENT_EXPORT QWaylandClientBufferIntegration
{
    Q_DISABLE_COPY_MOVE(QWaylandClientBufferIntegration)

public:
    QWaylandClientBufferIntegration();
    virtual ~QWaylandClientBufferIntegration();

    virtual void initialize(QWaylandDisplay *display) = 0;
    virtual bool isValid() const { return true; }
    virtual bool supportsThreadedOpenGL() const { return false; }
    virtual bool supportsWindowDecoration() const { return false; }
    virtual QWaylandWindow *createEglWindow(QWindow *window) = 0;
    // clang-format 14 and 19 would each lay this one out in a way the other does not take.
    // clang-format off
    virtual QPlatformOpenGLContext *createPlatformOpenGLContext(
        const QSurfaceFormat &glFormat, QPlatformOpenGLContext *share) const = 0;
    // clang-format on

    enum NativeResource { EglDisplay, EglConfig, EglContext };
    virtual void *nativeResource(NativeResource) { return nullptr; }
    virtual void *nativeResourceForContext(NativeResource, QPlatformOpenGLContext *)
    {
        return nullptr;
    }
};

// What Q_OBJECT declares, without a meta-object of our own: Qt's library has the class's.
// clazy:excludeall=missing-qobject-macro
class Q_WAYLANDCLIENT_EXPORT QWaylandClientBufferIntegrationPlugin : public QObject
{
public:
    static const QMetaObject staticMetaObject;
    const QMetaObject *metaObject() const override;
    void *qt_metacast(const char *name) override;
    int qt_metacall(QMetaObject::Call call, int id, void **arguments) override;

    explicit QWaylandClientBufferIntegrationPlugin(QObject *parent = nullptr);
    ~QWaylandClientBufferIntegrationPlugin() override;

    virtual QWaylandClientBufferIntegration *create(
        const QString &key, const QStringList &paramList)
        = 0;
};

} // namespace QtWaylandClient

#define QWaylandClientBufferIntegrationFactoryInterface_iid                                        \
    "org.qt-project.Qt.WaylandClient.QWaylandClientBufferIntegrationFactoryInterface.5.3"
