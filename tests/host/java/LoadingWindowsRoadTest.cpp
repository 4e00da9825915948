// The start-up sign-in windows on the whole road: the loading scene as the
// game runs it (its session start, the loading controller's load against the
// scripted HTTP service, the login over the Java host to the scripted game
// server), each refusal of the login shown by its window, and the windows
// driven by taps and typed text through the view. The test thread plays the
// GL thread; the task manager's own threads pump the worker side.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "Config/LanguageConfig.h"
#include "Controller/AccountController.h"
#include "Controller/LoadingController.h"
#include "Constants/ui/ui.h"
#include "Data/GameUser.h"
#include "Data/GlobalData.h"
#include "Data/LocalDataManager.h"
#include "DeviceControl.h"
#include "HostControl.h"
#include "LoadingRoadDevice.h"
#include "LogCapture.h"
#include "Logic/Account/AccountManager.h"
#include "Plugin/AsyncTaskManager.h"
#include "Plugin/MTNotificationQueue.h"
#include "Plugin/RapidJSONUtil.h"
#include "Plugin/SFSAndroidClient.h"
#include "Plugin/SFSClient.h"
#include "Plugin/Security/AESUtil.h"
#include "Plugin/Security/MD5Util.h"
#include "ScriptedGameServer.h"
#include "ScriptedHttpService.h"
#include "View/Account/ForgetPasswordWindow.h"
#include "View/Account/ForgetPinCodeWindow.h"
#include "View/Account/LoginErrorWindow.h"
#include "View/Account/LoginJUXAccountWindow.h"
#include "View/Account/LoginMainWindow.h"
#include "View/Account/LoginPinCodeWindow.h"
#include "View/Loading/LoadingLayer.h"
#include "View/MainScene.h"
#include "2d/Scene.h"
#include "base/Value.h"
#include "core/Director.h"
#include "core/GlView.h"
#include "core/NotificationCenter.h"
#include "platform/FileUtils.h"
#include "ui/Button.h"
#include "ui/EditBox.h"
#include "ui/Text.h"
#include "ui/Widget.h"

#include "RoadFixtures.h"

namespace {

namespace fs = std::filesystem;
using engine::Value;
using engine::ValueMap;

constexpr float kHeight = 1136;
constexpr auto kWait = std::chrono::seconds(60);
constexpr const char* kEmail = "lord@castle.cd";
constexpr const char* kPassword = "kingdom-pass";

using road::fixturePath;
using road::readFile;
using road::replaced;

// A game-server scenario whose every login is refused with the error text.
std::string refusing(const std::string& errorMessage) {
    return "{\"login\": {\"answer\": \"error\", \"params\": {\"errorMessage\": \"" + errorMessage +
           "\", \"errorCode\": 2}}}";
}

host::Scenario scenarioOf(const std::string& text) {
    host::Scenario scenario;
    std::string error;
    EXPECT_TRUE(scenario.loadText(text, error)) << error;
    return scenario;
}

class LoadingWindowsRoadTest : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = road::freshLoadingDevice("loading-windows", "road-loading-windows-1");
        fs::create_directories(root_ / "settings" / "config");
        // The engine's reset between tests drops every observer; the
        // process-wide controllers of the road register theirs again.
        LoadingController::getInstance()->init();
        AccountController::getInstance()->init();

