// The main scene's getters of the city, building, item, world, task, lord,
// event, account and shop screens, the popup screens and the dialogs, each
// bound to its fixed tag.

#include "View/MainSceneRegistry.h"
#include "View/Account/JUXAccountLayer.h"
#include "View/Account/JUXAccountPinCodeLayer.h"
#include "View/Account/ModifyEmailLayer.h"
#include "View/Building/Barrack/SoldierDismissLayer.h"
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
#include "View/Menu/MarchQueueLayer.h"
#include "View/Rank/RankCategoryLayer.h"
#include "View/Rank/RankLayer.h"
#include "View/Recharge/RechargeLayer.h"
#include "View/Task/TaskDetailLayer.h"
#include "View/Task/TaskLayer.h"
#include "View/Task/TickTaskLayer.h"
#include "View/Vip/VipInfoPageLayer.h"
#include "View/Vip/VipItemLayer.h"
#include "View/Vip/VipLayer.h"
#include "View/World/Battle/WorldBattleLayer.h"
#include "View/World/Bookmark/WorldBookmarkLayer.h"
#include "View/World/KingdomCity/WorldKingdomTitleLayer.h"

// Hands out the main scene's screens on demand. A getter passes a tag, a screen class and its own
// name to findOrCreateScreen, which looks for the tagged screen and creates it if there is none.
// So a getter call can have a side effect and does not tell whether a screen was already there.
// Getting a screen is also not opening it: the show methods pass the pointer on to openScreen. The
// tag is the link between separate calls, since no getter keeps a pointer of its own, and it must
// stay paired with one class.
ItemLayer* MainScene::getItemLayer() { return findOrCreateScreen<ItemLayer>(screen_tag::kItemLayer, "getItemLayer"); }

NewBuildingLayer* MainScene::getNewBuildingLayer() {
    // The template argument matches the return type, so the getter needs no cast. Copying this
    // line for a new screen means changing four things together: return type, template argument,
    // tag and label.
    return findOrCreateScreen<NewBuildingLayer>(screen_tag::kNewBuildingLayer, "getNewBuildingLayer");
}

BuildingHeadquartersBuffLayer* MainScene::getBuildingHeadquartersBuffLayer() {
    // Tag and class name the same screen. Pairing this tag with another class would make a lookup
    // find a node of one type where the caller expects a different one.
    return findOrCreateScreen<BuildingHeadquartersBuffLayer>(screen_tag::kBuildingHeadquartersBuffLayer,
                                                             "getBuildingHeadquartersBuffLayer");
}

WorldBookmarkLayer* MainScene::getWorldBookmarkLayer() {
    return findOrCreateScreen<WorldBookmarkLayer>(screen_tag::kWorldBookmarkLayer, "getWorldBookmarkLayer");
}

// A null result is possible as far as callers are concerned: showRechargeLayer tests for it before
// it opens the shop and hides the menus.
RechargeLayer* MainScene::getRechargeLayer() {
    return findOrCreateScreen<RechargeLayer>(screen_tag::kRechargeLayer, "getRechargeLayer");
}

// Callers get a plain pointer, and nothing in the getter ties its lifetime to them. Fetch the
// screen again when it is needed rather than storing the pointer across a close.
MarchQueueLayer* MainScene::getMarchQueueLayer() {
    return findOrCreateScreen<MarchQueueLayer>(screen_tag::kMarchQueueLayer, "getMarchQueueLayer");
}

TaskLayer* MainScene::getTaskLayer() { return findOrCreateScreen<TaskLayer>(screen_tag::kTaskLayer, "getTaskLayer"); }

// showTaskDetailLayer(int) reaches this getter twice, once to fill in the quest and once through
// the overload that opens the screen. Both calls must yield the same node, which is what the fixed
// tag is for.
TaskDetailLayer* MainScene::getTaskDetailLayer() {
    return findOrCreateScreen<TaskDetailLayer>(screen_tag::kTaskDetailLayer, "getTaskDetailLayer");
}

ChatLayer* MainScene::getChatLayer() { return findOrCreateScreen<ChatLayer>(screen_tag::kChatLayer, "getChatLayer"); }

// The method name drops "World", while the class and the tag keep it. The label follows the method
// name, so a search for getBattleLayer finds both the getter and its label.
WorldBattleLayer* MainScene::getBattleLayer() {
    return findOrCreateScreen<WorldBattleLayer>(screen_tag::kWorldBattleLayer, "getBattleLayer");
}

