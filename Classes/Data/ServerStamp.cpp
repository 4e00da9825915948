#include "Data/ServerStamp.h"

#include <mutex>
#include <new>

#include "Data/GameUser.h"
#include "base/SaturatingMath.h"
#include "core/Clock.h"
#include "core/ProcessInstance.h"

namespace server_stamp {
namespace {

struct StampState {
    std::mutex mutex;
    // A server time taken since the estimate was reopened.
    bool taken = false;
    // The server time held, and the steady reading it was read at.
    bool held = false;
    int64_t server = 0;
    int64_t steady = 0;
};

// An engine life's own: a fresh engine takes its first server time whatever it says.
StampState* state() {
    return engine::process_instance::once<StampState>([] { return new (std::nothrow) StampState(); });
}

bool agree(int64_t a, int64_t b) {
    const int64_t apart = engine::saturatingSub(a, b);
    return apart >= -kBoundMs && apart <= kBoundMs;
}

}  // namespace

bool offer(int64_t server, int64_t clientNow) {
    GameUser* user = GameUser::getInstance();
    StampState* stamps = state();
    if (user == nullptr || stamps == nullptr) return false;
    StampState& s = *stamps;
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        const int64_t steady = engine::Clock::steadyMillis();
        // The held one, carried to now on the steady reading.
        const int64_t carried = engine::saturatingAdd(s.server, engine::saturatingSub(steady, s.steady));
        const bool take = !s.taken || agree(server, GameUser::correctedNow()) || (s.held && agree(server, carried));
        if (!take) {
            s.held = true;
            s.server = server;
            s.steady = steady;
            return false;
        }
        s.taken = true;
        s.held = false;
    }
    user->setServerTime(server);
    user->setTimeDiff(engine::saturatingSub(server, clientNow));
    return true;
}

void reopen() {
    StampState* s = state();
    if (s == nullptr) return;
    std::lock_guard<std::mutex> lock(s->mutex);
    s->taken = false;
    s->held = false;
}

}  // namespace server_stamp
