/*
 * Fills the altar's scrolling layer from the top down and then keeps its buff bar moving.
 * updateBuilding does the full pass: it counts actualHeight afresh, places the tip, loads the
 * layout the first time, writes the figures from the info table and ends in updateBuff. After
 * that, update repeats just updateBuff, so the figures change only with another updateBuilding.
 * The two paths meet in layoutWidget, which is null until the layout is loaded and makes
 * updateBuff return early until then.
 */
#include "View/Building/NewBuildingAltarLayer.h"

#include <string>

#include "Config/Building/BuildingConfigManager.h"
#include "Config/Building/BuildingDesc.h"
#include "Config/Effect/CityBuffDesc.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "Data/Building/Building.h"
#include "Data/Effect/CityBuffData.h"
#include "Data/Effect/EffectDataManager.h"
#include "Data/GameUser.h"
#include "View/Building/BuildingChildRows.h"
#include "base/Log.h"
#include "base/Value.h"
#include "ui/LoadingBar.h"
#include "ui/ScrollView.h"
#include "ui/Widget.h"

namespace {

constexpr const char* kAltarLayout = "new/build_new_28_1";
// Both the step down to the layout's lower edge and its share of the scroll height, so the two
// stay in agreement.
constexpr float kLayoutHeight = 490;

// The figure rows: panel, name key, column of the info table.
struct FigureRow {
    const char* panel;
    const char* nameKey;
    int column;
};
// The columns do not follow the panel order: Panel_4 reads column 3 and Panel_5 reads column 2.
constexpr FigureRow kRows[] = {
    {"Panel_3", "143501", 1},
    {"Panel_4", "143502", 3},
    {"Panel_5", "143503", 2},
    {"Panel_6", "143504", 4},
};

// The cell of column c at row r, or null outside the table.
const std::string* cellAt(const InfoTable* table, int column, int row) {
    if (table == nullptr || column < 0 || row < 0 || row >= table->valueCount) return nullptr;
    // Values lie column after column, valueCount to a column: with 30 values each, column 3 at row
    // 5 is index 95. The product is taken in 64 bits so that it cannot overflow int.
    const int64_t index = static_cast<int64_t>(column) * table->valueCount + row;
    // The value list may be shorter than the columns asked for, so the index is checked against
    // its real size as well.
    if (index >= static_cast<int64_t>(table->values.size())) return nullptr;
    return &table->values[static_cast<std::size_t>(index)];
}

// A heading below a panel, shown with the key's text.
void showHeading(engine::Widget* root, const char* panel, const char* key) {
    engine::Widget* label = ui_get_child_widget(ui_get_child_widget(root, panel), "Label_1");
    if (label == nullptr) {
        ENGINE_ASSERT_LOG();
        return;
    }
    label->setVisible(true);
    game::ui::setText(ui_get_child_widget(root, panel), "Label_1", key);
}

}  // namespace

NewBuildingAltarLayer* NewBuildingAltarLayer::create() { return buildingChildLayerCreate<NewBuildingAltarLayer>(); }

NewBuildingAltarLayer::~NewBuildingAltarLayer() = default;

bool NewBuildingAltarLayer::init() {
    if (!ScrollLayer::init()) return false;
    layOutBetweenBorders(getUIResourceMenuHeight() + 160, building_child::kBottomBorder);
    // A starting value of one full view; updateBuilding replaces it with the counted height.
    actualHeight = viewHeight;
    scheduleUpdate();
    return true;
}

