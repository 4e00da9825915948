// The heartbeat on the manual clock: one director frame of 1 s per tick. The
// syncs are the "syncr" requests the game server receives; the expiries are
// the loading events the analytics sent.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../Plugin/RecordingPlatformClient.h"
#include "Constants/AppConstants.h"
#include "Constants/LoadingConstants.h"
#include "Constants/SessionConstants.h"
#include "Controller/HeartbeatController.h"
#include "Plugin/Kivo/VUVIVO.h"
#include "Plugin/SFSClient.h"
#include "core/Clock.h"
#include "core/Director.h"
#include "core/Engine.h"
#include "core/NotificationCenter.h"
#include "net/HttpClient.h"
#include "net/ScriptedHttpTransport.h"
#include "TransportStandIn.h"

namespace {

constexpr int64_t kStart = 1700000000000;

class HeartbeatControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Clock::useManualClock(kStart);
        engine::HttpClient::getInstance()->setTransport(std::make_shared<engine::ScriptedHttpTransport>());
        transport_.clear();
        transport_.connected = true;
        transport_.user = true;
        transportStandIn_.put(&transport_);
        VUVIVO::getInstance()->clearRecentEvents();
        controller_ = HeartbeatController::getInstance();
        ASSERT_NE(controller_, nullptr);
        engine::NotificationCenter::getInstance().addObserver(
            this, [this](const engine::Notice&) { ++statusErrors_; }, NETWORK_STATUS_ERROR);
    }
    void TearDown() override {
        engine::NotificationCenter::getInstance().removeAllObservers(this);
        transportStandIn_.end();
    }

    // The resource syncs the server received.
    std::size_t syncs() const {
        std::size_t count = 0;
        for (const SFSExtensionRequest& request : transport_.sent()) {
            if (request.getCommand() == "syncr") ++count;
        }
        return count;
    }
    // The steps of the loading events sent.
    static std::vector<std::string> loadingSteps() {
        std::vector<std::string> steps;
        for (const VUVIVO::LoggedEvent& event : VUVIVO::getInstance()->getRecentEvents()) {
            if (event.name == "loading") steps.push_back(event.cause1);
        }
        return steps;
    }

    static void post(const char* name) { engine::NotificationCenter::getInstance().postNotification(name); }
    static void seconds(int count) {
        for (int i = 0; i < count; ++i) engine::Director::getInstance().step(1.0f);
    }

    RecordingPlatformClient transport_;
    HeartbeatController* controller_ = nullptr;
    int statusErrors_ = 0;
    TransportStandIn transportStandIn_;
};

TEST_F(HeartbeatControllerTest, FirstSyncGoesOnTheSixtiethTickInTheMainScene) {
    post(APP_DID_ENTER_MAIN_SCENE);
    seconds(59);
    EXPECT_EQ(syncs(), 0u);
    seconds(1);
    ASSERT_EQ(syncs(), 1u);
    EXPECT_TRUE(transport_.sent().back().getParams().empty());
    EXPECT_EQ(controller_->getPhase(), HeartbeatController::WaitingForAnswer);
    EXPECT_EQ(controller_->getSyncSentTime(), kStart + 60000);
}

TEST_F(HeartbeatControllerTest, AnAnswerEndsTheWaitAndTheNextSyncKeepsTheSixtyTickBeat) {
    for (const char* answer : {APP_HEARTBEAT_UPDATED, UI_RESOURCE_UPDATED, LOADING_USER_LOGIN_OK}) {
        // Each answer on a fresh engine life with a new controller.
        TearDown();
        engine::Engine::reset();
        SetUp();
        post(APP_DID_ENTER_MAIN_SCENE);
        seconds(60 + 59);
        post(answer);
        EXPECT_EQ(controller_->getPhase(), HeartbeatController::Idle) << answer;
        EXPECT_EQ(controller_->getSyncSentTime(), 0) << answer;
        seconds(1);
        // Tick 120: the next multiple of 60, not 60 ticks after the answer.
        EXPECT_EQ(syncs(), 2u) << answer;
        EXPECT_EQ(statusErrors_, 0) << answer;
        engine::NotificationCenter::getInstance().removeAllObservers(this);
    }
}

TEST_F(HeartbeatControllerTest, NoAnswerForMoreThanSixtySecondsExpiresOnce) {
    post(APP_DID_ENTER_MAIN_SCENE);
    seconds(60);
    // Exactly 60,000 ms after the sync is not yet past the limit.
    seconds(60);
    EXPECT_EQ(statusErrors_, 0);
    EXPECT_EQ(controller_->getPhase(), HeartbeatController::WaitingForAnswer);
    seconds(1);
    EXPECT_EQ(statusErrors_, 1);
    EXPECT_EQ(loadingSteps(), std::vector<std::string>{LOADING_STEP_HEARTBEAT_EXPIRED});
    EXPECT_EQ(controller_->getPhase(), HeartbeatController::Expired);
    EXPECT_EQ(controller_->getSyncSentTime(), 0);

    // Quiet while expired: no sync on tick 180, no second expiry.
    seconds(120);
    EXPECT_EQ(syncs(), 1u);
    EXPECT_EQ(statusErrors_, 1);
    EXPECT_EQ(loadingSteps().size(), 1u);
}

TEST_F(HeartbeatControllerTest, TheAnswerLimitIsTimePassedNotAChangeOfTheDevicesClock) {
    for (const int64_t shift : {int64_t{-3600} * 1000, int64_t{86400} * 1000}) {
        SCOPED_TRACE(shift);
        TearDown();
        engine::Engine::reset();
        SetUp();
        statusErrors_ = 0;
        post(APP_DID_ENTER_MAIN_SCENE);
        seconds(60 + 30);
        engine::Clock::setMillis(engine::Clock::nowMillis() + shift);
        // 60 s after the sync: not late, whatever the time of day says.
        seconds(30);
        EXPECT_EQ(statusErrors_, 0);
        EXPECT_EQ(controller_->getPhase(), HeartbeatController::WaitingForAnswer);
        seconds(1);
        EXPECT_EQ(statusErrors_, 1);
        EXPECT_EQ(loadingSteps(), std::vector<std::string>{LOADING_STEP_HEARTBEAT_EXPIRED});
        engine::NotificationCenter::getInstance().removeAllObservers(this);
    }
}

TEST_F(HeartbeatControllerTest, LeavingTheMainSceneDropsTheWait) {
    post(APP_DID_ENTER_MAIN_SCENE);
    seconds(60);
    post(APP_DID_EXIT_MAIN_SCENE);
    seconds(1);
    EXPECT_EQ(controller_->getPhase(), HeartbeatController::Idle);
    seconds(120);
    EXPECT_EQ(statusErrors_, 0);
    EXPECT_TRUE(loadingSteps().empty());

    // Back in: the timer is the same one, renewed; the beat goes on from tick
    // 60, the 121 ticks outside the main scene not counted (counted, the next
    // sync would come a second sooner).
    post(APP_DID_ENTER_MAIN_SCENE);
    post(APP_DID_ENTER_MAIN_SCENE);
    seconds(59);
    EXPECT_EQ(syncs(), 1u);
    seconds(1);
    EXPECT_EQ(syncs(), 2u);
}

}  // namespace
