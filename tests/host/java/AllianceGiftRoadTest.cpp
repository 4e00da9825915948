// The alliance gift screen on the whole road: the gift list comes from the
// scripted game server through the Java host and the Android transport, and
// the clear-all button's wait ends on each of the server's ways to answer it:
// the cleared list, a refusal, and no answer at all (the 30 s time-out),
// after which the button sends again. The test thread plays both the worker
// pump and the GL thread.
#include <gtest/gtest.h>

#include <string>

#include "Data/Alliance/AllianceDataManager.h"
#include "Data/GameUser.h"
#include "HostControl.h"
#include "Logic/Alliance/AllianceManager.h"
#include "Plugin/Kivo/AsyncImageLoader.h"
#include "ScriptedGameServer.h"
#include "View/MainScene.h"
#include "View/NewAlliance/Gift/NewAllianceGiftLayer.h"
#include "View/NewAlliance/Gift/NewAllianceGiftTableViewLayer.h"
#include "core/NotificationCenter.h"
#include "ui/Button.h"

#include "RoadFixtures.h"
#include "RoadStage.h"

namespace {

const char* const kCleared =
    R"({"reply": [{"cmd": "ecag", "params": {"response_status": 200, "list": [)"
    R"({"id": 901, "gift_id": 1, "gift_type": 1, "expire_time": 1700003600, "status": 0}]}}]})";
const char* const kRefused = R"({"reply": [{"cmd": "ecag", "params": {"response_status": 400, "response_c": 3}}]})";
const char* const kUnanswered = "{}";

std::string sessionWith(const std::string& cag) {
    return road::withJoinZoneAnswer(road::replaced(road::fixture("alliance_gifts/session.json"), "\"@CAG@\"", cag));
}

class AllianceGiftRoadTest : public road::RoadStage {
protected:
    void SetUp() override {
        startAccount("road-alliance-gift-1");
        openView("alliance-gift-road");
        useShippedLayouts();
        ASSERT_NE(AllianceManager::getInstance(), nullptr);
        AllianceDataManager::getInstance()->resetAllData();
        ASSERT_NO_FATAL_FAILURE(logInOn(sessionWith(kCleared)));
        joinAllianceAtServerNow();
        ASSERT_NO_FATAL_FAILURE(openMainScene());
    }
    void TearDown() override {
        AllianceDataManager::getInstance()->resetAllData();
        RoadTest::TearDown();
        GameUser::getInstance()->resetAllData();
    }
    void answerCleanUpWith(const std::string& cag) {
        host::Scenario scenario;
        std::string error;
        ASSERT_TRUE(scenario.loadText(sessionWith(cag), error)) << error;
        server_.setScenario(scenario);
    }
    NewAllianceGiftLayer* gifts() const {
        return dynamic_cast<NewAllianceGiftLayer*>(scene->getChildByTag(NewAllianceGiftLayer::kTag));
    }
    std::size_t rows() const { return gifts()->getGiftList()->getRows().size(); }
};

}  // namespace

TEST_F(AllianceGiftRoadTest, TheGiftsArriveAndClearAllEndsOnEveryAnswer) {
    scene->showNewAllianceGiftLayer();
    NewAllianceGiftLayer* screen = gifts();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return !screen->isListRequested(); })) << HostControl::posted();
    EXPECT_FALSE(screen->getDimMask()->isVisible());
    // The sheets are loaded in the background; their completion comes on the GL thread.
    engine::NotificationCenter::getInstance().postNotification(UI_IMAGE_LOADED_EVENT, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return screen->getGiftList() != nullptr; }));
    EXPECT_EQ(rows(), 4u);  // one available, two opened, the description
    ASSERT_TRUE(screen->getCleanUpBar()->isVisible());

    struct Case {
        const char* name;
        const char* answer;
        road::Answer kind;
        std::size_t rowsAfter;
    };
    const Case cases[] = {
        {"refusal", kRefused, road::Answer::Refused, 4},
        {"no answer", kUnanswered, road::Answer::Unanswered, 4},
        {"cleared", kCleared, road::Answer::Accepted, 2},
    };
    std::size_t sent = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(answerCleanUpWith(c.answer));
        // The tap alone, before a frame can take the answer: the wait is on,
        // and a second tap meanwhile sends nothing.
        ASSERT_NO_FATAL_FAILURE(tapOnly(screen->getCleanUpButton()));
        ASSERT_TRUE(screen->isCleanUpRequested());
        ASSERT_NE(screen->getCleanUpWaitingSprite(), nullptr);
        ASSERT_NO_FATAL_FAILURE(tapOn(screen->getCleanUpButton()));
        ASSERT_NO_FATAL_FAILURE(endOfWait(c.kind, [&] { return !screen->isCleanUpRequested(); },
                                          [] { passTime(std::chrono::seconds(30)); }));
        EXPECT_EQ(screen->getCleanUpWaitingSprite(), nullptr);
        ASSERT_EQ(received("cag").size(), ++sent);
        EXPECT_EQ(received("cag").back().at("mode").asInt(), 1);
        EXPECT_EQ(received("cag").back().at("giftid").asInt(), 0);
        EXPECT_EQ(rows(), c.rowsAfter);
    }
}
