/*
 * Builds the question from a title, a content text and two buttons, and holds up to three
 * callbacks until an answer is chosen. A tap is first sorted into close, first or second button,
 * and that choice picks the callback. Every answer goes through one routine that runs the chosen
 * callback and then empties all three slots; the destructor empties them too, for a window that
 * was never answered.
 */
#include "View/Window/CommonConfirmWindowWidget.h"

#include <new>

#include "2d/Call.h"
#include "View/Window/HeldCall.h"
#include "ui/Button.h"

using held_call::hold;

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
    // Held only once the base and the title are in place; when the button row then fails, the
    // destructor still gives them back.
    hold(confirmCallback, confirm);
    hold(cancelCallback, cancel);
    hold(closeCallback, close);
    return buildButtonRow(std::move(rightButtonKey), std::move(leftButtonKey), rightButton, leftButton);
}

bool CommonConfirmWindowWidget::onClickAndClose(engine::Touch* touch) {
    switch (answerOf(touch, rightButton, leftButton)) {
        case Answer::kClose:
            // With neither a close nor a cancel callback, answer runs nothing and the tap still
            // closes the window.
            answer(closeCallback != nullptr ? closeCallback : cancelCallback);
            return true;
        case Answer::kFirst:
            answer(confirmCallback);
            return true;
        case Answer::kSecond:
            answer(cancelCallback);
            return true;
        default:
            return false;
    }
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
    // Balances the retain above. The slots are empty by now, so this may drop the last reference
    // and chosen must not be used after it.
    if (chosen != nullptr) chosen->release();
}

// Each slot is null afterwards, so the destructor following an answer releases nothing twice.
void CommonConfirmWindowWidget::releaseCallbacks() {
    held_call::giveBack(confirmCallback);
    held_call::giveBack(cancelCallback);
    held_call::giveBack(closeCallback);
}
