/*
 * Finds a window by its exact title with xdotool, then either passes it further commands or sends
 * it the close request of a window manager.
 */
#include "window/Desktop.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

#include <fmt/format.h>
#include <gtest/gtest.h>

// Last, since its macros take common words.
#include <X11/Xlib.h>

namespace Vellamir::Testing::Desktop {
namespace {

std::string Search(const std::string& title) {
    // The title is used as a regular expression inside single quotes, so it must contain no single
    // quote.
    return fmt::format("xdotool search --name '^{}$'", title);
}

}  // namespace

void Xdotool(const std::string& title, const std::string& commands) {
    EXPECT_EQ(std::system((Search(title) + ' ' + commands).c_str()), 0) << commands;
}

void AskToClose(const std::string& title) {
    const std::unique_ptr<FILE, decltype(&pclose)> found(popen(Search(title).c_str(), "r"), pclose);
    const std::unique_ptr<Display, decltype(&XCloseDisplay)> display(XOpenDisplay(nullptr), XCloseDisplay);
    Window window = 0;
    // Takes the first id found; with no match there is nothing to read and the test fails here.
    ASSERT_TRUE(display && found && std::fscanf(found.get(), "%lu", &window) == 1);

    XEvent event{.xclient = {.type = ClientMessage,
                             .window = window,
                             .message_type = XInternAtom(display.get(), "WM_PROTOCOLS", False),
                             .format = 32}};
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display.get(), "WM_DELETE_WINDOW", False));
    // The event is only queued here; XCloseDisplay sends it when `display` goes out of scope.
    XSendEvent(display.get(), window, False, NoEventMask, &event);
}

}  // namespace Vellamir::Testing::Desktop
