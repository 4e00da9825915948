// The main scene's screen registry: every screen found or created once by its
// fixed tag, and opened and closed over and over without leaving anything
// behind.

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "2d/Node.h"
#include "Data/Building/Building.h"
#include "MainSceneStage.h"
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
#include "View/CommonPopupLayer.h"
#include "View/Dialog/NewEventAllianceMemberInfoDialog.h"
#include "View/Dialog/OnlinePrizeRegisterDialog.h"
#include "View/Dialog/OnlinePrizeRewardDialog.h"
#include "View/Dialog/VipBoxRewardDialog.h"
#include "View/Dialog/WorldMapGoDialog.h"
#include "View/Event/NewEventAllianceMemberLayer.h"
#include "View/Event/NewEventEntranceLayer.h"
#include "View/Event/NewEventLayer.h"
#include "View/Guide/NewTutorialLayer.h"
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
#include "View/Mail/MailOverviewLayer.h"
#include "View/Mail/MailReplyOverviewLayer.h"
#include "View/Mail/NewMailLayer.h"
#include "View/Mail/Report/MailReportResourceGatherLayer.h"
#include "View/Mail/Report/NewMailReportLayer.h"
#include "View/Mail/System/MailSystemRewardLayer.h"
#include "View/Mail/Tutorial/MailTutorialLayer.h"
#include "View/Main/PopupLayer.h"
#include "View/Menu/MarchQueueLayer.h"
#include "View/Menu/MenuBottomLayer.h"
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
#include "View/Vip/VipInfoPageLayer.h"
#include "View/Vip/VipItemLayer.h"
#include "View/Vip/VipLayer.h"
#include "View/World/Battle/WorldBattleLayer.h"
#include "View/World/Bookmark/WorldBookmarkLayer.h"
#include "View/World/KingdomCity/WorldKingdomCityLayer.h"
#include "View/World/KingdomCity/WorldKingdomTitleLayer.h"

