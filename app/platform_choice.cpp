#include "app/platform_choice.h"

#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <utility>

namespace vantrosel {

namespace {

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::string(value) : std::string();
}

struct DisplayName {
  std::string host;  // empty: the local socket
  int number = 0;
};

// "[protocol/][host]:number[.screen]" as the X library reads it; nullopt for anything else.
std::optional<DisplayName> ParseDisplay(std::string_view display) {
  const std::size_t colon = display.rfind(':');
  if (colon == std::string_view::npos) return std::nullopt;
  std::string_view rest = display.substr(colon + 1);
  rest = rest.substr(0, rest.find('.'));
  std::string_view host = display.substr(0, colon);
  std::string_view protocol;
  if (const std::size_t slash = host.find('/'); slash != std::string_view::npos) {
    protocol = host.substr(0, slash);
    host = host.substr(slash + 1);
  }
  // As the X library does: no host, "unix" or the unix protocol is the local socket; any other
  // host is reached over TCP, which only "tcp", "inet" and "inet6" name.
  const bool local = host.empty() || host == "unix" || protocol == "unix";
  if (!local && !protocol.empty() && protocol != "tcp" && protocol != "inet" && protocol != "inet6")
    return std::nullopt;
  DisplayName name{local ? std::string() : std::string(host), 0};
  const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), name.number);
  if (error != std::errc() || end != rest.data() + rest.size() || rest.empty() || name.number < 0)
    return std::nullopt;
  return name;
}

// A non-blocking connect that waits at most the given time; the socket is closed in any case.
bool ConnectWithin(int fd, const sockaddr* address, socklen_t length, int milliseconds) {
  bool connected = false;
  const int flags = fcntl(fd, F_GETFL, 0);
  if (flags >= 0 && fcntl(fd, F_SETFL, flags | O_NONBLOCK) == 0) {
    if (connect(fd, address, length) == 0) {
      connected = true;
    } else if (errno == EINPROGRESS) {
      pollfd waiting{fd, POLLOUT, 0};
      int error = 0;
      socklen_t size = sizeof error;
      // A refused connect also ends the wait, so only SO_ERROR tells success from failure; a
      // timeout makes poll return 0.
      connected = poll(&waiting, 1, milliseconds) == 1 &&
                  getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0;
    }
  }
  close(fd);
  return connected;
}

bool LocalSocketAnswers(int number) {
  const std::string path = "/tmp/.X11-unix/X" + std::to_string(number);
  // Linux X servers listen on an abstract socket of that name as well as on the file; a
  // sandbox may offer only one of the two.
  for (const bool abstract : {true, false}) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // An abstract name starts with a NUL byte, which the zeroed address already holds at index 0.
    const std::size_t offset = abstract ? 1 : 0;
    std::memcpy(address.sun_path + offset, path.data(), path.size());
    // Every byte counted here belongs to an abstract name, so the length must stop at the path's
    // end: for X0, 17 bytes after the offset.
    const auto length =
        static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + offset + path.size());
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd >= 0 && ConnectWithin(fd, reinterpret_cast<const sockaddr*>(&address), length, 250))
      return true;
  }
  return false;
}

bool TcpServerAnswers(const std::string& host, int number) {
  addrinfo hints{};
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  const std::string port = std::to_string(6000 + number);
  if (getaddrinfo(host.c_str(), port.c_str(), &hints, &found) != 0) return false;
  bool answers = false;
  // The 250 ms apply to each address in turn, and the first that answers ends the loop.
  for (const addrinfo* at = found; at && !answers; at = at->ai_next) {
    const int fd = socket(at->ai_family, at->ai_socktype | SOCK_CLOEXEC, at->ai_protocol);
    answers = fd >= 0 && ConnectWithin(fd, at->ai_addr, at->ai_addrlen, 250);
  }
  freeaddrinfo(found);
  return answers;
}

}  // namespace

std::string ChoosePlatform(const PlatformEnvironment& environment, const XServerProbe& xServer) {
  // The user's own choice comes first, before any connection is tried.
  if (!environment.qpaPlatform.empty() || environment.platformOption) return {};
  if (!environment.display.empty() && xServer(environment.display)) return "xcb";
  if (!environment.waylandDisplay.empty()) return "wayland";
  return {};
}

PlatformEnvironment ProcessPlatformEnvironment(bool platformOption, std::string displayOption) {
  return {Environment("QT_QPA_PLATFORM"), platformOption,
          displayOption.empty() ? Environment("DISPLAY") : std::move(displayOption),
          Environment("WAYLAND_DISPLAY")};
}

bool XServerReachable(std::string_view display) {
  const std::optional<DisplayName> name = ParseDisplay(display);
  if (!name) return false;
  if (name->host.empty()) return LocalSocketAnswers(name->number);
  return TcpServerAnswers(name->host, name->number);
}

}  // namespace vantrosel