        view_ = engine::GlView::create("loading-windows-road", 640, kHeight);
        view_->setDesignResolutionSize(640, kHeight, engine::ResolutionPolicy::FixedWidth);
        engine::Director::getInstance().setGlView(view_);
    }

    void TearDown() override {
        SFSClient::getInstance()->disconnect();
        game_.stop();
        http_.stop();
        EXPECT_TRUE(HostControl::waitForNoConnectionThreads(std::chrono::seconds(10)));
        HostControl::reset();
        std::error_code ignored;
        fs::remove_all(root_, ignored);
    }

    // The servers, the settings that point at them, and the loading scene
    // started as at launch.
    void startRoad(const std::string& gameScenario, const std::string& httpRoutes = std::string()) {
        game_.setScenario(scenarioOf(gameScenario));
        ASSERT_TRUE(game_.start(0)) << game_.lastError();
        std::string httpText = readFile(fixturePath("loading_road/http.json"));
        if (!httpRoutes.empty()) httpText.insert(httpText.rfind('}'), ", \"routes\": " + httpRoutes);
        host::HttpScenario http;
        std::string error;
        ASSERT_TRUE(http.loadText(httpText, error)) << error;
        http_.setScenario(http);
        http_.setRoot(fixturePath("loading_road/http-root"));
        http_.setGameServerPort(game_.port());
        ASSERT_TRUE(http_.start(0)) << http_.lastError();
        std::string service = http_.url();
        while (!service.empty() && service.back() == '/') service.pop_back();
        // The account web server is the HTTP service too.
        std::ofstream(root_ / "settings" / "config" / "global_data.plist") << replaced(
            replaced(readFile(fixturePath("loading_road/global_data.plist")), "@HTTP@", service), "</dict>",
            "<key>sfs_first_login_ip</key><string>127.0.0.1</string></dict>");
        std::ofstream(root_ / "settings" / "config" / "Database.yy")
            << aes_encrypt(readFile(fixturePath("loading_road/Database.xml")));
        // The loaded and downloaded files first, then the layouts the game ships.
        engine::FileUtils::getInstance().setSearchPaths({(root_ / "writable").string(), (root_ / "settings").string(),
                                                         std::string(KC_TEST_FIXTURES) + "/../../../../assets/"});
        // The settings are read again: an earlier test's service is gone.
        GlobalData::purge();
        engine::Director::getInstance().runWithScene(LoadingLayer::scene());
        ASSERT_NE(layer(), nullptr);
    }

    // The loading layer of the running scene; null when there is none.
    static LoadingLayer* layer() { return road::runningLoadingLayer(); }

    // One drain of the UI queue and one GL frame at a time until the
    // condition holds or the bound passes.
    static bool pumpUntil(const std::function<bool()>& condition) {
        const auto deadline = std::chrono::steady_clock::now() + kWait;
        while (!condition()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            MTNotificationQueue::getInstance()->doPostUINotifications();
            engine::Director::getInstance().step(0.05f);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    static void frames(int count) {
        for (int i = 0; i < count; ++i) {
            MTNotificationQueue::getInstance()->doPostUINotifications();
            engine::Director::getInstance().step(0.05f);
        }
    }

    static bool shown(engine::Node* node) { return node != nullptr && node->isVisible(); }
    static LoginErrorWindow* errorWindow() { return layer() != nullptr ? layer()->getLoginErrorWindow() : nullptr; }
    static bool errorShown(int code) { return shown(errorWindow()) && errorWindow()->getErrorCode() == code; }

    // A tap through the view on the middle of the named widget.
    void tapOn(engine::Widget* root, const std::string& name) {
        engine::Widget* widget = ui_get_child_widget(root, name);
        ASSERT_NE(widget, nullptr) << name;
        const engine::Size size = widget->getContentSize();
        const engine::Vec2 p = widget->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
        view_->tap(engine::ViewPoint{p.x, kHeight - p.y});
        frames(1);
    }
    // A tap on the box through the view opens its keyboard, as a player's finger does.
    void tapAndType(engine::EditBox* box, const std::string& text) {
        ASSERT_NE(box, nullptr);
        const engine::Size size = box->getContentSize();
        const engine::Vec2 p = box->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
        view_->tap(engine::ViewPoint{p.x, kHeight - p.y});
        ASSERT_TRUE(view_->typeText(text)) << "the tap opened no keyboard";
        box->closeKeyboard();
    }
    void type(engine::EditBox* box, const std::string& text) {
        ASSERT_NE(box, nullptr);
        box->openKeyboard();
        ASSERT_TRUE(view_->typeText(text));
        box->closeKeyboard();
    }
    static std::string textOf(engine::Widget* root, const char* name) {
        auto* text = engine::seekWidgetByName<engine::Text>(root, name);
        return text != nullptr ? text->getString() : std::string("<missing>");
    }
    static std::string language(const char* key) { return LanguageConfig::getInstance()->getString(key); }

    // The error window stands over the login main window with the code's texts
    // and its one button; the button closes it and leaves the main window.
    void expectRefusalShownAndClosed(int code, const char* title, const char* text) {
        ASSERT_TRUE(pumpUntil([&] { return errorShown(code) && shown(layer()->getLoginMainWindow()); }))
            << "code " << code << ": update " << LoadingController::getInstance()->getUpdateState() << ", login "
            << LoadingController::getInstance()->getLoginState() << ", "
            << LoadingController::getInstance()->getLoadingPercent() << "%, " << http_.requests().size()
            << " HTTP requests (" << [&] {
                   std::string paths;
                   for (const auto& r : http_.requests()) paths += r.path + " " + std::to_string(r.status) + "; ";
                   return paths;
               }() << "): " << HostControl::posted();
        // What the refused attempt still posts lands before the player's tap.
        frames(10);
        LoginErrorWindow* error = errorWindow();
        EXPECT_GT(error->getLocalZOrder(), layer()->getLoginMainWindow()->getLocalZOrder());
        EXPECT_EQ(textOf(error->getRootWidget(), LoginErrorWindow::Names::kTitle), language(title));
        EXPECT_EQ(textOf(error->getRootWidget(), LoginErrorWindow::Names::kText), language(text));
        EXPECT_TRUE(shown(ui_get_child_widget(error->getRootWidget(), LoginErrorWindow::Names::kCentreButton)));
        EXPECT_FALSE(shown(ui_get_child_widget(error->getRootWidget(), LoginErrorWindow::Names::kLeftButton)));
        ASSERT_NO_FATAL_FAILURE(tapOn(error->getRootWidget(), LoginErrorWindow::Names::kCentreButton));
        EXPECT_FALSE(shown(errorWindow()));
        EXPECT_TRUE(shown(layer()->getLoginMainWindow()));
    }

    // From the login main window through the e-mail sign-in window: the
    // address and password typed and sent, which logs in again.
    void signInWithEmail() {
        ASSERT_NE(layer()->getLoginMainWindow(), nullptr);
        ASSERT_NO_FATAL_FAILURE(tapOn(layer()->getLoginMainWindow()->getRootWidget(), LoginMainWindow::Names::kEmailButton));
        LoginJUXAccountWindow* signIn = layer()->getLoginJUXAccountWindow();
        ASSERT_TRUE(shown(signIn));
        EXPECT_EQ(layer()->getLoginMainWindow(), nullptr);
        EXPECT_FALSE(signIn->getSignInButton()->isBright());
        type(signIn->getEmailBox(), kEmail);
        type(signIn->getPasswordBox(), kPassword);
        ASSERT_TRUE(signIn->getSignInButton()->isBright());
        ASSERT_NO_FATAL_FAILURE(tapOn(signIn->getRootWidget(), LoginJUXAccountWindow::Names::kSignInButton));
        EXPECT_EQ(layer()->getLoginJUXAccountWindow(), nullptr) << "closed with every sign-in window";
    }

    std::vector<ValueMap> logins() const {
        std::vector<ValueMap> found;
        for (const auto& r : game_.received()) {
            if (r.kind == host::ScriptedGameServer::Received::Kind::Login) {
                found.push_back(RapidJSONUtil::getValueFromJsonString(r.params).asValueMap());
            }
        }
        return found;
    }

    static void expectNoSecret(const LogCapture& log) {
        const std::string digest = md5_hex(std::string(kPassword));
        for (const std::string& line : log.lines()) {
            EXPECT_EQ(line.find(kPassword), std::string::npos) << line;
            EXPECT_EQ(line.find(digest), std::string::npos) << line;
            EXPECT_EQ(line.find("\"pin\":4321"), std::string::npos) << line;
        }
    }

    fs::path root_;
    engine::GlView* view_ = nullptr;
    host::ScriptedGameServer game_;
    host::ScriptedHttpService http_;
    // The loading scene handed over to the game's main scene.
    static bool mainSceneRuns() {
        return dynamic_cast<MainScene*>(engine::Director::getInstance().getRunningScene()) != nullptr;
    }
};

}  // namespace

