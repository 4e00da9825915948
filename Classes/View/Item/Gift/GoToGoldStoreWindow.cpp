/*
 * Shows a short message with one button that leads to the recharge shop. init() prepares a layout
 * shared with other messages, keeps only the panel it needs and fills in the gift mode's texts.
 * The two casino methods may then replace those texts and the recharge source. The source is only
 * stored until the shop button is tapped, when onClickAndClose() logs it and opens the shop.
 */
#include <new>

#include "View/Item/Gift/GoToGoldStoreWindow.h"

#include "Constants/ui/new_widget.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Controller/LogController.h"
#include "View/UIManager.h"
#include "base/Log.h"
#include "base/RefCounted.h"
#include "ui/Widget.h"

namespace {
// These numbers are cast to LogController::RechargeSource when logged, so they must stay in step
// with that enum.
constexpr int kGiftModeSource = 5;
constexpr int kCasinoSource = 6;
}  // namespace

GoToGoldStoreWindow* GoToGoldStoreWindow::create() {
    return engine::initAutoreleased(new (std::nothrow) GoToGoldStoreWindow());
}

GoToGoldStoreWindow::~GoToGoldStoreWindow() = default;

bool GoToGoldStoreWindow::init() {
    if (!AbstractWindowWidget::init()) return false;
    rootWidget = game::ui::createWidget(this, kLayout, engine::Vec2(0, 0));
    if (rootWidget == nullptr) return true;
    setContentSize(rootWidget->getContentSize());
    // These four panels are expected in the layout; the two hidden further down may be absent.
    for (const char* panel : {"Panel_t1", "Panel_t2", "Panel_t3", "Panel_t4"}) {
        if (game::ui::getWidget(rootWidget, panel) == nullptr) ENGINE_ASSERT_LOG();
    }
    game::ui::show(rootWidget, "Panel_t2");
    for (const char* panel : {"Panel_t1", "Panel_t3", "Panel_t4"}) game::ui::hide(rootWidget, panel);
    // The shared frame's other contents, where it has them, stay out of the message.
    for (const char* panel : {"Panel_t5", "Panel_t6"}) game::ui::hide(rootWidget, panel);
    // Gift mode is the default, so its opener needs no further call after create().
    setTexts("A200022", "A200023");
    engine::Widget* content = game::ui::getWidget(rootWidget, "Panel_t2");
    game::ui::setButtonText(content, "Button_8", "B100197");
    game::ui::show(content, "Label_1");
    game::ui::show(content, "Button_8");
    game::ui::hide(content, "Label_2");
    game::ui::hide(content, "Button_9");
    rechargeSource = kGiftModeSource;
    return true;
}

// Title and message lie in different panels, so each label is looked up under its own parent.
void GoToGoldStoreWindow::setTexts(const char* titleKey, const char* messageKey) {
    game::ui::setText(game::ui::getWidget(rootWidget, "Panel_bg"), "Label_3", titleKey);
    game::ui::setText(game::ui::getWidget(rootWidget, "Panel_t2"), "Label_1", messageKey);
}

// Belongs after create(), since init() would put the gift texts and source 5 back.
void GoToGoldStoreWindow::updateCasinoIntermediateMode() {
    setTexts("W10003", "W60010");
    rechargeSource = kCasinoSource;
}

void GoToGoldStoreWindow::updateCasinoAdvancedMode() {
    setTexts("W10004", "W60011");
    rechargeSource = kCasinoSource;
}

bool GoToGoldStoreWindow::onClickAndClose(engine::Touch* touch) {
    // Closing by this button logs nothing and opens no shop.
    if (ui_child_button_is_clicked(rootWidget, "Button_4", touch)) return true;
    // The shop button of the message panel: other panels of the layout have their own.
    if (!ui_child_button_is_clicked(game::ui::getWidget(rootWidget, "Panel_t2"), "Button_8", touch)) return false;
    // Only the logging depends on the controller; the shop opens without it too.
    if (LogController* log = LogController::getInstance()) {
        log->logRecharge(static_cast<LogController::RechargeSource>(rechargeSource));
    }
    UIManager::getInstance()->showRechargeLayer();
    // True closes this window as well, now that the shop has been opened.
    return true;
}
