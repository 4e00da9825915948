/*
 * Builds a full-screen level-up announcement in one pass and, on confirm, hands its value map to
 * the reward window. showWindow works in a fixed order: the panels come first, because their
 * measured heights decide how much room is left for the stronghold's picture. The map is kept in a
 * member between showWindow and the confirm tap. rewardIcon is static, since the reward window
 * uses the same lookup for its own icon.
 */
#include "View/Building/BuildingUpdateWindow.h"

#include <algorithm>
#include <cstdlib>
#include <new>
#include <vector>

#include "Config/Building/BuildingConfig.h"
#include "Config/Building/BuildingConfigManager.h"
#include "Config/Building/BuildingDesc.h"
#include "Config/Item/ItemDesc.h"
#include "Constants/ValueMapUtils.h"
#include "Constants/ui/image.h"
#include "Constants/ui/new_widget.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Controller/BuildingController.h"
#include "Controller/WindowController.h"
#include "Data/Building/Building.h"
#include "View/Building/BuildingUpdateRewardWindow.h"
#include "base/RefCounted.h"
#include "core/Director.h"
#include "ui/ImageView.h"

namespace {

// A picture's scale by a ratio, 1 for a picture that sizes nothing.
float ratio(float want, float have) { return have > 0 ? want / have : 1.0f; }

}  // namespace

BuildingUpdateWindow* BuildingUpdateWindow::create() {
    return engine::initAutoreleased(new (std::nothrow) BuildingUpdateWindow());
}

BuildingUpdateWindow::~BuildingUpdateWindow() = default;

bool BuildingUpdateWindow::init() {
    if (!AbstractWindowWidget::init()) return false;
    const engine::ViewSize vis = engine::Director::getInstance().getVisibleSize();
    setContentSize(engine::Size(vis.width, vis.height));
    return true;
}

// Looks up the reward by level and then the item's icon. Level 5 reads entry 4; levels 1 and 0
// both read entry 0; a level past the end of the list keeps the default icon.
std::string BuildingUpdateWindow::rewardIcon(int level) {
    std::string icon = kDefaultIcon;
    BuildingConfigManager* tables = BuildingConfigManager::getInstance();
    const std::shared_ptr<BuildingDesc> desc = tables != nullptr ? tables->getBuildingDesc(kStrongholdType) : nullptr;
    if (desc == nullptr) return icon;
    const std::vector<std::string>& rewards = desc->getUpgradeRewards();
    // The clamp has to come before the cast: level 0 would give -1, which as an unsigned index
    // turns into a huge number.
    const std::size_t index = static_cast<std::size_t>(std::max(level - 1, 0));
    if (index < rewards.size()) {
        const std::shared_ptr<ItemDesc> item = ItemDesc::getItemDesc(std::atoi(rewards[index].c_str()));
        if (item != nullptr) icon = item->getIcon();
    }
    return icon;
}

