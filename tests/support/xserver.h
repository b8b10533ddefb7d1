// SPDX-FileCopyrightText: 2026 The Murkden developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArrayList>
#include <QList>
#include <QSize>
#include <QString>

// The X server that a test runs on, seen as a window manager sees it, over the test's own
// connection (the test runs on Qt's xcb platform). Each call is a round trip, so what it returns
// is what the server has at that moment.
namespace XServer {

using Window = quint32;

// The process's top-level windows that are on screen, by their _NET_WM_PID, bottom one first.
QList<Window> windowsOf(qint64 pid);

// The text property of this name, such as WM_NAME or _NET_WM_NAME.
QString text(Window window, const char *name);

// The names of the atoms in the property of this name, such as _NET_WM_STATE.
QByteArrayList atoms(Window window, const char *name);

// The window that a dialog belongs to (WM_TRANSIENT_FOR), or 0.
Window transientFor(Window window);

// The property of this name made of 32-bit numbers, such as _NET_WM_ICON.
QList<quint32> cardinals(Window window, const char *name);

QSize size(Window window);

Window inputFocus();

// Asks the window to close, as a window manager's close button does (WM_DELETE_WINDOW), and
// returns once the server has passed the request on.
void askToClose(Window window);

} // namespace XServer
