/*
 * Keeps the target bookkeeping and maps elapsed seconds to progress; a duration of zero gives
 * progress 1 at once, which avoids a division by zero.
 */
#include "2d/Action.h"

#include "base/Log.h"

namespace engine {

void Action::startWithTarget(Node* target) {
    target_ = target;
    originalTarget_ = target;
}

void Action::stop() { target_ = nullptr; }

void Action::updateAtTime(double seconds) {
    update(duration_ > 0 ? static_cast<float>(seconds / duration_) : 1.0f);
}

Action* Action::notReversible(const char* kind) const {
    Log::error("reverse() not supported in %s", kind);
    return nullptr;
}

}  // namespace engine
