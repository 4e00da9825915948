#pragma once
// The fixed tags of the screens the main scene finds or creates by tag. A
// screen's tag is also its local z-order and its touch-chain priority, so
// this table fixes how a screen is found, how screens stack and which one
// hears touches first. Each tag belongs to one class: the push settings and
// the casino keep tags of their own (820 and 1755, both free in the band of
// the registry's screens) apart from the language settings' 800 and the
// alliance announcement's 1760, so that a lookup never meets one as the
// other.
//
// Included by the main scene's registry and opener files and their tests.
// The tags are constants; findOrCreateScreen is for the GL thread only.

#include "View/MainScene.h"
#include "View/TouchChainShowing.h"
#include "base/Log.h"

namespace screen_tag {

inline constexpr int kItemLayer = 30;
inline constexpr int kNewBuildingLayer = 51;
inline constexpr int kBuildingHeadquartersBuffLayer = 52;
inline constexpr int kWorldBookmarkLayer = 160;
inline constexpr int kRechargeLayer = 170;
inline constexpr int kMarchQueueLayer = 180;
inline constexpr int kTaskLayer = 190;
inline constexpr int kTaskDetailLayer = 200;
inline constexpr int kChatLayer = 210;
inline constexpr int kSettingLayer = 220;
inline constexpr int kWorldBattleLayer = 290;
inline constexpr int kNewEquipmentForgeLayer = 300;
inline constexpr int kNewPlaceInfoLayer = 320;
inline constexpr int kNewMailLayer = 420;
inline constexpr int kNewMailReportLayer = 430;
inline constexpr int kResourceShopLayer = 470;
inline constexpr int kNewAllianceWarLayer = 540;
inline constexpr int kRankLayer = 660;
inline constexpr int kItemPurchaseLayer = 700;
inline constexpr int kUpgradeBuildingShopLayer = 710;
inline constexpr int kBuildingResearchLayer = 780;
inline constexpr int kSettingLanguageLayer = 800;
inline constexpr int kSettingPushLayer = MainScene::kSettingPushLayerTag;
inline constexpr int kSettingTranslationLayer = 810;
inline constexpr int kSettingHelpLayer = 840;
inline constexpr int kSettingSoundLayer = 850;
inline constexpr int kSettingBlacklistLayer = 860;
inline constexpr int kSettingSocialLayer = 870;
inline constexpr int kNewAllianceWarDetailLayer = 880;
inline constexpr int kRemoveGemLayer = 900;
inline constexpr int kBuildingConstructionListLayer = 950;
inline constexpr int kNewBuildingUpgradeLayer = 970;
inline constexpr int kMailOverviewLayer = 1000;
inline constexpr int kMailAllianceInvitationLayer = 1010;
inline constexpr int kMailTutorialLayer = 1020;
inline constexpr int kMailSystemRewardLayer = 1030;
inline constexpr int kMailWriteLayer = 1050;
inline constexpr int kMailReportResourceGatherLayer = 1060;
inline constexpr int kMailAddLordLayer = 1080;
inline constexpr int kMailDetailLayer = 1090;
inline constexpr int kMailWriteAttachmentLayer = 1100;
inline constexpr int kMailReplyOverviewLayer = 1110;
inline constexpr int kNewAllianceLayer = 1130;
inline constexpr int kNewAllianceCommentLayer = 1132;
inline constexpr int kNewAllianceCommentWriteLayer = 1133;
inline constexpr int kNewAllianceGiftLayer = 1134;
inline constexpr int kNewAllianceHelpLayer = 1135;
inline constexpr int kNewAllianceMemberLayer = 1140;
inline constexpr int kNewAllianceCaravanLayer = 1150;
inline constexpr int kNewAllianceSummaryLayer = 1155;
inline constexpr int kNewAllianceManageLayer = 1156;
inline constexpr int kNewAllianceSearchLayer = 1160;
inline constexpr int kNewJoinAllianceLayer = 1161;
inline constexpr int kNewAllianceLanguageLayer = 1170;
inline constexpr int kNewAllianceFlagLayer = 1180;
inline constexpr int kNewAllianceShopLayer = 1190;
inline constexpr int kNewAllianceRackLayer = 1200;
inline constexpr int kNewAllianceShopHistoryLayer = 1230;
inline constexpr int kNewAllianceInvitationLayer = 1240;
inline constexpr int kAllianceManageProfileLayer = 1250;
inline constexpr int kNewLordInfoLayer = 1260;
inline constexpr int kNewAllianceRankLayer = 1270;
inline constexpr int kAllianceBlacklistLayer = 1280;
inline constexpr int kAllianceBlacklistSearchLayer = 1290;
inline constexpr int kAllianceManageDescLayer = 1300;
inline constexpr int kAllianceManageMemberLayer = 1310;
inline constexpr int kAllianceManageLanguageLayer = 1320;
inline constexpr int kAllianceManageFlagLayer = 1330;
inline constexpr int kAllianceManageInfoLayer = 1340;
inline constexpr int kAllianceManageRecruitLayer = 1350;
inline constexpr int kAllianceManageDismissLayer = 1360;
inline constexpr int kAllianceManageTransferLayer = 1370;
inline constexpr int kAllianceManageQuitLayer = 1371;
inline constexpr int kVipLayer = 1380;
inline constexpr int kVipInfoPageLayer = 1390;
inline constexpr int kVipItemLayer = 1400;
inline constexpr int kItemResourceLayer = 1420;
inline constexpr int kTickTaskLayer = 1430;
inline constexpr int kRecipeCategoryLayer = 1440;
inline constexpr int kRecipeLayer = 1450;
inline constexpr int kNewBuildingTowerInfoLayer = 1460;
inline constexpr int kCombineLayer = 1461;
inline constexpr int kInventoryLayer = 1470;
inline constexpr int kEquipmentLayer = 1480;
inline constexpr int kGemMaterialInventoryLayer = 1490;
inline constexpr int kSpecialRecipeLayer = 1500;
inline constexpr int kNewBuildingPrisonInfoLayer = 1501;
inline constexpr int kNewEventEntranceLayer = 1510;
inline constexpr int kNewEventLayer = 1520;
inline constexpr int kChangeNameLayer = 1530;
inline constexpr int kBoostLayer = 1540;
inline constexpr int kLordHeadsLayer = 1550;
inline constexpr int kNewEventAllianceMemberLayer = 1570;
inline constexpr int kGraveLayer = 1580;
inline constexpr int kLordBoostsLayer = 1610;
inline constexpr int kUserCommentLayer = 1620;
inline constexpr int kWriteUserCommentLayer = 1630;
inline constexpr int kJUXAccountLayer = 1640;
inline constexpr int kModifyEmailLayer = 1650;
inline constexpr int kJUXAccountPinCodeLayer = 1660;
inline constexpr int kRankCategoryLayer = 1670;
inline constexpr int kSettingChangeServerLayer = 1690;
inline constexpr int kNewAllianceFlagConfirmLayer = 1700;
inline constexpr int kWorldKingdomCityLayer = 1710;
inline constexpr int kWorldKingdomTitleLayer = 1720;
inline constexpr int kSettingSearchLayer = 1730;
inline constexpr int kGiftModeLayer = 1740;
inline constexpr int kAllianceNewsLayer = 1750;
inline constexpr int kAllianceManageNewsAnnouncementLayer = 1760;
inline constexpr int kCasinoLotteryLayer = 1755;
inline constexpr int kSoldierDismissLayer = 9050;
inline constexpr int kNewAlliancePopupLayer = 10011;
inline constexpr int kCommonPopupLayer = 10021;
inline constexpr int kNewBuildingDetailPopupLayer = 10022;
inline constexpr int kIronSimithPopupLayer = 10023;
inline constexpr int kNewEventAllianceMemberInfoDialog = 20000;
inline constexpr int kOnlinePrizeRewardDialog = 20030;
inline constexpr int kWorldMapGoDialog = 20040;
inline constexpr int kOnlinePrizeRegisterDialog = 20050;
inline constexpr int kVipBoxRewardDialog = 20060;

}  // namespace screen_tag

