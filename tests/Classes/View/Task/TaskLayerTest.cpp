// The quest screen: the list request behind a spinner over a dimmed screen,
// its end on the answer, the refusal of that very request or the time-out;
// the recommended panel and the eight blocks; the group widget's rows, its
// claim with one request at a time and its refusal; the detail screen with
// its reward lines, its claim back to the refreshed list and its refusal.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Config/Reward/RewardContent.h"
#include "Constants/ResponseConstants.h"
#include "PostRecorder.h"
#include "TaskStage.h"
#include "View/Task/TaskDetailLayer.h"
#include "View/Task/TaskLayer.h"
#include "View/Widget/Task/TaskTableWidget.h"
#include "2d/ColorLayer.h"
#include "2d/Sprite.h"
#include "ui/Button.h"

namespace {

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

// The tests drive the quest screen from outside: taps and direct calls go in, takeSent() tells
// which requests went out, and receive() or refuse() plays the server's part. A request and its
// answer differ by a leading "e": "gql" is answered as "egql", the claim "gcr" as "egcr". Since
// takeSent() also empties the record, a test calls it after its set-up so that later checks see
// only what the step under test sent. Frames are run between an action and its check to let the
// screen settle. The later fixture adds the detail screen on top of the same list.
class TaskLayerTest : public TaskStage {
protected:
    // The HUD's three steps, the sheet loaded.
    TaskLayer* open() {
        TaskLayer* layer = scene->getTaskLayer();
        // A fatal gtest assertion needs a function that returns void, so the failure is recorded
        // here and null goes back to the caller.
        EXPECT_NE(layer, nullptr);
        if (layer == nullptr) return nullptr;
        // The request goes out here and stays unanswered: a caller of this helper gets a screen
        // that is still waiting.
        layer->updateTask();
        scene->showTaskLayer();
        sheetLoaded();
        frames();
        return layer;
    }
    // A list with a recommended quest, two completed quests (1001 claimable,
    // 1003 already claimed) and accepted quests in three categories.
    static ValueMap sampleList() {
        // Quest 1002 is both the recommended quest and the first building quest, so the panel and
        // a row carry the same index. It has no reward, unlike 1001. Categories left out of the
        // map, such as research, give the empty blocks.
        return questList({quest(1002, 0)}, {quest(1001, 1, 0, {{"exp", Value(50)}}), quest(1003, 1, 1)},
                         {{"building", Value(ValueVector{quest(1002, 0), quest(1004, 0)})},
                          {"training", Value(ValueVector{quest(1005, 0)})},
                          {"others", Value(ValueVector{quest(1008, 2)})}});
    }
    TaskLayer* shown() {
        TaskLayer* layer = open();
        // Drops the "gql" of the opening, so a test that starts from here counts its own requests
        // only.
        takeSent();
        receive("egql", sampleList());
        frames();
        return layer;
    }
    static engine::Widget* claimButton(TaskTableWidget* widget, int row) {
        // The row counts within its own block from the top; at() throws for a row the block does
        // not have.
        return ui_get_child_widget(widget->getRows().at(row), TaskTableWidget::Names::kClaim);
    }
};

TEST_F(TaskLayerTest, OpeningAsksOnceBehindASpinnerAndTheAnswerFillsPanelAndBlocks) {
    TaskLayer* layer = open();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(takeSent(), std::vector<std::string>{"gql"});
    ASSERT_NE(layer->getSpinner(), nullptr);
    ASSERT_NE(layer->getDim(), nullptr);
    EXPECT_TRUE(layer->getDim()->isVisible());
    EXPECT_EQ(layer->getDim()->getOpacity(), 175);
    // The spinner turns 30 degrees a frame whatever the frame's length.
    const float before = layer->getSpinner()->getRotation();
    stagefixture::step(0.5f, 1);
    EXPECT_FLOAT_EQ(layer->getSpinner()->getRotation(), before + 30);
    // A second opening while the list is on its way sends nothing.
    layer->updateTask();
    // The frames give a request that is sent late the chance to show up before the record is
    // checked for emptiness.
    frames();
    EXPECT_TRUE(takeSent().empty());

    RecordedPosts guide;
    // Recording starts only now, so the two posts counted below come from the answer and not from
    // the opening.
    recordPosts(this, std::vector<std::string>{"guide_waiting_update"}, guide);
    receive("egql", sampleList());
    frames();
    EXPECT_FALSE(layer->isLoading());
    EXPECT_EQ(layer->getSpinner(), nullptr);
    EXPECT_FALSE(layer->getDim()->isVisible());
    ASSERT_EQ(guide.size(), 2u);
    EXPECT_EQ(guide[0].second.at("command").asString(), "open_quest");
    EXPECT_EQ(guide[1].second.at("command").asString(), "collect_reward");

    engine::Widget* panel = layer->getPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getDataIndex(), 1002);
    EXPECT_EQ(ui_get_child_text(panel, "Label_5")->getString(), "Grow Food");
    EXPECT_EQ(ui_get_child_text(panel, "Label_11")->getString(), "Recommended");

