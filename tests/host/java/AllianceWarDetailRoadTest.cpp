// The detail of a rally on the whole road, over the scripted game server: the
// screen asks for the war's member marches ("gawd") and subscribes to its
// changes ("swdu"), lists the rally's places, and the unlock window opened
// from a locked place sends the unlock for the alliance ("eatml"), which the
// server takes, refuses or never answers. The wait ends on the answer, the
// refusal or after 30 s, and the window's button works again. The test
// thread plays both the worker pump and the GL thread.
#include <gtest/gtest.h>

#include "TableReset.h"

#include <chrono>
#include <string>
#include <vector>

#include "Config/Item/ItemConfig.h"
#include "Config/Item/ItemDesc.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Data/GameUser.h"
#include "HostControl.h"
#include "ScriptedGameServer.h"
#include "View/MainSceneRegistry.h"
#include "View/NewAlliance/War/AllianceWarDetailTableViewLayer.h"
#include "View/NewAlliance/War/NewAllianceWarDetailLayer.h"
#include "View/Widget/Alliance/AllianceWarSlotWidget.h"
#include "2d/ColorLayer.h"
#include "core/Director.h"

#include "RoadFixtures.h"
#include "RoadStage.h"

namespace {

using road::Answer;

constexpr int kWar = 7;
constexpr int kItem = 1000060;

std::string marchesReply(Answer answer) {
    switch (answer) {
        case Answer::Accepted: return road::fixture("alliance_war_detail/gawd_ok.json");
        case Answer::Refused:
            return R"({"reply": [{"cmd": "egawd", "params": {"response_status": 400, "response_c": 7}}]})";
        case Answer::Unanswered: return "{}";
    }
    return "{}";
}

std::string unlockReply(Answer answer) {
    switch (answer) {
        case Answer::Accepted:
            return R"({"reply": [{"cmd": "eeatml", "params": {"response_status": 200, "flag": 1}}]})";
        case Answer::Refused:
            return R"({"reply": [{"cmd": "eeatml", "params": {"response_status": 400, "response_c": 7}}]})";
        case Answer::Unanswered: return "{}";
    }
    return "{}";
}

class AllianceWarDetailRoadTest : public road::RoadStage, public ::testing::WithParamInterface<Answer> {
protected:
    void SetUp() override {}
    // The session with the marches answered as given and the unlock answered by the test's answer.
    void start(Answer marches) {
        startAccount("road-alliance-war-detail-1");
        openView("alliance-war-detail-road");
        AllianceDataManager::getInstance()->resetAllData();
        std::string text = road::fixture("alliance_war_detail/session.json");
        text = road::replaced(text, "\"@GAWD@\"", marchesReply(marches));
        text = road::replaced(text, "\"@EATML@\"", unlockReply(GetParam()));
        ASSERT_NO_FATAL_FAILURE(logInOn(text));
        GameUser::getInstance()->setTimeDiff(kServerNow - client_timestamp());
        AllianceDataManager::getInstance()->addAlianceData({{"id", "a1"}, {"name", "Iron"}, {"leader", "lord-2"}});
        ItemDesc::addItemDesc({{"id", kItem}, {"name", "key_item"}, {"description", "key_desc"}, {"icon", "key_icon"}});
        ItemConfig::addItemConfig({{"id", kItem}, {"price", 250}});
        GameUser::getInstance()->addItem({{"id", 1}, {"uid", "lord-7"}, {"item_id", kItem}, {"item_nums", 1}});
        useShippedLayouts();
        ASSERT_NO_FATAL_FAILURE(openMainScene());
        engine::Director::getInstance().step(0.02f);
    }
    void TearDown() override {
        emptyTablesAtTheEngineReset();
        AllianceDataManager::getInstance()->resetAllData();
        RoadTest::TearDown();
        GameUser::getInstance()->resetAllData();
    }
};

TEST_P(AllianceWarDetailRoadTest, TheMarchesWaitEndsOnItsAnswer) {
    ASSERT_NO_FATAL_FAILURE(start(GetParam()));
    NewAllianceWarDetailLayer* detail = scene->getNewAllianceWarDetailLayer();
    ASSERT_NE(detail, nullptr);
    detail->updateWarDetail(kWar);
    scene->showNewAllianceWarDetailLayer();
    ASSERT_TRUE(pumpUntil([&] { return detail->getTable() != nullptr; })) << HostControl::posted();
    AllianceWarDetailTableViewLayer* table = detail->getTable();
    // Before the pump brings the answer in: a quick answer may end the wait
    // in the frames that deliver the request.
    EXPECT_TRUE(table->isWaiting());
    ASSERT_TRUE(pumpUntil([&] { return received("gawd").size() == 1u; })) << HostControl::posted();
    ASSERT_NO_FATAL_FAILURE(endOfWait(GetParam(), [&] { return !table->isWaiting(); },
                                      [] { passTime(std::chrono::seconds(30)); }));
    EXPECT_EQ(table->getSpinner(), nullptr);
    EXPECT_FALSE(table->getMask()->isVisible());
    // Only an answer brings the war and its places.
    EXPECT_EQ(table->getSlotCodes().size(), GetParam() == Answer::Accepted ? 4u : 0u);
}

TEST_P(AllianceWarDetailRoadTest, ALockedPlaceIsUnlockedForTheAlliance) {
    ASSERT_NO_FATAL_FAILURE(start(Answer::Accepted));
    NewAllianceWarDetailLayer* detail = scene->getNewAllianceWarDetailLayer();
    ASSERT_NE(detail, nullptr);
    detail->updateWarDetail(kWar);
    scene->showNewAllianceWarDetailLayer();
    ASSERT_TRUE(pumpUntil([&] { return detail->getTable() != nullptr && !detail->getTable()->isWaiting(); }))
        << HostControl::posted();
    ASSERT_EQ(received("gawd").size(), 1u);
    EXPECT_EQ(received("gawd")[0].at("warid").asInt(), kWar);
    EXPECT_EQ(received("gawd")[0].at("page").asInt(), 0);
    ASSERT_TRUE(pumpUntil([&] { return received("swdu").size() == 1u; })) << HostControl::posted();
    EXPECT_EQ(received("swdu")[0].at("type").asInt(), 0);
    EXPECT_EQ(received("swdu")[0].at("war_id").asInt(), kWar);
    AllianceWarDetailTableViewLayer* table = detail->getTable();
    EXPECT_EQ(table->getSlotCodes(),
              (std::vector<int32_t>{AllianceWarSlotWidget::UNLOCKED_SLOT, AllianceWarSlotWidget::UNLOCKED_SLOT,
                                    AllianceWarSlotWidget::UNLOCKED_SLOT, AllianceWarSlotWidget::LOCKED_SLOT}));

    // The locked row's button opens the unlock offer of place 4 (one item, owned).
    AllianceWarSlotWidget* lockedRow = nullptr;
    for (const auto& entry : table->getVisibleItems()) {
        auto* row = dynamic_cast<AllianceWarSlotWidget*>(entry.second);
        if (row != nullptr && row->getSlotIndex() == 3) lockedRow = row;
    }
    ASSERT_NE(lockedRow, nullptr);
    ASSERT_NO_FATAL_FAILURE(tapOn(lockedRow->getRoot(), "Button_15"));
    ASSERT_NE(detail->getWindow(), nullptr);
    ASSERT_TRUE(detail->getWindow()->isVisible());
    EXPECT_EQ(detail->getSlotNumber(), 4);
    engine::Widget* panel = ui_get_child_widget(detail->getWindow(), "Panel_t5");
    // The tap alone: the wait starts with it, and a quick answer may end it in
    // the frames that deliver the request.
    ASSERT_NO_FATAL_FAILURE(tapOnly(panel, "Button_9"));
    EXPECT_TRUE(detail->isUnlockPending());
    ASSERT_TRUE(pumpUntil([&] { return received("eatml").size() == 1u; })) << HostControl::posted();
    EXPECT_EQ(received("eatml")[0].at("warid").asInt(), kWar);
    EXPECT_EQ(received("eatml")[0].at("slot_type").asInt(), 0);

    ASSERT_NO_FATAL_FAILURE(endOfWait(GetParam(), [&] { return !detail->isUnlockPending(); },
                                      [] { passTime(std::chrono::seconds(30)); }));
    EXPECT_EQ(detail->getUnlockSpinner(), nullptr);
    if (GetParam() == Answer::Accepted) {
        EXPECT_FALSE(detail->getWindow()->isVisible());
        return;
    }
    // The window stays and its button sends again.
    EXPECT_TRUE(detail->getWindow()->isVisible());
    ASSERT_NO_FATAL_FAILURE(tapOn(panel, "Button_9"));
    ASSERT_TRUE(pumpUntil([&] { return received("eatml").size() == 2u; })) << HostControl::posted();
}

INSTANTIATE_TEST_SUITE_P(Answers, AllianceWarDetailRoadTest,
                         ::testing::Values(Answer::Accepted, Answer::Refused, Answer::Unanswered),
                         [](const ::testing::TestParamInfo<Answer>& info) { return road::answerName(info.param); });

}  // namespace
