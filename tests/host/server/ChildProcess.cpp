/*
 * Starts a program by fork and exec with its three standard streams on pipes, and lets the caller
 * talk to it through the parent's ends. start() sets the pid and descriptors the other methods
 * share, so it comes first. Standard output is read in readLine() alone; waitForLine() and wait()
 * go through it, so lines they pass over leave buffer_ but stay in output_. wait() resets the pid
 * once the child is reaped, after which neither signal() nor the destructor touches that pid
 * again.
 */
#include "ChildProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <thread>

ChildProcess::~ChildProcess() {
    // Still positive when wait() has not reaped the child. SIGKILL cannot be caught, so the
    // blocking waitpid returns and leaves no zombie.
    if (pid_ > 0) {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
    for (int fd : {in_, out_, err_}) {
        if (fd >= 0) ::close(fd);
    }
}

bool ChildProcess::start(const std::vector<std::string>& argv, const std::string& workingFolder) {
    int in[2], out[2], err[2];
    // Close-on-exec keeps the parent's pipe ends out of the new program; holding in[1] itself, it
    // would never see its stdin end. The dup2 copies do not inherit the flag.
    if (::pipe2(in, O_CLOEXEC) != 0) return false;
    if (::pipe2(out, O_CLOEXEC) != 0) return false;
    if (::pipe2(err, O_CLOEXEC) != 0) return false;
    std::vector<char*> args;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_ = ::fork();
    if (pid_ < 0) return false;
    if (pid_ == 0) {
        ::dup2(in[0], 0);
        ::dup2(out[1], 1);
        ::dup2(err[1], 2);
        // _exit skips the exit handlers and stdio buffers copied from the parent. Code 126 means
        // the folder failed, 127 that execv returned.
        if (!workingFolder.empty() && ::chdir(workingFolder.c_str()) != 0) ::_exit(126);
        ::execv(args[0], args.data());
        ::_exit(127);
    }
    ::close(in[0]);
    ::close(out[1]);
    ::close(err[1]);
    // The child's ends are closed here first: while the parent held out[1], out_ would never reach
    // end of file.
    in_ = in[1];
    out_ = out[0];
    err_ = err[0];
    return true;
}

std::optional<std::string> ChildProcess::readLine(std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        // Buffered lines come before the time check, so even a zero timeout returns a complete
        // line already read.
        const std::size_t end = buffer_.find('\n');
        if (end != std::string::npos) {
            std::string line = buffer_.substr(0, end);
            buffer_.erase(0, end + 1);
            return line;
        }
        if (outEnded_) return std::nullopt;
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) return std::nullopt;
        pollfd pfd{out_, POLLIN, 0};
        const int ready = ::poll(&pfd, 1, static_cast<int>(left.count()));
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) return std::nullopt;
        char chunk[4096];
        const ssize_t n = ::read(out_, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // The next round ends at the outEnded_ check; a last piece without a newline is not
            // returned, but output_ has it.
            outEnded_ = true;
            continue;
        }
        buffer_.append(chunk, static_cast<std::size_t>(n));
        output_.append(chunk, static_cast<std::size_t>(n));
    }
}

std::optional<std::string> ChildProcess::waitForLine(const std::string& part, std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        auto line = readLine(left.count() > 0 ? left : std::chrono::milliseconds(0));
        if (!line) return std::nullopt;
        if (line->find(part) != std::string::npos) return line;
    }
}

void ChildProcess::closeStdin() {
    if (in_ >= 0) ::close(in_);
    in_ = -1;
}

void ChildProcess::signal(int number) {
    if (pid_ > 0) ::kill(pid_, number);
}

std::optional<int> ChildProcess::wait(std::chrono::milliseconds timeout) {
    if (pid_ <= 0) return std::nullopt;
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    // The end of its output comes when the program exits; wait for it with a bound.
    while (!outEnded_ && std::chrono::steady_clock::now() < deadline) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        (void)readLine(left);
    }
    for (;;) {
        int status = 0;
        const pid_t done = ::waitpid(pid_, &status, WNOHANG);
        if (done == pid_) {
            pid_ = -1;
            // Death by a signal becomes 128 plus its number, as in shells: SIGKILL (9) gives 137.
            return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        }
        if (std::chrono::steady_clock::now() >= deadline) return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));  // polling step of a bounded wait
    }
}

std::string ChildProcess::errorOutput() {
    std::string text;
    char chunk[4096];
    pollfd pfd{err_, POLLIN, 0};
    // Ends at end of file, or after one second with nothing to read.
    while (err_ >= 0 && ::poll(&pfd, 1, 1000) > 0) {
        const ssize_t n = ::read(err_, chunk, sizeof chunk);
        if (n <= 0) break;
        text.append(chunk, static_cast<std::size_t>(n));
    }
    return text;
}
