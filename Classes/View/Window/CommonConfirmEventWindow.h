#pragma once
// The two-button question whose answers are notification names: the right
// button posts the confirm name, the left one the cancel name, the close
// button the close name or, when that is empty, the cancel name. An empty
// name posts nothing. The post runs at the start of the next scheduler tick
// on the GL thread, with no object, so observers run after the host has
// taken the window away. Layout and buttons as CommonConfirmWindowWidget.
//
// GL thread only; shown through the window host.

#include <string>

#include "View/Window/BaseAdaptiveWindowWidget.h"

class CommonConfirmEventWindow : public BaseAdaptiveWindowWidget {
public:
    // Autoreleased, or null when the layout lacks a required part.
    static CommonConfirmEventWindow* create(const std::string& titleKey, const std::string& contentKey,
                                            const std::string& confirmEvent, const std::string& cancelEvent,
                                            const std::string& rightButtonKey, const std::string& leftButtonKey,
                                            const std::string& closeEvent);

    ~CommonConfirmEventWindow() override = default;

    bool init(const std::string& titleKey, const std::string& contentKey, const std::string& confirmEvent,
              const std::string& cancelEvent, const std::string& rightButtonKey, const std::string& leftButtonKey,
              const std::string& closeEvent);
    bool onClickAndClose(engine::Touch* touch) override;
    bool onClickAndStay(engine::Touch* touch) override;
    int getButtonsLayout() override { return 2; }

    engine::Button* getRightButton() const { return rightButton; }
    engine::Button* getLeftButton() const { return leftButton; }

private:
    CommonConfirmEventWindow() = default;
    using BaseAdaptiveWindowWidget::init;

    // Queues the post of the name for the next tick; nothing for "".
    static void postLater(const std::string& name);

    std::string confirmEvent;
    std::string cancelEvent;
    std::string closeEvent;
    engine::Button* rightButton = nullptr;
    engine::Button* leftButton = nullptr;
};
