/*
 * Formats log lines and passes them to one replaceable sink. The info and error calls build the
 * whole line first and then hand it to write, which takes the lock and calls the sink, or prints
 * to stderr when none is set. The soft assertions end in error, so they take the same path.
 */
#include "base/Log.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <vector>

namespace engine {
namespace {

// Never destroyed: any destructor or thread may write a line at the exit.
std::mutex& sinkMutex() {
    static auto* const m = new std::mutex();
    return *m;
}

LogSink& currentSink() {
    static auto* const sink = new LogSink();
    return *sink;
}

// Formats twice: the first pass only measures, the second fills a buffer of that length plus the
// terminating zero. An empty result or a formatting error gives an empty string.
std::string formatV(const char* format, va_list args) {
    // The measuring pass uses up its argument list, so it works on a copy and leaves args for the
    // second pass.
    va_list copy;
    va_copy(copy, args);
    int n = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    if (n <= 0) return std::string();
    std::vector<char> buf(static_cast<size_t>(n) + 1);
    std::vsnprintf(buf.data(), buf.size(), format, args);
    return std::string(buf.data(), static_cast<size_t>(n));
}

}  // namespace

void Log::write(LogLevel level, const std::string& line) {
    // Held while the sink runs, which keeps lines from mixing; a sink must therefore not log or
    // call setSink itself.
    std::lock_guard<std::mutex> lock(sinkMutex());
    LogSink& sink = currentSink();
    if (sink) {
        sink(level, line);
        return;
    }
    // A format that already ends its line gets no second line end, so no blank line follows it.
    const bool ended = !line.empty() && line.back() == '\n';
    std::fprintf(stderr, "%s%s%s", level == LogLevel::Error ? "error: " : "", line.c_str(), ended ? "" : "\n");
}

void Log::info(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string line = formatV(format, args);
    va_end(args);
    write(LogLevel::Info, line);
}

void Log::error(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string line = formatV(format, args);
    va_end(args);
    write(LogLevel::Error, line);
}

LogSink Log::setSink(LogSink sink) {
    std::lock_guard<std::mutex> lock(sinkMutex());
    LogSink previous = std::move(currentSink());
    currentSink() = std::move(sink);
    return previous;
}

void Log::assertion(const char* file, const char* function, int line) {
    error("%s function:%s line:%d", file, function, line);
}

bool Log::check(bool condition, const char* message, const char* file, const char* function,
                int line) {
    if (!condition) {
        // Passed as an argument, not as the format, so a percent sign in the message is printed as
        // it is.
        if (message && *message) error("%s", message);
        assertion(file, function, line);
    }
    return condition;
}

}  // namespace engine
