// The main scene's getters and openers of the player's own screens: the lord's profile, portraits, boosts and
// comment wall, VIP, ranks, chat and the gem shop.

#include "Controller/AudioController.h"
#include "View/Chat/ChatLayer.h"
#include "View/Dialog/VipBoxRewardDialog.h"
#include "View/Lord/LordBoostsLayer.h"
#include "View/Lord/LordHeadsLayer.h"
#include "View/Lord/NewLordInfoLayer.h"
#include "View/Lord/UserComment/UserCommentLayer.h"
#include "View/Lord/UserComment/WriteUserCommentLayer.h"
#include "View/MainSceneRegistry.h"
#include "View/Menu/MenuBottomLayer.h"
#include "View/Menu/UIMenuTopLayer.h"
#include "View/Rank/RankCategoryLayer.h"
#include "View/Rank/RankLayer.h"
#include "View/Recharge/RechargeLayer.h"
#include "View/ViewConstants.h"
#include "View/Vip/VipInfoPageLayer.h"
#include "View/Vip/VipItemLayer.h"
#include "View/Vip/VipLayer.h"

namespace {

// The shop's sound as it opens.
constexpr int kRechargeOpenSound = 35051;

}  // namespace

// Fetching the shop does not open it and does not refresh its list; showRechargeLayer adds both,
// along with the sound and the hiding of the menus.
RechargeLayer* MainScene::getRechargeLayer() {
    return findOrCreateScreen<RechargeLayer>(screen_tag::kRechargeLayer, "getRechargeLayer");
}

ChatLayer* MainScene::getChatLayer() { return findOrCreateScreen<ChatLayer>(screen_tag::kChatLayer, "getChatLayer"); }

RankLayer* MainScene::getRankLayer() { return findOrCreateScreen<RankLayer>(screen_tag::kRankLayer, "getRankLayer"); }

NewLordInfoLayer* MainScene::getNewLordInfoLayer() {
    return findOrCreateScreen<NewLordInfoLayer>(screen_tag::kNewLordInfoLayer, "getNewLordInfoLayer");
}

VipLayer* MainScene::getVipLayer() { return findOrCreateScreen<VipLayer>(screen_tag::kVipLayer, "getVipLayer"); }

// Shares no tag constant with getVipLayer or getVipItemLayer, so the lookup treats the three VIP
// screens as separate nodes.
VipInfoPageLayer* MainScene::getVipInfoPageLayer() {
    return findOrCreateScreen<VipInfoPageLayer>(screen_tag::kVipInfoPageLayer, "getVipInfoPageLayer");
}

VipItemLayer* MainScene::getVipItemLayer() {
    return findOrCreateScreen<VipItemLayer>(screen_tag::kVipItemLayer, "getVipItemLayer");
}

LordHeadsLayer* MainScene::getLordHeadsLayer() {
    return findOrCreateScreen<LordHeadsLayer>(screen_tag::kLordHeadsLayer, "getLordHeadsLayer");
}

LordBoostsLayer* MainScene::getLordBoostsLayer() {
    return findOrCreateScreen<LordBoostsLayer>(screen_tag::kLordBoostsLayer, "getLordBoostsLayer");
}

UserCommentLayer* MainScene::getUserCommentLayer() {
    return findOrCreateScreen<UserCommentLayer>(screen_tag::kUserCommentLayer, "getUserCommentLayer");
}

// The screen for writing a comment is kept apart from the one that getUserCommentLayer returns.
// Only the opener of the writing screen hides the bottom menu.
WriteUserCommentLayer* MainScene::getWriteUserCommentLayer() {
    return findOrCreateScreen<WriteUserCommentLayer>(screen_tag::kWriteUserCommentLayer, "getWriteUserCommentLayer");
}

RankCategoryLayer* MainScene::getRankCategoryLayer() {
    return findOrCreateScreen<RankCategoryLayer>(screen_tag::kRankCategoryLayer, "getRankCategoryLayer");
}

VipBoxRewardDialog* MainScene::getVipBoxRewardDialog() {
    return findOrCreateScreen<VipBoxRewardDialog>(screen_tag::kVipBoxRewardDialog, "getVipBoxRewardDialog");
}

// ---- Openers.

void MainScene::showRechargeLayer() {
    // The sound is requested before the shop is looked up, so it does not depend on the screen
    // being there. Without an audio controller the sound is skipped and the shop still opens.
    if (AudioController* audio = AudioController::getInstance()) audio->triggerClientAudioEffect(kRechargeOpenSound);
    RechargeLayer* screen = getRechargeLayer();
    // Leaving here keeps both menus as they are. Without this return, a failed lookup would go on
    // to hide them with no shop to show in their place.
    if (screen == nullptr) return;
    // The list is refreshed through the callback on each opening, because a shop found by its tag
    // may still hold the list from an earlier visit.
    openScreen(screen, [](RechargeLayer& shop) { shop.updateRechargeList(); });
    // The shop stands alone over the popup and guide layers.
    hideChainNode(menuTopLayer_);
    // Both menus are hidden after openScreen has returned, so nothing it does to them before
    // returning can override this.
    hideChainNode(menuBottomLayer_);
}

void MainScene::showChatLayer() {
    // No refresh is passed, so the opener does not ask the chat to reload. The top menu is not
    // touched either, unlike in showRechargeLayer.
    openScreen(getChatLayer());
    // Chat has its own input row where the bottom menu would be.
    hideChainNode(menuBottomLayer_);
}

// Opens the category screen only. The ranking itself has a separate opener below, and nothing
// chosen here is passed to it.
void MainScene::showRankCategoryLayer() { openScreen(getRankCategoryLayer()); }

void MainScene::showRankLayer() { openScreen(getRankLayer()); }

void MainScene::showWriteUserCommentLayer() {
    openScreen(getWriteUserCommentLayer());
    // The comment's keyboard takes the bottom menu's place.
    hideChainNode(menuBottomLayer_);
}

void MainScene::showNewLordInfoLayer() { openScreen(getNewLordInfoLayer()); }

void MainScene::showVipLayer() { openScreen(getVipLayer()); }

void MainScene::showVipInfoPageLayer() { openScreen(getVipInfoPageLayer()); }

void MainScene::showVipItemLayer() { openScreen(getVipItemLayer()); }

void MainScene::showLordHeadsLayer() { openScreen(getLordHeadsLayer()); }

void MainScene::showLordBoostsLayer() { openScreen(getLordBoostsLayer()); }

void MainScene::showUserCommentLayer() { openScreen(getUserCommentLayer()); }

// Carries no reward data: the opener shows the dialog with whatever it has been given beforehand.
void MainScene::showVipBoxRewardDialog() { openScreen(getVipBoxRewardDialog()); }
