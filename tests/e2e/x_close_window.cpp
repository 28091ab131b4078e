// Asks a window to close the way a window manager does, with the
// WM_DELETE_WINDOW message; a virtual display has no window manager, and
// xdotool of Debian 12 has no command for it. Kept apart from the tests
// because the X headers define macros such as None and Status.

#include <X11/Xlib.h>

#include <string>

namespace xtest {

bool close_window(const std::string& display, const std::string& window_id, int requests) {
    Display* x = XOpenDisplay(display.c_str());
    if (x == nullptr) {
        return false;
    }
    const Window window = std::stoul(window_id);
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(x, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(x, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    bool sent = true;
    for (int i = 0; i < requests; ++i) sent = XSendEvent(x, window, False, NoEventMask, &event) != 0 && sent;
    // One flush, so that the requests reach the window together.
    XFlush(x);
    XCloseDisplay(x);
    return sent;
}

}  // namespace xtest
