/*
 * Rebuilds the whole list from a level and its reward whenever updateScrollLayer is called.
 * refreshUI clears the old rows, sizes the view between the two borders, then adds rows from the
 * top down. Rows share one layout with four alternative panels, and addRow shows the panel asked
 * for. Two running values tie the rows together: rowCursor, the bottom edge of the last row, and
 * actualHeight, the height used so far. Borders must therefore be set before the update, and
 * resize comes after the last row.
 */
#include "View/Building/StrongholdLevelupScrollLayer.h"

#include <cmath>
#include <new>
#include <string>

#include "Config/Building/BuildingConfig.h"
#include "Config/Building/BuildingConfigManager.h"
#include "Config/Building/BuildingDesc.h"
#include "Config/Item/ItemDesc.h"
#include "Config/LanguageConfig.h"
#include "Config/Reward/RewardContent.h"
#include "Constants/ui/image.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "Plugin/Kivo/LanguageDownloaderNode.h"
#include "base/Log.h"
#include "base/RefCounted.h"
#include "ui/ScrollView.h"
#include "ui/Text.h"
#include "ui/Widget.h"

namespace {

// The alternatives inside one row layout, in order: item, title, the line for no unlocked
// building, and unlocked building. A new kind of row needs its panel listed here, or addRow will
// not switch it.
constexpr const char* kPanels[] = {"Panel_font1", "Panel_font2", "Panel_font3", "Panel_font4"};

// A missing label is logged and leaves the rest of the row as it is, so a layout mismatch costs
// one text and not the list.
void setLabel(engine::Widget* row, const char* name, const std::string& text) {
    engine::Text* label = ui_get_child_text(row, name);
    if (label == nullptr) {
        ENGINE_ASSERT_LOG();
        return;
    }
    label->setVisible(true);
    label->setString(text);
}

std::string text(const std::string& key) { return LanguageConfig::getInstance()->getString(key); }

}  // namespace

StrongholdLevelupScrollLayer* StrongholdLevelupScrollLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) StrongholdLevelupScrollLayer());
}

StrongholdLevelupScrollLayer::~StrongholdLevelupScrollLayer() {
    rows.clear();
    reward.reset();
}

bool StrongholdLevelupScrollLayer::init() {
    if (!ScrollLayer::init()) return false;
    scheduleUpdate();
    return true;
}

bool StrongholdLevelupScrollLayer::onClick(engine::Touch* /*touch*/) { return false; }

// Only stores the values. Nothing moves until the next refreshUI reads them.
void StrongholdLevelupScrollLayer::setBorders(int top, int bottom) {
    topBorder = static_cast<float>(top);
    bottomBorder = static_cast<float>(bottom);
}

void StrongholdLevelupScrollLayer::updateScrollLayer(int newLevel, std::shared_ptr<RewardContent> newReward) {
    level = newLevel;
    reward = std::move(newReward);
    refreshUI();
}

// Detaches and forgets the rows but leaves rowCursor and actualHeight alone; refreshUI resets
// those two itself before it adds rows again.
void StrongholdLevelupScrollLayer::clearItems() {
    for (engine::Widget* row : rows) {
        if (row->getParent() != nullptr) row->removeFromParent();
    }
    rows.clear();
}

// Returns null when the layout gives no widget, and then neither the cursor nor the height has
// changed, so no gap is left in the list.
engine::Widget* StrongholdLevelupScrollLayer::addRow(const char* panel) {
    engine::Widget* row = nullptr;
    addPlainWidget(container, row, kRowLayout);
    if (row == nullptr) return nullptr;
    row->setAnchorPoint(engine::Vec2(0, 0));
    rows.push_back(row);
    for (const char* name : kPanels) {
        engine::Widget* part = ui_get_child_widget(row, name);
        if (part == nullptr) {
            ENGINE_ASSERT_LOG();
            continue;
        }
        // Compares the characters, not the pointers, so the argument need not come from kPanels
        // itself.
        part->setVisible(std::string(name) == panel);
    }
    // The anchor is the bottom left corner, so the cursor drops by a row before the row is placed.
    // With a view area of 850 the first row sits at 810 and the second at 770.
    rowCursor -= kRowHeight;
    actualHeight += kRowHeight;
    row->setPositionY(rowCursor);
    return row;
}

