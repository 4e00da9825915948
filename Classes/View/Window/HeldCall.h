#pragma once
// A slot that keeps one counted reference to an engine callback action, as
// the windows and the popup hosts keep their answers. hold retains the new
// action before it lets go of the one held, so holding the held action again
// is safe; giveBack empties the slot before the release, so a release that
// ends the holder never finds the slot still set. GL thread only.

#include "2d/Call.h"

namespace held_call {

// The slot holds the action (null: nothing) in place of the one it held.
inline void hold(engine::Call*& slot, engine::Call* action) {
    if (action != nullptr) action->retain();
    engine::Call* previous = slot;
    slot = action;
    if (previous != nullptr) previous->release();
}

// The slot lets go of its action, if it holds one.
inline void giveBack(engine::Call*& slot) { hold(slot, nullptr); }

}  // namespace held_call
