#pragma once
// The one guard of the process-wide singletons around their locked work: a
// std::logic_error is logged as "<owner> logic error %s", any other standard
// exception as "<owner> error %s", with the exception's message, and the step
// ends there while the singleton stays usable.
// Any thread: the guard keeps no state; the caller's mutex guards the step.

#include <exception>
#include <mutex>
#include <stdexcept>

void log_guarded_failure(const char* owner, bool logicError, const char* message);

// Runs the step; true when it ran to its end, false when it was stopped by an
// exception (already logged).
template <typename Step>
bool run_guarded(const char* owner, Step&& step) {
    try {
        step();
        return true;
    } catch (const std::logic_error& error) {
        log_guarded_failure(owner, true, error.what());
    } catch (const std::exception& error) {
        log_guarded_failure(owner, false, error.what());
    }
    return false;
}

// The same guard around a step that runs under `mutex`.
template <typename Mutex, typename Step>
bool run_locked(const char* owner, Mutex& mutex, Step&& step) {
    return run_guarded(owner, [&] {
        std::lock_guard<Mutex> lock(mutex);
        step();
    });
}

// The value stored under the key, looked up under `mutex`; the empty value
// (null for a shared record) when the key is absent or the look-up failed.
template <typename Mutex, typename Map, typename Key>
typename Map::mapped_type find_locked(const char* owner, Mutex& mutex, const Map& map, const Key& key) {
    typename Map::mapped_type found{};
    run_locked(owner, mutex, [&] {
        const auto it = map.find(key);
        if (it != map.end()) found = it->second;
    });
    return found;
}