TEST_F(LoadingWindowsRoadTest, EachRefusalOfTheLoginShowsItsWindowAndThePinOpensTheGame) {
    LogCapture log;
    // The account is not the player's any more: the login main window under
    // the error of code 101.
    ASSERT_NO_FATAL_FAILURE(startRoad(refusing("6")));
    ASSERT_NO_FATAL_FAILURE(expectRefusalShownAndClosed(101, "W300044", "W300045"));

    // An e-mail sign-in refused twice more, each shown by its code.
    const struct {
        const char* error;
        int code;
        const char* title;
        const char* text;
    } refusals[] = {{"7", 102, "W300044", "W300045"}, {"15", 103, "W300046", "W300047"}};
    for (const auto& refusal : refusals) {
        SCOPED_TRACE(refusal.error);
        game_.setScenario(scenarioOf(refusing(refusal.error)));
        const std::size_t before = logins().size();
        ASSERT_NO_FATAL_FAILURE(signInWithEmail());
        ASSERT_NO_FATAL_FAILURE(expectRefusalShownAndClosed(refusal.code, refusal.title, refusal.text));
        const auto sent = logins();
        ASSERT_EQ(sent.size(), before + 1);
        EXPECT_EQ(sent.back().at("login_type").asInt(), 2);
        EXPECT_EQ(sent.back().at("binding_account").asString(), kEmail);
        EXPECT_EQ(sent.back().at("password").asString(), md5_hex(std::string(kPassword)));
        // The refusal cleared the stored bindings again.
        EXPECT_EQ(LocalDataManager::getInstance()->getUserBindedEmail(), "");
    }

    // The account needs its pin: the pin window takes the place of the others.
    game_.setScenario(scenarioOf(refusing(std::string("16`") + kEmail)));
    ASSERT_NO_FATAL_FAILURE(signInWithEmail());
    ASSERT_TRUE(pumpUntil([&] { return shown(layer()->getLoginPinCodeWindow()); })) << HostControl::posted();
    frames(10);
    LoginPinCodeWindow* pin = layer()->getLoginPinCodeWindow();
    EXPECT_EQ(pin->getEmail(), kEmail);
    EXPECT_EQ(layer()->getLoginMainWindow(), nullptr);
    EXPECT_EQ(layer()->getLoginJUXAccountWindow(), nullptr);

    // Four digits log in again with the pin; this time the server lets the
    // player in and the loading scene hands over to the game.
    game_.setScenario(scenarioOf(road::acceptingScenario()));
    const std::size_t before = logins().size();
    type(pin->getPinEditBox(), "4321");
    ASSERT_TRUE(pumpUntil([] { return mainSceneRuns(); })) << HostControl::posted();
    const auto sent = logins();
    ASSERT_GT(sent.size(), before);
    EXPECT_EQ(sent[before].at("pin").asInt(), 4321);
    // The login's own success note may come after the hand-over.
    EXPECT_TRUE(pumpUntil([] { return LocalDataManager::getInstance()->getUserTempPincode() == -1; }))
        << "the login spends the pin";
    expectNoSecret(log);
}

