// The queue panel's taps: folding, free finish, alliance help and the
// speed-up chooser with their answers, refusals and time-outs, the march
// rows, and the idle and locked slots.
#include <gtest/gtest.h>

#include "Controller/LogController.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "QueuePanelStage.h"
#include "View/Common/BoostLayer.h"
#include "View/Item/ItemPurchaseLayer.h"
#include "View/World/WorldMapLayer.h"
#include "ui/Button.h"

namespace {

// Milliseconds, the unit of now() and of the start and end times handed to the queues below.
constexpr int64_t kMinute = 60000;

// Fixture that names a row by its type and its queue's id, as in button(1, 11) for the builder's
// queue 11. Taps go through the panel's own onClick, so the tests see both whether a tap was taken
// and what it set off.
class QueuePanelTapsTest : public QueuePanelStage {
protected:
    // Looked up anew on each call, because a row can leave the panel between two steps. The row
    // has to exist: marked() and tapButton() use the result without a check.
    engine::Button* button(int type, int id) { return ui_get_child_button(rowWidget(type, id), "Button_bt1"); }
    // A request on its way is a child node of the button, and that node's data index tells which
    // kind of request it is. A button with no mark and a button marked for another kind both give
    // false.
    bool marked(int type, int id, int64_t index) {
        engine::Node* mark = button(type, id)->getChildByTag(QueuePanelWidget::kRequestMarkTag);
        return mark != nullptr && mark->getDataIndex() == index;
    }
    bool tapButton(int type, int id) { return panel_->onClick(tapOnNode(button(type, id))); }
    // A building whose builder has the time left.
    void builderWithTimeLeft(int64_t left) {
        // Queue 11 works on building 3, and the tests refer to both by these numbers.
        addBuilding(3, 101800, 1, 1);
        addBuildingQueue(11, 3, 1, now() - kMinute, now() + left);
        // Not yet helped, so the time left and the alliance decide what the button offers: 100000
        // or 200000 ms give the free finish, while ten minutes give alliance help to a member and
        // the speed-up to a player without an alliance.
        city()->getBuildingQueue(11)->setHelped(0);
    }
    BoostLayer* chooser() { return scene_->getBoostLayer(); }
    // Every row shown: the toggle tapped and the unfolding run to its end.
    void unfold() {
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(panel_->onClick(tapOnNode(panel_->getToggleBar())));
        // Ten frames of 0.03 s make 0.3 s, by which time the unfolding has to be over.
        frames(10, 0.03f);
        ASSERT_FALSE(panel_->isOpening());
    }
};

TEST_F(QueuePanelTapsTest, TapsOutsideTheRowsAreTakenOnlyOnThePanelsParts) {
    builderWithTimeLeft(10 * kMinute);
    // A queue without times is idle, which gives the panel the idle strip tapped below.
    addBuildingQueue(12, 0, 0, 0, 0);
    addPanel();
    frames();
    // The idle strip's own part, beside its slots.
    const engine::Vec2 strip = panel_->getIdleSection()->convertToWorldSpace(engine::Vec2(40, 35));
    EXPECT_TRUE(panel_->onClick(touchAt(strip.x, strip.y)));
    // The frame above the rows.
    const engine::Vec2 frame = panel_->getListFrame()->convertToWorldSpace(engine::Vec2(150, 400));
    EXPECT_TRUE(panel_->onClick(touchAt(frame.x, frame.y)));
    // This point lies off the panel, so the tap is left for whatever is beneath.
    EXPECT_FALSE(panel_->onClick(touchAt(500, 50)));
    panel_->setVisible(false);
    // The same button would take the tap if the panel were visible; hiding the panel refuses taps
    // on its children too.
    EXPECT_FALSE(panel_->onClick(tapOnNode(button(1, 11))));
}

TEST_F(QueuePanelTapsTest, FreeFinishIsSentOnceMarkedAndTheAnsweredRowLeaves) {
    builderWithTimeLeft(100000);
    addPanel();
    frames();
    // Makes sure that 100000 ms really puts the row in the free state, or the tap below would test
    // another offer.
    ASSERT_EQ(panel_->getQueueInfos()[0].colorType, QueueInfo::ColorFree);
    EXPECT_EQ(panel_->getFreeButton(), button(1, 11));
    EXPECT_TRUE(tapButton(1, 11));
    ASSERT_EQ(sent("bf").size(), 1u);
    EXPECT_EQ(sent("bf")[0].at("queueid").asInt(), 11);
    EXPECT_TRUE(marked(1, 11, QueuePanelWidget::kMarkFree));
    // The mark and the dimming go together: both appear when the request is sent, and both have to
    // go when it fails.
    EXPECT_FALSE(button(1, 11)->isBright());
    // The dimmed button takes no second tap.
    tapButton(1, 11);
    // Whether the second tap is taken is left open; what counts is that ten frames later there is
    // still one request and the mark has survived the row's refreshes.
    frames(10);
    EXPECT_EQ(sent("bf").size(), 1u);
    EXPECT_TRUE(marked(1, 11, QueuePanelWidget::kMarkFree));

    // The answer raises building 3 to level 2 and empties queue 11 by setting its status, building
    // and times to zero. That alone has to remove the row.
    deliver("ebf", {{"building", engine::ValueMap{{"id", 3}, {"itemid", 101800}, {"level", 2}, {"status", 0},
                                                  {"pos", 3}, {"uid", "lord-1"}}},
                    {"queue", engine::ValueMap{{"id", 11}, {"status", 0}, {"building_id", 0}, {"type", 0},
                                               {"starttime", "0"}, {"endtime", "0"}}}});
    EXPECT_TRUE(panel_->getQueueInfos().empty());
    EXPECT_EQ(rowWidget(1, 11), nullptr);
    // The answer already ended the job, so the panel must not send a request of its own for the
    // same queue.
    EXPECT_TRUE(sent("bc").empty());
}

TEST_F(QueuePanelTapsTest, ARefusedFreeFinishGivesTheButtonBackOnEveryKindOfFailure) {
    // Each entry brings about one failure after the same tap. The time-out sends no answer at all
    // and just lets 31 frames of one second go by.
    const struct {
        const char* what;
        std::function<void(QueuePanelTapsTest&)> fail;
    } cases[] = {
        {"error answer", [](QueuePanelTapsTest&) { deliver("ebf", {{"response_status", 400}, {"error_code", 7}}); }},
        {"reload answer", [](QueuePanelTapsTest&) { deliver("ebf", {{"response_status", 300}}); }},
        {"time-out", [](QueuePanelTapsTest&) { frames(31, 1.0f); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Set up again on each pass, so every case starts with 200000 ms left whatever the one
        // before did to the queue.
        builderWithTimeLeft(200000);
        // The panel is made on the first pass only; the same panel then has to recover from each
        // failure in turn.
        if (panel_ == nullptr) addPanel();
        frames();
        ASSERT_TRUE(tapButton(1, 11));
        ASSERT_TRUE(marked(1, 11, QueuePanelWidget::kMarkFree));
        c.fail(*this);
        // The job itself goes on after a failure, so the row has to stay, and the checks below
        // need its button.
        ASSERT_NE(rowWidget(1, 11), nullptr);
        EXPECT_FALSE(marked(1, 11, QueuePanelWidget::kMarkFree));
        EXPECT_TRUE(button(1, 11)->isBright());
    }
}

TEST_F(QueuePanelTapsTest, TheErrorOfAnotherRequestLeavesTheFreeFinishWaiting) {
    builderWithTimeLeft(200000);
    addPanel();
    frames();
    ASSERT_TRUE(tapButton(1, 11));
    ASSERT_TRUE(marked(1, 11, QueuePanelWidget::kMarkFree));
    // These are error answers to other commands. A panel that took any error for its own would
    // free the button while its request is still out.
    for (const char* other : {"ebu", "ecah", "ebc"}) {
        deliver(other, {{"response_status", 400}, {"error_code", 7}});
        EXPECT_TRUE(marked(1, 11, QueuePanelWidget::kMarkFree)) << other;
    }
    // The tap is still taken, so it does not fall through to what lies beneath, but it sends
    // nothing.
    EXPECT_TRUE(tapButton(1, 11));
    EXPECT_EQ(sent("bf").size(), 1u) << "the free finish still out is not sent twice";
    // The same error under the free finish's own command does release the button.
    deliver("ebf", {{"response_status", 400}, {"error_code", 7}});
    EXPECT_FALSE(marked(1, 11, QueuePanelWidget::kMarkFree));
    EXPECT_TRUE(button(1, 11)->isBright());
}

TEST_F(QueuePanelTapsTest, AFreeFinishItsCheckRefusesShowsOneMessageAndKeepsTheButton) {
    builderWithTimeLeft(100000);
    addPanel();
    frames();
    // The queue still points at building 3, which is now gone, so the check made before sending
    // has nothing to finish.
    city()->getBuilding(3)->setStatus(-1);
    city()->getBuildings().erase(3);
    frames();
    // A refused tap counts as taken all the same; the player gets the message in place of a
    // request.
    ASSERT_TRUE(tapButton(1, 11));
    EXPECT_TRUE(sent("bf").empty());
    EXPECT_EQ(errors_, 1);
    EXPECT_FALSE(marked(1, 11, QueuePanelWidget::kMarkFree));
    EXPECT_TRUE(button(1, 11)->isBright());
}

TEST_F(QueuePanelTapsTest, AllianceHelpIsAskedWithTheQueueTypeAndARefusalGivesTheButtonBack) {
    // Being in an alliance is what turns the button of an unhelped queue into a call for help.
    AllianceDataManager::getInstance()->setAllianceId("al1");
    builderWithTimeLeft(10 * kMinute);
    addResearchQueue(21, 20000, 1, now() - 2 * kMinute, now() + kMinute);
    city()->getResearchQueue(21)->setHelped(0);
    setHospitalQueue(51, 1, now() - 3 * kMinute, now() + kMinute);
    user()->getHospitalQueue()->setHelped(0);
    addPanel();
    frames();
    unfold();
    // The queue type sent is not always the row's type: the hospital is row type 5 but asks with
    // queue type 4.
    const struct {
        int type;
        int id;
        int queueType;
    } cases[] = {{1, 11, 1}, {2, 21, 2}, {5, 51, 4}};
    int asked = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        ASSERT_TRUE(tapButton(c.type, c.id));
        // The record of sent requests keeps growing, so the expected count rises by one with each
        // row, and back() is the newest.
        ASSERT_EQ(sent("cah").size(), static_cast<size_t>(++asked));
        EXPECT_EQ(sent("cah").back().at("queue_type").asInt(), c.queueType);
        EXPECT_EQ(sent("cah").back().at("queue_id").asInt(), c.id);
        EXPECT_TRUE(marked(c.type, c.id, QueuePanelWidget::kMarkHelp));
        // The notification names no queue. One row at a time is waiting here, so it is clear which
        // button has to come back.
        engine::ValueMap refused{{"flag", false}};
        engine::NotificationCenter::getInstance().postNotification("ui_call_alliance_help_ok", &refused);
        EXPECT_FALSE(marked(c.type, c.id, QueuePanelWidget::kMarkHelp));
        EXPECT_TRUE(button(c.type, c.id)->isBright());
    }
    // Granted: the mark stays until the row offers something else.
    ASSERT_TRUE(tapButton(1, 11));
    engine::ValueMap granted{{"flag", true}};
    engine::NotificationCenter::getInstance().postNotification("ui_call_alliance_help_ok", &granted);
    frames();
    EXPECT_TRUE(marked(1, 11, QueuePanelWidget::kMarkHelp));
    // Once the queue counts as helped, the row no longer offers help, and only then does the mark
    // of a granted request go.
    city()->getBuildingQueue(11)->setHelped(1);
    frames();
    EXPECT_FALSE(marked(1, 11, QueuePanelWidget::kMarkHelp));
    EXPECT_TRUE(button(1, 11)->isBright());
    // The alliance id lives in a singleton and would otherwise change what the buttons offer in
    // later tests.
    AllianceDataManager::getInstance()->setAllianceId("");
}

TEST_F(QueuePanelTapsTest, TheSpeedUpChooserOpensWithTheQueueItsTypeAndTitle) {
    builderWithTimeLeft(10 * kMinute);
    addResearchQueue(21, 20000, 1, now() - 2 * kMinute, now() + kMinute);
    setForgeQueue(31, 1, now() - 3 * kMinute, now() + kMinute);
    addTrainingQueue(41, 1, now() - 4 * kMinute, now() + kMinute);
    setHospitalQueue(51, 1, now() - 5 * kMinute, now() + kMinute);
    addTrapQueue(61, 1, now() - 6 * kMinute, now() + kMinute);
    addMarch(71, 1, now() - 7 * kMinute, now() + kMinute);
    const int64_t taskEnd = now() + kMinute;
    for (int kind : {QueueInfo::DailyTaskRow, QueueInfo::AllianceTaskRow, QueueInfo::VipTaskRow}) {
        // The task's id is ten times its row type, so row 8 holds task 80, as the table below
        // expects. The start differs by a second per kind while the end is shared.
        setTimedTasks(kind, {{kind * 10, 1, taskEnd - 8 * kMinute - kind * 1000, taskEnd}});
    }
    addPanel();
    frames();
    unfold();
    // Row type and chooser type differ for most rows: training is row 4 but type 3, a march is row
    // 7 but type 5. The three task rows share type 7, so only their titles tell them apart.
    const struct {
        int type;
        int id;
        int queueType;
        const char* title;
    } cases[] = {{1, 11, 1, "201800"}, {2, 21, 2, "201801"}, {3, 31, 6, "201806"}, {4, 41, 3, "201803"},
                 {5, 51, 4, "201804"}, {6, 61, 9, "201805"}, {7, 71, 5, "201802"}, {8, 80, 7, "201807"},
                 {9, 90, 7, "201808"}, {10, 100, 7, "201809"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        // A fresh chooser each time: one that still awaits its item list
        // hears no second opening.
        scene_->closeBoostLayer();
        frames(2);
        // Checked first because tapButton() would use a missing row.
        ASSERT_NE(rowWidget(c.type, c.id), nullptr);
        ASSERT_TRUE(tapButton(c.type, c.id));
        EXPECT_EQ(chooser()->getQueueType(), c.queueType);
        EXPECT_EQ(chooser()->getTitleKey(), c.title);
        EXPECT_FALSE(chooser()->isKeepOpen());
        ASSERT_NE(chooser()->getQueue(), nullptr);
        EXPECT_EQ(chooser()->getQueue()->getId(), c.id);
    }
    // The loop ends with the VIP task row, so the chooser must now hold the very queue the panel
    // keeps for it.
    EXPECT_EQ(chooser()->getQueue(), panel_->getVipTaskQueue());
    EXPECT_TRUE(chooser()->isVisible());
    // No queue here has been helped, but without an alliance every button speeds up instead of
    // asking for help.
    EXPECT_TRUE(sent("cah").empty());
}

TEST_F(QueuePanelTapsTest, MarchRowsRecallShowTheMapOrTheRallyByState) {
    int wars = 0;
    engine::ValueMap war;
    // Counts the notifications and keeps the parameters of the latest one in war.
    count("ui_alliance_war_detail_show", &wars, &war);
    addPanel();
    // The rows below are put in by hand, so the panel's own frame update must not run and
    // rearrange them.
    panel_->unscheduleUpdate();
    panel_->setVisible(true);
    // Rows by hand, as the stationed and rally marches may be shown.
    auto rowFor = [&](int id, int type) {
        std::shared_ptr<MarchQueue> march = addMarch(id, type, now() - kMinute, now() + kMinute);
        // Derived from the id so that the war opened can be traced to its row: march 2 gives war
        // 502.
        march->setWarId(500 + id);
        QueueInfo info = panel_->getQueueInfo(*march);
        info.buttonKey = "B100002";
        engine::Widget* row = panel_->getQueueWidget(info);
        // Places count from zero, so the size less one is the last place.
        panel_->updateQueue(row, info, static_cast<int>(panel_->getQueueWidgets().size()) - 1, 0, false);
        return row;
    };
    engine::Widget* helped = rowFor(1, 21);
    engine::Widget* leader = rowFor(2, 16);
    engine::Widget* walking = rowFor(3, 15);
    engine::Widget* marching = rowFor(4, 1);
    engine::Widget* gathering = rowFor(5, 5);
    // The target tile and server are set after the row was built; the tap at the end has to read
    // them from the march.
    user()->getMarchQueue(5)->setEndX(60);
    user()->getMarchQueue(5)->setEndY(70);
    user()->getMarchQueue(5)->setEndServerId(8);
    auto buttonOf = [](engine::Widget* row) { return ui_get_child_widget(row, "Button_bt1"); };
    // A point near the row's left end, away from its button, so that the tap counts as one on the
    // row itself.
    auto rowSpot = [&](engine::Widget* row) { return touchAt(row->convertToWorldSpace(engine::Vec2(20, 25)).x,
                                                             row->convertToWorldSpace(engine::Vec2(20, 25)).y); };
    WorldMapLayer* map = scene_->getWorldMapLayer();
    ASSERT_NE(map, nullptr);
    // Whether the tap took the player to the world map; back to the city after.
    auto toMap = [&] {
        // Read before switching back, so each check starts from the city and cannot pass on an
        // earlier tap's account.
        const bool shown = scene_->getSceneMode() == MainScene::World;
        scene_->switchToCityMode();
        return shown;
    };

    // Stationed: the button recalls at once; the row moves the map only once it is built.
    ASSERT_EQ(map->getBackgroundLayer(), nullptr);
    panel_->onMarchQueueClicked(helped, tapOnNode(buttonOf(helped)));
    ASSERT_EQ(sent("rt").size(), 1u);
    EXPECT_EQ(sent("rt")[0].at("queueid").asInt(), 1);
    // With the map's background not built there is nothing to move, so the tap sets no target and
    // stays in the city.
    panel_->onMarchQueueClicked(helped, rowSpot(helped));
    EXPECT_FALSE(map->hasTarget());
    EXPECT_FALSE(toMap());

    // Waiting in a rally: its button too opens the alliance war.
    panel_->onMarchQueueClicked(leader, tapOnNode(buttonOf(leader)));
    EXPECT_EQ(wars, 1);
    EXPECT_EQ(war.at("war_id").asInt(), 502);
    EXPECT_FALSE(toMap());
    // Walking to the rally: the map.
    panel_->onMarchQueueClicked(walking, tapOnNode(buttonOf(walking)));
    EXPECT_TRUE(toMap());
    // On its way: the button speeds up, the row shows the map.
    panel_->onMarchQueueClicked(marching, tapOnNode(buttonOf(marching)));
    EXPECT_EQ(chooser()->getQueueType(), BoostLayer::MARCH);
    EXPECT_EQ(chooser()->getQueue()->getId(), 4);
    EXPECT_FALSE(toMap());
    panel_->onMarchQueueClicked(marching, rowSpot(marching));
    EXPECT_TRUE(toMap());
    // Still the one recall from the stationed march; none of the taps since has sent another.
    EXPECT_EQ(sent("rt").size(), 1u);

    // Once the map's sheets are in, a gathering row centres it on the target tile.
    frames(2);
    ASSERT_NE(map->getBackgroundLayer(), nullptr);
    panel_->onMarchQueueClicked(gathering, rowSpot(gathering));
    ASSERT_TRUE(map->hasTarget());
    EXPECT_FLOAT_EQ(map->getTarget().x, 60);
    EXPECT_FLOAT_EQ(map->getTarget().y, 70);
    // The third coordinate of the target carries the server id.
    EXPECT_FLOAT_EQ(map->getTarget().z, 8);
}

TEST_F(QueuePanelTapsTest, IdleSlotsLeadToTheirBuildingAndLockedSlotsToTheUnlockItems) {
    // With these two functions open, the strip shows the locked second builder and second research
    // slots, types 101 and 102.
    FunctionDesc::addFunctionDesc({{"id", "second_build_queue"}, {"open", 1}});
    FunctionDesc::addFunctionDesc({{"id", "second_research_queue"}, {"open", 1}});
    addBuilding(2, 100400, 1, 0, 2);
    addBuilding(7, 100100, 1, 0, 7);
    // A training queue without times is idle and gets a slot of its own.
    addTrainingQueue(41, 0, 0, 0);
    addPanel();
    frames();
    std::vector<int> types;
    for (const QueueInfo& info : panel_->getIdleQueueInfos()) types.push_back(info.type);
    // The order matters as well: the locked slots come before the idle queue.
    ASSERT_EQ(types, (std::vector<int>{101, 102, 4}));

    EXPECT_TRUE(panel_->onClick(tapOnNode(idleWidget(4, 41))));
    EXPECT_EQ(openedBuilding(), 2);
    // Closes the building's screen so that the next slot is tapped on a clear panel.
    scene_->closeUILayers();
    frames();

    EXPECT_TRUE(panel_->onClick(tapOnNode(idleWidget(101))));
    ASSERT_EQ(alerts_.size(), 1u);
    EXPECT_EQ(alerts_[0].titleKey, "W10007");
    EXPECT_EQ(alerts_[0].message, "W60017");
    EXPECT_EQ(alerts_[0].buttonKey, "B100197");
    // Runs what the alert's button would run, without tapping the alert.
    ASSERT_TRUE(alerts_[0].action());
    EXPECT_EQ(LogController::getInstance()->getRechargeSource(), 11);
    EXPECT_TRUE(alerts_.empty()) << "the answered alert closes";
    EXPECT_TRUE(panel_->onClick(tapOnNode(idleWidget(102))));
    ASSERT_EQ(alerts_.size(), 1u);
    EXPECT_EQ(alerts_[0].titleKey, "W10008");
    EXPECT_EQ(alerts_[0].message, "W60018");

    // Holding a builder's unlock item: its purchase screen.
    user()->addItem({{"id", 1}, {"uid", "lord-1"}, {"item_id", 1035003}, {"item_nums", 1}});
    EXPECT_TRUE(panel_->onClick(tapOnNode(idleWidget(101))));
    EXPECT_EQ(scene_->getItemPurchaseLayer()->getPurchaseKind(), 9);
    EXPECT_TRUE(scene_->getItemPurchaseLayer()->isVisible());
    // The one alert is that of slot 102, left open above; with the item in hand, slot 101 raises
    // none.
    EXPECT_EQ(alerts_.size(), 1u);
    scene_->closeUILayers();
    frames();

    // An idle research queue opens the academy.
    addResearchQueue(21, 0, 0, 0, 0);
    frames();
    EXPECT_TRUE(panel_->onClick(tapOnNode(idleWidget(2, 21))));
    EXPECT_EQ(openedBuilding(), 7);
}

}  // namespace

namespace {

// Two builders share the panel, and the refusal concerns queue 13 alone, so the help request of
// queue 11 must keep its mark.
TEST_F(QueuePanelTapsTest, AnotherRowsRefusalLeavesAWaitingRequestAlone) {
    AllianceDataManager::getInstance()->setAllianceId("al1");
    builderWithTimeLeft(10 * kMinute);
    // A second builder whose completion its check refuses (no job in hand).
    addBuilding(5, 101800, 1, 0, 4);
    // With 1000 ms left this job runs out during the frames below, while queue 11 still has ten
    // minutes.
    addBuildingQueue(13, 5, 1, now() - 2 * kMinute, now() + 1000);
    addPanel();
    frames();
    ASSERT_TRUE(tapButton(1, 11));
    ASSERT_TRUE(marked(1, 11, QueuePanelWidget::kMarkHelp));
    frames(90);  // builder 13 ends; its refusal shows once
    EXPECT_EQ(errors_, 1);
    EXPECT_TRUE(marked(1, 11, QueuePanelWidget::kMarkHelp));
    AllianceDataManager::getInstance()->setAllianceId("");
}

}  // namespace
