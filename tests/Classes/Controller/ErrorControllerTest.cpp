// Server errors and refused actions turned into alerts: the code table, the
// general alert, the troop shortfalls and the ban. The alerts are the real
// windows stacked on the window controller's popup host.
#include "Controller/ErrorController.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "../Config/TableDatabaseFile.h"
#include "AlertWindows.h"
#include "Config/LanguageConfig.h"
#include "Constants/ControllerConstants.h"
#include "Constants/ResponseConstants.h"
#include "Constants/WorldConstants.h"
#include "Data/GameUser.h"
#include "base/Value.h"
#include "core/Clock.h"
#include "core/Engine.h"
#include "core/NotificationCenter.h"

namespace {

// The tests mostly work through posted notifications and then read the resulting windows from
// alerts. The controller has to exist before anything is posted, because it is the observer: with
// no instance, a server error shows nothing.
class ErrorControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        LanguageConfig::getInstance()->loadPath(std::string(KC_TEST_FIXTURES) + "/errors/en.properties");
        controller = ErrorController::getInstance();
        // A fatal failure here skips the rest of SetUp and the test body, but TearDown still runs,
        // so detach() can be called without a matching attach().
        ASSERT_NE(controller, nullptr);
        alerts.attach(kAlertLayouts);
    }
    void TearDown() override { alerts.detach(); }

    // The map is a by-value parameter, so the pointer handed over is good only until this returns.
    // The checks that directly follow a post rely on the alert being made within the call.
    static void post(const std::string& name, engine::ValueMap map) {
        engine::NotificationCenter::getInstance().postNotification(name, &map);
    }
    // Takes a Value rather than an int so that a test can also send the code as a string.
    static void postServerError(const engine::Value& code) {
        post(LOGIC_ERROR_MESSAGE, engine::ValueMap{{"response_c", code}});
    }

    const std::string kAlertLayouts = std::string(KC_TEST_FIXTURES) + "/alerts";
    ErrorController* controller = nullptr;
    AlertList alerts;
};

TEST_F(ErrorControllerTest, EachServerCodeShowsItsAlert) {
    struct Case {
        int code;
        const char* title;
        const char* text;
    };
    // Codes may share a pair: 70, 71 and 73 show the same alert, and so do 72 and 78.
    const std::vector<Case> cases = {
        {43, "W10002", "W30007"},   {46, "W10001", "W30002"},   {50, "W10000", "W30011"},
        {58, "W500002", "W500003"}, {65, "W10000", "W60015"},   {70, "W500014", "W500015"},
        {71, "W500014", "W500015"}, {72, "W500000", "W500001"}, {73, "W500014", "W500015"},
        {74, "W500004", "W500005"}, {75, "W500020", "W500021"}, {76, "W500006", "W500007"},
        {77, "W500008", "W500009"}, {78, "W500000", "W500001"}, {80, "W500032", "W500033"},
        {81, "W500034", "W500035"}, {84, "A200076", "A200077"}, {86, "W500000", "W30000"},
        {87, "W500000", "W20003"},  {88, "W10001", "W30004"},   {89, "W10001", "W30005"},
        {90, "W10001", "W30006"},   {91, "W10002", "W30008"},   {92, "W10001", "W30001"},
        {93, "W10000", "W30010"},   {95, "W10000", "W50000"},   {96, "W10010", "W20009"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // Alerts pile up until closed, so without this the second code would already find two and
        // fail the count of one.
        alerts.clear();
        postServerError(c.code);
        ASSERT_EQ(alerts.size(), 1u);
        EXPECT_EQ(alerts[0].titleKey, c.title);
        EXPECT_EQ(alerts[0].message, c.text);
        EXPECT_EQ(alerts[0].buttonKey, "B100033");
    }
    // The ban (94) reads its data: the table holds 28 codes in all.
    for (const Case& c : cases) EXPECT_TRUE(controller->hasHandler(c.code));
    // Code 94 stays out of the cases because posting it bare shows no alert; its own tests below
    // supply the data.
    EXPECT_TRUE(controller->hasHandler(94));
}

// Code 72 gives the same title and text here as it does through LOGIC_ERROR_MESSAGE in the table
// above.
TEST_F(ErrorControllerTest, StaleDataErrorsAreDispatchedTheSameWay) {
    post(USER_DATA_ERROR, engine::ValueMap{{"response_c", 72}});
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].titleKey, "W500000");
    EXPECT_EQ(alerts[0].message, "W500001");
    // Its button only closes it.
    EXPECT_FALSE(alerts[0].action);
    EXPECT_FALSE(alerts[0].raw);
    ASSERT_TRUE(alerts.pressTop());
    EXPECT_TRUE(alerts.empty());
}

TEST_F(ErrorControllerTest, AnUnknownCodeShowsTheGeneralAlertWithTheCode) {
    postServerError(12345);
    postServerError("-7");  // the code is the integer value of whatever the server sent
    // Nothing is cleared between the two posts, so the alerts are indexed in the order they were
    // posted, oldest first.
    ASSERT_EQ(alerts.size(), 2u);
    EXPECT_EQ(alerts[0].titleKey, "W10011");
    EXPECT_EQ(alerts[0].message, "Unknown error 12345");
    EXPECT_EQ(alerts[1].message, "Unknown error -7");
}

