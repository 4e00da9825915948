/*
 * Offers the ways into an account and runs the Facebook login, the one action here that goes on
 * after the tap. Its state sits in the shared Pending record, which the callbacks hold only
 * weakly, so a late answer cannot reach a destroyed window. The SDK's answer is moved to the GL
 * thread, where onFacebookResult stores the binding and asks for a new login.
 */
#include "View/Account/LoginMainWindow.h"

#include <new>
#include <string>
#include <utility>

#include "Constants/AppConstants.h"
#include "Constants/LoadingConstants.h"
#include "Constants/SessionConstants.h"
#include "Constants/ValueMapUtils.h"
#include "Constants/ui/image.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "Controller/LoadingController.h"
#include "Data/GameUser.h"
#include "Data/LocalDataManager.h"
#include "Logic/Account/LoginRequest.h"
#include "Plugin/FacebookSDK.h"
#include "Plugin/HelpshiftSDK.h"
#include "View/Account/AccountWindowParts.h"
#include "base/RefCounted.h"
#include "base/Value.h"
#include "core/Director.h"
#include "core/NotificationCenter.h"
#include "core/Scheduler.h"

namespace {

using N = LoginMainWindow::Names;

constexpr int kNewGameError = 107;

void post(const char* name) { engine::NotificationCenter::getInstance().postNotification(name); }

void postNewGameQuestion() {
    engine::ValueMap object{{"error", engine::Value(kNewGameError)}};
    engine::NotificationCenter::getInstance().postNotification(UI_SHOW_LOGIN_ERROR, &object);
}

void showSupport() {
    if (const auto& helpshift = HelpshiftSDK::getInstance()) helpshift->showConversation({"login"});
}

}  // namespace

LoginMainWindow* LoginMainWindow::create() { return engine::initAutoreleased(new (std::nothrow) LoginMainWindow()); }

LoginMainWindow::~LoginMainWindow() {
    // A callback that has just locked its token can keep the record alive a little longer than the
    // window; the cleared flags tell it to drop the result.
    pending_->alive = false;
    pending_->waiting = false;
}

bool LoginMainWindow::init() {
    if (!UIWidget::init()) return false;
    account_window::placeRoot(this, rootWidget_, kLayout);
    game::ui::setImage(rootWidget_, N::kLogo, "register_003");
    game::ui::setButtonText(rootWidget_, N::kEmailButton, "B100222");
    game::ui::setButtonText(rootWidget_, N::kFacebookButton, "B100225");
    game::ui::setButtonText(rootWidget_, N::kNewGameButton, "B100223");
    game::ui::setButtonText(rootWidget_, N::kSupportButton, "B100224");
    pending_->window = this;
    pending_->waiting = false;
    return true;
}

bool LoginMainWindow::isWaitingForFacebook() const { return pending_->waiting; }

bool LoginMainWindow::onClicked(engine::Touch* touch) {
    if (ui_child_button_is_clicked(rootWidget_, N::kEmailButton, touch)) {
        post(UI_SHOW_JUX_LOGIN_WINDOW);
    } else if (ui_child_button_is_clicked(rootWidget_, N::kFacebookButton, touch)) {
        doFacebookLogin();
    } else if (ui_child_button_is_clicked(rootWidget_, N::kNewGameButton, touch)) {
        postNewGameQuestion();
    } else if (ui_child_button_is_clicked(rootWidget_, N::kSupportButton, touch)) {
        showSupport();
    } else {
        return false;
    }
    return true;
}

void LoginMainWindow::doFacebookLogin() {
    // Set before login is called, since the callback discards an answer that arrives while this is
    // false, even one given at once.
    pending_->waiting = true;
    FacebookSDK* const facebook = FacebookSDK::getInstance();
    if (facebook) facebook->logout();
    std::weak_ptr<Pending> token = pending_;
    // Captures the weak token and not this, as the SDK may hold the callback longer than the
    // window lives.
    FacebookLoginCallback callback = [token](const FacebookLoginResult& result, const engine::ValueMap& data) {
        std::shared_ptr<Pending> pending = token.lock();
        if (!pending || !pending->waiting) return;
        // The data is only a reference to the caller's map, so it is copied to last until the GL
        // thread runs the task.
        auto copy = std::make_shared<engine::ValueMap>(data);
        const FacebookLoginResult code = result;
        engine::Director::getInstance().getScheduler().runOnGlThread([token, code, copy] {
            // Tested again because things can change in the queue: if two successes are queued,
            // both passed the first test, but the first one handled clears waiting and the second
            // stops here.
            std::shared_ptr<Pending> live = token.lock();
            // The window may have gone while the result waited for the GL thread.
            if (!live || !live->alive || !live->waiting || live->window == nullptr) return;
            live->window->onFacebookResult(code, *copy);
        });
    };
    if (facebook) facebook->login(callback);
}

void LoginMainWindow::onFacebookResult(FacebookLoginResult result, const engine::ValueMap& data) {
    LocalDataManager* local = LocalDataManager::getInstance();
    if (result != FacebookLoginResult::Success) {
        if (local != nullptr) local->clearUserAllBindInfo();
        post(UI_SHOW_LOGIN_WINDOW);
        return;
    }
    // Stands before the reset, so an answer without an id leaves the player data and the old
    // binding as they were, and data.at below finds its key.
    if (!valuemap_contains_key(data, "user_id")) return;
    if (GameUser* user = GameUser::getInstance()) user->resetAllData();
    if (local != nullptr) {
        local->clearUserAllBindInfo();
        local->setUserBindedFacebook(data.at("user_id").asString());
    }
    if (LoadingController* loading = LoadingController::getInstance()) {
        loading->changeAccount(LoginRequest::LOGIN_TYPE_FACEBOOK);
    }
    // Done before the posts, because closing the windows may destroy this one, and pending_ must
    // not be touched after that.
    pending_->waiting = false;
    post(UI_NOTIFY_CLOSE_ALL);
    post(UI_ACCOUNT_DO_LOGIN);
}
