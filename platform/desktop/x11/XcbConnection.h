#pragma once

#include <xcb/xcb.h>

// The program's connection to the X server, where it runs on X11 (a null
// connection elsewhere), and the atoms the desktop's conventions name.
xcb_connection_t* XcbConnection();
// The atom of that name, made if the server has none yet; XCB_ATOM_NONE if
// the server does not answer.
xcb_atom_t XcbAtom(xcb_connection_t* connection, const char* name);
// The root window of the program's screen.
xcb_window_t XcbRoot(xcb_connection_t* connection);
