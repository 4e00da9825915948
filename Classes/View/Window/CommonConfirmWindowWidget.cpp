#include "View/Window/CommonConfirmWindowWidget.h"

#include <new>

#include "2d/Call.h"
#include "Constants/ui/ui.h"
#include "ui/Button.h"

namespace {

void hold(engine::Call*& slot, engine::Call* callback) {
    if (callback == nullptr) return;
    callback->retain();
    slot = callback;
}

void drop(engine::Call*& slot) {
    if (slot == nullptr) return;
    engine::Call* callback = slot;
    slot = nullptr;
    callback->release();
}

}  // namespace

CommonConfirmWindowWidget* CommonConfirmWindowWidget::create(std::string titleKey, std::string contentKey,
                                                             engine::Call* confirm, engine::Call* cancel,
                                                             std::string rightButtonKey, std::string leftButtonKey,
                                                             engine::Call* close) {
    return engine::initAutoreleased(new (std::nothrow) CommonConfirmWindowWidget(), std::move(titleKey),
                                    std::move(contentKey), confirm, cancel, std::move(rightButtonKey),
                                    std::move(leftButtonKey), close);
}

CommonConfirmWindowWidget::~CommonConfirmWindowWidget() { releaseCallbacks(); }

bool CommonConfirmWindowWidget::init(std::string titleKey, std::string contentKey, engine::Call* confirm,
                                     engine::Call* cancel, std::string rightButtonKey, std::string leftButtonKey,
                                     engine::Call* close) {
    if (!BaseAdaptiveWindowWidget::init()) return false;
    if (!applyTitle(titleKey)) return false;
    doUpdateContent(contentKey, false);
    hold(confirmCallback, confirm);
    hold(cancelCallback, cancel);
    hold(closeCallback, close);
    engine::Widget* right = ui_get_child_widget(getButtonsPanel(), "Panel_right");
    if (right == nullptr) return false;
    rightButton = buildButton(right, ButtonInfo(std::move(rightButtonKey)));
    engine::Widget* left = ui_get_child_widget(getButtonsPanel(), "Panel_left");
    if (left == nullptr) return false;
    leftButton = buildButton(left, ButtonInfo(std::move(leftButtonKey)));
    return true;
}

bool CommonConfirmWindowWidget::onClickAndClose(engine::Touch* touch) {
    if (ui_child_button_is_clicked(getRootWidget(), "Button_close", touch)) {
        answer(closeCallback != nullptr ? closeCallback : cancelCallback);
        return true;
    }
    if (rightButton != nullptr && ui_button_is_clicked(rightButton, touch)) {
        answer(confirmCallback);
        return true;
    }
    if (leftButton != nullptr && ui_button_is_clicked(leftButton, touch)) {
        answer(cancelCallback);
        return true;
    }
    return false;
}

bool CommonConfirmWindowWidget::onClickAndStay(engine::Touch* touch) {
    return BaseAdaptiveWindowWidget::onClickAndStay(touch);
}

void CommonConfirmWindowWidget::answer(engine::Call* chosen) {
    // Held through the run: the callback may end the window.
    if (chosen != nullptr) {
        chosen->retain();
        chosen->execute();
    }
    releaseCallbacks();
    if (chosen != nullptr) chosen->release();
}

void CommonConfirmWindowWidget::releaseCallbacks() {
    drop(confirmCallback);
    drop(cancelCallback);
    drop(closeCallback);
}
