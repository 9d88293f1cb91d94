#include "DesktopWindows.h"
#include "XcbConnection.h"

#include <cstdlib>

// On X11 the window manager keeps the stacking order of the windows it
// manages, bottom to top, in a property of the root window.
QList<WId> WindowsTopFirst()
{
    xcb_connection_t* connection = XcbConnection();
    if (!connection)
        return {};
    const xcb_atom_t stacking = XcbAtom(connection, "_NET_CLIENT_LIST_STACKING");
    if (stacking == xcb_atom_t(XCB_ATOM_NONE))
        return {};
    const xcb_get_property_cookie_t cookie
        = xcb_get_property(connection, 0, XcbRoot(connection), stacking, XCB_ATOM_WINDOW, 0, 4096);
    xcb_get_property_reply_t* reply = xcb_get_property_reply(connection, cookie, nullptr);
    QList<WId> windows;
    if (reply && reply->format == 32) {
        const auto* ids = static_cast<const xcb_window_t*>(xcb_get_property_value(reply));
        for (int i = xcb_get_property_value_length(reply) / 4 - 1; i >= 0; --i)
            windows.append(WId(ids[i]));
    }
    std::free(reply);
    return windows;
}