// Covers a map lacking response_c, an explicit null object and no object argument. A missing code
// must not be read as 0, since 0 is not in the table and would bring up the general alert.
TEST_F(ErrorControllerTest, AnErrorWithoutACodeShowsNothing) {
    post(LOGIC_ERROR_MESSAGE, engine::ValueMap{{"response_s", 400}});
    engine::NotificationCenter::getInstance().postNotification(LOGIC_ERROR_MESSAGE, nullptr);
    engine::NotificationCenter::getInstance().postNotification(USER_DATA_ERROR);
    EXPECT_TRUE(alerts.empty());
}

TEST_F(ErrorControllerTest, RefusedWorldActionsShowTheirFixedAlerts) {
    struct Case {
        const char* name;
        const char* title;
        const char* text;
    };
    // These pairs also belong to server codes in the table above: in this order 72, 58, 74, 76, 77
    // and 75. A change to one side's wording keys probably concerns the other as well.
    const std::vector<Case> cases = {
        {UI_WORLD_MONSTER_NOT_EXISTS, "W500000", "W500001"},
        {UI_MAGIC_SHIELD_ERROR_BY_ATTACK, "W500002", "W500003"},
        {UI_MAGIC_SHIELD_ERROR_BY_REINFORCE, "W500004", "W500005"},
        {UI_MAGIC_SHIELD_ERROR_BY_WAR_ZONE, "W500006", "W500007"},
        {UI_MAGIC_SHIELD_ERROR_BY_KING, "W500008", "W500009"},
        {UI_MAGIC_SHIELD_ERROR_BY_HAS_CAPTURED_OUTSIDE, "W500020", "W500021"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        alerts.clear();
        engine::NotificationCenter::getInstance().postNotification(c.name);
        ASSERT_EQ(alerts.size(), 1u);
        EXPECT_EQ(alerts[0].titleKey, c.title);
        EXPECT_EQ(alerts[0].message, c.text);
    }
}

// The kind's name is found in steps: id 1001 selects the arms_des row, whose name 900101 is a
// language key that yields "Infantry". The same row serves the soldier and the trap alert.
TEST_F(ErrorControllerTest, TroopShortfallsNameTheGroupedCountAndTheKind) {
    TableDatabaseFile file;
    ASSERT_TRUE(file.write(R"(<?xml version="1.0" encoding="utf-8"?>
<database>
  <table name="arms"><row id="1001" type="1"/></table>
  <table name="arms_des"><row id="1001" name="900101" icon="soldier_infantry_1"/></table>
</database>)"));
    // The tables have to be loaded after the file is written, or the lookup of 1001 would not see
    // these rows.
    ConfigController::getInstance()->loadConfig();

    // The three counts cover the grouping: 1234567 takes two commas, 999 takes none, and 1000 is
    // the smallest number that takes one.
    post(UI_TRAINING_SOLDIER_INCONSISTENT, {{"soldier_nums", 1234567}, {"soldier_id", 1001}});
    post(UI_TRAINING_TRAPS_INCONSISTENT, {{"trap_nums", 999}, {"trap_id", 1001}});
    post(UI_HEALING_INCONSISTENT, {{"soldier_total", 1000}});
    // Missing keys count as 0; a kind without a description has no name.
    post(UI_TRAINING_SOLDIER_INCONSISTENT, {});
    ASSERT_EQ(alerts.size(), 4u);
    for (const AlertWindows::Shown& alert : alerts.all()) EXPECT_EQ(alert.titleKey, "W10000");
    EXPECT_EQ(alerts[0].message, "1,234,567 trained of Infantry");
    EXPECT_EQ(alerts[1].message, "999 built of Infantry");
    EXPECT_EQ(alerts[2].message, "1,000 healed");
    EXPECT_EQ(alerts[3].message, "0 trained of ");
}

// Differs from the empty map in the test above, which still produced "0 trained of ": with no
// object at all, no alert is made.
TEST_F(ErrorControllerTest, TroopShortfallsWithoutAnObjectShowNothing) {
    for (const char* name : {UI_TRAINING_SOLDIER_INCONSISTENT, UI_TRAINING_TRAPS_INCONSISTENT, UI_HEALING_INCONSISTENT}) {
        engine::NotificationCenter::getInstance().postNotification(name);
    }
    EXPECT_TRUE(alerts.empty());
}

TEST_F(ErrorControllerTest, ABanShowsTheTimeLeft) {
    const int64_t now = 1700000000000;
    engine::Clock::useManualClock(now);
    GameUser::getInstance()->setTimeDiff(5000);  // the server's clock is 5 s ahead
    // The time left is measured from this instant, 1700000005000, not from the local clock. For an
    // end time of serverNow + 1 the local clock would leave 5001 ms and show "00:06" instead of
    // "00:01".
    const int64_t serverNow = now + 5000;
    struct Case {
        int64_t endTime;
        const char* shown;
    };
    // Milliseconds are rounded up to seconds before the form is chosen: 59001 ms becomes 60 s and
    // shows "01:00". Under an hour the text is mm:ss, from an hour on hh:mm:ss, and with whole
    // days a "d" part leads: 183600 s is 2 days and 3 hours. Nothing left is the exception, shown
    // in the long form as "00:00:00".
    const std::vector<Case> cases = {
        {serverNow - 1000, "00:00:00"},                   // already over
        {serverNow, "00:00:00"},                          // over right now
        {0, "00:00:00"},                                  // no end time given
        {serverNow + 1, "00:01"},                         // a last millisecond is a second
        {serverNow + 1500, "00:02"},                      // rounded up, not down
        {serverNow + 59 * 1000 + 1, "01:00"},
        {serverNow + 61 * 1000, "01:01"},                 // under an hour
        {serverNow + 3661 * 1000, "01:01:01"},            // hours
        {serverNow + (2 * 86400 + 3 * 3600) * 1000LL, "2d 03:00:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        alerts.clear();
        engine::ValueMap data;
        // An end time of 0 stands for a missing key. Another key is put in instead, because an
        // empty map would show no alert at all.
        if (c.endTime != 0) data["endtime"] = engine::Value(c.endTime);
        else data["reason"] = engine::Value("x");
        post(LOGIC_ERROR_MESSAGE, {{"response_c", 94}, {"error_data", engine::Value(data)}});
        ASSERT_EQ(alerts.size(), 1u);
        EXPECT_EQ(alerts[0].titleKey, "W10000");
        EXPECT_EQ(alerts[0].message, std::string("Banned for ") + c.shown);
    }
}

// The data is absent, then an empty map, then a string. A string holding a number is not taken as
// an end time; error_data has to be a map with something in it.
TEST_F(ErrorControllerTest, ABanWithoutDataShowsNothing) {
    postServerError(94);
    post(LOGIC_ERROR_MESSAGE, {{"response_c", 94}, {"error_data", engine::Value(engine::ValueMap())}});
    post(LOGIC_ERROR_MESSAGE, {{"response_c", 94}, {"error_data", "1700000000000"}});
    EXPECT_TRUE(alerts.empty());
}

TEST_F(ErrorControllerTest, TheFarFutureDoesNotOverflow) {
    engine::Clock::useManualClock(1700000000000);
    // INT64_MAX milliseconds are about 106.75 billion days, more than a 32-bit integer holds. The
    // check asks just for the day form, not the exact count.
    const std::string text = ErrorController::timeLeftText(INT64_MAX);
    EXPECT_NE(text.find("d "), std::string::npos) << text;
}

TEST_F(ErrorControllerTest, AnExtremeServerClockDifferenceDoesNotOverflow) {
    engine::Clock::useManualClock(1700000000000);
    // Adding this to the clock's 1700000000000 passes the int64_t range, which is undefined for
    // signed integers. The sum has to stop at the maximum, so that an end time one millisecond
    // earlier counts as over.
    GameUser::getInstance()->setTimeDiff(INT64_MAX);  // the server's clock at the end of time
    EXPECT_EQ(ErrorController::timeLeftText(INT64_MAX - 1), "00:00:00");
    // Now the sum fits but is hugely negative, and it is the subtraction from INT64_MAX that would
    // leave the range. The result must still be a long time left, not a wrapped negative one shown
    // as over.
    GameUser::getInstance()->setTimeDiff(INT64_MIN);
    const std::string text = ErrorController::timeLeftText(INT64_MAX);
    EXPECT_NE(text.find("d "), std::string::npos) << text;
}

TEST_F(ErrorControllerTest, TheEngineResetTakesEveryObserverWithTheController) {
    engine::NotificationCenter& center = engine::NotificationCenter::getInstance();
    const char* const names[] = {USER_DATA_ERROR, LOGIC_ERROR_MESSAGE, UI_WORLD_MONSTER_NOT_EXISTS,
                                 UI_MAGIC_SHIELD_ERROR_BY_KING, UI_HEALING_INCONSISTENT};
    for (const char* name : names) EXPECT_TRUE(center.hasObserver(controller, name)) << name;
    // Kept as an address to ask the center about. The object does not survive the reset, so the
    // pointer must not be dereferenced afterwards.
    ErrorController* gone = controller;
    alerts.detach();
    engine::Engine::reset();
    // Attached again before the next post, so that the empty list below means no alert was made
    // rather than that there was no place to show one.
    alerts.attach(kAlertLayouts);
    for (const char* name : names) EXPECT_FALSE(center.hasObserver(gone, name)) << name;
    // No getInstance() call has followed the reset, so nobody is observing and the error passes
    // without an alert.
    postServerError(43);
    EXPECT_TRUE(alerts.empty());
    // The next life's controller shows the alert, once.
    controller = ErrorController::getInstance();
    ASSERT_NE(controller, nullptr);
    postServerError(43);
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].titleKey, "W10002");
}

}  // namespace
