// Which platform the program asks Qt for, from the environment and a stand-in for the X
// server; and the real probe against sockets that stand in for an X server.

#include "app/platform_choice.h"

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <vector>

#include "tests/app/x_socket.h"

namespace vantrosel {
namespace {

struct ChoiceCase {
  const char* what;
  PlatformEnvironment environment;
  bool xAnswers;
  const char* expected;  // "" leaves the choice to Qt
  bool probed;           // whether the answer had to ask the X server
};

TEST(PlatformChoice, PrefersAReachableXServerAndKeepsTheUsersChoice) {
  const ChoiceCase cases[] = {
      {"Wayland session with XWayland", {"", false, ":0", "wayland-0"}, true, "xcb", true},
      {"X session", {"", false, ":0", ""}, true, "xcb", true},
      {"DISPLAY names a server that is gone",
       {"", false, ":0", "wayland-0"},
       false,
       "wayland",
       true},
      {"Wayland only", {"", false, "", "wayland-0"}, false, "wayland", false},
      {"a dead X server and no Wayland: Qt reports it", {"", false, ":0", ""}, false, "", true},
      {"no display at all: Qt reports it", {"", false, "", ""}, false, "", false},
      {"QT_QPA_PLATFORM=wayland is kept", {"wayland", false, ":0", "wayland-0"}, true, "", false},
      {"QT_QPA_PLATFORM=offscreen is kept", {"offscreen", false, "", ""}, false, "", false},
      {"a fallback list is kept", {"wayland;xcb", false, ":0", "wayland-0"}, true, "", false},
      {"-platform wayland is kept", {"", true, ":0", "wayland-0"}, true, "", false},
  };
  for (const ChoiceCase& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> asked;
    const std::string chosen = ChoosePlatform(c.environment, [&](std::string_view display) {
      asked.emplace_back(display);
      return c.xAnswers;
    });
    EXPECT_EQ(chosen, c.expected);
    EXPECT_EQ(asked, c.probed ? std::vector<std::string>{c.environment.display}
                              : std::vector<std::string>{});
  }
}

// Listens where an X server of the given display number would (the abstract local socket).
class FakeLocalXServer {
 public:
  explicit FakeLocalXServer(int number)
      : fd_(testing::ListenWhereXServerWould(std::to_string(number))) {}
  ~FakeLocalXServer() {
    if (fd_ >= 0) close(fd_);
  }
  bool Listening() const { return fd_ >= 0; }

 private:
  int fd_;
};

TEST(XServerProbe, FindsALocalServerByItsDisplayNumberInEveryWayOfNamingIt) {
  constexpr int kNumber = 7391;  // far above what X servers on a test machine use
  {
    FakeLocalXServer server(kNumber);
    ASSERT_TRUE(server.Listening());
    EXPECT_TRUE(XServerReachable(":7391"));
    EXPECT_TRUE(XServerReachable(":7391.0"));
    EXPECT_TRUE(XServerReachable("unix:7391"));
    // The protocol forms of the X library: the unix protocol, or TCP without a host, is the
    // local socket too.
    EXPECT_TRUE(XServerReachable("unix/:7391"));
    EXPECT_TRUE(XServerReachable("unix/somehost:7391"));
    EXPECT_TRUE(XServerReachable("tcp/:7391"));
    EXPECT_FALSE(XServerReachable(":7392"));
  }
  EXPECT_FALSE(XServerReachable(":7391"));
}

// Listens on a free loopback port above 6000, which a TCP X server of display number
// `Number()` would use.
class LoopbackListener {
 public:
  explicit LoopbackListener(int backlog) : fd_(socket(AF_INET, SOCK_STREAM, 0)) {
    address_.sin_family = AF_INET;
    address_.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address_;
    if (fd_ < 0 || bind(fd_, Address(), sizeof address_) != 0 || listen(fd_, backlog) != 0 ||
        getsockname(fd_, reinterpret_cast<sockaddr*>(&address_), &size) != 0) {
      Close();
    }
  }
  ~LoopbackListener() { Close(); }
  bool Listening() const { return fd_ >= 0 && Number() > 0; }
  int Number() const { return ntohs(address_.sin_port) - 6000; }
  std::string Display() const { return "127.0.0.1:" + std::to_string(Number()); }
  const sockaddr* Address() const { return reinterpret_cast<const sockaddr*>(&address_); }
  void Close() {
    if (fd_ >= 0) close(fd_);
    fd_ = -1;
  }

 private:
  int fd_;
  sockaddr_in address_{};
};

TEST(XServerProbe, FindsATcpServerAtPort6000PlusTheDisplayNumber) {
  LoopbackListener server(4);
  ASSERT_TRUE(server.Listening());
  EXPECT_TRUE(XServerReachable(server.Display() + ".0"));
  EXPECT_TRUE(XServerReachable("tcp/" + server.Display()));
  EXPECT_TRUE(XServerReachable("inet/" + server.Display()));
  const std::string display = server.Display();
  server.Close();
  EXPECT_FALSE(XServerReachable(display));
}

// A server whose queue of connections is full drops the next one's handshake, as a host that
// is gone or behind a firewall does: the probe gives up after its quarter of a second instead
// of waiting for the system's connect timeout, minutes on Linux.
TEST(XServerProbe, AServerThatNeverAnswersIsGivenUpWithinAQuarterOfASecond) {
  LoopbackListener server(0);
  ASSERT_TRUE(server.Listening());
  std::vector<int> queued;
  for (int i = 0; i < 3; ++i) {
    queued.push_back(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0));
    connect(queued.back(), server.Address(), sizeof(sockaddr_in));
  }
  const auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(XServerReachable(server.Display()));
  const auto waited = std::chrono::steady_clock::now() - start;
  EXPECT_GE(waited, std::chrono::milliseconds(200));
  EXPECT_LT(waited, std::chrono::seconds(2));
  for (const int fd : queued) close(fd);
}

TEST(XServerProbe, ADisplayNameItCannotReadIsNoServer) {
  for (const char* display : {"", "0", ":", ":x", ":1x", "host:", ":-1", "decnet/host:1"}) {
    SCOPED_TRACE(display);
    EXPECT_FALSE(XServerReachable(display));
  }
}

}  // namespace
}  // namespace vantrosel
