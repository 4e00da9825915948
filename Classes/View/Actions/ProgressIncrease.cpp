/*
 * Drives a loading bar linearly from 0 to toPercent as the action's time runs from 0 to 1.
 * startWithTarget() resets the start value, and update() sets the bar from both ends at each step.
 */
#include "View/Actions/ProgressIncrease.h"

#include <new>

#include "base/Log.h"
#include "ui/LoadingBar.h"

namespace {
const char* const kNotABar = "ProgressIncrease runs on a LoadingBar only";
}

ProgressIncrease* ProgressIncrease::create(float duration, float toPercent) {
    auto* action = new (std::nothrow) ProgressIncrease();
    if (action == nullptr) return nullptr;
    if (!action->initWithDuration(duration, toPercent)) {
        // Deleted directly because autorelease() has not been called yet.
        delete action;
        return nullptr;
    }
    action->autorelease();
    return action;
}

bool ProgressIncrease::initWithDuration(float duration, float percent) {
    if (!engine::IntervalAction::initWithDuration(duration)) return false;
    toPercent = percent;
    return true;
}

ProgressIncrease* ProgressIncrease::clone() const {
    // fromPercent is not copied, since startWithTarget() sets it to 0 anyway.
    ProgressIncrease* copy = create(getDuration(), toPercent);
    if (copy != nullptr) copy->setTag(getTag());
    return copy;
}

ProgressIncrease* ProgressIncrease::reverse() const {
    engine::Log::error("reverse() not supported in ProgressIncrease");
    ENGINE_ASSERT_LOG();
    return nullptr;
}

void ProgressIncrease::startWithTarget(engine::Node* target) {
    const bool isBar = ENGINE_CHECK(dynamic_cast<engine::LoadingBar*>(target) != nullptr, kNotABar);
    // Called for a wrong target too, so the action still runs out its time and a sequence holding
    // it goes on.
    engine::IntervalAction::startWithTarget(target);
    if (isBar) fromPercent = 0;
}

void ProgressIncrease::update(float t) {
    auto* bar = dynamic_cast<engine::LoadingBar*>(getTarget());
    if (!ENGINE_CHECK(bar != nullptr, kNotABar)) return;
    // With toPercent 80, t = 0.25 gives 0 + 80 * 0.25 = 20.
    bar->setPercent(fromPercent + (toPercent - fromPercent) * t);
}
