/*
 * Fills a scrolling list with the building types one construction lot accepts, and hands a tapped
 * row to the upgrade form. updateBuildingItems comes first: it stores the lot in positionId and
 * records each placed row with its type in rows, which the tap handling and the tutorial lookup
 * then search. Types that have reached their building limit get no row, while types with unmet
 * prerequisites come last and show an extra label. The tutorial lookup also scrolls the list when
 * the wanted button sits too low.
 */
#include "View/Building/Construction/BuildingConstructionItemsLayer.h"

#include <algorithm>
#include <memory>
#include <new>
#include <utility>

#include "Config/Building/BuildingConfig.h"
#include "Config/Building/BuildingConfigManager.h"
#include "Config/Building/BuildingDesc.h"
#include "Config/Building/BuildingPosition.h"
#include "Config/Tutorial/NewTutorialConfig.h"
#include "Constants/ConfigUtils.h"
#include "Constants/ui/image.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "Data/Building/Building.h"
#include "Data/Building/BuildingDataManager.h"
#include "Tutorial/TutorialUIManager.h"
#include "View/Building/NewBuildingUpgradeLayer.h"
#include "View/MainScene.h"
#include "View/UIManager.h"
#include "base/Log.h"
#include "base/RefCounted.h"
#include "base/Value.h"
#include "ui/ScrollView.h"
#include "ui/Text.h"
#include "ui/Widget.h"

namespace {

constexpr const char* kRowLayout = "new/build_new_04_1";
constexpr float kBottomBorder = 150;
// The tutorial's pointer needs its button above the bottom bar.
constexpr float kGuideLowestY = 150;
constexpr const char* kGuideCommonKey = "button_newbuilding";
constexpr const char* kGuideRowKey = "building_item";

// The configuration of the type at its first level, or null.
std::shared_ptr<BuildingConfig> firstLevelConfig(const BuildingDesc& desc) {
    // The first level is the type's own minimum level, not a fixed 1.
    return BuildingConfig::getBuildingConfig(desc.getId(), desc.getMinLevel());
}

}  // namespace

BuildingConstructionItemsLayer* BuildingConstructionItemsLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) BuildingConstructionItemsLayer());
}

BuildingConstructionItemsLayer::~BuildingConstructionItemsLayer() = default;

bool BuildingConstructionItemsLayer::init() {
    if (!ScrollLayer::init()) return false;
    layOutBetweenBorders(getUIResourceMenuHeight(), kBottomBorder);
    actualHeight = viewHeight;
    return true;
}

// Unlocked types come first, and the stable sort keeps the lot's order within both groups: {5, 7,
// 9} with only 5 locked becomes {7, 9, 5}. An unknown lot gives an empty list.
std::vector<int> BuildingConstructionItemsLayer::getSortedBuildings() const {
    const std::shared_ptr<BuildingPosition> lot = BuildingConfigManager::getInstance()->getBuildingPosition(positionId);
    if (lot == nullptr) return {};
    std::vector<int> types = lot->getBuildings();
    // The unlock check walks a type's prerequisites, so its result is kept beside the type instead
    // of being worked out again in every comparison.
    std::vector<std::pair<int, bool>> keyed;
    keyed.reserve(types.size());
    for (int type : types) keyed.emplace_back(type, isBuidingUnlocked(type));
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.second && !b.second; });
    for (std::size_t i = 0; i < keyed.size(); ++i) types[i] = keyed[i].first;
    return types;
}

// Every prerequisite must hold, and only the highest building of each required type counts: with
// level 5 required, buildings at levels 3 and 6 pass. A type without prerequisites is unlocked;
// one without a description or first-level configuration counts as locked.
bool BuildingConstructionItemsLayer::isBuidingUnlocked(int buildingType) {
    const std::shared_ptr<BuildingDesc> desc = BuildingConfigManager::getInstance()->getBuildingDesc(buildingType);
    if (desc == nullptr) return false;
    const std::shared_ptr<BuildingConfig> config = firstLevelConfig(*desc);
    if (config == nullptr) return false;
    for (const BuildingConfig::PreBuilding& pre : config->getPreBuildingConditions()) {
        const std::shared_ptr<Building> highest = Building::getHighestLevelBuilding(pre.type);
        if (highest == nullptr || highest->getLevel() < pre.level) return false;
    }
    return true;
}

// Stacks the tip and the rows downwards while actualHeight adds up the same heights. With a view
// of 1000 and borders of 100 and 150, y starts at 750; a tip of 50 and a row of 120 put that row
// at 580 and bring actualHeight from 250 to 420.
void BuildingConstructionItemsLayer::updateBuildingItems(int lotId) {
    BuildingConfigManager* tables = BuildingConfigManager::getInstance();
    const std::shared_ptr<BuildingPosition> lot = tables->getBuildingPosition(lotId);
    if (lot == nullptr) return;
    // Set before getSortedBuildings runs, which reads the member and not the parameter. An unknown
    // lot has already returned, leaving the previous one in place.
    positionId = lotId;
    float y = viewHeight - topBorder - bottomBorder;
    actualHeight = topBorder + bottomBorder;

    float tipHeight = 0;
    addTipWidget(container, tipWidget, &tipHeight, engine::Vec2(0, y), lot->getOutside() != 0 ? "140002" : "140001");
    y -= tipHeight;
    actualHeight += tipHeight;

    BuildingDataManager* city = BuildingDataManager::getInstance();
    for (int type : getSortedBuildings()) {
        const std::shared_ptr<BuildingDesc> desc = tables->getBuildingDesc(type);
        if (desc == nullptr) continue;
        const std::shared_ptr<BuildingConfig> config = firstLevelConfig(*desc);
        if (config == nullptr) continue;
        // The limit comes from the first-level configuration: with a limit of 1 and one such
        // building standing, the type is skipped.
        if (city->getBuildingCountByType(desc->getId()) >= config->getNum()) continue;
        engine::Widget* row = nullptr;
        addPoolWidget(container, &pool, row, kRowLayout, engine::Vec2(0, 0));
        if (row == nullptr) continue;
        // Filled before its height is read, because a long tip text makes the row taller.
        updateItem(row, type);
        const float height = row->getContentSize().height;
        y -= height;
        actualHeight += height;
        row->setPositionY(y);
        rows.push_back({type, row});
    }
    resize();
}

