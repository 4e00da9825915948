// Every screen the main scene builds by create(), as one table: its base, its
// second base, the state a fresh screen is in and what is left once nobody
// keeps it.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Plugin/Kivo/VUVIVO.h"
#include "RecordedStates.h"
#include "StageFixture.h"
#include "View/Account/JUXAccountLayer.h"
#include "View/Account/JUXAccountPinCodeLayer.h"
#include "View/Account/ModifyEmailLayer.h"
#include "View/Building/Barrack/SoldierDismissLayer.h"
#include "View/Building/Casino/CasinoLotteryLayer.h"
#include "View/Building/Construction/BuildingConstructionListLayer.h"
#include "View/Building/Detail/NewBuildingDetailPopupLayer.h"
#include "View/Building/Grave/GraveLayer.h"
#include "View/Building/Headquarters/BuildingHeadquartersBuffLayer.h"
#include "View/Building/NewBuildingLayer.h"
#include "View/Building/NewBuildingUpgradeLayer.h"
#include "View/Building/NewIronSmith/CombineLayer.h"
#include "View/Building/NewIronSmith/EquipmentLayer.h"
#include "View/Building/NewIronSmith/GemMaterialInventoryLayer.h"
#include "View/Building/NewIronSmith/InventoryLayer.h"
#include "View/Building/NewIronSmith/IronSimithPopupLayer.h"
#include "View/Building/NewIronSmith/NewEquipmentForgeLayer.h"
#include "View/Building/NewIronSmith/NewPlaceInfoLayer.h"
#include "View/Building/NewIronSmith/RecipeCategoryLayer.h"
#include "View/Building/NewIronSmith/RecipeLayer.h"
#include "View/Building/NewIronSmith/SpecialRecipeLayer.h"
#include "View/Building/Prison/NewBuildingPrisonInfoLayer.h"
#include "View/Building/Research/BuildingResearchLayer.h"
#include "View/Building/Tower/NewBuildingTowerInfoLayer.h"
#include "View/Chat/ChatLayer.h"
#include "View/Common/BoostLayer.h"
#include "View/Common/ChangeNameLayer.h"
#include "View/Dialog/NewEventAllianceMemberInfoDialog.h"
#include "View/Dialog/OnlinePrizeRegisterDialog.h"
#include "View/Dialog/OnlinePrizeRewardDialog.h"
#include "View/Dialog/VipBoxRewardDialog.h"
#include "View/Dialog/WorldMapGoDialog.h"
#include "View/Event/NewEventAllianceMemberLayer.h"
#include "View/Event/NewEventEntranceLayer.h"
#include "View/Event/NewEventLayer.h"
#include "View/Item/Gift/GiftModeLayer.h"
#include "View/Item/ItemLayer.h"
#include "View/Item/ItemPurchaseLayer.h"
#include "View/Item/ItemResourceLayer.h"
#include "View/Item/ResourceShopLayer.h"
#include "View/Item/GemAndUpgrade/RemoveGemLayer.h"
#include "View/Item/GemAndUpgrade/UpgradeBuildingShopLayer.h"
#include "View/Lord/LordBoostsLayer.h"
#include "View/Lord/LordHeadsLayer.h"
#include "View/Lord/NewLordInfoLayer.h"
#include "View/Lord/UserComment/UserCommentLayer.h"
#include "View/Lord/UserComment/WriteUserCommentLayer.h"
#include "View/Mail/Alliance/MailAllianceInvitationLayer.h"
#include "View/Mail/Inbox/MailAddLordLayer.h"
#include "View/Mail/Inbox/MailDetailLayer.h"
#include "View/Mail/Inbox/MailWriteAttachmentLayer.h"
#include "View/Mail/Inbox/MailWriteLayer.h"
#include "View/Mail/MailOverviewBaseLayer.h"
#include "View/Mail/MailOverviewLayer.h"
#include "View/Mail/MailReplyOverviewLayer.h"
#include "View/Mail/NewMailLayer.h"
#include "View/Mail/Report/MailReportResourceGatherLayer.h"
#include "View/Mail/Report/NewMailReportLayer.h"
#include "View/Mail/System/MailSystemRewardLayer.h"
#include "View/Mail/Tutorial/MailTutorialLayer.h"
#include "View/Menu/MarchQueueLayer.h"
#include "View/NewAlliance/Comment/NewAllianceCommentLayer.h"
#include "View/NewAlliance/Comment/NewAllianceCommentWriteLayer.h"
#include "View/NewAlliance/Gift/NewAllianceGiftLayer.h"
#include "View/NewAlliance/Help/NewAllianceHelpLayer.h"
#include "View/NewAlliance/Invitation/NewAllianceInvitationLayer.h"
#include "View/NewAlliance/Join/NewAllianceFlagConfirmLayer.h"
#include "View/NewAlliance/Join/NewAllianceFlagLayer.h"
#include "View/NewAlliance/Join/NewAllianceLanguageLayer.h"
#include "View/NewAlliance/Join/NewAllianceSearchLayer.h"
#include "View/NewAlliance/Join/NewJoinAllianceLayer.h"
#include "View/NewAlliance/Join/NewJoinInvitationLayer.h"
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
#include "View/NewAlliance/Manage/NewAllianceManageLayer.h"
#include "View/NewAlliance/Manage/Rank/NewAllianceRankLayer.h"
#include "View/NewAlliance/Member/NewAllianceCaravanLayer.h"
#include "View/NewAlliance/Member/NewAllianceMemberLayer.h"
#include "View/NewAlliance/NewAllianceLayer.h"
#include "View/NewAlliance/NewAlliancePopupLayer.h"
#include "View/NewAlliance/News/AllianceNewsLayer.h"
#include "View/NewAlliance/Shop/NewAllianceRackLayer.h"
#include "View/NewAlliance/Shop/NewAllianceShopHistoryLayer.h"
#include "View/NewAlliance/Shop/NewAllianceShopLayer.h"
#include "View/NewAlliance/Summary/NewAllianceSummaryLayer.h"
#include "View/NewAlliance/War/NewAllianceWarDetailLayer.h"
#include "View/NewAlliance/War/NewAllianceWarLayer.h"
#include "View/Rank/RankCategoryLayer.h"
#include "View/Rank/RankLayer.h"
#include "View/Recharge/RechargeLayer.h"
#include "View/ScrollLayer.h"
#include "View/Setting/Search/SettingSearchLayer.h"
#include "View/Setting/SettingBlacklistLayer.h"
#include "View/Setting/SettingChangeServerLayer.h"
#include "View/Setting/SettingHelpLayer.h"
#include "View/Setting/SettingLanguageLayer.h"
#include "View/Setting/SettingLayer.h"
#include "View/Setting/SettingPushLayer.h"
#include "View/Setting/SettingSocialLayer.h"
#include "View/Setting/SettingSoundLayer.h"
#include "View/Setting/SettingTranslationLayer.h"
#include "View/Task/TaskDetailLayer.h"
#include "View/Task/TaskLayer.h"
#include "View/Task/TickTaskLayer.h"
#include "View/TouchChainMiddleLayer.h"
#include "View/TouchChainNodeLayer.h"
#include "View/Vip/VipInfoPageLayer.h"
#include "View/Vip/VipItemLayer.h"
#include "View/Vip/VipLayer.h"
#include "View/World/Battle/WorldBattleLayer.h"
#include "View/World/Bookmark/WorldBookmarkLayer.h"
#include "View/World/KingdomCity/WorldKingdomCityLayer.h"
#include "View/World/KingdomCity/WorldKingdomTitleLayer.h"
#include "View/UIManager.h"
#include "Constants/GameLookupUtils.h"
#include "View/ZoomScrollLayer.h"
#include "base/RefCounted.h"
#include "ui/EditBox.h"

