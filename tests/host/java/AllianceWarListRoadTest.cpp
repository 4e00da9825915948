// The alliance war list on the whole road, over the scripted game server
// that takes, refuses or never answers the list request: the screen opened
// from the main scene asks for the attack list ("gawl") and subscribes
// ("swlu"); its wait ends on the answer, the refusal or after 30 s, and the
// tabs work again. On the accepted road a pushed war joins the list, an
// ended war makes it ask again, a tap on a war opens its detail, and closing
// ends the subscription. The test thread plays both the worker pump and the
// GL thread.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "Constants/ui/ui.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Data/GameUser.h"
#include "HostControl.h"
#include "Plugin/Kivo/AsyncImageLoader.h"
#include "View/MainSceneRegistry.h"
#include "View/NewAlliance/War/AllianceWarListTableViewLayer.h"
#include "View/NewAlliance/War/AllianceWarTabWidget.h"
#include "View/NewAlliance/War/NewAllianceWarDetailLayer.h"
#include "View/NewAlliance/War/NewAllianceWarLayer.h"
#include "View/Widget/Alliance/AllianceWarItemWidget.h"
#include "core/Director.h"
#include "core/NotificationCenter.h"

#include "RoadFixtures.h"
#include "RoadStage.h"

namespace {

using road::Answer;

// War 1 runs for an hour, war 2 ends a minute after the server's now; war 4 is a defence.
constexpr const char* kList = R"({"reply": [{"cmd": "egawl", "params": {"response_status": 200, "alliance_war_list": [
 {"id": 1, "type": 2, "att_alliance_id": "a1", "att_nickname": "Ann", "def_nickname": "Bob",
  "starttime": 1699999400000, "endtime": 1700003600000},
 {"id": 2, "type": 3, "att_alliance_id": "a1", "att_nickname": "Cy", "def_nickname": "Dee",
  "starttime": 1699999400000, "endtime": 1700000060000},
 {"id": 4, "type": 5, "att_alliance_id": "a9", "def_alliance_id": "a1", "starttime": 1699999400000,
  "endtime": 1700003600000}]}}]})";
constexpr const char* kRefused = R"({"reply": [{"cmd": "egawl", "params": {"response_status": 400, "response_c": 7}}]})";
constexpr const char* kSubscribed = R"({"reply": [{"cmd": "eswlu", "params": {"response_status": 200}}]})";
// The subscription answered, then a new rally pushed.
constexpr const char* kSubscribedWithPush = R"({"reply": [{"cmd": "eswlu", "params": {"response_status": 200}},
 {"cmd": "paw", "params": {"operation": "ADD", "war_id": 3, "war_data": {"id": 3, "type": 2,
  "att_alliance_id": "a1", "starttime": 1699999400000, "endtime": 1700003600000}}, "delay_ms": 50}]})";

constexpr int kClosing = AllianceWarItemWidget::MORE_INFO_ID;

class WarListRoadStage : public road::RoadStage {
protected:
    // The answer the server gives to the list request.
    virtual Answer listAnswer() const = 0;

    void SetUp() override {
        startAccount("road-alliance-war-list-1");
        openView("alliance-war-list-road");
        AllianceDataManager::getInstance()->resetAllData();
        ASSERT_NO_FATAL_FAILURE(logInOn(scenario(listAnswer())));
        joinAllianceAtServerNow();
        useShippedLayouts();
        ASSERT_NO_FATAL_FAILURE(openMainScene());
    }
    void TearDown() override {
        AllianceDataManager::getInstance()->resetAllData();
        RoadTest::TearDown();
        GameUser::getInstance()->resetAllData();
    }

    static std::string scenario(Answer answer) {
        std::string text = road::fixture("alliance_war_list/session.json");
        const char* list = answer == Answer::Accepted ? kList : answer == Answer::Refused ? kRefused : "{}";
        text = road::replaced(text, "\"@GAWL@\"", list);
        return road::replaced(text, "\"@SWLU@\"", answer == Answer::Accepted ? kSubscribedWithPush : kSubscribed);
    }
    NewAllianceWarLayer* openWars() {
        scene->showNewAllianceWarLayer();
        engine::NotificationCenter::getInstance().postNotification(UI_IMAGE_LOADED_EVENT);
        engine::Director::getInstance().step(0.02f);
        return dynamic_cast<NewAllianceWarLayer*>(scene->getChildByTag(NewAllianceWarLayer::kTag));
    }
    std::vector<int> tags(const char* code) const {
        std::vector<int> out;
        for (const engine::ValueMap& p : received(code)) out.push_back(p.at(code == std::string("gawl") ? "war_tag" : "type").asInt());
        return out;
    }
    static std::vector<int> rows(NewAllianceWarLayer* layer) {
        if (layer->getWarList() == nullptr) return {};
        return layer->getWarList()->getWarIds();
    }
    static AllianceWarItemWidget* rowOf(NewAllianceWarLayer* layer, int warId) {
        for (const auto& entry : layer->getWarList()->getVisibleItems()) {
            auto* row = dynamic_cast<AllianceWarItemWidget*>(entry.second);
            if (row != nullptr && row->getWarId() == warId) return row;
        }
        return nullptr;
    }
};

