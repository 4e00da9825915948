// The timed task screen and its list: the list request with its spinner and
// its end on the answer, its own refusal or the time-out; the rows by state
// with their buttons; the reward lines; a row request and its refusal; the
// completion of the running quest reported once; the refresh at a back-off
// while the lists' refresh time stays past; folding a row.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "../NewAlliance/Popup/AlliancePopupProbe.h"
#include "Data/GameUser.h"
#include "Data/LocalDataManager.h"
#include "Data/User/VipData.h"
#include "Data/Village.h"
#include "View/Common/BoostLayer.h"
#include "View/Main/PopupLayer.h"
#include "TaskStage.h"
#include "View/Task/TickTaskLayer.h"
#include "View/Task/TickTaskListLayer.h"
#include "Constants/ui/text.h"
#include "2d/Sprite.h"
#include "ui/Button.h"
#include "ui/LoadingBar.h"

namespace {

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;
using N = TickTaskListLayer::Names;

// The manual clock starts at 1000 s; the lists' refresh lies far ahead.
constexpr int64_t kRefreshSeconds = 100000;

class TickTaskLayerTest : public TaskStage {
protected:
    static Value task(int id, int status, int quality = 1, const std::string& reward = R"({"gold":100})",
                      int64_t start = 900, int64_t end = 2000) {
        return Value(ValueMap{{"id", Value(id)},
                              {"status", Value(status)},
                              {"quest_quality_id", Value(quality)},
                              {"total_time", Value(3600)},
                              {"starttime", Value(start)},
                              {"endtime", Value(end)},
                              {"reward", Value(reward)}});
    }
    static ValueMap lists(const ValueVector& daily, int64_t refresh = kRefreshSeconds) {
        return {{"daily", Value(daily)},
                {"alliance", Value(ValueVector{})},
                {"vip", Value(ValueVector{task(90, 0)})},
                {"daily_quest_refresh", Value(refresh)}};
    }
    TickTaskLayer* open(int kind) {
        TickTaskLayer* layer = scene->getTickTaskLayer();
        EXPECT_NE(layer, nullptr);
        if (layer == nullptr) return nullptr;
        layer->fetchAndUpdate(kind);
        scene->showTickTaskLayer();
        frames();
        return layer;
    }
    // One running, two complete, three idle and one auto-complete quest.
    static ValueVector sampleDaily() {
        return {task(1, 1), task(2, 2), task(3, 2), task(4, 0), task(5, 0), task(6, 0), task(7, 4)};
    }
    TickTaskListLayer* shown(const ValueVector& daily = sampleDaily()) {
        TickTaskLayer* layer = open(QuestDataManager::kDaily);
        receive("egdql", lists(daily));
        frames();
        takeSent();
        return layer != nullptr ? layer->getListLayer() : nullptr;
    }
    static engine::Widget* rowPart(TickTaskListLayer* list, int row, const char* name) {
        engine::Widget* content = ui_get_child_widget(list->getRow(row), N::kRowContent);
        if (std::string(name) == N::kStart) return ui_get_child_widget(ui_get_child_widget(content, N::kIdlePart), name);
        return ui_get_child_widget(content, name);
    }
};

TEST_F(TickTaskLayerTest, OpeningAsksOnceAndKeepsItsKindUntilTheAnswer) {
    TickTaskLayer* layer = open(QuestDataManager::kDaily);
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(takeSent(), std::vector<std::string>{"gdql"});
    EXPECT_TRUE(layer->isWaiting());
    ASSERT_NE(layer->getSpinner(), nullptr);
    layer->fetchAndUpdate(QuestDataManager::kAlliance);
    frames();
    EXPECT_TRUE(takeSent().empty());
    EXPECT_EQ(layer->getKind(), QuestDataManager::kDaily) << "the kind waits with the request";

    receive("egdql", lists(sampleDaily()));
    frames();
    EXPECT_FALSE(layer->isWaiting());
    EXPECT_EQ(layer->getSpinner(), nullptr);
    EXPECT_EQ(ui_get_child_text(layer->getTitleBar(), "Label_3")->getString(), "New quests in");
    EXPECT_TRUE(sceneShows(layer->getDescriptionBlock(), "Start one quest at a time. A finished quest waits for you to claim its reward."));
    // A second opening lays the description and the list out where the first did.
    const float blockY = layer->getDescriptionBlock()->getPositionY();
    const float top = layer->getListLayer()->getTopBorder();
    layer->fetchAndUpdate(QuestDataManager::kDaily);
    receive("egdql", lists(sampleDaily()));
    frames();
    EXPECT_FLOAT_EQ(layer->getDescriptionBlock()->getPositionY(), blockY);
    EXPECT_FLOAT_EQ(layer->getListLayer()->getTopBorder(), top);
}

TEST_F(TickTaskLayerTest, TheListWaitEndsOnItsOwnRefusalOrTheTimeOut) {
    struct Case {
        const char* label;
        std::function<void()> end;
    };
    for (const Case& c : {Case{"refusal", [] { refuse("egdql"); }},
                          Case{"time-out", [] { stagefixture::step(1.0f, 31); }}}) {
        SCOPED_TRACE(c.label);
        TickTaskLayer* layer = open(QuestDataManager::kDaily);
        ASSERT_NE(layer, nullptr);
        takeSent();
        refuse("edqr");
        EXPECT_TRUE(layer->isWaiting()) << "another request's refusal";
        c.end();
        frames();
        EXPECT_FALSE(layer->isWaiting());
        EXPECT_EQ(layer->getSpinner(), nullptr);
        receive("egdql", lists(sampleDaily()));
        takeSent();
    }
}

TEST_F(TickTaskLayerTest, RowsFollowTheRunningQuestThenCompleteIdleAndAutoCompleteQuests) {
    TickTaskListLayer* list = shown();
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->getProcessingBox()->isVisible());
    EXPECT_FALSE(list->getVipBox()->isVisible());
    EXPECT_FALSE(list->getEmptyMessage()->isVisible());
    ASSERT_EQ(list->getRowsInUse(), 7);
    ASSERT_EQ(list->getRewardPanels().size(), 7u);
    struct Case {
        int row;
        int id;
        const char* shown;  // the one button or mark the row shows
        bool bright;
    };
    for (const Case& c : {Case{0, 1, N::kRunningMark, true}, Case{1, 2, N::kClaim, true}, Case{2, 3, N::kClaim, true},
                          Case{3, 4, N::kStart, false}, Case{5, 6, N::kStart, false},
                          Case{6, 7, N::kVipClaim, true}}) {
        SCOPED_TRACE(c.row);
        EXPECT_EQ(list->getRow(c.row)->getDataIndex(), c.id);
        for (const char* name : {N::kRunningMark, N::kClaim, N::kVipClaim}) {
            EXPECT_EQ(rowPart(list, c.row, name)->isVisible(), std::string(name) == c.shown) << name;
        }
        EXPECT_EQ(ui_get_child_widget(ui_get_child_widget(list->getRow(c.row), N::kRowContent), N::kIdlePart)->isVisible(),
                  std::string(N::kStart) == c.shown);
        if (std::string(c.shown) != N::kRunningMark) {
            EXPECT_EQ(rowPart(list, c.row, c.shown)->isBright(), c.bright);
        }
    }
    EXPECT_TRUE(sceneShows(list->getRow(0), "Common"));
    const float expected = std::max<float>(list->getTopBorder() + list->getBottomBorder() + 80 * 8, 1136);
    EXPECT_FLOAT_EQ(list->getActualHeight(), expected) << "the box and seven rows";

