// The launcher's walk on the whole road while the device's date moves: the
// sample account logged in over the Java host's TCP connection to the
// scripted game server on the sample scenario, the main scene on the sample
// tables and sheets, and SceneSession's roads of building, training, healing,
// gathering and research, every tap through the GL view. The date goes a day
// back at one step and a day forward at a later one; the game's clock is the
// server's, carried by the steady reading, so every step ends as it does with
// the date left alone and no queue is asked to finish before its end; so
// does the walk with one answer after the login stamped a day ahead, and the
// walk whose reload (on coming back to the foreground) is stamped a day ahead
// (its push of the power too: one answer, one stamp),
// the HUD's food charged its upkeep after it as with the right stamp. The
// test thread plays the worker pump and the GL thread; the game clock is
// stepped.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <map>
#include <string>
#include <vector>

#include "Constants/CommonUtils.h"
#include "Constants/SessionConstants.h"
#include "Constants/ui/ui.h"
#include "Data/GameUser.h"
#include "Data/Village.h"
#include "Data/World/WorldDataManager.h"
#include "GameApplication.h"
#include "LogCapture.h"
#include "Plugin/RapidJSONUtil.h"
#include "SceneSession.h"
#include "View/MainScene.h"
#include "View/Menu/NewMenuLayer.h"
#include "base/Value.h"
#include "core/Clock.h"
#include "core/NotificationCenter.h"
#include "ui/Text.h"

#include "RoadTest.h"
#include "SessionRoadStage.h"

namespace {

using engine::ValueMap;

constexpr int64_t kDay = 24 * 3600 * 1000LL;

// The login's push "pmui", stamped with the server's time.
ValueMap mainInterfacePush(const ValueMap& scenario) {
    for (const engine::Value& item : scenario.at("login").asValueMap().at("reply").asValueVector()) {
        if (item.asValueMap().at("cmd").asString() == "pmui") return item.asValueMap();
    }
    return {};
}

// The sample scenario without the timed drop of the first login; the reload
// is followed by two pushes of the server's time, as the heartbeat's answers
// follow it in a longer session.
ValueMap steadyScenario() {
    ValueMap scenario =
        RapidJSONUtil::getValueFromJsonFile(road::sessionAssetsFolder() + "/server/scenario.json").asValueMap();
    scenario["login"].asValueMap().erase("drop");
    engine::ValueVector& reply = scenario["commands"].asValueMap()["reload"].asValueMap()["reply"].asValueVector();
    for (const int delay : {1000, 2000}) {
        ValueMap push = mainInterfacePush(scenario);
        push["params"].asValueMap()["timestamp"] = engine::Value("${time_ms}");
        push["delay_ms"] = engine::Value(delay);
        reply.push_back(engine::Value(push));
    }
    return scenario;
}

// The same with one push 8 s after the login stamped a day ahead: the login's
// own "pmui" again, its time stamp wrong.
ValueMap withAStampADayAhead(ValueMap scenario) {
    engine::ValueVector& reply = scenario["login"].asValueMap()["reply"].asValueVector();
    for (const engine::Value& item : engine::ValueVector(reply)) {
        const ValueMap& line = item.asValueMap();
        if (line.at("cmd").asString() != "pmui") continue;
        ValueMap push = line;
        push["params"].asValueMap()["timestamp"] = engine::Value("${time_ms+86400000}");
        push["delay_ms"] = engine::Value(8000);
        reply.push_back(engine::Value(push));
        break;
    }
    return scenario;
}

// The same with the answer of the reload stamped a day ahead, and with it
// its push of the power (one answer, its lines read at once).
ValueMap withTheReloadADayAhead(ValueMap scenario, bool withThePower) {
    for (engine::Value& item : scenario["commands"].asValueMap()["reload"].asValueMap()["reply"].asValueVector()) {
        ValueMap& line = item.asValueMap();
        const std::string code = line.at("cmd").asString();
        if (code == "ereload" || (withThePower && code == "ppower")) {
            line["params"].asValueMap()["timestamp"] = engine::Value("${time_ms+86400000}");
        }
    }
    return scenario;
}

// The food the reload's answer gives the city.
double reloadedFood(const ValueMap& scenario) {
    const ValueMap& reload = scenario.at("commands").asValueMap().at("reload").asValueMap();
    for (const engine::Value& item : reload.at("reply").asValueVector()) {
        const ValueMap& line = item.asValueMap();
        if (line.at("cmd").asString() != "ereload") continue;
        return line.at("params").asValueMap().at("village").asValueMap().at("food").asDouble();
    }
    return 0;
}

// The requests that finish a queue at its end.
const std::vector<std::string>& completions() {
    static const std::vector<std::string> codes = {"bc", "rc", "stc", "src", "ttc", "mc"};
    return codes;
}

// How the device's date moves during the walk.
struct DateMoves {
    const char* label;
    // Before the step of this index, the date moves by the shift.
    std::map<std::size_t, int64_t> shifts;
    // One answer after the login comes stamped a day ahead.
    bool aStampADayAhead = false;
    // The reload's answer comes stamped a day ahead, and its push of the power too.
    bool aReloadADayAhead = false;
    bool thePowerToo = false;
};

class GameClockSessionRoadTest : public road::SessionRoadStage, public ::testing::WithParamInterface<DateMoves> {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(startSession("road-game-clock-session-1", "game-clock-session", true));
    }
    void TearDown() override {
        engine::NotificationCenter::getInstance().removeAllObservers(this);
        endSession();
        WorldDataManager::getInstance()->resetAllData();
        engine::Clock::useSystemClock();
    }