namespace scene_test {
namespace {

// One row of the registry: the tag its screen must carry, how a caller gets
// it (its getter, or its opener for the screens found or created there), how
// it is opened, and whether a node is of the row's class.
struct Row {
    // Label for the failure messages and traces of the loops below. It must be unique, or a
    // failing row could not be told from its namesake.
    std::string name;
    // Beyond finding the child, this number is also the expected z-order and touch chain priority
    // of the screen, so one value in the row settles three properties. NewMailLayer, for example,
    // must have 420 for each of them.
    int tag;
    // Returns the screen as its touch chain base so that rows of different classes fit one
    // signature. For rows made by byOpener this call also opens the screen, with the hiding of
    // other screens that an opener brings, so it is not a plain lookup there.
    std::function<TouchChainNode*(MainScene&)> get;
    // Brings the screen up the way the game's callers do, with fixed sample arguments where the
    // opener needs some. The repeated open and close test runs this and never the get function.
    std::function<void(MainScene&)> open;
    // Keeps the class check after the concrete type is gone from the row. A tag match alone would
    // not prove that the right class was created.
    std::function<bool(engine::Node*)> isOwn;
};

// Turns a class known at compile time into a check that can be stored in a Row. The type has to be
// named by the caller, as it appears in no parameter.
template <typename Screen>
std::function<bool(engine::Node*)> isA() {
    // A dynamic_cast of null gives null, so an absent node is reported as not of the class instead
    // of causing a failure here. Subclasses of Screen pass as well.
    return [](engine::Node* node) { return dynamic_cast<Screen*>(node) != nullptr; };
}

// Builds a row for a screen with a getter of its own. The getter's return type has to match the
// class named in the call, so pairing a row with the getter of another class does not compile.
template <typename Screen>
Row byGetter(const char* name, int tag, Screen* (MainScene::*getter)(), std::function<void(MainScene&)> open) {
    // The wrapper stores the member pointer and receives the scene at each call. Converting the
    // result to TouchChainNode needs the full class definition, which is why a new row also needs
    // its header included above.
    return Row{name, tag, [getter](MainScene& s) -> TouchChainNode* { return (s.*getter)(); }, std::move(open),
               isA<Screen>()};
}

// A screen without an opener is shown by its caller: getter, then shown.
template <typename Screen>
std::function<void(MainScene&)> showOnly(Screen* (MainScene::*getter)()) {
    // Only the member pointer is captured. The rows are kept in a static table while each test has
    // its own scene, so a captured scene pointer would dangle after the first test that used it.
    return [getter](MainScene& s) {
        // The getter creates the screen when it is absent, so this call may be what adds it to the
        // scene. If it gives null, nothing is shown and the lambda returns quietly.
        if (Screen* screen = (s.*getter)()) {
            // A getter leaves a found screen as it is, hidden or not, so visibility and touch have
            // to be switched on here. Both are set before onShow, so the screen is already visible
            // and in touch when its own showing code runs.
            screen->setVisible(true);
            screen->setTouchChainEnabled(true);
            screen->onShow();
        }
    };
}

// The screens whose opener finds or creates them: the opener is their getter.
template <typename Screen>
Row byOpener(const char* name, int tag, std::function<void(MainScene&)> open) {
    // Builds a row for a screen reached through its opener. There is no getter whose type could be
    // checked by the compiler, so the class and the tag are only verified when the row is run.
    return Row{name, tag,
               [open, tag](MainScene& s) -> TouchChainNode* {
                   // Opening comes first, since it creates the screen on the first call and finds
                   // it on later ones. Looking up the tag before this would give null for a screen
                   // not yet made.
                   open(s);
                   // Reading the child back by tag ties the row's number to what the opener really
                   // used. A wrong tag or a child of another class gives null, which fails the
                   // caller's assertion instead of passing unnoticed.
                   return dynamic_cast<Screen*>(s.getChildByTag(tag));
               },
               open, isA<Screen>()};
}

// The one table behind the row tests: one test checks its tags and names, one runs the getters,
// and one opens and closes the screens in rounds. A row added here is picked up by all three
// without further code.
const std::vector<Row>& registry() {
    // Built on the first call and then shared by the later tests in the process, so rows must hold
    // nothing that belongs to one scene. The order follows the tags only roughly, with 820 before
    // 810 and the opener rows last, and lookups do not depend on it. The building row passes a new
    // Building because that opener refuses null, and the alliance popup row uses showOnly because
    // it has no opener in the table. A new screen needs a row here and a higher expected count in
    // the first test.
    static const std::vector<Row> rows = {
        byGetter<ItemLayer>("ItemLayer", 30, &MainScene::getItemLayer, [](MainScene& s) { s.showItemLayer(); }),
        byGetter<NewBuildingLayer>("NewBuildingLayer", 51, &MainScene::getNewBuildingLayer,
                                   [](MainScene& s) { s.showNewBuildingLayer(std::make_shared<Building>()); }),
        byGetter<BuildingHeadquartersBuffLayer>("BuildingHeadquartersBuffLayer", 52,
                                                &MainScene::getBuildingHeadquartersBuffLayer,
                                                [](MainScene& s) { s.showBuildingHeadquartersBuffLayer(); }),
        byGetter<WorldBookmarkLayer>("WorldBookmarkLayer", 160, &MainScene::getWorldBookmarkLayer,
                                     [](MainScene& s) { s.showWorldBookmarkLayer(); }),
        byGetter<RechargeLayer>("RechargeLayer", 170, &MainScene::getRechargeLayer,
                                [](MainScene& s) { s.showRechargeLayer(); }),
        byGetter<MarchQueueLayer>("MarchQueueLayer", 180, &MainScene::getMarchQueueLayer,
                                  [](MainScene& s) { s.showMarchQueueLayer(); }),
        byGetter<TaskLayer>("TaskLayer", 190, &MainScene::getTaskLayer, [](MainScene& s) { s.showTaskLayer(); }),
        byGetter<TaskDetailLayer>("TaskDetailLayer", 200, &MainScene::getTaskDetailLayer,
                                  [](MainScene& s) { s.showTaskDetailLayer(); }),
        byGetter<ChatLayer>("ChatLayer", 210, &MainScene::getChatLayer, [](MainScene& s) { s.showChatLayer(); }),
        byGetter<SettingLayer>("SettingLayer", 220, &MainScene::getSettingLayer,
                               [](MainScene& s) { s.showSettingLayer(); }),
        byGetter<WorldBattleLayer>("WorldBattleLayer", 290, &MainScene::getBattleLayer,
                                   [](MainScene& s) { s.showBattleLayer(); }),
        byGetter<NewEquipmentForgeLayer>("NewEquipmentForgeLayer", 300, &MainScene::getNewEquipmentForgeLayer,
                                         [](MainScene& s) { s.showNewEquipmentForgeLayer(); }),
        byGetter<NewPlaceInfoLayer>("NewPlaceInfoLayer", 320, &MainScene::getNewPlaceInfoLayer,
                                    [](MainScene& s) { s.showNewPlaceInfoLayer(); }),
        byGetter<NewMailLayer>("NewMailLayer", 420, &MainScene::getNewMailLayer,
                               [](MainScene& s) { s.showNewMailLayer(); }),
        byGetter<NewMailReportLayer>("NewMailReportLayer", 430, &MainScene::getNewMailReportLayer,
                                     [](MainScene& s) { s.showNewMailReportLayer(); }),
        byGetter<ResourceShopLayer>("ResourceShopLayer", 470, &MainScene::getResourceShopLayer,
                                    [](MainScene& s) { s.showResourceShopLayer(); }),
        byGetter<NewAllianceWarLayer>("NewAllianceWarLayer", 540, &MainScene::getNewAllianceWarLayer,
                                      [](MainScene& s) { s.showNewAllianceWarLayer(); }),
        byGetter<RankLayer>("RankLayer", 660, &MainScene::getRankLayer, [](MainScene& s) { s.showRankLayer(); }),
        byGetter<ItemPurchaseLayer>("ItemPurchaseLayer", 700, &MainScene::getItemPurchaseLayer,
                                    [](MainScene& s) { s.showItemPurchaseLayer(); }),
        byGetter<UpgradeBuildingShopLayer>("UpgradeBuildingShopLayer", 710, &MainScene::getUpgradeBuildingShopLayer,
                                           [](MainScene& s) { s.showUpgradeBuildingShopLayer(); }),
        byGetter<BuildingResearchLayer>("BuildingResearchLayer", 780, &MainScene::getBuildingResearchLayer,
                                        [](MainScene& s) { s.showBuildingResearchLayer(); }),
        byGetter<SettingLanguageLayer>("SettingLanguageLayer", 800, &MainScene::getSettingLanguageLayer,
                                       [](MainScene& s) { s.showSettingLanguageLayer(); }),
        byGetter<SettingPushLayer>("SettingPushLayer", 820, &MainScene::getSettingPushLayer,
                                   [](MainScene& s) { s.showSettingPushLayer(); }),
        byGetter<SettingTranslationLayer>("SettingTranslationLayer", 810, &MainScene::getSettingTranslationLayer,
                                          [](MainScene& s) { s.showSettingTranslationLayer(); }),
        byGetter<SettingHelpLayer>("SettingHelpLayer", 840, &MainScene::getSettingHelpLayer,
                                   [](MainScene& s) { s.showSettingHelpLayer(); }),
        byGetter<SettingSoundLayer>("SettingSoundLayer", 850, &MainScene::getSettingSoundLayer,
                                    [](MainScene& s) { s.showSettingSoundLayer(); }),
        byGetter<SettingBlacklistLayer>("SettingBlacklistLayer", 860, &MainScene::getSettingBlacklistLayer,
                                        [](MainScene& s) { s.showSettingBlacklistLayer(); }),
        byGetter<SettingSocialLayer>("SettingSocialLayer", 870, &MainScene::getSettingSocialLayer,
                                     [](MainScene& s) { s.showSettingSocialLayer(); }),
        byGetter<NewAllianceWarDetailLayer>("NewAllianceWarDetailLayer", 880, &MainScene::getNewAllianceWarDetailLayer,
                                            [](MainScene& s) { s.showNewAllianceWarDetailLayer(); }),
        byGetter<RemoveGemLayer>("RemoveGemLayer", 900, &MainScene::getRemoveGemLayer,
                                 [](MainScene& s) { s.showRemoveGemLayer(); }),
        byGetter<BuildingConstructionListLayer>("BuildingConstructionListLayer", 950,
                                                &MainScene::getBuildingConstructionListLayer,
                                                [](MainScene& s) { s.showBuildingConstructionListLayer(); }),
        byGetter<NewBuildingUpgradeLayer>("NewBuildingUpgradeLayer", 970, &MainScene::getNewBuildingUpgradeLayer,
                                          [](MainScene& s) { s.showNewBuildingUpgradeLayer(); }),
        byGetter<MailOverviewLayer>("MailOverviewLayer", 1000, &MainScene::getMailOverviewLayer,
                                    [](MainScene& s) { s.showMailOverviewLayer(); }),
        byGetter<MailAllianceInvitationLayer>("MailAllianceInvitationLayer", 1010,
                                              &MainScene::getMailAllianceInvitationLayer,
                                              [](MainScene& s) { s.showMailAllianceInvitationLayer(); }),
        byGetter<MailTutorialLayer>("MailTutorialLayer", 1020, &MainScene::getMailTutorialLayer,
                                    [](MainScene& s) { s.showMailTutorialLayer(); }),
        byGetter<MailSystemRewardLayer>("MailSystemRewardLayer", 1030, &MainScene::getMailSystemRewardLayer,
                                        [](MainScene& s) { s.showMailSystemRewardLayer(); }),
        byGetter<MailWriteLayer>("MailWriteLayer", 1050, &MainScene::getMailWriteLayer,
                                 [](MainScene& s) { s.showMailWriteLayer(); }),
        byGetter<MailReportResourceGatherLayer>("MailReportResourceGatherLayer", 1060,
                                                &MainScene::getMailReportResourceGatherLayer,
                                                [](MainScene& s) { s.showMailReportResourceGatherLayer(); }),
        byGetter<MailAddLordLayer>("MailAddLordLayer", 1080, &MainScene::getMailAddLordLayer,
                                   [](MainScene& s) { s.showMailAddLordLayer(); }),
        byGetter<MailDetailLayer>("MailDetailLayer", 1090, &MainScene::getMailDetailLayer,
                                  [](MainScene& s) { s.showMailDetailLayer(); }),
        byGetter<MailWriteAttachmentLayer>("MailWriteAttachmentLayer", 1100, &MainScene::getMailWriteAttachmentLayer,
                                           [](MainScene& s) { s.showMailWriteAttachmentLayer(); }),
        byGetter<MailReplyOverviewLayer>("MailReplyOverviewLayer", 1110, &MainScene::getMailReplyOverviewLayer,
                                         [](MainScene& s) { s.showMailReplyOverviewLayer(); }),
        byGetter<NewAllianceLayer>("NewAllianceLayer", 1130, &MainScene::getNewAllianceLayer,
                                   [](MainScene& s) { s.showNewAllianceLayer(); }),
        byGetter<NewAllianceCommentLayer>("NewAllianceCommentLayer", 1132, &MainScene::getNewAllianceCommentLayer,
                                          [](MainScene& s) { s.showNewAllianceCommentLayer("a1"); }),
        byGetter<NewAllianceCommentWriteLayer>("NewAllianceCommentWriteLayer", 1133,
                                               &MainScene::getNewAllianceCommentWriteLayer,
                                               [](MainScene& s) { s.showNewAllianceCommentWriteLayer("a1"); }),
        byGetter<NewAllianceGiftLayer>("NewAllianceGiftLayer", 1134, &MainScene::getNewAllianceGiftLayer,
                                       [](MainScene& s) { s.showNewAllianceGiftLayer(); }),
        byGetter<NewAllianceHelpLayer>("NewAllianceHelpLayer", 1135, &MainScene::getNewAllianceHelpLayer,
                                       [](MainScene& s) { s.showNewAllianceHelpLayer(); }),
        byGetter<NewAllianceMemberLayer>("NewAllianceMemberLayer", 1140, &MainScene::getNewAllianceMemberLayer,
                                         [](MainScene& s) { s.showNewAllianceMemberLayer(); }),
        byGetter<NewAllianceCaravanLayer>("NewAllianceCaravanLayer", 1150, &MainScene::getNewAllianceCaravanLayer,
                                          [](MainScene& s) { s.showNewAllianceCaravanLayer("a1"); }),
        byGetter<NewAllianceSummaryLayer>("NewAllianceSummaryLayer", 1155, &MainScene::getNewAllianceSummaryLayer,
                                          [](MainScene& s) { s.showNewAllianceSummaryLayer("a1"); }),
        byGetter<NewAllianceManageLayer>("NewAllianceManageLayer", 1156, &MainScene::getNewAllianceManageLayer,
                                         [](MainScene& s) { s.showNewAllianceManageLayer(); }),
        byGetter<NewAllianceSearchLayer>("NewAllianceSearchLayer", 1160, &MainScene::getNewAllianceSearchLayer,
                                         [](MainScene& s) { s.showNewAllianceSearchLayer(); }),
        byGetter<NewJoinAllianceLayer>("NewJoinAllianceLayer", 1161, &MainScene::getNewJoinAllianceLayer,
                                       [](MainScene& s) { s.showNewJoinAllianceLayer(true); }),
        byGetter<NewAllianceLanguageLayer>("NewAllianceLanguageLayer", 1170, &MainScene::getNewAllianceLanguageLayer,
                                           [](MainScene& s) { s.showNewAllianceLanguageLayer(); }),
        byGetter<NewAllianceFlagLayer>("NewAllianceFlagLayer", 1180, &MainScene::getNewAllianceFlagLayer,
                                       [](MainScene& s) { s.showNewAllianceFlagLayer(); }),
        byGetter<NewAllianceShopLayer>("NewAllianceShopLayer", 1190, &MainScene::getNewAllianceShopLayer,
                                       [](MainScene& s) { s.showNewAllianceShopLayer(); }),
        byGetter<NewAllianceRackLayer>("NewAllianceRackLayer", 1200, &MainScene::getNewAllianceRackLayer,
                                       [](MainScene& s) { s.showNewAllianceRackLayer(); }),
        byGetter<NewAllianceShopHistoryLayer>("NewAllianceShopHistoryLayer", 1230,
                                              &MainScene::getNewAllianceShopHistoryLayer,
                                              [](MainScene& s) { s.showNewAllianceShopHistoryLayer(); }),
        byGetter<NewAllianceInvitationLayer>("NewAllianceInvitationLayer", 1240,
                                             &MainScene::getNewAllianceInvitationlayer,
                                             [](MainScene& s) { s.showNewAllianceInvitationLayer(); }),
        byGetter<AllianceManageProfileLayer>("AllianceManageProfileLayer", 1250,
                                             &MainScene::getAllianceManageProfileLayer,
                                             [](MainScene& s) { s.showAllianceManageProfileLayer(); }),
        byGetter<NewLordInfoLayer>("NewLordInfoLayer", 1260, &MainScene::getNewLordInfoLayer,
                                   [](MainScene& s) { s.showNewLordInfoLayer(); }),
        byGetter<NewAllianceRankLayer>("NewAllianceRankLayer", 1270, &MainScene::getAllianceManageRankLayer,
                                       [](MainScene& s) { s.showAllianceManageRankLayer(); }),
        byGetter<AllianceBlacklistLayer>("AllianceBlacklistLayer", 1280, &MainScene::getAllianceBlacklistLayer,
                                         [](MainScene& s) { s.showAllianceBlacklistLayer(); }),
        byGetter<AllianceBlacklistSearchLayer>("AllianceBlacklistSearchLayer", 1290,
                                               &MainScene::getAllianceBlacklistSearchLayer,
                                               [](MainScene& s) { s.showAllianceBlacklistSearchLayer(); }),
        byGetter<AllianceManageDescLayer>("AllianceManageDescLayer", 1300, &MainScene::getAllianceManageDescLayer,
                                          [](MainScene& s) { s.showAllianceManageDescLayer(); }),
        byGetter<AllianceManageMemberLayer>("AllianceManageMemberLayer", 1310, &MainScene::getAllianceManageMemberLayer,
                                            [](MainScene& s) { s.showAllianceManageMemberLayer(); }),
        byGetter<AllianceManageLanguageLayer>("AllianceManageLanguageLayer", 1320,
                                              &MainScene::getAllianceManageLanguageLayer,
                                              [](MainScene& s) { s.showAllianceManageLanguageLayer(); }),
        byGetter<AllianceManageFlagLayer>("AllianceManageFlagLayer", 1330, &MainScene::getAllianceManageFlagLayer,
                                          [](MainScene& s) { s.showAllianceManageFlagLayer(); }),
        byGetter<AllianceManageInfoLayer>("AllianceManageInfoLayer", 1340, &MainScene::getAllianceManageInfoLayer,
                                          [](MainScene& s) { s.showAllianceManageInfoLayer(); }),
        byGetter<AllianceManageRecruitLayer>("AllianceManageRecruitLayer", 1350,
                                             &MainScene::getAllianceManageRecruitLayer,
                                             [](MainScene& s) { s.showAllianceManageRecruitLayer(); }),
        byGetter<AllianceManageDismissLayer>("AllianceManageDismissLayer", 1360,
                                             &MainScene::getAllianceManageDismissLayer,
                                             [](MainScene& s) { s.showAllianceManageDismissLayer(); }),
        byGetter<AllianceManageTransferLayer>("AllianceManageTransferLayer", 1370,
                                              &MainScene::getAllianceManageTransferLayer,
                                              [](MainScene& s) { s.showAllianceManageTransferLayer(); }),
        byGetter<AllianceManageQuitLayer>("AllianceManageQuitLayer", 1371, &MainScene::getAllianceManageQuitLayer,
                                          [](MainScene& s) { s.showAllianceManageQuitLayer(); }),
        byGetter<VipLayer>("VipLayer", 1380, &MainScene::getVipLayer, [](MainScene& s) { s.showVipLayer(); }),
        byGetter<VipInfoPageLayer>("VipInfoPageLayer", 1390, &MainScene::getVipInfoPageLayer,
                                   [](MainScene& s) { s.showVipInfoPageLayer(); }),
        byGetter<VipItemLayer>("VipItemLayer", 1400, &MainScene::getVipItemLayer,
                               [](MainScene& s) { s.showVipItemLayer(); }),
        byGetter<ItemResourceLayer>("ItemResourceLayer", 1420, &MainScene::getItemResourceLayer,
                                    [](MainScene& s) { s.showItemResourceLayer(); }),
        byGetter<TickTaskLayer>("TickTaskLayer", 1430, &MainScene::getTickTaskLayer,
                                [](MainScene& s) { s.showTickTaskLayer(); }),
        byGetter<RecipeCategoryLayer>("RecipeCategoryLayer", 1440, &MainScene::getRecipeCategoryLayer,
                                      [](MainScene& s) { s.showRecipeCategoryLayer(); }),
        byGetter<RecipeLayer>("RecipeLayer", 1450, &MainScene::getRecipeLayer,
                              [](MainScene& s) { s.showRecipeLayer(); }),
        byGetter<NewBuildingTowerInfoLayer>("NewBuildingTowerInfoLayer", 1460, &MainScene::getNewBuildingTowerInfoLayer,
                                            [](MainScene& s) { s.showNewBuildingTowerInfoLayer(); }),
        byGetter<CombineLayer>("CombineLayer", 1461, &MainScene::getCombineLayer,
                               [](MainScene& s) { s.showCombineLayer(); }),
        byGetter<InventoryLayer>("InventoryLayer", 1470, &MainScene::getInventoryLayer,
                                 [](MainScene& s) { s.showInventoryLayer(); }),
        byGetter<EquipmentLayer>("EquipmentLayer", 1480, &MainScene::getEquipmentLayer,
                                 [](MainScene& s) { s.showEquipmentLayer(); }),
        byGetter<GemMaterialInventoryLayer>("GemMaterialInventoryLayer", 1490, &MainScene::getGemMaterialInventoryLayer,
                                            [](MainScene& s) { s.showGemMaterialInventoryLayer(); }),
        byGetter<SpecialRecipeLayer>("SpecialRecipeLayer", 1500, &MainScene::getSpecialRecipeLayer,
                                     [](MainScene& s) { s.showSpecialRecipeLayer(); }),
        byGetter<NewBuildingPrisonInfoLayer>("NewBuildingPrisonInfoLayer", 1501,
                                             &MainScene::getNewBuildingPrisonInfoLayer,
                                             [](MainScene& s) { s.showNewBuildingPrisonInfoLayer(); }),
        byGetter<NewEventEntranceLayer>("NewEventEntranceLayer", 1510, &MainScene::getNewEventEntranceLayer,
                                        [](MainScene& s) { s.showNewEventEntranceLayer(); }),
        byGetter<NewEventLayer>("NewEventLayer", 1520, &MainScene::getNewEventLayer,
                                [](MainScene& s) { s.showNewEventLayer(); }),
        byGetter<ChangeNameLayer>("ChangeNameLayer", 1530, &MainScene::getChangeNameLayer,
                                  [](MainScene& s) { s.showChangeNameLayer(); }),
        byGetter<BoostLayer>("BoostLayer", 1540, &MainScene::getBoostLayer, [](MainScene& s) { s.showBoostLayer(); }),
        byGetter<LordHeadsLayer>("LordHeadsLayer", 1550, &MainScene::getLordHeadsLayer,
                                 [](MainScene& s) { s.showLordHeadsLayer(); }),
        byGetter<NewEventAllianceMemberLayer>("NewEventAllianceMemberLayer", 1570,
                                              &MainScene::getNewEventAllianceMemberLayer,
                                              [](MainScene& s) { s.showNewEventAllianceMemberLayer(); }),
        byGetter<GraveLayer>("GraveLayer", 1580, &MainScene::getGraveLayer, [](MainScene& s) { s.showGraveLayer(); }),
        byGetter<LordBoostsLayer>("LordBoostsLayer", 1610, &MainScene::getLordBoostsLayer,
                                  [](MainScene& s) { s.showLordBoostsLayer(); }),
        byGetter<UserCommentLayer>("UserCommentLayer", 1620, &MainScene::getUserCommentLayer,
                                   [](MainScene& s) { s.showUserCommentLayer(); }),
        byGetter<WriteUserCommentLayer>("WriteUserCommentLayer", 1630, &MainScene::getWriteUserCommentLayer,
                                        [](MainScene& s) { s.showWriteUserCommentLayer(); }),
        byGetter<JUXAccountLayer>("JUXAccountLayer", 1640, &MainScene::getJUXAccountLayer,
                                  [](MainScene& s) { s.showJUXAccountLayer(); }),
        byGetter<ModifyEmailLayer>("ModifyEmailLayer", 1650, &MainScene::getModifyEmailLayer,
                                   [](MainScene& s) { s.showModifyEmailLayer(); }),
        byGetter<JUXAccountPinCodeLayer>("JUXAccountPinCodeLayer", 1660, &MainScene::getJUXAccountPinCodeLayer,
                                         [](MainScene& s) { s.showJUXAccountPinCodeLayer(); }),
        byGetter<RankCategoryLayer>("RankCategoryLayer", 1670, &MainScene::getRankCategoryLayer,
                                    [](MainScene& s) { s.showRankCategoryLayer(); }),
        byGetter<SettingChangeServerLayer>("SettingChangeServerLayer", 1690, &MainScene::getSettingChangeServerLayer,
                                           [](MainScene& s) { s.showSettingChangeServerLayer(); }),
        byGetter<NewAllianceFlagConfirmLayer>("NewAllianceFlagConfirmLayer", 1700,
                                              &MainScene::getNewAllianceFlagConfirmLayer,
                                              [](MainScene& s) { s.showNewAllianceFlagConfirmLayer(); }),
        byGetter<WorldKingdomTitleLayer>("WorldKingdomTitleLayer", 1720, &MainScene::getWorldKingdomTitleLayer,
                                         [](MainScene& s) { s.showWorldKingdomTitleLayer(); }),
        byGetter<SoldierDismissLayer>("SoldierDismissLayer", 9050, &MainScene::getSoldierDismissLayer,
                                      [](MainScene& s) { s.showSoldierDismissLayer(); }),
        byGetter<NewAlliancePopupLayer>("NewAlliancePopupLayer", 10011, &MainScene::getNewAlliancePopupLayer,
                                        showOnly<NewAlliancePopupLayer>(&MainScene::getNewAlliancePopupLayer)),
        byGetter<CommonPopupLayer>("CommonPopupLayer", 10021, &MainScene::getCommonPopupLayer,
                                   [](MainScene& s) { s.showCommonPopupLayer(); }),
        byGetter<NewBuildingDetailPopupLayer>("NewBuildingDetailPopupLayer", 10022,
                                              &MainScene::getNewBuildingDetailPopupLayer,
                                              [](MainScene& s) { s.showNewBuildingDetailPopupLayer(); }),
        byGetter<IronSimithPopupLayer>("IronSimithPopupLayer", 10023, &MainScene::getIronSimithPopupLayer,
                                       [](MainScene& s) { s.showIronSimithPopupLayer(); }),
        byGetter<NewEventAllianceMemberInfoDialog>("NewEventAllianceMemberInfoDialog", 20000,
                                                   &MainScene::getNewEventAllianceMemberInfoDialog,
                                                   [](MainScene& s) { s.showNewEventAllianceMemberInfoDialog(); }),
        byGetter<OnlinePrizeRewardDialog>("OnlinePrizeRewardDialog", 20030, &MainScene::getOnlinePrizeRewardDialog,
                                          [](MainScene& s) { s.showOnlinePrizeRewardDialog(); }),
        byGetter<WorldMapGoDialog>("WorldMapGoDialog", 20040, &MainScene::getWorldMapGoDialog,
                                   [](MainScene& s) { s.showWorldMapGoDialog(); }),
        byGetter<OnlinePrizeRegisterDialog>("OnlinePrizeRegisterDialog", 20050,
                                            &MainScene::getOnlinePrizeRegisterDialog,
                                            [](MainScene& s) { s.showOnlinePrizeRegisterDialog(); }),
        byGetter<VipBoxRewardDialog>("VipBoxRewardDialog", 20060, &MainScene::getVipBoxRewardDialog,
                                     [](MainScene& s) { s.showVipBoxRewardDialog(); }),
        byOpener<WorldKingdomCityLayer>("WorldKingdomCityLayer", 1710,
                                        [](MainScene& s) { s.showWorldKingdomCityLayer(3); }),
        byOpener<SettingSearchLayer>("SettingSearchLayer", 1730, [](MainScene& s) { s.showSettingSearchLayer(); }),
        byOpener<GiftModeLayer>("GiftModeLayer", 1740, [](MainScene& s) { s.showGiftModeLayer("u1", "Ann"); }),
        byOpener<AllianceNewsLayer>("AllianceNewsLayer", 1750, [](MainScene& s) { s.showAllianceNewsLayer(); }),
        byOpener<AllianceManageNewsAnnouncementLayer>(
            "AllianceManageNewsAnnouncementLayer", 1760,
            [](MainScene& s) { s.showAllianceManageNewsAnnouncementLayer(); }),
        byOpener<CasinoLotteryLayer>("CasinoLotteryLayer", 1755, [](MainScene& s) { s.showCasinoLotteryLayer(4); }),
    };
    return rows;
}

// Adds two views of the scene's touch chain to the stage. Being a child of the scene and being in
// the chain are separate facts, so the tests check both: a screen in only one of the two lists
// would be drawn without touches or get touches without being drawn.
class MainSceneRegistryTest : public SceneStage {
protected:
    // Compares addresses only and never reads through the argument, so it says whether this very
    // node is registered, not whether one with the same tag or priority is. A null argument
    // matches no real entry and gives false.
    bool inChain(engine::Node* node) {
        // The chain is fetched anew on each call, so the answer reflects openings and closings
        // made since the last one.
        for (TouchChainNode* n : scene->getChainNodes())
            if (n == node) return true;
        return false;
    }
    // Counts entries by priority instead of by address. As a screen's priority equals its tag, a
    // result of 2 for tag 420 would mean that the mail screen was registered twice or that a
    // second node claims its place, which inChain alone would not reveal.
    std::size_t chainNodesOf(int priority) {
        std::size_t count = 0;
        // Walks the whole chain without stopping at a match, because the callers need to tell one
        // entry from several.
        for (TouchChainNode* n : scene->getChainNodes())
            if (n->getTouchChainPriority() == priority) ++count;
        return count;
    }
};

// Checks the table itself before the other tests rely on it. It never touches the scene's screens,
// so a failure here points at a row and not at the scene.
TEST_F(MainSceneRegistryTest, EveryRowHasATagOfItsOwn) {
    std::set<int> tags;
    std::set<std::string> names;
    for (const Row& row : registry()) {
        // The second member of insert's result is false when the value was already in the set. Two
        // rows on one tag would make the later checks by tag and by priority meet the wrong
        // screen. The first row to use a tag passes, and the message names the one that repeats
        // it.
        EXPECT_TRUE(tags.insert(row.tag).second) << row.name << " shares tag " << row.tag;
        // A repeated name would usually be a row copied and not fully edited, which the tag check
        // misses when the tag was changed but the name was not.
        EXPECT_TRUE(names.insert(row.name).second) << row.name;
    }
    // Fixes the size of the table so that a row dropped by accident is noticed. The loops would
    // otherwise simply pass with fewer screens. The number has to be changed together with the
    // table.
    EXPECT_EQ(registry().size(), 120u);
}

// The first pass creates the screens one after another and keeps them in the scene, so each row is
// tested beside those before it. The second pass repeats the lookup with the full set present.
TEST_F(MainSceneRegistryTest, EveryGetterCreatesItsScreenOnceAtItsTagInTheChainAndShowsIt) {
    for (const Row& row : registry()) {
        SCOPED_TRACE(row.name);
        // Taken inside the loop because the scene grows by one screen with each row. A count taken
        // once before the loop would be right for the first row only.
        const std::size_t children = scene->getChildrenCount();
        const std::size_t chain = scene->getChainNodes().size();
        TouchChainNode* screen = row.get(*scene);
        // Stops the test on null, since the lines below read through the pointer. The trace set
        // above says which row it was.
        ASSERT_NE(screen, nullptr);
        // Checked through the row's own class test, because the static type here is only the
        // common base.
        EXPECT_TRUE(row.isOwn(screen));
        EXPECT_EQ(screen->getParent(), scene);
        EXPECT_EQ(screen->getTag(), row.tag);
        // The tag is used again as z-order and as touch priority, so drawing order and touch order
        // agree. A screen at 1380 and one at 190 are ranked the same way in both, and changing one
        // of the three values alone would break that.
        EXPECT_EQ(screen->getLocalZOrder(), row.tag);
        EXPECT_EQ(screen->getTouchChainPriority(), row.tag);
        // With anchor and position both at the origin, a screen's own coordinates coincide with
        // the scene's. A different anchor or offset would shift its whole content.
        EXPECT_EQ(screen->getAnchorPoint(), engine::Vec2(0, 0));
        EXPECT_EQ(screen->getPosition(), engine::Vec2(0, 0));
        // A newly created screen is shown without a separate show call. This holds for creation
        // only: a later test checks that a screen found hidden stays hidden.
        EXPECT_TRUE(shown(screen));
        EXPECT_TRUE(inChain(screen));
        // Together with the line above this proves that the single entry at this priority is the
        // screen itself and not a stray node beside it.
        EXPECT_EQ(chainNodesOf(row.tag), 1u);
        // The rise must be exactly one. Two would mean an extra node was added next to the screen,
        // and none would mean that an older screen was dropped while this one came in. For the
        // opener rows it also shows that opening hides the other screens but does not remove them.
        EXPECT_EQ(scene->getChildrenCount(), children + 1);
        // The chain has to grow in step with the children. A screen added to the chain twice would
        // pass the child count and fail here.
        EXPECT_EQ(scene->getChainNodes().size(), chain + 1);
        // A second call finds the same screen and makes nothing.
        EXPECT_EQ(row.get(*scene), screen);
        // Compared with the same base as before, so the value is still one more and not two. A
        // getter that built a spare screen and returned the old one would be caught by this count,
        // not by the pointer check.
        EXPECT_EQ(scene->getChildrenCount(), children + 1);
        EXPECT_EQ(scene->getChainNodes().size(), chain + 1);
    }
    // With every screen in the scene, each getter still finds its own.
    for (const Row& row : registry()) {
        SCOPED_TRACE(row.name);
        // Searches among the full set of screens, where a getter using a neighbour's tag would now
        // find that neighbour. Visibility is not checked in this pass, because the opener rows at
        // the end of the table hide the screens opened before them.
        TouchChainNode* screen = row.get(*scene);
        ASSERT_NE(screen, nullptr);
        EXPECT_TRUE(row.isOwn(screen));
        // Matches the result with the scene's own lookup, so the getter and the tag must lead to
        // one and the same node. This is what lets code close a screen by tag that it obtained
        // through a getter.
        EXPECT_EQ(screen, scene->getChildByTag(row.tag));
        EXPECT_EQ(chainNodesOf(row.tag), 1u);
    }
}

// Separates looking up from opening. Callers can ask for a screen to update it in the background
// without bringing it in front of the player.
TEST_F(MainSceneRegistryTest, AGetterLeavesAFoundScreenAsItIs) {
    ItemLayer* items = scene->getItemLayer();
    ASSERT_NE(items, nullptr);
    // Opening another screen is what hides the item screen here. It stays a child of the scene, so
    // the next getter call finds it instead of creating a new one.
    scene->showTaskLayer();
    ASSERT_TRUE(hidden(items));
    EXPECT_EQ(scene->getItemLayer(), items);
    // The result would be different for a fresh screen, which comes up shown. Still being hidden
    // confirms that the creation path was not taken.
    EXPECT_TRUE(hidden(items));
}

// The lookup depends on the class as well as the tag. With a node of another class at 30, the
// getter has to act as if the place were empty and create an ItemLayer, leaving two children with
// that tag.
TEST_F(MainSceneRegistryTest, AChildOfAnotherClassUnderTheTagIsLeftAloneAndCountsAsAbsent) {
    // Placed before the getter runs, so it is the only child with tag 30 at the time of the
    // lookup. In the reverse order the getter would already have its screen and the case would not
    // arise.
    Screen* other = placeScreen("other", 30);
    ItemLayer* items = scene->getItemLayer();
    ASSERT_NE(items, nullptr);
    // Both pointers are cast to their common base because the two classes are not otherwise
    // comparable. The check rules out that the foreign node was returned under the wrong type.
    EXPECT_NE(static_cast<engine::Node*>(items), static_cast<engine::Node*>(other));
    // The stranger has to keep its parent and its tag. Removing or retagging it to make room would
    // break whoever placed it and still expects to find it.
    EXPECT_EQ(other->getParent(), scene);
    EXPECT_EQ(other->getTag(), 30);
}

// The scene must not hand out a closed screen again. After the close its tag is empty, and the
// next getter call goes through creation, with tag, visibility and chain entry set up anew.
TEST_F(MainSceneRegistryTest, AfterACloseTheGetterBuildsAFreshScreen) {
    RankLayer* first = scene->getRankLayer();
    ASSERT_NE(first, nullptr);
    scene->closeRankLayer();
    // The check follows a step of the stage, so what is required here is that the child is gone
    // after that step, not within the close call.
    step();
    EXPECT_EQ(scene->getChildByTag(660), nullptr);
    RankLayer* second = scene->getRankLayer();
    // The new pointer is not compared with the first one. The old screen may have been freed by
    // now, and the allocator is free to use the same address again, so an unequal check could fail
    // for no reason.
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->getTag(), 660);
    EXPECT_TRUE(shown(second));
    // The close has to clear the old chain entry and the getter has to add a new one. A screen
    // that came back as a child only would be visible but receive no touches from the chain.
    EXPECT_TRUE(inChain(second));
}

// Uses tags 800 and 820. If the two settings screens shared a tag, closing one by its tag could
// hit the other, so the test closes one and looks at the survivor.
TEST_F(MainSceneRegistryTest, TheLanguageAndPushSettingsLiveSideBySide) {
    SettingLanguageLayer* language = scene->getSettingLanguageLayer();
    SettingPushLayer* push = scene->getSettingPushLayer();
    ASSERT_NE(language, nullptr);
    ASSERT_NE(push, nullptr);
    // Asked for again after both exist, so creating the push screen must not have replaced the
    // language screen or taken over its tag.
    EXPECT_EQ(scene->getSettingLanguageLayer(), language);
    EXPECT_EQ(scene->getSettingPushLayer(), push);
    scene->closeSettingPushLayer();
    step();
    EXPECT_EQ(scene->getChildByTag(820), nullptr);
    // Finding the old pointer again shows that the language screen was neither closed nor rebuilt
    // along with the push screen. The chain check below covers the other list it must stay in.
    EXPECT_EQ(scene->getSettingLanguageLayer(), language);
    EXPECT_TRUE(inChain(language));
}

// These two are found or created inside their openers, at 1760 and 1755. The test looks them up by
// tag and class, then closes them one at a time to see that neither close reaches the other.
TEST_F(MainSceneRegistryTest, TheAnnouncementAndTheCasinoLiveSideBySideAndCloseApart) {
    scene->showAllianceManageNewsAnnouncementLayer();
    scene->showCasinoLotteryLayer(9);
    // The cast is to the exact class, so two openers working on one tag would leave one of these
    // pointers null and end the test at the assertions below.
    auto* announcement = dynamic_cast<AllianceManageNewsAnnouncementLayer*>(scene->getChildByTag(1760));
    auto* casino = dynamic_cast<CasinoLotteryLayer*>(scene->getChildByTag(1755));
    ASSERT_NE(announcement, nullptr);
    ASSERT_NE(casino, nullptr);
    // Taken when both screens exist, so it is the number that must hold while they are opened
    // again.
    const std::size_t children = scene->getChildrenCount();
    // Opening either again reuses it.
    scene->showAllianceManageNewsAnnouncementLayer();
    scene->showCasinoLotteryLayer(10);
    EXPECT_EQ(scene->getChildrenCount(), children);
    // Reuse must not keep old content: the casino was opened with 9, and the same object now has
    // to report 10. The pointer was obtained before the second opening, so a rebuilt screen could
    // not satisfy this.
    EXPECT_EQ(casino->getCasinoId(), 10);
    // Closes the casino first, the screen opened last. The announcement has to remain both a child
    // and a chain entry, although opening the casino had hidden it.
    scene->closeCasinoLotteryLayer();
    step();
    EXPECT_EQ(scene->getChildByTag(1755), nullptr);
    EXPECT_EQ(scene->getChildByTag(1760), announcement);
    EXPECT_TRUE(inChain(announcement));
    // With the casino already gone, this shows that the announcement's close works on its own tag
    // and does not need the other screen.
    scene->closeAllianceManageNewsAnnouncementLayer();
    step();
    EXPECT_EQ(scene->getChildByTag(1760), nullptr);
}

// The popup class has a static accessor, and the scene has a getter for the same screen. Both must
// lead to one host, or popups added through one would be missing from the other.
TEST_F(MainSceneRegistryTest, TheCommonPopupHostComesFromTheScenesGetter) {
    // Called before the scene's getter, so the host does not exist yet and the static accessor has
    // to bring it about. Asking the scene first would only test that an existing host is found.
    CommonPopupLayer* host = CommonPopupLayer::getPopupLayer();
    ASSERT_NE(host, nullptr);
    EXPECT_EQ(host, scene->getCommonPopupLayer());
    // These properties are the same as for a screen created by the getter, so a host made through
    // the static accessor is no special case for code that searches or closes by tag.
    EXPECT_EQ(host->getTag(), 10021);
    EXPECT_EQ(host->getTouchChainPriority(), 10021);
    EXPECT_TRUE(inChain(host));
    // A second static call after the scene's getter has run must still give the first host, so
    // mixing the two ways of access creates nothing new.
    EXPECT_EQ(CommonPopupLayer::getPopupLayer(), host);
}

// Looks for slow growth that a single opening would not show. The same sequence is repeated with
// identical arguments, so the totals have to return to their starting values and any surplus is
// something left behind.
TEST_F(MainSceneRegistryTest, OpeningAndClosingEveryScreenAHundredTimesLeavesTheLiveNodeCountWhereItStarted) {
    // One round takes each row through its opening and its close, and then runs a step. The lambda
    // reads the fixture's scene when called, so the warm-up and the counted rounds use the same
    // scene.
    const auto round = [this] {
        for (const Row& row : registry()) {
            row.open(*scene);
            // The generic close by tag works for any row, so the table needs no close function. It
            // comes right after the opening, before the next row is opened, so the screens do not
            // pile up within a round.
            scene->doCloseLayer(row.tag);
        }
        // A step after the closes lets the scene run on before the counts are read. It belongs to
        // the round, so the warm-up and the last round are measured at the same point.
        step();
    };
    // The first round settles what is made once (the common host's tip
    // textures, the layouts' caches).
    round();
    // Read after the warm-up, so nodes that are created once and then kept belong to the base.
    // Reading it earlier would report them as growth although they never increase again.
    const std::size_t nodes = engine::Node::liveNodeCount();
    // Chain and children are recorded beside the node total because each can go wrong alone. A
    // closed screen still listed in the chain changes this number even if it has left its parent.
    const std::size_t chain = scene->getChainNodes().size();
    const std::size_t children = scene->getChildrenCount();
    // With 120 rows this makes 12000 openings. One node lost per opening of a single screen would
    // raise the total by 100, so even one faulty row stands out clearly.
    for (int i = 0; i < 100; ++i) round();
    // This total does not depend on the scene's tree. A node that was removed from its parent but
    // is still retained somewhere appears here and in neither of the two counts below.
    EXPECT_EQ(engine::Node::liveNodeCount(), nodes);
    EXPECT_EQ(scene->getChainNodes().size(), chain);
    EXPECT_EQ(scene->getChildrenCount(), children);
    // Names the row that was left open, which the totals cannot do. It also covers the case where
    // one screen stayed and another node vanished, so that the child count came out even.
    for (const Row& row : registry()) EXPECT_EQ(scene->getChildByTag(row.tag), nullptr) << row.name;
}

}  // namespace
}  // namespace scene_test
