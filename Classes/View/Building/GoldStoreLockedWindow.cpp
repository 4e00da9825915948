/*
 * Fills a popup with the level and purchase total of a locked building level and leads to the
 * recharge layer. create runs init, which loads the layout; showWindow then writes the texts into
 * it, so it has to come after create. Taps are split between two handlers: onClickAndClose deals
 * with the two buttons, onClickAndStay with the rest of the window.
 */
#include "View/Building/GoldStoreLockedWindow.h"

#include <cstdint>
#include <new>
#include <string>
#include <vector>

#include "Config/Building/BuildingConfig.h"
#include "Constants/ui/new_widget.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Controller/LogController.h"
#include "View/UIManager.h"
#include "base/RefCounted.h"

GoldStoreLockedWindow* GoldStoreLockedWindow::create() {
    return engine::initAutoreleased(new (std::nothrow) GoldStoreLockedWindow());
}

GoldStoreLockedWindow::~GoldStoreLockedWindow() = default;

bool GoldStoreLockedWindow::init() {
    if (!AbstractWindowWidget::init()) return false;
    // The window takes the layout's size; when the layout fails to load, init still succeeds and
    // rootWidget stays null.
    rootWidget = game::ui::createWidget(this, kLayout, engine::Vec2(0, 0));
    if (rootWidget != nullptr) setContentSize(rootWidget->getContentSize());
    return true;
}

void GoldStoreLockedWindow::showWindow(const std::shared_ptr<BuildingConfig>& config) {
    if (config == nullptr) return;
    const std::string level = std::to_string(config->getLevel());
    // The texts name the step between two levels: a config of level 8 gives "7" and "8".
    const std::string previous = std::to_string(config->getLevel() - 1);
    game::ui::setText(rootWidget, "Label_top", "143700", {level});
    // The two longer texts wrap within their labels' widths.
    const std::string price = toThousandSeparatorString(static_cast<long>(config->getDollar()));
    const std::string levels = game::ui::getText("143701", std::vector<std::string>{previous, level});
    game::ui::setMultiLineText(rootWidget, "Label_text", levels, false, true);
    game::ui::setMultiLineText(rootWidget, "Label_down", game::ui::getText("143702", std::vector<std::string>{price}),
                               false, true);
    game::ui::setButtonText(rootWidget, "Button_down", "B100216");
}

// Both buttons return true, and any other tap returns false.
bool GoldStoreLockedWindow::onClickAndClose(engine::Touch* touch) {
    if (ui_child_button_is_clicked(rootWidget, "Button_close", touch)) return true;
    if (!ui_child_button_is_clicked(rootWidget, "Button_down", touch)) return false;
    // Without a log controller only the log entry is skipped; the recharge layer opens all the
    // same.
    if (LogController* log = LogController::getInstance()) {
        log->logRecharge(static_cast<LogController::RechargeSource>(kRechargeSource));
    }
    UIManager::getInstance()->showRechargeLayer();
    return true;
}

bool GoldStoreLockedWindow::onClickAndStay(engine::Touch* touch) { return ui_is_clicked(rootWidget, touch); }
