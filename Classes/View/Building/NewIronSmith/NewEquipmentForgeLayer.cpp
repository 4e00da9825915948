/*
 * Runs the smithy's forging screen: a command panel at the top holds the recipe's material slots
 * and buttons, and a grid below lists the owned materials that fit. updateForge loads a recipe
 * into both, and must run before the grid exists. Taps come back through callbacks: panel taps
 * narrow or widen the grid's list, grid taps fill the panel's slots, and after a placement the
 * grid is rebuilt from what is left. Forge requests go out behind a mask and a waiting sprite, and
 * notices sent through the notification center bring back the results.
 */
#include "View/Building/NewIronSmith/NewEquipmentForgeLayer.h"

#include <algorithm>
#include <memory>
#include <new>
#include <unordered_map>

#include "2d/Call.h"
#include "2d/ColorLayer.h"
#include "Config/Equipment/EquipmentConfig.h"
#include "Config/Equipment/MaterialDesc.h"
#include "Config/LanguageConfig.h"
#include "Controller/WindowController.h"
#include "Data/Equipment/EquipmentDataManager.h"
#include "Logic/Building/BuildingConstants.h"
#include "Logic/Equipment/EquipmentManager.h"
#include "Logic/Notices.h"
#include "View/Building/NewIronSmith/IronSimithPopupLayer.h"
#include "View/Building/NewIronSmith/SmithyRequests.h"
#include "View/Common/BoostLayer.h"
#include "View/MainScene.h"
#include "View/ScreenParts.h"
#include "View/UIManager.h"
#include "View/Widget/RequestingSprite.h"
#include "base/Log.h"
#include "base/RefCounted.h"
#include "core/NotificationCenter.h"

namespace {

constexpr const char* kTitle = "142200";
// Both the observer in init and the instant request use this name, so the two must stay the same
// for a finished instant forge to close the screen.
constexpr const char* kImmediateOk = "ui_forge_immediate_ok";
// Serves as both draw order and touch priority of the grid; it stays below the panel's 500, so the
// panel is drawn over the grid.
constexpr int kGridZ = 400;
constexpr int kForgeQueueType = 6;

// Copies the placed materials, keyed by material id with their counts, into the map type the
// manager's forge calls are given.
std::unordered_map<int, int> toRequest(const NewEquipmentForgeLayer::Materials& materials) {
    return std::unordered_map<int, int>(materials.begin(), materials.end());
}

}  // namespace

NewEquipmentForgeLayer* NewEquipmentForgeLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) NewEquipmentForgeLayer());
}

// The observers registered in init capture this, so they must go before the object does; otherwise
// a later notice would call into a destroyed layer.
NewEquipmentForgeLayer::~NewEquipmentForgeLayer() { engine::NotificationCenter::getInstance().removeAllObservers(this); }

// Succeeds even when the command panel could not be made, which is why the other methods check
// commandWidget before using it.
bool NewEquipmentForgeLayer::init() {
    if (!TouchChainMiddleLayer::init()) return false;
    engine::NotificationCenter& center = engine::NotificationCenter::getInstance();
    center.addObserver(
        this, [this](const engine::Notice& o) { onForgeQueueUpdated(o); }, notice::kUiEquipmentForgeQueueUpdated);
    center.addObserver(
        this, [this](const engine::Notice& o) { onForgeImmediateOK(o); }, kImmediateOk);
    // A request its own check refused sends nothing: its wait ends at once.
    center.addObserver(
        this, [this](const engine::Notice&) { RequestingSprite::removeRequestingSprite(this, maskLayer); },
        UI_ERROR_MESSAGE);
    addUIMenu(kTitle);
    addScreenBackground(this, rootWidget, "new/general_4_1", visibleSize);
    maskLayer = screen_parts::addMask(this, engine::Size(visibleSize.width, visibleSize.height));
    commandWidget = NewForgeCommandWidget::create();
    if (commandWidget != nullptr) {
        commandWidget->setLocalZOrder(500);
        // Places the panel directly under the resource menu. With a visible height of 1000, a menu
        // of 80 and a panel of 400, y is 520.
        commandWidget->setPosition(
            engine::Vec2(0, visibleSize.height - getUIResourceMenuHeight() - commandWidget->getContentSize().height));
        // These callbacks capture this with no life check; they rely on the panel being a child of
        // this layer.
        commandWidget->onInstantForgeClicked = [this](int id, const Materials& m) { onInstantForgeClicked(id, m); };
        commandWidget->onForgeClicked = [this](int id, const Materials& m) { onForgeClicked(id, m); };
        commandWidget->onMaterialClicked = [this](int id) { onMaterialClicked(id); };
        commandWidget->onMaterialUnselected = [this] { onMaterialUnselected(); };
        commandWidget->onHelpClicked = [this](NewForgeCommandWidget::Mode mode) { onHelpClicked(mode); };
        commandWidget->onCancelForgeClicked = [this](int id) { onCancelForgeClicked(id); };
        commandWidget->onBoostForgeClicked = [this](int id) { onBoostForgeClicked(id); };
        addChild(commandWidget);
    }
    return true;
}