    TaskInfoLayer* info = layer->getInfoLayer();
    ASSERT_NE(info, nullptr);
    // The table keeps eight rows whatever the list holds; a block without quests stays in its
    // place with height 0, so row numbers do not shift.
    EXPECT_EQ(info->numberOfCellsInTableView(info->getTableView()), 8);
    struct Case {
        int row;
        float height;
        const char* title;
    };
    // A filled block is 55 high plus 80 for each quest: two quests give 55 + 160 = 215, one gives
    // 135. An empty one drops the 55 too. A null title marks a block that must be hidden.
    for (const Case& c : {Case{0, 215, "Completed"}, Case{1, 215, "Building"}, Case{2, 0, nullptr},
                          Case{3, 135, "Training"}, Case{6, 135, "Others"}, Case{7, 0, nullptr}}) {
        SCOPED_TRACE(c.row);
        EXPECT_FLOAT_EQ(info->tableCellSizeForIndex(info->getTableView(), c.row).height, c.height);
        TaskTableWidget* widget = info->getRowWidget(c.row);
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(widget->isVisible(), c.title != nullptr);
        if (c.title != nullptr) {
            EXPECT_EQ(ui_get_child_text(widget->getHeader(), "Label_4")->getString(), c.title);
        }
    }
}

TEST_F(TaskLayerTest, TheListWaitEndsOnItsOwnRefusalOrTheTimeOutAndNeverOnAnotherRequestsRefusal) {
    struct Case {
        const char* label;
        std::function<void(TaskLayerTest&)> end;
    };
    const std::vector<Case> cases = {
        {"refusal", [](TaskLayerTest&) { refuse("egql"); }},
        {"time-out", [](TaskLayerTest&) { stagefixture::step(1.0f, 31); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Closing first makes the second case open the screen anew; in the first case there is
        // nothing to close yet.
        scene->closeTaskLayer();
        frames();
        TaskLayer* layer = open();
        ASSERT_NE(layer, nullptr);
        takeSent();
        // This is the refusal of a claim. The screen must tell refusals apart by their command, or
        // a failed claim would end the wait for a list that is still on its way.
        refuse("egcr");
        EXPECT_TRUE(layer->isLoading()) << "another request's refusal";
        c.end(*this);
        frames();
        EXPECT_FALSE(layer->isLoading());
        EXPECT_EQ(layer->getSpinner(), nullptr);
        EXPECT_FALSE(layer->getDim()->isVisible());
        // The next opening asks again.
        layer->updateTask();
        frames();
        EXPECT_EQ(takeSent(), std::vector<std::string>{"gql"});
        // Answers the request just sent, so that the next case does not start with a wait left
        // over from this one.
        receive("egql", sampleList());
    }
}

TEST_F(TaskLayerTest, AGroupIsRebuiltOnlyWhenItsQuestsChangeInNumber) {
    TaskLayer* layer = shown();
    TaskTableWidget* widget = layer->getInfoLayer()->getRowWidget(1);
    ASSERT_NE(widget, nullptr);
    // A copy of the row pointers, not a reference: comparing it later with the widget's rows tells
    // whether the same widgets were kept.
    const std::vector<engine::Widget*> rows = widget->getRows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->getDataIndex(), 1002);
    EXPECT_GT(rows[0]->getPositionY(), rows[1]->getPositionY()) << "the first quest under the header";

    // Also a copy, so reversing and shortening it leaves the stored quests untouched. Reversed, it
    // holds 1004 and then 1002: the number is the same, so no reset is needed, but the order
    // differs, so an update is.
    auto list = QuestDataManager::getInstance()->getAcceptedQuestMaps().at(QuestData::BUILDING);
    EXPECT_FALSE(widget->isUpdateNecessary(list)) << "the same quests in the same order";
    std::reverse(list.begin(), list.end());
    EXPECT_FALSE(widget->isResetNecessary(list));
    EXPECT_TRUE(widget->isUpdateNecessary(list));
    widget->updateTask("", "", list);
    EXPECT_EQ(widget->getRows(), rows) << "redrawn, not rebuilt";
    EXPECT_EQ(widget->getRows()[0]->getDataIndex(), 1004);
    // From two quests to one: the number changed, so the rows are built anew and the height falls
    // from 215 to 135.
    list.pop_back();
    widget->updateTask("", "", list);
    EXPECT_NE(widget->getRows(), rows);
    EXPECT_FLOAT_EQ(widget->getContentSize().height, 135);
    widget->updateTask("", "", {});
    EXPECT_FALSE(widget->isVisible());
    EXPECT_FLOAT_EQ(widget->getContentSize().height, 0);
}

TEST_F(TaskLayerTest, AClaimSendsOneRequestAndItsRefusalFreesTheButton) {
    TaskLayer* layer = shown();
    TaskTableWidget* completed = layer->getInfoLayer()->getRowWidget(0);
    ASSERT_NE(completed, nullptr);
    engine::Widget* button = claimButton(completed, 0);
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->isVisible());
    EXPECT_FALSE(ui_get_child_widget(completed->getRows()[1], "Image_7") == nullptr);
    EXPECT_FALSE(claimButton(completed, 1)->isVisible()) << "a claimed quest shows the marker";
    EXPECT_EQ(layer->getInfoLayer()->getUIButton(nullptr), button);

    tapNode(button);
    EXPECT_EQ(takeSent(), std::vector<std::string>{"gcr"});
    ASSERT_EQ(lastSent.size(), 1u);
    // The command alone would not show which quest is claimed; the id has to be that of the tapped
    // row.
    EXPECT_EQ(lastSent[0].getParams().at("quest_detail_id").asInt(), 1001);
    EXPECT_TRUE(completed->isClaiming());
    ASSERT_NE(completed->getSpinner(), nullptr);
    EXPECT_EQ(completed->getSpinner()->getParent(), button);
    // The first claim is still unanswered, so the widget is claiming and must ignore this tap.
    tapNode(button);
    EXPECT_TRUE(takeSent().empty()) << "one claim at a time";

    // The refusal has to clear both the claiming state and the spinner, or the button would stay
    // dead until the block is built again.
    refuse("egcr");
    EXPECT_FALSE(completed->isClaiming());
    EXPECT_EQ(completed->getSpinner(), nullptr);
    EXPECT_EQ(screenAt(TaskDetailLayer::kTag), nullptr) << "a refused claim opens nothing";
    tapNode(button);
    EXPECT_EQ(takeSent(), std::vector<std::string>{"gcr"}) << "the button is free again";

    // The claim's success redraws the list without a spinner.
    receive("egcr", questList({quest(1002, 0)}, {quest(1003, 1, 1)},
                              {{"building", Value(ValueVector{quest(1002, 0), quest(1004, 0)})}}));
    frames();
    // The answer to a claim brings the whole list with it, so the screen has no need to ask for
    // one.
    EXPECT_TRUE(takeSent().empty());
    // The widget fetched before the claim is still in use here: an update of the list keeps the
    // block's widget and changes its rows. Only 1003 is left as completed, hence one row below.
    EXPECT_FALSE(completed->isClaiming());
    EXPECT_EQ(layer->getInfoLayer()->getRowWidget(0)->getRows().size(), 1u);
    EXPECT_EQ(layer->getSpinner(), nullptr);
}

