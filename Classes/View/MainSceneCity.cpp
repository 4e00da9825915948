// The main scene's getters and openers of the city's building screens: construction, upgrade, headquarters,
// research, smithy, prison, tower, grave, casino and the barracks' dismissal.

#include <cstdint>
#include <memory>

#include "Controller/BuildingController.h"
#include "Data/Building/Building.h"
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
#include "View/MainSceneRegistry.h"
#include "View/ViewConstants.h"

// Connects the city's buildings to their screens through pairs of small methods. A getter asks
// findOrCreateScreen for the screen under a fixed tag, and an opener hands the result to
// openScreen, in some cases with a lambda that fills the screen for a building, a resource type or
// the battle view. Getters do not call openScreen, so a caller can fetch a screen and set it up
// before running the opener. No pointer is cached here: the tag is the shared key by which
// getters, openers and the close by tag reach the same screen.
NewBuildingLayer* MainScene::getNewBuildingLayer() {
    return findOrCreateScreen<NewBuildingLayer>(screen_tag::kNewBuildingLayer, "getNewBuildingLayer");
}

// Serves both showBuildingHeadquartersBuffLayer overloads, so the battle view and the resource
// view share one screen under one tag. Each overload therefore has to run its own update when it
// opens the screen, or the other view's content could stay on it.
BuildingHeadquartersBuffLayer* MainScene::getBuildingHeadquartersBuffLayer() {
    return findOrCreateScreen<BuildingHeadquartersBuffLayer>(screen_tag::kBuildingHeadquartersBuffLayer,
                                                             "getBuildingHeadquartersBuffLayer");
}

// The template type and the tag must stay a matching pair: with the tag of another class, the
// lookup would be for a screen of the wrong type. The text argument is the getter's own name, so
// it has to follow a rename.
NewEquipmentForgeLayer* MainScene::getNewEquipmentForgeLayer() {
    return findOrCreateScreen<NewEquipmentForgeLayer>(screen_tag::kNewEquipmentForgeLayer, "getNewEquipmentForgeLayer");
}

NewPlaceInfoLayer* MainScene::getNewPlaceInfoLayer() {
    return findOrCreateScreen<NewPlaceInfoLayer>(screen_tag::kNewPlaceInfoLayer, "getNewPlaceInfoLayer");
}

BuildingResearchLayer* MainScene::getBuildingResearchLayer() {
    return findOrCreateScreen<BuildingResearchLayer>(screen_tag::kBuildingResearchLayer, "getBuildingResearchLayer");
}

BuildingConstructionListLayer* MainScene::getBuildingConstructionListLayer() {
    return findOrCreateScreen<BuildingConstructionListLayer>(screen_tag::kBuildingConstructionListLayer,
                                                             "getBuildingConstructionListLayer");
}

NewBuildingUpgradeLayer* MainScene::getNewBuildingUpgradeLayer() {
    return findOrCreateScreen<NewBuildingUpgradeLayer>(screen_tag::kNewBuildingUpgradeLayer,
                                                       "getNewBuildingUpgradeLayer");
}

// Recipe categories, recipes and special recipes have three separate tags and classes, so each
// getter leads to its own screen and filling one leaves the others as they were.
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

// Not interchangeable with getGemMaterialInventoryLayer, which has a class and a tag of its own.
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

NewBuildingPrisonInfoLayer* MainScene::getNewBuildingPrisonInfoLayer() {
    return findOrCreateScreen<NewBuildingPrisonInfoLayer>(screen_tag::kNewBuildingPrisonInfoLayer,
                                                          "getNewBuildingPrisonInfoLayer");
}

GraveLayer* MainScene::getGraveLayer() {
    return findOrCreateScreen<GraveLayer>(screen_tag::kGraveLayer, "getGraveLayer");
}

SoldierDismissLayer* MainScene::getSoldierDismissLayer() {
    return findOrCreateScreen<SoldierDismissLayer>(screen_tag::kSoldierDismissLayer, "getSoldierDismissLayer");
}

NewBuildingDetailPopupLayer* MainScene::getNewBuildingDetailPopupLayer() {
    return findOrCreateScreen<NewBuildingDetailPopupLayer>(screen_tag::kNewBuildingDetailPopupLayer,
                                                           "getNewBuildingDetailPopupLayer");
}

IronSimithPopupLayer* MainScene::getIronSimithPopupLayer() {
    return findOrCreateScreen<IronSimithPopupLayer>(screen_tag::kIronSimithPopupLayer, "getIronSimithPopupLayer");
}

// ---- Openers.

