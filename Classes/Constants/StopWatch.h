#pragma once
// A scoped timer: logs its name and the milliseconds elapsed since construction
// when it ends.
// Any thread: each watch is its own; no shared state.

#include <cstdint>
#include <string>

class StopWatch {
public:
    explicit StopWatch(std::string name);
    ~StopWatch();

    StopWatch(const StopWatch&) = delete;
    StopWatch& operator=(const StopWatch&) = delete;

private:
    std::string name_;
    int64_t start_;
};
