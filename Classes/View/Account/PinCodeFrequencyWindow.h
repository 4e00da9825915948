#pragma once
// Lets the player choose how often the pin code is asked. No tap closes it:
// the popup host closes when "PinCodeFrequencyWindowSetPinCodeExpireOK" is
// posted. The options and their request come with the account screens.
// GL thread only.

#include "View/Widget/UIWidget.h"
#include "base/RefVector.h"
#include "ui/Widget.h"

namespace engine {
class Touch;
class Widget;
}  // namespace engine

class PinCodeFrequencyWindow : public UIWidget {
public:
    static constexpr const char* kLayout = "new/register_new_23_1";

    static PinCodeFrequencyWindow* create();
    bool init() override;

    // The chosen option; None until the player picks one.
    enum class Mode : int { None = -1 };

    Mode getSelectedMode() const { return selected_; }
    // Always false.
    bool canBeClosed(engine::Touch* touch);
    // Always false.
    bool onClicked(engine::Touch* touch);

    engine::Widget* getRootWidget() const { return rootWidget_; }

private:
    engine::Widget* rootWidget_ = nullptr;
    engine::RefVector<engine::Widget> options_;
    engine::Widget* okButton_ = nullptr;
    Mode selected_ = Mode::None;
};
