// The main scene's openers of the first group: building, item, march,
// task, chat, settings, mail, shop, rank, research and alliance home screens,
// and the bottom menu's shortcuts back to their screens.

#include <memory>
#include <string>
#include <utility>

#include "Controller/AudioController.h"
#include "Controller/BuildingController.h"
#include "Controller/ItemController.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Data/Building/Building.h"
#include "View/Building/Construction/BuildingConstructionListLayer.h"
#include "View/Building/Headquarters/BuildingHeadquartersBuffLayer.h"
#include "View/Building/NewBuildingLayer.h"
#include "View/Building/NewBuildingUpgradeLayer.h"
#include "View/Building/NewIronSmith/NewPlaceInfoLayer.h"
#include "View/Building/Research/BuildingResearchLayer.h"
#include "View/Chat/ChatLayer.h"
#include "View/Guide/NewTutorialLayer.h"
#include "View/Item/ItemLayer.h"
#include "View/Item/ItemPurchaseLayer.h"
#include "View/Item/ResourceShopLayer.h"
#include "View/Item/GemAndUpgrade/RemoveGemLayer.h"
#include "View/Item/GemAndUpgrade/UpgradeBuildingShopLayer.h"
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
#include "View/MainSceneRegistry.h"
#include "View/Menu/MarchQueueLayer.h"
#include "View/Menu/MenuBottomLayer.h"
#include "View/Menu/UIMenuTopLayer.h"
#include "View/NewAlliance/Comment/NewAllianceCommentLayer.h"
#include "View/NewAlliance/Comment/NewAllianceCommentWriteLayer.h"
#include "View/NewAlliance/Gift/NewAllianceGiftLayer.h"
#include "View/NewAlliance/Help/NewAllianceHelpLayer.h"
#include "View/NewAlliance/Join/NewAllianceLanguageLayer.h"
#include "View/NewAlliance/Join/NewAllianceSearchLayer.h"
#include "View/NewAlliance/Join/NewJoinAllianceLayer.h"
#include "View/NewAlliance/Manage/NewAllianceManageLayer.h"
#include "View/NewAlliance/Member/NewAllianceCaravanLayer.h"
#include "View/NewAlliance/Member/NewAllianceMemberLayer.h"
#include "View/NewAlliance/NewAllianceLayer.h"
#include "View/NewAlliance/Summary/NewAllianceSummaryLayer.h"
#include "View/NewAlliance/War/NewAllianceWarDetailLayer.h"
#include "View/NewAlliance/War/NewAllianceWarLayer.h"
#include "View/Rank/RankCategoryLayer.h"
#include "View/Rank/RankLayer.h"
#include "View/Recharge/RechargeLayer.h"
#include "View/Setting/SettingBlacklistLayer.h"
#include "View/Setting/SettingChangeServerLayer.h"
#include "View/Setting/SettingHelpLayer.h"
#include "View/Setting/SettingLanguageLayer.h"
#include "View/Setting/SettingLayer.h"
#include "View/Setting/SettingPushLayer.h"
#include "View/Setting/SettingSocialLayer.h"
#include "View/Setting/SettingSoundLayer.h"
#include "View/Setting/SettingTranslationLayer.h"
#include "Data/Quest/QuestDataManager.h"
#include "View/Task/TaskDetailLayer.h"
#include "View/Task/TaskLayer.h"
#include "View/TouchChainShowing.h"
#include "View/ViewConstants.h"
#include "View/World/Battle/WorldBattleLayer.h"
#include "View/World/Bookmark/WorldBookmarkLayer.h"
#include "core/NotificationCenter.h"

namespace {

// The shop's sound as it opens.
constexpr int kRechargeOpenSound = 35051;

}  // namespace

// Puts one screen in front while keeping the shared parts of the interface in view: first hide,
// then show the menus, popups and guide again, and the requested screen last.
void MainScene::bringToFront(TouchChainNode* screen) {
    // Posted before any layer changes, so a listener that runs during the post still finds the
    // previous layout.
    engine::NotificationCenter::getInstance().postNotification(UI_OPEN_LAYER);
    // The screen is passed along to hideAll, and the show calls have to come afterwards: in the
    // reverse order the layers just shown could be hidden again.
    hideAll(screen);
    // The top menu decides for itself whether it is visible, so it is not forced on like the
    // bottom menu. It is called directly and therefore needs the null test here.
    if (menuTopLayer_ != nullptr) menuTopLayer_->showOrHide();
    showChainNode(menuBottomLayer_);
    showChainNode(popupLayer_);
    showChainNode(guideLayer_);
    // Comes last so that the requested screen is shown after the shared layers, not before them.
    showChainNode(screen);
}

