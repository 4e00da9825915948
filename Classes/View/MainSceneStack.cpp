// The main scene's stack of open screens: opening without a fixed tag, the
// closes, the base view of the current mode and the guide.

#include <algorithm>
#include <vector>

#include "View/Chat/ChatLayer.h"
#include "View/Guide/NewTutorialLayer.h"
#include "View/KingdomMap/KingdomMapLayer.h"
#include "View/Main/PopupLayer.h"
#include "View/Main/VillageLayer.h"
#include "View/Main/VillageParticleLayer.h"
#include "View/MainScene.h"
#include "View/Menu/MenuBottomLayer.h"
#include "View/Menu/NewMenuLayer.h"
#include "View/Menu/UIMenuTopLayer.h"
#include "View/Recharge/RechargeLayer.h"
#include "View/ServerMap/ServerMapLayer.h"
#include "View/TouchChainShowing.h"
#include "View/UIManager.h"
#include "View/ViewConstants.h"
#include "View/World/Window/WorldWindowLayer.h"
#include "View/World/WorldMapLayer.h"
#include "Controller/LoadingController.h"
#include "core/Director.h"
#include "core/NotificationCenter.h"

namespace {

// Keeps the screens that lie over the base view as a stack, read from the touch chain's list of
// added nodes: the last one whose priority is in the UI band is the top. A screen opened without a
// fixed tag gets a running number as z-order, priority and tag. A close takes the screen out of
// the chain and the scene, steps the top bar's title back, and then brings back a remaining screen
// or lets showMenuLayer restore the view of the current mode. The named closes at the end pass a
// fixed tag to doCloseLayer, directly or through the scheduler.
void post(const char* name) { engine::NotificationCenter::getInstance().postNotification(name); }

}  // namespace

// Hands out numbers two apart. A counter below the band starts at kFirstLayerPriority, the
// following calls give that value plus 2, then plus 4, and once the counter has reached
// kLastLayerPriority the next call begins again at the first. After such a wrap a number may still
// belong to a screen that has stayed open, so it is not unique for the life of the scene.
int MainScene::nextLayerPriority() {
    layerCounter_ = layerCounter_ < kFirstLayerPriority || layerCounter_ >= kLastLayerPriority
                        ? kFirstLayerPriority
                        : layerCounter_ + 2;
    return layerCounter_;
}

// Puts any chain node on top under a fresh number, which replaces the tag the node had before. To
// close it by tag later, read the tag from the node after this call. A null node is ignored and
// uses up no number.
void MainScene::openLayer(TouchChainNode* node) {
    if (node == nullptr) return;
    const int priority = nextLayerPriority();
    node->setAnchorPoint(engine::Vec2(0, 0));
    node->setPosition(engine::Vec2(0, 0));
    // One number serves as z-order, priority and tag because the closes depend on it: removeScreen
    // clears the chain by priority, and doCloseLayer uses a single tag for both the chain and the
    // scene. All three are set before the node joins either, so it is never listed under an old
    // number.
    node->setLocalZOrder(priority);
    node->setTouchChainPriority(priority);
    node->setTag(priority);
    node->setVisible(true);
    node->setTouchChainEnabled(true);
    addChild(node);
    addTouchChainNode(node);
    showChainNode(node);
    bringToFront(node);
}

// Goes by priority and not by class or visibility: a hidden screen still counts, while a chain
// node outside the UI band does not.
bool MainScene::hasUILayers() {
    for (TouchChainNode* node : getAddedNodes()) {
        if (node != nullptr && isUILayerPriority(node->getTouchChainPriority())) return true;
    }
    return false;
}

// The order of adding decides, not the size of the priority. With A, B and M added in that order
// and M outside the UI band, the answer is B, even if A has the higher number. Null means that no
// screen is open.
TouchChainNode* MainScene::topUILayer() {
    // A copy of its own, so that rbegin and rend belong to the same vector.
    const std::vector<TouchChainNode*> added = getAddedNodes();
    for (auto it = added.rbegin(); it != added.rend(); ++it) {
        if (*it != nullptr && isUILayerPriority((*it)->getTouchChainPriority())) return *it;
    }
    return nullptr;
}

