// SPDX-FileCopyrightText: 2026 The Murkden developers
// SPDX-License-Identifier: MIT
#include "xserver.h"

#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <xcb/xcb.h>

namespace XServer {

namespace {

// Queries windows through xcb on the connection that Qt holds, so the application must exist, on
// the xcb platform, before any call. Each query sends its request and waits for the reply, which
// owned() frees. Properties arrive as raw bytes from property(), and values() turns them into the
// numbers that the public calls return or look up as atom names. A reply that does not come gives
// an empty or zero result, not an error.
xcb_connection_t *connection()
{
    return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
}

xcb_window_t root()
{
    // Takes the first screen's root. The setup data belongs to the connection, so unlike a reply
    // it must not be freed.
    return xcb_setup_roots_iterator(xcb_get_setup(connection())).data->root;
}

// xcb's replies are the caller's to free.
template<class Reply> std::unique_ptr<Reply, decltype(&std::free)> owned(Reply *reply)
{
    return {reply, &std::free};
}

xcb_atom_t atom(const char *name)
{
    // The 0 lets the server create an atom for a name it does not know yet, so None comes back
    // only when the request fails.
    const auto reply = owned(xcb_intern_atom_reply(connection(),
        xcb_intern_atom(connection(), 0, uint16_t(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

QByteArray atomName(xcb_atom_t atom)
{
    const auto reply = owned(
        xcb_get_atom_name_reply(connection(), xcb_get_atom_name(connection(), atom), nullptr));
    if (!reply)
        return {};
    // The name in the reply has no terminating zero, so its length must be passed along.
    return {xcb_get_atom_name_name(reply.get()), xcb_get_atom_name_name_length(reply.get())};
}

// The property's value as it is stored, and its type.
QByteArray property(Window window, const char *name, xcb_atom_t *type = nullptr)
{
    // The length counts 32-bit units, so at most 4 MiB are read and a longer value is cut off. A
    // property that the window lacks gives type None and no bytes.
    const auto reply = owned(xcb_get_property_reply(connection(),
        xcb_get_property(
            connection(), 0, window, atom(name), XCB_GET_PROPERTY_TYPE_ANY, 0, 1 << 20),
        nullptr));
    if (!reply)
        return {};
    if (type)
        *type = reply->type;
    return {static_cast<const char *>(xcb_get_property_value(reply.get())),
        xcb_get_property_value_length(reply.get())};
}

template<class Value> QList<Value> values(const QByteArray &data)
{
    // The division drops an incomplete last value: 10 bytes read as 32-bit numbers give 2.
    QList<Value> values(data.size() / qsizetype(sizeof(Value)));
    if (!values.isEmpty()) // an empty list has no storage to copy into
        std::memcpy(values.data(), data.constData(), size_t(values.size()) * sizeof(Value));
    return values;
}

bool viewable(Window window)
{
    const auto reply = owned(xcb_get_window_attributes_reply(
        connection(), xcb_get_window_attributes(connection(), window), nullptr));
    return reply && reply->map_state == XCB_MAP_STATE_VIEWABLE;
}

} // namespace

QList<Window> windowsOf(qint64 pid)
{
    const auto tree
        = owned(xcb_query_tree_reply(connection(), xcb_query_tree(connection(), root()), nullptr));
    QList<Window> windows;
    if (!tree)
        return windows;
    const xcb_window_t *children = xcb_query_tree_children(tree.get());
    for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
        // Only direct children of the root are tried. A window without the property gives an empty
        // list, which never equals the one-element list, so it is passed over.
        if (values<quint32>(property(children[i], "_NET_WM_PID")) == QList<quint32> {quint32(pid)}
            && viewable(children[i]))
            windows << children[i];
    }
    return windows;
}

QString text(Window window, const char *name)
{
    xcb_atom_t type = XCB_ATOM_NONE;
    const QByteArray value = property(window, name, &type);
    // X defines STRING as Latin-1; a value of another type is read as UTF-8.
    return type == XCB_ATOM_STRING ? QString::fromLatin1(value) : QString::fromUtf8(value);
}

QByteArrayList atoms(Window window, const char *name)
{
    QByteArrayList names;
    const QList<xcb_atom_t> found = values<xcb_atom_t>(property(window, name));
    for (xcb_atom_t atom : found)
        names << atomName(atom);
    return names;
}

Window transientFor(Window window)
{
    // value(0) gives 0 when the property is missing or empty.
    return values<xcb_window_t>(property(window, "WM_TRANSIENT_FOR")).value(0);
}

QList<quint32> cardinals(Window window, const char *name)
{
    return values<quint32>(property(window, name));
}

QSize size(Window window)
{
    const auto reply = owned(
        xcb_get_geometry_reply(connection(), xcb_get_geometry(connection(), window), nullptr));
    return reply ? QSize(reply->width, reply->height) : QSize();
}

Window inputFocus()
{
    const auto reply = owned(
        xcb_get_input_focus_reply(connection(), xcb_get_input_focus(connection()), nullptr));
    // X may also answer None (0) or PointerRoot (1) here, which are no windows.
    return reply ? reply->focus : 0;
}

void askToClose(Window window)
{
    xcb_client_message_event_t message {};
    // Format 32 has the data read as 32-bit values, the first naming the protocol and the second
    // the time.
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = atom("WM_PROTOCOLS");
    message.data.data32[0] = atom("WM_DELETE_WINDOW");
    message.data.data32[1] = XCB_CURRENT_TIME;
    // With an empty event mask the server delivers the event to the client that created the
    // window.
    xcb_send_event(
        connection(), 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char *>(&message));
    // The round trip: once the server answers, it has handled the request before it.
    inputFocus();
}

} // namespace XServer