    // Without a running quest the start buttons are lit.
    receive("egdql", lists({task(4, 0), task(5, 0)}));
    frames();
    EXPECT_FALSE(list->getProcessingBox()->isVisible());
    EXPECT_TRUE(rowPart(list, 0, N::kStart)->isBright());
    EXPECT_EQ(list->getRowsInUse(), 2);
    // An empty kind shows the message.
    receive("egdql", lists({}));
    frames();
    EXPECT_TRUE(list->getEmptyMessage()->isVisible());
    EXPECT_EQ(list->getRowsInUse(), 0);
}

TEST_F(TickTaskLayerTest, ACompleteQuestWithoutQualityDescriptionKeepsTheCompleteQuestsAfterIt) {
    TickTaskListLayer* list = shown({task(2, 2, 999), task(3, 2, 1)});
    ASSERT_EQ(list->getRowsInUse(), 2);
    EXPECT_TRUE(rowPart(list, 1, N::kClaim)->isVisible());
    EXPECT_EQ(list->getRow(1)->getDataIndex(), 3);
}

TEST_F(TickTaskLayerTest, RewardLinesFollowTheKeyOrderAndShowVipPointsFromLevelSeven) {
    struct Case {
        const char* label;
        ValueMap reward;
        int vip;
        std::vector<std::string> lines;
    };
    const std::vector<Case> cases = {
        {"nothing", {{"gold", Value(0)}}, 0, {}},
        {"gold before wood", {{"wood", Value(2000)}, {"gold", Value(1500)}}, 0, {"900404 1500", "900401 2000"}},
        {"points hidden below VIP 7", {{"point", Value(50)}}, 6, {}},
        {"points from VIP 7", {{"point", Value(50)}}, 7, {"900409 50"}},
        {"a list or a map is skipped", {{"exp", Value(ValueVector{Value(1)})}, {"food", Value(ValueMap{})}}, 7, {}},
        {"an item", {{"itemid", Value(200001)}}, 0, {"610001 1"}},
        {"an unknown item", {{"itemid", Value(99999999)}}, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        std::vector<std::string> got;
        for (const auto& line : TickTaskListLayer::rewardLines(c.reward, c.vip)) {
            got.push_back(line.name + " " + std::to_string(line.amount));
        }
        EXPECT_EQ(got, c.lines);
    }
}

TEST_F(TickTaskLayerTest, ARowRequestDimsTheButtonsAndItsRefusalLightsThemAgain) {
    TickTaskListLayer* list = shown({task(2, 2), task(4, 0)});
    engine::Widget* claim = rowPart(list, 0, N::kClaim);
    tapNode(claim);
    EXPECT_EQ(takeSent(), std::vector<std::string>{"dqr"});
    EXPECT_EQ(lastSent.at(0).getParams().at("id").asInt(), 2);
    EXPECT_FALSE(rowPart(list, 1, N::kStart)->isBright());
    refuse("edqr");
    frames();
    EXPECT_TRUE(rowPart(list, 0, N::kClaim)->isBright());
    EXPECT_TRUE(rowPart(list, 1, N::kStart)->isBright());
    tapNode(rowPart(list, 1, N::kStart));
    EXPECT_EQ(takeSent(), std::vector<std::string>{"sdq"});
    receive("esdq", lists({task(2, 2), task(4, 1, 1, R"({"gold":1})", 1000, 1100)}));
    frames();
    EXPECT_TRUE(list->getProcessingBox()->isVisible());
    EXPECT_EQ(list->getProcessingQuest()->getId(), 4);
}

// The screen's list wait is its own: it ignores its own controls but does not
// keep the taps of its chain, so the rows still take them while it waits.
TEST_F(TickTaskLayerTest, WhileTheScreenAsksForTheListAgainItsRowsStillTakeTaps) {
    TickTaskListLayer* list = shown({task(2, 2), task(4, 0)});
    ASSERT_NE(list, nullptr);
    TickTaskLayer* layer = scene->getTickTaskLayer();
    layer->fetchAndUpdate(QuestDataManager::kDaily);
    frames();
    ASSERT_EQ(takeSent(), std::vector<std::string>{"gdql"});
    ASSERT_TRUE(layer->isWaiting());
    EXPECT_FALSE(layer->isRequesting());
    tapNode(rowPart(list, 0, N::kClaim));
    EXPECT_EQ(takeSent(), std::vector<std::string>{"dqr"});
    EXPECT_TRUE(layer->isWaiting());
}

TEST_F(TickTaskLayerTest, TheRunningQuestsEndIsReportedOnceUntilNewListsCome) {
    TickTaskListLayer* list = shown({task(1, 1, 1, R"({"gold":1})", 990, 1003)});
    ASSERT_NE(list->getProcessingQuest(), nullptr);
    stagefixture::step(0.5f, 10);
    // The HUD's queue panel may report the same end: the list reports it once.
    std::vector<std::string> sent = takeSent();
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "dqc"), static_cast<long>(sent.size()));
    EXPECT_EQ(lastSent.at(0).getParams().at("id").asInt(), 1);
    EXPECT_TRUE(list->isWaiting());
    // The server refuses each report, in the order sent: the list's with them.
    for (std::size_t i = 0; i < sent.size(); ++i) refuse("edqc");
    EXPECT_FALSE(list->isWaiting()) << "the refusal ends the wait";
    stagefixture::step(0.1f, 20);
    EXPECT_TRUE(takeSent().empty()) << "a refused completion is not sent again at once";
    receive("egdql", lists({task(1, 1, 1, R"({"gold":1})", 990, 1003)}));
    stagefixture::step(0.1f, 10);
    sent = takeSent();
    EXPECT_GE(std::count(sent.begin(), sent.end(), "dqc"), 1);
    receive("edqc", {{"daily_quest_list", Value(lists({task(1, 2)}))}});
    frames();
    EXPECT_TRUE(rowPart(list, 0, N::kClaim)->isVisible());
}

