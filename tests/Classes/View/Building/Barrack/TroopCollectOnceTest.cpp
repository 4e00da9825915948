// A troop order that ends while its building's screen is open, over the
// sample city with the head-up display's queue panel ticking as well: the
// panel and the screen's queue bar both see it due, and one collection goes
// for it until its answer, which ends the screen's wait.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../../Main/SampleCityStage.h"
#include "CityScreens.h"
#include "EveryScreen.h"
#include "Data/Battle/HospitalQueue.h"
#include "Plugin/Kivo/AsyncImageLoader.h"
#include "Data/Battle/TrainingQueue.h"
#include "Data/Battle/TrapQueue.h"
#include "Data/GameUser.h"
#include "View/Building/Barrack/NewBuildingBarrackLayer.h"
#include "View/Building/Hospital/NewBuildingHospitalLayer.h"
#include "View/Building/NewBuildingLayer.h"
#include "View/Building/Wall/NewBuildingWallLayer.h"
#include "View/Menu/NewMenuLayer.h"
#include "View/RequestWait.h"
#include "core/NotificationCenter.h"
#include "ui/Widget.h"

namespace {

using every_screen::SampleAnswers;

// The child layer of the shown building screen, when it is of that kind.
template <typename Layer>
Layer* shown(MainScene& scene) {
    auto* screen = dynamic_cast<NewBuildingLayer*>(scene.getChildByTag(51));
    return screen != nullptr ? dynamic_cast<Layer*>(screen->getChildLayer()) : nullptr;
}

// How the one collection ends.
enum class End { Answer, Refusal, Silence };

class TroopCollectOnceTest : public village_test::SampleCityStage {
protected:
    // Each building's order ends under its open screen: one collection goes,
    // the screen waits for it, and it ends so.
    void collectOnceThenEnd(End end);

    void SetUp() override {
        SampleCityStage::SetUp();
        if (HasFatalFailure()) return;
        SampleAnswers::stillFrames(every_screen::kSettleFrames);
    }

    // The detail screen of the sample city's building of that type, opened as
    // a tap on the building opens it, with what it asks on opening answered.
    void openBuilding(int type) {
        const std::size_t mark = transport.sent().size();
        ASSERT_TRUE(every_screen::openBuildingOfType(*scene, type))
            << "no building of type " << type << " in the sample city";
        sample.answerFrom(transport, mark);
        SampleAnswers::stillFrames(2);
    }

    int sentFrom(std::size_t mark, const std::string& command) const {
        int count = 0;
        const std::vector<SFSExtensionRequest> requests = transport.sent();
        for (std::size_t i = mark; i < requests.size(); ++i) count += requests[i].getCommand() == command ? 1 : 0;
        return count;
    }
};

struct Case {
    const char* what;
    int buildingType;
    const char* command;
    // Puts the order running in the stores, where the sample has none.
    std::function<void()> prepare;
    // The running order's queue.
    std::function<std::shared_ptr<IQueue>()> queue;
    // The screen's queue bar and whether the screen waits, once it is shown.
    std::function<engine::Widget*(MainScene&)> bar;
    std::function<bool(MainScene&)> waits;
    // The server's answer to the collection: its code and parameters.
    const char* answerCode;
    engine::ValueMap answer;
};

// The sample player's queue record of that id, idle.
engine::ValueMap idleQueue(const char* idKey, int id, const char* unitKey, int unitId, const char* countKey) {
    return {{idKey, id},        {"uid", "1000042"}, {unitKey, unitId}, {countKey, 0},
            {"process", 0},     {"status", 0},      {"starttime", "0"}, {"endtime", "0"}};
}

}  // namespace

std::vector<Case> everyCase() {
    return {
        {"training in the barracks", NewBuildingBarrackLayer::kTypeId, "stc", nullptr,
         [] { return std::shared_ptr<IQueue>(GameUser::getInstance()->getDefaultTrainingQueue()); },
         [](MainScene& s) {
             auto* barracks = shown<NewBuildingBarrackLayer>(s);
             return barracks != nullptr ? barracks->getQueueBarWidget() : nullptr;
         },
         [](MainScene& s) {
             auto* barracks = shown<NewBuildingBarrackLayer>(s);
             return barracks != nullptr && barracks->isWaitingResponse();
         },
         "estc",
         {{"queue", idleQueue("id", 21, "soldier_id", 1002, "soldier_nums")},
          {"soldier", engine::ValueMap{{"soldier_id", 1002}, {"soldier_nums", 450}, {"military_nums", 0}, {"unlock", 1}}}}},
        {"traps on the wall", NewBuildingWallLayer::kTypeId, "ttc",
         [] {
             const std::shared_ptr<TrapQueue> queue = GameUser::getInstance()->getDefaultTrapQueue();
             ASSERT_NE(queue, nullptr);
             const int64_t now = GameUser::correctedNow();
             queue->setTrapId(5001);
             queue->setTrapNums(10);
             queue->setStatus(1);
             queue->setStartTime(now - 60 * 1000);
             queue->setEndTime(now + 60 * 1000);
         },
         [] { return std::shared_ptr<IQueue>(GameUser::getInstance()->getDefaultTrapQueue()); },
         [](MainScene& s) {
             auto* wall = shown<NewBuildingWallLayer>(s);
             return wall != nullptr ? wall->getQueueBar() : nullptr;
         },
         [](MainScene& s) {
             auto* wall = shown<NewBuildingWallLayer>(s);
             return wall != nullptr && wall->isWaiting();
         },
         "ettc",
         {{"queue", idleQueue("id", 61, "trap_id", 5001, "trap_nums")},
          {"trap", engine::ValueMap{{"trap_id", 5001}, {"trap_nums", 130}, {"unlock", 1}}}}},
        {"healing in the hospital", NewBuildingHospitalLayer::kTypeId, "src", nullptr,
         [] { return std::shared_ptr<IQueue>(GameUser::getInstance()->getHospitalQueue()); },
         [](MainScene& s) {
             auto* hospital = shown<NewBuildingHospitalLayer>(s);
             return hospital != nullptr ? hospital->getQueueBarWidget() : nullptr;
         },
         [](MainScene& s) {
             auto* hospital = shown<NewBuildingHospitalLayer>(s);
             return hospital != nullptr && hospital->isWaitingResponse();
         },
         "esrc",
         {{"queue", engine::ValueMap{{"queue_id", 51}, {"uid", "1000042"}, {"process", 0}, {"status", 0},
                                     {"starttime", "0"}, {"endtime", "0"}, {"content", engine::ValueMap{}},
                                     {"help_id", 0}}},
          {"hospital", engine::ValueMap{{"store_max", 1000}, {"content", engine::ValueMap{}}}}}},
    };
}

