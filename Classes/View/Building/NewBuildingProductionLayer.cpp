/*
 * Shows what one resource field yields and links to the item screen of its resource. init builds
 * the header, four figure rows and the action bar once; updateBuilding and refreshView then fill
 * and place them for a given building. The building's type picks an entry of a constant table, and
 * that entry decides the icons, the text keys, the resource read from the city and whether the
 * upkeep row appears. refreshView also stores the resource type, which onClick later passes to the
 * item screen, so a refresh has to come before a click can open the right resource.
 */
#include "View/Building/NewBuildingProductionLayer.h"

#include "Config/Building/BuildingConfig.h"
#include "Config/Building/BuildingDesc.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "Data/Building/Building.h"
#include "Data/GameUser.h"
#include "Data/Village.h"
#include "View/Building/BuildingChildRows.h"
#include "View/CommonPopupLayer.h"
#include "View/Item/ItemResourceLayer.h"
#include "View/MainScene.h"
#include "View/UIManager.h"
#include "base/Log.h"
#include "base/Value.h"
#include "core/Color.h"
#include "ui/Button.h"
#include "ui/ScrollView.h"
#include "ui/Text.h"
#include "ui/Widget.h"

namespace {

constexpr const char* kActionLayout = "new/build_new_08_1";
// Has to equal the food entry's type in kFields; otherwise the food field would lose its upkeep
// figure and row.
constexpr int kFoodField = 101800;

// One resource field's figures and names.
struct FieldKind {
    // Compared with the id of the building's description. 0 marks the fallback entry, for which no
    // figures are read.
    int type;
    ResourceType resource;
    // Used by both the output row and the total row; upkeep and capacity have icons of their own.
    const char* icon;
    // Title of the capacity row, which differs by resource.
    const char* storageKey;
    // Text of the button that opens the item screen.
    const char* actionKey;
};

constexpr FieldKind kFields[] = {
    {102000, WOOD, "wood_icon", "140905", "B100184"},  {101900, IRON, "iron_icon", "140906", "B100185"},
    {101800, FOOD, "food_icon", "140902", "B100182"},  {100900, GOLD, "silver_icon", "140907", "B100186"},
    {102500, STONE, "stone_icon", "140904", "B100183"},
};
// Any other type: no resource, all figures 0.
constexpr FieldKind kOther = {0, WOOD, "icon_reward_stone", "140902", "B100182"};

// Linear search over five entries with distinct types, so their order does not matter. The result
// refers to constant static data and stays valid after the call.
const FieldKind& fieldOf(int type) {
    for (const FieldKind& kind : kFields) {
        if (kind.type == type) return kind;
    }
    return kOther;
}

// A missing child is logged only when the root exists. A null root means the layout itself failed
// to load, and the call then does nothing.
void hideButton(engine::Widget* root, const char* name) {
    if (engine::Widget* button = ui_get_child_widget(root, name)) {
        button->setVisible(false);
    } else if (root != nullptr) {
        ENGINE_ASSERT_LOG();
    }
}

}  // namespace

NewBuildingProductionLayer* NewBuildingProductionLayer::create() {
    return buildingChildLayerCreate<NewBuildingProductionLayer>();
}

NewBuildingProductionLayer::~NewBuildingProductionLayer() = default;

bool NewBuildingProductionLayer::init() {
    if (!ScrollLayer::init()) return false;
    layOutBetweenBorders(getBuildingChildLayerTopBorder(), building_child::kBottomBorder);

    addWidget(container, headerWidget, building_child::kTipLayout,
              engine::Vec2(0, getBuildingChildLayerHeight() - 45));
    actualHeight += 45;
    // The rows hang below the header's real position, or below the position it was meant to have
    // if it failed to load. With a row height of h they sit at h, 2h, 3h and 4h beneath it.
    float y = headerWidget != nullptr ? headerWidget->getPositionY() : getBuildingChildLayerHeight() - 45;
    for (engine::Widget** row : {&outputRow, &upkeepRow, &capacityRow, &totalRow}) {
        y -= building_child::kRowHeight;
        addWidget(container, *row, building_child::kRowLayout, engine::Vec2(0, y));
        actualHeight += building_child::kRowHeight;
        // The info button starts hidden on every row; refreshView shows it again on the upkeep row
        // of a food field.
        hideButton(*row, "Button_12");
    }

    // Added to the layer itself and not to the container, so the bar is not part of the scrolled
    // content.
    addWidget(this, actionBar, kActionLayout, engine::Vec2(0, bottomBorder));
    if (actionBar != nullptr) {
        hideButton(actionBar, "Panel_5");
        hideButton(actionBar, "Button_2");
        resourceButton = dynamic_cast<engine::Button*>(ui_get_child_widget(actionBar, "Button_1"));
        if (resourceButton != nullptr) {
            resourceButton->setVisible(true);
            resourceButton->setBright(true);
        } else {
            ENGINE_ASSERT_LOG();
        }
    }
    resize();
    return true;
}

void NewBuildingProductionLayer::updateBuilding(std::shared_ptr<Building> building) {
    if (building == nullptr) return;
    buildingId = building->getId();
    refreshView(building);
}