TEST_F(TaskLayerTest, ARowOrThePanelOpensTheDetailOfAKnownQuestOnly) {
    TaskLayer* layer = shown();
    tapNode(layer->getPanel());
    auto* detail = dynamic_cast<TaskDetailLayer*>(screenAt(TaskDetailLayer::kTag));
    ASSERT_NE(detail, nullptr);
    sheetLoaded();
    frames();
    ASSERT_NE(detail->getInfoLayer(), nullptr);
    // The panel's quest is 1002, which the sample list sends without a reward. The screen opens
    // and has its info layer, but the quest id stays at 0.
    EXPECT_EQ(detail->getInfoLayer()->getQuestId(), 0) << "a quest without reward content is not drawn";

    // The detail must be gone before the unknown id is tried, or the check would find the old
    // screen.
    scene->closeTaskDetailLayer();
    frames();
    scene->showTaskDetailLayer(424242);
    frames();
    EXPECT_EQ(screenAt(TaskDetailLayer::kTag), nullptr);
    // The completed quest's row, away from its button.
    TaskTableWidget* completed = layer->getInfoLayer()->getRowWidget(0);
    engine::Widget* row = completed->getRows()[0];
    // The point lies 60 from the row's left edge and 40 from its foot, and is turned into world
    // coordinates for the tap. Tapping the claim button instead would send "gcr", which the last
    // check of this test would catch.
    stagefixture::tapThroughView(view, kHeight, row->convertToWorldSpace(engine::Vec2(60, 40)).x,
                                 row->convertToWorldSpace(engine::Vec2(60, 40)).y);
    frames();
    detail = dynamic_cast<TaskDetailLayer*>(screenAt(TaskDetailLayer::kTag));
    ASSERT_NE(detail, nullptr);
    sheetLoaded();
    frames();
    EXPECT_EQ(detail->getInfoLayer()->getQuestId(), 1001);
    EXPECT_TRUE(takeSent().empty());
}