// The answer writes both countdowns at once, though no frame has taken time.
TEST_F(TickTaskLayerTest, TheCountdownsShowWithTheAnswerBeforeAnyTimePasses) {
    TickTaskLayer* layer = scene->getTickTaskLayer();
    ASSERT_NE(layer, nullptr);
    layer->fetchAndUpdate(QuestDataManager::kDaily);
    scene->showTickTaskLayer();
    stagefixture::step(0.0f, 3);
    ExtensionHandler::getInstance()->handle(
        {{"cmd", Value("egdql")}, {"params", Value(lists(sampleDaily()))}});
    stagefixture::step(0.0f, 1);
    EXPECT_EQ(ui_get_child_text(layer->getTitleBar(), "Label_4")->getString(),
              getTimestampDeviationString(kRefreshSeconds * 1000, true));
    engine::Widget* running = ui_get_child_widget(layer->getListLayer()->getProcessingBox(), N::kRunningPart);
    EXPECT_EQ(ui_get_child_text(running, N::kBoxLabel)->getString(), getTimestampDeviationString(2000 * 1000, true));
}

// A server that answers each list request at once with a refresh time still
// past: the list and the screen together ask at once, then 2, 4, 8 and 16 s
// later, whether the answers keep the time or bring new past ones; an answer
// with a time ahead stops the requests and its lists are shown; a later time
// ahead, once passed, is asked for at once.
TEST_F(TickTaskLayerTest, APastRefreshTimeIsAskedAtABackOffUntilAnAnswerBringsATimeAhead) {
    struct Case {
        const char* name;
        int64_t step;  // how the refresh time of each answer moves from the last
    };
    for (const Case& c : {Case{"the same past time", 0}, Case{"an hour before the last", -3600}}) {
        SCOPED_TRACE(c.name);
        TickTaskListLayer* list = shown();
        ASSERT_NE(list, nullptr);
        TickTaskLayer* layer = scene->getTickTaskLayer();
        // The lists' time stays ahead a minute: their pace starts again.
        stagefixture::step(1.0f, 61);
        ASSERT_TRUE(takeSent().empty());
        int64_t refresh = 500;
        receive("egdql", lists(sampleDaily(), refresh));
        const auto asksIn = [&](float seconds, const ValueVector& daily, bool ahead) {
            int asks = 0;
            for (float t = 0; t < seconds; t += 1.0f / 60) {
                stagefixture::step(1.0f / 60, 1);
                for (const std::string& command : takeSent()) {
                    if (command != "gdql") continue;
                    ++asks;
                    refresh = ahead ? kRefreshSeconds : refresh + c.step;
                    receive("egdql", lists(daily, refresh));
                }
            }
            return asks;
        };
        EXPECT_EQ(asksIn(60, sampleDaily(), false), 5) << "at 0, 2, 6, 14 and 30 s";
        EXPECT_FALSE(layer->isWaiting());
        EXPECT_EQ(ui_get_child_text(layer->getTitleBar(), "Label_4")->getString(), "00:00:00");
        // The answer to the next request brings a time ahead and two idle quests.
        EXPECT_EQ(asksIn(30, {task(4, 0), task(5, 0)}, true), 1);
        EXPECT_EQ(list->getRowsInUse(), 2);
        EXPECT_FALSE(list->getProcessingBox()->isVisible());
        EXPECT_NE(ui_get_child_text(layer->getTitleBar(), "Label_4")->getString(), "00:00:00");
        EXPECT_EQ(asksIn(60, sampleDaily(), true), 0);
        receive("egdql", lists(sampleDaily(), GameUser::correctedNowSeconds() + 2));
        engine::Clock::advance(3000);
        EXPECT_EQ(asksIn(0.5f, sampleDaily(), true), 1);
        takeSent();
    }
}