namespace {

enum class Base { Middle, NodeLayer, Scroll, MailOverview };

struct ScreenRow {
    const char* name;
    std::function<TouchChainNode*()> create;
    Base base;
    bool editBox;
};

template <typename Screen>
ScreenRow row(const char* name, Base base, bool editBox) {
    return ScreenRow{name, [] { return static_cast<TouchChainNode*>(Screen::create()); }, base, editBox};
}

const std::vector<ScreenRow>& screens() {
    static const std::vector<ScreenRow> rows = {
        row<JUXAccountLayer>("JUXAccountLayer", Base::Scroll, false),
        row<ModifyEmailLayer>("ModifyEmailLayer", Base::Middle, true),
        row<JUXAccountPinCodeLayer>("JUXAccountPinCodeLayer", Base::Middle, true),
        row<MarchQueueLayer>("MarchQueueLayer", Base::Scroll, false),
        row<NewBuildingLayer>("NewBuildingLayer", Base::Middle, false),
        row<SoldierDismissLayer>("SoldierDismissLayer", Base::Middle, false),
        row<WorldBattleLayer>("WorldBattleLayer", Base::Middle, false),
        row<WorldBookmarkLayer>("WorldBookmarkLayer", Base::Middle, false),
        row<WorldKingdomCityLayer>("WorldKingdomCityLayer", Base::Middle, false),
        row<WorldKingdomTitleLayer>("WorldKingdomTitleLayer", Base::Middle, false),
        row<NewAllianceLayer>("NewAllianceLayer", Base::Middle, false),
        row<NewAlliancePopupLayer>("NewAlliancePopupLayer", Base::NodeLayer, false),
        row<NewAllianceCommentLayer>("NewAllianceCommentLayer", Base::Middle, false),
        row<NewAllianceCommentWriteLayer>("NewAllianceCommentWriteLayer", Base::NodeLayer, true),
        row<NewAllianceGiftLayer>("NewAllianceGiftLayer", Base::Middle, false),
        row<NewAllianceHelpLayer>("NewAllianceHelpLayer", Base::Middle, false),
        row<NewAllianceSearchLayer>("NewAllianceSearchLayer", Base::Middle, true),
        row<NewJoinAllianceLayer>("NewJoinAllianceLayer", Base::Middle, false),
        row<NewJoinInvitationLayer>("NewJoinInvitationLayer", Base::Middle, false),
        row<NewAllianceLanguageLayer>("NewAllianceLanguageLayer", Base::Middle, false),
        row<NewAllianceFlagLayer>("NewAllianceFlagLayer", Base::Middle, false),
        row<NewAllianceFlagConfirmLayer>("NewAllianceFlagConfirmLayer", Base::Scroll, false),
        row<NewAllianceInvitationLayer>("NewAllianceInvitationLayer", Base::Middle, false),
        row<NewAllianceManageLayer>("NewAllianceManageLayer", Base::Middle, false),
        row<AllianceManageMemberLayer>("AllianceManageMemberLayer", Base::Middle, false),
        row<AllianceManageProfileLayer>("AllianceManageProfileLayer", Base::Middle, false),
        row<NewAllianceRankLayer>("NewAllianceRankLayer", Base::Middle, false),
        row<AllianceBlacklistLayer>("AllianceBlacklistLayer", Base::Middle, false),
        row<AllianceBlacklistSearchLayer>("AllianceBlacklistSearchLayer", Base::Middle, false),
        row<AllianceManageDescLayer>("AllianceManageDescLayer", Base::Middle, true),
        row<AllianceManageLanguageLayer>("AllianceManageLanguageLayer", Base::Middle, false),
        row<AllianceManageFlagLayer>("AllianceManageFlagLayer", Base::Middle, false),
        row<AllianceManageInfoLayer>("AllianceManageInfoLayer", Base::Middle, false),
        row<AllianceManageRecruitLayer>("AllianceManageRecruitLayer", Base::Middle, false),
        row<AllianceManageDismissLayer>("AllianceManageDismissLayer", Base::Middle, false),
        row<AllianceManageTransferLayer>("AllianceManageTransferLayer", Base::Middle, false),
        row<AllianceManageQuitLayer>("AllianceManageQuitLayer", Base::Middle, false),
        row<AllianceManageNewsAnnouncementLayer>("AllianceManageNewsAnnouncementLayer", Base::Middle, true),
        row<NewAllianceMemberLayer>("NewAllianceMemberLayer", Base::Middle, false),
        row<NewAllianceCaravanLayer>("NewAllianceCaravanLayer", Base::Middle, false),
        row<AllianceNewsLayer>("AllianceNewsLayer", Base::Middle, false),
        row<NewAllianceSummaryLayer>("NewAllianceSummaryLayer", Base::Middle, false),
        row<NewAllianceShopLayer>("NewAllianceShopLayer", Base::Middle, false),
        row<NewAllianceRackLayer>("NewAllianceRackLayer", Base::Middle, false),
        row<NewAllianceShopHistoryLayer>("NewAllianceShopHistoryLayer", Base::Middle, false),
        row<NewAllianceWarLayer>("NewAllianceWarLayer", Base::Middle, false),
        row<NewAllianceWarDetailLayer>("NewAllianceWarDetailLayer", Base::Middle, false),
        row<NewMailLayer>("NewMailLayer", Base::Middle, false),
        row<MailWriteAttachmentLayer>("MailWriteAttachmentLayer", Base::Middle, false),
        row<MailDetailLayer>("MailDetailLayer", Base::Middle, false),
        row<MailAddLordLayer>("MailAddLordLayer", Base::Middle, false),
        row<MailAllianceInvitationLayer>("MailAllianceInvitationLayer", Base::Middle, false),
        row<MailWriteLayer>("MailWriteLayer", Base::Middle, true),
        row<MailOverviewLayer>("MailOverviewLayer", Base::MailOverview, false),
        row<MailReplyOverviewLayer>("MailReplyOverviewLayer", Base::MailOverview, false),
        row<MailSystemRewardLayer>("MailSystemRewardLayer", Base::Middle, false),
        row<MailTutorialLayer>("MailTutorialLayer", Base::Middle, false),
        row<NewMailReportLayer>("NewMailReportLayer", Base::Middle, false),
        row<MailReportResourceGatherLayer>("MailReportResourceGatherLayer", Base::Middle, false),
        row<ChatLayer>("ChatLayer", Base::Middle, false),
        row<NewLordInfoLayer>("NewLordInfoLayer", Base::Middle, false),
        row<LordHeadsLayer>("LordHeadsLayer", Base::Middle, false),
        row<LordBoostsLayer>("LordBoostsLayer", Base::Middle, false),
        row<UserCommentLayer>("UserCommentLayer", Base::Middle, false),
        row<WriteUserCommentLayer>("WriteUserCommentLayer", Base::Middle, false),
        row<BuildingHeadquartersBuffLayer>("BuildingHeadquartersBuffLayer", Base::Scroll, false),
        row<GraveLayer>("GraveLayer", Base::Middle, false),
        row<BuildingConstructionListLayer>("BuildingConstructionListLayer", Base::Middle, false),
        row<NewBuildingDetailPopupLayer>("NewBuildingDetailPopupLayer", Base::NodeLayer, false),
        row<CasinoLotteryLayer>("CasinoLotteryLayer", Base::Middle, false),
        row<NewPlaceInfoLayer>("NewPlaceInfoLayer", Base::Middle, false),
        row<RecipeCategoryLayer>("RecipeCategoryLayer", Base::Middle, false),
        row<RecipeLayer>("RecipeLayer", Base::Middle, false),
        row<NewEquipmentForgeLayer>("NewEquipmentForgeLayer", Base::Middle, false),
        row<CombineLayer>("CombineLayer", Base::Middle, false),
        row<InventoryLayer>("InventoryLayer", Base::Middle, false),
        row<EquipmentLayer>("EquipmentLayer", Base::Middle, false),
        row<GemMaterialInventoryLayer>("GemMaterialInventoryLayer", Base::Middle, false),
        row<IronSimithPopupLayer>("IronSimithPopupLayer", Base::Middle, false),
        row<SpecialRecipeLayer>("SpecialRecipeLayer", Base::Middle, false),
        row<NewBuildingPrisonInfoLayer>("NewBuildingPrisonInfoLayer", Base::Middle, false),
        row<BuildingResearchLayer>("BuildingResearchLayer", Base::Middle, false),
        row<NewBuildingUpgradeLayer>("NewBuildingUpgradeLayer", Base::Middle, false),
        row<NewBuildingTowerInfoLayer>("NewBuildingTowerInfoLayer", Base::Scroll, false),
        row<ItemLayer>("ItemLayer", Base::Middle, false),
        row<ItemPurchaseLayer>("ItemPurchaseLayer", Base::Middle, false),
        row<ItemResourceLayer>("ItemResourceLayer", Base::Middle, false),
        row<ResourceShopLayer>("ResourceShopLayer", Base::Middle, false),
        row<UpgradeBuildingShopLayer>("UpgradeBuildingShopLayer", Base::Middle, false),
        row<RemoveGemLayer>("RemoveGemLayer", Base::Middle, false),
        row<GiftModeLayer>("GiftModeLayer", Base::Middle, false),
        row<ChangeNameLayer>("ChangeNameLayer", Base::Middle, true),
        row<BoostLayer>("BoostLayer", Base::Middle, false),
        row<NewEventAllianceMemberInfoDialog>("NewEventAllianceMemberInfoDialog", Base::NodeLayer, false),
        row<OnlinePrizeRewardDialog>("OnlinePrizeRewardDialog", Base::NodeLayer, false),
        row<OnlinePrizeRegisterDialog>("OnlinePrizeRegisterDialog", Base::NodeLayer, false),
        row<WorldMapGoDialog>("WorldMapGoDialog", Base::NodeLayer, false),
        row<VipBoxRewardDialog>("VipBoxRewardDialog", Base::NodeLayer, false),
        row<TaskLayer>("TaskLayer", Base::Middle, false),
        row<TaskDetailLayer>("TaskDetailLayer", Base::Middle, false),
        row<VipLayer>("VipLayer", Base::Middle, false),
        row<VipInfoPageLayer>("VipInfoPageLayer", Base::Middle, false),
        row<VipItemLayer>("VipItemLayer", Base::Middle, false),
        row<TickTaskLayer>("TickTaskLayer", Base::Middle, false),
        row<NewEventEntranceLayer>("NewEventEntranceLayer", Base::Middle, false),
        row<NewEventLayer>("NewEventLayer", Base::Middle, false),
        row<NewEventAllianceMemberLayer>("NewEventAllianceMemberLayer", Base::Middle, false),
        row<RechargeLayer>("RechargeLayer", Base::Middle, false),
        row<RankCategoryLayer>("RankCategoryLayer", Base::Middle, false),
        row<RankLayer>("RankLayer", Base::Middle, false),
        row<SettingLayer>("SettingLayer", Base::Middle, false),
        row<SettingLanguageLayer>("SettingLanguageLayer", Base::Middle, false),
        row<SettingTranslationLayer>("SettingTranslationLayer", Base::Middle, false),
        row<SettingPushLayer>("SettingPushLayer", Base::Middle, false),
        row<SettingHelpLayer>("SettingHelpLayer", Base::Middle, false),
        row<SettingSoundLayer>("SettingSoundLayer", Base::Middle, false),
        row<SettingBlacklistLayer>("SettingBlacklistLayer", Base::Middle, false),
        row<SettingSocialLayer>("SettingSocialLayer", Base::Middle, false),
        row<SettingChangeServerLayer>("SettingChangeServerLayer", Base::Middle, false),
        row<SettingSearchLayer>("SettingSearchLayer", Base::Middle, false),
    };
    return rows;
}

// The UI facade, a process singleton that the account screens reach as they
// are made, and the platform SDK facade of the engine life, which the game
// makes at launch, exist before the counts, so that only screens are counted.
class ScreenTable : public StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        UIManager::getInstance();
        VUVIVO::getInstance();
        // The global settings too, which the alliance management menu reads.
        isNewAllianceNewsAnnouncement();
    }
};