// Deriving from the list's fixture gives these tests shown() and sampleList(); gtest does not run
// the base fixture's tests a second time for it.
class TaskDetailTest : public TaskLayerTest {
protected:
    TaskDetailInfoLayer* detailOf(int questId) {
        scene->showTaskDetailLayer(questId);
        frames();
        auto* detail = dynamic_cast<TaskDetailLayer*>(screenAt(TaskDetailLayer::kTag));
        EXPECT_NE(detail, nullptr);
        if (detail == nullptr) return nullptr;
        // The sheets are reported only on a screen that still waits for them. A second call with
        // another quest finds the screen open and its sheets loaded.
        if (!detail->areSheetsLoaded()) sheetLoaded();
        frames();
        return detail->getInfoLayer();
    }
};

TEST_F(TaskDetailTest, RewardLinesKeepTheirOrderSkipEmptyAmountsAndKeepThePowerAt64Bits) {
    struct Case {
        const char* label;
        ValueMap reward;
        std::vector<std::string> lines;
    };
    // Each expected line is a name and an amount. The order is fixed by the code and not by the
    // map: exp, power, diamond, gold, stone, wood, iron, food. A power of 5000000000 is above
    // 4294967296, so cut to 32 bits it would come out as 705032704.
    const std::vector<Case> cases = {
        {"every resource",
         {{"exp", Value(5)}, {"power", Value(static_cast<int64_t>(5000000000LL))}, {"diamond", Value(3)},
          {"gold", Value(4)}, {"stone", Value(6)}, {"wood", Value(7)}, {"iron", Value(8)}, {"food", Value(9)}},
         {"900406 5", "900410 5000000000", "900405 3", "900404 4", "900400 6", "900401 7", "900402 8", "900403 9"}},
        {"zero and less are left out", {{"exp", Value(0)}, {"wood", Value(-5)}, {"food", Value(1)}}, {"900403 1"}},
        {"items only, an unknown item left out",
         {{"item_array", Value(ValueVector{Value(ValueMap{{"id", Value(200001)}, {"nums", Value(2)}}),
                                           Value(ValueMap{{"id", Value(99999999)}, {"nums", Value(1)}})})}},
         {"610001 2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        std::vector<std::string> got;
        // The lines are worked out by a static method, so no detail screen has to be open for
        // these cases.
        for (const auto& line : TaskDetailInfoLayer::rewardLines(RewardContent::getRewardContent(c.reward))) {
            got.push_back(line.name + " " + std::to_string(line.amount));
        }
        EXPECT_EQ(got, c.lines);
    }
    // Content can be null, as for a quest without a reward; that gives no lines and must not fail.
    EXPECT_TRUE(TaskDetailInfoLayer::rewardLines(nullptr).empty());
}

TEST_F(TaskDetailTest, TheDetailDrawsItsQuestAndItsRewardFrameGrowsWithTheLines) {
    shown();
    // Replaces the list from shown(), giving 1001 three rewards and 1002 one. The power is
    // 4294967296 + 100, so a loss of the upper bits would show as a plain 100.
    receive("egql", questList({}, {quest(1001, 1, 0, {{"exp", Value(50)}, {"food", Value(1200)},
                                                      {"power", Value(static_cast<int64_t>(4294967396LL))}})},
                              {{"building", Value(ValueVector{quest(1002, 0, 0, {{"wood", Value(10)}})})}}));
    TaskDetailInfoLayer* info = detailOf(1001);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->getQuestId(), 1001);
    EXPECT_EQ(ui_get_child_text(info->getHintHeader(), "Label_4")->getString(), "Upgrade the stronghold to level 2.");
    // The rows follow the fixed reward order: exp at 0, power at 1, food at 2.
    ASSERT_EQ(info->getRewardRows().size(), 3u);
    EXPECT_EQ(ui_get_child_text(info->getRewardRows()[1], "Label_9")->getString(), "4,294,967,396");
    // The frame takes 52 for each line and 65 around them, here 221 in all.
    EXPECT_FLOAT_EQ(info->getRewardFrame()->getContentSize().height, 52 * 3 + 65);
    EXPECT_TRUE(ui_get_child_widget(info->getRewardRows()[0], "Image_7")->isVisible());
    EXPECT_FALSE(ui_get_child_widget(info->getRewardRows()[2], "Image_7")->isVisible());
    // The rows' ground lies under the rows, from the first one's top to the last one's foot.
    const auto box = [](const engine::Node* node) {
        // Turns a node's own rectangle into world coordinates, so nodes can be compared whatever
        // parents they hang on.
        return node->getNodeToWorldTransform().apply(
            engine::Rect(0, 0, node->getContentSize().width, node->getContentSize().height));
    };
    const engine::Rect ground = box(ui_get_child_widget(info->getRewardFrame(), "Image_3"));
    const engine::Rect first = box(info->getRewardRows().front());
    const engine::Rect last = box(info->getRewardRows().back());
    EXPECT_NEAR(ground.origin.y + ground.size.height, first.origin.y + first.size.height, 1);
    EXPECT_NEAR(ground.origin.y, last.origin.y, 1);
    // Quest 1001 is completed and not yet claimed. Quest 1002 below has status 0, which is what
    // greys its button.
    EXPECT_TRUE(info->isClaimable());
    EXPECT_TRUE(info->getClaimButton()->isBright());

    // Another quest on the same screen: redrawn at once, greyed, one line.
    info = detailOf(1002);
    EXPECT_EQ(info->getQuestId(), 1002);
    EXPECT_EQ(info->getRewardRows().size(), 1u);
    EXPECT_FALSE(info->isClaimable());
    EXPECT_FALSE(info->getClaimButton()->isBright());
    tapNode(info->getClaimButton());
    EXPECT_TRUE(takeSent().empty()) << "a greyed button sends nothing";
}

TEST_F(TaskDetailTest, AClaimFromTheDetailReturnsToTheRefreshedListAndARefusalStaysAndOpensNothingLater) {
    shown();
    TaskDetailInfoLayer* info = detailOf(1001);
    ASSERT_NE(info, nullptr);
    // The handler is called directly, past the button, so it is the layer's own claiming state
    // that must stop the second call.
    info->onClaimButtonClicked(1001);
    info->onClaimButtonClicked(1001);
    EXPECT_EQ(takeSent(), std::vector<std::string>{"gcr"});
    refuse("egcr");
    EXPECT_FALSE(info->isClaiming());
    // A claim made elsewhere later only refreshes this quest.
    engine::NotificationCenter::getInstance().postNotification("ui_quest_info_updated");
    frames();
    EXPECT_NE(screenAt(TaskDetailLayer::kTag), nullptr);
    EXPECT_TRUE(takeSent().empty());

    info->onClaimButtonClicked(1001);
    EXPECT_EQ(takeSent(), std::vector<std::string>{"gcr"});
    // With a claim pending, the same kind of update now closes the detail and brings the quest
    // screen back.
    receive("egcr", sampleList());
    frames(3);
    EXPECT_EQ(screenAt(TaskDetailLayer::kTag), nullptr);
    auto* quests = dynamic_cast<TaskLayer*>(screenAt(TaskLayer::kTag));
    ASSERT_NE(quests, nullptr);
    // The return goes through the usual opening, which asks for the list even though the claim's
    // answer has just brought one.
    EXPECT_EQ(takeSent(), std::vector<std::string>{"gql"}) << "the quest screen asks again";
}

}  // namespace
