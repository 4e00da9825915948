#pragma once
// The common two-button question: a title, a content text, a right and a
// left button ("Panel_right" and "Panel_left" of the shared layout's
// "Panel_two", both the blue variant) and the close button. Callers put the
// accepting answer first (the right button). The right button runs the
// confirm callback, the left one the cancel callback, the close button the
// close callback or, without one, the cancel callback. Every answer closes
// the window and lets go of all three callbacks, so it answers at most once.
//
// Callbacks are retained from init and released once answered or when the
// window is destroyed. GL thread only; shown through the window host.

#include <string>

#include "View/Window/BaseAdaptiveWindowWidget.h"

namespace engine {
class Call;
}

class CommonConfirmWindowWidget : public BaseAdaptiveWindowWidget {
public:
    // Autoreleased, or null when the layout lacks a required part. Any
    // callback may be null.
    static CommonConfirmWindowWidget* create(std::string titleKey, std::string contentKey, engine::Call* confirm,
                                             engine::Call* cancel, std::string rightButtonKey,
                                             std::string leftButtonKey, engine::Call* close);

    ~CommonConfirmWindowWidget() override;

    bool init(std::string titleKey, std::string contentKey, engine::Call* confirm, engine::Call* cancel,
              std::string rightButtonKey, std::string leftButtonKey, engine::Call* close);
    bool onClickAndClose(engine::Touch* touch) override;
    bool onClickAndStay(engine::Touch* touch) override;
    int getButtonsLayout() override { return 2; }

    engine::Button* getRightButton() const { return rightButton; }
    engine::Button* getLeftButton() const { return leftButton; }

private:
    CommonConfirmWindowWidget() = default;
    using BaseAdaptiveWindowWidget::init;

    // Runs the callback (when set), then lets go of all three.
    void answer(engine::Call* chosen);
    void releaseCallbacks();

    engine::Call* confirmCallback = nullptr;
    engine::Call* cancelCallback = nullptr;
    engine::Call* closeCallback = nullptr;
    engine::Button* rightButton = nullptr;
    engine::Button* leftButton = nullptr;
};