engine::Widget* StrongholdLevelupScrollLayer::getItem() { return addRow("Panel_font1"); }
engine::Widget* StrongholdLevelupScrollLayer::getTitle() { return addRow("Panel_font2"); }
engine::Widget* StrongholdLevelupScrollLayer::getCityNone() { return addRow("Panel_font3"); }
engine::Widget* StrongholdLevelupScrollLayer::getCityItem() { return addRow("Panel_font4"); }

void StrongholdLevelupScrollLayer::refreshUI() {
    if (container != nullptr) container->removeAllChildren();
    clearItems();
    const float viewArea = viewHeight - topBorder - bottomBorder;
    const engine::Size size(viewWidth, viewArea);
    setContentSize(size);
    if (scrollView != nullptr) {
        scrollView->setContentSize(size);
        scrollView->setAnchorPoint(engine::Vec2(0, 0));
        scrollView->setPosition(engine::Vec2(0, bottomBorder));
        scrollView->setVisible(true);
        scrollView->setInnerContainerSize(size);
    }
    if (container != nullptr) {
        container->setContentSize(size);
        container->setAnchorPoint(engine::Vec2(0, 0));
        container->setPosition(0, 0);
        container->setVisible(true);
    }
    // Starts at the top edge of the area between the borders, while the height starts with both
    // borders already counted.
    rowCursor = viewArea;
    actualHeight = topBorder + bottomBorder;
    // Without a reward the building section is left out too, although it depends only on the
    // level.
    if (reward == nullptr) return;

    if (engine::Widget* row = getTitle()) setLabel(row, "Label_10", text("202001"));
    for (const RewardContent::ItemInfo& line : reward->getItemInfos()) {
        engine::Widget* row = getItem();
        const std::shared_ptr<ItemDesc> desc = ItemDesc::getItemDesc(line.id);
        if (row == nullptr || desc == nullptr) continue;
        game::ui::setImage(row, "Image_31", desc->getIcon());
        LanguageDownloaderNode::setText(row, "Label_32", desc->getName(), "", false);
        setLabel(row, "Label_33", text(toThousandSeparatorString(line.nums)));
    }
    if (engine::Widget* row = getTitle()) setLabel(row, "Label_10", text("202002"));
    // The building types unlocked come from the first parameter of the stronghold's configuration
    // at this level. A level without configuration counts as unlocking nothing.
    const std::shared_ptr<BuildingConfig> config = BuildingConfig::getBuildingConfig(kStrongholdType, level);
    // Only whole building types count: an empty field reads as a 0.
    std::vector<int> unlocked;
    if (config != nullptr) {
        for (double type : config->getPara1Vector()) {
            if (type > 0) unlocked.push_back(static_cast<int>(type));
        }
    }
    if (unlocked.empty()) {
        if (engine::Widget* row = getCityNone()) setLabel(row, "Label_11", text("202003"));
    } else {
        BuildingConfigManager* buildings = BuildingConfigManager::getInstance();
        for (int type : unlocked) {
            const std::shared_ptr<BuildingDesc> desc = buildings != nullptr ? buildings->getBuildingDesc(type) : nullptr;
            // Checked before the row is made, so an unknown building type takes no space.
            if (desc == nullptr) continue;
            engine::Widget* row = getCityItem();
            if (row == nullptr) continue;
            game::ui::setImage(row, "Image_20", desc->getIcon());
            setLabel(row, "Label_12", text(desc->getName()));
        }
    }
    if (engine::Widget* row = getTitle()) setLabel(row, "Label_10", text("202004"));
    struct Resource {
        double amount;
        const char* icon;
        const char* name;
    };
    const Resource resources[] = {
        {reward->getStone(), "stone_icon", "900400"}, {reward->getWood(), "wood_icon", "900401"},
        {reward->getIron(), "iron_icon", "900402"},   {reward->getFood(), "food_icon", "900403"},
        {reward->getGold(), "silver_icon", "900404"},
    };
    for (const Resource& resource : resources) {
        // Written as a negation so that a NaN amount is skipped along with zero and negative ones.
        if (!(resource.amount > 0)) continue;
        engine::Widget* row = getItem();
        if (row == nullptr) continue;
        game::ui::setImage(row, "Image_31", resource.icon);
        setLabel(row, "Label_32", text(resource.name));
        setLabel(row, "Label_33", text("+" + toThousandSeparatorString(static_cast<long>(std::trunc(resource.amount)))));
    }
    // Has to follow the last addRow, when actualHeight covers all the rows.
    resize();
}
