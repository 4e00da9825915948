#pragma once
// Runs a stored function when it goes out of scope: clean-up at the end of a
// block, whatever way the block is left. Not copyable.
// Any thread: each guard is its own; no shared state.

#include <functional>
#include <utility>

class ScopeGuard {
public:
    // The function must not be empty.
    explicit ScopeGuard(std::function<void()> function) : function_(std::move(function)) {}
    ~ScopeGuard() {
        function_();
        function_ = nullptr;
    }
    ScopeGuard(const ScopeGuard&) = delete;
    ScopeGuard& operator=(const ScopeGuard&) = delete;

private:
    std::function<void()> function_;
};