TEST_F(LoadingWindowsRoadTest, ANewGameAsksFirstAndRestartsAsANewPlayer) {
    ASSERT_NO_FATAL_FAILURE(startRoad(refusing("6")));
    ASSERT_NO_FATAL_FAILURE(expectRefusalShownAndClosed(101, "W300044", "W300045"));
    LoadingLayer* first = layer();
    // Held, so that a new scene is never taken for this one.
    engine::Scene* firstScene = engine::Director::getInstance().getRunningScene();
    firstScene->retain();

    // The new-game button asks with two buttons; the left one only closes.
    ASSERT_NO_FATAL_FAILURE(tapOn(first->getLoginMainWindow()->getRootWidget(), LoginMainWindow::Names::kNewGameButton));
    ASSERT_TRUE(errorShown(107));
    engine::Widget* root = errorWindow()->getRootWidget();
    EXPECT_EQ(textOf(root, LoginErrorWindow::Names::kTitle), language("A200136"));
    EXPECT_EQ(textOf(root, LoginErrorWindow::Names::kText), language("A200137"));
    EXPECT_TRUE(shown(ui_get_child_widget(root, LoginErrorWindow::Names::kLeftButton)));
    EXPECT_TRUE(shown(ui_get_child_widget(root, LoginErrorWindow::Names::kRightButton)));
    EXPECT_FALSE(shown(ui_get_child_widget(root, LoginErrorWindow::Names::kCentreButton)));
    ASSERT_NO_FATAL_FAILURE(tapOn(root, LoginErrorWindow::Names::kLeftButton));
    EXPECT_FALSE(shown(errorWindow()));
    EXPECT_EQ(layer(), first);

    // Asked again, the right one restarts the game on a new loading scene.
    ASSERT_NO_FATAL_FAILURE(tapOn(first->getLoginMainWindow()->getRootWidget(), LoginMainWindow::Names::kNewGameButton));
    ASSERT_TRUE(errorShown(107));
    ASSERT_NO_FATAL_FAILURE(tapOn(errorWindow()->getRootWidget(), LoginErrorWindow::Names::kRightButton));
    const bool restarted = pumpUntil([&] {
        return engine::Director::getInstance().getRunningScene() != firstScene && layer() != nullptr;
    });
    firstScene->release();
    ASSERT_TRUE(restarted);
    EXPECT_TRUE(LocalDataManager::getInstance()->isNewUser());
    EXPECT_EQ(LocalDataManager::getInstance()->getUserLastLoginType(), 1);
}

