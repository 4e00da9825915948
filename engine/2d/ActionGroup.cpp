/*
 * Fills a group's part list in two passes, so that a refused list leaves the group unchanged, and
 * collects the parts' reverses. Each kept part holds one retain, given back in the destructor.
 */
#include "2d/ActionGroup.h"

#include <cmath>

#include "base/Log.h"

namespace engine {

ActionGroup::~ActionGroup() {
    for (Action* action : actions_) action->release();
}

bool ActionGroup::keepActions(const std::vector<Action*>& actions, const char* withoutEndError,
                              const char* noneError) {
    std::vector<Action*> kept;
    for (Action* action : actions) {
        if (!action) continue;
        // Infinite and NaN durations both fail here; nothing is retained yet, so returning needs
        // no clean-up.
        if (!std::isfinite(action->getDuration())) {
            Log::error("%s", withoutEndError);
            return false;
        }
        kept.push_back(action);
    }
    if (kept.empty()) {
        Log::error("%s", noneError);
        return false;
    }
    for (Action* action : kept) {
        action->retain();
        actions_.push_back(action);
    }
    return true;
}

bool ActionGroup::reversedActions(bool backwards, std::vector<Action*>& reversed) const {
    for (std::size_t n = 0; n < actions_.size(); ++n) {
        Action* r = actions_[backwards ? actions_.size() - 1 - n : n]->reverse();
        // Reverses collected before this point stay in the output.
        if (!r) return false;
        reversed.push_back(r);
    }
    return true;
}

}  // namespace engine
