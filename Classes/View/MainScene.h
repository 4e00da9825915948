#pragma once
// The one scene of the running game and the owner of its top-level touch
// chain. It builds the fixed layers (guide layer, popup layer, HUD, bottom
// menu, top bar, city view and city particles), switches between the city,
// the world map, the kingdom map and the server map, forwards every touch
// batch to its chain while touch forwarding is on, and runs the stack of open
// screens over the base view of the current mode.
//
// Every layer's tag is also its local z-order and its touch-chain priority.
// A screen without a fixed tag opened here takes the next number of the
// scene's counter (2000, 2002, ... 7998, then 2000 again). The UI layers, the
// screens the stack counts and closes, are the chain's nodes of priority 11
// to 8999.
//
// The layer members are borrowed: the scene's children own the layers.
// GL thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "2d/Scene.h"
#include "Constants/ControllerConstants.h"
#include "Constants/ResourceType.h"
#include "base/Value.h"
#include "View/TouchChainOwner.h"

namespace engine {
class EventListenerTouchAllAtOnce;
}

class KingdomMapLayer;
class MenuBottomLayer;
class NewMenuLayer;
class NewTutorialLayer;
class PopupLayer;
class ServerMapLayer;
class UIMenuTopLayer;
class Village;
class VillageLayer;
class VillageParticleLayer;
class WorldMapLayer;
class WorldWindowLayer;
// ---- Screen registry: forward declarations (begin)
class Building;
class AllianceBlacklistLayer;
class AllianceBlacklistSearchLayer;
class AllianceManageDescLayer;
class AllianceManageDismissLayer;
class AllianceManageFlagLayer;
class AllianceManageInfoLayer;
class AllianceManageLanguageLayer;
class AllianceManageMemberLayer;
class AllianceManageNewsAnnouncementLayer;
class AllianceManageProfileLayer;
class AllianceManageQuitLayer;
class AllianceManageRecruitLayer;
class AllianceManageTransferLayer;
class AllianceNewsLayer;
class BoostLayer;
class BuildingConstructionListLayer;
class BuildingHeadquartersBuffLayer;
class BuildingResearchLayer;
class CasinoLotteryLayer;
class ChangeNameLayer;
class ChatLayer;
class CombineLayer;
class CommonPopupLayer;
class EquipmentLayer;
class GemMaterialInventoryLayer;
class GiftModeLayer;
class GraveLayer;
class InventoryLayer;
class IronSimithPopupLayer;
class ItemLayer;
class ItemPurchaseLayer;
class ItemResourceLayer;
class JUXAccountLayer;
class JUXAccountPinCodeLayer;
class LordBoostsLayer;
class LordHeadsLayer;
class MailAddLordLayer;
class MailAllianceInvitationLayer;
class MailDetailLayer;
class MailOverviewLayer;
class MailReplyOverviewLayer;
class MailReportResourceGatherLayer;
class MailSystemRewardLayer;
class MailTutorialLayer;
class MailWriteAttachmentLayer;
class MailWriteLayer;
class MarchQueueLayer;
class ModifyEmailLayer;
class NewAllianceCaravanLayer;
class NewAllianceCommentLayer;
class NewAllianceCommentWriteLayer;
class NewAllianceFlagConfirmLayer;
class NewAllianceFlagLayer;
class NewAllianceGiftLayer;
class NewAllianceHelpLayer;
class NewAllianceInvitationLayer;
class NewAllianceLanguageLayer;
class NewAllianceLayer;
class NewAllianceManageLayer;
class NewAllianceMemberLayer;
class NewAlliancePopupLayer;
class NewAllianceRackLayer;
class NewAllianceRankLayer;
class NewAllianceSearchLayer;
class NewAllianceShopHistoryLayer;
class NewAllianceShopLayer;
class NewAllianceSummaryLayer;
class NewAllianceWarDetailLayer;
class NewAllianceWarLayer;
class NewBuildingDetailPopupLayer;
class NewBuildingLayer;
class NewBuildingPrisonInfoLayer;
class NewBuildingTowerInfoLayer;
class NewBuildingUpgradeLayer;
class NewEquipmentForgeLayer;
class NewEventAllianceMemberInfoDialog;
class NewEventAllianceMemberLayer;
class NewEventEntranceLayer;
class NewEventLayer;
class NewJoinAllianceLayer;
class NewLordInfoLayer;
class NewMailLayer;
class NewMailReportLayer;
class NewPlaceInfoLayer;
class OnlinePrizeRegisterDialog;
class OnlinePrizeRewardDialog;
class RankCategoryLayer;
class RankLayer;
class RechargeLayer;
class RecipeCategoryLayer;
class RecipeLayer;
class RemoveGemLayer;
class ResourceShopLayer;
class SettingBlacklistLayer;
class SettingChangeServerLayer;
class SettingHelpLayer;
class SettingLanguageLayer;
class SettingLayer;
class SettingPushLayer;
class SettingSearchLayer;
class SettingSocialLayer;
class SettingSoundLayer;
class SettingTranslationLayer;
class SoldierDismissLayer;
class SpecialRecipeLayer;
class TaskDetailLayer;
class TaskLayer;
class TickTaskLayer;
class UpgradeBuildingShopLayer;
class UserCommentLayer;
class VipBoxRewardDialog;
class VipInfoPageLayer;
class VipItemLayer;
class VipLayer;
class WorldBattleLayer;
class WorldBookmarkLayer;
class WorldKingdomCityLayer;
class WorldKingdomTitleLayer;
class WorldMapGoDialog;
class WriteUserCommentLayer;
// ---- Screen registry: forward declarations (end)

