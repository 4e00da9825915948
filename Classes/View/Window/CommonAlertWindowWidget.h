#pragma once
// The common alert: a title, a content text and one button ("Panel_one" of
// the shared layout, the blue variant). The button runs the callback (when
// one was given) and closes the window; the close button closes it without
// running the callback. Texts are language keys; a key the table lacks shows
// as itself, so ready-made texts pass through.
//
// The callback is retained from init and released once run or when the
// window is destroyed. GL thread only; shown through the window host. Its
// dump line names its keys (title, message, button), whether the message is
// shown raw and whether its button has an action.

#include <string>

#include "View/Window/BaseAdaptiveWindowWidget.h"

namespace engine {
class Call;
}

class CommonAlertWindowWidget : public BaseAdaptiveWindowWidget {
public:
    // Autoreleased, or null when the layout lacks a required part. The
    // callback may be null.
    static CommonAlertWindowWidget* create(std::string titleKey, std::string contentKey, engine::Call* callback,
                                           std::string buttonKey);

    ~CommonAlertWindowWidget() override;

    bool init(std::string titleKey, std::string contentKey, engine::Call* callback, std::string buttonKey);
    bool onClickAndClose(engine::Touch* touch) override;
    bool onClickAndStay(engine::Touch* touch) override;
    int getButtonsLayout() override { return 1; }
    void describe(engine::NodeDescription& out) const override;

    // Shows the text as it is, never looked up: a player's own name or
    // address.
    void setRawContent(const std::string& text);

    engine::Button* getOkButton() const { return okButton; }

private:
    CommonAlertWindowWidget() = default;
    using BaseAdaptiveWindowWidget::init;

    engine::Call* okCallback = nullptr;
    engine::Button* okButton = nullptr;
    std::string titleKey_;
    std::string message_;
    std::string buttonKey_;
    bool raw_ = false;
};
