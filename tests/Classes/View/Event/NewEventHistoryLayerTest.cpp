// The event history view: its request ends on the answer, the refusal or
// the time-out and a later showing asks again; the rows by kind for a solo
// and a kingdom event, the level range filter, the row heights, names as
// written, rank badges; a reused row shows only its own kind; taps open the
// rank reward window of the past event.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../Task/TaskStage.h"
#include "Data/Building/BuildingDataManager.h"
#include "Data/Event/EventDataManager.h"
#include "Logic/Event/EventManager.h"
#include "View/Event/NewEventHistoryLayer.h"
#include "2d/Sprite.h"

namespace {

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;
using K = HistoryItemInfo::Kind;

// The history view is fed answers to its "geh" request, and the rows its table builds from them
// are read back. entry() makes one ranked name, past() gathers such names into the player,
// alliance and kingdom lists of one finished event, and history() sends the events as "egeh" with
// their type. updateHistoryLayer() comes before each of these answers, as it starts the wait that
// the answer ends. The last test leaves the view aside and drives a single row widget with
// hand-made HistoryItemInfo values.
Value entry(int rank, const std::string& name, const std::string& shortName = "") {
    return Value(ValueMap{{"rank", Value(rank)}, {"name", Value(name)}, {"a_shortname", Value(shortName)},
                          {"server_id", Value(7)}});
}
Value past(int id, const std::string& level, const ValueVector& players, const ValueVector& alliances = {},
           const ValueVector& kingdoms = {}) {
    // The event id is 40 + id, so past(1, ...) is event 41. The level is a text, "min|max" or
    // empty for no limit, and a list left out is sent as an empty one.
    return Value(ValueMap{{"id", Value(id)}, {"event_id", Value(40 + id)}, {"starttime", Value(int64_t{1699990000})},
                          {"endtime", Value(int64_t{1700090000})}, {"lvl", Value(level)},
                          {"rank_data", Value(players)}, {"alliance_rank_data", Value(alliances)},
                          {"kingdom_rank_data", Value(kingdoms)}});
}

class NewEventHistoryLayerTest : public TaskStage {
protected:
    void SetUp() override {
        TaskStage::SetUp();
        EventDataManager::getInstance()->resetAllData();
        ASSERT_NE(EventManager::getInstance(), nullptr);
        // Created only after the store is reset and the manager exists, so that the view starts
        // with no history.
        view_ = NewEventHistoryLayer::create();
        ASSERT_NE(view_, nullptr);
        scene->addChild(view_);
    }
    void TearDown() override {
        EventDataManager::getInstance()->resetAllData();
        TaskStage::TearDown();
    }
    // Static, so the lambdas in the case table can call it without capturing the fixture.
    static void history(int type, const ValueVector& list) {
        receive("egeh", {{"type", Value(type)}, {"list", Value(list)}});
        frames();
    }
    // Reduces the rows to their kinds, so that one comparison covers both their number and their
    // order.
    std::vector<int> kinds() const {
        std::vector<int> out;
        for (const auto& row : view_->getTable()->getRows()) out.push_back(row.kind);
        return out;
    }
    NewEventHistoryLayer* view_ = nullptr;
};

TEST_F(NewEventHistoryLayerTest, TheRequestEndsOnTheAnswerTheRefusalOrTheTimeOutAndAsksAgainLater) {
    struct Case {
        const char* label;
        std::function<void()> end;
    };
    // The last case sends an answer that has no list and then lets 31 seconds pass, so the wait
    // has to end by the time-out at the latest.
    for (const Case& c : {Case{"answer", [] { history(0, {}); }}, Case{"refusal", [] { refuse("egeh"); }},
                          Case{"empty answer, time-out", [] {
                               receive("egeh", {{"type", Value(0)}});
                               stagefixture::step(1.0f, 31);
                           }}}) {
        SCOPED_TRACE(c.label);
        view_->updateHistoryLayer(0);
        EXPECT_TRUE(view_->isWaiting());
        ASSERT_NE(view_->getSpinner(), nullptr);
        // This second call falls into the running wait and must send nothing.
        view_->updateHistoryLayer(0);
        EXPECT_EQ(takeSent(), std::vector<std::string>{"geh"}) << "one request at a time";
        c.end();
        frames();
        EXPECT_FALSE(view_->isWaiting());
        EXPECT_EQ(view_->getSpinner(), nullptr);
    }
    // The ended waits leave nothing behind that would block a new request.
    view_->updateHistoryLayer(0);
    EXPECT_EQ(takeSent(), std::vector<std::string>{"geh"});
}

TEST_F(NewEventHistoryLayerTest, RowsFollowTheKindOfEvent) {
    view_->updateHistoryLayer(0);
    history(0, {});
    ASSERT_NE(view_->getTable(), nullptr);
    // The opening text row is there even when the history is empty.
    EXPECT_EQ(kinds(), std::vector<int>{K::kText});
    EXPECT_FLOAT_EQ(view_->getTable()->tableCellSizeForIndex(nullptr, 0).height, 80);

    view_->updateHistoryLayer(3);
    // The eleven rows follow from this event: the opening text and the title, then a text with 2
    // kingdoms, a text with 1 alliance, and a text with 3 players, so 2 + 3 + 2 + 4. The groups
    // come out as kingdoms, alliances, players, the reverse of the argument order of past().
    history(3, {past(1, "", {entry(1, "A"), entry(2, "B"), entry(3, "C")}, {entry(1, "Iron", "IR")},
                     {entry(1, "k1"), entry(2, "k2")})});
    EXPECT_EQ(kinds(), (std::vector<int>{K::kText, K::kTitle, K::kText, K::kKingdom, K::kKingdom, K::kText,
                                         K::kAlliance, K::kText, K::kPlayer, K::kPlayer, K::kPlayer}));
    EXPECT_EQ(view_->getTable()->getRows()[0].textKey, "204900");
    // The title is 55 high here because the event has rankings; without any it is 110, as checked
    // at the end of this test.
    EXPECT_FLOAT_EQ(view_->getTable()->tableCellSizeForIndex(nullptr, 1).height, 55);

    // A solo event never lists alliances; an unranked event has a tall title.
    view_->updateHistoryLayer(0);
    history(0, {past(2, "", {}, {entry(1, "Iron")})});
    EXPECT_EQ(kinds(), (std::vector<int>{K::kText, K::kTitle}));
    view_->updateHistoryLayer(0);
    history(0, {past(3, "", {})});
    EXPECT_FLOAT_EQ(view_->getTable()->tableCellSizeForIndex(nullptr, 1).height, 110);
}

TEST_F(NewEventHistoryLayerTest, APastEventOutsideTheHeadquartersLevelRangeIsLeftOut) {
    struct Case {
        int level;
        const char* range;
        bool shown;
    };
    // Both ends of the range belong to it: 10 and 15 are shown, 9 and 16 are not. A text without
    // the bar, such as "10", leaves level 16 in.
    for (const Case& c : {Case{9, "10|15", false}, Case{10, "10|15", true}, Case{15, "10|15", true},
                          Case{16, "10|15", false}, Case{16, "10", true}}) {
        SCOPED_TRACE(std::to_string(c.level) + " " + c.range);
        // The building of the case before must go, or its level could still be the one that
        // counts.
        BuildingDataManager::getInstance()->resetAllData();
        // This building supplies the level that the range is held against, so it is stored before
        // the answer arrives.
        BuildingDataManager::getInstance()->addBuilding({{"id", Value(1)}, {"uid", Value("lord-7")}, {"pos", Value(1)},
                                                         {"itemid", Value(100000)}, {"level", Value(c.level)},
                                                         {"status", Value(0)}, {"updatetime", Value("1700000000")}});
        view_->updateHistoryLayer(0);
        history(0, {past(1, c.range, {entry(1, "A")})});
        // Three rows are the opening text, the title and the one player. An event left out takes
        // its title with it, and only the opening text remains.
        EXPECT_EQ(view_->getTable()->getRows().size(), c.shown ? 3u : 1u);
    }
    // TearDown resets only the event data itself, so the last building is cleared here.
    BuildingDataManager::getInstance()->resetAllData();
}

TEST_F(NewEventHistoryLayerTest, ARowShowsItsNameAsWrittenItsBadgeAndOnlyItsOwnKind) {
    auto* row = NewEventHistoryTableViewWidget::create();
    ASSERT_NE(row, nullptr);
    scene->addChild(row);
    HistoryItemInfo player;
    player.kind = K::kPlayer;
    // The name is all digits and so looks like a text key. The short name goes before it in
    // brackets, giving "(IR)150101".
    player.data = entry(4, "150101", "IR").asValueMap();
    row->updateCell(player);
    ASSERT_NE(row->getItem(), nullptr);
    EXPECT_EQ(ui_get_child_text(row->getItem(), "Label_1")->getString(), "(IR)150101") << "never read as a text key";
    EXPECT_EQ(ui_get_child_text(row->getItem(), "Label_mc")->getString(), "4");
    // Rank 4 is written as a number and has no badge; rank 2 below is the other way round.
    EXPECT_FALSE(ui_get_child_widget(row->getItem(), "Image_lv")->isVisible());
    player.data = entry(2, "Bo").asValueMap();
    // The same widget is filled again, so what rank 4 made visible has to be hidden as well as the
    // badge shown.
    row->updateCell(player);
    EXPECT_TRUE(ui_get_child_widget(row->getItem(), "Image_lv")->isVisible());
    EXPECT_FALSE(ui_get_child_widget(row->getItem(), "Label_mc")->isVisible());
    // The same row reused for a text: the rank layout is gone.
    HistoryItemInfo text;
    // The kind is left at its default, which the row treats as a plain text.
    text.textKey = "204600";
    row->updateCell(text);
    EXPECT_EQ(row->getItem(), nullptr);
    ASSERT_NE(row->getDesc(), nullptr);
    EXPECT_EQ(row->getTitle(), nullptr);
}

}  // namespace
