// Every row of the every-screen table stands open a day past the sample's
// deadlines, first with a server that answers nothing, then with one that
// answers each request: no row sends a command twice with the same
// parameters in either span (the periodic ones apart), nor one command more
// often than its bound whatever its parameters, and the HUD's own
// completions, counted for the table apart from the rows, go at most once
// in a span too.
// The table is walked in parts, one scene each, so that the parts run side
// by side.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "../Main/SampleCityStage.h"
#include "EveryScreenRequests.h"
#include "Data/GameUser.h"
#include "Plugin/SFSClient.h"
#include "2d/Node.h"
#include "core/Clock.h"

namespace {

using every_screen::Row;
using every_screen::RowRequests;

constexpr std::size_t kParts = 5;

class EveryScreenRequestsTest : public village_test::SampleCityStage,
                                public ::testing::WithParamInterface<std::size_t> {};

std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += "\n  " + line;
    return text;
}

TEST_P(EveryScreenRequestsTest, NoRowAsksTwiceForTheSameState) {
    const std::vector<Row>& rows = every_screen::everyRowOnce();
    const std::size_t first = rows.size() * GetParam() / kParts;
    const std::size_t end = rows.size() * (GetParam() + 1) / kParts;
    every_screen::HudCompletions hud;
    for (std::size_t i = first; i < end; ++i) {
        const Row& row = rows[i];
        if (!row.skip.empty()) continue;
        const RowRequests sent = every_screen::requestsWhileOpen(*scene, row, sample, transport);
        hud.add(row.name, sent);
        EXPECT_TRUE(sent.opened) << row.name << " did not open";
        const std::vector<std::string> repeated = sent.repeated();
        EXPECT_TRUE(repeated.empty()) << row.name << ":" << joined(repeated) << "\n  sent with no answer / each answered:"
                                      << sent.perCommand();
    }
    EXPECT_TRUE(hud.repeated().empty()) << "the HUD's completions:" << joined(hud.repeated()) << "\n  in all:"
                                        << hud.tally();
}

INSTANTIATE_TEST_SUITE_P(Part1, EveryScreenRequestsTest, ::testing::Values(std::size_t{0}));
INSTANTIATE_TEST_SUITE_P(Part2, EveryScreenRequestsTest, ::testing::Values(std::size_t{1}));
INSTANTIATE_TEST_SUITE_P(Part3, EveryScreenRequestsTest, ::testing::Values(std::size_t{2}));
INSTANTIATE_TEST_SUITE_P(Part4, EveryScreenRequestsTest, ::testing::Values(std::size_t{3}));
INSTANTIATE_TEST_SUITE_P(Part5, EveryScreenRequestsTest, ::testing::Values(std::size_t{4}));

// A made-up screen's node that asks for the VIP record from its update: at
// every frame, at every frame with a counter among its parameters, or once
// a day of the clock (once per state); and once a day a free building end,
// whose answer carries the server's time.
enum class Asking { EveryFrame, EveryFrameCounted, OncePerDay };

class AskingNode : public engine::Node {
public:
    static AskingNode* make(Asking asking) {
        auto* node = new AskingNode();
        node->asking_ = asking;
        node->init();
        node->autorelease();
        node->scheduleUpdate();
        return node;
    }
    void update(float) override {
        const int64_t day = engine::Clock::nowMillis() / every_screen::kDayMs;
        const bool newDay = askedOn_ != day;
        askedOn_ = day;
        // Once a day a request whose answer carries the server's time.
        if (newDay) SFSClient::getInstance()->send(SFSExtensionRequest("bf", {}));
        if (asking_ == Asking::OncePerDay && !newDay) return;
        engine::ValueMap params;
        if (asking_ == Asking::EveryFrameCounted) params["n"] = engine::Value(++counter_);
        SFSClient::getInstance()->send(SFSExtensionRequest("gvi", params));
    }

private:
    Asking asking_ = Asking::OncePerDay;
    int64_t askedOn_ = -1;
    int counter_ = 0;
};

class EveryScreenRequestsCheckTest : public village_test::SampleCityStage {};

TEST_F(EveryScreenRequestsCheckTest, FindsAScreenThatAsksAtEachUpdateAndPassesOneThatAsksOnce) {
    constexpr int kTag = 77113;
    const struct {
        const char* what;
        Asking asking;
        const char* line;  // "" when it passes
    } cases[] = {
        {"at each update", Asking::EveryFrame, "gvi {} went 600 times with no answer"},
        {"at each update with a counter", Asking::EveryFrameCounted,
         "gvi went 600 times with no answer, more than 3 whatever its parameters"},
        {"once", Asking::OncePerDay, ""},
    };
    // Each row logs in again at the sample's moment.
    const int64_t loggedIn = GameUser::getInstance()->getServerTime();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Asking asking = c.asking;
        const Row row{"asking",
                      [asking](MainScene& s, every_screen::SampleAnswers&) {
                          engine::Node* node = AskingNode::make(asking);
                          node->setTag(kTag);
                          s.addChild(node);
                      },
                      [](MainScene& s) { return s.getChildByTag(kTag) != nullptr; },
                      "",
                      [](MainScene& s) { s.removeChildByTag(kTag); },
                      every_screen::childAt(kTag),
                      ""};
        const RowRequests sent = every_screen::requestsWhileOpen(*scene, row, sample, transport);
        EXPECT_TRUE(sent.opened);
        const std::vector<std::string> repeated = sent.repeated();
        if (*c.line == '\0') {
            EXPECT_TRUE(repeated.empty()) << joined(repeated);
        } else {
            EXPECT_NE(std::find(repeated.begin(), repeated.end(), c.line), repeated.end()) << joined(repeated);
        }
        // Once a day: in the silent span, the day the clock moved on to.
        const std::string counts = asking == Asking::OncePerDay ? " gvi: 1 / 0;" : " gvi: 600 / 600;";
        EXPECT_NE(sent.perCommand().find(counts), std::string::npos) << sent.perCommand();
        // The answered span runs a day past the login, and its answers say so.
        const int64_t stamped = GameUser::getInstance()->getServerTime() - loggedIn;
        EXPECT_GE(stamped, every_screen::kDayMs);
        EXPECT_LT(stamped, every_screen::kDayMs + 60 * 1000);
    }
}

}  // namespace