// The end of a mode switch, one event per mode (the city's with the
// controllers' constants), then the switch's own end.
inline constexpr const char* UI_SWITCH_TO_WORLD_END_EVENT = "ui_switch_to_world_end_event";
inline constexpr const char* UI_SWITCH_TO_KINGDOM_MAP_END_EVENT = "ui_switch_to_kingdom_map_end_event";
inline constexpr const char* UI_SWITCH_TO_SERVER_MAP_END_EVENT = "ui_switch_to_server_map_end_event";
inline constexpr const char* UI_MAIN_SCENE_SWITCH_END_EVENT = "ui_main_scene_switch_end_event";
// A close left no screen open.
inline constexpr const char* UI_BACK_TO_MAIN_LAYER = "ui_back_to_main_layer";
// Each forwarded began, moved and ended batch; object: {"mode": scene mode}.
inline constexpr const char* UI_IDLE_GUIDE_USER_TOUCH_EVENT = "ui_idle_guide_user_touch_event";

// Posts the idle-guide touch notification with the mode.
void publishIdleGuideUserTouch(int mode);

class MainScene : public engine::Scene, public TouchChainOwner {
public:
    enum SceneMode : int32_t { City = 0, World = 1, KingdomMap = 2, ServerMap = 3 };

    static constexpr int kFirstLayerPriority = 2000;
    static constexpr int kLastLayerPriority = 7998;
    // Priorities of the screens of the screen stack.
    static constexpr int kFirstUILayerPriority = 11;
    static constexpr int kLastUILayerPriority = 8999;
    static constexpr int kPopupLayerTag = 10025;
    // The tag of the mail-writing screen.
    static constexpr int kMailWriteLayerTag = 1050;
    // The push settings keep a tag of their own, apart from the language
    // settings' 800, so that a lookup never finds one as the other.
    static constexpr int kSettingPushLayerTag = 820;

    static MainScene* create();

    ~MainScene() override;
    bool init() override;
    // Registers the scene with the UI facade again.
    void update(float dt) override;
    // True once init has finished.
    bool isInited() const { return inited_; }

    // Touch forwarding off and on.
    virtual void pauseGame();
    virtual void resumeGame();
    virtual void onTouchesBegan(const Touches& touches, engine::Event* event);
    virtual void onTouchesMoved(const Touches& touches, engine::Event* event);
    virtual void onTouchesEnded(const Touches& touches, engine::Event* event);
    virtual void onTouchesCancelled(const Touches& touches, engine::Event* event);
    // Touch forwarding as given.
    virtual void setTouchChainEnabled(bool enabled);
    virtual SceneMode getSceneMode() const { return sceneMode_; }
    virtual void setSceneMode(SceneMode mode) { sceneMode_ = mode; }
    // A mode switch under way; no switch of the scene sets it yet.
    bool isSwitching() const { return switching_; }
    // The steady reading (ms) at the end of init; 0 before.
    virtual int64_t getInitTime() const { return initTime_; }
    bool isTouchForwarding() const { return touchForwarding_; }

