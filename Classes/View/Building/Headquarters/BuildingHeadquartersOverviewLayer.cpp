/*
 * Fills a scrolling list with two sections, each a header, a row of column titles and one row per
 * building. init() does all the work: it places the function text, builds the outer section, then
 * the inner one, and sizes the scroll area from the rows both have collected. The order matters
 * because the inner section starts where the number of outer rows says the outer one ends. Nothing
 * refreshes the list afterwards.
 */
#include "View/Building/Headquarters/BuildingHeadquartersOverviewLayer.h"

#include <algorithm>
#include <new>

#include "Config/Building/BuildingConfigManager.h"
#include "Config/Building/BuildingDesc.h"
#include "Config/Building/BuildingPosition.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "Data/Building/Building.h"
#include "Data/Building/BuildingDataManager.h"
#include "base/Log.h"
#include "base/RefCounted.h"
#include "ui/Widget.h"

namespace {

constexpr const char* kHeaderLayout = "new/build_new_05_1";
constexpr const char* kRowLayout = "new/build_new_11_1";
constexpr float kBottomBorder = 150;
constexpr float kTabBarHeight = 65;
constexpr float kRowHeight = 32;
constexpr float kHeaderHeight = 50;

// Logs a child that the layout lacks, under the caller's line, and carries on, so one missing
// image does not stop the rest of the section.
void setShown(engine::Widget* row, const char* name, bool visible, int line) {
    engine::Widget* widget = ui_get_child_widget(row, name);
    if (widget == nullptr) {
        engine::Log::assertion(__FILE__, "initSection", line);
        return;
    }
    widget->setVisible(visible);
}

}  // namespace

BuildingHeadquartersOverviewLayer* BuildingHeadquartersOverviewLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) BuildingHeadquartersOverviewLayer());
}

BuildingHeadquartersOverviewLayer::~BuildingHeadquartersOverviewLayer() = default;

bool BuildingHeadquartersOverviewLayer::init() {
    if (!ScrollLayer::init()) return false;
    layOutBetweenBorders(getBuildingChildLayerTopBorder() + kTabBarHeight, kBottomBorder);
    const float u = viewHeight - topBorder - bottomBorder;
    WidgetPoolList pool;
    addBuildingFunctionDescWidget(container, &pool, tip, engine::Vec2(0, u - 45), 100000);
    float tipHeight = 0;
    if (tip != nullptr) {
        tipHeight = tip->getContentSize().height;
        tip->setPositionY(u - tipHeight);
    }
    initOuterBuildings();
    initInnerBuildings();
    // The 100 stands for the two section headers of 50 each, and the row counts already include
    // the column titles. With 4 outer and 6 inner rows the lists add 320. The result is never less
    // than the view height, even for a short list.
    actualHeight = std::max(viewHeight, topBorder + bottomBorder + tipHeight + 100 +
                                            kRowHeight * static_cast<float>(outerRows.size() + innerRows.size()));
    resize();
    return true;
}

// The rows have no tap action, so the page leaves every tap unhandled.
bool BuildingHeadquartersOverviewLayer::onClick(engine::Touch* /*touch*/) { return false; }

void BuildingHeadquartersOverviewLayer::updateOverview(std::shared_ptr<Building> /*building*/) {}

void BuildingHeadquartersOverviewLayer::initOuterBuildings() {
    const float t = tip != nullptr ? tip->getPositionY() : viewHeight - topBorder - bottomBorder;
    initSection(outerHeader, outerRows, t - kHeaderHeight, "140562", 1);
}

void BuildingHeadquartersOverviewLayer::initInnerBuildings() {
    const float t = tip != nullptr ? tip->getPositionY() : viewHeight - topBorder - bottomBorder;
    // outerRows must be complete at this point. With t = 800 and three outer buildings there are
    // four rows: the outer header is at 750, the titles at 718 and the last building at 622, so
    // this header goes to 800 - 100 - 128 = 572, one header height below.
    initSection(innerHeader, innerRows, t - 2 * kHeaderHeight - kRowHeight * static_cast<float>(outerRows.size()),
                "140563", 0);
}

void BuildingHeadquartersOverviewLayer::initSection(engine::Widget*& header, std::vector<engine::Widget*>& rows,
                                                    float headerY, const char* title, int outside) {
    addWidget(container, header, kHeaderLayout, engine::Vec2(0, headerY));
    if (header != nullptr) {
        setShown(header, "Label_3", false, __LINE__);
        game::ui::setText(header, "Label_4", title);
    }
    float y = headerY - kRowHeight;
    engine::Widget* columns = nullptr;
    addWidget(container, columns, kRowLayout, engine::Vec2(0, y));
    if (columns != nullptr) {
        game::ui::setText(columns, "Label_left", "140564");
        game::ui::setText(columns, "Label_right", "140565");
        rows.push_back(columns);
    }
    BuildingConfigManager* tables = BuildingConfigManager::getInstance();
    for (const auto& entry : BuildingDataManager::getInstance()->getBuildings()) {
        const std::shared_ptr<Building>& building = entry.second;
        if (building == nullptr) continue;
        const std::shared_ptr<BuildingPosition> lot = tables->getBuildingPosition(building->getPos());
        const std::shared_ptr<BuildingDesc> desc = tables->getBuildingDesc(building->getItemId());
        // Picks the side by the lot the building stands on, with 1 for outside and 0 for inside.
        // Buildings whose position or description is not in the config tables get no row. This
        // test comes before y moves, so skipped buildings leave no gaps.
        if (lot == nullptr || desc == nullptr || lot->getOutside() != outside) continue;
        y -= kRowHeight;
        engine::Widget* row = nullptr;
        addWidget(container, row, kRowLayout, engine::Vec2(0, y));
        if (row == nullptr) continue;
        game::ui::setText(row, "Label_left", desc->getName());
        game::ui::setText(row, "Label_right", toThousandSeparatorString(building->getLevel()));
        rows.push_back(row);
    }
    // Runs after the list is complete and counts the title row as 0, so titles are black, the
    // first building white, the next black. Exactly one background is left visible in each row.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        setShown(rows[i], "Image_black", i % 2 == 0, __LINE__);
        setShown(rows[i], "Image_white", i % 2 == 1, __LINE__);
        setShown(rows[i], "Label_middle", false, __LINE__);
    }
}