class AllianceWarListRoadTest : public WarListRoadStage, public ::testing::WithParamInterface<Answer> {
protected:
    Answer listAnswer() const override { return GetParam(); }
};

class AllianceWarListLiveRoadTest : public WarListRoadStage {
protected:
    Answer listAnswer() const override { return Answer::Accepted; }
};

TEST_P(AllianceWarListRoadTest, TheListWaitEndsAndTheTabsWorkAgain) {
    NewAllianceWarLayer* layer = openWars();
    ASSERT_NE(layer, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return received("swlu").size() == 1u; })) << HostControl::posted();
    EXPECT_EQ(tags("gawl"), std::vector<int>{0});
    EXPECT_EQ(received("gawl")[0].at("page").asInt(), 0);
    EXPECT_EQ(tags("swlu"), std::vector<int>{0});
    EXPECT_EQ(received("swlu")[0].at("alliance_id").asString(), "a1");
    ASSERT_NO_FATAL_FAILURE(endOfWait(GetParam(), [&] { return !layer->isLoading(); },
                                      [] { passTime(std::chrono::seconds(30)); }));
    EXPECT_EQ(layer->getSpinner(), nullptr);
    EXPECT_FALSE(layer->getDimLayer()->isVisible());
    if (GetParam() == Answer::Accepted) {
        EXPECT_EQ(rows(layer)[0], 1);
    } else {
        EXPECT_EQ(layer->getWarList(), nullptr);
    }

    // The defence tab, tapped through the view, asks again.
    engine::Widget* defence = ui_get_child_widget(layer->getTabBar()->getRoot(), "Panel_11");
    ASSERT_NO_FATAL_FAILURE(tapOn(ui_get_child_widget(defence, "Image_6")));
    ASSERT_TRUE(pumpUntil([&] { return received("gawl").size() == 2u; })) << HostControl::posted();
    EXPECT_EQ(tags("gawl"), (std::vector<int>{0, 1}));
    EXPECT_EQ(layer->getWarTag(), WAR_TAG_DEFENCE);
    if (GetParam() == Answer::Accepted) {
        ASSERT_TRUE(pumpUntil([&] { return !layer->isLoading(); })) << HostControl::posted();
        EXPECT_EQ(rows(layer), (std::vector<int>{4, kClosing}));
    }
}

TEST_F(AllianceWarListLiveRoadTest, PushesAndEndedWarsRefreshTheListAndATapOpensTheDetail) {
    NewAllianceWarLayer* layer = openWars();
    ASSERT_NE(layer, nullptr);
    // The list, then the pushed rally.
    ASSERT_TRUE(pumpUntil([&] { return rows(layer) == std::vector<int>{1, 2, 3, kClosing}; }))
        << HostControl::posted();
    road::GlPosts posts({"ui_alliance_war_list_refresh"});
    // War 2 ends: within ten frames the list drops it and is asked for again.
    passTime(std::chrono::seconds(61));
    ASSERT_TRUE(pumpUntil([&] { return received("gawl").size() == 2u; })) << HostControl::posted();
    EXPECT_TRUE(posts.has("ui_alliance_war_list_refresh"));
    EXPECT_EQ(rows(layer), (std::vector<int>{1, 3, kClosing}));
    ASSERT_TRUE(pumpUntil([&] { return !layer->isLoading(); })) << HostControl::posted();

    // A tap on war 1 opens its detail.
    AllianceWarItemWidget* row = rowOf(layer, 1);
    ASSERT_NE(row, nullptr);
    ASSERT_NO_FATAL_FAILURE(tapOn(row->getWarRow()));
    ASSERT_TRUE(pumpUntil([&] { return scene->getChildByTag(880) != nullptr; })) << HostControl::posted();
    auto* detail = dynamic_cast<NewAllianceWarDetailLayer*>(scene->getChildByTag(880));
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->getWarId(), 1);

    // Closing the list ends the subscription.
    scene->closeNewAllianceWarLayer();
    ASSERT_TRUE(pumpUntil([&] { return tags("swlu").size() >= 3u && tags("swlu").back() == 1; }))
        << HostControl::posted();
    EXPECT_EQ(scene->getChildByTag(NewAllianceWarLayer::kTag), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Answers, AllianceWarListRoadTest,
                         ::testing::Values(Answer::Accepted, Answer::Refused, Answer::Unanswered),
                         [](const ::testing::TestParamInfo<Answer>& info) { return road::answerName(info.param); });

}  // namespace