    // ---- Modes.
    void switchToCityMode();
    void switchToWorldMode();
    void switchToKingdomMapMode();
    void switchToServerMapMode();
    // City to world, world to city, kingdom or server map to world.
    void switchToNextMode();
    // With screens open it only closes them; to the current mode it only
    // posts the end events; else it lays out the new mode. Without the
    // player's city record it is refused and nothing changes.
    void doSwitchToMode(SceneMode mode);
    void showWorldMapAllMenu();
    void hideWorldMapAllMenu();
    void showWorldMapAllMenuAction();

    // ---- Fixed layers. The map layers and the guide layer are created,
    // placed, chained and shown on first use; the others are the members
    // init made (null before).
    NewTutorialLayer* getGuideLayer();
    VillageLayer* getVillageLayer();
    VillageParticleLayer* getVillageParticleLayer();
    WorldMapLayer* getWorldMapLayer();
    KingdomMapLayer* getKingdomMapLayer();
    ServerMapLayer* getServerMapLayer();
    NewMenuLayer* getMenuLayer() const { return menuLayer_; }
    MenuBottomLayer* getMenuBottomLayer() const { return menuBottomLayer_; }
    UIMenuTopLayer* getUIMenuTopLayer() const { return menuTopLayer_; }
    virtual PopupLayer* getPopupLayer() { return popupLayer_; }
    WorldWindowLayer* getWorldWindowLayer() const { return worldWindowLayer_; }
    // Another window host (or none) in place of the current one. The scene's
    // own host, when replaced, leaves the scene and the chain; a new host
    // that is a child of the scene is chained.
    void setPopupLayer(PopupLayer* host);

    // ---- The screen stack.
    // Opens the screen on top of the others; nothing for null.
    void openLayer(TouchChainNode* node);
    // Any UI layer in the chain.
    bool hasUILayers();
    // Closes every UI layer and lays out the base view.
    void closeUILayers();
    // The back action: closes the top screen and brings back the one below,
    // or lays out the base view.
    void closeTopUILayer();
    // Closes every screen opened after the one kept and brings it back.
    void closeUILayersExcept(TouchChainNode* keep);
    // Closes the screen of that tag (nothing for a tag of 0 or below or
    // without such a child) and shows the screen opened last before it, or
    // lays out the base view.
    void doCloseLayer(int tag);
    // The same at the next scheduler tick, on the main scene running then.
    void doCloseLayerLater(int tag);
    // The map of the mode, the HUD, the bottom menu, the guide and popup
    // layers shown; the top bar and the other maps hidden.
    void showMenuLayer();
    // The bottom menu, popup layer and guide layer brought back in view.
    void showGuideLayer();
    bool isMailWriteLayerVisbile();
    void initResource();

