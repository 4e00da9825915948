// Every row of the every-screen table stands open a day past the sample's
// deadlines, first with a server that answers nothing, then with one that
// answers each request: no row sends a command twice with the same
// parameters in either span (the periodic ones apart), and the HUD's own
// completions, counted for the table apart from the rows, go at most once
// in a span too.
// The table is walked in parts, one scene each, so that the parts run side
// by side.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "../Main/SampleCityStage.h"
#include "EveryScreenRequests.h"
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
// every frame, or once a day of the clock (once per state).
class AskingNode : public engine::Node {
public:
    static AskingNode* make(bool everyFrame) {
        auto* node = new AskingNode();
        node->everyFrame_ = everyFrame;
        node->init();
        node->autorelease();
        node->scheduleUpdate();
        return node;
    }
    void update(float) override {
        const int64_t day = engine::Clock::nowMillis() / every_screen::kDayMs;
        if (!everyFrame_ && askedOn_ == day) return;
        askedOn_ = day;
        SFSClient::getInstance()->send(SFSExtensionRequest("gvi", {}));
    }

private:
    bool everyFrame_ = false;
    int64_t askedOn_ = -1;
};

class EveryScreenRequestsCheckTest : public village_test::SampleCityStage {};

TEST_F(EveryScreenRequestsCheckTest, FindsAScreenThatAsksAtEachUpdateAndPassesOneThatAsksOnce) {
    constexpr int kTag = 77113;
    for (const bool everyFrame : {true, false}) {
        SCOPED_TRACE(everyFrame ? "at each update" : "once");
        const Row row{"asking",
                      [everyFrame](MainScene& s, every_screen::SampleAnswers&) {
                          engine::Node* node = AskingNode::make(everyFrame);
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
        EXPECT_EQ(sent.repeated().empty(), !everyFrame) << joined(sent.repeated());
        const auto asked = sent.silent.find("gvi {}");
        ASSERT_NE(asked, sent.silent.end()) << sent.perCommand();
        EXPECT_EQ(asked->second, everyFrame ? every_screen::kSpanFrames : 1);
        EXPECT_NE(sent.perCommand().find(" gvi: "), std::string::npos) << sent.perCommand();
    }
}

}  // namespace
