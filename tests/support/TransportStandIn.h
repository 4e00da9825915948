#pragma once
// A game-server transport of the test's in the place of the platform's, for
// as long as this lives or between put() and end() (a fixture's SetUp and
// TearDown); null is a stand-in too: no transport at all. When it ends the
// client drives what it drove before: an enclosing stand-in, else the Android
// transport. Not owned: the transport outlives its time here.

#include <optional>

#include "Plugin/SFSPlatformClient.h"
#include "platform/PlatformSlot.h"

class TransportStandIn {
public:
    TransportStandIn() = default;
    explicit TransportStandIn(SFSPlatformClient* transport) { put(transport); }
    TransportStandIn(const TransportStandIn&) = delete;
    TransportStandIn& operator=(const TransportStandIn&) = delete;

    // Replaces the transport this one put, if any.
    void put(SFSPlatformClient* transport) {
        use_.reset();
        use_.emplace(transport);
    }
    void end() { use_.reset(); }

private:
    std::optional<engine::PlatformSlot<SFSPlatformClient>::StandIn> use_;
};
