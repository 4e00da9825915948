/*
 * Builds the warehouse's panel once and refills it whenever a building is handed in. init stacks
 * the tip, the heading and five resource rows at provisional positions; updateBuilding notes the
 * id and passes on to refreshView, which lays the same widgets out again from the tip's measured
 * height and the building's config. Both walk y downwards and add each step to actualHeight, so
 * the two must change together.
 */
#include "View/Building/NewBuildingWarehouseLayer.h"

#include <vector>

#include "Config/Building/BuildingConfig.h"
#include "Config/Building/BuildingDesc.h"
#include "Constants/ResourceType.h"
#include "Constants/CommonUtils.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "Controller/ResourceController.h"
#include "Data/Building/Building.h"
#include "View/Building/BuildingChildRows.h"
#include "base/Log.h"
#include "base/Value.h"
#include "ui/ScrollView.h"
#include "ui/Widget.h"

namespace {

constexpr const char* kSummaryLayout = "new/build_new_05_1";

// A child missing from a loaded layout is logged; a null root, left by a layout that did not load,
// is passed over silently.
void setShown(engine::Widget* root, const char* name, bool shown) {
    if (engine::Widget* child = ui_get_child_widget(root, name)) {
        child->setVisible(shown);
    } else if (root != nullptr) {
        ENGINE_ASSERT_LOG();
    }
}

}  // namespace

NewBuildingWarehouseLayer* NewBuildingWarehouseLayer::create() {
    return buildingChildLayerCreate<NewBuildingWarehouseLayer>();
}

NewBuildingWarehouseLayer::~NewBuildingWarehouseLayer() = default;

// "7;5000" gives 5000, while "5000" has one piece and "7;5000;1" three, so both give 0, which
// refreshView treats as no row.
int NewBuildingWarehouseLayer::protectedAmount(const std::string& para) {
    const std::vector<std::string> pieces = string_split(para, ";");
    if (pieces.size() != 2) return 0;
    return engine::Value(pieces[1]).asInt();
}

bool NewBuildingWarehouseLayer::init() {
    if (!ScrollLayer::init()) return false;
    layOutBetweenBorders(getBuildingChildLayerTopBorder(), building_child::kBottomBorder);

    float y = getBuildingChildLayerHeight() - 45;
    addWidget(container, headerWidget, building_child::kTipLayout, engine::Vec2(0, y));
    actualHeight += 45;
    y -= 50;
    addWidget(container, summaryWidget, kSummaryLayout, engine::Vec2(0, y));
    actualHeight += 50;
    setShown(summaryWidget, "Label_3", true);
    setShown(summaryWidget, "Label_4", false);
    // The loop goes over the addresses of the fields, so that addWidget fills the members
    // themselves and not copies of them.
    for (engine::Widget** row : {&foodRow, &woodRow, &stoneRow, &ironRow, &goldRow}) {
        y -= building_child::kRowHeight;
        addWidget(container, *row, building_child::kRowLayout, engine::Vec2(0, y));
        actualHeight += building_child::kRowHeight;
        setShown(*row, "Button_12", false);
    }
    resize();
    return true;
}

void NewBuildingWarehouseLayer::updateBuilding(std::shared_ptr<Building> building) {
    if (building == nullptr) return;
    buildingId = building->getId();
    refreshView(building);
}

void NewBuildingWarehouseLayer::refreshView(std::shared_ptr<Building> building) {
    if (building == nullptr) return;
    float y = 0;
    const std::optional<float> tipHeight =
        building_child::beginFigures(headerWidget, *building, viewHeight, topBorder, bottomBorder, y, actualHeight);
    // Without the warehouse's rows there is nothing to show: the rows stay as they were.
    if (!tipHeight) return;
    const std::shared_ptr<BuildingConfig> config = building->getBuildingConfig();
    // The 5 is a gap and the 50 the heading's band: a tip of 60 moves y down by 115 and adds 115
    // to actualHeight.
    y -= *tipHeight + 5 + 50;
    actualHeight += *tipHeight + 5 + 50;
    if (summaryWidget != nullptr) {
        summaryWidget->setPositionY(y);
        setShown(summaryWidget, "Label_3", true);
        game::ui::setText(summaryWidget, "Label_3", "140600");
    }

    struct Line {
        engine::Widget* row;
        ResourceType resource;
        std::string para;
        const char* titleKey;
    };
    // The config's columns do not follow the order of the rows: food reads para3, wood para1,
    // stone para4, iron para2 and gold the extra one. The order of the entries is the order from
    // top to bottom.
    const Line lines[] = {
        {foodRow, FOOD, config->getPara3(), "140601"},  {woodRow, WOOD, config->getPara1(), "140602"},
        {stoneRow, STONE, config->getPara4(), "140603"}, {ironRow, IRON, config->getPara2(), "140604"},
        {goldRow, GOLD, config->getParaExtra(), "140605"},
    };
    for (const Line& line : lines) {
        if (line.row == nullptr) continue;
        const int amount = protectedAmount(line.para);
        // Skipping ahead of placeRow leaves y and actualHeight untouched, so the next row closes
        // the gap.
        if (amount <= 0) {
            line.row->setVisible(false);
            continue;
        }
        building_child::placeRow(line.row, y, actualHeight, ResourceController::getResourceBuffIcon(line.resource),
                                 line.titleKey, toThousandSeparatorString(amount));
    }
}

bool NewBuildingWarehouseLayer::onClick(engine::Touch* /*touch*/) { return false; }