void TroopCollectOnceTest::collectOnceThenEnd(End end) {
    ASSERT_NE(scene->getMenuLayer(), nullptr);
    ASSERT_NE(scene->getMenuLayer()->getQueuePanel(), nullptr);
    for (const Case& c : everyCase()) {
        SCOPED_TRACE(c.what);
        if (c.prepare) c.prepare();
        if (HasFatalFailure()) return;
        openBuilding(c.buildingType);
        if (HasFatalFailure()) return;
        const std::shared_ptr<IQueue> queue = c.queue();
        ASSERT_NE(queue, nullptr);
        ASSERT_EQ(queue->getStatus(), 1);
        const int64_t left = queue->getEndTime() - GameUser::correctedNow();
        ASSERT_GT(left, 0) << "the order already ended";
        engine::Widget* bar = c.bar(*scene);
        ASSERT_NE(bar, nullptr);
        ASSERT_TRUE(bar->isVisible()) << "the screen shows no running order";
        EXPECT_FALSE(c.waits(*scene));

        // The order ends on the client's clock; the panel and the screen both tick.
        const std::size_t mark = transport.sent().size();
        engine::Clock::advance(left + 1000);
        SampleAnswers::stillFrames(3);
        EXPECT_EQ(sentFrom(mark, c.command), 1);
        EXPECT_TRUE(c.waits(*scene)) << "the screen shows no wait for the collection";
        // Frames on, short of a time-out: still the one request.
        engine::Clock::advance(RequestWait::kTimeoutMs / 2);
        SampleAnswers::stillFrames(3);
        EXPECT_EQ(sentFrom(mark, c.command), 1);

        if (end == End::Answer) {
            // Its answer ends the screen's wait and the order; nothing more goes.
            ExtensionHandler::getInstance()->handle({{"cmd", c.answerCode}, {"params", c.answer}});
            SampleAnswers::stillFrames(3);
            EXPECT_FALSE(c.waits(*scene));
            EXPECT_FALSE(c.bar(*scene)->isVisible());
            engine::Clock::advance(RequestWait::kTimeoutMs * 2);
            SampleAnswers::stillFrames(3);
            EXPECT_EQ(sentFrom(mark, c.command), 1);
        } else if (end == End::Refusal) {
            // Its refusal gives the order back and ends the screen's wait within frames;
            // the order is asked for again once (the panel's), not by both.
            ExtensionHandler::getInstance()->handle(
                {{"cmd", c.answerCode}, {"params", engine::ValueMap{{"response_status", 400}}}});
            SampleAnswers::stillFrames(3);
            EXPECT_FALSE(c.waits(*scene));
            EXPECT_TRUE(c.bar(*scene)->isVisible());
            EXPECT_EQ(sentFrom(mark, c.command), 2);
        } else {
            // Silence: the screen's wait ends at its time-out on the client's clock.
            engine::Clock::advance(RequestWait::kTimeoutMs / 2 + 1000);
            SampleAnswers::stillFrames(3);
            EXPECT_FALSE(c.waits(*scene));
            EXPECT_EQ(sentFrom(mark, c.command), 1);
        }

        scene->doCloseLayer(51);
        SampleAnswers::stillFrames(2);
    }
}

TEST_F(TroopCollectOnceTest, AnOrderEndingUnderItsOpenScreenIsCollectedOnceAndItsAnswerEndsTheWait) {
    collectOnceThenEnd(End::Answer);
}

TEST_F(TroopCollectOnceTest, TheOneCollectionsRefusalEndsTheScreensWait) { collectOnceThenEnd(End::Refusal); }

TEST_F(TroopCollectOnceTest, TheOneCollectionUnansweredEndsTheScreensWaitAtItsTimeOut) {
    collectOnceThenEnd(End::Silence);
}