// Offers the touch to the panel alone. The grid gets its touches as a touch chain node of its own,
// added in updateForge.
bool NewEquipmentForgeLayer::onClick(engine::Touch* touch) {
    return commandWidget != nullptr && commandWidget->onClick(touch);
}

// The material types the current recipe takes. An unknown recipe gives an empty list, which leaves
// the grid empty.
std::vector<int> NewEquipmentForgeLayer::recipeTypes() const {
    const std::shared_ptr<EquipmentConfig> config = EquipmentConfig::getEquipmentConfig(equipmentId);
    return config != nullptr ? config->getMaterial() : std::vector<int>{};
}

// Rebuilds the grid's records from the panel's present placement and scrolls back to the first
// row, so any change to the slots must be made before this call.
void NewEquipmentForgeLayer::showIngredients(const std::vector<int>& materialTypes) {
    if (ingredientGrid == nullptr || commandWidget == nullptr) return;
    ingredientGrid->updateItems(getInfos(materialTypes, commandWidget->getSelectedMaterials()), false);
}

// May be called again for another recipe: the grid is made once and then reused. An unknown id
// changes nothing, so the former recipe stays on screen.
void NewEquipmentForgeLayer::updateForge(int id) {
    if (EquipmentConfig::getEquipmentConfig(id) == nullptr || commandWidget == nullptr) return;
    equipmentId = id;
    commandWidget->updateCommand(id);
    const std::shared_ptr<EquipmentForgeQueue> queue = EquipmentDataManager::getInstance()->getEquipmentForgeQueue();
    // When the queue is already busy with this very equipment, the panel shows the running forge;
    // a forge of some other equipment leaves the plain command in place.
    if (queue != nullptr && queue->isBusy() && queue->getEquipmentId() == id) commandWidget->updateForgingCommand();
    const float menuHeight = getUIResourceMenuHeight();
    const float panelHeight = commandWidget->getContentSize().height;
    if (ingredientGrid == nullptr) {
        ingredientGrid = Grid::create();
        if (ingredientGrid == nullptr) return;
        ingredientGrid->setAnchorPoint(engine::Vec2(0, 0));
        ingredientGrid->setPosition(engine::Vec2(0, 0));
        // The height left under the menu and the panel, less 150. With 1000, 80 and 400 as above,
        // that is 370.
        ingredientGrid->setContentSize(engine::Size(visibleSize.width, visibleSize.height - menuHeight - panelHeight - 150));
        ingredientGrid->setLocalZOrder(kGridZ);
        ingredientGrid->setTouchChainPriority(kGridZ);
        ingredientGrid->setVisible(true);
        ingredientGrid->setTouchChainEnabled(true);
        ingredientGrid->onItemClicked = [this](IngredientWidget* cell) { onIngredientClicked(cell); };
        addChild(ingredientGrid);
        addTouchChainNode(ingredientGrid);
    }
    // Must come before showIngredients, since the grid takes a new row height only at its next
    // reload.
    ingredientGrid->setItemHeight(getForgeNew10Height());
    ingredientGrid->setTopBorder(static_cast<int32_t>(menuHeight + panelHeight));
    showIngredients(recipeTypes());
}

