// Starting over as a new player, the A/B switch and the blog screen.
#include "Controller/GameController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../Plugin/RecordingPlatformClient.h"
#include "Controller/LoadingController.h"
#include "Data/GameUser.h"
#include "Data/GlobalData.h"
#include "Data/LocalDataManager.h"
#include "Plugin/SFSClient.h"
#include "core/Director.h"
#include "net/HttpClient.h"
#include "net/ScriptedHttpTransport.h"
#include "platform/FileUtils.h"

namespace {

struct Confirm {
    std::string title;
    std::string text;
    GameController::Action confirm;
    bool hasCancel;
    std::string button1;
    std::string button2;
    bool hasClose;
};

class GameControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::HttpClient::getInstance()->setTransport(std::make_shared<engine::ScriptedHttpTransport>());
        transport.connected = true;
        transport.user = true;
        client.setPlatformClient(&transport);
        controller = new GameController();
        controller->init();
        controller->setGameServerClient(&client);
        controller->setAlertWindow([this](const std::string& title, const std::string& text,
                                          const GameController::Action& done, const std::string& button) {
            alerts.push_back(title + "|" + text + "|" + button + (done ? "|action" : ""));
        });
        controller->setConfirmWindow([this](const std::string& title, const std::string& text,
                                            const GameController::Action& confirm, const GameController::Action& cancel,
                                            const std::string& button1, const std::string& button2,
                                            const GameController::Action& close) {
            confirms.push_back({title, text, confirm, static_cast<bool>(cancel), button1, button2,
                                static_cast<bool>(close)});
        });
        controller->setLoadingSceneStarter([this] {
            LocalDataManager* local = LocalDataManager::getInstance();
            sceneStarts.push_back(Snapshot{transport.callNames(), local->isNewUser(), local->getUserLastLoginType(),
                                           local->getUserBindedEmail(), local->getABTestCode(),
                                           GameUser::getInstance()->getItems().size()});
        });
    }
    void TearDown() override {
        controller->release();
        client.setPlatformClient(nullptr);
    }

    static void useMode(const std::string& mode) {
        engine::FileUtils::getInstance().setSearchPaths({std::string(KC_TEST_FIXTURES) + "/sdk/" + mode + "/"});
        GlobalData::purge();
    }

    // What the device and the connection looked like when the load began again.
    struct Snapshot {
        std::vector<std::string> calls;
        bool newUser;
        int loginType;
        std::string email;
        int abTestCode;
        size_t items;
    };

    RecordingPlatformClient transport;
    SFSClient client;
    GameController* controller = nullptr;
    std::vector<std::string> alerts;
    std::vector<Confirm> confirms;
    std::vector<Snapshot> sceneStarts;
};

TEST_F(GameControllerTest, OutsideTestModeARestartOnlyShowsTheAlert) {
    useMode("prod");
    controller->setMainSceneFade([](float, const GameController::Action& then) { then(); });
    controller->restartGame();
    EXPECT_EQ(alerts, std::vector<std::string>{"A200036|W102000|B100033"});
    EXPECT_TRUE(confirms.empty());
    EXPECT_TRUE(sceneStarts.empty());
    EXPECT_TRUE(transport.callNames().empty());
}

TEST_F(GameControllerTest, InTestModeARestartAsksAndFadesTheMainSceneFirst) {
    useMode("test");
    controller->restartGame();
    ASSERT_EQ(confirms.size(), 1u);
    const Confirm& c = confirms[0];
    EXPECT_EQ(c.title, "Notice");
    EXPECT_EQ(c.text, "Restart Game?");
    EXPECT_EQ(c.button1, "B100033");
    EXPECT_EQ(c.button2, "B100034");
    EXPECT_FALSE(c.hasCancel);
    EXPECT_FALSE(c.hasClose);
    ASSERT_TRUE(c.confirm);
    EXPECT_TRUE(sceneStarts.empty()) << "nothing happens before the player confirms";

    // Confirmed while there is no main scene: nothing.
    c.confirm();
    EXPECT_TRUE(sceneStarts.empty());

    std::vector<float> fades;
    GameController::Action afterFade;
    controller->setMainSceneFade([&](float seconds, const GameController::Action& then) {
        fades.push_back(seconds);
        afterFade = then;
    });
    c.confirm();
    ASSERT_EQ(fades, std::vector<float>{1.0f});
    EXPECT_TRUE(sceneStarts.empty()) << "the restart waits for the fade";
    afterFade();
    EXPECT_EQ(sceneStarts.size(), 1u);
}