NewEquipmentForgeLayer* MainScene::getNewEquipmentForgeLayer() {
    // The last argument repeats the getter's name as plain text. The compiler does not check it,
    // so renaming the method means changing the string by hand.
    return findOrCreateScreen<NewEquipmentForgeLayer>(screen_tag::kNewEquipmentForgeLayer, "getNewEquipmentForgeLayer");
}

NewPlaceInfoLayer* MainScene::getNewPlaceInfoLayer() {
    return findOrCreateScreen<NewPlaceInfoLayer>(screen_tag::kNewPlaceInfoLayer, "getNewPlaceInfoLayer");
}

// Not to be mixed up with getItemResourceLayer or getRechargeLayer: these are three classes under
// three tag constants.
ResourceShopLayer* MainScene::getResourceShopLayer() {
    return findOrCreateScreen<ResourceShopLayer>(screen_tag::kResourceShopLayer, "getResourceShopLayer");
}

// The ranking and its category screen have separate tag constants, so fetching one does not
// replace or return the other.
RankLayer* MainScene::getRankLayer() { return findOrCreateScreen<RankLayer>(screen_tag::kRankLayer, "getRankLayer"); }

ItemPurchaseLayer* MainScene::getItemPurchaseLayer() {
    return findOrCreateScreen<ItemPurchaseLayer>(screen_tag::kItemPurchaseLayer, "getItemPurchaseLayer");
}

UpgradeBuildingShopLayer* MainScene::getUpgradeBuildingShopLayer() {
    // Despite the similar name, this is not the screen of getNewBuildingUpgradeLayer. The shop and
    // the upgrade screen differ in both class and tag.
    return findOrCreateScreen<UpgradeBuildingShopLayer>(screen_tag::kUpgradeBuildingShopLayer,
                                                        "getUpgradeBuildingShopLayer");
}

BuildingResearchLayer* MainScene::getBuildingResearchLayer() {
    return findOrCreateScreen<BuildingResearchLayer>(screen_tag::kBuildingResearchLayer, "getBuildingResearchLayer");
}

// Only fetches the screen; which gem is concerned is not passed here, so the caller has to set
// that on the returned screen.
RemoveGemLayer* MainScene::getRemoveGemLayer() {
    return findOrCreateScreen<RemoveGemLayer>(screen_tag::kRemoveGemLayer, "getRemoveGemLayer");
}

BuildingConstructionListLayer* MainScene::getBuildingConstructionListLayer() {
    return findOrCreateScreen<BuildingConstructionListLayer>(screen_tag::kBuildingConstructionListLayer,
                                                             "getBuildingConstructionListLayer");
}

// No building is named in the call. One tag serves the upgrade screen whatever the building, so
// content from an earlier use may still be there when the screen is found rather than created.
NewBuildingUpgradeLayer* MainScene::getNewBuildingUpgradeLayer() {
    return findOrCreateScreen<NewBuildingUpgradeLayer>(screen_tag::kNewBuildingUpgradeLayer,
                                                       "getNewBuildingUpgradeLayer");
}

NewLordInfoLayer* MainScene::getNewLordInfoLayer() {
    return findOrCreateScreen<NewLordInfoLayer>(screen_tag::kNewLordInfoLayer, "getNewLordInfoLayer");
}

// The simplest VIP opener passes this result straight to openScreen without a null test, so a null
// from the lookup would travel on to the opening steps.
VipLayer* MainScene::getVipLayer() { return findOrCreateScreen<VipLayer>(screen_tag::kVipLayer, "getVipLayer"); }

VipInfoPageLayer* MainScene::getVipInfoPageLayer() {
    return findOrCreateScreen<VipInfoPageLayer>(screen_tag::kVipInfoPageLayer, "getVipInfoPageLayer");
}

VipItemLayer* MainScene::getVipItemLayer() {
    return findOrCreateScreen<VipItemLayer>(screen_tag::kVipItemLayer, "getVipItemLayer");
}

ItemResourceLayer* MainScene::getItemResourceLayer() {
    return findOrCreateScreen<ItemResourceLayer>(screen_tag::kItemResourceLayer, "getItemResourceLayer");
}

// Kept apart from getTaskLayer: the "Tick" in the name marks a different class and tag, not a mode
// of the same screen.
TickTaskLayer* MainScene::getTickTaskLayer() {
    return findOrCreateScreen<TickTaskLayer>(screen_tag::kTickTaskLayer, "getTickTaskLayer");
}