TEST_F(ScreenTable, TheTableHoldsEveryScreenOnce) {
    std::vector<std::string> names;
    for (const ScreenRow& screen : screens()) names.emplace_back(screen.name);
    std::sort(names.begin(), names.end());
    EXPECT_EQ(std::adjacent_find(names.begin(), names.end()), names.end());
}

TEST_F(ScreenTable, EveryScreenStandsOnItsOwnBase) {
    for (const ScreenRow& screen : screens()) {
        SCOPED_TRACE(screen.name);
        TouchChainNode* made = screen.create();
        ASSERT_NE(made, nullptr);
        const bool middle = screen.base == Base::Middle || screen.base == Base::MailOverview;
        EXPECT_EQ(dynamic_cast<TouchChainMiddleLayer*>(made) != nullptr, middle);
        EXPECT_EQ(dynamic_cast<TouchChainOwner*>(made) != nullptr, middle);
        EXPECT_EQ(dynamic_cast<MailOverviewBaseLayer*>(made) != nullptr, screen.base == Base::MailOverview);
        EXPECT_EQ(dynamic_cast<TouchChainNodeLayer*>(made) != nullptr, screen.base == Base::NodeLayer);
        EXPECT_EQ(dynamic_cast<ScrollLayer*>(made) != nullptr, screen.base == Base::Scroll);
        EXPECT_EQ(dynamic_cast<ZoomScrollLayer*>(made), nullptr);
        EXPECT_EQ(dynamic_cast<engine::EditBoxDelegate*>(made) != nullptr, screen.editBox);
    }
}

