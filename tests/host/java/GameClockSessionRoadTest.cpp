// The launcher's walk on the whole road while the device's date moves: the
// sample account logged in over the Java host's TCP connection to the
// scripted game server on the sample scenario, the main scene on the sample
// tables and sheets, and SceneSession's roads of building, training, healing,
// gathering and research, every tap through the GL view. The date goes a day
// back at one step and a day forward at a later one; the game's clock is the
// server's, carried by the steady reading, so every step ends as it does with
// the date left alone and no queue is asked to finish before its end; so
// does the walk with one answer after the login stamped a day ahead. The
// test thread plays the worker pump and the GL thread; the game clock is
// stepped.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Constants/CommonUtils.h"
#include "Data/World/WorldDataManager.h"
#include "GameApplication.h"
#include "LogCapture.h"
#include "Plugin/RapidJSONUtil.h"
#include "SceneSession.h"
#include "View/MainScene.h"
#include "base/Value.h"
#include "core/Clock.h"

#include "RoadTest.h"
#include "SessionRoadStage.h"

namespace {

using engine::ValueMap;

constexpr int64_t kDay = 24 * 3600 * 1000LL;

// The sample scenario without the timed drop of the first login.
ValueMap steadyScenario() {
    ValueMap scenario =
        RapidJSONUtil::getValueFromJsonFile(road::sessionAssetsFolder() + "/server/scenario.json").asValueMap();
    scenario["login"].asValueMap().erase("drop");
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
};

class GameClockSessionRoadTest : public road::SessionRoadStage, public ::testing::WithParamInterface<DateMoves> {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(startSession("road-game-clock-session-1", "game-clock-session", true));
    }
    void TearDown() override {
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
    ASSERT_NO_FATAL_FAILURE(
        logIn(moves.aStampADayAhead ? withAStampADayAhead(steadyScenario()) : steadyScenario(), true));
    SceneSession& walk = *session_;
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
    EXPECT_EQ(log.contains(" held, diff "), moves.aStampADayAhead);
}

INSTANTIATE_TEST_SUITE_P(
    Dates, GameClockSessionRoadTest,
    ::testing::Values(DateMoves{"left alone", {}},
                      // A day back before the training, a day ahead of the true date before the research.
                      DateMoves{"back then forward", {{5, -kDay}, {8, 2 * kDay}}},
                      DateMoves{"one stamp a day ahead", {}, true}),
    [](const ::testing::TestParamInfo<DateMoves>& info) {
        const std::string label = info.param.label;
        if (label == "left alone") return std::string("LeftAlone");
        return std::string(label == "back then forward" ? "BackADayThenForwardADay" : "OneStampADayAhead");
    });