// Lists the owned materials whose type is among the given ones, each with the count not yet placed
// in a slot. Entries without data or without a description are skipped.
std::vector<IngredientWidget::Info> NewEquipmentForgeLayer::getInfos(const std::vector<int>& materialTypes,
                                                                     const Materials& placed) const {
    std::vector<IngredientWidget::Info> infos;
    for (const auto& entry : EquipmentDataManager::getInstance()->getMaterialDatas()) {
        if (entry.second == nullptr) continue;
        const std::shared_ptr<MaterialDesc> desc = MaterialDesc::getMaterialDesc(entry.first);
        if (desc == nullptr ||
            std::find(materialTypes.begin(), materialTypes.end(), desc->getType()) == materialTypes.end()) {
            continue;
        }
        const auto used = placed.find(entry.first);
        // With 5 owned and 2 placed the cell shows 3; with 2 owned and 2 placed nothing is left
        // and the material drops out of the list.
        const int left = entry.second->getMaterialNums() - (used != placed.end() ? used->second : 0);
        if (left <= 0) continue;
        IngredientWidget::Info info;
        info.type = IngredientWidget::kMaterial;
        info.name = desc->getName();
        info.icon = desc->getIcon();
        info.color = desc->getColor();
        info.count = left;
        info.id = entry.first;
        infos.push_back(info);
    }
    return infos;
}

void NewEquipmentForgeLayer::onForgeQueueUpdated(const engine::Notice& /*object*/) {
    if (commandWidget != nullptr) commandWidget->updateForgingCommand();
}

void NewEquipmentForgeLayer::onForgeImmediateOK(const engine::Notice& /*object*/) { closeSelf(); }

// Closes the recipe and category screens along with this one. The scene is held in a local, so the
// later closes touch no member of this layer even if the first one has released it.
void NewEquipmentForgeLayer::closeSelf() {
    MainScene* scene = mainScene();
    if (scene == nullptr) return;
    scene->closeNewEquipmentForgeLayer();
    scene->closeRecipeLayer();
    scene->closeRecipeCategoryLayer();
}

// Narrows the grid to materials of the same type as the tapped one; onMaterialUnselected brings
// back all the recipe's types.
void NewEquipmentForgeLayer::onMaterialClicked(int materialId) {
    const std::shared_ptr<MaterialDesc> desc = MaterialDesc::getMaterialDesc(materialId);
    if (desc != nullptr) showIngredients({desc->getType()});
}

void NewEquipmentForgeLayer::onMaterialUnselected() { showIngredients(recipeTypes()); }

// With no slot selected, a tap only highlights the slots of that material's type; with one
// selected, it places the material there. The id and description are taken first, because the
// reload below replaces the records the cell points into.
void NewEquipmentForgeLayer::onIngredientClicked(IngredientWidget* cell) {
    if (cell == nullptr || cell->getInfo() == nullptr || commandWidget == nullptr) return;
    const int materialId = cell->getInfo()->id;
    const std::shared_ptr<MaterialDesc> desc = MaterialDesc::getMaterialDesc(materialId);
    if (desc == nullptr) return;
    if (commandWidget->getSelectedSlotIndex() == NewForgeCommandWidget::kNoSlot) {
        commandWidget->highlightSelectedMaterials(desc->getType());
        return;
    }
    // Comes before the reload, so that the remaining counts already take the new placement into
    // account.
    commandWidget->changeMaterial(materialId);
    // The grid reloads after this tap: its records change under the cell.
    ingredientGrid->setNeedResetTableView();
    // Reloads at once from the first row, now with this type only. The flag set above makes the
    // grid's own onClick reload once more after this handler returns, that time holding the
    // position.
    showIngredients({desc->getType()});
}

