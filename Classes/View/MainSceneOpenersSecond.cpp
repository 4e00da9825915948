// The main scene's openers of the second group: alliance management and
// shop, lord, VIP, item, smithy, building information, event, comment and
// account screens, the popup screens and dialogs, and the six screens that
// their openers find or create by tag themselves (kingdom city, settings
// search, gifts, alliance news and announcement, casino) with their closes.

#include <cstdint>
#include <string>

#include "View/Account/JUXAccountLayer.h"
#include "View/Account/JUXAccountPinCodeLayer.h"
#include "View/Account/ModifyEmailLayer.h"
#include "View/Building/Barrack/SoldierDismissLayer.h"
#include "View/Building/Casino/CasinoLotteryLayer.h"
#include "View/Building/Detail/NewBuildingDetailPopupLayer.h"
#include "View/Building/Grave/GraveLayer.h"
#include "View/Building/NewIronSmith/CombineLayer.h"
#include "View/Building/NewIronSmith/EquipmentLayer.h"
#include "View/Building/NewIronSmith/GemMaterialInventoryLayer.h"
#include "View/Building/NewIronSmith/InventoryLayer.h"
#include "View/Building/NewIronSmith/IronSimithPopupLayer.h"
#include "View/Building/NewIronSmith/NewEquipmentForgeLayer.h"
#include "View/Building/NewIronSmith/RecipeCategoryLayer.h"
#include "View/Building/NewIronSmith/RecipeLayer.h"
#include "View/Building/NewIronSmith/SpecialRecipeLayer.h"
#include "View/Building/Prison/NewBuildingPrisonInfoLayer.h"
#include "View/Building/Tower/NewBuildingTowerInfoLayer.h"
#include "View/Common/BoostLayer.h"
#include "View/Common/ChangeNameLayer.h"
#include "View/CommonPopupLayer.h"
#include "View/Dialog/NewEventAllianceMemberInfoDialog.h"
#include "View/Dialog/OnlinePrizeRegisterDialog.h"
#include "View/Dialog/OnlinePrizeRewardDialog.h"
#include "View/Dialog/VipBoxRewardDialog.h"
#include "View/Dialog/WorldMapGoDialog.h"
#include "View/Event/NewEventAllianceMemberLayer.h"
#include "View/Event/NewEventEntranceLayer.h"
#include "View/Event/NewEventLayer.h"
#include "View/Item/Gift/GiftModeLayer.h"
#include "View/Item/ItemResourceLayer.h"
#include "View/Lord/LordBoostsLayer.h"
#include "View/Lord/LordHeadsLayer.h"
#include "View/Lord/NewLordInfoLayer.h"
#include "View/Lord/UserComment/UserCommentLayer.h"
#include "View/Lord/UserComment/WriteUserCommentLayer.h"
#include "View/MainSceneRegistry.h"
#include "View/Menu/MenuBottomLayer.h"
#include "View/NewAlliance/Invitation/NewAllianceInvitationLayer.h"
#include "View/NewAlliance/Join/NewAllianceFlagConfirmLayer.h"
#include "View/NewAlliance/Join/NewAllianceFlagLayer.h"
#include "View/NewAlliance/Manage/AllianceManageDescLayer.h"
#include "View/NewAlliance/Manage/AllianceManageDismissLayer.h"
#include "View/NewAlliance/Manage/AllianceManageFlagLayer.h"
#include "View/NewAlliance/Manage/AllianceManageInfoLayer.h"
#include "View/NewAlliance/Manage/AllianceManageLanguageLayer.h"
#include "View/NewAlliance/Manage/AllianceManageMemberLayer.h"
#include "View/NewAlliance/Manage/AllianceManageNewsAnnouncementLayer.h"
#include "View/NewAlliance/Manage/AllianceManageProfileLayer.h"
#include "View/NewAlliance/Manage/AllianceManageQuitLayer.h"
#include "View/NewAlliance/Manage/AllianceManageRecruitLayer.h"
#include "View/NewAlliance/Manage/AllianceManageTransferLayer.h"
#include "View/NewAlliance/Manage/Blacklist/AllianceBlacklistLayer.h"
#include "View/NewAlliance/Manage/Blacklist/AllianceBlacklistSearchLayer.h"
#include "View/NewAlliance/Manage/Rank/NewAllianceRankLayer.h"
#include "View/NewAlliance/News/AllianceNewsLayer.h"
#include "View/NewAlliance/Shop/NewAllianceRackLayer.h"
#include "View/NewAlliance/Shop/NewAllianceShopHistoryLayer.h"
#include "View/NewAlliance/Shop/NewAllianceShopLayer.h"
#include "View/Setting/Search/SettingSearchLayer.h"
#include "View/Task/TickTaskLayer.h"
#include "View/TouchChainShowing.h"
#include "View/Vip/VipInfoPageLayer.h"
#include "View/Vip/VipItemLayer.h"
#include "View/Vip/VipLayer.h"
#include "View/World/KingdomCity/WorldKingdomCityLayer.h"
#include "View/World/KingdomCity/WorldKingdomTitleLayer.h"

