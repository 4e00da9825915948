/*
 * The constructor swaps in a sink that stores each line with its level, and the destructor puts
 * the earlier sink back. The queries take the same mutex as the sink, so a test can ask while
 * other threads log.
 */
#pragma once
// Captures the engine's log lines for the life of the object.

#include <algorithm>
#include <mutex>
#include <string>
#include <vector>

#include "base/Log.h"

class LogCapture {
public:
    LogCapture() {
        previous_ = engine::Log::setSink([this](engine::LogLevel level, const std::string& line) {
            std::lock_guard<std::mutex> lock(mutex_);
            lines_.push_back(line);
            levels_.push_back(level);
        });
    }
    // Nested captures must end innermost first, or the sink of an ended one is put back.
    ~LogCapture() { engine::Log::setSink(previous_); }

    // A copy, so the caller walks it without the lock.
    std::vector<std::string> lines() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return lines_;
    }
    // The part must lie within one captured line; an empty part matches any line.
    bool contains(const std::string& part) const {
        std::lock_guard<std::mutex> lock(mutex_);
        return std::any_of(lines_.begin(), lines_.end(),
                           [&](const std::string& l) { return l.find(part) != std::string::npos; });
    }
    std::size_t errorCount() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return static_cast<std::size_t>(std::count(levels_.begin(), levels_.end(), engine::LogLevel::Error));
    }
    // The error lines, one per line: a failure message that says what went wrong.
    std::string errorLines() const {
        std::lock_guard<std::mutex> lock(mutex_);
        std::string joined;
        // One index serves both vectors, since the sink and clear() change them together under the
        // lock.
        for (std::size_t i = 0; i < lines_.size(); ++i)
            if (levels_[i] == engine::LogLevel::Error) joined += lines_[i] + "\n";
        return joined;
    }
    void clear() {
        std::lock_guard<std::mutex> lock(mutex_);
        lines_.clear();
        levels_.clear();
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
    std::vector<engine::LogLevel> levels_;
    engine::LogSink previous_;
};