// A tap while a request is still waiting is ignored, so one forge is not sent twice.
void NewEquipmentForgeLayer::onForgeClicked(int id, const Materials& materials) {
    if (RequestingSprite::hasRequestingSprite(this)) return;
    maskLayer->setVisible(true);
    // A forge that the manager's own check refuses sends nothing; the spinner
    // and its mask still stand to the time-out.
    RequestingSprite::addRequestingSprite(
        this, notice::kUiEquipmentForgeQueueUpdated, "", notice::kUiEquipmentForgeError, "", "", maskLayer,
        [id, materials] { EquipmentManager::getInstance()->doForgeEquipment(id, toRequest(materials)); }, true);
}

// Checks the coins before asking for confirmation, and sends the request only once the player
// agrees.
void NewEquipmentForgeLayer::onInstantForgeClicked(int id, const Materials& materials) {
    if (RequestingSprite::hasRequestingSprite(this) || commandWidget == nullptr) return;
    if (EquipmentConfig::getEquipmentConfig(id) == nullptr) return;
    // The same id list sets the price and is later sent with the request, so both rest on the
    // slots as they stood at the tap.
    const std::vector<int> materialIds = commandWidget->getMaterialIds();
    const int price = static_cast<int>(commandWidget->instantPrice(materialIds));
    if (!hasEnoughCoins(price)) return;
    // The confirmation may be answered after this layer is gone; the weak token lets the callback
    // find that out without touching the layer.
    const std::weak_ptr<const void> alive = life.weak();
    UIManager::getInstance()->showConfirm(
        getInstantQueueContent(price, kForgeQueueType), price,
        [this, alive, id, materials, materialIds] {
            // The token is tested first, since the second test already uses this. The waiting
            // request is checked again because one may have started while the window was open.
            if (alive.expired() || RequestingSprite::hasRequestingSprite(this)) return;
            maskLayer->setVisible(true);
            RequestingSprite::addRequestingSprite(
                this, notice::kUiEquipmentForgeQueueUpdated, kImmediateOk, notice::kUiEquipmentForgeImmediateError, "",
                "", maskLayer,
                [id, materials, materialIds] {
                    EquipmentManager::getInstance()->doForgeEquipmentImmediate(id, toRequest(materials), materialIds);
                },
                true);
        },
        [] {});
}

void NewEquipmentForgeLayer::onCancelForgeClicked(int /*equipmentId*/) {
    const std::weak_ptr<const void> alive = life.weak();
    // The queue is fetched when the player confirms, not when the window opens: a forge that ended
    // in the meantime is no longer busy, and then nothing is cancelled and the screen stays.
    WindowController::getInstance()->showConfirmWindow("A200070", "A200071", engine::Call::create([this, alive] {
                                                           if (alive.expired()) return;
                                                           const std::shared_ptr<EquipmentForgeQueue> queue =
                                                               EquipmentDataManager::getInstance()->getEquipmentForgeQueue();
                                                           if (queue == nullptr || !queue->isBusy()) return;
                                                           EquipmentManager::getInstance()->doCancelEquipmentForge(queue->getId());
                                                           // The screens close right after the cancel call,
                                                           // without waiting for a result.
                                                           closeSelf();
                                                       }),
                                                       nullptr, "B100033", "B100034", nullptr);
}

// Acts only when the queue holds the equipment the panel asked about. The boost layer is given the
// queue before it is shown, so it appears with this forge's data.
void NewEquipmentForgeLayer::onBoostForgeClicked(int id) {
    const std::shared_ptr<EquipmentForgeQueue> queue = EquipmentDataManager::getInstance()->getEquipmentForgeQueue();
    if (queue == nullptr || queue->getEquipmentId() != id) return;
    MainScene* scene = mainScene();
    if (scene == nullptr) return;
    if (BoostLayer* boost = scene->getBoostLayer()) boost->updateBoostLayer(queue, BoostLayer::FORGE, "201806", false);
    scene->showBoostLayer();
}

// Shows the same help text whatever mode the panel is in.
void NewEquipmentForgeLayer::onHelpClicked(NewForgeCommandWidget::Mode /*mode*/) {
    IronSimithPopupLayer::showRecipeInfo("142203", "142204");
}
