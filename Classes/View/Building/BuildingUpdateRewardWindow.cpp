/*
 * Fills a popup from the value map of a level-up and passes its taps on to the layout's widgets.
 * init must run first, because it builds the layout that showWindow writes into. showWindow then
 * sets the title, texts and icon and, when the map yields a reward, adds the row list as a child.
 */
#include "View/Building/BuildingUpdateRewardWindow.h"

#include <memory>
#include <new>
#include <string>

#include "Config/Building/BuildingConfigManager.h"
#include "Config/Reward/RewardContent.h"
#include "Constants/ValueMapUtils.h"
#include "Constants/ui/image.h"
#include "Constants/ui/new_widget.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "View/Building/BuildingUpdateRewardItemsWidget.h"
#include "View/Building/BuildingUpdateWindow.h"
#include "base/RefCounted.h"

BuildingUpdateRewardWindow* BuildingUpdateRewardWindow::create() {
    return engine::initAutoreleased(new (std::nothrow) BuildingUpdateRewardWindow());
}

BuildingUpdateRewardWindow::~BuildingUpdateRewardWindow() = default;

bool BuildingUpdateRewardWindow::init() {
    if (!AbstractWindowWidget::init()) return false;
    rootWidget = game::ui::createWidget(this, kLayout, engine::Vec2(0, 0));
    if (rootWidget != nullptr) setContentSize(rootWidget->getContentSize());
    return true;
}

void BuildingUpdateRewardWindow::showWindow(const engine::ValueMap& given) {
    // The member keeps its own copy, so later reads don't depend on the caller's map.
    values = given;
    BuildingConfigManager* tables = BuildingConfigManager::getInstance();
    // The description serves only as a check here: without it the layout keeps its initial texts
    // and no list is made.
    if (tables == nullptr || tables->getBuildingDesc(BuildingUpdateWindow::kStrongholdType) == nullptr) return;
    const int level = try_get_level_value(values, "level", 0);
    game::ui::setImage(rootWidget, "Image_14", BuildingUpdateWindow::rewardIcon(level));
    game::ui::setText(rootWidget, "Label_top", "202008", {std::to_string(level)});
    game::ui::setMultiLineText(rootWidget, "Label_10", "202009", false, false);
    game::ui::setText(rootWidget, "Label_8", "202001");

    const engine::ValueMap rewards = try_get_value_map(values, "reward_content", engine::ValueMap());
    const std::shared_ptr<RewardContent> reward = RewardContent::getRewardContent(rewards);
    // The list is created once; a further call renews the texts and the icon but leaves an
    // existing list as it is.
    if (reward == nullptr || itemsWidget != nullptr) return;
    itemsWidget = BuildingUpdateRewardItemsWidget::create();
    if (itemsWidget == nullptr) return;
    addChild(itemsWidget, 9999);
    itemsWidget->setAnchorPoint(engine::Vec2(0, 0));
    itemsWidget->setPosition(engine::Vec2(0, 12));
    itemsWidget->updateItems(reward);
}

bool BuildingUpdateRewardWindow::onClickAndClose(engine::Touch* touch) {
    return ui_child_button_is_clicked(rootWidget, "Button_close", touch);
}

bool BuildingUpdateRewardWindow::onClickAndStay(engine::Touch* touch) { return ui_is_clicked(rootWidget, touch); }
