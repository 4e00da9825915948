/*
 * Stacks a tip and two percentage rows in a scrolling layer. init creates the three widgets at
 * provisional places; updateBuilding hands over to refreshView, which places and fills them from
 * the top down. Each piece returns the height it took, and that height both moves y for the next
 * piece and adds to actualHeight, so the order of the calls decides the layout.
 */
#include "View/Building/NewBuildingHeroHallLayer.h"

#include <cstdio>
#include <string>
#include <vector>

#include "Config/Building/BuildingConfig.h"
#include "Config/Building/BuildingDesc.h"
#include "Constants/CommonUtils.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "Data/Building/Building.h"
#include "View/Building/BuildingChildRows.h"
#include "base/Log.h"
#include "base/Value.h"
#include "ui/ScrollView.h"
#include "ui/Text.h"
#include "ui/Widget.h"

namespace {

constexpr const char* kRowLayout = "new/build_new_23_1";
constexpr float kRowTextWidth = 540;

// Fills one row from y down; gives its height (the wrapped description + 60).
float fillRow(engine::Widget* row, float y, const char* nameKey, int value, const char* descKey) {
    if (row == nullptr) return 0;
    // Held by its top left corner, the row hangs down from y, which lets its height follow the
    // text without moving its top.
    row->setAnchorPoint(engine::Vec2(0, 1));
    row->setPosition(engine::Vec2(0, y));
    auto* desc = engine::seekWidgetByName<engine::Text>(row, "Label_5");
    engine::Widget* background = ui_get_child_widget(row, "Image_2");
    // A row lacking one of its parts takes no height, so what follows moves up into its place.
    if (ui_get_child_widget(row, "Label_4") == nullptr || ui_get_child_widget(row, "Label_6") == nullptr ||
        desc == nullptr || background == nullptr) {
        ENGINE_ASSERT_LOG();
        return 0;
    }
    game::ui::setText(row, "Label_4", nameKey);
    // Room to spare: the longest int has 11 characters, and the percent sign and the terminator
    // make 13.
    char percent[32];
    std::snprintf(percent, sizeof percent, "%d%%", value);
    game::ui::setText(row, "Label_6", percent);
    desc->setTextAreaSize(engine::Size(kRowTextWidth, 0));
    game::ui::setMultiLineText(desc, engine::Size(kRowTextWidth, 0), descKey, false, false);
    // Read after the text is set, because the height depends on how the description wraps: text 90
    // high gives a row of 150.
    const float height = desc->getContentSize().height + 60;
    // Only the height changes; the background keeps the width from the layout.
    background->setContentSize(engine::Size(background->getContentSize().width, height));
    return height;
}

}  // namespace

NewBuildingHeroHallLayer* NewBuildingHeroHallLayer::create() {
    return buildingChildLayerCreate<NewBuildingHeroHallLayer>();
}

NewBuildingHeroHallLayer::~NewBuildingHeroHallLayer() = default;

bool NewBuildingHeroHallLayer::init() {
    if (!ScrollLayer::init()) return false;
    layOutBetweenBorders(getBuildingChildLayerTopBorder(), building_child::kBottomBorder);
    // These steps of 45, 80 and 80 are first guesses. refreshView starts again from the content
    // top and resets actualHeight, so they do not add up with the real heights.
    float y = getBuildingChildLayerHeight() - 45;
    addWidget(container, tipWidget, building_child::kTipLayout, engine::Vec2(0, y));
    actualHeight += 45;
    y -= 80;
    addWidget(container, firstRowWidget, kRowLayout, engine::Vec2(0, y));
    actualHeight += 80;
    y -= 80;
    addWidget(container, secondRowWidget, kRowLayout, engine::Vec2(0, y));
    actualHeight += 80;
    return true;
}

bool NewBuildingHeroHallLayer::onClick(engine::Touch* /*touch*/) { return false; }

void NewBuildingHeroHallLayer::updateBuilding(std::shared_ptr<Building> building) {
    if (building == nullptr) return;
    refreshView(building);
}

void NewBuildingHeroHallLayer::refreshView(std::shared_ptr<Building> building) {
    if (building == nullptr) return;
    float y = building_child::contentTop(viewHeight, topBorder, bottomBorder);
    actualHeight = topBorder + bottomBorder;

    const std::shared_ptr<BuildingDesc> desc = building->getBuildingDesc();
    const float tipHeight = building_child::fillTip(tipWidget, y, desc != nullptr ? desc->getDescFunction() : "");
    // The 10 is the gap below the tip; it is added to actualHeight too, so that position and
    // scroll height stay in step.
    y -= tipHeight + 10;
    actualHeight += tipHeight + 10;

    // A hall without its level row, or a "para1" of one piece, shows 0%.
    int first = 0;
    int second = 0;
    if (const std::shared_ptr<BuildingConfig> config = building->getBuildingConfig()) {
        const std::vector<std::string> pieces = string_split(config->getPara1(), ";");
        // The first row takes the second piece of the list: "5;12" gives 12. The second row reads
        // the whole of para2 as one number.
        if (pieces.size() >= 2) first = engine::Value(pieces[1]).asInt();
        second = engine::Value(config->getPara2()).asInt();
    }
    const float firstHeight = fillRow(firstRowWidget, y, "141000", first, "141001");
    // The second row starts where the first one ended, so the first must be filled before the
    // second can be placed.
    y -= firstHeight;
    actualHeight += firstHeight;
    const float secondHeight = fillRow(secondRowWidget, y, "141002", second, "141003");
    actualHeight += secondHeight;
}