// The children a fresh screen makes of its own, beside a scroll screen's
// scroll view; a screen not named makes none.
const std::map<std::string, std::size_t> kOwnChildren = {
    {"NewAllianceSearchLayer", 3},  // the find tab: its paging bar, alliance list and dim layer
    {"NewJoinInvitationLayer", 2},  // the applications and invitations tab: its pager and invitations list
    {"AllianceNewsLayer", 2},  // its announcement box and its news list
    {"NewAllianceMemberLayer", 2},  // the member list: its dim layer and table
    {"NewAllianceWarLayer", 2},  // the war list: its dim layer and tab bar
    {"NewAllianceWarDetailLayer", 1},  // its window mask
    {"RankLayer", 2},  // the list and the mask
    {"RankCategoryLayer", 2},  // the list and the mask
    {"RechargeLayer", 1},  // the mask
    {"CasinoLotteryLayer", 1},  // the node its draw spinner goes on
    {"SettingLayer", 1},  // the list
    {"SettingPushLayer", 1},  // the list
    {"SettingLanguageLayer", 2},  // the list and the dim layer
    {"SettingTranslationLayer", 2},  // the list and the dim layer
    {"SettingSocialLayer", 2},  // the list and the dim layer
    {"SettingBlacklistLayer", 1},  // the list
    {"SettingChangeServerLayer", 1},  // the dim layer
    {"MailAddLordLayer", 2},  // the tab bar and the list
    {"CombineLayer", 2},  // the grid and the panel
    {"MailWriteAttachmentLayer", 1},  // the bookmark list
    {"MailDetailLayer", 3},  // the menu bar, the title and the body
    {"MailAllianceInvitationLayer", 2},  // the menu bar and the title
    {"MailSystemRewardLayer", 3},  // the menu bar, the title and the body
    {"MailTutorialLayer", 3},  // the menu bar, the title and the body
    {"NewMailReportLayer", 1},  // the menu bar
    {"MailReportResourceGatherLayer", 1},  // the dim layer
    {"MailOverviewLayer", 2},  // the command bar and the dim layer
    {"MailReplyOverviewLayer", 2},  // the command bar and the dim layer
    {"NewEquipmentForgeLayer", 2},  // the mask and the forge panel
    {"RecipeCategoryLayer", 1},  // the mask
    {"InventoryLayer", 1},  // the mask
    {"EquipmentLayer", 1},  // the mask
    {"GemMaterialInventoryLayer", 1},  // the mask
    {"IronSimithPopupLayer", 1},  // the mask
    {"MarchQueueLayer", 1},  // the march list's request mask, beside its scroll view
    {"NewBuildingLayer", 1},  // the build screen's request mask
    {"WorldKingdomCityLayer", 1},  // its title table
    {"WorldKingdomTitleLayer", 1},  // its title table
    {"WorldBookmarkLayer", 1},  // its table
    {"WorldBattleLayer", 1},  // the march setup's request mask
    {"NewAllianceLanguageLayer", 1},  // the language picker's list
    {"NewAllianceFlagLayer", 1},  // the flag editor's list
    {"NewAllianceCommentLayer", 1},  // the comment board's dim mask
    {"NewAllianceGiftLayer", 1},  // the gift screen's dim mask
    {"NewAlliancePopupLayer", 1},  // its mask
    {"NewAllianceLayer", 1},  // the alliance home's dim mask
    {"AllianceManageProfileLayer", 1},  // the profile's description
    {"AllianceManageMemberLayer", 1},  // the member management list's dim layer
    {"AllianceManageTransferLayer", 1},  // the leadership transfer's member list
    {"NewAllianceManageLayer", 1},  // the management menu's list
    {"NewAllianceRankLayer", 1},  // the rank privileges' list
    {"AllianceManageInfoLayer", 1},  // the rename screen's list
    {"AllianceManageLanguageLayer", 1},  // the language list
    {"NewAllianceRackLayer", 1},  // the shop rack's mask
    {"NewAllianceSummaryLayer", 1},  // the summary's dimmer
    {"NewAllianceShopHistoryLayer", 1},  // its first tab's list
    {"NewBuildingDetailPopupLayer", 1},  // its mask
    {"VipBoxRewardDialog", 1},  // the dialog's dim layer
    {"NewBuildingUpgradeLayer", 1},  // the building frame's dim layer
    {"NewLordInfoLayer", 1},  // the dim mask
    {"WriteUserCommentLayer", 1},  // the dim mask
    {"TickTaskLayer", 1},  // the timed tasks' list
    {"VipItemLayer", 1},  // the dim layer
    {"VipInfoPageLayer", 1},  // the privileges' page view
    {"ItemLayer", 1},  // the dim layer
    {"ItemPurchaseLayer", 1},  // the buy-what-is-missing screen's dim layer
    {"ItemResourceLayer", 1},  // the dim layer
    {"UpgradeBuildingShopLayer", 1},  // the upgrade item shop's bundle list
    {"OnlinePrizeRewardDialog", 1},  // the dialog's dim layer
    {"OnlinePrizeRegisterDialog", 1},  // the binding prize dialog's dim layer
    {"NewEventAllianceMemberInfoDialog", 1},  // the member score dialog's dim layer
    {"WorldMapGoDialog", 1},  // the go-to dialog's dim layer
};