// The recipe category, the recipe and the special recipe are three independent lookups. Moving
// from one to another passes no selection through these getters.
RecipeCategoryLayer* MainScene::getRecipeCategoryLayer() {
    return findOrCreateScreen<RecipeCategoryLayer>(screen_tag::kRecipeCategoryLayer, "getRecipeCategoryLayer");
}

RecipeLayer* MainScene::getRecipeLayer() {
    return findOrCreateScreen<RecipeLayer>(screen_tag::kRecipeLayer, "getRecipeLayer");
}

NewBuildingTowerInfoLayer* MainScene::getNewBuildingTowerInfoLayer() {
    return findOrCreateScreen<NewBuildingTowerInfoLayer>(screen_tag::kNewBuildingTowerInfoLayer,
                                                         "getNewBuildingTowerInfoLayer");
}

CombineLayer* MainScene::getCombineLayer() {
    return findOrCreateScreen<CombineLayer>(screen_tag::kCombineLayer, "getCombineLayer");
}

// A separate screen from the one of getGemMaterialInventoryLayer, with its own class, so the two
// pointers are not interchangeable.
InventoryLayer* MainScene::getInventoryLayer() {
    return findOrCreateScreen<InventoryLayer>(screen_tag::kInventoryLayer, "getInventoryLayer");
}

EquipmentLayer* MainScene::getEquipmentLayer() {
    return findOrCreateScreen<EquipmentLayer>(screen_tag::kEquipmentLayer, "getEquipmentLayer");
}

GemMaterialInventoryLayer* MainScene::getGemMaterialInventoryLayer() {
    return findOrCreateScreen<GemMaterialInventoryLayer>(screen_tag::kGemMaterialInventoryLayer,
                                                         "getGemMaterialInventoryLayer");
}

SpecialRecipeLayer* MainScene::getSpecialRecipeLayer() {
    return findOrCreateScreen<SpecialRecipeLayer>(screen_tag::kSpecialRecipeLayer, "getSpecialRecipeLayer");
}

// Because a lookup may create the screen, avoid calling this only to test whether the prison
// information is open. The test itself could bring the screen into being.
NewBuildingPrisonInfoLayer* MainScene::getNewBuildingPrisonInfoLayer() {
    return findOrCreateScreen<NewBuildingPrisonInfoLayer>(screen_tag::kNewBuildingPrisonInfoLayer,
                                                          "getNewBuildingPrisonInfoLayer");
}

// The entrance and the event screen behind getNewEventLayer are tagged separately, so both can
// exist at the same time.
NewEventEntranceLayer* MainScene::getNewEventEntranceLayer() {
    return findOrCreateScreen<NewEventEntranceLayer>(screen_tag::kNewEventEntranceLayer, "getNewEventEntranceLayer");
}

NewEventLayer* MainScene::getNewEventLayer() {
    return findOrCreateScreen<NewEventLayer>(screen_tag::kNewEventLayer, "getNewEventLayer");
}

ChangeNameLayer* MainScene::getChangeNameLayer() {
    return findOrCreateScreen<ChangeNameLayer>(screen_tag::kChangeNameLayer, "getChangeNameLayer");
}

// One of two boost screens: this class is not the LordBoostsLayer that getLordBoostsLayer returns.
BoostLayer* MainScene::getBoostLayer() {
    return findOrCreateScreen<BoostLayer>(screen_tag::kBoostLayer, "getBoostLayer");
}

LordHeadsLayer* MainScene::getLordHeadsLayer() {
    return findOrCreateScreen<LordHeadsLayer>(screen_tag::kLordHeadsLayer, "getLordHeadsLayer");
}

// Differs from getNewEventAllianceMemberInfoDialog only at the end of the name. Check the return
// type when choosing between the two.
NewEventAllianceMemberLayer* MainScene::getNewEventAllianceMemberLayer() {
    return findOrCreateScreen<NewEventAllianceMemberLayer>(screen_tag::kNewEventAllianceMemberLayer,
                                                           "getNewEventAllianceMemberLayer");
}

GraveLayer* MainScene::getGraveLayer() {
    return findOrCreateScreen<GraveLayer>(screen_tag::kGraveLayer, "getGraveLayer");
}

LordBoostsLayer* MainScene::getLordBoostsLayer() {
    return findOrCreateScreen<LordBoostsLayer>(screen_tag::kLordBoostsLayer, "getLordBoostsLayer");
}

// Returns the screen without hiding the bottom menu. That step belongs to the opener of the
// writing screen, not to either comment getter.
UserCommentLayer* MainScene::getUserCommentLayer() {
    return findOrCreateScreen<UserCommentLayer>(screen_tag::kUserCommentLayer, "getUserCommentLayer");
}

