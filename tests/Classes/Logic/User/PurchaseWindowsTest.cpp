// The purchase path's windows on their way to the player: at once where a
// main scene's popup layer is drawn and stays, else held until one is, in
// the order they came, each once; dropped by another player's login or an
// engine reset; no more than 32 held.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../View/Recharge/ShopStage.h"
#include "Constants/LoadingConstants.h"
#include "Controller/RechargeController.h"
#include "Controller/WindowController.h"
#include "Logic/Building/BuildingConstants.h"
#include "Logic/Notices.h"
#include "Logic/User/PurchaseWindows.h"
#include "LogCapture.h"
#include "LoosePopupLayer.h"
#include "Plugin/MTNotificationQueue.h"
#include "View/Main/PopupLayer.h"
#include "View/Recharge/RechargeRewardWindowWidget.h"
#include "View/Recharge/RechargeSuccessWindowWidget.h"
#include "core/Engine.h"

namespace {

using engine::ValueMap;

class PurchaseWindowsTest : public recharge_test::ShopStage {
protected:
    void SetUp() override {
        ShopStage::SetUp();
        GameUser::getInstance()->setId("p1");
        RechargeController::getInstance();
        MTNotificationQueue::getInstance()->removeNotifications({UI_INFO_EVENT, UI_SOUND_EVENT});
        for (const char* name : {notice::kUiExchangeOk, notice::kUiExchangeError,
                                 notice::kExchangePurchaseScoreRewardUpdated, UI_INFO_EVENT, UI_SOUND_EVENT}) {
            engine::NotificationCenter::getInstance().addObserver(
                this,
                [this, name](const engine::Notice& object) {
                    const ValueMap* map = object.map();
                    std::string seen = name;
                    if (map != nullptr && map->count("name") != 0) seen += ":" + map->at("name").asString();
                    if (map != nullptr && map->count("tag") != 0) seen += " " + map->at("tag").asString();
                    if (map != nullptr && map->count("data") != 0) {
                        const ValueMap& data = map->at("data").asValueMap();
                        if (data.count("tag") != 0) seen += " " + data.at("tag").asString();
                    }
                    seen_.push_back(seen);
                },
                name);
        }
    }
    void TearDown() override {
        loose_.drop();
        ShopStage::TearDown();
    }

    static ValueMap tagged(const std::string& tag) { return {{"tag", tag}, {"diamond", 500}}; }
    static void credit(const std::string& tag) { PurchaseWindows::showCredit(tagged(tag)); }
    static void refusal(const std::string& tag) { PurchaseWindows::show(notice::kUiExchangeError, tagged(tag)); }
    static void reward(const std::string& tag) {
        PurchaseWindows::show(notice::kExchangePurchaseScoreRewardUpdated, tagged(tag));
    }
    // A frame, then the queued events.
    void frame() {
        frames(1);
        MTNotificationQueue::getInstance()->doPostUINotifications();
    }
    std::vector<std::string> taken() {
        std::vector<std::string> seen;
        seen.swap(seen_);
        return seen;
    }

    // Where the window controller's popup layer is.
    PopupLayer* inScene(engine::Scene* scene) {
        PopupLayer* layer = PopupLayer::create();
        if (layer != nullptr) scene->addChild(layer, 10000);
        return layer;
    }
    PopupLayer* loose() { return loose_.make(); }
    // A scene made with its popup layer, to replace the running one; the
    // caller releases it once it has handed it to the director.
    engine::Scene* nextSceneWithLayer(PopupLayer*& layer) {
        engine::Scene* next = engine::Scene::create();
        next->retain();
        layer = inScene(next);
        return next;
    }

