#pragma once
// Reaches the alliance popup layer on show on the running main scene, for
// tests that answer its windows by taps.

#include "View/MainScene.h"
#include "View/MainSceneRegistry.h"
#include "View/NewAlliance/NewAlliancePopupLayer.h"
#include "View/UIManager.h"
#include "core/Director.h"
#include "Touches.h"

namespace alliance_popup_probe {

// The layer on show, or null.
inline NewAlliancePopupLayer* shownLayer() {
    UIManager* ui = UIManager::getInstance();
    MainScene* scene = ui != nullptr ? ui->getMainScene() : nullptr;
    if (scene == nullptr) return nullptr;
    return dynamic_cast<NewAlliancePopupLayer*>(scene->getChildByTag(screen_tag::kNewAlliancePopupLayer));
}

// The use-item button of the use-item window on show, or null.
inline engine::Button* useItemButton() {
    NewAlliancePopupLayer* layer = shownLayer();
    if (layer == nullptr || layer->getWindowKind() != NewAlliancePopupLayer::kKindUseItem) return nullptr;
    engine::Widget* window = layer->getUseItemWindow();
    return window != nullptr && window->isVisible() ? layer->getUseItemButton() : nullptr;
}

// A tap on the middle of the node, handed to the layer's click; its answer.
inline bool tap(engine::Node* node) {
    NewAlliancePopupLayer* layer = shownLayer();
    if (layer == nullptr || node == nullptr) return false;
    stagefixture::Touches touches(engine::Director::getInstance().getVisibleSize().height);
    return layer->onClick(touches.onNode(node));
}

}  // namespace alliance_popup_probe
