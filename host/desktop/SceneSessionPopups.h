#pragma once
// The windows the walk reads on the main scene's popup layer.

#include "View/Main/PopupLayer.h"
#include "View/MainScene.h"
#include "2d/Node.h"

namespace scene_session {

// The last visible window of the kind on the popup layer, or null.
template <typename Screen>
Screen* shownOnPopup(MainScene* scene) {
    PopupLayer* popup = scene != nullptr ? scene->getPopupLayer() : nullptr;
    if (popup == nullptr) return nullptr;
    Screen* found = nullptr;
    for (engine::Node* child : popup->getChildren()) {
        if (auto* screen = dynamic_cast<Screen*>(child); screen != nullptr && screen->isVisible()) found = screen;
    }
    return found;
}

}  // namespace scene_session
