/*
 * Marks a window, through a property on X11, as one to leave off the taskbar. Without an X11
 * connection, or in a build without XCB, it does nothing.
 */
#include "TaskbarEntry.h"

#include <QGuiApplication>
#include <QWidget>

#ifdef CAPITOL_HAVE_XCB
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <cstdlib>

namespace {

xcb_atom_t Atom(xcb_connection_t* connection, const char* name)
{
    // The 0 asks the server to create the atom if it does not exist yet.
    const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(connection, 0, uint16_t(qstrlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    // The reply belongs to the caller; freeing null after a failed request does no harm.
    std::free(reply);
    return atom;
}

} // namespace

// On X11 a window manager leaves off its taskbar a window whose state, set
// before it is mapped, holds _NET_WM_STATE_SKIP_TASKBAR.
void LeaveOffTaskbar(QWidget* window)
{
    // Null when Qt runs on another platform, such as Wayland.
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return;
    const xcb_atom_t state = Atom(connection, "_NET_WM_STATE");
    const xcb_atom_t skip = Atom(connection, "_NET_WM_STATE_SKIP_TASKBAR");
    if (state == xcb_atom_t(XCB_ATOM_NONE) || skip == xcb_atom_t(XCB_ATOM_NONE))
        return;
    // Appending keeps the states already set, and winId() creates the native window if there is
    // none yet.
    xcb_change_property(connection, XCB_PROP_MODE_APPEND, xcb_window_t(window->winId()), state, XCB_ATOM_ATOM, 32, 1,
                        &skip);
    // xcb only queues the request; this sends it.
    xcb_flush(connection);
}
#else
void LeaveOffTaskbar(QWidget*) {}
#endif