void NewBuildingProductionLayer::refreshView(std::shared_ptr<Building> building) {
    if (building == nullptr) return;
    float y = 0;
    const std::optional<float> tipHeight =
        building_child::beginFigures(headerWidget, *building, viewHeight, topBorder, bottomBorder, y, actualHeight);
    // Without a tip height the refresh stops here, before any row or the stored resource type
    // changes.
    if (!tipHeight) return;
    const std::shared_ptr<BuildingDesc> desc = building->getBuildingDesc();
    const std::shared_ptr<BuildingConfig> config = building->getBuildingConfig();
    y -= *tipHeight + 10;
    actualHeight += *tipHeight + 10;

    const std::shared_ptr<Village> city = GameUser::getInstance()->getVillage();
    const FieldKind& kind = fieldOf(desc->getId());
    resourceType = kind.resource;
    double output = 0;
    double upkeep = 0;
    double storage = 0;
    double total = 0;
    if (city != nullptr) {
        // Recomputes the city before its figures are read below; in the other order the rows would
        // show the state of the previous update.
        city->updateResource();
        if (kind.type != 0) {
            const ResourceProductivity* production = city->getResourceProductivity(kind.resource);
            const double percent = production != nullptr ? production->getTotalEffect() : 0;
            const double base = engine::Value(config->getPara1()).asInt();
            // The bonus is a percentage on top of the base: a base of 500 with 20 percent gives
            // 500 * 120 / 100 = 600. Without production data the percentage is 0 and the base
            // stands.
            output = base * (100 + percent) / 100;
            storage = city->getResourceUpperLimit(kind.resource);
            total = production != nullptr ? production->totalValue : 0;
            if (kind.type == kFoodField) {
                const ResourceConsumption* consumption = city->getFoodConsumption();
                upkeep = consumption != nullptr ? consumption->totalValue : 0;
            }
        }
    }
    const bool food = kind.type == kFoodField;

    struct Line {
        engine::Widget* row;
        const char* icon;
        const char* titleKey;
        double value;
        bool shown;
    };
    // The order here is the order on screen from top to bottom.
    const Line lines[] = {
        {outputRow, kind.icon, "140900", output, true},
        {upkeepRow, "upkeep_icon", "140901", upkeep, food},
        {capacityRow, "capacity_icon", kind.storageKey, storage, true},
        {totalRow, kind.icon, "140903", total, true},
    };
    for (const Line& line : lines) {
        if (line.row == nullptr) continue;
        if (!line.shown) {
            // A hidden row never reaches placeRow, so y does not move and the next row takes its
            // place without a gap.
            line.row->setVisible(false);
            continue;
        }
        building_child::placeRow(line.row, y, actualHeight, line.icon, line.titleKey,
                                 building_child::wholeNumber(line.value));
    }

    if (food && upkeepRow != nullptr) {
        if (auto* value = dynamic_cast<engine::Text*>(ui_get_child_widget(upkeepRow, "Label_font2"))) {
            // Upkeep is a cost, so its value is rewritten in red with a minus sign: an upkeep of
            // 250 reads -250. This has to follow the loop, which hands placeRow the unsigned
            // number.
            value->setTextColor(engine::Color4B(255, 0, 0, 255));
            game::ui::setText(upkeepRow, "Label_font2", "-" + building_child::wholeNumber(upkeep));
        }
        upkeepInfoButton = dynamic_cast<engine::Button*>(ui_get_child_widget(upkeepRow, "Button_12"));
        engine::Widget* title = ui_get_child_widget(upkeepRow, "Label_font1");
        if (upkeepInfoButton != nullptr && title != nullptr) {
            upkeepInfoButton->setVisible(true);
            // Sits 26 units past the end of the title: a title at x 100 that is 80 wide puts the
            // button at 206. It depends on the title's width, so it is placed again on each food
            // refresh.
            upkeepInfoButton->setPosition(
                engine::Vec2(title->getPositionX() + title->getContentSize().width + 26, title->getPositionY()));
        } else {
            ENGINE_ASSERT_LOG();
        }
    }

    if (resourceButton != nullptr) {
        resourceButton->setVisible(true);
        game::ui::setButtonText(resourceButton, kind.actionKey);
    }
    resize();
}

bool NewBuildingProductionLayer::onClick(engine::Touch* touch) {
    // The info button stays null until a food field has been refreshed, so other fields fall
    // through to the resource button.
    if (upkeepInfoButton != nullptr && upkeepInfoButton->isVisible() && ui_is_clicked(upkeepInfoButton, touch)) {
        CommonPopupLayer::showSmallInfo("A200028", "A200029");
        return true;
    }
    if (resourceButton != nullptr && ui_is_clicked(resourceButton, touch)) {
        MainScene* scene = mainScene();
        // The click landed on the button, so it counts as handled even with no scene to open
        // anything in.
        if (scene == nullptr) return true;
        // The item screen is given its resource before it is shown, so it does not open on an
        // earlier one.
        if (ItemResourceLayer* items = scene->getItemResourceLayer()) items->updateResource(resourceType);
        scene->showItemResourceLayer();
        return true;
    }
    return false;
}
