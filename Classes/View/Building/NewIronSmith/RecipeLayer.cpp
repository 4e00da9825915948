/*
 * Sorts a set of recipe ids into a table of cards and leads from there to the forge or the
 * material shop. RecipeLayer::updateRecipe() sets the title, builds the table on the first call
 * and passes the ids to updateRecipes(), which sorts them and measures the rows. The table
 * callbacks then read recipes and heights by the same index, so the two lists must be rebuilt
 * together. An equipment data notice runs the same update again on the ids already held. A tap on
 * a card's forge button comes back through onForgeClicked.
 */
#include "View/Building/NewIronSmith/RecipeLayer.h"

#include <algorithm>
#include <memory>
#include <new>
#include <tuple>

#include "Config/Equipment/EquipmentConfig.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/ui_detail.h"
#include "Constants/ui/widget_util.h"
#include "Logic/Notices.h"
#include "View/Building/NewIronSmith/IronSimithPopupLayer.h"
#include "View/Building/NewIronSmith/NewEquipmentForgeLayer.h"
#include "View/Building/NewIronSmith/RecipeItemWidget.h"
#include "View/Building/NewIronSmith/SmithyRequests.h"
#include "View/Item/ItemPurchaseLayer.h"
#include "View/MainScene.h"
#include "View/ScreenParts.h"
#include "View/UIManager.h"
#include "base/Log.h"
#include "base/RefCounted.h"
#include "core/NotificationCenter.h"
#include "ui/TableCell.h"
#include "ui/TableView.h"

namespace {

constexpr const char* kHeaderLayout = "new/forge_new_03_1";
constexpr int kTableZ = 400;
constexpr float kBottomBorder = 240;
constexpr float kDefaultCellHeight = 113;
constexpr int kPurchaseMaterials = 2;

}  // namespace

RecipeTableViewLayer* RecipeTableViewLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) RecipeTableViewLayer());
}

// The observer added in init() captures a raw this; without the removal, a later notice would call
// into a destroyed table.
RecipeTableViewLayer::~RecipeTableViewLayer() { engine::NotificationCenter::getInstance().removeAllObservers(this); }

bool RecipeTableViewLayer::init() {
    if (!TableViewLayer::init()) return false;
    engine::NotificationCenter::getInstance().addObserver(
        this, [this](const engine::Notice& o) { onEquipmentDataUpdated(o); }, notice::kUiEquipmentDataUpdated);
    actualHeight = viewHeight;
    topBorder = getUIResourceMenuHeight();
    bottomBorder = kBottomBorder;
    cellWidth = viewWidth;
    // A starting value for the base class; tableCellSizeForIndex() reports the measured height of
    // each row.
    cellHeight = kDefaultCellHeight;
    initTableView();
    return true;
}

// Used as the std::sort predicate, so the key of an id must not change while a sort runs.
bool RecipeTableViewLayer::recipeBefore(int a, int b) {
    // A total order: met recipes, then unmet ones, then recipes without a
    // record; the level decides within a group and the id breaks ties.
    auto key = [](int id) {
        const std::shared_ptr<EquipmentConfig> config = EquipmentConfig::getEquipmentConfig(id);
        // Tested first because the lines below read the config. The level slot is a constant 0, so
        // ids without a record are ordered among themselves by id alone.
        if (config == nullptr) return std::make_tuple(2, 0, id);
        // The negated level turns the ascending tuple order round: met recipes of level 30 and 10
        // give (0, -30) and (0, -10), so 30 comes first. Unmet ones give (1, 10) and (1, 30), so
        // 10 comes first.
        if (RecipeItemWidget::meetRecipeRequirements(id)) return std::make_tuple(0, -config->getLevel(), id);
        return std::make_tuple(1, config->getLevel(), id);
    };
    return key(a) < key(b);
}

void RecipeTableViewLayer::updateRecipes(const std::vector<int>& equipmentIds) {
    // Comes before the sort and the measuring, since both ask RecipeItemWidget about the recipes
    // and should work from the present state.
    RecipeItemWidget::resetRequirements();
    recipes = equipmentIds;
    std::sort(recipes.begin(), recipes.end(), recipeBefore);
    heights.clear();
    // Filled after the sort so that heights[i] belongs to recipes[i]. The gap is part of the row:
    // a card 200 high takes a row of 210.
    for (int id : recipes) heights.push_back(RecipeItemWidget::getHeight(id) + kRowGap);
    resetTableView();
}

void RecipeTableViewLayer::onEquipmentDataUpdated(const engine::Notice& /*object*/) {
    // A copy, because updateRecipes() takes a reference and then assigns and sorts recipes; the
    // argument must not be the list being changed.
    const std::vector<int> current = recipes;
    updateRecipes(current);
}

