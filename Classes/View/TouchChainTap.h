#pragma once
// The tap rules shared by the screen layers. A release is far from its press
// when a press was recorded (both coordinates above 0) and the two lie 25
// points or more apart; with no press recorded a release is never far. A tap
// plays the screen's click sound when its onClick handled it.
// GL thread only; no lock.

#include <cstdint>

#include "Controller/AudioController.h"
#include "Tutorial/TutorialUIManager.h"
#include "base/Geometry.h"

namespace touch_chain {

bool isFarRelease(const engine::Vec2& pressed, const engine::Vec2& released);

// The screen's onClick, then its click sound when it handled the tap; the
// sound id is read before onClick runs. onClick's answer.
template <typename Layer, typename Touch>
bool clickWithSound(Layer& layer, Touch* touch) {
    const int32_t sound = layer.getOnClickEffect();
    const bool handled = layer.onClick(touch);
    if (handled) AudioController::getInstance()->triggerClientAudioEffect(sound);
    return handled;
}

// A tap while a tutorial step runs: only the step's button counts, and a tap
// on it that the screen handles moves the tutorial on; a screen that is not the
// step's own ends the step's go-to. True when the screen keeps the release.
// click () → bool handles the tap, true when it was handled.
template <typename Layer, typename Touch, typename Click>
bool tutorialTap(Layer& layer, Touch* touch, const Click& click) {
    TutorialUIManager* tutorial = TutorialUIManager::getInstance();
    if (layer.onGuideClick(touch)) {
        if (click()) tutorial->forceUpdateTutorial();
        return true;
    }
    if (!layer.isGuide()) tutorial->finishTutorialGoTo();
    return false;
}

// The same with the screen's onClickWrapper as the click.
template <typename Layer, typename Touch>
bool tutorialTap(Layer& layer, Touch* touch) {
    return tutorialTap(layer, touch, [&layer, touch] { return layer.onClickWrapper(touch); });
}

}  // namespace touch_chain
