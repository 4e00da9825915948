/*
 * Turns SIGINT, SIGTERM and SIGHUP into a readable descriptor and ends the wait when one arrives
 * or, on request, when standard input closes. The constructor blocks the signals and opens the
 * descriptor, wait polls it, and the destructor closes it; the port parser and the locked line
 * printer stand alone.
 */
#include "ProgramStop.h"

#include <poll.h>
#include <signal.h>
#include <sys/signalfd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>

namespace host {

bool parsePortOption(const char* text, int& port) {
    char* end = nullptr;
    errno = 0;
    const long value = std::strtol(text, &end, 10);
    // `end == text` catches text without a number and `*end` catches a tail, as in "80x"; `port`
    // keeps its value on failure.
    if (errno != 0 || end == text || *end != '\0' || value < 0 || value > 65535) return false;
    port = static_cast<int>(value);
    return true;
}

void printLine(const std::string& line) {
    static std::mutex outMutex;
    std::lock_guard<std::mutex> lock(outMutex);
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

ProgramStop::ProgramStop() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    sigaddset(&signals, SIGHUP);
    // Unblocked, a signal would take its default action and end the program before wait could read
    // it.
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    signalFd_ = ::signalfd(-1, &signals, SFD_CLOEXEC);
    if (signalFd_ < 0) error_ = std::string("signalfd: ") + std::strerror(errno);
    ::signal(SIGPIPE, SIG_IGN);
}

ProgramStop::~ProgramStop() {
    if (signalFd_ >= 0) ::close(signalFd_);
}

void ProgramStop::wait(bool watchStdin) {
    if (signalFd_ < 0) return;
    for (;;) {
        pollfd fds[2] = {{signalFd_, POLLIN, 0}, {STDIN_FILENO, POLLIN, 0}};
        const int ready = ::poll(fds, watchStdin ? 2 : 1, -1);
        if (ready < 0) {
            if (errno == EINTR) continue;
            return;
        }
        if (fds[0].revents & POLLIN) {
            signalfd_siginfo info{};
            if (::read(signalFd_, &info, sizeof info) > 0) {
                printLine("signal " + std::to_string(info.ssi_signo) + ": stopping");
            }
            return;
        }
        if (watchStdin && fds[1].revents) {
            char discard[4096];
            // Input is read only to drain it: unread bytes would make poll return at once, round
            // after round.
            const ssize_t n = ::read(STDIN_FILENO, discard, sizeof discard);
            if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
            if (n <= 0) {
                printLine("standard input closed: stopping");
                return;
            }
        }
    }
}

}  // namespace host