void BuildingConstructionItemsLayer::updateItem(engine::Widget* row, int buildingType) {
    if (row == nullptr) return;
    const std::shared_ptr<BuildingDesc> desc = BuildingConfigManager::getInstance()->getBuildingDesc(buildingType);
    if (desc == nullptr) return;
    if (buildingType == kTutorialRowType) guideWidgets[kGuideRowKey] = row;

    game::ui::setImage(row, "Image_3", desc->getIcon());
    if (ui_get_child_widget(row, "Label_4") != nullptr) {
        game::ui::setText(row, "Label_4", desc->getName());
    } else {
        ENGINE_ASSERT_LOG();
    }
    if (engine::Text* tips = ui_get_child_text(row, "Label_5")) {
        const float before = tips->getContentSize().height;
        game::ui::setMultiLineText(tips, desc->getTips(), true, false);
        // The row and its button grow by as much as the text did: a label going from 30 to 54
        // turns a row of 120 into 144.
        const float growth = tips->getContentSize().height - before;
        const engine::Size size = row->getContentSize();
        row->setContentSize(engine::Size(size.width, size.height + growth));
        if (engine::Widget* button = ui_get_child_widget(row, "Button_2")) {
            const engine::Size backdrop = button->getContentSize();
            button->setContentSize(engine::Size(backdrop.width, backdrop.height + growth));
        }
    }
    engine::Widget* locked = ui_get_child_widget(row, "Label_6");
    if (locked == nullptr) {
        ENGINE_ASSERT_LOG();
        return;
    }
    const bool unlocked = isBuidingUnlocked(buildingType);
    // Set in both cases, since the row comes from a pool. The label doesn't block the tap: onClick
    // opens the form for locked types too.
    locked->setVisible(!unlocked);
    if (!unlocked) game::ui::setText(row, "Label_6", "140003");
}

bool BuildingConstructionItemsLayer::onClick(engine::Touch* touch) {
    for (const BuildingItem& item : rows) {
        if (!ui_is_clicked(item.row, touch)) continue;
        MainScene* scene = mainScene();
        NewBuildingUpgradeLayer* form = scene != nullptr ? scene->getNewBuildingUpgradeLayer() : nullptr;
        // The tap hit a row, so it counts as handled even when there is no form to open.
        if (form == nullptr) return true;
        form->updateConstruction(positionId, item.buildingType);
        engine::Log::info("BuildingConstructionItemsLayer construction lot %d type %d", positionId,
                          item.buildingType);
        scene->showNewBuildingUpgradeLayer();
        return true;
    }
    return false;
}

// Finds the button the current tutorial step points at, or null when the step isn't meant for this
// screen. In the step's area text, the second part is the button's key and the third the building
// type of the row.
engine::Widget* BuildingConstructionItemsLayer::getUIButton(int32_t* index) {
    const std::shared_ptr<NewTutorialConfig> step = TutorialUIManager::getInstance()->getNewTutorialConfig();
    if (step == nullptr || !step->isUILimit()) return nullptr;
    const std::vector<std::string> parts = getStringVectorFromRegex(step->getArea());
    if (parts.size() < 2) return nullptr;
    const NewTutorialConfig::TutorialUIButtonInfoMap& buttons = NewTutorialConfig::getTutorialUIButtonInfos();
    const auto found = buttons.find(parts[1]);
    if (found == buttons.end() || found->second.screenClass != engine::typeName(this)) return nullptr;
    if (parts[1] == kGuideCommonKey) return ScrollLayer::getUIButton(index);
    if (parts.size() < 3 || rows.empty()) return nullptr;
    const NewTutorialConfig::TutorialUIButtonInfo& entry = found->second;
    // Written before the row is looked up, so it can be set even when the result is null.
    if (index != nullptr) *index = entry.align;
    const int type = engine::Value(parts[2]).asInt();
    const auto row = std::find_if(rows.begin(), rows.end(), [type](const BuildingItem& i) { return i.buildingType == type; });
    if (row == rows.end()) return nullptr;
    engine::Widget* under = row->row;
    if (!entry.childPath.empty()) {
        if (engine::Widget* panel = ui_get_child_widget(row->row, entry.childPath)) under = panel;
    }
    engine::Widget* button = ui_get_child_widget(under, entry.buttonName);
    if (button == nullptr || scrollView == nullptr) return button;
    // Whole rows up until the button clears the bottom bar, or the list's
    // bottom is reached.
    const float rowHeight = row->row->getContentSize().height;
    // A row without height would never move the list, and the loop below would not end.
    if (rowHeight <= 0) return button;
    while (button->getWorldPosition().y < kGuideLowestY) {
        const engine::Vec2 at = scrollView->getInnerContainerPosition();
        if (at.y >= 0) break;
        // An inner position of 0 is the list's bottom, so the step is capped there. With rows of
        // 120, a list at -300 moves to -180, and an unscaled button at 40 rises to 160, which ends
        // the loop.
        scrollView->setInnerContainerPosition(engine::Vec2(at.x, std::min(0.0f, at.y + rowHeight)));
    }
    return button;
}