void MainScene::showNewBuildingLayer(std::shared_ptr<Building> building) {
    // A null building ends the call before the controller is asked, so both
    // checkBeforeOpenBuilding and updateBuilding receive a real building.
    if (building == nullptr) return;
    BuildingController* buildings = BuildingController::getInstance();
    // The controller can veto the opening, and a missing controller counts as a veto too. The null
    // test must stay on the left, because || stops there and the pointer is then not used. The
    // check also comes before getNewBuildingLayer, so a refused building does not cause a screen
    // to be created.
    if (buildings == nullptr || !buildings->checkBeforeOpenBuilding(building)) return;
    // The lambda borrows building by reference, which holds as long as it runs before this method
    // returns. If the setup were ever deferred, it would need its own copy of the shared_ptr to
    // keep the building alive.
    openScreen(getNewBuildingLayer(),
               [&building](NewBuildingLayer& screen) { screen.updateBuilding(building, false); });
}

// Without an argument the shared headquarters screen is filled by updateBattle; the overload with
// a ResourceType calls updateResource instead.
void MainScene::showBuildingHeadquartersBuffLayer() {
    openScreen(getBuildingHeadquartersBuffLayer(),
               [](BuildingHeadquartersBuffLayer& screen) { screen.updateBattle(); });
}

// The small type value is captured by copy, so the lambda does not depend on this call's
// parameters staying alive.
void MainScene::showBuildingHeadquartersBuffLayer(ResourceType type) {
    openScreen(getBuildingHeadquartersBuffLayer(),
               [type](BuildingHeadquartersBuffLayer& screen) { screen.updateResource(type); });
}

// Fetches the screen straight by its tag and keeps the pointer, since it is needed twice: for
// openScreen and then for updateCasino. The casinoId is passed on as it came, without a range
// check.
void MainScene::showCasinoLotteryLayer(int32_t casinoId) {
    CasinoLotteryLayer* screen =
        findOrCreateScreen<CasinoLotteryLayer>(screen_tag::kCasinoLotteryLayer, "showCasinoLotteryLayer");
    // No setup lambda is passed here, unlike in the headquarters openers. Moving updateCasino into
    // one would leave it to openScreen when the update runs, instead of fixing it after the
    // opening.
    openScreen(screen);
    // Set up for the casino once it is visible and in the chain.
    if (screen != nullptr) screen->updateCasino(casinoId);
}

// From here on the openers pass no setup lambda. A screen that needs particular content has to be
// filled through its getter, before or after the opener is called.
void MainScene::showNewPlaceInfoLayer() { openScreen(getNewPlaceInfoLayer()); }

void MainScene::showBuildingResearchLayer() { openScreen(getBuildingResearchLayer()); }

void MainScene::showBuildingConstructionListLayer() { openScreen(getBuildingConstructionListLayer()); }

void MainScene::showNewBuildingUpgradeLayer() { openScreen(getNewBuildingUpgradeLayer()); }

void MainScene::showRecipeCategoryLayer() { openScreen(getRecipeCategoryLayer()); }

void MainScene::showRecipeLayer() { openScreen(getRecipeLayer()); }

void MainScene::showNewEquipmentForgeLayer() { openScreen(getNewEquipmentForgeLayer()); }

void MainScene::showNewBuildingTowerInfoLayer() { openScreen(getNewBuildingTowerInfoLayer()); }

void MainScene::showCombineLayer() { openScreen(getCombineLayer()); }

void MainScene::showInventoryLayer() { openScreen(getInventoryLayer()); }

void MainScene::showEquipmentLayer() { openScreen(getEquipmentLayer()); }

void MainScene::showNewBuildingDetailPopupLayer() { openScreen(getNewBuildingDetailPopupLayer()); }

void MainScene::showGemMaterialInventoryLayer() { openScreen(getGemMaterialInventoryLayer()); }

void MainScene::showIronSimithPopupLayer() { openScreen(getIronSimithPopupLayer()); }

void MainScene::showSpecialRecipeLayer() { openScreen(getSpecialRecipeLayer()); }

void MainScene::showNewBuildingPrisonInfoLayer() { openScreen(getNewBuildingPrisonInfoLayer()); }

void MainScene::showSoldierDismissLayer() { openScreen(getSoldierDismissLayer()); }

void MainScene::showGraveLayer() { openScreen(getGraveLayer()); }

// Closes by tag, so the caller needs no pointer to the screen. The tag must remain the one used in
// showCasinoLotteryLayer, or the close would miss the screen that was opened.
void MainScene::closeCasinoLotteryLayer() { doCloseLayerLater(screen_tag::kCasinoLotteryLayer); }
