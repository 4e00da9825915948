#pragma once
// An implementation of the test's in the place of the platform's own one of
// T, for as long as this lives or between put() and end() (a fixture's SetUp
// and TearDown); null is a stand-in too: none at all. When it ends the system
// calls what it called before: an enclosing stand-in, else the production
// one. Not owned: the implementation outlives its time here.

#include <optional>

#include "platform/PlatformSlot.h"

template <typename T>
class PlatformStandIn {
public:
    PlatformStandIn() = default;
    explicit PlatformStandIn(T* standIn) { put(standIn); }
    PlatformStandIn(const PlatformStandIn&) = delete;
    PlatformStandIn& operator=(const PlatformStandIn&) = delete;

    // Replaces the one this put, if any.
    void put(T* standIn) {
        use_.reset();
        use_.emplace(standIn);
    }
    void end() { use_.reset(); }

private:
    std::optional<typename engine::PlatformSlot<T>::StandIn> use_;
};
