#include "View/Building/GoldStoreLockedWindow.h"

#include <cstdint>
#include <string>

#include "Config/Building/BuildingConfig.h"
#include "Constants/ui/new_widget.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Controller/LogController.h"
#include "View/UIManager.h"
#include "base/RefCounted.h"

GoldStoreLockedWindow* GoldStoreLockedWindow::create() { return engine::initAutoreleased(new GoldStoreLockedWindow()); }

GoldStoreLockedWindow::~GoldStoreLockedWindow() = default;

bool GoldStoreLockedWindow::init() {
    if (!AbstractWindowWidget::init()) return false;
    rootWidget = game::ui::createWidget(this, kLayout, engine::Vec2(0, 0));
    if (rootWidget != nullptr) setContentSize(rootWidget->getContentSize());
    return true;
}

void GoldStoreLockedWindow::showWindow(const std::shared_ptr<BuildingConfig>& config) {
    if (config == nullptr) return;
    const std::string level = std::to_string(config->getLevel());
    const std::string previous = std::to_string(config->getLevel() - 1);
    game::ui::setText(rootWidget, "Label_top", "143700", {level});
    game::ui::setText(rootWidget, "Label_text", "143701", {previous, level});
    game::ui::setText(rootWidget, "Label_down", "143702", {toThousandSeparatorString(static_cast<long>(config->getDollar()))});
    game::ui::setButtonText(rootWidget, "Button_down", "B100216");
}

bool GoldStoreLockedWindow::onClickAndClose(engine::Touch* touch) {
    if (ui_child_button_is_clicked(rootWidget, "Button_close", touch)) return true;
    if (!ui_child_button_is_clicked(rootWidget, "Button_down", touch)) return false;
    if (LogController* log = LogController::getInstance()) {
        log->logRecharge(static_cast<LogController::RechargeSource>(kRechargeSource));
    }
    UIManager::getInstance()->showRechargeLayer();
    return true;
}

bool GoldStoreLockedWindow::onClickAndStay(engine::Touch* touch) { return ui_is_clicked(rootWidget, touch); }
