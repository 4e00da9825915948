/*
 * Shows the player's gems and materials in one grid with two tabs. updateInventory asks for fresh
 * data and raises requesting; when the data notice arrives, changeTab builds the records with
 * getInfos and hands them to the grid, which is made on first use. A tap on a tab goes straight to
 * changeTab with the data at hand. A tap on a cell marks its record and opens the matching popup
 * in a later task, with scrolling off until the popup calls back.
 */
#include "View/Building/NewIronSmith/GemMaterialInventoryLayer.h"

#include <memory>
#include <new>

#include "2d/ColorLayer.h"
#include "Config/Equipment/GemConfig.h"
#include "Config/LanguageConfig.h"
#include "Constants/GameLookupUtils.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/ui_detail.h"
#include "Constants/ui/widget_util.h"
#include "Controller/BuildingController.h"
#include "Data/Equipment/EquipmentDataManager.h"
#include "Logic/Notices.h"
#include "View/Building/NewIronSmith/IronSimithPopupLayer.h"
#include "View/Building/NewIronSmith/SmithyRequests.h"
#include "View/ScreenParts.h"
#include "View/Widget/RequestingSprite.h"
#include "base/RefCounted.h"
#include "core/Director.h"
#include "base/Log.h"
#include "core/NotificationCenter.h"

namespace {

constexpr const char* kTitle = "141903";
constexpr const char* kTabBarLayout = "new/forge_new_26_1";
// Notice name handed to fetchEquipmentData; onWaitEnded listens for it to lower requesting.
constexpr const char* kWaitEnded = "ui_gem_material_inventory_wait_ended";
constexpr int kGridZ = 400;
constexpr float kTipOffset = 200;

// Ties a tab to its panel in the bar, its label and the tip for an empty grid. A new tab needs a
// row here and a branch in getInfos.
struct TabRow {
    GemMaterialInventoryLayer::InventoryTab tab;
    const char* panel;
    const char* label;
    const char* emptyTip;
};
constexpr TabRow kTabs[] = {
    {GemMaterialInventoryLayer::GEM, "Panel_1", "142300", "141907"},
    {GemMaterialInventoryLayer::MATERIAL, "Panel_2", "142301", "141908"},
};

}  // namespace

// Static, so it is shared by all layers of this class; init measures it and changeTab uses it for
// the grid's top border.
float GemMaterialInventoryLayer::tabBarHeight = 0;

GemMaterialInventoryLayer* GemMaterialInventoryLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) GemMaterialInventoryLayer());
}

GemMaterialInventoryLayer::~GemMaterialInventoryLayer() {
    engine::NotificationCenter::getInstance().removeAllObservers(this);
}

bool GemMaterialInventoryLayer::init() {
    if (!TouchChainMiddleLayer::init()) return false;
    engine::NotificationCenter& center = engine::NotificationCenter::getInstance();
    center.addObserver(
        this, [this](const engine::Notice& o) { onEquipmentDataUpdated(o); }, notice::kUiEquipmentDataUpdated);
    center.addObserver(
        this, [this](const engine::Notice& o) { onWaitEnded(o); }, kWaitEnded);
    addUIMenu(kTitle);
    addScreenBackground(this, rootWidget, "new/general_4_1", visibleSize);
    const float menuHeight = getUIResourceMenuHeight();
    addPoolWidget(this, &widgetPool, tabBar, kTabBarLayout, engine::Vec2(0, visibleSize.height - menuHeight));
    if (tabBar != nullptr) {
        // The height can be read once the bar exists, so the bar is placed twice. On a screen 1000
        // high with a menu of 100 and a bar of 60, it moves from 900 to 840, directly below the
        // menu.
        tabBarHeight = tabBar->getContentSize().height;
        tabBar->setPosition(engine::Vec2(0, visibleSize.height - menuHeight - tabBarHeight));
    }
    for (const TabRow& row : kTabs) {
        engine::Widget* panel = ui_get_child_widget(tabBar, row.panel);
        // A tab without its panel stays out of the map, so getTabPanel gives null for it and
        // onClick does not test it.
        if (panel == nullptr) continue;
        game::ui::setText(panel, "Label_1", row.label);
        tabs[row.tab] = panel;
    }
    updateTabButtons();
    dimLayer = screen_parts::addMask(this, engine::Size(visibleSize.width, visibleSize.height));
    return true;
}

engine::Widget* GemMaterialInventoryLayer::getTabPanel(InventoryTab tab) const {
    const auto found = tabs.find(tab);
    return found != tabs.end() ? found->second : nullptr;
}

void GemMaterialInventoryLayer::updateInventory() {
    if (requesting) return;
    // Takes the call's own answer, so a false result leaves the flag down and a later call can try
    // again.
    requesting = smithy_requests::fetchEquipmentData(this, dimLayer, kWaitEnded);
}

void GemMaterialInventoryLayer::onWaitEnded(const engine::Notice& /*object*/) { requesting = false; }

void GemMaterialInventoryLayer::onEquipmentDataUpdated(const engine::Notice& /*object*/) {
    // Data this screen did not ask for (a forge elsewhere) leaves it as it is.
    if (!requesting) return;
    // Lowered here so that a further data notice without a new request is ignored.
    requesting = false;
    RequestingSprite::removeRequestingSprite(this, dimLayer);
    changeTab(GEM, true);
}

