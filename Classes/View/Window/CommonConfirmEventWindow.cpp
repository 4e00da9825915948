/*
 * Asks a two-button question and reports the answer as a named notification instead of a callback.
 * init() builds the title, content and button row and stores three event names. onClickAndClose()
 * picks one of them by the tapped button and hands it to postLater(), which queues the
 * notification, while the true result lets the window close.
 */
#include "View/Window/CommonConfirmEventWindow.h"

#include <new>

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
    // Has to come first: the title, the content and the button row are all looked up in the layout
    // it loads.
    if (!BaseAdaptiveWindowWidget::init()) return false;
    if (!applyTitle(titleKey)) return false;
    doUpdateContent(contentKey, false);
    confirmEvent = confirm;
    cancelEvent = cancel;
    closeEvent = close;
    // A missing slot fails the whole window here, after its texts and event names are already set.
    return buildButtonRow(rightButtonKey, leftButtonKey, rightButton, leftButton);
}

bool CommonConfirmEventWindow::onClickAndClose(engine::Touch* touch) {
    switch (answerOf(touch, rightButton, leftButton)) {
        case Answer::kClose:
            // Without a close event of its own, the close button counts as cancelling and posts
            // the cancel event.
            postLater(!closeEvent.empty() ? closeEvent : cancelEvent);
            return true;
        case Answer::kFirst:
            postLater(confirmEvent);
            return true;
        case Answer::kSecond:
            postLater(cancelEvent);
            return true;
        default:
            return false;
    }
}

bool CommonConfirmEventWindow::onClickAndStay(engine::Touch* touch) {
    return BaseAdaptiveWindowWidget::onClickAndStay(touch);
}

void CommonConfirmEventWindow::postLater(const std::string& name) {
    // An answer may have no event: nothing is posted, yet the tap still closes the window.
    if (name.empty()) return;
    // A copy of the name: the window may be gone by the next tick.
    engine::Director::getInstance().getScheduler().runOnGlThread(
        [name] { engine::NotificationCenter::getInstance().postNotification(name); });
}
