// The quest entrance: built once both the quest sheet and the quest list are
// in, whichever comes first, and also after the list's refusal or time-out;
// the header right under the resource menu without a banner; the timed
// entries' counts, badges and running panel every ten frames; the completion
// reported once; the refresh asked again; the entries' taps.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "Constants/ui/widget_util.h"
#include "Controller/TaskController.h"
#include "Data/User/VipData.h"
#include "TaskStage.h"
#include "View/CommonPopupLayer.h"
#include "View/Task/TaskEntranceLayer.h"
#include "View/Task/TaskLayer.h"
#include "View/Task/TickTaskLayer.h"
#include "View/Widget/RequestingSprite.h"
#include "ui/LoadingBar.h"

namespace {

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;
using N = TaskEntranceListLayer::Names;

class TaskEntranceLayerTest : public TaskStage {
protected:
    TaskEntranceLayer* entrance() const {
        for (engine::Node* child : scene->getChildren()) {
            if (auto* found = dynamic_cast<TaskEntranceLayer*>(child)) return found;
        }
        return nullptr;
    }
    TaskEntranceLayer* opened() {
        TaskController::getInstance()->openTaskEntranceLayer();
        frames();
        return entrance();
    }
    static Value task(int id, int status, int64_t start = 900, int64_t end = 2000) {
        return Value(ValueMap{{"id", Value(id)}, {"status", Value(status)}, {"quest_quality_id", Value(1)},
                              {"starttime", Value(start)}, {"endtime", Value(end)}});
    }
    static void timedLists(const ValueVector& daily, int64_t refresh = 100000) {
        receive("egdql", {{"daily", Value(daily)},
                          {"alliance", Value(ValueVector{})},
                          {"vip", Value(ValueVector{})},
                          {"daily_quest_refresh", Value(refresh)}});
    }
    TaskEntranceListLayer* shown() {
        timedLists({task(1, 0), task(2, 0), task(3, 2), task(4, 1)});
        TaskEntranceLayer* layer = opened();
        if (layer == nullptr) return nullptr;
        sheetLoaded();
        receive("egql", questList({}, {quest(1001, 1)}, {}));
        frames(2);
        takeSent();
        return layer->getListLayer();
    }
};

TEST_F(TaskEntranceLayerTest, TheListIsBuiltWhenTheSecondOfSheetAndQuestListArrives) {
    // The two arrivals in either order, on a screen that has not drawn a frame yet.
    for (const bool sheetFirst : {true, false}) {
        SCOPED_TRACE(sheetFirst ? "sheet first" : "list first");
        TaskEntranceLayer* layer = TaskEntranceLayer::create();
        ASSERT_NE(layer, nullptr);
        layer->updateTask();
        EXPECT_TRUE(layer->isLoading());
        EXPECT_TRUE(layer->isRequesting());
        if (sheetFirst) {
            layer->onResourceLoaded(nullptr);
        } else {
            layer->onTaskListUpdated(nullptr);
        }
        EXPECT_EQ(layer->getListLayer(), nullptr);
        if (sheetFirst) {
            layer->onTaskListUpdated(nullptr);
        } else {
            layer->onResourceLoaded(nullptr);
        }
        ASSERT_NE(layer->getListLayer(), nullptr);
        // Without a banner the header starts right under the resource menu.
        ASSERT_NE(layer->getHeader(), nullptr);
        EXPECT_FLOAT_EQ(layer->getHeader()->getPositionY() + layer->getHeader()->getContentSize().height,
                        kHeight - getUIResourceMenuHeight());
        EXPECT_FLOAT_EQ(layer->getListLayer()->getContentSize().height,
                        kHeight - getUIResourceMenuHeight() - layer->getHeader()->getContentSize().height);
        takeSent();
    }
}

TEST_F(TaskEntranceLayerTest, TheListWaitEndsOnTheAnswerTheRefusalOrTheTimeOut) {
    struct Case {
        const char* label;
        std::function<void()> end;
    };
    const std::vector<Case> cases = {
        {"answer", [] { receive("egql", questList({}, {}, {})); }},
        {"refusal", [] { refuse("egql"); }},
        {"time-out", [] { stagefixture::step(1.0f, 31); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        TaskEntranceLayer* layer = opened();
        ASSERT_NE(layer, nullptr);
        sheetLoaded();
        EXPECT_EQ(takeSent(), std::vector<std::string>{"gql"});
        EXPECT_TRUE(RequestingSprite::hasRequestingSprite(layer));
        EXPECT_EQ(layer->getListLayer(), nullptr);
        c.end();
        frames();
        EXPECT_FALSE(RequestingSprite::hasRequestingSprite(layer));
        EXPECT_NE(layer->getListLayer(), nullptr) << "built from what the store holds";
        scene->closeUILayers();
        for (int i = 0; i < 10 && TaskController::getInstance()->isTaskEntranceOpened(); ++i) frames(1);
        ASSERT_FALSE(TaskController::getInstance()->isTaskEntranceOpened());
        takeSent();
    }
}

TEST_F(TaskEntranceLayerTest, TimedEntriesShowCountsBadgesAndTheRunningTask) {
    TaskEntranceListLayer* list = shown();
    ASSERT_NE(list, nullptr);
    engine::Widget* main = list->getEntry(QuestDataManager::kMain);
    engine::Widget* daily = list->getEntry(QuestDataManager::kDaily);
    engine::Widget* alliance = list->getEntry(QuestDataManager::kAlliance);
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(ui_get_child_widget(main, N::kBadge)->isVisible()) << "a completed quest waits";
    EXPECT_FALSE(ui_get_child_widget(main, N::kCounts)->isVisible());
    EXPECT_EQ(ui_get_child_text(daily, N::kLeft)->getString(), "2");
    EXPECT_TRUE(ui_get_child_widget(daily, N::kBadge)->isVisible());
    EXPECT_TRUE(ui_get_child_widget(daily, N::kRunning)->isVisible());
    EXPECT_EQ(ui_get_child_text(daily, N::kLeftCaption)->getString(), "Quests left");
    // An empty kind: count 0, no badge, no running panel.
    EXPECT_EQ(ui_get_child_text(alliance, N::kLeft)->getString(), "0");
    EXPECT_FALSE(ui_get_child_widget(alliance, N::kBadge)->isVisible());
    EXPECT_FALSE(ui_get_child_widget(alliance, N::kRunning)->isVisible());
    EXPECT_TRUE(takeSent().empty());
}

TEST_F(TaskEntranceLayerTest, ARunningTaskPastItsEndIsReportedOnceUntilTheTimedListsChange) {
    TaskEntranceListLayer* list = shown();
    ASSERT_NE(list, nullptr);
    EXPECT_FALSE(list->isCompletionRequested());
    stagefixture::step(1.0f, 1000 + 10);
    std::vector<std::string> sent = takeSent();
    // The HUD's queue panel may report the same end: the entrance reports it once.
    EXPECT_GE(std::count(sent.begin(), sent.end(), "dqc"), 1);
    EXPECT_TRUE(list->isCompletionRequested());
    stagefixture::step(1.0f / 60, 30);
    sent = takeSent();
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "dqc"), 0) << "no second report";
    timedLists({task(1, 0), task(4, 1, 900, 2000)});
    EXPECT_FALSE(list->isCompletionRequested()) << "new lists allow one more report";
    stagefixture::step(1.0f / 60, 11);
    EXPECT_TRUE(list->isCompletionRequested());
    sent = takeSent();
    EXPECT_GE(std::count(sent.begin(), sent.end(), "dqc"), 1);
}

TEST_F(TaskEntranceLayerTest, ARefreshTimeInThePastAsksAgainEveryTenFramesAlsoWhereTheFrameCountWraps) {
    TaskEntranceListLayer* list = shown();
    ASSERT_NE(list, nullptr);
    timedLists({task(1, 0)}, 500);
    takeSent();
    // The frame count wraps at 10000: frames past that show the same rhythm.
    std::vector<int> asked;
    for (int frame = 0; frame < 10030; ++frame) {
        stagefixture::step(1.0f / 60, 1);
        const std::vector<std::string> sent = takeSent();
        const auto asks = std::count(sent.begin(), sent.end(), "gdql");
        if (asks == 0) continue;
        EXPECT_EQ(asks, 3) << "each timed entry, frame " << frame;
        asked.push_back(frame);
    }
    ASSERT_EQ(asked.size(), 1003u);
    EXPECT_LT(asked.front(), 10);
    for (std::size_t i = 1; i < asked.size(); ++i) {
        ASSERT_EQ(asked[i] - asked[i - 1], 10) << "after frame " << asked[i - 1];
    }
}

TEST_F(TaskEntranceLayerTest, EntriesLeadToTheirScreensOrTheirOffers) {
    TaskEntranceListLayer* list = shown();
    ASSERT_NE(list, nullptr);
    tapNode(list->getEntry(QuestDataManager::kMain));
    EXPECT_NE(dynamic_cast<TaskLayer*>(screenAt(TaskLayer::kTag)), nullptr);
    scene->closeTaskLayer();
    frames(3);
    takeSent();

    tapNode(list->getEntry(QuestDataManager::kDaily));
    auto* tasks = dynamic_cast<TickTaskLayer*>(screenAt(TickTaskLayer::kTag));
    ASSERT_NE(tasks, nullptr);
    EXPECT_EQ(tasks->getKind(), QuestDataManager::kDaily);
    EXPECT_EQ(takeSent(), std::vector<std::string>{"gdql"});
    scene->closeTickTaskLayer();
    frames(3);

    // A VIP that is not active offers the VIP.
    tapNode(list->getEntry(QuestDataManager::kVip));
    frames(2);
    EXPECT_EQ(scene->getCommonPopupLayer()->getWindowKind(), CommonPopupLayer::kVipConfirm);
    EXPECT_EQ(screenAt(TickTaskLayer::kTag), nullptr);
    scene->getCommonPopupLayer()->closeLayer();
    frames(2);
    // Without an alliance the join flow, on the scheduler's next step.
    tapNode(list->getEntry(QuestDataManager::kAlliance));
    frames(2);
    // The join flow asks for the recommended alliances first.
    EXPECT_EQ(takeSent(), std::vector<std::string>{"gral"});
    EXPECT_EQ(screenAt(TickTaskLayer::kTag), nullptr);
}

}  // namespace
