// The main scene's getters and openers of the bottom menu's shortcuts, the common popup host and bringing a screen
// to the front.

#include "Data/Alliance/AllianceDataManager.h"
#include "View/CommonPopupLayer.h"
#include "View/Guide/NewTutorialLayer.h"
#include "View/Item/ItemLayer.h"
#include "View/Mail/NewMailLayer.h"
#include "View/Main/PopupLayer.h"
#include "View/MainSceneRegistry.h"
#include "View/Menu/MenuBottomLayer.h"
#include "View/Menu/UIMenuTopLayer.h"
#include "View/NewAlliance/NewAllianceLayer.h"
#include "View/Setting/SettingLayer.h"
#include "View/TouchChainShowing.h"
#include "View/ViewConstants.h"
#include "core/NotificationCenter.h"

// Handles the bottom menu's shortcuts and restores the shared layers when a screen comes to the
// front. A shortcut first looks for its screen among the scene's children; if it is there, the
// other UI layers are closed around it, otherwise all are closed and the normal opener runs.
CommonPopupLayer* MainScene::getCommonPopupLayer() {
    return findOrCreateScreen<CommonPopupLayer>(screen_tag::kCommonPopupLayer, "getCommonPopupLayer");
}

// Looks without creating, unlike the getters. A missing child or one of another class gives null,
// since dynamic_cast returns null in both cases.
template <typename Screen>
static Screen* childScreen(MainScene& scene, int tag) {
    return dynamic_cast<Screen*>(scene.getChildByTag(tag));
}

// ---- Openers.

void MainScene::bringToFront(TouchChainNode* screen) {
    engine::NotificationCenter::getInstance().postNotification(UI_OPEN_LAYER);
    // Must precede the show calls, or it could undo them.
    hideAll(screen);
    if (menuTopLayer_ != nullptr) menuTopLayer_->showOrHide();
    showChainNode(menuBottomLayer_);
    showChainNode(popupLayer_);
    showChainNode(guideLayer_);
    showChainNode(screen);
}

void MainScene::showItemLayerFromBottom() {
    if (ItemLayer* screen = childScreen<ItemLayer>(*this, screen_tag::kItemLayer)) {
        closeUILayersExcept(screen);
        return;
    }
    closeUILayers();
    showItemLayer();
}

void MainScene::showAllianceLayerFromBottom(bool showJoinWindow) {
    if (NewAllianceLayer* screen = childScreen<NewAllianceLayer>(*this, screen_tag::kNewAllianceLayer)) {
        closeUILayersExcept(screen);
        return;
    }
    closeUILayers();
    // Membership decides between the alliance home and the join screen; showJoinWindow matters on
    // the second path alone.
    if (AllianceDataManager::isMember()) {
        showNewAllianceLayer();
    } else {
        showNewJoinAllianceLayer(showJoinWindow);
    }
}

void MainScene::showMailLayerFromBottom() {
    if (NewMailLayer* screen = childScreen<NewMailLayer>(*this, screen_tag::kNewMailLayer)) {
        closeUILayersExcept(screen);
        return;
    }
    closeUILayers();
    // Refreshes the list first, because showNewMailLayer itself does not.
    if (NewMailLayer* screen = getNewMailLayer()) screen->updateMail();
    showNewMailLayer();
}

void MainScene::showMoreLayerFromBottom() {
    if (SettingLayer* screen = childScreen<SettingLayer>(*this, screen_tag::kSettingLayer)) {
        closeUILayersExcept(screen);
        return;
    }
    closeUILayers();
    showSettingLayer();
}

void MainScene::showCommonPopupLayer() { openScreen(getCommonPopupLayer()); }