// ---- Openers with more steps or a refresh.

void MainScene::showNewBuildingLayer(std::shared_ptr<Building> building) {
    // Rejects an empty pointer early, before it can reach the controller's check or the screen.
    if (building == nullptr) return;
    BuildingController* buildings = BuildingController::getInstance();
    // Both a missing controller and a refused check end the call quietly. Since this happens
    // before the getter, a refusal leaves the present screens alone.
    if (buildings == nullptr || !buildings->checkBeforeOpenBuilding(building)) return;
    // The capture is a reference to the parameter, valid until this method returns, so the setup
    // must run within openScreen.
    openScreen(getNewBuildingLayer(),
               [&building](NewBuildingLayer& screen) { screen.updateBuilding(building, false); });
}

// The two overloads differ in the update they run on the same screen: battle here, one resource
// type in the next.
void MainScene::showBuildingHeadquartersBuffLayer() {
    openScreen(getBuildingHeadquartersBuffLayer(),
               [](BuildingHeadquartersBuffLayer& screen) { screen.updateBattle(); });
}

void MainScene::showBuildingHeadquartersBuffLayer(ResourceType type) {
    openScreen(getBuildingHeadquartersBuffLayer(),
               [type](BuildingHeadquartersBuffLayer& screen) { screen.updateResource(type); });
}

// Refreshes the bag as part of the opening, so callers such as showItemLayerFromBottom need no
// update of their own.
void MainScene::showItemLayer() {
    openScreen(getItemLayer(), [](ItemLayer& screen) { screen.updateItems(); });
}

void MainScene::showRechargeLayer() {
    // The sound is triggered before the screen is fetched, so it does not depend on whether the
    // shop can be opened. Without an audio controller the shop opens silently.
    if (AudioController* audio = AudioController::getInstance()) audio->triggerClientAudioEffect(kRechargeOpenSound);
    RechargeLayer* screen = getRechargeLayer();
    // Without this return the two hides below would still run, taking away both menus although no
    // shop had appeared.
    if (screen == nullptr) return;
    // The offers are updated as part of the opening. The hides have to follow this call, as
    // opening steps like those in bringToFront show the bottom menu again.
    openScreen(screen, [](RechargeLayer& shop) { shop.updateRechargeList(); });
    // The shop stands alone over the popup and guide layers.
    hideChainNode(menuTopLayer_);
    hideChainNode(menuBottomLayer_);
}

// Updates the queues on opening, so marches that changed since the last visit are taken into
// account.
void MainScene::showMarchQueueLayer() {
    openScreen(getMarchQueueLayer(), [](MarchQueueLayer& screen) { screen.updateMarchQueues(); });
}

void MainScene::showChatLayer() {
    // Has to run before the hide below, because an opening that shows the shared menus would bring
    // the bottom one back. The top menu is left as the opening set it.
    openScreen(getChatLayer());
    // Chat has its own input row where the bottom menu would be.
    hideChainNode(menuBottomLayer_);
}

// Asks for the WAR_TAG_ATTACK list at each opening, whichever list was shown before.
void MainScene::showNewAllianceWarLayer() {
    openScreen(getNewAllianceWarLayer(),
               [](NewAllianceWarLayer& screen) { screen.updateWars(WAR_TAG_ATTACK); });
}

void MainScene::showNewAllianceLayer() {
    openScreen(getNewAllianceLayer(), [](NewAllianceLayer& screen) { screen.updateAllianceInfo(); });
}

// The id arrives by value, so the lambda's reference points to this method's own copy and not to
// the caller's string. That copy ends with the method, so the setup may not be put off. The other
// openers that take an id follow the same pattern.
void MainScene::showNewAllianceCommentLayer(std::string allianceId) {
    openScreen(getNewAllianceCommentLayer(),
               [&allianceId](NewAllianceCommentLayer& screen) { screen.updateComment(allianceId); });
}

void MainScene::showNewAllianceCommentWriteLayer(std::string allianceId) {
    openScreen(getNewAllianceCommentWriteLayer(),
               [&allianceId](NewAllianceCommentWriteLayer& screen) { screen.updateWrite(allianceId); });
}

void MainScene::showNewAllianceGiftLayer() {
    openScreen(getNewAllianceGiftLayer(), [](NewAllianceGiftLayer& screen) { screen.updateGift(); });
}

void MainScene::showNewAllianceHelpLayer() {
    openScreen(getNewAllianceHelpLayer(), [](NewAllianceHelpLayer& screen) { screen.updateHelp(); });
}

