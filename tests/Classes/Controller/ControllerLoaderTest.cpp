#include <gtest/gtest.h>

#include "Controller/ControllerLoader.h"
#include "Controller/ErrorController.h"
#include "Controller/LoadingController.h"
#include "Controller/LogController.h"
#include "Controller/NetworkController.h"
#include "core/Director.h"

// A second start, and a controller reached before the first, make no second
// instance of anything.
TEST(ControllerLoaderTest, StartingAgainMakesNoSecondController) {
    ErrorController* early = ErrorController::getInstance();
    ControllerLoader* loader = ControllerLoader::getInstance();
    ASSERT_NE(loader, nullptr);
    EXPECT_EQ(loader, ControllerLoader::getInstance());
    loader->start();
    LoadingController* loading = LoadingController::getInstance();
    NetworkController* network = NetworkController::getInstance();
    ASSERT_NE(loading, nullptr);
    ASSERT_NE(network, nullptr);
    loader->start();
    EXPECT_EQ(ErrorController::getInstance(), early);
    EXPECT_EQ(LoadingController::getInstance(), loading);
    EXPECT_EQ(NetworkController::getInstance(), network);
}

// The log controller's start runs on every start, so a conversion poll that was
// dropped is scheduled again.
TEST(ControllerLoaderTest, EveryStartSchedulesTheConversionPoll) {
    ControllerLoader* loader = ControllerLoader::getInstance();
    ASSERT_NE(loader, nullptr);
    loader->start();
    LogController* log = LogController::getInstance();
    ASSERT_NE(log, nullptr);
    engine::Scheduler& scheduler = engine::Director::getInstance().getScheduler();
    EXPECT_TRUE(scheduler.isScheduled(LogController::kUpdateLogKey, log));
    scheduler.unschedule(LogController::kUpdateLogKey, log);
    loader->start();
    EXPECT_TRUE(scheduler.isScheduled(LogController::kUpdateLogKey, log));
    EXPECT_EQ(LogController::getInstance(), log);
}
