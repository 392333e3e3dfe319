/*
 * Speaks to the X server directly, once to send a maximise request over a short-lived connection
 * and once to open a connection that the caller keeps.
 */
#include "engine/platform.h"

#include <X11/Xlib.h>

// Asks the window manager (EWMH) to maximise the window; without one the
// message is simply ignored.
void maximiseWindow(sfRenderWindow* window)
{
    if (window == nullptr) {
        return;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        return;
    }
    const auto handle = static_cast<::Window>(sfRenderWindow_getSystemHandle(window));
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = handle;
    event.xclient.message_type = XInternAtom(display, "_NET_WM_STATE", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = 1; // _NET_WM_STATE_ADD
    // One message can carry two state changes, so both directions are asked for together.
    event.xclient.data.l[1] =
        static_cast<long>(XInternAtom(display, "_NET_WM_STATE_MAXIMIZED_VERT", False));
    event.xclient.data.l[2] =
        static_cast<long>(XInternAtom(display, "_NET_WM_STATE_MAXIMIZED_HORZ", False));
    event.xclient.data.l[3] = 1; // sent by a normal application
    // The request goes to the root window with the redirect mask, which is where a window manager
    // listens.
    XSendEvent(display, DefaultRootWindow(display), False,
               SubstructureRedirectMask | SubstructureNotifyMask, &event);
    XFlush(display);
    XCloseDisplay(display);
}

// The deleter travels with the pointer, so whoever holds the result decides how long the
// connection stays open.
DisplayConnection holdDisplay()
{
    return DisplayConnection(XOpenDisplay(nullptr),
                             [](void* display) { XCloseDisplay(static_cast<Display*>(display)); });
}