TEST_F(LoadingWindowsRoadTest, AFailedPasswordOrPinRecoveryIsShownOverTheSignIn) {
    ASSERT_NO_FATAL_FAILURE(startRoad(refusing("6"), R"({"/JUXWebServer/ForgetEmailPassword": {"status": 500},
                                                       "/JUXWebServer/ForgetPinCode": {"status": 503}})"));
    ASSERT_NO_FATAL_FAILURE(expectRefusalShownAndClosed(101, "W300044", "W300045"));
    LocalDataManager::getInstance()->setUserBalanceHttpPort(http_.port());

    // The forgotten password from the e-mail sign-in: the server fails, 106.
    ASSERT_NO_FATAL_FAILURE(tapOn(layer()->getLoginMainWindow()->getRootWidget(), LoginMainWindow::Names::kEmailButton));
    ASSERT_NE(layer()->getLoginJUXAccountWindow(), nullptr);
    ASSERT_NO_FATAL_FAILURE(
        tapOn(layer()->getLoginJUXAccountWindow()->getRootWidget(), LoginJUXAccountWindow::Names::kForgotLink));
    ForgetPasswordWindow* forgot = layer()->getForgetPasswordWindow();
    ASSERT_TRUE(shown(forgot));
    ASSERT_NO_FATAL_FAILURE(tapAndType(forgot->getEmailBox(), kEmail));
    ASSERT_NO_FATAL_FAILURE(tapOn(forgot->getRootWidget(), ForgetPasswordWindow::kButtonSend));
    ASSERT_TRUE(pumpUntil([&] { return errorShown(106); }))
        << "requests " << http_.requestCount("/JUXWebServer/ForgetEmailPassword") << ", typed '" << forgot->getEmail()
        << "', spinner " << (forgot->getSpinner() != nullptr) << ", shown " << shown(layer()->getForgetPasswordWindow());
    EXPECT_EQ(textOf(errorWindow()->getRootWidget(), LoginErrorWindow::Names::kTitle), language("W300066"));
    EXPECT_EQ(textOf(errorWindow()->getRootWidget(), LoginErrorWindow::Names::kText), language("W300067"));
    EXPECT_FALSE(shown(layer()->getForgetPasswordWindow()));
    EXPECT_TRUE(shown(layer()->getLoginJUXAccountWindow()));
    EXPECT_EQ(http_.requestCount("/JUXWebServer/ForgetEmailPassword"), 1u);
    ASSERT_NO_FATAL_FAILURE(tapOn(errorWindow()->getRootWidget(), LoginErrorWindow::Names::kCentreButton));

    // The forgotten pin from the pin window: the server fails, 109.
    game_.setScenario(scenarioOf(refusing(std::string("16`") + kEmail)));
    LoginJUXAccountWindow* signIn = layer()->getLoginJUXAccountWindow();
    type(signIn->getEmailBox(), kEmail);
    type(signIn->getPasswordBox(), kPassword);
    ASSERT_TRUE(signIn->getSignInButton()->isBright());
    ASSERT_NO_FATAL_FAILURE(tapOn(signIn->getRootWidget(), LoginJUXAccountWindow::Names::kSignInButton));
    ASSERT_TRUE(pumpUntil([&] { return shown(layer()->getLoginPinCodeWindow()); }))
        << "logins " << logins().size() << ", e-mail '" << signIn->getEmail() << "', sign-in window "
        << (layer()->getLoginJUXAccountWindow() != nullptr) << ", login state "
        << LoadingController::getInstance()->getLoginState();
    frames(10);
    ASSERT_NO_FATAL_FAILURE(tapOn(layer()->getLoginPinCodeWindow()->getRootWidget(), LoginPinCodeWindow::kButtonOk));
    ForgetPinCodeWindow* forgotPin = layer()->getForgetPinCodeWindow();
    ASSERT_TRUE(shown(forgotPin));
    EXPECT_EQ(forgotPin->getEmail(), kEmail);
    ASSERT_NO_FATAL_FAILURE(tapOn(forgotPin->getRootWidget(), ForgetPinCodeWindow::kButtonSend));
    ASSERT_TRUE(pumpUntil([&] { return errorShown(109); })) << HostControl::posted();
    EXPECT_EQ(textOf(errorWindow()->getRootWidget(), LoginErrorWindow::Names::kTitle), language("W300080"));
    EXPECT_EQ(textOf(errorWindow()->getRootWidget(), LoginErrorWindow::Names::kText), language("W300081"));
    EXPECT_FALSE(shown(layer()->getForgetPinCodeWindow()));
    EXPECT_EQ(http_.requestCount("/JUXWebServer/ForgetPinCode"), 1u);
    ASSERT_NO_FATAL_FAILURE(tapOn(errorWindow()->getRootWidget(), LoginErrorWindow::Names::kCentreButton));
    EXPECT_FALSE(shown(errorWindow()));
}
