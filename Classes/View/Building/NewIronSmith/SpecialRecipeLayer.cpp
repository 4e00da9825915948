/*
 * Groups the released equipment of one tab type by type name and opens the recipe list of the type
 * that is tapped. SpecialRecipeLayer::updateRecipe() keeps the tab type and hands it to the table,
 * which rebuilds types and reloads. Each filled row carries its index into types, and onClick()
 * reads it back to find the name. The ids for that name are gathered at the moment of the tap and
 * passed to RecipeLayer, which sorts them.
 */
#include "View/Building/NewIronSmith/SpecialRecipeLayer.h"

#include <algorithm>
#include <memory>
#include <new>

#include "Config/Equipment/EquipmentConfig.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/ui_detail.h"
#include "Controller/WindowController.h"
#include "Data/Equipment/EquipmentDataManager.h"
#include "Plugin/Kivo/ImageDownloaderNode.h"
#include "Plugin/Kivo/LanguageDownloaderNode.h"
#include "View/Building/NewIronSmith/RecipeLayer.h"
#include "View/Building/NewIronSmith/SmithyRequests.h"
#include "View/MainScene.h"
#include "View/ScreenParts.h"
#include "View/UIManager.h"
#include "base/Log.h"
#include "base/RefCounted.h"
#include "ui/TableCell.h"
#include "ui/TableView.h"
#include "ui/Widget.h"

namespace {

constexpr const char* kTitle = "A200066";
constexpr const char* kHeaderLayout = "new/forge_new_03_1";
constexpr const char* kRowLayout = "new/forge_new_31_1";
constexpr int kTableZ = 400;

}  // namespace

SpecialRecipeTableViewLayer* SpecialRecipeTableViewLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) SpecialRecipeTableViewLayer());
}

SpecialRecipeTableViewLayer::~SpecialRecipeTableViewLayer() = default;

bool SpecialRecipeTableViewLayer::init() {
    if (!TableViewLayer::init()) return false;
    actualHeight = viewHeight;
    topBorder = getUIResourceMenuHeight();
    bottomBorder = 240;
    cellWidth = viewWidth;
    // One height serves all rows, so unlike RecipeTableViewLayer this table does not override the
    // size callback.
    cellHeight = kRowHeight;
    initTableView();
    return true;
}

void SpecialRecipeTableViewLayer::updateRecipe(int tabType) {
    // Replaced before the reset, because the row count and the cells are read from types.
    types = getRecipeItemConfigs(tabType);
    resetTableView();
}

std::vector<SpecialRecipeTableViewLayer::RecipeItemConfig> SpecialRecipeTableViewLayer::getRecipeItemConfigs(int tabType) {
    std::vector<RecipeItemConfig> list;
    for (int id : EquipmentDataManager::getInstance()->getReleasedEquipments()) {
        const std::shared_ptr<EquipmentConfig> config = EquipmentConfig::getEquipmentConfig(id);
        // An id without a config is passed over, as is one from another tab.
        if (config == nullptr || config->getTabType() != tabType) continue;
        const std::string name = config->getTypeName();
        const std::string icon = config->getTypeIcon();
        // Tested before the duplicate check, so a piece lacking an icon does not claim the name: a
        // later piece of the same type that has one can still provide the row.
        if (name.empty() || icon.empty()) continue;
        // A linear search keeps the order of first appearance. Pieces of types A, B, A give the
        // rows A, B, with the icon of the first A.
        const bool listed = std::any_of(list.begin(), list.end(),
                                        [&name](const RecipeItemConfig& type) { return type.typeName == name; });
        if (!listed) list.push_back({name, icon});
    }
    return list;
}

// The ids come in the order of the released list; RecipeTableViewLayer sorts them afterwards.
std::vector<int> SpecialRecipeTableViewLayer::getEquipments(const std::string& typeName) {
    std::vector<int> ids;
    for (int id : EquipmentDataManager::getInstance()->getReleasedEquipments()) {
        const std::shared_ptr<EquipmentConfig> config = EquipmentConfig::getEquipmentConfig(id);
        if (config != nullptr && config->getTypeName() == typeName) ids.push_back(id);
    }
    return ids;
}

ssize_t SpecialRecipeTableViewLayer::numberOfCellsInTableView(engine::TableView* /*table*/) {
    return static_cast<ssize_t>(types.size());
}

