#pragma once
// The answer of a march setup tip window: posted on the next frame, without
// object. GL thread only.

#include <string>

#include "core/Director.h"
#include "core/NotificationCenter.h"

namespace battle_tip {

inline void postLater(std::string name) {
    engine::Director::getInstance().getScheduler().runOnGlThread(
        [name] { engine::NotificationCenter::getInstance().postNotification(name, nullptr); });
}

}  // namespace battle_tip