    // ---- Close operations of the screens with a fixed tag.
    void closeBuildingHeadquartersBuffLayer();
    void closeNewAllianceRackLayer();
    void closeNewBuildingLayer();
    void closeNewAllianceShopHistoryLayer();
    void closeRechargeLayer();
    void closeNewAllianceInvitationLayer();
    void closeMarchQueueLayer();
    void closeAllianceManageProfileLayer();
    void closeItemLayer();
    void closeAllianceManageRankLayer();
    void closeItemPurchaseLayer();
    void closeNewLordInfoLayer();
    void closeBattleLayer();
    void closeAllianceBlacklistLayer();
    void closeWorldBookmarkLayer();
    void closeAllianceBlacklistSearchLayer();
    void closeTaskLayer();
    void closeAllianceManageDescLayer();
    void closeTaskDetailLayer();
    void closeAllianceManageMemberLayer();
    void closeChatLayer();
    void closeAllianceManageLanguageLayer();
    void closeNewPlaceInfoLayer();
    void closeAllianceManageFlagLayer();
    void closeNewMailLayer();
    void closeAllianceManageInfoLayer();
    void closeMailWriteAttachmentLayer();
    void closeAllianceManageRecruitLayer();
    void closeMailDetailLayer();
    void closeAllianceManageDismissLayer();
    void closeMailAddLordLayer();
    void closeAllianceManageTransferLayer();
    void closeMailSystemRewardLayer();
    void closeAllianceManageQuitLayer();
    void closeMailTutorialLayer();
    void closeVipLayer();
    void closeMailAllianceInvitationLayer();
    void closeVipInfoPageLayer();
    void closeMailWriteLayer();
    void closeVipItemLayer();
    void closeResourceShopLayer();
    void closeItemResourceLayer();
    void closeSettingLayer();
    void closeTickTaskLayer();
    void closeSettingLanguageLayer();
    void closeCommonPopupLayer();
    void closeSettingTranslationLayer();
    void closeRecipeCategoryLayer();
    void closeSettingPushLayer();
    void closeRecipeLayer();
    void closeSettingHelpLayer();
    void closeNewEquipmentForgeLayer();
    void closeSettingSoundLayer();
    void closeNewBuildingTowerInfoLayer();
    void closeSettingBlacklistLayer();
    void closeCombineLayer();
    void closeSettingSocialLayer();
    void closeInventoryLayer();
    void closeSettingChangeServerLayer();
    void closeEquipmentLayer();
    void closeNewAllianceWarLayer();
    void closeNewBuildingDetailPopupLayer();
    void closeNewAllianceWarDetailLayer();
    void closeGemMaterialInventoryLayer();
    void closeRankCategoryLayer();
    void closeIronSimithPopupLayer();
    void closeRankLayer();
    void closeSpecialRecipeLayer();
    void closeUpgradeBuildingShopLayer();
    void closeNewBuildingPrisonInfoLayer();
    void closeRemoveGemLayer();
    void closeSoldierDismissLayer();
    void closeBuildingResearchLayer();
    void closeNewEventEntranceLayer();
    void closeBuildingConstructionListLayer();
    void closeNewEventLayer();
    void closeNewBuildingUpgradeLayer();
    void closeChangeNameLayer();
    void closeMailOverviewLayer();
    void closeBoostLayer();
    void closeMailReplyOverviewLayer();
    void closeLordHeadsLayer();
    void closeNewMailReportLayer();
    void closeNewEventAllianceMemberLayer();
    void closeMailReportResourceGatherLayer();
    void closeGraveLayer();
    void closeNewAllianceLayer();
    void closeLordBoostsLayer();
    void closeNewAlliancePopupLayer();
    void closeUserCommentLayer();
    void closeNewAllianceCommentLayer();
    void closeWriteUserCommentLayer();
    void closeNewAllianceCommentWriteLayer();
    void closeJUXAccountLayer();
    void closeNewAllianceGiftLayer();
    void closeModifyEmailLayer();
    void closeNewAllianceHelpLayer();
    void closeJUXAccountPinCodeLayer();
    void closeNewAllianceMemberLayer();
    void closeNewAllianceFlagConfirmLayer();
    void closeNewAllianceCaravanLayer();
    void closeWorldKingdomCityLayer();
    void closeNewAllianceSummaryLayer();
    void closeWorldKingdomTitleLayer();
    void closeNewAllianceManageLayer();
    void closeNewEventAllianceMemberInfoDialog();
    void closeNewAllianceSearchLayer();
    void closeOnlinePrizeRewardDialog();
    void closeNewJoinAllianceLayer();
    void closeOnlinePrizeRegisterDialog();
    void closeNewAllianceLanguageLayer();
    void closeWorldMapGoDialog();
    void closeNewAllianceFlagLayer();
    void closeVipBoxRewardDialog();
    void closeNewAllianceShopLayer();
    void closeGiftModeLayer();

