// The alliance answers on the whole road: the war list, the server's war
// pushes, a help answer and a disbanded rally travel from the scripted game
// server through the Java host, the Android transport and the response
// registry that the alliance manager filled, and reach the alliance store
// and the player's marches. The test thread plays both the worker pump and
// the GL thread.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "Data/Alliance/AllianceDataManager.h"
#include "Data/Alliance/AllianceHelpData.h"
#include "Data/GameUser.h"
#include "Data/World/MarchQueue.h"
#include "HostControl.h"
#include "Logic/Alliance/AllianceManager.h"
#include "base/Value.h"

#include "RoadFixtures.h"
#include "RoadStage.h"

namespace {

class AllianceWarRoadTest : public road::RoadStage {
protected:
    void SetUp() override {
        startAccount("road-alliance-war-1");
        openView("alliance-war-road");
        ASSERT_NE(AllianceManager::getInstance(), nullptr);
        AllianceDataManager::getInstance()->resetAllData();
        ASSERT_NO_FATAL_FAILURE(logInOn(road::withJoinZoneAnswer(road::fixture("alliance_war/session.json"))));
        joinAllianceAtServerNow();
    }
    void TearDown() override {
        AllianceDataManager::getInstance()->resetAllData();
        RoadTest::TearDown();
        GameUser::getInstance()->resetAllData();
    }
    static std::set<int> wars() {
        std::set<int> ids;
        for (const auto& entry : *AllianceDataManager::getInstance()->getAllianceWarDatas()) ids.insert(entry.first);
        return ids;
    }
};

TEST_F(AllianceWarRoadTest, TheWarListAndItsPushesReachTheStore) {
    road::GlPosts posts({"ui_get_alliance_war_ok", "ui_alliance_war_data_added", "ui_allliane_war_data_deleted"});
    AllianceManager::getInstance()->doGetAllianceWarList(0, WAR_TAG_ATTACK);
    ASSERT_TRUE(pumpUntil([&] { return posts.has("ui_allliane_war_data_deleted"); })) << HostControl::posted();
    EXPECT_EQ(received("gawl").size(), 1u);
    // The list, then the pushed new war, then the pushed end of the defence.
    EXPECT_EQ(posts.names(), (std::vector<std::string>{"ui_get_alliance_war_ok", "ui_alliance_war_data_added",
                                                        "ui_allliane_war_data_deleted"}));
    EXPECT_EQ(wars(), (std::set<int>{1, 3}));
    ASSERT_NE(AllianceDataManager::getInstance()->getAllianceWarData(3), nullptr);
    EXPECT_EQ(AllianceDataManager::getInstance()->getAllianceWarData(3)->getType(), 3);
}

TEST_F(AllianceWarRoadTest, AHelpAnswerRefreshesTheHelpPage) {
    road::GlPosts posts({"ui_get_alliance_help_list_ok", "ui_do_alliance_help_ok", "ui_info_event"});
    AllianceManager::getInstance()->doAllianceHelp(71, 0);
    ASSERT_TRUE(pumpUntil([&] { return posts.has("ui_info_event"); })) << HostControl::posted();
    ASSERT_EQ(received("dah").size(), 1u);
    EXPECT_EQ(received("dah")[0].at("help_id").asInt(), 71);
    EXPECT_EQ(posts.names(),
              (std::vector<std::string>{"ui_get_alliance_help_list_ok", "ui_do_alliance_help_ok", "ui_info_event"}));
    EXPECT_EQ(posts.last("ui_info_event")->at("name").asString(), "ui_do_alliance_help_ok");
    const auto page = AllianceDataManager::getInstance()->getHelpPageData();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getContribution(), 40);
    EXPECT_EQ(page->getContributionMax(), 500);
    EXPECT_EQ(page->getContributionCountdown(), 1700090000000LL);
    ASSERT_EQ(page->getPage(0).size(), 2u);
    EXPECT_EQ(page->getPage(0)[0]->getNickname(), "Ana");
    EXPECT_EQ(page->getPage(0)[0]->getHelp(), 3);
    EXPECT_TRUE(page->hasHelp());
}

TEST_F(AllianceWarRoadTest, ADisbandedRallyGivesThePlayerHisMarchBack) {
    road::GlPosts posts({"ui_march_queues_updated", "ui_dismiss_alliance_troops_ok"});
    AllianceManager::getInstance()->doDismissAllianceTroops(1);
    ASSERT_TRUE(pumpUntil([&] { return posts.has("ui_dismiss_alliance_troops_ok"); })) << HostControl::posted();
    ASSERT_EQ(received("atd").size(), 1u);
    EXPECT_EQ(received("atd")[0].at("warid").asInt(), 1);
    EXPECT_EQ(posts.names(), (std::vector<std::string>{"ui_march_queues_updated", "ui_dismiss_alliance_troops_ok"}));
    const auto march = GameUser::getInstance()->getMarchQueue(61);
    ASSERT_NE(march, nullptr);
    EXPECT_EQ(march->getStatus(), 1);
}

}  // namespace
