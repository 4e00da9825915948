#pragma once
// The choice of the pin code's expiry among three options, sent to the game
// server as "expire_time_type" ("spet"). No touch closes it: the popup layer
// closes itself when the server accepts a choice, and the window then shows
// the confirmation whose button closes the pin code screen (when open).
// GL thread only; the popup host makes it once and keeps it.

#include <vector>

#include "View/Widget/UIWidget.h"
#include "core/Notice.h"

namespace engine {
class Touch;
class Widget;
}  // namespace engine

class PinCodeFrequencyWindow : public UIWidget {
public:
    static constexpr const char* kLayout = "new/register_new_22_1";
    static constexpr const char* kExpireOK = "PinCodeFrequencyWindowSetPinCodeExpireOK";

    // Widget names of "new/register_new_22_1".
    static constexpr const char* kLabelTitle = "Label_table";  // title
    static constexpr const char* kLabelText = "Label_text";    // explanation
    static constexpr const char* kOptionPanels[3] = {"Panel_1", "Panel_2", "Panel_3"};  // the options
    static constexpr const char* kOptionLabel = "Label_n";     // text of an option
    static constexpr const char* kOptionMark = "Image_r";      // selection mark of an option
    static constexpr const char* kButtonOk = "Button_ok";      // sends the choice

    // The chosen option, sent unchanged; the server gives each its meaning.
    enum class Mode : int {
        None = -1,   // nothing chosen yet
        First = 0,   // "Panel_1"
        Second = 1,  // "Panel_2"
        Third = 2,   // "Panel_3"
    };

    static PinCodeFrequencyWindow* create();
    ~PinCodeFrequencyWindow() override;
    bool init() override;

    void updateForSelected(Mode mode);
    Mode getSelectedMode() const { return selected_; }
    // Always false.
    bool canBeClosed(engine::Touch* touch);
    // Always false: a panel selects, the bright "Button_ok" sends.
    bool onClicked(engine::Touch* touch);
    void hideSelf();
    void onSetPinCodeExpireOK(const engine::Notice& object);

    engine::Widget* getRootWidget() const { return rootWidget_; }

private:
    engine::Widget* rootWidget_ = nullptr;
    std::vector<engine::Widget*> options_;
    engine::Widget* okButton_ = nullptr;
    Mode selected_ = Mode::None;
};
