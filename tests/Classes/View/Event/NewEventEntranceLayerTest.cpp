// The event entrance and the event screen's frame: the event list request
// and its end on the answer, the refusal or the time-out; the running rows
// by order with their scores at 64 bits and bars, the announced rows under
// the divider; the countdown's colours; the taps that open the event screen
// or the join-alliance window; the frame's tabs and its own request.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../Task/TaskStage.h"
#include "Data/Event/EventDataManager.h"
#include "Logic/Event/EventManager.h"
#include "View/CommonPopupLayer.h"
#include "View/Event/NewEventEntranceLayer.h"
#include "View/Event/NewEventHistoryLayer.h"
#include "View/Event/NewEventLayer.h"
#include "View/Event/NewEventPersonalChallengeLayer.h"
#include "View/Widget/RequestingSprite.h"
#include "2d/Sprite.h"
#include "ui/Button.h"
#include "ui/LoadingBar.h"

namespace {

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;
using N = NewEventEntranceListView::Names;

// The manual clock starts at 1000 s.
Value event(int type, int order, int status, int64_t score, const ValueVector& targets = {},
            int64_t endSeconds = 5000) {
    // The id is 10 + type, so events of different types never share one. With a start at 900 and
    // the default end at 5000 the event is running at the clock's 1000 s; a test passes an end of
    // 500 for one that is already over.
    return Value(ValueMap{{"event_id", Value(10 + type)},
                          {"type", Value(type)},
                          {"name", Value("event_" + std::to_string(type))},
                          {"status", Value(status)},
                          {"order", Value(order)},
                          {"my_score", Value(score)},
                          {"my_assist_alliance_score", Value(int64_t{77})},
                          {"starttime", Value(int64_t{900})},
                          {"endtime", Value(endSeconds)},
                          {"target_score", Value(targets)}});
}

// The store starts empty, so the rows come from what a test sends through events(), and a screen
// opened before that has to ask for the list itself.
class NewEventEntranceLayerTest : public TaskStage {
protected:
    void SetUp() override {
        TaskStage::SetUp();
        EventDataManager::getInstance()->resetAllData();
        ASSERT_NE(EventManager::getInstance(), nullptr);
        // Registers a 640 by 4 frame under this name, so that a sprite asking for it finds one
        // without an image sheet being read.
        engine::Texture* texture = engine::Texture::createWithSize("divider", 640, 4);
        engine::SpriteFrameCache::getInstance().addSpriteFrame(
            engine::SpriteFrame::create(texture, engine::Rect(0, 0, 640, 4)), "league_pic_17.png");
    }
    void TearDown() override {
        EventDataManager::getInstance()->resetAllData();
        TaskStage::TearDown();
    }
    // Frames run both before and after the sheet arrives: the first let the screen appear, the
    // second let it build on the loaded sheet. The list view is read only after both.
    NewEventEntranceListView* opened() {
        scene->showNewEventEntranceLayer();
        frames();
        auto* layer = dynamic_cast<NewEventEntranceLayer*>(screenAt(NewEventEntranceLayer::kTag));
        EXPECT_NE(layer, nullptr);
        if (layer == nullptr) return nullptr;
        sheetLoaded();
        frames();
        return layer->getListView();
    }
    // Answers with both lists in one message and runs frames so that the rows are built. It is
    // static, so the lambdas in the case tables can call it without capturing the fixture.
    static void events(const ValueVector& running, const ValueVector& coming) {
        receive("egei", {{"event_info", Value(running)}, {"coming_event_info", Value(coming)}});
        frames();
    }
    static std::string textOf(engine::Widget* row, const char* name) {
        engine::Text* text = ui_get_child_text(row, name);
        return text != nullptr ? text->getString() : "<none>";
    }
};

TEST_F(NewEventEntranceLayerTest, TheListWaitEndsOnTheAnswerTheRefusalOrTheTimeOut) {
    struct Case {
        const char* label;
        std::function<void()> end;
        bool filled;
    };
    // Only the answer brings an event, so one row is expected there and none after a refusal or 31
    // seconds of silence. The spinner must go in all three cases.
    for (const Case& c : {Case{"answer", [] { events({event(0, 1, 2, 5)}, {}); }, true},
                          Case{"refusal", [] { refuse("egei"); }, false},
                          Case{"time-out", [] { stagefixture::step(1.0f, 31); }, false}}) {
        SCOPED_TRACE(c.label);
        // The answer case leaves its event in the store, which would give the later cases a row
        // they must not have.
        EventDataManager::getInstance()->resetAllData();
        NewEventEntranceListView* list = opened();
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(takeSent(), std::vector<std::string>{"gei"});
        EXPECT_TRUE(RequestingSprite::hasRequestingSprite(list));
        c.end();
        EXPECT_FALSE(RequestingSprite::hasRequestingSprite(list));
        EXPECT_EQ(list->getRunningRows().size(), c.filled ? 1u : 0u);
        scene->closeUILayers();
        frames(3);
        // Drops whatever was sent while closing, so that the next case can expect exactly one
        // "gei".
        takeSent();
    }
}

TEST_F(NewEventEntranceLayerTest, RunningRowsGoByOrderAndShowTheirScoresWhole) {
    NewEventEntranceListView* list = opened();
    ASSERT_NE(list, nullptr);
    // The orders are 5, 9 and 9. The higher order comes first, and the two equal ones stay as
    // received, which gives types 1, 2, 0. The score of type 0 is past the 32-bit range, so a
    // narrowed value would show in its label.
    events({event(0, 5, 2, 5000000000LL, ValueVector{Value(100), Value(200), Value(400)}),
            event(1, 9, 2, 0), event(2, 9, 3, 300, ValueVector{Value(100), Value(200), Value(400)})},
           {});
    const auto& rows = list->getRunningRows();
    ASSERT_EQ(rows.size(), 3u);
    // A row's tag is its event type, so the tags read the order off directly.
    EXPECT_EQ(rows[0]->getTag(), 1);
    EXPECT_EQ(rows[1]->getTag(), 2);
    EXPECT_EQ(rows[2]->getTag(), 0);
    EXPECT_EQ(textOf(rows[2], N::kScore), "Score: 5,000,000,000");
    // Without an alliance the alliance event asks to join one.
    EXPECT_EQ(textOf(rows[0], N::kScore), "Join an alliance to take part.");
    // Hiding the whole panel keeps a score from standing beside the request to join.
    EXPECT_FALSE(ui_get_child_widget(rows[0], N::kScorePanel)->isVisible());
    // The bar rises to its band: 2/3 + (300 - 200) / (400 - 200) / 3.
    stagefixture::step(0.1f, 8);
    auto* bar = dynamic_cast<engine::LoadingBar*>(ui_get_child_widget(rows[1], N::kBar));
    EXPECT_NEAR(bar->getPercent(), 83.33, 0.1);
    // Status 3 counts down in red with its own frame.
    EXPECT_TRUE(ui_get_child_widget(rows[1], N::kEndingFrame)->isVisible());
    // Type 2 was sent with status 3 and type 0 with status 2, so the two colours come from the
    // status alone; both events end at the same time.
    EXPECT_EQ(ui_get_child_widget(rows[1], N::kCountdown)->getColor(), engine::Color3B(255, 0, 0));
    EXPECT_EQ(ui_get_child_widget(rows[2], N::kCountdown)->getColor(), engine::Color3B(255, 255, 255));
    // A second answer adds no row.
    events({event(0, 5, 2, 1)}, {});
    // The second answer holds one event of a type already listed. The three rows stay, so it does
    // not take the others away either.
    EXPECT_EQ(list->getRunningRows().size(), 3u);
}

TEST_F(NewEventEntranceLayerTest, AnnouncedRowsThatHaveNotEndedStandUnderTheDivider) {
    NewEventEntranceListView* list = opened();
    ASSERT_NE(list, nullptr);
    // Of the three announced events, type 3 ended at 500, before the clock's 1000, and type 1 has
    // status 1. Only type 2 passes both tests.
    events({event(0, 1, 2, 10)}, {event(2, 1, 2, 0), event(3, 2, 2, 0, {}, 500), event(1, 3, 1, 0)});
    ASSERT_NE(list->getDivider(), nullptr);
    const auto& coming = list->getComingRows();
    ASSERT_EQ(coming.size(), 1u) << "one ended, one in another status";
    EXPECT_EQ(coming[0]->getTag(), 2);
    // Positions grow upwards, so a smaller y is lower on the screen: running rows, then the
    // divider, then the announced rows.
    EXPECT_LT(coming[0]->getPositionY(), list->getDivider()->getPositionY());
    EXPECT_LT(list->getDivider()->getPositionY(), list->getRunningRows()[0]->getPositionY());
    EXPECT_EQ(textOf(coming[0], N::kScore), "Score: 0");
}

TEST_F(NewEventEntranceLayerTest, ARowOpensItsEventOrTheJoinAllianceWindow) {
    NewEventEntranceListView* list = opened();
    ASSERT_NE(list, nullptr);
    // The alliance event has the higher order, 2 against 1, so it is running row 0 and the event
    // of type 0 is row 1.
    events({event(0, 1, 2, 10), event(1, 2, 2, 0)}, {event(2, 1, 2, 0)});
    // Clears the entrance's own "gei", so that the check after the tap covers only what the event
    // screen sends.
    takeSent();
    tapNode(list->getRunningRows()[1]);
    auto* frame = dynamic_cast<NewEventLayer*>(screenAt(NewEventLayer::kTag));
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->getEventType(), 0);
    EXPECT_FALSE(frame->isForComingEvent());
    ASSERT_NE(frame->getChallengeView(), nullptr);
    EXPECT_TRUE(frame->getChallengeView()->isVisible());
    EXPECT_TRUE(frame->getChallengeTab()->isBright());
    EXPECT_TRUE(takeSent().empty()) << "the entrance brought the list";
    // The first screen has to be gone before the next tap, or the lookup by tag could find it
    // again instead of the new one.
    scene->closeNewEventLayer();
    frames(3);

