#pragma once
// Which windowing platform the program asks Qt for when the user has not chosen one. Qt 6.4's
// Wayland backend hangs at some exits, crashes on its own title bar's maximize button and
// cuts message-box titles; under X (XWayland in a Wayland session) the compositor draws the
// frame and none of that happens. Wayland stays the choice where no X server is there.

#include <functional>
#include <string>
#include <string_view>

namespace vantrosel {

// What the choice depends on, as read from the process environment and the command line.
struct PlatformEnvironment {
  std::string qpaPlatform;      // QT_QPA_PLATFORM; empty when unset (Qt ignores it empty, too)
  bool platformOption = false;  // -platform on the command line
  // -display's value where it was given (Qt's X platform takes it over DISPLAY), else DISPLAY.
  std::string display;
  std::string waylandDisplay;  // WAYLAND_DISPLAY
};

// Whether an X server answers at the display named as in DISPLAY.
using XServerProbe = std::function<bool(std::string_view display)>;

// "xcb" where an X server is reachable, else "wayland" where a Wayland display is named; an
// empty name leaves the choice to Qt: the user chose, or there is neither (Qt then reports it).
// The probe is asked only when the answer depends on it.
std::string ChoosePlatform(const PlatformEnvironment& environment, const XServerProbe& xServer);

// The environment of this process; platformOption and displayOption (empty when -display was
// not given) from the command line.
PlatformEnvironment ProcessPlatformEnvironment(bool platformOption, std::string displayOption);

// Connects to the X server's socket ("[unix]:N" or "unix/[host]:N" the local socket, "host:N"
// or "tcp/host:N" TCP port 6000 + N, a quarter of a second at most) and hangs up at once,
// without speaking X.
bool XServerReachable(std::string_view display);

}  // namespace vantrosel