// ---- Openers with a refresh or an after-step.

void MainScene::showNewAllianceShopLayer() {
    // The refresh goes into openScreen as a callback instead of being called here, so openScreen
    // decides when updateShop runs within its opening steps. The lambda captures nothing and works
    // on the screen it is handed, which spares a second getter call.
    openScreen(getNewAllianceShopLayer(), [](NewAllianceShopLayer& screen) { screen.updateShop(); });
}

// The getter's name ends in a lower-case "layer", unlike this opener and the screen's type. C++
// names are case sensitive, so the call has to keep that spelling for as long as the getter does.
void MainScene::showNewAllianceInvitationLayer() {
    openScreen(getNewAllianceInvitationlayer(), [](NewAllianceInvitationLayer& screen) { screen.showApplicantList(); });
}

void MainScene::showAllianceBlacklistLayer() {
    // The lambda's parameter has to accept the screen that the getter returns. If the blacklist's
    // class is ever swapped, getter and lambda must change together, or this call no longer
    // compiles.
    openScreen(getAllianceBlacklistLayer(), [](AllianceBlacklistLayer& screen) { screen.showUserBlacklist(); });
}

// The search is a screen of its own with its own getter, and its refresh is showUserList where the
// blacklist uses showUserBlacklist. This opener does not ask the blacklist itself to refresh.
void MainScene::showAllianceBlacklistSearchLayer() {
    openScreen(getAllianceBlacklistSearchLayer(), [](AllianceBlacklistSearchLayer& screen) { screen.showUserList(); });
}

void MainScene::showWriteUserCommentLayer() {
    // No callback is passed, so this opener asks for no refresh of the comment screen. The menu is
    // hidden only after openScreen returns, which makes the hide the last step: whatever
    // openScreen does to the menu before returning cannot undo it.
    openScreen(getWriteUserCommentLayer());
    // The comment's keyboard takes the bottom menu's place.
    hideChainNode(menuBottomLayer_);
}

// ---- Openers of the plain opening steps.