void GemMaterialInventoryLayer::changeTab(InventoryTab tab, bool force) {
    // force lets fresh data refill the tab already shown, while a tap on the current tab stops
    // here.
    if (!force && tab == currentTab) return;
    currentTab = tab;
    if (grid == nullptr) {
        grid = Grid::create();
        if (grid == nullptr) return;
        grid->onItemClicked = [this](GemMaterailItemWidget* cell) { onItemClicked(cell); };
        grid->setAnchorPoint(engine::Vec2(0, 0));
        grid->setPosition(engine::Vec2(0, 0));
        grid->setLocalZOrder(kGridZ);
        grid->setTouchChainPriority(kGridZ);
        grid->setVisible(true);
        grid->setTouchChainEnabled(true);
        addChild(grid);
        addTouchChainNode(grid);
    }
    grid->setItemHeight(getForgeNew25Height());
    // Keeps the first rows clear of menu and tab bar: 100 plus 60 gives 160, with a fraction cut
    // off.
    grid->setTopBorder(static_cast<int32_t>(getUIResourceMenuHeight() + tabBarHeight));
    const std::vector<GemMaterailItemWidget::Info> infos = getInfos();
    grid->updateItems(infos, false);
    if (infos.empty()) {
        for (const TabRow& row : kTabs) {
            if (row.tab == currentTab) grid->setTip(row.emptyTip, kTipOffset);
        }
    } else {
        grid->clearTip();
    }
}

void GemMaterialInventoryLayer::updateTabButtons() {
    for (const auto& entry : tabs) {
        engine::Widget* off = ui_get_child_widget(entry.second, "Image_1");
        engine::Widget* on = ui_get_child_widget(entry.second, "Image_2");
        if (UI_REQUIRE(off)) off->setVisible(entry.first != currentTab);
        if (UI_REQUIRE(on)) on->setVisible(entry.first == currentTab);
    }
}

// Stacks with a count of zero or less are left out, and so is a gem without a config record. The
// order of the sorted lists is kept. An empty result makes changeTab show the tab's tip.
std::vector<GemMaterailItemWidget::Info> GemMaterialInventoryLayer::getInfos() const {
    std::vector<GemMaterailItemWidget::Info> infos;
    if (currentTab == GEM) {
        for (const std::shared_ptr<GemData>& owned : BuildingController::getInstance()->getSortedGemData()) {
            if (owned == nullptr) continue;
            const std::shared_ptr<GemConfig> gem = GemConfig::getGemConfig(owned->getGemId());
            if (gem == nullptr || owned->getGemNums() <= 0) continue;
            GemMaterailItemWidget::Info info;
            info.type = GemMaterailItemWidget::kGem;
            info.name = gem->getName();
            info.icon = gem->getIcon();
            info.color = gem->getColor();
            info.count = owned->getGemNums();
            info.id = owned->getGemId();
            infos.push_back(info);
        }
    } else if (currentTab == MATERIAL) {
        for (const std::shared_ptr<GameMaterialData>& owned : BuildingController::getInstance()->getSortedMaterialData()) {
            if (owned == nullptr || owned->getMaterialNums() <= 0) continue;
            GemMaterailItemWidget::Info info;
            info.type = GemMaterailItemWidget::kMaterial;
            info.name = getMaterialName(owned->getMaterialId());
            info.icon = getMaterialIcon(owned->getMaterialId());
            info.color = getMaterialColor(owned->getMaterialId());
            info.count = owned->getMaterialNums();
            info.id = owned->getMaterialId();
            infos.push_back(info);
        }
    }
    return infos;
}

bool GemMaterialInventoryLayer::onClick(engine::Touch* touch) {
    for (const auto& entry : tabs) {
        if (!ui_is_clicked(entry.second, touch)) continue;
        changeTab(entry.first, false);
        // Comes after changeTab, because the marks are drawn from currentTab.
        updateTabButtons();
        return true;
    }
    return false;
}

void GemMaterialInventoryLayer::onItemClicked(GemMaterailItemWidget* cell) {
    if (cell == nullptr || cell->getInfo() == nullptr || grid == nullptr) return;
    // One selection at a time. The flags sit in the grid's records, so the table is reset
    // afterwards for the cells to show them.
    for (GemMaterailItemWidget::Info* info : grid->getInfos()) info->selected = false;
    cell->getInfo()->selected = true;
    grid->setNeedResetTableView();
    // A copy: the grid's reload after this tap may move its records.
    const GemMaterailItemWidget::Info chosen = *cell->getInfo();
    // The task runs later, when the layer may already have left the scene; this reference keeps it
    // alive and is matched by release at the task's end, after the last use of a member.
    retain();
    engine::Director::getInstance().getScheduler().runOnGlThread([this, chosen] {
        if (grid != nullptr) {
            grid->setScrollEnabled(false);
            Grid* shown = grid;
            // Holds a bare grid pointer and can be called after the task has released the layer,
            // hence the guard through life.
            auto reopen = life.guard([shown] { shown->setScrollEnabled(true); });
            if (chosen.type == GemMaterailItemWidget::kGem) {
                IronSimithPopupLayer::showGem(chosen.id, reopen, 0);
            } else if (chosen.type == GemMaterailItemWidget::kMaterial) {
                IronSimithPopupLayer::showMaterial(chosen.id, reopen, 0);
            }
        }
        release();
    });
}
