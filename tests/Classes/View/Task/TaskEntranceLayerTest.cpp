// The quest entrance: built once both the quest sheet and the quest list are
// in, whichever comes first, and also after the list's refusal or time-out;
// the header right under the resource menu without a banner; the timed
// entries' counts, badges and running panel every ten frames; the completion
// reported once for its end; the refresh asked at a back-off while its time
// stays past; the entries' taps.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "Constants/ui/widget_util.h"
#include "Controller/TaskController.h"
#include "Data/GameUser.h"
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

TEST_F(TaskEntranceLayerTest, ARunningTaskPastItsEndIsReportedOnceForItsEndTime) {
    TaskEntranceListLayer* list = shown();
    ASSERT_NE(list, nullptr);
    // The lists name the running task at its end already (the HUD's queue
    // panel, which reports an end it sees pass, shows it no more).
    timedLists({task(1, 0), task(4, 1, 800, 950)});
    stagefixture::step(1.0f / 60, 30);
    std::vector<std::string> sent = takeSent();
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "dqc"), 1);
    // Two list updates that keep it running with the same end: no second report.
    for (int update = 0; update < 2; ++update) {
        timedLists({task(1, 0), task(4, 1, 800, 950)});
        stagefixture::step(1.0f / 60, 30);
    }
    sent = takeSent();
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "dqc"), 0) << "no second report";
    // A new end, past too: one report for it.
    timedLists({task(1, 0), task(4, 1, 800, 960)});
    stagefixture::step(1.0f / 60, 30);
    sent = takeSent();
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "dqc"), 1);
}

// A server that answers each list request at once with a refresh time still
// past: asked at once, then 2, 4, 8 and 16 s later (the next would be 32 s
// after that), whether the answers keep the time or bring new past ones; an
// answer with a time ahead stops the requests and its lists are shown.
TEST_F(TaskEntranceLayerTest, APastRefreshTimeIsAskedAtABackOffUntilAnAnswerBringsATimeAhead) {
    struct Case {
        const char* name;
        int64_t step;  // how the refresh time of each answer moves from the last
    };
    for (const Case& c : {Case{"the same past time", 0}, Case{"an hour before the last", -3600}}) {
        SCOPED_TRACE(c.name);
        TaskEntranceListLayer* list = shown();
        ASSERT_NE(list, nullptr);
        engine::Widget* daily = list->getEntry(QuestDataManager::kDaily);
        ASSERT_NE(daily, nullptr);
        const auto idleShown = [daily] { return ui_get_child_text(daily, N::kLeft)->getString(); };
        ASSERT_EQ(idleShown(), "2");
        // The lists' time stays ahead a minute: their pace starts again.
        stagefixture::step(1.0f, 61);
        ASSERT_TRUE(takeSent().empty());
        int64_t refresh = 500;
        timedLists({task(1, 0)}, refresh);
        takeSent();
        const auto asksIn = [&](int frameCount, int idle, bool ahead) {
            int asks = 0;
            for (int frame = 0; frame < frameCount; ++frame) {
                stagefixture::step(1.0f / 60, 1);
                for (const std::string& command : takeSent()) {
                    if (command != "gdql") continue;
                    ++asks;
                    refresh = ahead ? 100000 : refresh + c.step;
                    ValueVector tasks;
                    for (int i = 0; i < idle; ++i) tasks.push_back(task(10 + i, 0));
                    timedLists(tasks, refresh);
                }
            }
            return asks;
        };
        EXPECT_EQ(asksIn(60 * 60, 1, false), 5) << "at 0, 2, 6, 14 and 30 s";
        EXPECT_EQ(idleShown(), "2") << "not redrawn while the refresh time stays past";
        // The answer to the next request brings a time ahead and three idle tasks.
        EXPECT_EQ(asksIn(30 * 60, 3, true), 1);
        EXPECT_EQ(idleShown(), "3");
        EXPECT_EQ(asksIn(60 * 60, 3, true), 0);
        // A later time ahead that passes is asked for at once again.
        timedLists({task(1, 0)}, GameUser::correctedNowSeconds() + 2);
        engine::Clock::advance(3000);
        EXPECT_EQ(asksIn(30, 1, false), 1);
        scene->closeUILayers();
        frames();
        takeSent();
    }
}

// One list request at a time: while one waits no other goes, back-off or
// not; its wait ends on the answer (the back-off test above), at the time-out
// (here) or on its refusal (below: the next goes at the back-off).
TEST_F(TaskEntranceLayerTest, AnUnansweredListRequestGoesAgainOnlyAfterTheWaitsTimeOut) {
    ASSERT_NE(shown(), nullptr);
    timedLists({task(1, 0)}, 500);
    takeSent();
    const auto asksIn = [this](int frameCount) {
        stagefixture::step(1.0f / 60, frameCount);
        const std::vector<std::string> sent = takeSent();
        return std::count(sent.begin(), sent.end(), "gdql");
    };
    EXPECT_EQ(asksIn(29 * 60), 1);
    EXPECT_EQ(asksIn(2 * 60), 1);
}

TEST_F(TaskEntranceLayerTest, ARefusedListRequestGoesAgainAtTheBackOff) {
    ASSERT_NE(shown(), nullptr);
    timedLists({task(1, 0)}, 500);
    takeSent();
    stagefixture::step(1.0f / 60, 10);  // the entries' ten-frame step
    std::vector<std::string> sent = takeSent();
    ASSERT_EQ(std::count(sent.begin(), sent.end(), "gdql"), 1);
    refuse("egdql");
    stagefixture::step(1.0f / 60, 60);
    sent = takeSent();
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "gdql"), 0) << "within the back-off of 2 s";
    stagefixture::step(1.0f / 60, 60);
    sent = takeSent();
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "gdql"), 1) << "the refusal ended the wait";
}

TEST_F(TaskEntranceLayerTest, TheTenFrameStepKeepsItsRhythmWhereTheFrameCountWraps) {
    TaskEntranceListLayer* list = shown();
    ASSERT_NE(list, nullptr);
    engine::Widget* daily = list->getEntry(QuestDataManager::kDaily);
    ASSERT_NE(daily, nullptr);
    const auto shownCount = [daily] { return ui_get_child_text(daily, N::kLeft)->getString(); };
    // Near the wrap at 10000, the count of idle tasks changes as soon as the
    // last change is drawn; each is drawn at a step of the list.
    std::string wanted = shownCount();
    std::vector<int> drawnAt;
    for (int frame = 0; frame < 10040; ++frame) {
        if (frame >= 9940 && shownCount() == wanted) {
            const int idle = wanted == "1" ? 2 : 1;
            ValueVector tasks;
            for (int i = 0; i < idle; ++i) tasks.push_back(task(10 + i, 0));
            ExtensionHandler::getInstance()->handle({{"cmd", Value("egdql")},
                                                     {"params", Value(ValueMap{{"daily", Value(tasks)},
                                                                               {"alliance", Value(ValueVector{})},
                                                                               {"vip", Value(ValueVector{})},
                                                                               {"daily_quest_refresh", Value(100000)}})}});
            wanted = std::to_string(idle);
        }
        const std::string before = shownCount();
        stagefixture::step(1.0f / 60, 1);
        if (shownCount() != before) drawnAt.push_back(frame);
    }
    takeSent();
    ASSERT_GE(drawnAt.size(), 8u);
    EXPECT_GT(drawnAt.back(), 10000);
    for (std::size_t i = 1; i < drawnAt.size(); ++i) {
        EXPECT_EQ((drawnAt[i] - drawnAt[0]) % 10, 0) << "frame " << drawnAt[i];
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
