#pragma once
// Runs a program with pipes on its standard input and output, for tests of
// command-line programs. Every wait is bounded; the destructor kills what is left.

#include <chrono>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

class ChildProcess {
public:
    ChildProcess() = default;
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // In `workingFolder` when one is given, else in the caller's.
    bool start(const std::vector<std::string>& argv, const std::string& workingFolder = std::string());
    // The next line of standard output; nothing on time-out or end of output.
    std::optional<std::string> readLine(std::chrono::milliseconds timeout);
    // Reads output lines until one contains `part`; returns that line.
    std::optional<std::string> waitForLine(const std::string& part, std::chrono::milliseconds timeout);
    void closeStdin();
    void signal(int number);
    // The exit code once the program ended within the time; nothing otherwise.
    std::optional<int> wait(std::chrono::milliseconds timeout);
    // Everything read from standard output so far.
    const std::string& output() const { return output_; }
    // Standard error, read to its end after the program ended.
    std::string errorOutput();

private:
    pid_t pid_ = -1;
    int in_ = -1;
    int out_ = -1;
    int err_ = -1;
    bool outEnded_ = false;
    std::string buffer_;
    std::string output_;
};
