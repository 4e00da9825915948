#pragma once
// The screen on which a player with a bound e-mail account types a new
// address for it. It asks the game server whether the address may be bound
// and, when it may, hands the address to the password confirmation window,
// which sends the change itself; a refusal shows an alert and the typed
// address stays for another try. The address is sent exactly as typed.
//
// The main scene creates it on first use and owns it; its only opener is the
// account centre. GL thread only. The screen is the delegate of its edit box,
// which is its descendant and goes with it.

#include <string>

#include "Constants/ui/widget_util.h"
#include "View/TouchChainMiddleLayer.h"
#include "core/Notice.h"
#include "ui/EditBox.h"

namespace engine {
class Touch;
class Widget;
}  // namespace engine

class ModifyEmailLayer : public TouchChainMiddleLayer, public engine::EditBoxDelegate {
public:
    static constexpr const char* kBackgroundLayout = "new/general_4_1";
    static constexpr const char* kPanelLayout = "new/register_new_11_1";
    // The panel's top lies this far below the top bar.
    static constexpr float kPanelOffset = 320;

    // Widgets of the panel.
    struct Names {
        static constexpr const char* kText = "Label_text";          // "202658"
        static constexpr const char* kField = "TextField_email";    // the edit box's place
        static constexpr const char* kSubmitButton = "Button_tijiao";  // "B100226", asks the server
    };

    // The screen's own relays of the server's check.
    static constexpr const char* kCheckOkNotice = "ModifyEmailLayerCheckBindAccountOK";
    static constexpr const char* kCheckErrorNotice = "ModifyEmailLayerCheckBindAccountError";

    static ModifyEmailLayer* create();
    ModifyEmailLayer() = default;
    ~ModifyEmailLayer() override;
    // True when the tap hit the submit button and the check was sent.
    bool onClick(engine::Touch* touch) override;
    bool init() override;
    void onExit() override;
    void editBoxEditingDidBegin(engine::EditBox* box) override;
    void editBoxEditingDidEnd(engine::EditBox* box) override;
    void editBoxTextChanged(engine::EditBox* box, const std::string& text) override;
    void editBoxReturn(engine::EditBox* box) override;

    // The submit button is bright exactly when the address is not empty.
    void updateCheckUI();
    void onCheckBindAccountOK(const engine::Notice& object);
    void onCheckBindAccountError(const engine::Notice& object);

    const std::string& getEmail() const { return email_; }
    engine::EditBox* getEditBox() const { return editBox_; }
    engine::Widget* getPanel() const { return panel_; }
    engine::Widget* getSubmitButton() const { return submitButton_; }

private:
    engine::Widget* background_ = nullptr;
    engine::Widget* panel_ = nullptr;
    engine::EditBox* editBox_ = nullptr;
    engine::Widget* submitButton_ = nullptr;
    std::string email_;
    WidgetPoolList pool_;
};