void MainScene::showNewAllianceFlagLayer() { openScreen(getNewAllianceFlagLayer()); }
// The getter call is openScreen's argument, so it runs first and may create the screen; only then
// do the opening steps start. Its result goes on as it is, with no null test here. An opener fits
// this one-line form only while it has no data to hand over and no menu to hide. Once it does, it
// needs a callback, as in showNewAllianceShopLayer, or a step after the call, as in
// showWriteUserCommentLayer.
void MainScene::showNewAllianceRackLayer() { openScreen(getNewAllianceRackLayer()); }
// Opens the history alone: updateShop belongs to showNewAllianceShopLayer and is not requested
// here.
void MainScene::showNewAllianceShopHistoryLayer() { openScreen(getNewAllianceShopHistoryLayer()); }
void MainScene::showAllianceManageProfileLayer() { openScreen(getAllianceManageProfileLayer()); }
// No player id is passed, so this opener does not choose whose details appear. That has to be
// settled on the screen itself.
void MainScene::showNewLordInfoLayer() { openScreen(getNewLordInfoLayer()); }
// Opener and getter speak of AllianceManageRank, while the header included from the Manage/Rank
// folder is NewAllianceRankLayer.h. Search for both names when changing this screen.
void MainScene::showAllianceManageRankLayer() { openScreen(getAllianceManageRankLayer()); }
void MainScene::showAllianceManageDescLayer() { openScreen(getAllianceManageDescLayer()); }
void MainScene::showAllianceManageMemberLayer() { openScreen(getAllianceManageMemberLayer()); }
void MainScene::showAllianceManageLanguageLayer() { openScreen(getAllianceManageLanguageLayer()); }
void MainScene::showAllianceManageFlagLayer() { openScreen(getAllianceManageFlagLayer()); }
void MainScene::showAllianceManageInfoLayer() { openScreen(getAllianceManageInfoLayer()); }
void MainScene::showAllianceManageRecruitLayer() { openScreen(getAllianceManageRecruitLayer()); }
// Calling this only brings up the screen. Like the transfer and quit openers below, it takes no
// argument and starts no alliance action of its own.
void MainScene::showAllianceManageDismissLayer() { openScreen(getAllianceManageDismissLayer()); }
void MainScene::showAllianceManageTransferLayer() { openScreen(getAllianceManageTransferLayer()); }
void MainScene::showAllianceManageQuitLayer() { openScreen(getAllianceManageQuitLayer()); }
void MainScene::showVipLayer() { openScreen(getVipLayer()); }
void MainScene::showVipInfoPageLayer() { openScreen(getVipInfoPageLayer()); }
void MainScene::showVipItemLayer() { openScreen(getVipItemLayer()); }
void MainScene::showItemResourceLayer() { openScreen(getItemResourceLayer()); }
void MainScene::showTickTaskLayer() { openScreen(getTickTaskLayer()); }
// Takes no text or choices, so the opener leaves the popup's content alone. A caller that needs
// particular content has to set it on the screen from getCommonPopupLayer.
void MainScene::showCommonPopupLayer() { openScreen(getCommonPopupLayer()); }
void MainScene::showRecipeCategoryLayer() { openScreen(getRecipeCategoryLayer()); }
void MainScene::showRecipeLayer() { openScreen(getRecipeLayer()); }
void MainScene::showNewEquipmentForgeLayer() { openScreen(getNewEquipmentForgeLayer()); }
void MainScene::showNewBuildingTowerInfoLayer() { openScreen(getNewBuildingTowerInfoLayer()); }
void MainScene::showCombineLayer() { openScreen(getCombineLayer()); }
void MainScene::showInventoryLayer() { openScreen(getInventoryLayer()); }
void MainScene::showEquipmentLayer() { openScreen(getEquipmentLayer()); }
void MainScene::showNewBuildingDetailPopupLayer() { openScreen(getNewBuildingDetailPopupLayer()); }
void MainScene::showGemMaterialInventoryLayer() { openScreen(getGemMaterialInventoryLayer()); }
// "Simith" is the spelling shared by the class, its header, the getter and this opener. Correcting
// it in one place alone breaks the build.
void MainScene::showIronSimithPopupLayer() { openScreen(getIronSimithPopupLayer()); }
void MainScene::showSpecialRecipeLayer() { openScreen(getSpecialRecipeLayer()); }
void MainScene::showNewBuildingPrisonInfoLayer() { openScreen(getNewBuildingPrisonInfoLayer()); }
void MainScene::showSoldierDismissLayer() { openScreen(getSoldierDismissLayer()); }
void MainScene::showNewEventEntranceLayer() { openScreen(getNewEventEntranceLayer()); }
void MainScene::showNewEventLayer() { openScreen(getNewEventLayer()); }
void MainScene::showChangeNameLayer() { openScreen(getChangeNameLayer()); }
void MainScene::showBoostLayer() { openScreen(getBoostLayer()); }
void MainScene::showLordHeadsLayer() { openScreen(getLordHeadsLayer()); }
// Easily confused with showNewEventAllianceMemberInfoDialog further down: this one opens the
// layer, that one the dialog, each through its own getter.
void MainScene::showNewEventAllianceMemberLayer() { openScreen(getNewEventAllianceMemberLayer()); }
void MainScene::showGraveLayer() { openScreen(getGraveLayer()); }
void MainScene::showLordBoostsLayer() { openScreen(getLordBoostsLayer()); }
void MainScene::showUserCommentLayer() { openScreen(getUserCommentLayer()); }
void MainScene::showJUXAccountLayer() { openScreen(getJUXAccountLayer()); }
void MainScene::showModifyEmailLayer() { openScreen(getModifyEmailLayer()); }
void MainScene::showJUXAccountPinCodeLayer() { openScreen(getJUXAccountPinCodeLayer()); }
void MainScene::showNewAllianceFlagConfirmLayer() { openScreen(getNewAllianceFlagConfirmLayer()); }
// The title screen comes from a getter and needs no server id, unlike showWorldKingdomCityLayer,
// which looks up its own screen and passes an id on.
void MainScene::showWorldKingdomTitleLayer() { openScreen(getWorldKingdomTitleLayer()); }
// Dialogs take the same openScreen path as full screens. They get no separate handling here, so a
// change to the opening steps reaches them too.
void MainScene::showNewEventAllianceMemberInfoDialog() { openScreen(getNewEventAllianceMemberInfoDialog()); }
void MainScene::showOnlinePrizeRewardDialog() { openScreen(getOnlinePrizeRewardDialog()); }
void MainScene::showOnlinePrizeRegisterDialog() { openScreen(getOnlinePrizeRegisterDialog()); }
void MainScene::showWorldMapGoDialog() { openScreen(getWorldMapGoDialog()); }
void MainScene::showVipBoxRewardDialog() { openScreen(getVipBoxRewardDialog()); }