WriteUserCommentLayer* MainScene::getWriteUserCommentLayer() {
    return findOrCreateScreen<WriteUserCommentLayer>(screen_tag::kWriteUserCommentLayer, "getWriteUserCommentLayer");
}

// The account, email and pin code screens are fetched one by one. No getter among them checks that
// another was visited first, so any required order has to be kept by the callers.
JUXAccountLayer* MainScene::getJUXAccountLayer() {
    return findOrCreateScreen<JUXAccountLayer>(screen_tag::kJUXAccountLayer, "getJUXAccountLayer");
}

ModifyEmailLayer* MainScene::getModifyEmailLayer() {
    return findOrCreateScreen<ModifyEmailLayer>(screen_tag::kModifyEmailLayer, "getModifyEmailLayer");
}

JUXAccountPinCodeLayer* MainScene::getJUXAccountPinCodeLayer() {
    return findOrCreateScreen<JUXAccountPinCodeLayer>(screen_tag::kJUXAccountPinCodeLayer, "getJUXAccountPinCodeLayer");
}

RankCategoryLayer* MainScene::getRankCategoryLayer() {
    return findOrCreateScreen<RankCategoryLayer>(screen_tag::kRankCategoryLayer, "getRankCategoryLayer");
}

// The city screen beside this one is looked up directly in showWorldKingdomCityLayer, so a change
// to how kingdom screens are fetched has two places to cover.
WorldKingdomTitleLayer* MainScene::getWorldKingdomTitleLayer() {
    return findOrCreateScreen<WorldKingdomTitleLayer>(screen_tag::kWorldKingdomTitleLayer, "getWorldKingdomTitleLayer");
}

SoldierDismissLayer* MainScene::getSoldierDismissLayer() {
    return findOrCreateScreen<SoldierDismissLayer>(screen_tag::kSoldierDismissLayer, "getSoldierDismissLayer");
}

// One tag means one shared popup: a second request finds the first popup while it still exists,
// instead of stacking another on top.
CommonPopupLayer* MainScene::getCommonPopupLayer() {
    return findOrCreateScreen<CommonPopupLayer>(screen_tag::kCommonPopupLayer, "getCommonPopupLayer");
}

NewBuildingDetailPopupLayer* MainScene::getNewBuildingDetailPopupLayer() {
    return findOrCreateScreen<NewBuildingDetailPopupLayer>(screen_tag::kNewBuildingDetailPopupLayer,
                                                           "getNewBuildingDetailPopupLayer");
}

// The "Simith" spelling runs through class, tag, method and label. The compiler would catch a
// partial rename of the first three, but not of the label.
IronSimithPopupLayer* MainScene::getIronSimithPopupLayer() {
    return findOrCreateScreen<IronSimithPopupLayer>(screen_tag::kIronSimithPopupLayer, "getIronSimithPopupLayer");
}

NewEventAllianceMemberInfoDialog* MainScene::getNewEventAllianceMemberInfoDialog() {
    return findOrCreateScreen<NewEventAllianceMemberInfoDialog>(screen_tag::kNewEventAllianceMemberInfoDialog,
                                                                "getNewEventAllianceMemberInfoDialog");
}

// The reward and the registration dialog of the online prize have separate classes and tags, so
// asking for one never stands in for the other.
OnlinePrizeRewardDialog* MainScene::getOnlinePrizeRewardDialog() {
    return findOrCreateScreen<OnlinePrizeRewardDialog>(screen_tag::kOnlinePrizeRewardDialog,
                                                       "getOnlinePrizeRewardDialog");
}

// No destination is passed, so the dialog's target has to be set by whoever fetches it.
WorldMapGoDialog* MainScene::getWorldMapGoDialog() {
    return findOrCreateScreen<WorldMapGoDialog>(screen_tag::kWorldMapGoDialog, "getWorldMapGoDialog");
}

OnlinePrizeRegisterDialog* MainScene::getOnlinePrizeRegisterDialog() {
    return findOrCreateScreen<OnlinePrizeRegisterDialog>(screen_tag::kOnlinePrizeRegisterDialog,
                                                         "getOnlinePrizeRegisterDialog");
}

// Dialogs use the same lookup as full screens, which means their tags must not clash with the tags
// of ordinary layers either.
VipBoxRewardDialog* MainScene::getVipBoxRewardDialog() {
    return findOrCreateScreen<VipBoxRewardDialog>(screen_tag::kVipBoxRewardDialog, "getVipBoxRewardDialog");
}