TEST_F(GameControllerTest, ARestartForgetsTheUserBeforeTheLoadBeginsAgain) {
    LocalDataManager* local = LocalDataManager::getInstance();
    local->setNewUser(false);
    local->setUserLastLoginType(2);
    local->setUserBindedEmail("lord@example.com");
    local->setUserBindedFacebook("fb-1");
    GameUser::getInstance()->addItem({{"id", 1}, {"uid", "u1"}, {"item_id", 1001}, {"item_nums", 3}});
    ASSERT_EQ(GameUser::getInstance()->getItems().size(), 1u);

    controller->doRestartGame();

    ASSERT_EQ(sceneStarts.size(), 1u);
    const Snapshot& s = sceneStarts[0];
    EXPECT_EQ(s.calls, (std::vector<std::string>{"logout", "disconnect"}));
    EXPECT_TRUE(s.newUser);
    EXPECT_EQ(s.loginType, 1);
    EXPECT_EQ(s.email, "");
    EXPECT_EQ(s.items, 0u) << "the player state is emptied before the load";
    EXPECT_EQ(local->getUserBindedFacebook(), "");
}

TEST_F(GameControllerTest, TheABSwitchAlternatesTheStoredCode) {
    LocalDataManager* local = LocalDataManager::getInstance();
    local->setABTestCode(0);
    controller->doSwitchABTest();
    ASSERT_EQ(sceneStarts.size(), 1u);
    EXPECT_EQ(sceneStarts[0].calls, std::vector<std::string>{"disconnect"}) << "no logout";
    EXPECT_EQ(sceneStarts[0].abTestCode, 0) << "the code changes on the next frame";
    engine::Director::getInstance().step(0.016f);
    EXPECT_EQ(local->getABTestCode(), 31300);

    controller->doSwitchABTest();
    engine::Director::getInstance().step(0.016f);
    EXPECT_EQ(local->getABTestCode(), 0);

    local->setABTestCode(7);
    controller->doSwitchABTest();
    engine::Director::getInstance().step(0.016f);
    EXPECT_EQ(local->getABTestCode(), 31300);
}

TEST_F(GameControllerTest, ByDefaultTheRestartAndTheSwitchReloadAsTheLoadingControllerDoes) {
    RecordingPlatformClient processTransport;
    SFSPlatformClient* previous = SFSClient::getInstance()->getPlatformClient();
    SFSClient::getInstance()->setPlatformClient(&processTransport);
    int reloads = 0;
    LoadingController::getInstance()->setSceneReloader([&] { ++reloads; });
    controller->setLoadingSceneStarter(nullptr);

    controller->doRestartGame();
    EXPECT_EQ(reloads, 1);
    controller->doSwitchABTest();
    EXPECT_EQ(reloads, 2);
    EXPECT_EQ(processTransport.callNames(), (std::vector<std::string>{"reset", "reset"}));

    LoadingController::getInstance()->setSceneReloader(nullptr);
    SFSClient::getInstance()->setPlatformClient(previous);
}

// Its opening on a main scene is in MainSceneOpenersTest.
TEST_F(GameControllerTest, TheBlogDoesNotOpenWithoutAMainScene) {
    EXPECT_FALSE(controller->openBlogLayer());
    EXPECT_FALSE(controller->openBlogLayer());
}

}  // namespace