TEST_F(ScreenTable, AFreshScreenIsEnabledVisibleAndUnplaced) {
    for (const ScreenRow& screen : screens()) {
        SCOPED_TRACE(screen.name);
        TouchChainNode* made = screen.create();
        ASSERT_NE(made, nullptr);
        // Tag, z-order and priority are the registry's to give.
        EXPECT_EQ(made->getTouchChainPriority(), 0);
        EXPECT_EQ(made->getTag(), engine::Node::kInvalidTag);
        EXPECT_EQ(made->getParent(), nullptr);
        EXPECT_TRUE(made->isTouchChainEnabled());
        EXPECT_TRUE(made->isVisible());
        EXPECT_FALSE(made->isTouchBeganSwallowing());
        EXPECT_FALSE(made->isTouchMovedSwallowing());
        EXPECT_FALSE(made->isTouchEndedSwallowing());
        EXPECT_FALSE(made->isRemoveableOnHide());
        EXPECT_FALSE(made->isWindowShowing());
        // The shop history asks for its first tab's list from its init; with
        // no connection nothing goes, so no wait stands either.
        EXPECT_FALSE(made->isRequesting());
        // Construction and init load nothing: only a list's own scroll view
        // and what the table below names (the march list's background only
        // where its layout is found).
        const auto own = kOwnChildren.find(screen.name);
        const std::size_t ownCount = own == kOwnChildren.end() ? 0u : own->second;
        EXPECT_EQ(made->getChildrenCount(), (screen.base == Base::Scroll ? 1u : 0u) + ownCount);
    }
}

