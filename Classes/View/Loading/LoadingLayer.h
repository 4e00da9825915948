#pragma once
// The game's first screen, the one every launch, restart, retry, change of
// server, language or account begins on. Its init creates the logic
// singletons and the controllers, draws the loading screen (LoadingBaseLayer),
// and starts the load; every frame the bar follows the loading controller.
// It shows the notices with which a load stops (network error, no network,
// maintenance, ban, required update) with their buttons, hosts the start-up
// account windows, and replaces its scene with a new main scene, once, when
// "loading_login_finished_event" comes.
//
// GL thread only: init, update, touches and every notification handler. The
// layer reacts only to notifications; the load itself is the loading
// controller's. Windows and sprites are children of the layer, owned by the
// scene graph; the layer keeps plain pointers, empty until first use.
//
// Use: Director::getInstance().replaceScene(LoadingLayer::scene())

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "View/Loading/LoadingBaseLayer.h"
#include "core/GlView.h"
#include "core/Notice.h"

namespace engine {
class Event;
class EventListenerTouchAllAtOnce;
class Scene;
class Sprite;
class Touch;
class Widget;
}  // namespace engine

class EmailNotValidWindow;
class ForgetPasswordWindow;
class ForgetPinCodeWindow;
class LoginErrorWindow;
class LoginJUXAccountWindow;
class LoginMainWindow;
class LoginPinCodeWindow;

class LoadingLayer : public LoadingBaseLayer {
public:
    // Widget names of the notice layout.
    struct Notice {
        static constexpr const char* kLayout = "new/loading_network_error_1";
        static constexpr const char* kTwoButtons = "Panel_2button";  // shown
        static constexpr const char* kOneButton = "Panel_1button";   // hidden
        static constexpr const char* kTitle = "text_name";           // Text
        static constexpr const char* kText = "text_des";             // Text
        static constexpr const char* kButton1 = "Button_1";          // Button
        static constexpr const char* kButton2 = "Button_2";          // Button
    };
    static constexpr int kSceneZOrder = 2147483646;
    static constexpr int kWindowZOrder = 9999;
    static constexpr int kTopWindowZOrder = 10000;
    static constexpr int kLoginBackgroundZOrder = 9998;
    static constexpr const char* kLoginBackgroundFrame = "general_4_640960.png";

    // The session start: the logic singletons (each registering its answer
    // handlers) and the controllers, in the order their observers must exist.
    // Every layer's init runs it; a session without a screen (the answer
    // fuzzing) runs it alone.
    static void startSession();

    static LoadingLayer* create();
    // A scene holding a new layer at z 2147483646.
    static engine::Scene* scene();
    // The same with the layer at the default z, for the account switches.
    static std::pair<engine::Scene*, LoadingLayer*> sceneAndLayer();
    // A new loading scene made now, before an account switch logs out; the
    // function returned puts it in place of the running scene. Empty when no
    // scene could be made; the scene is let go with the last copy.
    static std::function<void()> sceneReplacer();
    // A new scene() in place of the running scene (or as the first one).
    static void startNewScene();

    ~LoadingLayer() override;
    bool init() override;
    void update(float dt) override;

    virtual void onTouchesBegan(const Touches& touches, engine::Event* event);
    virtual void onTouchesMoved(const Touches& touches, engine::Event* event);
    virtual void onTouchesEnded(const Touches& touches, engine::Event* event);
    virtual void onTouchesCancelled(const Touches& touches, engine::Event* event);

    void onLoadingFinished(const engine::Notice& object);
    void onVersionError(const engine::Notice& object);
    void onCheckUpdateError(const engine::Notice& object);
    void onCheckServerMaintainceError(const engine::Notice& object);
    void onNetworkNotReachable(const engine::Notice& object);
    void onNetworkError(const engine::Notice& object);
    void onNotifiedShowLoginMainWindow(const engine::Notice& object);
    void onNotifiedShowLoginJuxMainWindow(const engine::Notice& object);
    void onNotifiedShowForgetPasswordWindow(const engine::Notice& object);
    void onNotifiedForgetPasswordFeedback(const engine::Notice& object);
    void onNotifiedShowPinCodeWindow(const engine::Notice& object);
    void onNotifiedForgetPinCodeWindow(const engine::Notice& object);
    void onNotifiedCloseForgetPasswordWindow(const engine::Notice& object);
    void onNotifiedLoginError(const engine::Notice& object);
    void onNotifiedCloseAll(const engine::Notice& object);
    void onUserBanned(const engine::Notice& object);

    void initNetworkWindow();
    void initUpdateWindow();
    void initNetworkNotReachableWindow();
    void initServerMaintainceWindow();
    void initUserBannedWindow();
    void showServerMaintainceWindow();
    void showNetworkNotReachableWindow();