    // ---- Screen registry (begin). Each getter finds its screen among the
    // scene's children by its fixed tag, or creates it, places it at (0, 0)
    // with tag = local z-order = touch priority, adds it to the scene and the
    // touch chain and shows it; a found screen is returned as it is. Null only
    // when the screen cannot be created.
    ItemLayer* getItemLayer();
    NewBuildingLayer* getNewBuildingLayer();
    BuildingHeadquartersBuffLayer* getBuildingHeadquartersBuffLayer();
    WorldBookmarkLayer* getWorldBookmarkLayer();
    RechargeLayer* getRechargeLayer();
    MarchQueueLayer* getMarchQueueLayer();
    TaskLayer* getTaskLayer();
    TaskDetailLayer* getTaskDetailLayer();
    ChatLayer* getChatLayer();
    SettingLayer* getSettingLayer();
    WorldBattleLayer* getBattleLayer();
    NewEquipmentForgeLayer* getNewEquipmentForgeLayer();
    NewPlaceInfoLayer* getNewPlaceInfoLayer();
    NewMailLayer* getNewMailLayer();
    NewMailReportLayer* getNewMailReportLayer();
    ResourceShopLayer* getResourceShopLayer();
    NewAllianceWarLayer* getNewAllianceWarLayer();
    RankLayer* getRankLayer();
    ItemPurchaseLayer* getItemPurchaseLayer();
    UpgradeBuildingShopLayer* getUpgradeBuildingShopLayer();
    BuildingResearchLayer* getBuildingResearchLayer();
    SettingLanguageLayer* getSettingLanguageLayer();
    SettingPushLayer* getSettingPushLayer();
    SettingTranslationLayer* getSettingTranslationLayer();
    SettingHelpLayer* getSettingHelpLayer();
    SettingSoundLayer* getSettingSoundLayer();
    SettingBlacklistLayer* getSettingBlacklistLayer();
    SettingSocialLayer* getSettingSocialLayer();
    NewAllianceWarDetailLayer* getNewAllianceWarDetailLayer();
    RemoveGemLayer* getRemoveGemLayer();
    BuildingConstructionListLayer* getBuildingConstructionListLayer();
    NewBuildingUpgradeLayer* getNewBuildingUpgradeLayer();
    MailOverviewLayer* getMailOverviewLayer();
    MailAllianceInvitationLayer* getMailAllianceInvitationLayer();
    MailTutorialLayer* getMailTutorialLayer();
    MailSystemRewardLayer* getMailSystemRewardLayer();
    MailWriteLayer* getMailWriteLayer();
    MailReportResourceGatherLayer* getMailReportResourceGatherLayer();
    MailAddLordLayer* getMailAddLordLayer();
    MailDetailLayer* getMailDetailLayer();
    MailWriteAttachmentLayer* getMailWriteAttachmentLayer();
    MailReplyOverviewLayer* getMailReplyOverviewLayer();
    NewAllianceLayer* getNewAllianceLayer();
    NewAllianceCommentLayer* getNewAllianceCommentLayer();
    NewAllianceCommentWriteLayer* getNewAllianceCommentWriteLayer();
    NewAllianceGiftLayer* getNewAllianceGiftLayer();
    NewAllianceHelpLayer* getNewAllianceHelpLayer();
    NewAllianceMemberLayer* getNewAllianceMemberLayer();
    NewAllianceCaravanLayer* getNewAllianceCaravanLayer();
    NewAllianceSummaryLayer* getNewAllianceSummaryLayer();
    NewAllianceManageLayer* getNewAllianceManageLayer();
    NewAllianceSearchLayer* getNewAllianceSearchLayer();
    NewJoinAllianceLayer* getNewJoinAllianceLayer();
    NewAllianceLanguageLayer* getNewAllianceLanguageLayer();
    NewAllianceFlagLayer* getNewAllianceFlagLayer();
    NewAllianceShopLayer* getNewAllianceShopLayer();
    NewAllianceRackLayer* getNewAllianceRackLayer();
    NewAllianceShopHistoryLayer* getNewAllianceShopHistoryLayer();
    NewAllianceInvitationLayer* getNewAllianceInvitationlayer();
    AllianceManageProfileLayer* getAllianceManageProfileLayer();
    NewLordInfoLayer* getNewLordInfoLayer();
    NewAllianceRankLayer* getAllianceManageRankLayer();
    AllianceBlacklistLayer* getAllianceBlacklistLayer();
    AllianceBlacklistSearchLayer* getAllianceBlacklistSearchLayer();
    AllianceManageDescLayer* getAllianceManageDescLayer();
    AllianceManageMemberLayer* getAllianceManageMemberLayer();
    AllianceManageLanguageLayer* getAllianceManageLanguageLayer();
    AllianceManageFlagLayer* getAllianceManageFlagLayer();
    AllianceManageInfoLayer* getAllianceManageInfoLayer();
    AllianceManageRecruitLayer* getAllianceManageRecruitLayer();
    AllianceManageDismissLayer* getAllianceManageDismissLayer();
    AllianceManageTransferLayer* getAllianceManageTransferLayer();
    AllianceManageQuitLayer* getAllianceManageQuitLayer();
    VipLayer* getVipLayer();
    VipInfoPageLayer* getVipInfoPageLayer();
    VipItemLayer* getVipItemLayer();
    ItemResourceLayer* getItemResourceLayer();
    TickTaskLayer* getTickTaskLayer();
    RecipeCategoryLayer* getRecipeCategoryLayer();
    RecipeLayer* getRecipeLayer();
    NewBuildingTowerInfoLayer* getNewBuildingTowerInfoLayer();
    CombineLayer* getCombineLayer();
    InventoryLayer* getInventoryLayer();
    EquipmentLayer* getEquipmentLayer();
    GemMaterialInventoryLayer* getGemMaterialInventoryLayer();
    SpecialRecipeLayer* getSpecialRecipeLayer();
    NewBuildingPrisonInfoLayer* getNewBuildingPrisonInfoLayer();
    NewEventEntranceLayer* getNewEventEntranceLayer();
    NewEventLayer* getNewEventLayer();
    ChangeNameLayer* getChangeNameLayer();
    BoostLayer* getBoostLayer();
    LordHeadsLayer* getLordHeadsLayer();
    NewEventAllianceMemberLayer* getNewEventAllianceMemberLayer();
    GraveLayer* getGraveLayer();
    LordBoostsLayer* getLordBoostsLayer();
    UserCommentLayer* getUserCommentLayer();
    WriteUserCommentLayer* getWriteUserCommentLayer();
    JUXAccountLayer* getJUXAccountLayer();
    ModifyEmailLayer* getModifyEmailLayer();
    JUXAccountPinCodeLayer* getJUXAccountPinCodeLayer();
    RankCategoryLayer* getRankCategoryLayer();
    SettingChangeServerLayer* getSettingChangeServerLayer();
    NewAllianceFlagConfirmLayer* getNewAllianceFlagConfirmLayer();
    WorldKingdomTitleLayer* getWorldKingdomTitleLayer();
    SoldierDismissLayer* getSoldierDismissLayer();
    NewAlliancePopupLayer* getNewAlliancePopupLayer();
    CommonPopupLayer* getCommonPopupLayer();
    NewBuildingDetailPopupLayer* getNewBuildingDetailPopupLayer();
    IronSimithPopupLayer* getIronSimithPopupLayer();
    NewEventAllianceMemberInfoDialog* getNewEventAllianceMemberInfoDialog();
    OnlinePrizeRewardDialog* getOnlinePrizeRewardDialog();
    WorldMapGoDialog* getWorldMapGoDialog();
    OnlinePrizeRegisterDialog* getOnlinePrizeRegisterDialog();
    VipBoxRewardDialog* getVipBoxRewardDialog();
    // ---- Screen registry (end)

