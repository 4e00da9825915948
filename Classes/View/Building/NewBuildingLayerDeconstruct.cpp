// The deconstruct window of the building screen: burn up at once (one item,
// or its price in gems) or take down over time with a free builder queue.
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

#include "2d/Call.h"
#include "2d/ColorLayer.h"
#include "Config/Building/BuildingConfig.h"
#include "Config/Item/ItemConfig.h"
#include "Constants/CommonUtils.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "Controller/BuildingController.h"
#include "Controller/LogController.h"
#include "Controller/WindowController.h"
#include "Data/Building/Building.h"
#include "Data/Building/BuildingDataManager.h"
#include "Data/GameUser.h"
#include "Data/User/Item.h"
#include "Data/Village.h"
#include "Logic/Building/BuildingManager.h"
#include "View/Building/NewBuildingLayer.h"
#include "View/UIManager.h"
#include "core/Director.h"
#include "core/Scheduler.h"
#include "ui/Button.h"
#include "ui/Widget.h"

namespace {

using D = NewBuildingLayer::DeconstructNames;

// Passed to logRecharge when a burn-up click finds no item and too few gems, and the player is
// sent to the recharge screen instead.
constexpr auto kRechargeFromDeconstruct = static_cast<LogController::RechargeSource>(3);

// Counts what the player holds of the burn-up item. A player without a record of it counts as 0,
// which puts both the window and the click handler on the gem path.
int ownedBurnUpItems() {
    const std::shared_ptr<Item> item = GameUser::getInstance()->getItem(NewBuildingLayer::kBurnUpItemId);
    return item != nullptr ? item->getCount() : 0;
}

// The configured price as it stands, possibly with a fraction. The callers round it up themselves,
// once for display and once for the comparison with the gems held, and the two must keep the same
// rounding or the window would promise a different price.
double burnUpPrice() {
    const std::shared_ptr<ItemConfig> config = ItemConfig::getItemConfig(NewBuildingLayer::kBurnUpItemId);
    return config != nullptr ? config->getPrice() : 0.0;
}

// Wraps the action in a Call for the confirm window, so the demolition hangs on the player's
// answer. Without a window controller the action is dropped: no question, no demolition.
void confirm(const std::string& title, const std::string& message, std::function<void()> action) {
    WindowController* windows = WindowController::getInstance();
    if (windows == nullptr) return;
    windows->showConfirmWindow(title, message, engine::Call::create(std::move(action)), nullptr, "B100033", "B100034",
                               nullptr);
}

// The prison's second question, on the next scheduler pass.
void confirmPrisonLater(std::function<void()> action) {
    // The caller is itself the action of a first confirmation, so the second window is queued
    // instead of being opened from inside that callback. The closure owns the action and is
    // mutable because it moves it on to confirm.
    engine::Director::getInstance().getScheduler().runOnGlThread(
        [action = std::move(action)]() mutable { confirm("A200112", "A200113", std::move(action)); });
}

std::string powerText(const BuildingConfig& config) { return num_to_english_text(config.getPower()); }

}  // namespace

// Builds the widget once; later calls return at the first test and keep its position and scale.
// The pointer stays null when the layout could not be added, so a caller has to test it
// afterwards.
void NewBuildingLayer::initDeconstructWindow() {
    if (deconstructWindow != nullptr) return;
    addPoolWidget(this, &pool, deconstructWindow, kDeconstructLayout, engine::Vec2(0, 0));
    if (deconstructWindow == nullptr) return;
    deconstructWindow->setLocalZOrder(kWindowZOrder);
    deconstructWindow->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    // The middle of the frame in its own coordinates.
    const engine::Size size = getContentSize();
    deconstructWindow->setPosition(engine::Vec2(size.width / 2, size.height / 2));
    // Cancels the frame's own scale: at a frame scale of 0.8 the window gets 1.25, and 0.8 * 1.25
    // = 1. A scale of 0 falls back to 1 to avoid the division.
    const float scale = getScale() != 0 ? 1.0f / getScale() : 1.0f;
    deconstructWindow->setScale(scale);
    deconstructWindow->setVisible(true);
}

