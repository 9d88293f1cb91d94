/*
 * Writes two properties on a widget's native X11 window, over the connection Qt itself uses: the
 * state that keeps it off the taskbar and the class. Both functions do nothing without such a
 * connection. Both take the window from winId, which makes the native window if there is none yet,
 * so the properties can stand before it is mapped.
 */
#include "DesktopWindows.h"
#include "XcbConnection.h"

#include <QString>
#include <QWidget>

#include <cstdlib>

namespace {

// Reads at most 64 atoms. A missing property comes back with format 0 and counts, like a failed
// reply, as not holding the atom.
bool HoldsAtom(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property, xcb_atom_t atom)
{
    const xcb_get_property_cookie_t cookie = xcb_get_property(connection, 0, window, property, XCB_ATOM_ATOM, 0, 64);
    xcb_get_property_reply_t* reply = xcb_get_property_reply(connection, cookie, nullptr);
    bool holds = false;
    if (reply && reply->format == 32) {
        const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply));
        // The length is in bytes, four to an atom: 12 bytes are 3 atoms.
        for (int i = 0; i < xcb_get_property_value_length(reply) / 4; ++i)
            holds = holds || atoms[i] == atom;
    }
    std::free(reply);
    return holds;
}

} // namespace

// On X11 a window manager leaves off its taskbar a window whose state, set
// before it is mapped, holds _NET_WM_STATE_SKIP_TASKBAR.
void LeaveOffTaskbar(QWidget* window)
{
    xcb_connection_t* connection = XcbConnection();
    if (!connection)
        return;
    const xcb_atom_t state = XcbAtom(connection, "_NET_WM_STATE");
    const xcb_atom_t skip = XcbAtom(connection, "_NET_WM_STATE_SKIP_TASKBAR");
    const auto id = xcb_window_t(window->winId());
    if (state == xcb_atom_t(XCB_ATOM_NONE) || skip == xcb_atom_t(XCB_ATOM_NONE)
        || HoldsAtom(connection, id, state, skip))
        return;
    // Appending keeps the states already set but would also repeat this one, hence the check
    // above.
    xcb_change_property(connection, XCB_PROP_MODE_APPEND, id, state, XCB_ATOM_ATOM, 32, 1, &skip);
    xcb_flush(connection);
}

// WM_CLASS holds the instance name and the class name, each ending in a NUL.
void SetWindowClass(QWidget* window, const QString& name)
{
    xcb_connection_t* connection = XcbConnection();
    if (!connection)
        return;
    const QByteArray one = name.toLocal8Bit() + '\0';
    // One name serves as both instance and class: "abc" gives 8 bytes, two of them NULs.
    const QByteArray both = one + one;
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, xcb_window_t(window->winId()), XCB_ATOM_WM_CLASS,
                        XCB_ATOM_STRING, 8, uint32_t(both.size()), both.constData());
    xcb_flush(connection);
}