    // ---- Screen openers (begin). Each brings its screen to the front: the
    // screen from its getter, its refresh where it has one, "ui_open_layer",
    // every other chain node hidden, then the top bar as its titles decide,
    // the bottom menu, the popup layer, the guide layer and the screen shown.
    // Without a screen the same steps run with nothing to show.
    void showNewBuildingLayer(std::shared_ptr<Building> building);
    void showBuildingHeadquartersBuffLayer();
    void showBuildingHeadquartersBuffLayer(ResourceType type);
    void showItemLayer();
    void showItemPurchaseLayer();
    void showBattleLayer();
    void showWorldBookmarkLayer();
    void showMarchQueueLayer();
    void showTaskLayer();
    void showTaskDetailLayer();
    void showChatLayer();
    void showSettingLayer();
    void showSettingLanguageLayer();
    void showSettingTranslationLayer();
    void showSettingPushLayer();
    void showSettingHelpLayer();
    void showSettingSoundLayer();
    void showSettingBlacklistLayer();
    void showSettingSocialLayer();
    void showSettingChangeServerLayer();
    void showNewPlaceInfoLayer();
    void showNewMailLayer();
    void showMailWriteAttachmentLayer();
    void showMailDetailLayer();
    void showMailAddLordLayer();
    void showMailSystemRewardLayer();
    void showMailTutorialLayer();
    void showMailAllianceInvitationLayer();
    void showMailWriteLayer();
    void showResourceShopLayer();
    void showNewAllianceWarLayer();
    void showNewAllianceWarDetailLayer();
    void showRankCategoryLayer();
    void showRankLayer();
    void showUpgradeBuildingShopLayer();
    void showRemoveGemLayer();
    void showBuildingResearchLayer();
    void showBuildingConstructionListLayer();
    void showNewBuildingUpgradeLayer();
    void showMailOverviewLayer();
    void showMailReplyOverviewLayer();
    void showNewMailReportLayer();
    void showMailReportResourceGatherLayer();
    void showNewAllianceLayer();
    void showNewAllianceCommentLayer(std::string allianceId);
    void showNewAllianceCommentWriteLayer(std::string allianceId);
    void showNewAllianceGiftLayer();
    void showNewAllianceHelpLayer();
    void showNewAllianceMemberLayer();
    void showNewAllianceCaravanLayer(std::string lordId);
    void showNewAllianceSummaryLayer(std::string allianceId);
    void showNewAllianceManageLayer();
    void showNewAllianceSearchLayer();
    void showNewJoinAllianceLayer(bool showJoinWindow);
    void showNewAllianceLanguageLayer();
    virtual void showRechargeLayer();
    // The bottom menu's shortcuts: the screen brought back from anywhere in
    // the stack, or every screen closed and the screen opened afresh.
    void showItemLayerFromBottom();
    void showAllianceLayerFromBottom(bool showJoinWindow);
    void showMailLayerFromBottom();
    void showMoreLayerFromBottom();
    void showNewAllianceFlagLayer();
    void showNewAllianceShopLayer();
    void showNewAllianceRackLayer();
    void showNewAllianceShopHistoryLayer();
    void showNewAllianceInvitationLayer();
    void showAllianceManageProfileLayer();
    void showNewLordInfoLayer();
    void showAllianceManageRankLayer();
    void showAllianceBlacklistLayer();
    void showAllianceBlacklistSearchLayer();
    void showAllianceManageDescLayer();
    void showAllianceManageMemberLayer();
    void showAllianceManageLanguageLayer();
    void showAllianceManageFlagLayer();
    void showAllianceManageInfoLayer();
    void showAllianceManageRecruitLayer();
    void showAllianceManageDismissLayer();
    void showAllianceManageTransferLayer();
    void showAllianceManageQuitLayer();
    void showVipLayer();
    void showVipInfoPageLayer();
    void showVipItemLayer();
    void showItemResourceLayer();
    void showTickTaskLayer();
    void showCommonPopupLayer();
    void showRecipeCategoryLayer();
    void showRecipeLayer();
    void showNewEquipmentForgeLayer();
    void showNewBuildingTowerInfoLayer();
    void showCombineLayer();
    void showInventoryLayer();
    void showEquipmentLayer();
    void showNewBuildingDetailPopupLayer();
    void showGemMaterialInventoryLayer();
    void showIronSimithPopupLayer();
    void showSpecialRecipeLayer();
    void showNewBuildingPrisonInfoLayer();
    void showSoldierDismissLayer();
    void showNewEventEntranceLayer();
    void showNewEventLayer();
    void showChangeNameLayer();
    void showBoostLayer();
    void showLordHeadsLayer();
    void showNewEventAllianceMemberLayer();
    void showGraveLayer();
    void showLordBoostsLayer();
    void showUserCommentLayer();
    void showWriteUserCommentLayer();
    void showJUXAccountLayer();
    void showModifyEmailLayer();
    void showJUXAccountPinCodeLayer();
    void showNewAllianceFlagConfirmLayer();
    void showWorldKingdomTitleLayer();
    void showNewEventAllianceMemberInfoDialog();
    void showOnlinePrizeRewardDialog();
    void showOnlinePrizeRegisterDialog();
    void showWorldMapGoDialog();
    void showVipBoxRewardDialog();
    // These six find or create their screen themselves, by its tag.
    void showWorldKingdomCityLayer(int32_t serverId);
    void showSettingSearchLayer();
    void showGiftModeLayer(const std::string& receiverId, const std::string& receiverName);
    void showAllianceNewsLayer();
    void showAllianceManageNewsAnnouncementLayer();
    // The casino is set up for its id once it is shown.
    void showCasinoLotteryLayer(int32_t casinoId);
    // Closes at the next scheduler tick.
    void closeSettingSearchLayer();
    void closeAllianceNewsLayer();
    void closeAllianceManageNewsAnnouncementLayer();
    void closeCasinoLotteryLayer();
    // ---- Screen openers (end)

