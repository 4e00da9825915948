#pragma once
// The account centre: a scrolling screen of the main scene that shows how
// the game account is tied (the player's name, the bound e-mail account, the
// Facebook binding) and acts on it: bind an e-mail account, unbind Facebook,
// change the bound address, turn the device lock on or off, set the pin
// code, read the account instructions and log this device out.
//
// The main scene creates it on first use and owns it; every opener calls
// updateUI and then shows it. GL thread only. Requests wait under the
// request spinner, whose relays only this screen observes; alerts and
// confirmations that run later reach the screen through a token that the
// destructor revokes, so a closed screen never handles them.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "Constants/ui/widget_util.h"
#include "View/LifeToken.h"
#include "View/ScrollLayer.h"
#include "core/Notice.h"

namespace engine {
class Touch;
class Widget;
}  // namespace engine

class JUXAccountLayer : public ScrollLayer {
public:
    static constexpr const char* kBackgroundLayout = "new/general_4_1";
    static constexpr const char* kPanelLayout = "new/register_new_10_1";
    static constexpr float kPanelHeight = 870;
    static constexpr float kBottomBorder = 150;

    // Widgets of the panel.
    struct Names {
        static constexpr const char* kLogo = "Image_logo";        // image "register_003"
        static constexpr const char* kNameTitle = "Label_1";      // "202652"
        static constexpr const char* kName = "Label_11";          // the player's name
        static constexpr const char* kEmailTitle = "Label_2";     // "202653"
        static constexpr const char* kEmail = "Label_22";         // the bound address, or "not bound"
        static constexpr const char* kFacebookTitle = "Label_3";  // "202654"
        static constexpr const char* kFacebook = "Label_33";      // the Facebook binding
        static constexpr const char* kButton1 = "Button_1";       // bind Facebook / e-mail, or unbind Facebook
        static constexpr const char* kButton2 = "Button_2";       // change the address, or unbind Facebook
        static constexpr const char* kPinButton = "Button_3";     // the pin code
        static constexpr const char* kLockButton = "Button_4";    // the device lock
        static constexpr const char* kHelpButton = "Button_5";    // the account instructions
        static constexpr const char* kLogoutButton = "Button_quit";  // log this device out
        static constexpr const char* kIcon1 = "Image_g";          // icon of kButton1
        static constexpr const char* kIcon2 = "Image_f";          // icon of kButton2
    };

    // The screen's own relays of the server's answers.
    static constexpr const char* kLockOffOkNotice = "JUXAccountLayerDeviceLockTurnOffOK";
    static constexpr const char* kUnbindOkNotice = "JUXAccountLayerUnbindAccountOK";
    static constexpr const char* kLogoutOkNotice = "JUXAccountLayerDeviceLogoutOK";

    // How the game account is tied, as last drawn.
    enum BindingState : int32_t {
        kNoBinding = 0,     // nothing bound (also before the first updateUI)
        kEmailOnly = 1,     // an e-mail account only
        kFacebookOnly = 2,  // Facebook only
        kBoth = 3,          // both
    };

    // The running main scene's account centre refreshed and opened, as every
    // opener does; false without a main scene or screen.
    static bool openFromScene();

    static JUXAccountLayer* create();
    ~JUXAccountLayer() override;
    bool init() override;
    void update(float dt) override;
    void onExit() override;
    // True when the tap hit one of the screen's buttons.
    bool onClick(engine::Touch* touch) override;

    // Chooses the binding state from the stored bindings and redraws the panel.
    void updateUI();
    void updateForBindingEmail();
    void updateForBindingFacebook();
    void updateForBindingAll();
    void updateForNoBinding();

    void doBindJuxAccount();
    void doBindFacebook();
    void doUnbindFacebook();
    void doChangeEmail();
    void doDeviceLogout();

    void onBindingAccountChanged(const engine::Notice& object);
    void onDeviceLockTurnOffOK(const engine::Notice& object);
    void onUnbindAccountOK(const engine::Notice& object);
    void onDeviceLogoutOK(const engine::Notice& object);

    int32_t getBindingState() const { return bindingState_; }
    engine::Widget* getPanel() const { return panel_; }
    engine::Widget* getUnbindButton() const { return unbindButton_; }
    engine::Widget* getLogoutButton() const { return logoutButton_; }

    JUXAccountLayer() = default;

private:
    void drawCommon(const char* emailText, const char* facebookText);
    void doPinCode();
    void doDeviceLock();
    // Runs fn later only while this screen lives.
    std::function<void()> whileAlive(std::function<void(JUXAccountLayer*)> fn);

    engine::Widget* background_ = nullptr;
    engine::Widget* panel_ = nullptr;
    engine::Widget* unbindButton_ = nullptr;
    engine::Widget* logoutButton_ = nullptr;
    int32_t frameCounter_ = 0;
    int32_t bindingState_ = kNoBinding;
    WidgetPoolList pool_;
    LifeToken life_;
};