    tapNode(list->getComingRows()[0]);
    frame = dynamic_cast<NewEventLayer*>(screenAt(NewEventLayer::kTag));
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->getEventType(), 2);
    EXPECT_TRUE(frame->isForComingEvent());
    scene->closeNewEventLayer();
    frames(3);
    // The alliance event without an alliance: the join flow, on the next step.
    tapNode(list->getRunningRows()[0]);
    frames(2);
    EXPECT_EQ(takeSent(), std::vector<std::string>{"gral"}) << "it asks for the recommended alliances";
    // The tap leads to the join flow in place of the event screen, not on top of it.
    EXPECT_EQ(screenAt(NewEventLayer::kTag), nullptr);
}

TEST_F(NewEventEntranceLayerTest, TheFrameSwitchesViewsAndAsksForTheListOnlyForItsOwnWait) {
    NewEventLayer* frame = scene->getNewEventLayer();
    ASSERT_NE(frame, nullptr);
    EXPECT_FLOAT_EQ(frame->getTabBar()->getPositionY(), kHeight - getUIResourceMenuHeight() - 80);
    // The space for the views ends 150 below the position of the tab bar: with the bar at y = 800
    // it is 650 high.
    EXPECT_FLOAT_EQ(frame->getContentHeight(), frame->getTabBar()->getPositionY() - 150);
    // The type is given before the screen is shown. With an empty store there is nothing to draw
    // yet, so the view has to wait.
    frame->updateView4Type(3, true);
    scene->showNewEventLayer();
    frames();
    EXPECT_EQ(frame->getChallengeView(), nullptr) << "the sheet first";
    sheetLoaded();
    frames();
    EXPECT_EQ(takeSent(), std::vector<std::string>{"gei"});
    EXPECT_EQ(frame->getChallengeView(), nullptr) << "then the list";
    // Even an answer with no events ends the wait: the view is made and the type stays 3.
    events({}, {});
    ASSERT_NE(frame->getChallengeView(), nullptr);
    EXPECT_EQ(frame->getEventType(), 3);

    // Changing tabs hides the challenge view but keeps it, so it can be shown again later.
    tapNode(frame->getHistoryTab());
    ASSERT_NE(frame->getHistoryView(), nullptr);
    EXPECT_TRUE(frame->getHistoryView()->isVisible());
    EXPECT_FALSE(frame->getChallengeView()->isVisible());
    EXPECT_TRUE(frame->getHistoryTab()->isBright());
    EXPECT_EQ(takeSent(), std::vector<std::string>{"geh"}) << "the history view asks for its list";
    // No personal event in the store: the challenge tab asks, once.
    tapNode(frame->getChallengeTab());
    tapNode(frame->getChallengeTab());
    // Two taps but one request: the second one falls into the wait that the first one began.
    EXPECT_EQ(takeSent(), std::vector<std::string>{"gei"});
    refuse("egei");
    EXPECT_FALSE(RequestingSprite::hasRequestingSprite(frame));
    EXPECT_TRUE(frame->getHistoryView()->isVisible()) << "a refused list switches nothing";
    // An answer to another screen's request switches nothing either.
    events({event(0, 1, 2, 1)}, {});
    // The refusal ended the frame's own wait, so this list only fills the store and leaves the
    // visible tab alone.
    EXPECT_TRUE(frame->getHistoryView()->isVisible());
    // The store now holds an event of type 0, so the tab switches at once and has nothing to ask
    // for.
    tapNode(frame->getChallengeTab());
    EXPECT_TRUE(frame->getChallengeView()->isVisible());
    EXPECT_TRUE(takeSent().empty());
}

}  // namespace