// Takes the id of a lord, while its neighbours take an alliance id. Both are plain strings, so the
// compiler will not notice a mix-up.
void MainScene::showNewAllianceCaravanLayer(std::string lordId) {
    openScreen(getNewAllianceCaravanLayer(),
               [&lordId](NewAllianceCaravanLayer& screen) { screen.updateLordInfo(lordId); });
}

void MainScene::showNewAllianceSummaryLayer(std::string allianceId) {
    openScreen(getNewAllianceSummaryLayer(),
               [&allianceId](NewAllianceSummaryLayer& screen) { screen.updateSummary(allianceId); });
}

// Sets the flag for false as well as true, so a value left from an earlier opening does not carry
// over.
void MainScene::showNewJoinAllianceLayer(bool showJoinWindow) {
    openScreen(getNewJoinAllianceLayer(),
               [showJoinWindow](NewJoinAllianceLayer& screen) { screen.setShowJoinAllianceWindow(showJoinWindow); });
}

// ---- The UI facade's openers.

void MainScene::showTaskDetailLayer(int questId) {
    QuestDataManager* store = QuestDataManager::getInstance();
    // A missing store and an unknown questId both end up as a null quest, so the single test below
    // covers the two cases. Holding a shared_ptr keeps the quest alive while the screen is filled.
    const std::shared_ptr<QuestData> quest = store != nullptr ? store->getQuestData(questId) : nullptr;
    if (quest == nullptr) return;
    TaskDetailLayer* detail = getTaskDetailLayer();
    // The screen is fetched after the quest is known, so an unknown questId does not create an
    // empty detail screen.
    if (detail == nullptr) return;
    // Fills the screen before it is opened, so it does not first appear with an earlier quest.
    detail->updateTask(quest);
    // The overload without arguments calls getTaskDetailLayer again. This works because the tag
    // leads back to the screen just filled; with a different tag in the getter the update would be
    // lost.
    showTaskDetailLayer();
}

// Item and count go straight to updateItems. Use the overload without arguments when the shop's
// content is set elsewhere.
void MainScene::showUpgradeBuildingShopLayer(int itemId, int count) {
    openScreen(getUpgradeBuildingShopLayer(),
               [itemId, count](UpgradeBuildingShopLayer& screen) { screen.updateItems(itemId, count); });
}

// Holds a reference to the caller's list during the opening, so a temporary vector is fine as long
// as the setup runs inside this call.
void MainScene::showResourceShopLayer(const std::vector<ResourceType>& types) {
    openScreen(getResourceShopLayer(), [&types](ResourceShopLayer& screen) { screen.updateItems(types); });
}

// ---- Openers of the plain opening steps.

void MainScene::showItemPurchaseLayer() { openScreen(getItemPurchaseLayer()); }
void MainScene::showBattleLayer() { openScreen(getBattleLayer()); }
void MainScene::showWorldBookmarkLayer() { openScreen(getWorldBookmarkLayer()); }
void MainScene::showTaskLayer() { openScreen(getTaskLayer()); }
// Opens the screen without choosing a quest. The overload with a questId ends here after its
// update, so a change to this line affects both ways in.
void MainScene::showTaskDetailLayer() { openScreen(getTaskDetailLayer()); }
void MainScene::showSettingLayer() { openScreen(getSettingLayer()); }
void MainScene::showSettingLanguageLayer() { openScreen(getSettingLanguageLayer()); }
void MainScene::showSettingTranslationLayer() { openScreen(getSettingTranslationLayer()); }
void MainScene::showSettingPushLayer() { openScreen(getSettingPushLayer()); }
void MainScene::showSettingHelpLayer() { openScreen(getSettingHelpLayer()); }
void MainScene::showSettingSoundLayer() { openScreen(getSettingSoundLayer()); }
void MainScene::showSettingBlacklistLayer() { openScreen(getSettingBlacklistLayer()); }
void MainScene::showSettingSocialLayer() { openScreen(getSettingSocialLayer()); }
void MainScene::showSettingChangeServerLayer() { openScreen(getSettingChangeServerLayer()); }
void MainScene::showNewPlaceInfoLayer() { openScreen(getNewPlaceInfoLayer()); }
// Does not refresh the mails; the bottom menu's shortcut calls updateMail before it comes here.
void MainScene::showNewMailLayer() { openScreen(getNewMailLayer()); }
void MainScene::showMailWriteAttachmentLayer() { openScreen(getMailWriteAttachmentLayer()); }
void MainScene::showMailDetailLayer() { openScreen(getMailDetailLayer()); }
void MainScene::showMailAddLordLayer() { openScreen(getMailAddLordLayer()); }
void MainScene::showMailSystemRewardLayer() { openScreen(getMailSystemRewardLayer()); }
void MainScene::showMailTutorialLayer() { openScreen(getMailTutorialLayer()); }
void MainScene::showMailAllianceInvitationLayer() { openScreen(getMailAllianceInvitationLayer()); }
void MainScene::showMailWriteLayer() { openScreen(getMailWriteLayer()); }
void MainScene::showResourceShopLayer() { openScreen(getResourceShopLayer()); }
void MainScene::showNewAllianceWarDetailLayer() { openScreen(getNewAllianceWarDetailLayer()); }
void MainScene::showRankCategoryLayer() { openScreen(getRankCategoryLayer()); }
// Opens the list without naming a ranking, so the choice made on the category screen has to reach
// it by another route.
void MainScene::showRankLayer() { openScreen(getRankLayer()); }
void MainScene::showUpgradeBuildingShopLayer() { openScreen(getUpgradeBuildingShopLayer()); }
void MainScene::showRemoveGemLayer() { openScreen(getRemoveGemLayer()); }
void MainScene::showUseAllSuccessWindow(const engine::ValueMap& data) {
    // The data goes to ItemController, which shows the window; with no controller, nothing is
    // shown.
    if (ItemController* items = ItemController::getInstance()) items->showUseAllSuccessWindow(data);
}