    std::vector<std::string> seen_;
    LoosePopupLayer loose_;
};

TEST_F(PurchaseWindowsTest, AWindowGoesAtOnceOnlyWhereAPopupLayerIsDrawnAndStays) {
    struct Case {
        const char* where;
        bool atOnce;
    };
    const std::vector<Case> cases{{"in the running scene", true},
                                  {"in no scene", true},
                                  {"none", false},
                                  {"in a scene not running", false},
                                  {"in the running scene, another scene about to replace it", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        const std::string where = c.where;
        if (where == "in the running scene") inScene(scene_);
        if (where == "in no scene") loose();
        if (where == "in a scene not running") inScene(engine::Scene::create());
        if (where == "in the running scene, another scene about to replace it") {
            inScene(scene_);
            engine::Director::getInstance().replaceScene(engine::Scene::create());
        }
        if (where == "none") WindowController::getInstance()->setPopupLayer(nullptr);
        refusal("R");
        EXPECT_EQ(taken(), c.atOnce ? std::vector<std::string>{"ui_exchange_error R"} : std::vector<std::string>{});
        // A fresh engine for the next case.
        TearDown();
        engine::Engine::reset();
        SetUp();
    }
}

TEST_F(PurchaseWindowsTest, HeldWindowsGoOnceInTheOrderTheyCameAtTheFirstFrameAMainSceneShowsThem) {
    WindowController::getInstance()->setPopupLayer(nullptr);
    refusal("A");
    credit("B");
    reward("C");
    frame();
    // A scene with its layer is made: it does not run yet.
    PopupLayer* layer = nullptr;
    engine::Scene* next = nextSceneWithLayer(layer);
    ASSERT_NE(layer, nullptr);
    frame();
    EXPECT_EQ(taken(), std::vector<std::string>{});
    // Now it is about to: a window that comes goes behind the held ones.
    engine::Director::getInstance().replaceScene(next);
    next->release();
    refusal("D");
    EXPECT_EQ(taken(), std::vector<std::string>{});
    frame();
    ASSERT_EQ(engine::Director::getInstance().getRunningScene(), next);
    EXPECT_EQ(taken(), (std::vector<std::string>{"ui_exchange_error A", "ui_exchange_ok B",
                                                 "exchange_purchase_score_reward_updated C", "ui_exchange_error D",
                                                 "ui_info_event:ui_exchange_sound B",
                                                 "ui_sound_event:ui_exchange_sound B"}));
    // The success window and the reward window in the new scene's layer.
    ASSERT_EQ(layer->getWindows().size(), 2u);
    EXPECT_NE(dynamic_cast<RechargeSuccessWindowWidget*>(layer->getWindows()[0]), nullptr);
    EXPECT_NE(dynamic_cast<RechargeRewardWindowWidget*>(layer->getWindows()[1]), nullptr);
    for (int i = 0; i < 5; ++i) frame();
    EXPECT_EQ(taken(), std::vector<std::string>{});
    // Nothing held: the next goes at once.
    credit("E");
    EXPECT_EQ(taken(), std::vector<std::string>{"ui_exchange_ok E"});
    EXPECT_EQ(layer->getWindows().size(), 3u);
}

// A credit read in the frame a reload is asked; the loading's main scene,
// made with its layer, replaced by a second reload before it runs; then the
// main scene after them shows the window, once.
TEST_F(PurchaseWindowsTest, AWindowHeldAcrossTwoReloadsShowsOnceInTheMainSceneAfterThem) {
    inScene(scene_);
    engine::Director::getInstance().replaceScene(engine::Scene::create());
    credit("A");
    frame();
    PopupLayer* layer = nullptr;
    engine::Scene* main = nextSceneWithLayer(layer);
    engine::Director::getInstance().replaceScene(main);
    main->release();
    engine::Director::getInstance().replaceScene(engine::Scene::create());
    for (int i = 0; i < 3; ++i) frame();
    EXPECT_EQ(taken(), std::vector<std::string>{});
    main = nextSceneWithLayer(layer);
    engine::Director::getInstance().replaceScene(main);
    main->release();
    for (int i = 0; i < 3; ++i) frame();
    EXPECT_EQ(taken(), (std::vector<std::string>{"ui_exchange_ok A", "ui_info_event:ui_exchange_sound A",
                                                 "ui_sound_event:ui_exchange_sound A"}));
    EXPECT_EQ(layer->getWindows().size(), 1u);
}

TEST_F(PurchaseWindowsTest, WhileAnyIsHeldANewOneGoesBehindEvenWhereItCouldShow) {
    WindowController::getInstance()->setPopupLayer(nullptr);
    credit("A");
    inScene(scene_);
    refusal("B");
    EXPECT_EQ(taken(), std::vector<std::string>{});
    frame();
    EXPECT_EQ(taken(), (std::vector<std::string>{"ui_exchange_ok A", "ui_exchange_error B",
                                                 "ui_info_event:ui_exchange_sound A",
                                                 "ui_sound_event:ui_exchange_sound A"}));
}

TEST_F(PurchaseWindowsTest, ACreditsEventsWaitWithItsWindow) {
    WindowController::getInstance()->setPopupLayer(nullptr);
    credit("A");
    for (int i = 0; i < 3; ++i) frame();
    EXPECT_EQ(taken(), std::vector<std::string>{});
    inScene(scene_);
    frames(1);
    EXPECT_EQ(taken(), std::vector<std::string>{"ui_exchange_ok A"});
    MTNotificationQueue::getInstance()->doPostUINotifications();
    EXPECT_EQ(taken(), (std::vector<std::string>{"ui_info_event:ui_exchange_sound A",
                                                 "ui_sound_event:ui_exchange_sound A"}));
}

// One held before any login is the first login's player's: a second login,
// of another, drops it.
TEST_F(PurchaseWindowsTest, AnotherPlayersLoginDropsWhatIsHeldForTheOne) {
    struct Case {
        const char* heldFor;  // "" before any login
        std::vector<const char*> loggedIn;
        bool shows;
    };
    const std::vector<Case> cases{{"p1", {"p2"}, false},      {"p1", {"p1"}, true},       {"", {"p2"}, true},
                                  {"", {"p2", "p3"}, false}, {"", {"p2", "p2"}, true}, {"p1", {"p1", "p1"}, true}};
    for (const Case& c : cases) {
        std::string trace = *c.heldFor != '\0' ? std::string("held for ") + c.heldFor : "held before any login";
        for (const char* player : c.loggedIn) trace += std::string(", then ") + player + " logs in";
        SCOPED_TRACE(trace);
        TearDown();
        engine::Engine::reset();
        SetUp();
        WindowController::getInstance()->setPopupLayer(nullptr);
        GameUser::getInstance()->setId(c.heldFor);
        credit("A");
        for (const char* player : c.loggedIn) {
            GameUser::getInstance()->setId(player);
            engine::NotificationCenter::getInstance().postNotification(LOADING_USER_LOGIN_OK);
        }
        inScene(scene_);
        frame();
        EXPECT_EQ(taken().size(), c.shows ? 3u : 0u);
    }
}

TEST_F(PurchaseWindowsTest, AnEngineResetDropsWhatIsHeld) {
    WindowController::getInstance()->setPopupLayer(nullptr);
    credit("A");
    refusal("B");
    TearDown();
    engine::Engine::reset();
    SetUp();
    inScene(scene_);
    for (int i = 0; i < 3; ++i) frame();
    EXPECT_EQ(taken(), std::vector<std::string>{});
}

// A server that pushes without end while no main scene runs holds no more
// than 32; the credits' windows stay among them; one line tells how many
// went, once the rest are out.
TEST_F(PurchaseWindowsTest, NoMoreThanThirtyTwoAreHeldAndACreditsWindowIsTheLastToGo) {
    WindowController::getInstance()->setPopupLayer(nullptr);
    LogCapture log;
    credit("first");
    for (int i = 0; i < 40; ++i) reward(std::to_string(i));
    credit("last");
    frames(3);
    EXPECT_FALSE(log.contains("PurchaseWindows"));
    PopupLayer* layer = inScene(scene_);
    frames(1);
    std::vector<std::string> expected{"ui_exchange_ok first"};
    for (int i = 10; i < 40; ++i) expected.push_back("exchange_purchase_score_reward_updated " + std::to_string(i));
    expected.push_back("ui_exchange_ok last");
    EXPECT_EQ(taken(), expected);
    EXPECT_EQ(layer->getWindows().size(), PurchaseWindows::kMostHeld);
    std::vector<std::string> told;
    for (const std::string& line : log.lines()) {
        if (line.find("PurchaseWindows") != std::string::npos) told.push_back(line);
    }
    ASSERT_EQ(told.size(), 1u) << ::testing::PrintToString(log.lines());
    EXPECT_NE(told[0].find("more than 32 windows waited for a main scene: the oldest 10 dropped"), std::string::npos)
        << told[0];
    // The next wait counts afresh.
    WindowController::getInstance()->setPopupLayer(nullptr);
    log.clear();
    for (int i = 0; i < 33; ++i) reward(std::to_string(i));
    inScene(scene_);
    frames(1);
    EXPECT_TRUE(log.contains("the oldest 1 dropped")) << ::testing::PrintToString(log.lines());
}

}  // namespace
