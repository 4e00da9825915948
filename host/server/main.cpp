// kc_game_server: runs the scripted game server on loopback until SIGINT, SIGTERM
// or the end of its standard input (so that a parent that dies takes it along).
#include <poll.h>
#include <signal.h>
#include <sys/signalfd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>

#include "Scenario.h"
#include "ScriptedGameServer.h"

namespace {

struct Options {
    std::string scenario;
    int port = 0;
    bool watchStdin = true;
};

int usage(const char* program) {
    std::fprintf(stderr, "usage: %s --scenario FILE [--port N] [--ignore-stdin]\n", program);
    return 2;
}

bool parsePort(const char* text, int& port) {
    char* end = nullptr;
    errno = 0;
    const long value = std::strtol(text, &end, 10);
    if (errno != 0 || end == text || *end != '\0' || value < 0 || value > 65535) return false;
    port = static_cast<int>(value);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--scenario" && i + 1 < argc) {
            options.scenario = argv[++i];
        } else if (arg == "--port" && i + 1 < argc) {
            if (!parsePort(argv[++i], options.port)) return usage(argv[0]);
        } else if (arg == "--ignore-stdin") {
            options.watchStdin = false;
        } else {
            return usage(argv[0]);
        }
    }
    if (options.scenario.empty()) return usage(argv[0]);

    host::Scenario scenario;
    std::string error;
    if (!scenario.loadFile(options.scenario, error)) {
        std::fprintf(stderr, "kc_game_server: %s\n", error.c_str());
        return 1;
    }

    // Signals are taken from a descriptor, so every thread the server starts inherits them blocked.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    sigaddset(&signals, SIGHUP);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    const int signalFd = ::signalfd(-1, &signals, SFD_CLOEXEC);
    if (signalFd < 0) {
        std::fprintf(stderr, "kc_game_server: signalfd: %s\n", std::strerror(errno));
        return 1;
    }
    ::signal(SIGPIPE, SIG_IGN);

    host::ScriptedGameServer server(std::move(scenario));
    std::mutex outMutex;
    server.setLogger([&outMutex](const std::string& line) {
        std::lock_guard<std::mutex> lock(outMutex);
        std::fwrite(line.data(), 1, line.size(), stdout);
        std::fputc('\n', stdout);
        std::fflush(stdout);
    });
    if (!server.start(options.port)) {
        std::fprintf(stderr, "kc_game_server: %s\n", server.lastError().c_str());
        return 1;
    }

    for (;;) {
        pollfd fds[2] = {{signalFd, POLLIN, 0}, {STDIN_FILENO, POLLIN, 0}};
        const int ready = ::poll(fds, options.watchStdin ? 2 : 1, -1);
        if (ready < 0) {
            if (errno == EINTR) continue;
            break;
        }
        if (fds[0].revents & POLLIN) {
            signalfd_siginfo info{};
            if (::read(signalFd, &info, sizeof info) > 0) {
                std::lock_guard<std::mutex> lock(outMutex);
                std::printf("signal %u: stopping\n", info.ssi_signo);
                std::fflush(stdout);
            }
            break;
        }
        if (options.watchStdin && fds[1].revents) {
            char discard[4096];
            const ssize_t n = ::read(STDIN_FILENO, discard, sizeof discard);
            if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
            if (n <= 0) {
                std::lock_guard<std::mutex> lock(outMutex);
                std::printf("standard input closed: stopping\n");
                std::fflush(stdout);
                break;
            }
        }
    }
    server.stop();
    ::close(signalFd);
    return 0;
}