void NewBuildingAltarLayer::updateBuilding(std::shared_ptr<Building> building) {
    if (building == nullptr) return;
    const std::shared_ptr<BuildingDesc> desc =
        BuildingConfigManager::getInstance()->getBuildingDesc(building->getItemId());
    if (desc == nullptr) return;

    // y is the running top edge of the next piece and gets smaller further down.
    float y = building_child::contentTop(viewHeight, topBorder, bottomBorder);
    actualHeight = topBorder + bottomBorder;
    // addTipWidget reports the tip's height through this variable, and both the scroll height and
    // the layout's position depend on it.
    float tipHeight = 0;
    addTipWidget(container, tipWidget, &tipHeight, engine::Vec2(0, y), desc->getDescFunction());
    actualHeight += tipHeight;
    // The layout is held by its bottom left corner, so y goes down by the whole layout as well as
    // the tip: a tip of 100 moves it by 590.
    y -= tipHeight + kLayoutHeight;

    // Loaded once; later refreshes leave it where the first one put it.
    if (layoutWidget == nullptr) {
        addWidget(container, layoutWidget, kAltarLayout, engine::Vec2(0, y));
        if (layoutWidget != nullptr) layoutWidget->setAnchorPoint(engine::Vec2(0, 0));
    }
    actualHeight += kLayoutHeight;
    // Comes after both heights are added, and before the null check, so the tip's height counts
    // even when the layout did not load.
    resize();
    if (layoutWidget == nullptr) return;

    const InfoTable* table = desc->getInfoTable();
    const int level = building->getLevel();
    showHeading(layoutWidget, "Panel_1", "143500");
    for (const FigureRow& row : kRows) {
        engine::Widget* panel = ui_get_child_widget(layoutWidget, row.panel);
        engine::Widget* name = ui_get_child_widget(panel, "Label_30");
        engine::Widget* value = ui_get_child_widget(panel, "Label_31");
        if (name == nullptr || value == nullptr) {
            ENGINE_ASSERT_LOG();
            continue;
        }
        name->setVisible(true);
        game::ui::setText(panel, "Label_30", row.nameKey);
        // Row 0 of a column holds the format code for the whole column; the row with the altar's
        // level holds the figure to show.
        const std::string* format = cellAt(table, row.column, 0);
        const std::string* shown = cellAt(table, row.column, level);
        // A table without the altar's level leaves the value as the layout has it.
        if (format == nullptr || shown == nullptr) continue;
        // Code 0 shows the figure as it stands, and code 1 turns "15" into "+15%". With another
        // code the label is left untouched.
        switch (engine::Value(*format).asInt()) {
            case 0:
                value->setVisible(true);
                game::ui::setText(panel, "Label_31", *shown);
                break;
            case 1:
                value->setVisible(true);
                game::ui::setText(panel, "Label_31", "+" + *shown + "%");
                break;
            default:
                break;
        }
    }
    showHeading(layoutWidget, "Panel_2", "143505");
    if (engine::Widget* state = ui_get_child_widget(layoutWidget, "Label_71")) {
        state->setVisible(true);
        game::ui::setText(layoutWidget, "Label_71", hasBuff() ? "143507" : "143506");
    } else {
        ENGINE_ASSERT_LOG();
    }
    // Sets the bar and the time at once instead of leaving the layout's own values until the next
    // even frame.
    updateBuff();
}

void NewBuildingAltarLayer::update(float /*delta*/) {
    // The count before the increment is tested, so frames 0, 2, 4 and so on refresh, starting with
    // the very first.
    const uint64_t seen = frameCount++;
    if (seen % 2 == 0) updateBuff();
}

bool NewBuildingAltarLayer::onClick(engine::Touch* /*touch*/) { return false; }

// Asks the effect manager about the buff's status ids as a group; without a description of the
// buff the answer is false.
bool NewBuildingAltarLayer::hasBuff() {
    const std::shared_ptr<CityBuffDesc> desc = CityBuffDesc::getCityBuffDesc(kAltarBuffId);
    if (desc == nullptr) return false;
    return EffectDataManager::getInstance()->hasStatus(desc->getStatusIds());
}

std::shared_ptr<CityBuffData> NewBuildingAltarLayer::getBuff() {
    const std::shared_ptr<CityBuffDesc> desc = CityBuffDesc::getCityBuffDesc(kAltarBuffId);
    if (desc == nullptr) return nullptr;
    const int64_t now = GameUser::correctedNow();
    // The ids are tried in the description's order and the first buff still running wins, even if
    // a later one ends after it.
    for (int type : desc->getStatusIds()) {
        std::shared_ptr<CityBuffData> buff = EffectDataManager::getInstance()->getCityBuffDataByType(type);
        // The end is exclusive: a buff whose end time equals the present time no longer counts.
        if (buff != nullptr && buff->getEndTime() > now) return buff;
    }
    return nullptr;
}

void NewBuildingAltarLayer::updateBuff() {
    // Before the layout is loaded (or for a building without a description) there is nothing to follow.
    if (layoutWidget == nullptr) return;
    auto* bar = dynamic_cast<engine::LoadingBar*>(ui_get_child_widget(layoutWidget, "ProgressBar_71"));
    engine::Widget* timeLeft = ui_get_child_widget(layoutWidget, "Label_72");
    if (bar == nullptr || timeLeft == nullptr) {
        ENGINE_ASSERT_LOG();
        return;
    }
    if (!hasBuff()) {
        bar->setPercent(0);
        timeLeft->setVisible(true);
        game::ui::setText(layoutWidget, "Label_72", "00:00");
        return;
    }
    const std::shared_ptr<CityBuffData> buff = getBuff();
    // hasBuff and getBuff apply different tests, so a status can be reported while no buff has an
    // end time ahead. The bar and the time then keep what they last showed.
    if (buff == nullptr) return;
    bar->setVisible(true);
    const int64_t now = GameUser::correctedNow();
    const int64_t start = buff->getStartTime();
    const int64_t end = buff->getEndTime();
    // Wide enough for a hundred times any span of two 64-bit times.
    __extension__ typedef __int128 WideTime;
    WideTime percent = 0;
    // The share of time passed, in whole percent: from 1000 to 5000 with the clock at 2000 it is
    // 1000 * 100 / 4000 = 25. Equal start and end times would divide by zero, so they stay at 0.
    if (end != start) percent = (WideTime(now) - start) * 100 / (WideTime(end) - start);
    bar->setPercent(static_cast<float>(percent));
    timeLeft->setVisible(true);
    game::ui::setText(layoutWidget, "Label_72", getTimestampDeviationString(end, true));
}
