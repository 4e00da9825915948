#include "View/Window/CommonConfirmEventWindow.h"

#include <new>

#include "Constants/ui/ui.h"
#include "ui/Button.h"
#include "core/Director.h"
#include "core/NotificationCenter.h"
#include "core/Scheduler.h"

CommonConfirmEventWindow* CommonConfirmEventWindow::create(const std::string& titleKey, const std::string& contentKey,
                                                           const std::string& confirmEvent,
                                                           const std::string& cancelEvent,
                                                           const std::string& rightButtonKey,
                                                           const std::string& leftButtonKey,
                                                           const std::string& closeEvent) {
    return engine::initAutoreleased(new (std::nothrow) CommonConfirmEventWindow(), titleKey, contentKey,
                                    confirmEvent, cancelEvent, rightButtonKey, leftButtonKey, closeEvent);
}

bool CommonConfirmEventWindow::init(const std::string& titleKey, const std::string& contentKey,
                                    const std::string& confirm, const std::string& cancel,
                                    const std::string& rightButtonKey, const std::string& leftButtonKey,
                                    const std::string& close) {
    if (!BaseAdaptiveWindowWidget::init()) return false;
    if (!applyTitle(titleKey)) return false;
    doUpdateContent(contentKey, false);
    confirmEvent = confirm;
    cancelEvent = cancel;
    closeEvent = close;
    engine::Widget* right = ui_get_child_widget(getButtonsPanel(), "Panel_right");
    if (right == nullptr) return false;
    rightButton = buildButton(right, ButtonInfo(rightButtonKey));
    engine::Widget* left = ui_get_child_widget(getButtonsPanel(), "Panel_left");
    if (left == nullptr) return false;
    leftButton = buildButton(left, ButtonInfo(leftButtonKey));
    return true;
}

bool CommonConfirmEventWindow::onClickAndClose(engine::Touch* touch) {
    if (ui_child_button_is_clicked(getRootWidget(), "Button_close", touch)) {
        postLater(!closeEvent.empty() ? closeEvent : cancelEvent);
        return true;
    }
    if (rightButton != nullptr && ui_button_is_clicked(rightButton, touch)) {
        postLater(confirmEvent);
        return true;
    }
    if (leftButton != nullptr && ui_button_is_clicked(leftButton, touch)) {
        postLater(cancelEvent);
        return true;
    }
    return false;
}

bool CommonConfirmEventWindow::onClickAndStay(engine::Touch* touch) {
    return BaseAdaptiveWindowWidget::onClickAndStay(touch);
}

void CommonConfirmEventWindow::postLater(const std::string& name) {
    if (name.empty()) return;
    // A copy of the name: the window may be gone by the next tick.
    engine::Director::getInstance().getScheduler().runOnGlThread(
        [name] { engine::NotificationCenter::getInstance().postNotification(name); });
}
