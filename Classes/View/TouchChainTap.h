#pragma once
// The tap rule shared by the screen layers: a release is far from its press
// when a press was recorded (both coordinates above 0) and the two lie 25
// points or more apart. With no press recorded a release is never far.

#include "Tutorial/TutorialUIManager.h"
#include "base/Geometry.h"

namespace touch_chain {

bool isFarRelease(const engine::Vec2& pressed, const engine::Vec2& released);

// A tap while a tutorial step runs: only the step's button counts, and a tap
// on it that the screen handles moves the tutorial on; a screen that is not the
// step's own ends the step's go-to. True when the screen keeps the release.
template <typename Layer, typename Touch>
bool tutorialTap(Layer& layer, Touch* touch) {
    TutorialUIManager* tutorial = TutorialUIManager::getInstance();
    if (layer.onGuideClick(touch)) {
        if (layer.onClickWrapper(touch)) tutorial->forceUpdateTutorial();
        return true;
    }
    if (!layer.isGuide()) tutorial->finishTutorialGoTo();
    return false;
}

}  // namespace touch_chain