// Fills in the texts again on every call, so the item count and the time belong to the building as
// it is now. If the building or its config is gone, nothing opens.
void NewBuildingLayer::showDeconstructWindow() {
    const std::shared_ptr<Building> building = BuildingDataManager::getInstance()->getBuilding(buildingId);
    const std::shared_ptr<BuildingConfig> config = building != nullptr ? building->getBuildingConfig() : nullptr;
    if (config == nullptr) return;
    initDeconstructWindow();
    if (deconstructWindow == nullptr) return;
    game::ui::setText(deconstructWindow, D::kTitle, "140300");

    const int count = ownedBurnUpItems();
    engine::Widget* left = ui_get_child_widget(deconstructWindow, D::kLeft);
    game::ui::setText(left, D::kName, "140301");
    game::ui::setText(left, D::kNumber, "140302", {std::to_string(count)});
    game::ui::setMultiLineText(left, D::kDescription, "140304", false, false);
    // The price note goes with the gem path: a count of 0 shows it with the price, a count of 2
    // hides it and labels the button for using an item.
    game::ui::setVisible(left, D::kPriceNote, count <= 0);
    if (count <= 0) {
        game::ui::setText(left, D::kCaption, "B100181");
        // The price shown whole, as it is charged: a fraction of a gem counts as one.
        game::ui::setRawText(left, D::kValue,
                             num_to_english_text(static_cast<int64_t>(std::ceil(burnUpPrice()))));
    } else {
        game::ui::setButtonText(left, D::kButton, "B100020");
    }

    engine::Widget* right = ui_get_child_widget(deconstructWindow, D::kRight);
    game::ui::setText(right, D::kName, "140300");
    game::ui::setText(right, D::kNumber, "140303");
    game::ui::setMultiLineText(right, D::kDescription, "140305", false, false);
    game::ui::setText(right, D::kCaption, "B100010");
    game::ui::setRawText(right, D::kValue,
                         getTimeDiffDeviationString(static_cast<int64_t>(config->getActualDestroyTime())));

    deconstructWindow->setVisible(true);
    if (dimLayer != nullptr) dimLayer->setVisible(true);
}

// The widget is hidden and kept, so the next opening reuses it. The dim layer follows the window
// and is left alone if the window was never built.
void NewBuildingLayer::hideDeconstructWindow() {
    if (deconstructWindow == nullptr) return;
    deconstructWindow->setVisible(false);
    if (dimLayer != nullptr) dimLayer->setVisible(false);
}

// Reads the building, the item count and the gems anew, because they can have changed since the
// window was filled.
void NewBuildingLayer::onDeconstructWindowClicked(engine::Touch* touch) {
    const std::shared_ptr<Building> building = BuildingDataManager::getInstance()->getBuilding(buildingId);
    const std::shared_ptr<BuildingConfig> config = building != nullptr ? building->getBuildingConfig() : nullptr;
    if (config == nullptr || deconstructWindow == nullptr) return;
    const int id = building->getId();
    const int type = building->getItemId();
    const int count = ownedBurnUpItems();
    const std::shared_ptr<Village> village = GameUser::getInstance()->getVillage();
    const double gems = village != nullptr ? village->getDiamond() : 0.0;
    // Affordable only with the whole price: a fraction of a gem is not given away.
    const bool affordable = gems >= std::ceil(burnUpPrice());

    engine::Widget* left = ui_get_child_widget(deconstructWindow, D::kLeft);
    engine::Widget* right = ui_get_child_widget(deconstructWindow, D::kRight);
    if (ui_child_button_is_clicked(left, D::kButton, touch)) {
        if (count > 0 || affordable) {
            // The closure carries the id and type by value and calls a static method, so it does
            // not depend on this layer still being there when the player answers.
            confirm("A200114", ui_get_string_with_arg_1("A200115", powerText(*config)), [id, type] { burnUp(id, type); });
        } else {
            hideDeconstructWindow();
            UIManager::getInstance()->showRechargeLayer();
            if (LogController* log = LogController::getInstance()) log->logRecharge(kRechargeFromDeconstruct);
        }
        return;
    }
    if (ui_child_button_is_clicked(right, D::kButton, touch)) {
        confirm("A200008", ui_get_string_with_arg_1("A200009", powerText(*config)),
                [id, type] { deconstruct(id, type); });
    }
}

// Runs after the first confirmation and checks the building at that point. Unlike deconstruct, it
// asks for no builder queue.
void NewBuildingLayer::burnUp(int id, int type) {
    BuildingController* controller = BuildingController::getInstance();
    if (controller == nullptr || !controller->checkIfCanDestoryBuilding(id)) return;
    if (type == kPrisonType) {
        confirmPrisonLater([id] {
            BuildingManager::getInstance()->doBurnUp(id);
            closeSelf();
        });
        // Without this return a prison would burn before its second question was answered.
        return;
    }
    BuildingManager::getInstance()->doBurnUp(id);
    closeSelf();
}

void NewBuildingLayer::deconstruct(int id, int type) {
    BuildingController* controller = BuildingController::getInstance();
    if (controller == nullptr || !controller->checkIfCanDestoryBuilding(id)) return;
    if (type == kPrisonType) {
        confirmPrisonLater([id] {
            // For a prison the builder queue is checked when the second question is answered,
            // since a queue that was free earlier may be taken by then.
            BuildingController* checks = BuildingController::getInstance();
            if (checks == nullptr || !checks->checkIfCanUseBuildingQueue()) return;
            BuildingManager::getInstance()->doRemove(id);
            closeSelf();
        });
        return;
    }
    // With no usable queue nothing is sent and the screen stays open.
    if (!controller->checkIfCanUseBuildingQueue()) return;
    BuildingManager::getInstance()->doRemove(id);
    closeSelf();
}