void MainScene::showBuildingResearchLayer() { openScreen(getBuildingResearchLayer()); }
void MainScene::showBuildingConstructionListLayer() { openScreen(getBuildingConstructionListLayer()); }
void MainScene::showNewBuildingUpgradeLayer() { openScreen(getNewBuildingUpgradeLayer()); }
void MainScene::showMailOverviewLayer() { openScreen(getMailOverviewLayer()); }
void MainScene::showMailReplyOverviewLayer() { openScreen(getMailReplyOverviewLayer()); }
void MainScene::showNewMailReportLayer() { openScreen(getNewMailReportLayer()); }
void MainScene::showMailReportResourceGatherLayer() { openScreen(getMailReportResourceGatherLayer()); }
void MainScene::showNewAllianceMemberLayer() { openScreen(getNewAllianceMemberLayer()); }
void MainScene::showNewAllianceManageLayer() { openScreen(getNewAllianceManageLayer()); }
void MainScene::showNewAllianceSearchLayer() { openScreen(getNewAllianceSearchLayer()); }
void MainScene::showNewAllianceLanguageLayer() { openScreen(getNewAllianceLanguageLayer()); }

// ---- The bottom menu's shortcuts.

template <typename Screen>
static Screen* childScreen(MainScene& scene, int tag) {
    // Returns null for an absent child as well as for one of another class, so callers need a
    // single test. Using a getter instead would create the screen and make it look as if it had
    // been open.
    return dynamic_cast<Screen*>(scene.getChildByTag(tag));
}

void MainScene::showItemLayerFromBottom() {
    // When the bag is already among the children it is kept and the layers around it are closed.
    // It is not refreshed on this path, as showItemLayer is not called.
    if (ItemLayer* screen = childScreen<ItemLayer>(*this, screen_tag::kItemLayer)) {
        closeUILayersExcept(screen);
        return;
    }
    // Clears the other screens before the bag is made; closing afterwards could take the new
    // screen with it.
    closeUILayers();
    showItemLayer();
}

void MainScene::showAllianceLayerFromBottom(bool showJoinWindow) {
    // Looks for the alliance home alone. If the join screen is open instead, it is not found here,
    // so the layers are closed and the choice is made anew.
    if (NewAllianceLayer* screen = childScreen<NewAllianceLayer>(*this, screen_tag::kNewAllianceLayer)) {
        closeUILayersExcept(screen);
        return;
    }
    closeUILayers();
    AllianceDataManager* alliance = AllianceDataManager::getInstance();
    // A missing data manager is treated like having no alliance. For example, a player without one
    // who calls with showJoinWindow true gets the join screen with its window flag set, while a
    // member gets the alliance home and the flag is ignored.
    if (alliance != nullptr && alliance->hasAlliance()) {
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
    // Must come before getNewMailLayer below, since a screen created earlier could be closed again
    // by this call.
    closeUILayers();
    // Creates and updates the mail screen before it is shown. showNewMailLayer then finds it by
    // the same tag, so the update is not lost; the null test covers a screen that could not be
    // had.
    if (NewMailLayer* screen = getNewMailLayer()) screen->updateMail();
    showNewMailLayer();
}

void MainScene::showMoreLayerFromBottom() {
    // Settings follow the same keep-or-reopen rule, but without a refresh on either path.
    if (SettingLayer* screen = childScreen<SettingLayer>(*this, screen_tag::kSettingLayer)) {
        closeUILayersExcept(screen);
        return;
    }
    closeUILayers();
    showSettingLayer();
}
