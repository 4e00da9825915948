#include "Data/ServerStamp.h"

#include <mutex>
#include <new>

#include "Data/GameUser.h"
#include "base/SaturatingMath.h"
#include "core/Clock.h"
#include "core/ProcessInstance.h"

namespace server_stamp {
namespace {

// A server time as an answer gave it: the steady reading it was read at and
// the delivery of its answer.
struct Stamp {
    bool kept = false;
    int64_t server = 0;
    int64_t steady = 0;
    uint64_t delivery = 0;

    // Its server time carried to the steady reading.
    int64_t at(int64_t steadyNow) const { return engine::saturatingAdd(server, engine::saturatingSub(steadyNow, steady)); }
    bool sameAnswer(const Stamp& other) const { return delivery != 0 && delivery == other.delivery; }
};

struct StampState {
    std::mutex mutex;
    // The time last confirmed (kept: a server time taken since the reopening).
    Stamp confirmed;
    // The last taken, and the one held.
    Stamp taken;
    Stamp held;
};

// An engine life's own: a fresh engine takes its first server time whatever it says.
StampState* state() {
    return engine::process_instance::once<StampState>([] { return new (std::nothrow) StampState(); });
}

bool within(int64_t a, int64_t b, int64_t bound) {
    const int64_t apart = engine::saturatingSub(a, b);
    return apart >= -bound && apart <= bound;
}

// The stamp, of another answer, agrees with the one kept.
bool agrees(const Stamp& kept, const Stamp& stamp) {
    return kept.kept && !kept.sameAnswer(stamp) && within(stamp.server, kept.at(stamp.steady), kAgreeMs);
}

}  // namespace

bool offer(int64_t server, int64_t clientNow, uint64_t delivery) {
    GameUser* user = GameUser::getInstance();
    StampState* stamps = state();
    if (user == nullptr || stamps == nullptr) return false;
    StampState& s = *stamps;
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        const Stamp stamp{true, server, engine::Clock::steadyMillis(), delivery};
        if (!s.confirmed.kept || agrees(s.held, stamp)) {
            s.confirmed = stamp;
        } else if (within(server, s.confirmed.at(stamp.steady), kBoundMs)) {
            // Taken alone; it confirms the time when it agrees with the last taken.
            if (agrees(s.taken, stamp)) s.confirmed = stamp;
        } else {
            s.held = stamp;
            return false;
        }
        s.taken = stamp;
        s.held = Stamp();
    }
    user->setServerTime(server);
    user->setTimeDiff(engine::saturatingSub(server, clientNow));
    return true;
}

void reopen() {
    StampState* s = state();
    if (s == nullptr) return;
    std::lock_guard<std::mutex> lock(s->mutex);
    s->confirmed = Stamp();
    s->taken = Stamp();
    s->held = Stamp();
}

}  // namespace server_stamp
