// Returns to the city with an event posted afterwards, and the push token
// registered after each login.
#include "Controller/MainController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../Plugin/RecordingPlatformClient.h"
#include "Constants/ControllerConstants.h"
#include "Constants/LoadingConstants.h"
#include "Plugin/NotificationSDK.h"
#include "Plugin/NotificationPlatformSDK.h"
#include "Plugin/SFSClient.h"
#include "core/NotificationCenter.h"

namespace {

class FakePush : public NotificationPlatformSDK {
public:
    std::string token;
    std::string getAndResetDeepLink() override { return std::string(); }
    std::string getToken() override { return token; }
};

class MainControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        push = std::make_shared<FakePush>();
        notifications.setPlatform(push);
        transport.connected = true;
        transport.user = true;
        client.setPlatformClient(&transport);
        controller = new MainController();
        controller->init();
        controller->setGameServerClient(&client);
        controller->setNotificationSDK(&notifications);
        controller->setCitySwitch([this] { ++citySwitches; });
    }
    void TearDown() override {
        controller->release();
        engine::NotificationCenter::getInstance().removeAllObservers(this);
        client.setPlatformClient(nullptr);
    }

    static void post(const std::string& name, engine::ValueMap map) {
        engine::NotificationCenter::getInstance().postNotification(name, &map);
    }
    static void endSwitch() { engine::NotificationCenter::getInstance().postNotification(UI_SWITCH_TO_VILLAGE_END_EVENT); }
    // Records the posts of the name with their objects.
    void watch(const std::string& name) {
        engine::NotificationCenter::getInstance().addObserver(
            this,
            [this, name](const engine::Notice& object) {
                posted.push_back(name);
                postedArgs.push_back(object.map() != nullptr ? *object.map() : engine::ValueMap());
            },
            name);
    }

    RecordingPlatformClient transport;
    SFSClient client;
    NotificationSDK notifications;
    std::shared_ptr<FakePush> push;
    MainController* controller = nullptr;
    int citySwitches = 0;
    std::vector<std::string> posted;
    std::vector<engine::ValueMap> postedArgs;
};

TEST_F(MainControllerTest, ASwitchWithoutAnAfterEventPostsNothingLater) {
    watch("open_quests");
    engine::NotificationCenter::getInstance().postNotification(UI_SWITCH_TO_VILLAGE_START_EVENT);
    post(UI_SWITCH_TO_VILLAGE_START_EVENT, {{"name", "open_quests"}});
    endSwitch();
    EXPECT_EQ(citySwitches, 2);
    EXPECT_TRUE(posted.empty());
    EXPECT_TRUE(controller->getAfterEvent().empty());
    EXPECT_TRUE(controller->getAfterEventArgs().empty());
}

TEST_F(MainControllerTest, TheLastNameIsPostedWithTheKeysOfBothRequests) {
    watch("open_a");
    watch("open_b");
    post(UI_SWITCH_TO_VILLAGE_START_EVENT, {{"after_event", "open_a"}, {"x", 1}, {"y", 1}});
    post(UI_SWITCH_TO_VILLAGE_START_EVENT, {{"after_event", "open_b"}, {"x", 2}, {"z", 3}});
    EXPECT_TRUE(posted.empty()) << "nothing before the switch has ended";
    endSwitch();

    ASSERT_EQ(posted, std::vector<std::string>{"open_b"});
    const engine::ValueMap expected{{"after_event", "open_a"}, {"x", 1}, {"y", 1}, {"z", 3}};
    EXPECT_EQ(postedArgs[0], expected);
    EXPECT_EQ(citySwitches, 2);

    // Nothing is pending any more.
    endSwitch();
    EXPECT_EQ(posted.size(), 1u);
    EXPECT_TRUE(controller->getAfterEventArgs().empty());
}

TEST_F(MainControllerTest, WithoutAMainSceneTheRequestIsStillKept) {
    controller->setCitySwitch(nullptr);
    watch("open_a");
    post(UI_SWITCH_TO_VILLAGE_START_EVENT, {{"after_event", "open_a"}});
    EXPECT_EQ(controller->getAfterEvent(), "open_a");
    endSwitch();
    EXPECT_EQ(posted.size(), 1u);
}

TEST_F(MainControllerTest, ARequestMadeByThePostedEventIsNotLost) {
    engine::NotificationCenter::getInstance().addObserver(
        this,
        [](const engine::Notice&) {
            post(UI_SWITCH_TO_VILLAGE_START_EVENT, {{"after_event", "open_b"}, {"k", 1}});
        },
        "open_a");
    watch("open_b");
    post(UI_SWITCH_TO_VILLAGE_START_EVENT, {{"after_event", "open_a"}});
    endSwitch();
    EXPECT_EQ(controller->getAfterEvent(), "open_b");
    endSwitch();
    ASSERT_EQ(posted, std::vector<std::string>{"open_b"});
    EXPECT_EQ(postedArgs[0], (engine::ValueMap{{"after_event", "open_b"}, {"k", 1}}));
}

TEST_F(MainControllerTest, AnAfterEventNamingTheSwitchItselfEndsAfterOneRound) {
    // A main scene already in the city ends the switch at once; the bound
    // only keeps a regression from recursing without end.
    controller->setCitySwitch([this] {
        if (++citySwitches < 10) endSwitch();
    });
    struct Case {
        const char* afterEvent;
        int switches;
    };
    for (const Case& c : {Case{UI_SWITCH_TO_VILLAGE_START_EVENT, 1}, Case{UI_SWITCH_TO_VILLAGE_END_EVENT, 1}}) {
        citySwitches = 0;
        post(UI_SWITCH_TO_VILLAGE_START_EVENT, {{"after_event", c.afterEvent}, {"k", 1}});
        EXPECT_EQ(citySwitches, c.switches) << c.afterEvent;
        EXPECT_TRUE(controller->getAfterEvent().empty()) << c.afterEvent;
        EXPECT_TRUE(controller->getAfterEventArgs().empty()) << c.afterEvent;
    }
}

TEST_F(MainControllerTest, EveryLoginWithATokenRegistersIt) {
    push->token = "token-1";
    engine::NotificationCenter::getInstance().postNotification(LOADING_USER_LOGIN_OK);
    engine::NotificationCenter::getInstance().postNotification(LOADING_USER_LOGIN_OK);
    push->token.clear();
    engine::NotificationCenter::getInstance().postNotification(LOADING_USER_LOGIN_OK);

    const auto sent = transport.sent();
    ASSERT_EQ(sent.size(), 2u);
    for (const auto& request : sent) {
        EXPECT_EQ(request.getCommand(), "snp");
        EXPECT_FALSE(request.getAsync());
        EXPECT_EQ(request.getParams(), (engine::ValueMap{{"gcm_regid", "token-1"}}));
    }
}

TEST_F(MainControllerTest, DestructionRemovesTheObservers) {
    MainController* gone = controller;
    controller = new MainController();  // for TearDown
    gone->release();
    engine::NotificationCenter& center = engine::NotificationCenter::getInstance();
    for (const char* name : {UI_SWITCH_TO_VILLAGE_START_EVENT, UI_SWITCH_TO_VILLAGE_END_EVENT, LOADING_USER_LOGIN_OK}) {
        EXPECT_FALSE(center.hasObserver(gone, name)) << name;
    }
}

}  // namespace
