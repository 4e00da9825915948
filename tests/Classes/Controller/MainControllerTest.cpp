// Returns to the city with an event posted afterwards, and the push token
// registered after each login. The switch is the running main scene's; the
// token is the process push service's, sent through the process client.
#include "Controller/MainController.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../Plugin/RecordingPlatformClient.h"
#include "../View/MainScene/MainSceneStage.h"
#include "Constants/ControllerConstants.h"
#include "Constants/LoadingConstants.h"
#include "Plugin/NotificationPlatformSDK.h"
#include "Plugin/NotificationSDK.h"
#include "Plugin/SFSClient.h"
#include "View/UIManager.h"
#include "core/Engine.h"
#include "core/NotificationCenter.h"
#include "platform/PlatformSlot.h"
#include "TransportStandIn.h"

namespace {

class FakePush : public NotificationPlatformSDK {
public:
    std::string token;
    std::string getAndResetDeepLink() override { return std::string(); }
    std::string getToken() override { return token; }
};

// A stage with no main scene until the test runs one (runScene).
class MainControllerTest : public scene_test::SceneStage {
protected:
    void SetUp() override {
        prepareStage();
        push = std::make_shared<FakePush>();
        usePush_.emplace(push.get());
        transport.connected = true;
        transport.user = true;
        transportStandIn_.put(&transport);
        // Heard before the controller: a test may stop a switch that would
        // not end (see stopSwitchesAfter).
        center().addObserver(
            this,
            [this](const engine::Notice&) {
                if (++starts >= startBound) UIManager::getInstance()->setMainScene(nullptr);
            },
            UI_SWITCH_TO_VILLAGE_START_EVENT);
        center().addObserver(
            this, [this](const engine::Notice&) { ++switchEnds; }, UI_MAIN_SCENE_SWITCH_END_EVENT);
        controller = MainController::getInstance();
        ASSERT_NE(controller, nullptr);
    }
    void TearDown() override {
        center().removeAllObservers(this);
        transportStandIn_.end();
        usePush_.reset();
        SceneStage::TearDown();
    }

    static engine::NotificationCenter& center() { return engine::NotificationCenter::getInstance(); }
    static void post(const std::string& name, engine::ValueMap map) { center().postNotification(name, &map); }
    // Records the posts of the name with their objects.
    void watch(const std::string& name) {
        center().addObserver(
            this,
            [this, name](const engine::Notice& object) {
                posted.push_back(name);
                postedArgs.push_back(object.map() != nullptr ? *object.map() : engine::ValueMap());
            },
            name);
    }
    // The running scene in the world, so that a return to the city changes it.
    void runSceneInTheWorld() {
        runScene();
        scene->switchToWorldMode();
        ASSERT_EQ(scene->getSceneMode(), MainScene::World);
        switchEnds = 0;
    }
    // From the bound's request on, the switch finds no main scene.
    void stopSwitchesAfter(int bound) {
        starts = 0;
        startBound = bound;
    }