TEST_F(TickTaskLayerTest, FoldingARowMovesTheRowsBelowByItsRewardPanel) {
    TickTaskListLayer* list = shown({task(2, 2, 1, R"({"gold":1500,"wood":2000})"), task(3, 2)});
    engine::Widget* panel = list->getRewardPanels().at(0);
    EXPECT_FLOAT_EQ(panel->getContentSize().height, 120);
    const float below = list->getRow(1)->getPositionY();
    engine::Widget* back = ui_get_child_widget(list->getRow(0), N::kRowBack);
    stagefixture::tapThroughView(view, kHeight, back->convertToWorldSpace(engine::Vec2(200, 40)).x,
                                 back->convertToWorldSpace(engine::Vec2(200, 40)).y);
    frames();
    EXPECT_TRUE(panel->isVisible());
    EXPECT_FLOAT_EQ(list->getRow(1)->getPositionY(), below - 120);
    EXPECT_FLOAT_EQ(back->getContentSize().height, 200);
    EXPECT_TRUE(takeSent().empty());
}

// The refresh button's use-item window: an owned card refreshes at once
// ("rdq"), none owned buys one with gems first, and too few gems send nothing.
TEST_F(TickTaskLayerTest, TheRefreshTakesTheCardOrItsPriceAndNothingWithTooFewGems) {
    LocalDataManager::getInstance()->setDiamondCostAlert(0);  // gems spent without asking
    const struct {
        const char* label;
        int cards;
        double gems;
        bool refreshed;
    } cases[] = {
        {"too few gems", 0, 5, false},
        {"bought with gems", 0, 100, true},
        {"a card owned", 1, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        TickTaskListLayer* list = shown();
        ASSERT_NE(list, nullptr);
        if (c.cards > 0) {
            GameUser::getInstance()->addItem({{"id", 5}, {"uid", "u"}, {"item_id", 1000070}, {"item_nums", c.cards}});
        }
        GameUser::getInstance()->getVillage()->setDiamond(c.gems);
        TickTaskLayer* layer = scene->getTickTaskLayer();
        ASSERT_NE(layer->getRefreshButton(), nullptr);
        tapNode(layer->getRefreshButton());
        ASSERT_NE(alliance_popup_probe::useItemButton(), nullptr);
        EXPECT_TRUE(alliance_popup_probe::tap(alliance_popup_probe::useItemButton()));
        frames();
        const std::vector<std::string> sent = takeSent();
        EXPECT_EQ(std::count(sent.begin(), sent.end(), "rdq"), c.refreshed ? 1 : 0);
        if (c.refreshed) {
            EXPECT_EQ(lastSent.back().getParams().at("type").asInt(), QuestDataManager::kDaily);
        }
        // Too few gems open the out-of-gems window, which holds every tap until
        // the player closes it.
        engine::Widget* outOfGems = scene->getPopupLayer()->getConfirmWindow();
        const bool outOfGemsShown = outOfGems != nullptr && outOfGems->isVisible();
        EXPECT_EQ(outOfGemsShown, !c.refreshed);
        if (outOfGemsShown) tap(outOfGems, PopupLayer::kCloseButton);
        EXPECT_FALSE(outOfGems != nullptr && outOfGems->isVisible());
        if (NewAlliancePopupLayer* popup = alliance_popup_probe::shownLayer()) popup->closeLayer();
        scene->getPopupLayer()->closeAllWindows();
        frames();
    }
}

// A running quest's speed-up opens the chooser on it as a timed quest (kind 7).
TEST_F(TickTaskLayerTest, ARunningQuestsSpeedUpOpensTheChooserAsATimedQuest) {
    TickTaskListLayer* list = shown({task(4, 1, 1, R"({"gold":1})", 1000, 5000)});
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(list->getProcessingBox()->isVisible());
    ASSERT_NE(list->getBoostButton(), nullptr);
    tapNode(list->getBoostButton());
    BoostLayer* boost = scene->getBoostLayer();
    ASSERT_NE(boost, nullptr);
    EXPECT_TRUE(boost->isVisible());
    EXPECT_EQ(boost->getQueueType(), BoostLayer::TIMED_QUEST);
    ASSERT_NE(boost->getQueue(), nullptr);
    EXPECT_EQ(boost->getQueue()->getId(), 4);
    EXPECT_TRUE(boost->isKeepOpen());
}

}  // namespace
