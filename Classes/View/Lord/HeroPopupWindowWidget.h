#pragma once
// The small confirm window of the hero screens, shown by the popup host. In
// the plain mode it has a title, a text and one confirm button ("Button_1");
// in the bounty mode a fixed title, the amount, a cancel ("Button_left") and a
// confirm button ("Button_right"). The confirm button runs onConfirm, which the
// host wraps so that the popup closes after it. GL thread only.

#include <functional>
#include <string>

#include "View/Widget/UIWidget.h"

namespace engine {
class Touch;
class Widget;
}  // namespace engine

class HeroPopupWindowWidget : public UIWidget {
public:
    static constexpr const char* kLayout = "new/death_new_03_1";

    static HeroPopupWindowWidget* create();
    bool init() override;

    // What the window confirms.
    enum class ConfirmKind : int {
        Plain = 0,   // set by updateConfirm
        Bounty = 1,  // set by updateConfirmBounty
    };

    void updateConfirm(const std::string& titleKey, const std::string& textKey, std::function<void()> action,
                       const std::string& buttonKey);
    // The amount shows truncated toward zero with thousand separators.
    void updateConfirmBounty(double amount, std::function<void()> action);
    // "Button_close", and in the bounty mode "Button_left".
    bool canBeClosed(engine::Touch* touch);
    // The mode's confirm button runs onConfirm and answers true.
    bool onClicked(engine::Touch* touch);
    ConfirmKind getConfirmKind() const { return confirmKind_; }

    std::function<void()> onConfirm = [] {};

    engine::Widget* getRootWidget() const { return rootWidget_; }

private:
    engine::Widget* rootWidget_ = nullptr;
    ConfirmKind confirmKind_ = ConfirmKind::Plain;
};
