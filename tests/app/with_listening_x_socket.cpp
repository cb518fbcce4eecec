// Runs a program while something listens where the X server of a display number would (the
// abstract local socket), so that the program finds "an X server" there. It hangs up on every
// connection without a word of X, so Qt's xcb platform fails on it and says so, which shows
// that xcb was asked for.
// Usage: with_listening_x_socket NUMBER PROGRAM [ARGUMENTS...]

#include <poll.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sys/types.h>
#include <cstdio>

#include "tests/app/x_socket.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s NUMBER PROGRAM [ARGUMENTS...]\n", argv[0]);
    return 2;
  }
  const int fd = vantrosel::testing::ListenWhereXServerWould(argv[1]);
  if (fd < 0) {
    std::perror("listening socket");
    return 3;
  }
  const pid_t child = fork();
  if (child == 0) {
    close(fd);
    execv(argv[2], argv + 2);
    std::perror("exec");
    _exit(127);
  }
  int status = 0;
  while (waitpid(child, &status, WNOHANG) == 0) {
    pollfd waiting{fd, POLLIN, 0};
    if (poll(&waiting, 1, 50) == 1) {
      const int connection = accept(fd, nullptr, nullptr);
      if (connection >= 0) {
        // Hang up only once the client's first request is in (or it has gone), so that its
        // write never meets a closed socket: that would end it with SIGPIPE, before Qt could
        // name the platform it was asked for.
        pollfd request{connection, POLLIN, 0};
        if (poll(&request, 1, 1000) == 1) {
          char discard[4096];
          [[maybe_unused]] const ssize_t got = read(connection, discard, sizeof discard);
        }
        close(connection);
      }
    }
  }
  close(fd);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}
