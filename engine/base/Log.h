#pragma once
// The engine's log and soft-assertion log. Every line goes through one
// thread-safe sink (stderr by default) that a test may replace to read lines.
// A sink gets the line as formatted; stderr ends it with one line end (none
// added when the format ends in "\n").

#include <functional>
#include <string>

namespace engine {

enum class LogLevel { Info, Error };

using LogSink = std::function<void(LogLevel, const std::string&)>;

class Log {
public:
    // printf-style line at info level.
    static void info(const char* format, ...) __attribute__((format(printf, 1, 2)));
    // printf-style line at error level.
    static void error(const char* format, ...) __attribute__((format(printf, 1, 2)));
    static void write(LogLevel level, const std::string& line);

    // Replaces the sink; an empty sink restores stderr. Returns the previous one.
    static LogSink setSink(LogSink sink);

    // The soft-assertion line: "%s function:%s line:%d" at error level.
    static void assertion(const char* file, const char* function, int line);
    // Soft assertion: when the condition is false logs the message, then the
    // assertion line, and goes on. Returns the condition.
    static bool check(bool condition, const char* message, const char* file, const char* function,
                      int line);
};

// Shorthand for the printf-style info line.
#define ENGINE_LOG(...) ::engine::Log::info(__VA_ARGS__)
// Soft assertion; evaluates to the condition so callers can bail out.
#define ENGINE_CHECK(cond, msg) ::engine::Log::check(static_cast<bool>(cond), (msg), __FILE__, __func__, __LINE__)
// The bare assertion line for a fault found by the caller.
#define ENGINE_ASSERT_LOG() ::engine::Log::assertion(__FILE__, __func__, __LINE__)

}  // namespace engine
