/*
 * Starts the controller loader and checks what a start leaves behind. The tests reach the shared
 * instances through getInstance(), call start() once or twice, and then compare addresses, look
 * into the director's scheduler or ask the notification centre for observers. Between them they
 * hold start() to being repeatable: it keeps the instances there are, yet puts back a poll that
 * was dropped in the meantime.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "Controller/AudioController.h"
#include "Controller/ControllerLoader.h"
#include "Controller/EventController.h"
#include "Controller/PayController.h"
#include "Controller/RechargeController.h"
#include "Controller/SystemNoticeController.h"
#include "core/NotificationCenter.h"
#include "Controller/ErrorController.h"
#include "Controller/LoadingController.h"
#include "Controller/LogController.h"
#include "Controller/NetworkController.h"
#include "core/Director.h"

// A second start, and a controller reached before the first, make no second
// instance of anything.
TEST(ControllerLoaderTest, StartingAgainMakesNoSecondController) {
    // Taken before any start in this test, so the loader has to adopt an instance that is already
    // there.
    ErrorController* early = ErrorController::getInstance();
    ControllerLoader* loader = ControllerLoader::getInstance();
    ASSERT_NE(loader, nullptr);
    EXPECT_EQ(loader, ControllerLoader::getInstance());
    loader->start();
    LoadingController* loading = LoadingController::getInstance();
    NetworkController* network = NetworkController::getInstance();
    ASSERT_NE(loading, nullptr);
    ASSERT_NE(network, nullptr);
    // The addresses were noted after the first start; one that differs after this second start
    // would mean a controller had been made anew and the old pointers no longer led to the one in
    // use.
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
    // Drops the poll by hand. Without this the check after the second start would pass merely
    // because the first schedule was still running.
    scheduler.unschedule(LogController::kUpdateLogKey, log);
    loader->start();
    EXPECT_TRUE(scheduler.isScheduled(LogController::kUpdateLogKey, log));
    // The poll came back on the same controller, not through a new one scheduling its own.
    EXPECT_EQ(LogController::getInstance(), log);
}

// After a start every feature controller observes what it waits for.
TEST(ControllerLoaderTest, TheStartLeavesTheFeatureControllersObserving) {
    ControllerLoader::getInstance()->start();
    const engine::NotificationCenter& centre = engine::NotificationCenter::getInstance();
    // The controllers have unrelated types, so they are kept as plain addresses, which is enough
    // to ask whether a given observer is registered under a name.
    const std::vector<std::pair<const void*, const char*>> cases{
        {AudioController::getInstance(), "ui_loading_init_started"},
        {AudioController::getInstance(), "app_did_enter_main_scene"},
        {AudioController::getInstance(), "app_did_exit_main_scene"},
        {EventController::getInstance(), "ui_reach_event_stage_reward"},
        {PayController::getInstance(), "payment_product_query"},
        {RechargeController::getInstance(), "ui_exchange_ok"},
        {RechargeController::getInstance(), "exchange_purchase_score_reward_updated"},
        {SystemNoticeController::getInstance(), "ui_system_notice_updated"},
    };
    for (const auto& [controller, name] : cases) EXPECT_TRUE(centre.hasObserver(controller, name)) << name;
    // A start alone must leave the sound event unobserved; the text at the end is printed when
    // this fails and says what does open it.
    EXPECT_FALSE(centre.hasObserver(AudioController::getInstance(), "ui_sound_event")) << "opened by the preload";
}