    std::map<std::string, std::size_t> completionsSent() const {
        std::map<std::string, std::size_t> sent;
        for (const std::string& code : completions()) sent[code] = received(code);
        return sent;
    }

    GameApplication app_;
};

}  // namespace

TEST_P(GameClockSessionRoadTest, EveryRoadEndsAsWithTheDateLeftAloneAndNoQueueIsAskedToFinishEarly) {
    const DateMoves& moves = GetParam();
    LogCapture log;
    ValueMap scenario = steadyScenario();
    if (moves.aStampADayAhead) scenario = withAStampADayAhead(scenario);
    if (moves.aReloadADayAhead) scenario = withTheReloadADayAhead(scenario, moves.thePowerToo);
    ASSERT_NO_FATAL_FAILURE(logIn(scenario, true));
    SceneSession& walk = *session_;
    // The reload's fill, at its steady reading.
    int64_t filledAt = 0;
    engine::NotificationCenter::getInstance().addObserver(
        this, [&filledAt](const engine::Notice&) { filledAt = engine::Clock::steadyMillis(); },
        "loading_user_login_ok");
    // To the background and back: the player state is loaded again ("reload"),
    // the city set to the answer's amounts. Two minutes later (long after the
    // next stamps) the city and the HUD have charged the food its upkeep since.
    const auto backgroundAndForeground = [&] {
        const bool back = walk.backgroundAndForeground(app_);
        const bool filled = walk.waitFor([&] { return filledAt != 0; }, SceneSession::kAnswerSeconds, "the reload");
        walk.frames(2 * 60 * 60);
        const std::shared_ptr<Village> city = GameUser::getInstance()->getVillage();
        const double perHour = city->getFoodProductivity()->totalValue - city->getFoodConsumption()->totalValue;
        const double elapsedHours = static_cast<double>(engine::Clock::steadyMillis() - filledAt) / (3600 * 1000);
        const double food = reloadedFood(scenario) + perHour * elapsedHours;
        EXPECT_NEAR(city->getFood(), food, 1);
        // The HUD shows the city's amounts as they are now.
        engine::NotificationCenter::getInstance().postNotification(UI_RESOURCE_UPDATED);
        engine::Text* shown = ui_get_child_text(scene_->getMenuLayer()->getProfilePanel(), "Label_7");
        const std::string charged = num_to_text(static_cast<int>(std::floor(food)));
        EXPECT_EQ(shown != nullptr ? shown->getString() : "no food on the HUD", charged);
        // The troops eat more than the farms give, enough for the HUD to tell it.
        EXPECT_NE(charged, num_to_text(static_cast<int>(reloadedFood(scenario))));
        return back && filled;
    };
    const struct {
        const char* name;
        std::function<bool()> play;
    } steps[] = {
        {"city", [&] { return walk.city(); }},
        {"upgrade", [&] { return walk.upgradeStronghold(); }},
        {"speed-up", [&] { return walk.speedUpStronghold(); }},
        {"upgrade finished", [&] { return walk.upgradeFinished(); }},
        {"construct", [&] { return walk.construct(); }},
        {"train", [&] { return walk.trainSoldiers(); }},
        {"traps", [&] { return walk.buildTraps(); }},
        {"heal", [&] { return walk.heal(); }},
        {"research", [&] { return walk.researchStartedAndSpedUp(); }},
        {"background and foreground", backgroundAndForeground},
        {"gather", [&] { return walk.gatherMarch(); }},
    };
    for (std::size_t i = 0; i < sizeof steps / sizeof steps[0]; ++i) {
        SCOPED_TRACE(steps[i].name);
        const auto shift = moves.shifts.find(i);
        if (shift != moves.shifts.end()) engine::Clock::setMillis(client_timestamp() + shift->second);
        EXPECT_TRUE(steps[i].play());
    }
    // A minute more of the game on the city, the panel counting down.
    walk.frames(60 * 60);
    const std::map<std::string, std::size_t> sent = completionsSent();
    // As many as the walk sends with the date left alone: the stronghold's
    // upgrade and the research sped up to their ends and the marches' ends,
    // nothing else.
    const std::map<std::string, std::size_t> plain = {{"bc", 1}, {"rc", 1}, {"stc", 0},
                                                      {"src", 0}, {"ttc", 0}, {"mc", 2}};
    EXPECT_EQ(sent, plain);
    EXPECT_TRUE(walk.notices().empty()) << walk.notices().front();
    // The wrong stamp came and was held, not taken.
    EXPECT_EQ(log.contains(" held, diff "), moves.aStampADayAhead || moves.aReloadADayAhead);
}

INSTANTIATE_TEST_SUITE_P(
    Dates, GameClockSessionRoadTest,
    ::testing::Values(DateMoves{"left alone", {}},
                      // A day back before the training, a day ahead of the true date before the research.
                      DateMoves{"back then forward", {{5, -kDay}, {8, 2 * kDay}}},
                      DateMoves{"one stamp a day ahead", {}, true},
                      DateMoves{"the reload a day ahead", {}, false, true},
                      DateMoves{"the reload and its power a day ahead", {}, false, true, true}),
    [](const ::testing::TestParamInfo<DateMoves>& info) {
        const std::string label = info.param.label;
        if (label == "left alone") return std::string("LeftAlone");
        if (label == "the reload a day ahead") return std::string("TheReloadADayAhead");
        if (label == "the reload and its power a day ahead") return std::string("TheReloadAndItsPowerADayAhead");
        return std::string(label == "back then forward" ? "BackADayThenForwardADay" : "OneStampADayAhead");
    });
