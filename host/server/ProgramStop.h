#pragma once
// What the scripted servers' programs share: their port option, their output lines, and how they end: on SIGINT,
// SIGTERM or SIGHUP, or when their standard input closes (so a parent that dies takes them along).
// Signals are taken from a descriptor, so make this before any thread starts:
// every thread then inherits them blocked.

#include <string>

namespace host {

// A port option: decimal digits only, 0 to 65535 (0 picks a free port).
bool parsePortOption(const char* text, int& port);

// Writes one line to standard output and flushes it; lines from different threads never mix.
void printLine(const std::string& line);

class ProgramStop {
public:
    // Blocks the signals and ignores SIGPIPE; on failure ok() is false and
    // error() says why.
    ProgramStop();
    ~ProgramStop();
    ProgramStop(const ProgramStop&) = delete;
    ProgramStop& operator=(const ProgramStop&) = delete;

    bool ok() const { return signalFd_ >= 0; }
    const std::string& error() const { return error_; }

    // Waits for a stop and prints its cause as a line.
    void wait(bool watchStdin);

private:
    int signalFd_ = -1;
    std::string error_;
};

}  // namespace host