engine::TableCell* SpecialRecipeTableViewLayer::tableCellAtIndex(engine::TableView* table, ssize_t idx) {
    engine::Widget* row = nullptr;
    engine::TableCell* cell = rowCell(table, idx, types.size(), &row);
    // Called even if rowCell() set no row, since updateItem() itself turns away a null row and an
    // index out of range.
    updateItem(row, static_cast<int>(idx));
    return cell;
}

engine::Widget* SpecialRecipeTableViewLayer::createItem(int32_t /*index*/) {
    engine::Widget* row = nullptr;
    createWidget(row, kRowLayout, engine::Vec2(0, 0));
    return row;
}

void SpecialRecipeTableViewLayer::updateItem(engine::Widget* row, int index) {
    if (row == nullptr || index < 0 || static_cast<std::size_t>(index) >= types.size()) return;
    const RecipeItemConfig& type = types[static_cast<std::size_t>(index)];
    // onClick() finds the type through this index, so it must be set again whenever a row is
    // reused for another type.
    row->setDataIndex(index);
    LanguageDownloaderNode::setText(row, "Label_1", type.typeName, type.typeName, false);
    ImageDownloaderNode::setImage(row, "Image_2", type.typeIcon, "", false);
}

bool SpecialRecipeTableViewLayer::onClick(engine::Touch* touch) {
    for (const auto& entry : visibleItems) {
        if (entry.second == nullptr || !ui_is_clicked(entry.second, touch)) continue;
        const int64_t index = entry.second->getDataIndex();
        // The tap did hit a row, so it counts as handled even when the stored index no longer fits
        // types.
        if (index < 0 || static_cast<std::size_t>(index) >= types.size()) return true;
        // A copy, so the name does not depend on types while the other screen is being filled.
        const std::string name = types[static_cast<std::size_t>(index)].typeName;
        MainScene* scene = mainScene();
        if (scene == nullptr) return true;
        // The list is filled before the screen is shown, so it does not open with the recipes of
        // an earlier type.
        if (RecipeLayer* recipes = scene->getRecipeLayer()) recipes->updateRecipe(name, getEquipments(name));
        scene->showRecipeLayer();
        return true;
    }
    return false;
}

SpecialRecipeLayer* SpecialRecipeLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) SpecialRecipeLayer());
}

SpecialRecipeLayer::~SpecialRecipeLayer() = default;

bool SpecialRecipeLayer::init() {
    if (!TouchChainMiddleLayer::init()) return false;
    // The title is fixed, so it is pushed once here; RecipeLayer receives its title with each fill
    // and sets it there.
    addUIMenu(kTitle);
    addScreenBackground(this, rootWidget, "new/general_4_1", visibleSize);
    addPoolWidget(this, &widgetPool, header, kHeaderLayout, engine::Vec2(0, 150));
    game::ui::setButtonText(header, "Button_3", "B100191");
    // The header layout is shared with RecipeLayer, which uses these two buttons and hides
    // Button_3.
    ui_set_visible(header, "Button_4", false);
    ui_set_visible(header, "Button_5", false);
    infoButton = ui_get_child_widget(header, "Button_3");
    return true;
}

bool SpecialRecipeLayer::onClick(engine::Touch* touch) {
    if (!ui_is_clicked(infoButton, touch)) return false;
    // Tab type 0 has its own help text and all others share one. As 0 is also the initial value, a
    // tap before the first updateRecipe() shows the text for 0.
    if (tabType == 0) {
        WindowController::getInstance()->showAlertWindow("W10005", "W20008", nullptr, "B100033");
    } else {
        WindowController::getInstance()->showAlertWindow("A200068", "A200069", nullptr, "B100033");
    }
    return true;
}

void SpecialRecipeLayer::updateRecipe(int type) {
    // Stored before the table is made, so the info button follows the new type even if that fails.
    // A table that could not be made is tried again on the next call.
    tabType = type;
    if (table == nullptr) {
        table = SpecialRecipeTableViewLayer::create();
        if (table == nullptr) return;
        // The height left over after the resource menu and the fixed 150 and 90, whose sum equals
        // the bottomBorder of 240 set in the table's init().
        screen_parts::addList(
            this, table, engine::Size(visibleSize.width, visibleSize.height - getUIResourceMenuHeight() - 150 - 90),
            kTableZ);
    }
    table->updateRecipe(type);
}