void BuildingUpdateWindow::showWindow(const engine::ValueMap& given) {
    // Both the building and its description are needed further down, so the checks come before any
    // widget is made; if either is missing the window stays empty.
    const std::shared_ptr<Building> stronghold = Building::getHighestLevelBuilding(kStrongholdType);
    if (stronghold == nullptr) return;
    BuildingConfigManager* tables = BuildingConfigManager::getInstance();
    const std::shared_ptr<BuildingDesc> desc = tables != nullptr ? tables->getBuildingDesc(kStrongholdType) : nullptr;
    if (desc == nullptr) return;
    // Kept for onClickAndClose, which passes the same map to the reward window.
    values = given;
    const engine::ViewSize vis = engine::Director::getInstance().getVisibleSize();

    topWidget = game::ui::createWidget(this, kTopLayout, engine::Vec2(0, 0));
    if (topWidget != nullptr) {
        // Anchored by its top left corner, so the banner hangs from the upper screen edge whatever
        // its height.
        topWidget->setAnchorPoint(engine::Vec2(0, 1));
        topWidget->setPosition(engine::Vec2(0, vis.height));
        topWidget->setLocalZOrder(300);
    }
    game::ui::setText(topWidget, "Label_top", "202005");
    game::ui::setText(topWidget, "Label_level", "202006");

    bottomWidget = game::ui::createWidget(this, kBottomLayout, engine::Vec2(0, 0));
    if (bottomWidget != nullptr) bottomWidget->setLocalZOrder(400);
    game::ui::setText(bottomWidget, "Label_top", "202001");
    game::ui::setButtonText(bottomWidget, "Button_bt", "B100058");

    const int level = try_get_level_value(values, "level", 0);
    game::ui::setImage(bottomWidget, "Image_icon", rewardIcon(level));

    // The buildings panel sits directly on the bottom panel; without a bottom panel it starts at
    // the screen's lower edge.
    const float bottomHeight = bottomWidget != nullptr ? bottomWidget->getContentSize().height : 0;
    const std::shared_ptr<BuildingConfig> config = BuildingConfig::getBuildingConfig(kStrongholdType, level);
    if (config != nullptr && !config->getPara1().empty()) {
        buildingsWidget = game::ui::createWidget(this, kBuildingsLayout, engine::Vec2(0, bottomHeight));
        if (buildingsWidget != nullptr) buildingsWidget->setLocalZOrder(400);
        game::ui::setText(buildingsWidget, "Label_top", "202007");
        // Everything optional is hidden first; the loop below shows "Panel_3" again only when a
        // listed type has a description.
        for (const char* name : {"Panel_2", "Panel_3", "Panel_4", "Button_left", "Button_right"}) {
            game::ui::hide(buildingsWidget, name);
        }
        engine::Widget* panel = ui_get_child_widget(buildingsWidget, "Panel_3");
        // All entries write to the same icon, so with several known types the last one stays
        // visible. The table pointer is not null here, because the description above came from it.
        for (double entry : config->getPara1Vector()) {
            const std::shared_ptr<BuildingDesc> listed = tables->getBuildingDesc(static_cast<int>(entry));
            if (listed == nullptr || panel == nullptr) continue;
            panel->setVisible(true);
            game::ui::setImage(panel, "Image_icon", listed->getIcon());
        }
    }

    backgroundImage = engine::ImageView::create(kBackgroundFile);
    if (backgroundImage != nullptr) {
        backgroundImage->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        backgroundImage->setPosition(engine::Vec2(vis.width / 2, vis.height / 2));
        addChild(backgroundImage, 100);
        const engine::Size size = backgroundImage->getContentSize();
        // The larger ratio makes the picture cover the screen, cutting off what sticks out. A 640
        // x 960 picture on a 640 x 1200 screen has ratios 1 and 1.25 and is scaled by 1.25.
        backgroundImage->setScale(std::max(ratio(vis.width, size.width), ratio(vis.height, size.height)));
    }

    // Taking 50 off the banner's height lets the picture's area reach 50 points up behind it.
    const float topHeight = (topWidget != nullptr ? topWidget->getContentSize().height : 0) - 50;
    float freeBottom = bottomHeight;
    // The first area leaves out the buildings panel and sets the scale, so the picture's size is
    // the same with or without that panel. The second area subtracts it and sets the position.
    const engine::Size area1(vis.width, vis.height - topHeight - freeBottom);
    if (buildingsWidget != nullptr) freeBottom += buildingsWidget->getContentSize().height;
    const engine::Size area2(vis.width, vis.height - topHeight - freeBottom);

    const std::string image = BuildingController::getBuildingImage(*stronghold, level);
    buildingImage = engine::ImageView::create("image/" + image + ".epng");
    if (buildingImage != nullptr) {
        const engine::Size size = buildingImage->getContentSize();
        // The smaller ratio fits the picture into the area, and 0.65 leaves a margin. In an area
        // of 640 x 600 a 400 x 300 picture has ratios 1.6 and 2, so the scale is 0.65 * 1.6 =
        // 1.04.
        const float scale = 0.65f * std::min(ratio(area1.width, size.width), ratio(area1.height, size.height));
        buildingImage->setScale(scale);
        buildingImage->setAnchorPoint(engine::Vec2(0.5f, 0));
        // The anchor is the picture's lower edge, so half its scaled height is taken off the
        // middle of the second area. With 400 points taken below, an area 400 high and a scaled
        // height of 312, y is 400 + 200 - 156 = 444.
        buildingImage->setPosition(
            engine::Vec2(vis.width / 2, freeBottom + area2.height / 2 - size.height * scale / 2));
        addChild(buildingImage, 100);
    }
}

bool BuildingUpdateWindow::onClickAndClose(engine::Touch* touch) {
    if (!ui_child_button_is_clicked(bottomWidget, "Button_bt", touch)) return false;
    BuildingUpdateRewardWindow* reward = BuildingUpdateRewardWindow::create();
    if (reward != nullptr) {
        // Filled before it goes to the popup host, so it never appears there without its contents.
        reward->showWindow(values);
        if (WindowController* windows = WindowController::getInstance()) windows->showWindowInMiddle(reward);
    }
    // The tap closes this window even when no reward window could be made.
    return true;
}

bool BuildingUpdateWindow::onClickAndStay(engine::Touch* touch) {
    return ui_is_clicked(topWidget, touch) || ui_is_clicked(bottomWidget, touch) ||
           ui_is_clicked(backgroundImage, touch) || ui_is_clicked(buildingImage, touch);
}