// The chain is cleared by priority, not by pointer, so the number is read while the screen is
// still linked. Callers retain the screen first, because getParent is read after the chain has let
// go of it. The parent test leaves alone a screen that is no longer a child of this scene.
void MainScene::removeScreen(TouchChainNode* screen) {
    removeTouchChainNode(screen->getTouchChainPriority());
    if (screen->getParent() == this) removeChild(screen, true);
}

// A screen comes back to the front by the same steps that opened it.
void MainScene::bringBack(TouchChainNode* screen) { bringToFront(screen); }

// Closes the whole stack and ends on the base view. With nothing open it returns early and leaves
// the menus as they are.
void MainScene::closeUILayers() {
    if (!hasUILayers()) return;
    // The screens are gathered before the first one is removed, since removeScreen changes the
    // chain that is being walked.
    std::vector<TouchChainNode*> screens;
    for (TouchChainNode* node : getAddedNodes()) {
        if (node != nullptr && isUILayerPriority(node->getTouchChainPriority())) screens.push_back(node);
    }
    for (TouchChainNode* screen : screens) {
        // Held while it leaves: the scene may hold the last reference.
        screen->retain();
        removeScreen(screen);
        screen->release();
        // One step back for each closed screen, so that the bar's titles shrink along with the
        // stack.
        if (menuTopLayer_ != nullptr) menuTopLayer_->goBack();
    }
    showMenuLayer();
}

// With A and B open, B goes and A is brought back; with only A open, A goes and the base view
// returns. With nothing open it posts UI_BACK_TO_MAIN_LAYER and shows the base view again.
void MainScene::closeTopUILayer() {
    TouchChainNode* top = topUILayer();
    if (top == nullptr) {
        post(UI_BACK_TO_MAIN_LAYER);
        showMenuLayer();
        return;
    }
    // Held across the removal, because removeScreen still reads the screen after taking it out of
    // the chain.
    top->retain();
    removeScreen(top);
    top->release();
    if (menuTopLayer_ != nullptr) menuTopLayer_->goBack();
    // Looked up again after the removal, so this is the screen that lay beneath the closed one.
    TouchChainNode* next = topUILayer();
    if (next == nullptr) {
        showMenuLayer();
        return;
    }
    bringBack(next);
    // The chat screen shows without the bottom menu.
    if (dynamic_cast<ChatLayer*>(next) != nullptr) hideChainNode(menuBottomLayer_);
}

// Closes only the screens above the one to keep; those opened before it stay. With A, B, C and D
// open and B kept, D and C are closed and B is brought back with A still under it. A kept node
// outside the UI band never ends the walk, so then every UI screen is closed.
void MainScene::closeUILayersExcept(TouchChainNode* keep) {
    if (keep == nullptr || !hasUILayers()) return;
    const int kept = keep->getTouchChainPriority();
    const std::vector<TouchChainNode*> added = getAddedNodes();
    // A screen outside the chain keeps nothing: every screen would go.
    if (std::find(added.begin(), added.end(), keep) == added.end()) return;
    std::vector<TouchChainNode*> screens;
    // Walked from the newest to the oldest, so the list comes out in closing order, top screen
    // first.
    for (auto it = added.rbegin(); it != added.rend(); ++it) {
        TouchChainNode* node = *it;
        if (node == nullptr || !isUILayerPriority(node->getTouchChainPriority())) continue;
        // Compared by priority, as the chain removal is: a screen with the kept number must not be
        // collected, or removing it by that number would reach the kept one.
        if (node->getTouchChainPriority() == kept) break;
        screens.push_back(node);
    }
    for (TouchChainNode* screen : screens) {
        // A screen sharing a priority with an earlier one is gone already.
        if (screen->getParent() != this) continue;
        screen->retain();
        removeScreen(screen);
        screen->release();
        if (menuTopLayer_ != nullptr) menuTopLayer_->goBack();
    }
    bringBack(keep);
}