// What a fresh screen shows and says of itself, as made and after its first
// frames on the stage, the same as recorded.
TEST_F(ScreenTable, AFreshScreenStartsAsRecorded) {
    recorded_states::States seen;
    for (const ScreenRow& screen : screens()) {
        TouchChainNode* made = screen.create();
        ASSERT_NE(made, nullptr) << screen.name;
        const auto exposed = [made] {
            std::string line = "children " + std::to_string(made->getChildrenCount());
            line += " priority " + std::to_string(made->getTouchChainPriority());
            for (const bool flag :
                 {made->isTouchChainEnabled(), made->isVisible(), made->isTouchBeganSwallowing(),
                  made->isTouchMovedSwallowing(), made->isTouchEndedSwallowing(), made->isRemoveableOnHide(),
                  made->isWindowShowing(), made->isRequesting()}) {
                line += flag ? " 1" : " 0";
            }
            return line + "\n";
        };
        std::string state = "made: " + exposed() + made->dump();
        scene->addChild(made);
        made->onShow();
        step(1.0f / 60, 3);
        state += "shown: " + exposed() + made->dump();
        seen[screen.name] = state;
        scene->removeChild(made);
        step(1.0f / 60);
    }
    recorded_states::expectAsRecorded(std::string(KC_TEST_FIXTURES) + "/screens/fresh_screens.txt", seen);
}

