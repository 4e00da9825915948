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
    switch (answerOf(touch, okButton, nullptr)) {
        case Answer::kClose:
            return true;
        case Answer::kFirst: {
            // Taken out first: the callback may open windows or end this one.
            engine::Call* callback = okCallback;
            okCallback = nullptr;
            if (callback != nullptr) {
                callback->execute();
                callback->release();
            }
            return true;
        }
        default:
            return false;
    }
}

bool CommonAlertWindowWidget::onClickAndStay(engine::Touch* touch) {
    return BaseAdaptiveWindowWidget::onClickAndStay(touch);
}