// The find-or-create step: a child with the tag that is a Screen (a subclass
// passes) is returned untouched; otherwise a new screen is made, placed at
// the origin with the tag as z-order, priority and tag, added to the scene
// and to the chain, and shown. A child of another class under the tag is left
// alone.
template <typename Screen>
Screen* MainScene::findOrCreateScreen(int tag, const char* caller) {
    if (auto* found = dynamic_cast<Screen*>(getChildByTag(tag))) return found;
    Screen* screen = Screen::create();
    if (screen == nullptr) {
        engine::Log::error("MainScene::%s: the screen of tag %d could not be created", caller, tag);
        return nullptr;
    }
    screen->setAnchorPoint(engine::Vec2(0, 0));
    screen->setPosition(engine::Vec2(0, 0));
    screen->setLocalZOrder(tag);
    screen->setTouchChainPriority(tag);
    screen->setTag(tag);
    screen->setVisible(true);
    screen->setTouchChainEnabled(true);
    addChild(screen);
    addTouchChainNode(screen);
    screen->setVisible(true);
    screen->setTouchChainEnabled(true);
    screen->onShow();
    return screen;
}

// The map-layer steps: a child with the tag that is a Layer is kept in the
// member and returned; otherwise a new layer is added first, then given the
// tag as z-order, priority and tag, chained and shown, and the guide and
// popup layers come back over it.
template <typename Layer>
Layer* MainScene::findOrCreateMapLayer(Layer*& member, int tag, const char* caller) {
    member = dynamic_cast<Layer*>(getChildByTag(tag));
    if (member != nullptr) return member;
    Layer* layer = Layer::create();
    if (layer == nullptr) {
        engine::Log::error("MainScene::%s: the map layer of tag %d could not be created", caller, tag);
        return nullptr;
    }
    member = layer;
    addChild(layer);
    layer->setLocalZOrder(tag);
    layer->setTouchChainPriority(tag);
    layer->setTag(tag);
    addTouchChainNode(layer);
    showChainNode(layer);
    // A new map comes under the guide and popup layers: both are shown again.
    showGuideAndPopupAgain();
    return layer;
}

template <typename Screen, typename Fill>
void MainScene::openScreen(Screen* screen, Fill fill) {
    if (screen != nullptr) fill(*screen);
    bringToFront(screen);
}

template <typename Screen>
void MainScene::openScreen(Screen* screen) {
    bringToFront(screen);
}