    template <typename T>
    void showWindow(T** slot);

    void showLoginMainWindow();
    void showLoginJUXAccountWindow();
    void showLoginPinCodeWindow(const std::string& email);
    void showLoginErrorWindow(int code);
    void showForgetPasswordWindow();
    void closeForgetPasswordWindow();
    void showForgetPasswordFeedback(const std::string& email, int status);
    void showForgetPinCodeWindow(const std::string& email);
    void initLoginBackground();
    // The e-mail sign-in window takes touches only while no window of the
    // scene stands over it: its e-mail box would take their taps.
    void syncSignInInput();
    void closeAll();

    // Read-outs.
    engine::Widget* getNetworkWindow() const { return networkWindow_; }
    engine::Widget* getUpdateWindow() const { return updateWindow_; }
    engine::Widget* getNetworkNotReachableWindow() const { return networkNotReachableWindow_; }
    engine::Widget* getServerMaintainceWindow() const { return serverMaintainceWindow_; }
    engine::Widget* getUserBannedWindow() const { return userBannedWindow_; }
    engine::Sprite* getLoginBackground() const { return loginBackground_; }
    LoginMainWindow* getLoginMainWindow() const { return loginMainWindow_; }
    LoginJUXAccountWindow* getLoginJUXAccountWindow() const { return loginJUXAccountWindow_; }
    LoginPinCodeWindow* getLoginPinCodeWindow() const { return loginPinCodeWindow_; }
    LoginErrorWindow* getLoginErrorWindow() const { return loginErrorWindow_; }
    ForgetPasswordWindow* getForgetPasswordWindow() const { return forgetPasswordWindow_; }
    ForgetPinCodeWindow* getForgetPinCodeWindow() const { return forgetPinCodeWindow_; }
    EmailNotValidWindow* getEmailNotValidWindow() const { return emailNotValidWindow_; }
    const std::string& getUpdateUrl() const { return updateUrl_; }
    bool isFinished() const { return finished_; }
    bool isProgressStopped() const { return progressStopped_; }

    // Whether the address may be opened as an update: http or https only.
    static bool isOpenableUpdateUrl(const std::string& url);

protected:
    LoadingLayer() = default;

private:
    // The loading controller's reload leads to a new loading scene from here
    // on; every layer's init sets it.
    static void installSceneStarters();
    enum class NoticeAction { HelpDesk, Retry, Quit, Restart, OpenUpdateUrl };
    // The notices, as rows of their table.
    enum NoticeIndex { kNetworkError, kMaintenance, kNotReachable, kBanned, kUpdate };
    struct NoticeKind {
        const char* title = nullptr;
        const char* text = nullptr;
        const char* button1 = nullptr;
        NoticeAction action1{};
        const char* button2 = nullptr;
        NoticeAction action2{};
        // The help desk's second tag (the first is "login").
        const char* tag = nullptr;
        // A tap beside its buttons reaches nothing below it.
        bool modal = false;
    };
    static const NoticeKind& notice(NoticeIndex index);

    void buildNotice(engine::Widget*& slot, const NoticeKind& kind, bool hidden);
    void showUpdateNotice(const engine::Notice& object);
    // True when the tap hit one of the notice's two buttons (the action is done).
    bool tapNotice(engine::Widget* window, const NoticeKind& kind, engine::Touch* touch);
    void doAction(NoticeAction action, const std::vector<std::string>& tags);
    void retry();
    void openUpdateUrl();
    void forceLoad();
    void addObservers();
    template <typename T>
    void forget(T*& slot);

    engine::Widget* networkWindow_ = nullptr;
    engine::Widget* updateWindow_ = nullptr;
    engine::Widget* networkNotReachableWindow_ = nullptr;
    engine::Widget* serverMaintainceWindow_ = nullptr;
    engine::Widget* userBannedWindow_ = nullptr;
    engine::Sprite* loginBackground_ = nullptr;
    LoginMainWindow* loginMainWindow_ = nullptr;
    LoginJUXAccountWindow* loginJUXAccountWindow_ = nullptr;
    LoginPinCodeWindow* loginPinCodeWindow_ = nullptr;
    LoginErrorWindow* loginErrorWindow_ = nullptr;
    ForgetPasswordWindow* forgetPasswordWindow_ = nullptr;
    ForgetPinCodeWindow* forgetPinCodeWindow_ = nullptr;
    EmailNotValidWindow* emailNotValidWindow_ = nullptr;
    engine::ViewSize visibleSize_;
    std::string updateUrl_;
    bool finished_ = false;
    bool progressStopped_ = false;
    engine::EventListenerTouchAllAtOnce* touchListener_ = nullptr;
};