    RecordingPlatformClient transport;
    std::shared_ptr<FakePush> push;
    std::optional<engine::PlatformSlot<NotificationPlatformSDK>::StandIn> usePush_;
    MainController* controller = nullptr;
    int starts = 0;
    int startBound = 1 << 30;
    // Switches the scene carried out (each ends with the main-scene end event).
    int switchEnds = 0;
    std::vector<std::string> posted;
    std::vector<engine::ValueMap> postedArgs;
    TransportStandIn transportStandIn_;
};

TEST_F(MainControllerTest, ASwitchWithoutAnAfterEventPostsNothingLater) {
    runSceneInTheWorld();
    watch("open_quests");
    center().postNotification(UI_SWITCH_TO_VILLAGE_START_EVENT);
    EXPECT_EQ(scene->getSceneMode(), MainScene::City);
    post(UI_SWITCH_TO_VILLAGE_START_EVENT, {{"name", "open_quests"}});
    EXPECT_EQ(switchEnds, 2);
    EXPECT_EQ(scene->getSceneMode(), MainScene::City);
    EXPECT_TRUE(posted.empty());
    EXPECT_TRUE(controller->getAfterEvent().empty());
    EXPECT_TRUE(controller->getAfterEventArgs().empty());
}

TEST_F(MainControllerTest, TheEventIsPostedOnceTheRunningSceneShowsTheCity) {
    runSceneInTheWorld();
    watch("open_a");
    std::vector<int> modesAtTheEvent;
    center().addObserver(
        &modesAtTheEvent,
        [this, &modesAtTheEvent](const engine::Notice&) { modesAtTheEvent.push_back(scene->getSceneMode()); },
        "open_a");
    post(UI_SWITCH_TO_VILLAGE_START_EVENT, {{"after_event", "open_a"}, {"x", 1}});
    center().removeAllObservers(&modesAtTheEvent);
    EXPECT_EQ(modesAtTheEvent, std::vector<int>{MainScene::City});
    ASSERT_EQ(posted, std::vector<std::string>{"open_a"});
    EXPECT_EQ(postedArgs[0], (engine::ValueMap{{"after_event", "open_a"}, {"x", 1}}));
    EXPECT_EQ(switchEnds, 1);
    EXPECT_TRUE(controller->getAfterEvent().empty());
}

TEST_F(MainControllerTest, TheLastNameIsPostedWithTheKeysOfBothRequests) {
    // Both requests come while no main scene runs: they wait for the switch.
    watch("open_a");
    watch("open_b");
    post(UI_SWITCH_TO_VILLAGE_START_EVENT, {{"after_event", "open_a"}, {"x", 1}, {"y", 1}});
    post(UI_SWITCH_TO_VILLAGE_START_EVENT, {{"after_event", "open_b"}, {"x", 2}, {"z", 3}});
    EXPECT_TRUE(posted.empty()) << "nothing before the switch has ended";
    runScene();
    scene->switchToCityMode();

    ASSERT_EQ(posted, std::vector<std::string>{"open_b"});
    const engine::ValueMap expected{{"after_event", "open_a"}, {"x", 1}, {"y", 1}, {"z", 3}};
    EXPECT_EQ(postedArgs[0], expected);

    // Nothing is pending any more.
    scene->switchToWorldMode();
    scene->switchToCityMode();
    EXPECT_EQ(posted.size(), 1u);
    EXPECT_TRUE(controller->getAfterEventArgs().empty());
}

TEST_F(MainControllerTest, WithoutAMainSceneTheRequestIsStillKept) {
    watch("open_a");
    post(UI_SWITCH_TO_VILLAGE_START_EVENT, {{"after_event", "open_a"}});
    EXPECT_EQ(controller->getAfterEvent(), "open_a");
    EXPECT_EQ(switchEnds, 0);
    runSceneInTheWorld();
    EXPECT_TRUE(posted.empty()) << "a switch to another mode posts nothing";
    EXPECT_EQ(controller->getAfterEvent(), "open_a");
    scene->switchToCityMode();
    EXPECT_EQ(posted.size(), 1u);
}

TEST_F(MainControllerTest, ARequestMadeByThePostedEventIsNotLost) {
    runSceneInTheWorld();
    center().addObserver(
        this, [](const engine::Notice&) { post(UI_SWITCH_TO_VILLAGE_START_EVENT, {{"after_event", "open_b"}, {"k", 1}}); },
        "open_a");
    watch("open_b");
    post(UI_SWITCH_TO_VILLAGE_START_EVENT, {{"after_event", "open_a"}, {"x", 1}});
    // The second request's switch ends at once in the city: its event goes
    // with its own keys, none of the first request's.
    ASSERT_EQ(posted, std::vector<std::string>{"open_b"});
    EXPECT_EQ(postedArgs[0], (engine::ValueMap{{"after_event", "open_b"}, {"k", 1}}));
    EXPECT_EQ(switchEnds, 2);
    EXPECT_TRUE(controller->getAfterEvent().empty());
    EXPECT_TRUE(controller->getAfterEventArgs().empty());
}

TEST_F(MainControllerTest, AnAfterEventNamingTheSwitchItselfEndsAfterOneRound) {
    // A main scene already in the city ends the switch at once; the bound
    // only keeps a regression from recursing without end.
    runScene();
    struct Case {
        const char* afterEvent;
        int switches;
    };
    for (const Case& c : {Case{UI_SWITCH_TO_VILLAGE_START_EVENT, 1}, Case{UI_SWITCH_TO_VILLAGE_END_EVENT, 1}}) {
        stopSwitchesAfter(10);
        switchEnds = 0;
        post(UI_SWITCH_TO_VILLAGE_START_EVENT, {{"after_event", c.afterEvent}, {"k", 1}});
        EXPECT_EQ(switchEnds, c.switches) << c.afterEvent;
        EXPECT_EQ(starts, 1) << c.afterEvent;
        EXPECT_TRUE(controller->getAfterEvent().empty()) << c.afterEvent;
        EXPECT_TRUE(controller->getAfterEventArgs().empty()) << c.afterEvent;
    }
}

TEST_F(MainControllerTest, EveryLoginWithATokenRegistersIt) {
    push->token = "token-1";
    center().postNotification(LOADING_USER_LOGIN_OK);
    center().postNotification(LOADING_USER_LOGIN_OK);
    push->token.clear();
    center().postNotification(LOADING_USER_LOGIN_OK);

    const auto sent = transport.sent();
    ASSERT_EQ(sent.size(), 2u);
    for (const auto& request : sent) {
        EXPECT_EQ(request.getCommand(), "snp");
        EXPECT_FALSE(request.getAsync());
        EXPECT_EQ(request.getParams(), (engine::ValueMap{{"gcm_regid", "token-1"}}));
    }
}

TEST_F(MainControllerTest, TheEngineResetTakesTheControllerWithItsObservers) {
    const char* const names[] = {UI_SWITCH_TO_VILLAGE_START_EVENT, UI_SWITCH_TO_VILLAGE_END_EVENT,
                                 LOADING_USER_LOGIN_OK};
    for (const char* name : names) EXPECT_TRUE(center().hasObserver(controller, name)) << name;
    MainController* gone = controller;
    engine::Engine::reset();
    for (const char* name : names) EXPECT_FALSE(center().hasObserver(gone, name)) << name;
    // The next life's controller alone registers the token of a login.
    controller = MainController::getInstance();
    ASSERT_NE(controller, nullptr);
    push->token = "token-2";
    center().postNotification(LOADING_USER_LOGIN_OK);
    ASSERT_EQ(transport.sent().size(), 1u);
    EXPECT_EQ(transport.sent()[0].getParams(), (engine::ValueMap{{"gcm_regid", "token-2"}}));
}

}  // namespace
