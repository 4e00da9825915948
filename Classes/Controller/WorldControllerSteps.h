#pragma once
// Small steps the world controller's flows share: the alert of a refused
// action, a step handed to a following frame, after the current touch, and
// whether the player is in an alliance.
// GL thread only, as the world controller.

#include <functional>
#include <utility>

#include "Controller/WindowController.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "core/Director.h"

namespace world_steps {

// An alert of the world actions: its title and text keys, no call-back, the
// OK button "B100033"; nothing without the window controller.
inline void alert(const char* titleKey, const char* textKey) {
    if (WindowController* windows = WindowController::getInstance())
        windows->showAlertWindow(titleKey, textKey, nullptr, "B100033");
}

// Runs the step on a following frame of the GL thread.
inline void later(std::function<void()> step) {
    engine::Director::getInstance().getScheduler().runOnGlThread(std::move(step));
}

}  // namespace world_steps
