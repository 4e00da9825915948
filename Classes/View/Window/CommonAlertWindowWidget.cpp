/*
 * Runs an alert with one button on top of the shared adaptive window. init() fills the title,
 * content and button and retains the callback; a tap on the button takes the callback out, runs it
 * and releases it. The texts are also kept as members, which only describe() reads.
 */
#include "View/Window/CommonAlertWindowWidget.h"

#include <new>
#include <utility>

#include "2d/Call.h"
#include "2d/DumpText.h"
#include "Constants/ui/ui.h"
#include "ui/Button.h"

CommonAlertWindowWidget* CommonAlertWindowWidget::create(std::string titleKey, std::string contentKey,
                                                         engine::Call* callback, std::string buttonKey) {
    return engine::initAutoreleased(new (std::nothrow) CommonAlertWindowWidget(), std::move(titleKey),
                                    std::move(contentKey), callback, std::move(buttonKey));
}

CommonAlertWindowWidget::~CommonAlertWindowWidget() {
    // Non-null only if the callback never ran, since onClickAndClose() clears the member before
    // running it.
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
    // A null button does not fail init(): the alert still opens, and answerOf() then never reports
    // kFirst. The key is copied here because it is moved into its member below.
    okButton = buildButton(getButtonsPanel(), ButtonInfo(buttonKey));
    titleKey_ = std::move(titleKey);
    message_ = std::move(contentKey);
    buttonKey_ = std::move(buttonKey);
    return true;
}

void CommonAlertWindowWidget::setRawContent(const std::string& text) {
    doUpdateContent(text, true);
    // Replaces the content key in the dump, so that describe() reports the text now shown.
    message_ = text;
    raw_ = true;
}

void CommonAlertWindowWidget::describe(engine::NodeDescription& out) const {
    BaseAdaptiveWindowWidget::describe(out);
    out.fields.emplace_back("title", engine::quoteDumpText(titleKey_));
    out.fields.emplace_back("message", engine::quoteDumpText(message_));
    out.fields.emplace_back("button", engine::quoteDumpText(buttonKey_));
    if (raw_) out.fields.emplace_back("raw", "true");
    out.fields.emplace_back("action", okCallback != nullptr ? "true" : "false");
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
                // Balances the retain in init(). From execute() on only the local pointer is used,
                // so the callback may destroy this window.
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