TEST_F(ScreenTable, HooksOfAFreshScreenAreHarmless) {
    for (const ScreenRow& screen : screens()) {
        SCOPED_TRACE(screen.name);
        TouchChainNode* made = screen.create();
        ASSERT_NE(made, nullptr);
        scene->addChild(made);
        made->onShow();
        made->onHide();
        made->onShow();
        EXPECT_FALSE(made->onGuideClick(nullptr));
        step(1.0f / 60, 3);
        scene->removeChild(made);
    }
    step(1.0f / 60);
}

TEST_F(ScreenTable, TwoCreatesMakeTwoScreens) {
    for (const ScreenRow& screen : screens()) {
        SCOPED_TRACE(screen.name);
        TouchChainNode* first = screen.create();
        TouchChainNode* second = screen.create();
        ASSERT_NE(first, nullptr);
        EXPECT_NE(first, second);
    }
}

TEST_F(ScreenTable, AScreenNobodyKeepsIsGoneAtTheEndOfTheFrame) {
    step(1.0f / 60);
    for (const ScreenRow& screen : screens()) {
        SCOPED_TRACE(screen.name);
        const std::size_t before = engine::RefCounted::liveObjectCount();
        ASSERT_NE(screen.create(), nullptr);
        EXPECT_GT(engine::RefCounted::liveObjectCount(), before);
        step(1.0f / 60);
        EXPECT_EQ(engine::RefCounted::liveObjectCount(), before);
    }
}

TEST_F(ScreenTable, OpeningAndClosingLeavesTheLiveCountAsItWas) {
    step(1.0f / 60);
    const std::size_t before = engine::RefCounted::liveObjectCount();
    for (int round = 0; round < 20; ++round) {
        for (const ScreenRow& screen : screens()) {
            TouchChainNode* made = screen.create();
            ASSERT_NE(made, nullptr) << screen.name;
            scene->addChild(made);
            made->onShow();
        }
        step(1.0f / 60);
        scene->removeAllChildren();
        step(1.0f / 60);
        ASSERT_EQ(engine::RefCounted::liveObjectCount(), before) << "round " << round;
    }
}

}  // namespace