// Closes one child by its tag and decides what shows next. It relies on the tag also being the
// node's priority, since the same number clears the chain. An unknown tag changes nothing, so a
// second close of a screen already gone is harmless.
void MainScene::doCloseLayer(int tag) {
    // Zero and negative tags are turned away without a lookup.
    engine::Node* closing = tag > 0 ? getChildByTag(tag) : nullptr;
    if (closing == nullptr) return;
    // Must come before the removal: the member pointers are cleared while the node still exists.
    forgetLayer(closing);
    removeTouchChainNode(tag);
    removeChildByTag(tag, true);
    // Asked after the removal, so the message goes out only when the last UI screen has left.
    if (!hasUILayers()) post(UI_BACK_TO_MAIN_LAYER);
    // A screen closed onto the base view takes its title entry off too, as
    // every other close does: else each such close leaves one on the bar, and
    // a later popup's copy of the top entry shows a screen long gone.
    const auto toTheBaseView = [this, tag] {
        // Only a tag in the UI band steps the title back; a map or menu closed by its tag leaves
        // the titles alone.
        if (menuTopLayer_ != nullptr && isUILayerPriority(tag)) menuTopLayer_->goBack();
        showMenuLayer();
    };
    const std::vector<TouchChainNode*> added = getAddedNodes();
    if (added.empty() || added.back() == nullptr) {
        toTheBaseView();
        return;
    }
    TouchChainNode* last = added.back();
    // The last node in the chain decides here, without the search further back that topUILayer
    // makes.
    if (!isUILayerPriority(last->getTouchChainPriority())) {
        toTheBaseView();
        return;
    }
    // Everything is hidden first and the wanted nodes are then shown one by one, so this has to
    // come before the lines below; placed later it would hide the returning screen as well.
    hideAll(nullptr);
    last->onShow();
    last->setTouchChainEnabled(true);
    last->setVisible(true);
    if (menuTopLayer_ != nullptr) menuTopLayer_->goBack();
    showChainNode(menuBottomLayer_);
    // The shop shows without the bottom menu and the top bar.
    if (dynamic_cast<RechargeLayer*>(last) != nullptr) {
        // Comes after the bottom menu was shown and the title stepped back, so that hiding has the
        // last word for the shop.
        hideChainNode(menuBottomLayer_);
        hideChainNode(menuTopLayer_);
    }
    showChainNode(popupLayer_);
    // The screen that comes back keeps the guide in view: hideAll took it
    // away with every other node.
    showChainNode(guideLayer_);
}

// Compares addresses only and never reads the closing node. A new member that points at a closable
// layer needs its own line here.
void MainScene::forgetLayer(const engine::Node* closing) {
    // A map or menu closed by its tag is made again on its next use, not read
    // after it is gone.
    auto forget = [closing](auto*& member) {
        // The reference to the pointer lets one lambda clear members of different layer types.
        // Comparing them with a Node pointer needs the full class definitions, which is why the
        // layer headers are included.
        if (member == closing) member = nullptr;
    };
    forget(menuLayer_);
    forget(menuBottomLayer_);
    forget(menuTopLayer_);
    forget(villageLayer_);
    forget(villageParticleLayer_);
    forget(guideLayer_);
    forget(worldMapLayer_);
    forget(kingdomMapLayer_);
    forget(serverMapLayer_);
    forget(worldWindowLayer_);
    // Written out because two members go together here: clearing popupLayer_ alone would leave
    // ownPopupLayer_ set after the popup layer is closed.
    if (closing == popupLayer_) {
        popupLayer_ = nullptr;
        ownPopupLayer_ = nullptr;
    }
}

// Hands the close to the scheduler's GL thread. Callers must not count on the screen being gone
// when this returns.
void MainScene::doCloseLayerLater(int tag) {
    engine::Director::getInstance().getScheduler().runOnGlThread([tag] {
        // The scene is looked up when the task runs and is not captured, so a task that outlives
        // its scene does nothing or acts on the scene present by then.
        if (MainScene* scene = mainScene()) scene->doCloseLayer(tag);
    });
}

