#pragma once
// The main scene's full screen on which the account's pin code is set for the
// first time (create) or changed (modify). The pin is typed as four digits in
// one masked edit box; the mode is chosen again at every refresh from whether
// the player holds a pin. Only the digits typed here are sent: the old pin of
// a change is the one the player typed and the screen checked.
//
// GL thread only. The main scene makes and owns the screen (through the scene
// hooks below); openers call refreshPinCodeLayer(0) before showing it.

#include <functional>
#include <string>
#include <vector>

#include "Constants/ui/widget_util.h"
#include "View/TouchChainMiddleLayer.h"
#include "core/Notice.h"
#include "ui/EditBox.h"

namespace engine {
class EditBox;
class ImageView;
class Widget;
}  // namespace engine

class JUXAccountPinCodeLayer : public TouchChainMiddleLayer, public engine::EditBoxDelegate {
public:
    static constexpr const char* kBackgroundLayout = "new/general_4_1";
    static constexpr const char* kLayout = "new/register_new_13_1";
    static constexpr const char* kCreateOK = "JUXAccountPinCodeLayerSetPinCodeOKForCreate";
    static constexpr const char* kModifyOK = "JUXAccountPinCodeLayerSetPinCodeOKForModify";
    static constexpr int kDigits = 4;
    // The layout's place of the screen: this far below the top bar.
    static constexpr float kTopOffset = 320.0f;

    // Widget names of "new/register_new_13_1".
    static constexpr const char* kLabelText = "Label_text";        // fixed explanation
    static constexpr const char* kLabelPin = "Label_pin";          // prompt of the step
    static constexpr const char* kLabelMessage = "Label_11";       // refusal of an entry
    static constexpr const char* kTextField = "TextField_num";     // place of the edit box
    static constexpr const char* kDotPanel = "Panel_number_";      // followed by 0..3
    static constexpr const char* kDotImage = "Image_d";            // the marker inside each panel

    enum Mode : int {
        kNotRefreshed = 0,  // before the first refresh
        kCreate = 1,        // no pin yet: new pin, then again
        kModify = 2,        // a pin is set: current pin, new pin, then again
    };

    // The screen lives on the running main scene: its title goes on the top
    // bar, its leaving drops the bottom bar's tab highlight, and a created
    // pin is followed by the popup layer's expiry window.
    // The main scene's screen refreshed at step 0 and opened; nothing without one.
    static void openFromScene();
    // Queues the closing of the screen for the next frame.
    static void closeFromScene();

    static JUXAccountPinCodeLayer* create();
    ~JUXAccountPinCodeLayer() override;
    bool init() override;
    void onExit() override;
    void update(float dt) override;
    bool onClick(engine::Touch* touch) override;

    void refreshPinCodeLayer(int step);
    void resetPinUI();
    void updatePinUI();
    void updateForCreatePinCode();
    void updateForModifyPinCode();
    void updateCheckForCreate();
    void updateCheckForModify();
    void onSetPinCodeOKForCreate(const engine::Notice& object);
    void onSetPinCodeOKForModify(const engine::Notice& object);

    void editBoxEditingDidBegin(engine::EditBox* box) override {}
    void editBoxEditingDidEnd(engine::EditBox* box) override {}
    void editBoxTextChanged(engine::EditBox* box, const std::string& text) override;
    void editBoxReturn(engine::EditBox* box) override {}

    int getMode() const { return mode; }
    int getStep() const { return step; }
    engine::Widget* getPinWidget() const { return pinWidget; }
    engine::EditBox* getPinEditBox() const { return pinEditBox; }
    // The pins of the steps so far; -1 while not typed.
    int getNewPin() const { return newPin; }
    int getRepeatedPin() const { return confirmPin; }
    int getOldPin() const { return oldPin; }
    int shownDots() const;

private:
    // The four digits of the box as a number; -1 when it holds no four digits.
    int typedPin() const;
    void setPrompt(const std::string& key);
    void setMessage(const std::string& key);
    void sendPin(const char* repostName);

    engine::Widget* backgroundWidget = nullptr;
    engine::Widget* pinWidget = nullptr;
    engine::EditBox* pinEditBox = nullptr;
    std::vector<engine::Widget*> pinDots;
    int mode = kNotRefreshed;
    int step = 0;
    int newPin = -1;
    int confirmPin = -1;
    int oldPin = -1;
    WidgetPoolList pool_;
};
