#include "View/Window/CommonAlertWindowWidget.h"

#include <new>

#include "2d/Call.h"
#include "Constants/ui/ui.h"
#include "ui/Button.h"

CommonAlertWindowWidget* CommonAlertWindowWidget::create(std::string titleKey, std::string contentKey,
                                                         engine::Call* callback, std::string buttonKey) {
    return engine::initAutoreleased(new (std::nothrow) CommonAlertWindowWidget(), std::move(titleKey),
                                    std::move(contentKey), callback, std::move(buttonKey));
}

CommonAlertWindowWidget::~CommonAlertWindowWidget() {
    if (okCallback != nullptr) okCallback->release();
}

bool CommonAlertWindowWidget::init(std::string titleKey, std::string contentKey, engine::Call* callback,
                                   std::string buttonKey) {
    if (!BaseAdaptiveWindowWidget::init()) return false;
    if (!applyTitle(titleKey)) return false;
    doUpdateContent(contentKey, false);
    if (callback != nullptr) {
        callback->retain();
        okCallback = callback;
    }
    okButton = buildButton(getButtonsPanel(), ButtonInfo(std::move(buttonKey)));
    return true;
}

bool CommonAlertWindowWidget::onClickAndClose(engine::Touch* touch) {
    if (ui_child_button_is_clicked(getRootWidget(), "Button_close", touch)) return true;
    if (okButton != nullptr && ui_button_is_clicked(okButton, touch)) {
        // Taken out first: the callback may open windows or end this one.
        engine::Call* callback = okCallback;
        okCallback = nullptr;
        if (callback != nullptr) {
            callback->execute();
            callback->release();
        }
        return true;
    }
    return false;
}

bool CommonAlertWindowWidget::onClickAndStay(engine::Touch* touch) {
    return BaseAdaptiveWindowWidget::onClickAndStay(touch);
}