// Restores the base view: the map layers of the current mode are shown, those of the other modes
// hidden, and the menus set the same way for all modes. It closes nothing, so the closes call it
// after their screens are gone.
void MainScene::showMenuLayer() {
    // Each case names all five map layers, so the result does not depend on which mode was shown
    // before. A new map layer has to be added to every case. An unlisted mode leaves the maps as
    // they are and still gets the menus.
    switch (getSceneMode()) {
        case City:
            showChainNode(villageLayer_);
            showChainNode(villageParticleLayer_);
            hideChainNode(worldMapLayer_);
            hideChainNode(kingdomMapLayer_);
            hideChainNode(serverMapLayer_);
            break;
        case World:
            showChainNode(worldMapLayer_);
            hideChainNode(villageLayer_);
            hideChainNode(villageParticleLayer_);
            hideChainNode(kingdomMapLayer_);
            hideChainNode(serverMapLayer_);
            break;
        case KingdomMap:
            showChainNode(kingdomMapLayer_);
            hideChainNode(villageLayer_);
            hideChainNode(villageParticleLayer_);
            hideChainNode(worldMapLayer_);
            hideChainNode(serverMapLayer_);
            break;
        case ServerMap:
            showChainNode(serverMapLayer_);
            hideChainNode(villageLayer_);
            hideChainNode(villageParticleLayer_);
            hideChainNode(worldMapLayer_);
            hideChainNode(kingdomMapLayer_);
            break;
        default:
            break;
    }
    showChainNode(menuLayer_);
    showChainNode(menuBottomLayer_);
    // The top bar carries the titles of opened screens, so it is put away on the base view.
    hideChainNode(menuTopLayer_);
    showChainNode(guideLayer_);
    showChainNode(popupLayer_);
}

// Stores the guide in guideLayer_, which showMenuLayer and doCloseLayer read to show it again. The
// guide is shown last, after the bottom menu and the popup layer.
void MainScene::showGuideLayer() {
    guideLayer_ = getGuideLayer();
    showChainNode(menuBottomLayer_);
    showChainNode(popupLayer_);
    showChainNode(guideLayer_);
}

// A pure lookup: it never creates the screen, and a screen that is missing or hidden gives false.
bool MainScene::isMailWriteLayerVisbile() {
    engine::Node* screen = getChildByTag(kMailWriteLayerTag);
    return screen != nullptr && screen->isVisible();
}

void MainScene::initResource() { LoadingController::getInstance()->forceLoadUIResources(); }

// ---------------------------------------------------------------------------
// Close operations

