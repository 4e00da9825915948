// The alliance membership on the whole road: the login answer fills the
// player's membership, the member list the server sends is stored, and after
// a logout a second account sees nothing of the first one's alliance data;
// the server's refusal of its member list reaches the waiting screen as the
// list's error notice. The test thread plays both the worker pump and the GL
// thread.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Data/Alliance/AllianceDataManager.h"
#include "Data/Alliance/AllianceMember.h"
#include "Data/GameUser.h"
#include "HostControl.h"
#include "Logic/Account/AccountManager.h"
#include "Logic/Alliance/AllianceManager.h"
#include "Plugin/SFSClient.h"
#include "RoadFixtures.h"
#include "RoadStage.h"
#include "ScriptedGameServer.h"

namespace {

class AllianceMembershipRoadTest : public road::RoadStage {
protected:
    void SetUp() override {
        startAccount("road-alliance-1");
        openView("alliance-membership-road");
        ASSERT_NE(AllianceManager::getInstance(), nullptr);
    }
    void TearDown() override {
        RoadTest::TearDown();
        GameUser::getInstance()->resetAllData();
    }

    // A logout, then the login of another account on the same server with
    // the scenario: the loading controller empties the player before every
    // login attempt.
    void logInAsAnotherAccount(const std::string& scenarioText) {
        client_->logoutAndDisconnect();
        GameUser::getInstance()->resetAllData();
        AccountManager::getInstance()->setAccountLoaded(false);
        host::Scenario scenario;
        std::string error;
        ASSERT_TRUE(scenario.loadText(scenarioText, error)) << error;
        server_.setScenario(scenario);
        rememberEndpoint(server_, "kingdom");
        road::GlPosts login({"loading_user_login_ok"});
        AccountManager::getInstance()->doLogin();
        ASSERT_TRUE(pumpUntil([&] { return login.has("loading_user_login_ok"); })) << HostControl::posted();
    }

    static AllianceDataManager* alliance() { return AllianceDataManager::getInstance(); }
};

}  // namespace

TEST_F(AllianceMembershipRoadTest, TheLoginFillsTheMembershipAndAnotherAccountSeesNoneOfIt) {
    ASSERT_NO_FATAL_FAILURE(logInOn(road::fixture("alliance_membership/first_account.json")));
    ASSERT_TRUE(alliance()->hasAlliance());
    EXPECT_EQ(alliance()->getMemberInfo()->getAllianceId(), "a1");
    EXPECT_EQ(alliance()->getMemberInfo()->getAlliancePrivilege(), 4);
    EXPECT_EQ(alliance()->getMemberInfo()->getContribution(), 120);

    // The member list of the player's alliance, asked and stored.
    {
        road::GlPosts posts({"ui_get_alliance_member_list_ok"});
        AllianceManager::getInstance()->doGetAllianceMemberList(alliance()->getMemberInfo()->getAllianceId());
        ASSERT_TRUE(pumpUntil([&] { return posts.has("ui_get_alliance_member_list_ok"); })) << HostControl::posted();
        ASSERT_EQ(received("gaml").size(), 1u);
        EXPECT_EQ(received("gaml")[0].at("alliance_id").asString(), "a1");
        EXPECT_EQ(alliance()->getMembers("a1")->size(), 2u);
        ASSERT_NE(alliance()->getMember("a1", "lord-1"), nullptr);
        EXPECT_EQ(alliance()->getMember("a1", "lord-1")->getPrivilege(), 5);
    }

    ASSERT_NO_FATAL_FAILURE(logInAsAnotherAccount(road::fixture("alliance_membership/second_account.json")));
    EXPECT_EQ(GameUser::getInstance()->getId(), "lord-8");
    EXPECT_FALSE(alliance()->hasAlliance());
    EXPECT_EQ(alliance()->getMemberInfo()->getAllianceId(), "");
    EXPECT_EQ(alliance()->getMemberInfo()->getAlliancePrivilege(), 0);
    EXPECT_EQ(alliance()->getMemberInfo()->getContribution(), 0);
    EXPECT_TRUE(alliance()->getMembers("a1")->empty());

    // The second account's member list is refused: the waiting screen hears
    // of it, and nothing is stored.
    road::GlPosts posts({"ui_get_alliance_member_list_ok", "ui_get_alliance_member_list_error", "logic_error_message"});
    AllianceManager::getInstance()->doGetAllianceMemberList("a1");
    ASSERT_TRUE(pumpUntil([&] { return posts.has("logic_error_message"); })) << HostControl::posted();
    EXPECT_EQ(posts.names(), (std::vector<std::string>{"ui_get_alliance_member_list_error", "logic_error_message"}));
    EXPECT_EQ(received("gaml").size(), 2u);
    EXPECT_TRUE(alliance()->getMembers("a1")->empty());
}