ssize_t RecipeTableViewLayer::numberOfCellsInTableView(engine::TableView* /*table*/) {
    return static_cast<ssize_t>(recipes.size());
}

engine::Size RecipeTableViewLayer::tableCellSizeForIndex(engine::TableView* /*table*/, ssize_t idx) {
    // Checked against heights, the list indexed below. An index outside it is logged and gets a
    // row of height 0.
    if (idx < 0 || static_cast<std::size_t>(idx) >= heights.size()) {
        engine::Log::assertion("Classes/View/Building/NewIronSmith/RecipeLayer", __func__, __LINE__);
        return engine::Size(getContentSize().width, 0);
    }
    return engine::Size(getContentSize().width, heights[static_cast<std::size_t>(idx)]);
}

engine::TableCell* RecipeTableViewLayer::tableCellAtIndex(engine::TableView* table, ssize_t idx) {
    RecipeItemWidget* card = nullptr;
    engine::TableCell* cell = rowCell(table, idx, recipes.size(), &card);
    // rowCell() gets the number of recipes and sets card; when card stays null, the cell is
    // returned without being filled.
    if (card != nullptr) updateItem(card, recipes[static_cast<std::size_t>(idx)]);
    return cell;
}

// The index is not needed: a new card is blank, and updateItem() gives it its recipe.
engine::Widget* RecipeTableViewLayer::createItem(int32_t /*index*/) { return RecipeItemWidget::create(); }

void RecipeTableViewLayer::updateItem(RecipeItemWidget* card, int equipmentId) {
    if (card == nullptr) return;
    card->updateItem(equipmentId);
    // Set again on each fill, so a card taken over from another row also reports to this table.
    // The callback passes the id the card supplies, not a row number, which a new sort could
    // change.
    card->onForgeClicked = [this](int id) { onForgeClicked(id); };
}

void RecipeTableViewLayer::onForgeClicked(int equipmentId) {
    MainScene* scene = mainScene();
    if (scene == nullptr) return;
    // The forge gets its recipe before it is shown, so it does not open on the previous one.
    if (NewEquipmentForgeLayer* forge = scene->getNewEquipmentForgeLayer()) forge->updateForge(equipmentId);
    scene->showNewEquipmentForgeLayer();
}

bool RecipeTableViewLayer::onClick(engine::Touch* touch) {
    return clickVisibleRows<RecipeItemWidget>(touch);
}

RecipeLayer* RecipeLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) RecipeLayer());
}

RecipeLayer::~RecipeLayer() = default;

bool RecipeLayer::init() {
    if (!TouchChainMiddleLayer::init()) return false;
    addScreenBackground(this, rootWidget, "new/general_4_1", visibleSize);
    addPoolWidget(this, &widgetPool, header, kHeaderLayout, engine::Vec2(0, 150));
    // SpecialRecipeLayer uses the same header layout with the opposite choice: it shows Button_3
    // and hides Button_4 and Button_5.
    ui_set_visible(header, "Button_3", false);
    game::ui::setButtonText(header, "Button_4", "B100047");
    game::ui::setButtonText(header, "Button_5", "B100208");
    infoButton = ui_get_child_widget(header, "Button_4");
    shopButton = ui_get_child_widget(header, "Button_5");
    return true;
}

bool RecipeLayer::onClick(engine::Touch* touch) {
    if (ui_is_clicked(infoButton, touch)) {
        IronSimithPopupLayer::showRecipeInfo("142200", "142204");
        return true;
    }
    if (ui_is_clicked(shopButton, touch)) {
        MainScene* scene = mainScene();
        // Without a scene nothing opens, but the tap still counts as handled because it did hit
        // the button.
        if (scene != nullptr) {
            if (ItemPurchaseLayer* purchase = scene->getItemPurchaseLayer()) purchase->updatePurchaseItems(kPurchaseMaterials);
            scene->showItemPurchaseLayer();
        }
        return true;
    }
    return false;
}

// The title changes before the table is needed, so it is set even when the table cannot be made.
// In that case table stays null and the next call tries again.
void RecipeLayer::updateRecipe(const std::string& title, const std::vector<int>& equipmentIds) {
    if (titlePushed) {
        setUIMenu(title);
    } else {
        addUIMenu(title);
        titlePushed = true;
    }
    if (table == nullptr) {
        table = RecipeTableViewLayer::create();
        if (table == nullptr) return;
        // The 150 equals the header's y offset in init(), and 150 + 90 equals kBottomBorder. With
        // a visible height of 1136 and a menu height of 100, the list is 1136 - 100 - 150 - 90 =
        // 796 high.
        screen_parts::addList(
            this, table, engine::Size(visibleSize.width, visibleSize.height - getUIResourceMenuHeight() - 150 - 90),
            kTableZ);
    }
    table->updateRecipes(equipmentIds);
}