    // The screens the UI facade opens: each fills its screen from the
    // registry and runs the opener. The quest detail opens only for a quest
    // the quest store knows.
    virtual void showTaskDetailLayer(int questId);
    virtual void showUpgradeBuildingShopLayer(int itemId, int count);
    virtual void showResourceShopLayer(const std::vector<ResourceType>& types);
    // The result window of using several items at once (the item controller's).
    virtual void showUseAllSuccessWindow(const engine::ValueMap& data);

protected:
    MainScene() = default;

    // The window host of the scene, placed at kPopupLayerTag.
    virtual PopupLayer* createPopupLayer();
    // Builds the fixed layers during init: the guide layer, the popup layer,
    // the HUD, the bottom menu, the top bar, the city view and particles. A
    // scene that only hosts a touch chain of its own nodes builds none.
    virtual void initLayers();
    // The player's city record; null when there is none.
    virtual std::shared_ptr<Village> getCityRecord();

    // ---- Screen registry and openers, protected (begin).
    // The find-or-create step for a screen class and its tag; the caller's
    // name goes into the log when the screen cannot be created.
    template <typename Screen>
    Screen* findOrCreateScreen(int tag, const char* caller);
    // Brings the screen (null: none) to the front: the opening steps after
    // the screen's refresh.
    void bringToFront(TouchChainNode* screen);
    // The opening steps: the fill runs on the screen, when there is one,
    // before the rest.
    template <typename Screen, typename Fill>
    void openScreen(Screen* screen, Fill fill);
    template <typename Screen>
    void openScreen(Screen* screen);
    // The map-layer steps of the map getters for the class and tag, kept in
    // the member; a layer that cannot be made is logged under the caller's
    // name and leaves the member null.
    template <typename Layer>
    Layer* findOrCreateMapLayer(Layer*& member, int tag, const char* caller);
    // ---- Screen registry and openers, protected (end).

private:
    int nextLayerPriority();
    void postSwitchEndEvents();
    // Places a fixed layer at its tag and chains it.
    void placeFixedLayer(TouchChainNode* layer, int tag);
    // The last UI layer of the insertion list, or null.
    TouchChainNode* topUILayer();
    // Takes a screen out of the chain by its priority and out of the scene.
    void removeScreen(TouchChainNode* screen);
    // Shows the guide and popup layers again over a map layer just made.
    void showGuideAndPopupAgain();
    // The steps that bring a screen back to the front after a close.
    void bringBack(TouchChainNode* screen);
    // Drops the member that names a fixed layer being closed.
    void forgetLayer(const engine::Node* closing);

    bool inited_ = false;
    bool touchForwarding_ = true;
    int layerCounter_ = 0;
    SceneMode sceneMode_ = City;
    bool switching_ = false;
    int64_t initTime_ = 0;
    engine::EventListenerTouchAllAtOnce* touchListener_ = nullptr;
    NewMenuLayer* menuLayer_ = nullptr;
    MenuBottomLayer* menuBottomLayer_ = nullptr;
    UIMenuTopLayer* menuTopLayer_ = nullptr;
    VillageLayer* villageLayer_ = nullptr;
    VillageParticleLayer* villageParticleLayer_ = nullptr;
    PopupLayer* popupLayer_ = nullptr;
    // The host that init made, while it is the scene's child.
    PopupLayer* ownPopupLayer_ = nullptr;
    NewTutorialLayer* guideLayer_ = nullptr;
    WorldMapLayer* worldMapLayer_ = nullptr;
    KingdomMapLayer* kingdomMapLayer_ = nullptr;
    ServerMapLayer* serverMapLayer_ = nullptr;
    WorldWindowLayer* worldWindowLayer_ = nullptr;
};

// True for a node of the chain whose priority makes it a UI layer.
bool isUILayerPriority(int priority);