// ---- Openers that find or create their screen by its tag.

void MainScene::showWorldKingdomCityLayer(int32_t serverId) {
    // The screen is looked up right here, so the label passed with the tag is the opener's name
    // rather than a getter's. serverId is captured by value, which gives the callback its own
    // copy: a call with 12 leads to updateInfo(12). No range is checked, so zero or a negative id
    // would be passed on unchanged.
    openScreen(
        findOrCreateScreen<WorldKingdomCityLayer>(screen_tag::kWorldKingdomCityLayer, "showWorldKingdomCityLayer"),
        [serverId](WorldKingdomCityLayer& screen) { screen.updateInfo(serverId); });
}

void MainScene::showSettingSearchLayer() {
    // The template argument fixes the pointer type handed to openScreen, while the tag picks the
    // node to find. The two describe one screen and must be changed together.
    openScreen(findOrCreateScreen<SettingSearchLayer>(screen_tag::kSettingSearchLayer, "showSettingSearchLayer"));
}

void MainScene::showGiftModeLayer(const std::string& receiverId, const std::string& receiverName) {
    // The lambda captures both strings by reference, so no copy is made here. That holds only
    // while this method is running: the callback must be used before openScreen returns and must
    // not be stored for later, as the caller's strings may be gone by then. Empty strings are
    // passed on like any others.
    openScreen(findOrCreateScreen<GiftModeLayer>(screen_tag::kGiftModeLayer, "showGiftModeLayer"),
               [&](GiftModeLayer& screen) { screen.updateGiftMode(receiverId, receiverName); });
}

void MainScene::showAllianceNewsLayer() {
    openScreen(findOrCreateScreen<AllianceNewsLayer>(screen_tag::kAllianceNewsLayer, "showAllianceNewsLayer"));
}

// No announcement text is handed over and no refresh is requested, so this opener does nothing to
// the screen's content beyond the opening steps.
void MainScene::showAllianceManageNewsAnnouncementLayer() {
    openScreen(findOrCreateScreen<AllianceManageNewsAnnouncementLayer>(screen_tag::kAllianceManageNewsAnnouncementLayer,
                                                                       "showAllianceManageNewsAnnouncementLayer"));
}

// The screen is held in a local because it is used twice, first for opening and then for the
// setup. With casinoId 3 the calls run in the order findOrCreateScreen, openScreen,
// updateCasino(3).
void MainScene::showCasinoLotteryLayer(int32_t casinoId) {
    CasinoLotteryLayer* screen =
        findOrCreateScreen<CasinoLotteryLayer>(screen_tag::kCasinoLotteryLayer, "showCasinoLotteryLayer");
    // No callback is passed here, unlike the kingdom city opener. A callback would leave the
    // moment of the setup to openScreen, whereas a separate call afterwards is certain to follow
    // all the steps openScreen completes before returning.
    openScreen(screen);
    // Set up for the casino once it is visible and in the chain.
    if (screen != nullptr) screen->updateCasino(casinoId);
}

// Closing goes by tag, so no screen pointer is needed and no getter is called that might create
// the screen just to close it. The tag must be the one the opener used; changing it on one side
// only would leave this close aimed at a different node.
void MainScene::closeSettingSearchLayer() { doCloseLayerLater(screen_tag::kSettingSearchLayer); }
void MainScene::closeAllianceNewsLayer() { doCloseLayerLater(screen_tag::kAllianceNewsLayer); }
void MainScene::closeAllianceManageNewsAnnouncementLayer() {
    doCloseLayerLater(screen_tag::kAllianceManageNewsAnnouncementLayer);
}
// Takes no casinoId: one tag serves whichever casino the screen was last set up for, so the same
// close fits them all.
void MainScene::closeCasinoLotteryLayer() { doCloseLayerLater(screen_tag::kCasinoLotteryLayer); }
