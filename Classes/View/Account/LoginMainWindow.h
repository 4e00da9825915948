#pragma once
// The start-up choice of the loading scene: sign in with an e-mail account
// (asks the loading scene for the e-mail sign-in window), sign in with
// Facebook, start a new game (asks for the login error window's question) or
// talk to support. A Facebook sign-in that succeeds stores the Facebook id as
// the only binding, tells the loading controller the new login type and asks
// the loading scene to close its windows and log in again.
//
// The loading scene creates it, keeps it as a child and passes it every tap.
// GL thread only. The Facebook result may arrive on another thread, and after
// the window is gone: it reaches the window only through a token that the
// destructor revokes, so a late result is dropped.

#include <atomic>
#include <memory>

#include "Plugin/FacebookPlatformSDK.h"
#include "View/Widget/UIWidget.h"

namespace engine {
class Touch;
class Widget;
}  // namespace engine

class LoginMainWindow : public UIWidget {
public:
    static constexpr const char* kLayout = "new/register_new_12_1";

    // Widgets of the layout.
    struct Names {
        static constexpr const char* kLogo = "Image_logo";        // image "register_003"
        static constexpr const char* kEmailButton = "Button_1";   // "B100222", e-mail sign-in
        static constexpr const char* kFacebookButton = "Button_2";  // "B100225", Facebook sign-in
        static constexpr const char* kNewGameButton = "Button_3";   // "B100223", new game
        static constexpr const char* kSupportButton = "Button_4";   // "B100224", support conversation
    };

    static LoginMainWindow* create();
    ~LoginMainWindow() override;
    bool init() override;

    // Runs the action of the button hit and answers true; false for no button.
    bool onClicked(engine::Touch* touch);
    // Starts the Facebook sign-in.
    void doFacebookLogin();
    // From the start of a Facebook sign-in until it succeeds.
    bool isWaitingForFacebook() const;

    engine::Widget* getRootWidget() const { return rootWidget_; }

private:
    // Shared with the pending Facebook callbacks. waiting may be read on the
    // thread the result arrives on; alive is cleared by the destructor and
    // read on the GL thread only.
    struct Pending {
        std::atomic<bool> waiting{false};
        bool alive = true;
        LoginMainWindow* window = nullptr;
    };

    void onFacebookResult(FacebookLoginResult result, const engine::ValueMap& data);

    engine::Widget* rootWidget_ = nullptr;
    std::shared_ptr<Pending> pending_ = std::make_shared<Pending>();
};