void MainScene::closeBuildingHeadquartersBuffLayer() { doCloseLayerLater(52); }
// The numbers in these closes repeat the values of screen_tag, here kNewAllianceRackLayer at 1200.
// A tag changed in the table must be changed here too, or the close looks for a child that is no
// longer under that number.
void MainScene::closeNewAllianceRackLayer() { doCloseLayerLater(1200); }
void MainScene::closeNewBuildingLayer() { doCloseLayerLater(51); }
void MainScene::closeNewAllianceShopHistoryLayer() { doCloseLayerLater(1230); }
void MainScene::closeRechargeLayer() { doCloseLayerLater(170); }
void MainScene::closeNewAllianceInvitationLayer() { doCloseLayerLater(1240); }
void MainScene::closeMarchQueueLayer() { doCloseLayerLater(180); }
void MainScene::closeAllianceManageProfileLayer() { doCloseLayerLater(1250); }
void MainScene::closeItemLayer() { doCloseLayerLater(30); }
// 1270 is listed in the table as kNewAllianceRankLayer; the tag, not the method's name, picks the
// screen.
void MainScene::closeAllianceManageRankLayer() { doCloseLayerLater(1270); }
void MainScene::closeItemPurchaseLayer() { doCloseLayerLater(700); }
void MainScene::closeNewLordInfoLayer() { doCloseLayerLater(1260); }
// 290 is the table's kWorldBattleLayer.
void MainScene::closeBattleLayer() { doCloseLayerLater(290); }
void MainScene::closeAllianceBlacklistLayer() { doCloseLayerLater(1280); }
void MainScene::closeWorldBookmarkLayer() { doCloseLayerLater(160); }
void MainScene::closeAllianceBlacklistSearchLayer() { doCloseLayerLater(1290); }
void MainScene::closeTaskLayer() { doCloseLayerLater(190); }
void MainScene::closeAllianceManageDescLayer() { doCloseLayerLater(1300); }
void MainScene::closeTaskDetailLayer() { doCloseLayerLater(200); }
void MainScene::closeAllianceManageMemberLayer() { doCloseLayerLater(1310); }
void MainScene::closeChatLayer() { doCloseLayerLater(210); }
void MainScene::closeAllianceManageLanguageLayer() { doCloseLayerLater(1320); }
void MainScene::closeNewPlaceInfoLayer() { doCloseLayerLater(320); }
void MainScene::closeAllianceManageFlagLayer() { doCloseLayerLater(1330); }
void MainScene::closeNewMailLayer() { doCloseLayerLater(420); }
void MainScene::closeAllianceManageInfoLayer() { doCloseLayerLater(1340); }
void MainScene::closeMailWriteAttachmentLayer() { doCloseLayerLater(1100); }
void MainScene::closeAllianceManageRecruitLayer() { doCloseLayerLater(1350); }
// Closes within the call instead of going through the scheduler. The screen may be destroyed
// before this returns, so a caller holding a pointer to it must not use it afterwards.
void MainScene::closeMailDetailLayer() { doCloseLayer(1090); }
void MainScene::closeAllianceManageDismissLayer() { doCloseLayerLater(1360); }
void MainScene::closeMailAddLordLayer() { doCloseLayerLater(1080); }
void MainScene::closeAllianceManageTransferLayer() { doCloseLayerLater(1370); }
void MainScene::closeMailSystemRewardLayer() { doCloseLayer(1030); }
void MainScene::closeAllianceManageQuitLayer() { doCloseLayerLater(1371); }
void MainScene::closeMailTutorialLayer() { doCloseLayer(1020); }
void MainScene::closeVipLayer() { doCloseLayerLater(1380); }
void MainScene::closeMailAllianceInvitationLayer() { doCloseLayer(1010); }
void MainScene::closeVipInfoPageLayer() { doCloseLayerLater(1390); }
void MainScene::closeMailWriteLayer() { doCloseLayerLater(1050); }
void MainScene::closeVipItemLayer() { doCloseLayerLater(1400); }
void MainScene::closeResourceShopLayer() { doCloseLayerLater(470); }
void MainScene::closeItemResourceLayer() { doCloseLayerLater(1420); }
void MainScene::closeSettingLayer() { doCloseLayerLater(220); }
void MainScene::closeTickTaskLayer() { doCloseLayerLater(1430); }
void MainScene::closeSettingLanguageLayer() { doCloseLayerLater(800); }
void MainScene::closeCommonPopupLayer() { doCloseLayerLater(10021); }
void MainScene::closeSettingTranslationLayer() { doCloseLayerLater(810); }
void MainScene::closeRecipeCategoryLayer() { doCloseLayerLater(1440); }
// Shares its constant with the table's kSettingPushLayer, so the getter and this close cannot
// disagree.
void MainScene::closeSettingPushLayer() { doCloseLayerLater(kSettingPushLayerTag); }
void MainScene::closeRecipeLayer() { doCloseLayerLater(1450); }
void MainScene::closeSettingHelpLayer() { doCloseLayerLater(840); }
void MainScene::closeNewEquipmentForgeLayer() { doCloseLayerLater(300); }
void MainScene::closeSettingSoundLayer() { doCloseLayerLater(850); }
void MainScene::closeNewBuildingTowerInfoLayer() { doCloseLayerLater(1460); }
void MainScene::closeSettingBlacklistLayer() { doCloseLayerLater(860); }
void MainScene::closeCombineLayer() { doCloseLayerLater(1461); }
void MainScene::closeSettingSocialLayer() { doCloseLayerLater(870); }
void MainScene::closeInventoryLayer() { doCloseLayerLater(1470); }
void MainScene::closeSettingChangeServerLayer() { doCloseLayerLater(1690); }
void MainScene::closeEquipmentLayer() { doCloseLayerLater(1480); }
void MainScene::closeNewAllianceWarLayer() { doCloseLayerLater(540); }
void MainScene::closeNewBuildingDetailPopupLayer() { doCloseLayerLater(10022); }
void MainScene::closeNewAllianceWarDetailLayer() { doCloseLayerLater(880); }
void MainScene::closeGemMaterialInventoryLayer() { doCloseLayerLater(1490); }
void MainScene::closeRankCategoryLayer() { doCloseLayerLater(1670); }
// Another close that takes effect within the call; its popup may be gone on return.
void MainScene::closeIronSimithPopupLayer() { doCloseLayer(10023); }
void MainScene::closeRankLayer() { doCloseLayerLater(660); }
void MainScene::closeSpecialRecipeLayer() { doCloseLayerLater(1500); }
void MainScene::closeUpgradeBuildingShopLayer() { doCloseLayerLater(710); }
void MainScene::closeNewBuildingPrisonInfoLayer() { doCloseLayerLater(1501); }
void MainScene::closeRemoveGemLayer() { doCloseLayerLater(900); }
void MainScene::closeSoldierDismissLayer() { doCloseLayerLater(9050); }
void MainScene::closeBuildingResearchLayer() { doCloseLayerLater(780); }
void MainScene::closeNewEventEntranceLayer() { doCloseLayerLater(1510); }
void MainScene::closeBuildingConstructionListLayer() { doCloseLayerLater(950); }
void MainScene::closeNewEventLayer() { doCloseLayerLater(1520); }
void MainScene::closeNewBuildingUpgradeLayer() { doCloseLayerLater(970); }
void MainScene::closeChangeNameLayer() { doCloseLayerLater(1530); }
void MainScene::closeMailOverviewLayer() { doCloseLayerLater(1000); }
void MainScene::closeBoostLayer() { doCloseLayerLater(1540); }
void MainScene::closeMailReplyOverviewLayer() { doCloseLayerLater(1110); }
void MainScene::closeLordHeadsLayer() { doCloseLayerLater(1550); }
// Direct as well: the next screen or the base view is already in place when this returns.
void MainScene::closeNewMailReportLayer() { doCloseLayer(430); }
void MainScene::closeNewEventAllianceMemberLayer() { doCloseLayerLater(1570); }
void MainScene::closeMailReportResourceGatherLayer() { doCloseLayerLater(1060); }
void MainScene::closeGraveLayer() { doCloseLayerLater(1580); }
void MainScene::closeNewAllianceLayer() { doCloseLayerLater(1130); }
void MainScene::closeLordBoostsLayer() { doCloseLayerLater(1610); }
void MainScene::closeNewAlliancePopupLayer() { doCloseLayerLater(10011); }
void MainScene::closeUserCommentLayer() { doCloseLayerLater(1620); }
void MainScene::closeNewAllianceCommentLayer() { doCloseLayerLater(1132); }
void MainScene::closeWriteUserCommentLayer() { doCloseLayerLater(1630); }
void MainScene::closeNewAllianceCommentWriteLayer() { doCloseLayerLater(1133); }
void MainScene::closeJUXAccountLayer() { doCloseLayerLater(1640); }
void MainScene::closeNewAllianceGiftLayer() { doCloseLayerLater(1134); }
void MainScene::closeModifyEmailLayer() { doCloseLayerLater(1650); }
void MainScene::closeNewAllianceHelpLayer() { doCloseLayerLater(1135); }
void MainScene::closeJUXAccountPinCodeLayer() { doCloseLayerLater(1660); }
void MainScene::closeNewAllianceMemberLayer() { doCloseLayerLater(1140); }
void MainScene::closeNewAllianceFlagConfirmLayer() { doCloseLayerLater(1700); }
void MainScene::closeNewAllianceCaravanLayer() { doCloseLayerLater(1150); }
void MainScene::closeWorldKingdomCityLayer() { doCloseLayerLater(1710); }
void MainScene::closeNewAllianceSummaryLayer() { doCloseLayerLater(1155); }
void MainScene::closeWorldKingdomTitleLayer() { doCloseLayerLater(1720); }
void MainScene::closeNewAllianceManageLayer() { doCloseLayerLater(1156); }
void MainScene::closeNewEventAllianceMemberInfoDialog() { doCloseLayerLater(20000); }
void MainScene::closeNewAllianceSearchLayer() { doCloseLayerLater(1160); }
void MainScene::closeOnlinePrizeRewardDialog() { doCloseLayerLater(20030); }
void MainScene::closeNewJoinAllianceLayer() { doCloseLayerLater(1161); }
void MainScene::closeOnlinePrizeRegisterDialog() { doCloseLayerLater(20050); }
void MainScene::closeNewAllianceLanguageLayer() { doCloseLayerLater(1170); }
// The dialog is closed within the call, unlike the other dialogs of the 20000 range, which go
// through the scheduler.
void MainScene::closeWorldMapGoDialog() { doCloseLayer(20040); }
void MainScene::closeNewAllianceFlagLayer() { doCloseLayerLater(1180); }
void MainScene::closeVipBoxRewardDialog() { doCloseLayerLater(20060); }
void MainScene::closeNewAllianceShopLayer() { doCloseLayerLater(1190); }
void MainScene::closeGiftModeLayer() { doCloseLayerLater(1740); }
