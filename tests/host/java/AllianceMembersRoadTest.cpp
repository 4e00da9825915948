// The member screens of an alliance leader on the whole road, over the
// scripted game server that takes, refuses or never answers each request: a
// rank changed and a member expelled from the member list (after a granted
// one the list is asked again and regrouped), and the leadership handed over
// by the typed nickname on the transfer screen. Every wait ends on its
// answer, the refusal or after 30 s. The test thread plays both the worker
// pump and the GL thread.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "Data/Alliance/AllianceDataManager.h"
#include "Data/Alliance/AllianceMember.h"
#include "Data/GameUser.h"
#include "HostControl.h"
#include "ScriptedGameServer.h"
#include "View/MainSceneRegistry.h"
#include "View/NewAlliance/Manage/AllianceManageTransferLayer.h"
#include "View/NewAlliance/Member/NewAllianceMemberLayer.h"
#include "View/NewAlliance/NewAlliancePopupLayer.h"
#include "core/Director.h"
#include "ui/TextField.h"

#include "Touches.h"

#include "RoadFixtures.h"
#include "RoadStage.h"

namespace {

using road::Answer;

// Runs two scenes of an alliance leader, lord-7, once for each kind of server answer. The three
// member lists stand for the server's state at successive moments; scenario() puts one of them and
// the answers of the current parameter into the session fixture, which the scripted server then
// plays. The tests tap real widgets, check the request that reached the server, wait until the
// screen stops waiting, then compare the stored ranks and the shown rows. Data managers are
// singletons, so SetUp and TearDown empty them to keep one run's alliance out of the next.
constexpr const char* kBefore = R"([
 {"id": "lord-7", "nickname": "Ava", "privilege": 5, "power": 9000},
 {"id": "lord-1", "nickname": "bob", "privilege": 3, "power": 1200, "online": 1},
 {"id": "lord-3", "nickname": "Alice", "privilege": 3, "power": 800, "online": 1},
 {"id": "lord-2", "nickname": "Cy", "privilege": 1, "power": 50},
 {"id": "lord-4", "nickname": "Dee", "privilege": 2, "power": 70}])";
// After bob rose to rank 4.
constexpr const char* kRanked = R"([
 {"id": "lord-7", "nickname": "Ava", "privilege": 5, "power": 9000},
 {"id": "lord-1", "nickname": "bob", "privilege": 4, "power": 1200, "online": 1},
 {"id": "lord-3", "nickname": "Alice", "privilege": 3, "power": 800, "online": 1},
 {"id": "lord-2", "nickname": "Cy", "privilege": 1, "power": 50},
 {"id": "lord-4", "nickname": "Dee", "privilege": 2, "power": 70}])";
// And after Cy was expelled.
constexpr const char* kAfter = R"([
 {"id": "lord-7", "nickname": "Ava", "privilege": 5, "power": 9000},
 {"id": "lord-1", "nickname": "bob", "privilege": 4, "power": 1200, "online": 1},
 {"id": "lord-3", "nickname": "Alice", "privilege": 3, "power": 800, "online": 1},
 {"id": "lord-4", "nickname": "Dee", "privilege": 2, "power": 70}])";

// Builds the JSON the scripted server holds for one command. The accepted argument must be a
// complete JSON object, as it is pasted unquoted after "params"; with code "eakm" the text becomes
// {"reply": [{"cmd": "eakm", "params": {...}}]}.
std::string reply(Answer answer, const char* code, const char* accepted) {
    switch (answer) {
        case Answer::Accepted:
            return std::string(R"({"reply": [{"cmd": ")") + code + R"(", "params": )" + accepted + "}]}";
        // A refusal comes under the same cmd as a grant; only the params tell them apart.
        case Answer::Refused:
            return std::string(R"({"reply": [{"cmd": ")") + code + R"(", "params": {"response_status": 400, "response_c": 7}}]})";
        // An object without "reply" leaves the request without an answer, so the screen has to end
        // its wait by time.
        case Answer::Unanswered: return "{}";
    }
    // Reached only by a value outside the three enumerators; it keeps every path returning a
    // string.
    return "{}";
}

// GetParam() decides what the server does with each change, so one test body covers three outcomes
// and branches only where a grant differs from the other two.
class AllianceMembersRoadTest : public road::RoadStage, public ::testing::WithParamInterface<Answer> {
protected:
    // The alliance store is emptied before the login, so nothing that the login stores is lost.
    // The alliance is added afterwards with lord-7 as leader, matching privilege 5 in the member
    // lists, and the scene opens last, on data already in place.
    void SetUp() override {
        startAccount("road-alliance-members-1");
        openView("alliance-members-road");
        AllianceDataManager::getInstance()->resetAllData();
        // A fatal assertion inside a helper leaves only that helper; the wrapper is what stops
        // SetUp too.
        ASSERT_NO_FATAL_FAILURE(logInOn(scenario(kBefore)));
        // The difference is chosen so that client time plus it gives kServerNow, whatever the
        // machine's clock reads.
        GameUser::getInstance()->setTimeDiff(kServerNow - client_timestamp());
        AllianceDataManager::getInstance()->addAlianceData({{"id", "a1"}, {"name", "Iron"}, {"leader", "lord-7"}});
        useShippedLayouts();
        ASSERT_NO_FATAL_FAILURE(openMainScene());
        engine::Director::getInstance().step(0.02f);
    }
    void TearDown() override {
        AllianceDataManager::getInstance()->resetAllData();
        RoadTest::TearDown();
        GameUser::getInstance()->resetAllData();
    }

    // The placeholders are replaced together with their quotes: the fixture holds them as strings,
    // and an array or object has to take their place. The ${param...} marks stay in the text as
    // they are; they bear the names of request fields, target_id and privilege, that the tests
    // also check.
    static std::string scenario(const char* members) {
        const Answer answer = GetParam();
        std::string text = road::fixture("alliance_members/session.json");
        text = road::replaced(text, "\"@MEMBERS@\"", members);
        text = road::replaced(text, "\"@MAMP@\"",
                              reply(answer, "emamp",
                                    R"({"response_status": 200, "target_id": "${param.target_id}", "privilege": "${param.privilege}"})"));
        text = road::replaced(text, "\"@AKM@\"",
                              reply(answer, "eakm", R"({"response_status": 200, "target_id": "${param.target_id}", "flag": true})"));
        // A granted handover names the target as leader and puts lord-7 at privilege 1. It carries
        // no rank for the new leader, though the test expects 5 in the store.
        text = road::replaced(
            text, "\"@ATL@\"",
            reply(answer, "eatl",
                  R"({"response_status": 200, "alliance_info": {"id": "a1", "name": "Iron", "leader": "${param.target_id}"},
                   "alliance_member_info": {"id": "lord-7", "alliance_id": "a1", "privilege": 1}})"));
        return text;
    }
    // The server's member list from now on.
    void serveMembers(const char* members) {
        // The whole scenario is replaced, but the answers are built from the same parameter, so
        // only the member list changes.
        host::Scenario next;
        std::string error;
        ASSERT_TRUE(next.loadText(scenario(members), error)) << error;
        server_.setScenario(next);
    }

    // "id:rank" of the member rows in order.
    static std::vector<std::string> rows(const NewAllianceMemberTableViewLayer* table) {
        // Rows without isMember are skipped, so the result shows the members' order across the
        // rank groups. Bob at rank 4 gives "lord-1:4".
        std::vector<std::string> out;
        for (const AllianceMemberTableInfo& row : table->getRows()) {
            if (row.isMember) out.push_back(row.memberId + ":" + std::to_string(row.rank));
        }
        return out;
    }
    // The frame stepped after the tap lets the scene act on it before the caller looks for its
    // effect.
    void tapWidget(engine::Widget* root, const std::string& name) {
        engine::Widget* widget = ui_get_child_widget(root, name);
        ASSERT_NE(widget, nullptr) << name;
        stagefixture::tapThroughView(view, kHeight, widget);
        engine::Director::getInstance().step(0.02f);
    }
    // Searches only the items now visible, so the wanted row must be on screen; items of another
    // widget type are passed over.
    void tapAction(NewAllianceMemberLayer* layer, const std::string& memberId) {
        for (const auto& entry : layer->getTable()->getVisibleItems()) {
            auto* row = dynamic_cast<NewAllianceMemberWidget*>(entry.second);
            if (row != nullptr && row->getMemberId() == memberId) {
                tapWidget(row->getMemberWidget(), "Button_8");
                return;
            }
        }
        ADD_FAILURE() << "no row of " << memberId;
    }
    // The end of a rank or expulsion wait, then after a grant the list asked
    // again (the n-th "gaml") and regrouped.
    void endOfMemberWait(NewAllianceMemberLayer* layer, std::size_t lists) {
        // The last argument moves time on by 30 s, enough for an unanswered request to run out.
        ASSERT_NO_FATAL_FAILURE(endOfWait(GetParam(), [&] { return !layer->isRequestPending(); },
                                          [] { passTime(std::chrono::seconds(30)); }));
        EXPECT_EQ(layer->getSpinner(), nullptr);
        EXPECT_FALSE(layer->getDimLayer()->isVisible());
        // The argument lists is the total of "gaml" requests expected after a grant. Without one
        // no new list is asked: a call with 2 expects the count to stay at 1.
        if (GetParam() != Answer::Accepted) {
            EXPECT_EQ(received("gaml").size(), lists - 1);
            return;
        }
        // Both conditions are needed: the count rises when the request reaches the server, which
        // may be before the table has taken in the answer.
        ASSERT_TRUE(pumpUntil([&] {
            return received("gaml").size() == lists && !layer->getTable()->isRequestPending();
        })) << HostControl::posted();
    }
};

TEST_P(AllianceMembersRoadTest, ARankIsChangedAndAMemberExpelledFromTheMemberList) {
    NewAllianceMemberLayer* layer = scene->getNewAllianceMemberLayer();
    ASSERT_NE(layer, nullptr);
    layer->updateMembers("a1");
    scene->showNewAllianceMemberLayer();
    ASSERT_TRUE(pumpUntil([&] { return !layer->getTable()->isRequestPending(); })) << HostControl::posted();
    ASSERT_EQ(received("gaml").size(), 1u);
    EXPECT_EQ(received("gaml")[0].at("alliance_id").asString(), "a1");
    // Ranks run downwards, and within rank 3 Alice stands before bob, although the server lists
    // bob first and his power is higher.
    EXPECT_EQ(rows(layer->getTable()),
              (std::vector<std::string>{"lord-7:5", "lord-3:3", "lord-1:3", "lord-4:2", "lord-2:1"}));
    // Served before the tap, so that the list asked again after a grant already holds the new
    // rank. In the other two runs nobody asks for it.
    ASSERT_NO_FATAL_FAILURE(serveMembers(kRanked));

    // bob to rank 4.
    ASSERT_NO_FATAL_FAILURE(tapAction(layer, "lord-1"));
    // Kept for the expulsion below as well, which relies on the layer holding on to this panel
    // between two openings of the window.
    engine::Widget* panel = ui_get_child_widget(layer->getMemberWindow(), "Panel_t1");
    ASSERT_NO_FATAL_FAILURE(tapWidget(panel, "Button_7"));
    ASSERT_NE(layer->getRankWindow(), nullptr);
    ASSERT_NO_FATAL_FAILURE(tapWidget(ui_get_child_widget(layer->getRankWindow(), "Panel_lv"), "Panel_lv4"));
    ASSERT_NO_FATAL_FAILURE(tapWidget(layer->getRankWindow(), "Button_5"));
    ASSERT_TRUE(pumpUntil([&] { return received("mamp").size() == 1u; })) << HostControl::posted();
    EXPECT_EQ(received("mamp")[0].at("target_id").asString(), "lord-1");
    EXPECT_EQ(received("mamp")[0].at("privilege").asInt(), 4);
    ASSERT_NO_FATAL_FAILURE(endOfMemberWait(layer, 2));
    // Reads the store, not the rows: without a grant bob must still have rank 3.
    EXPECT_EQ(AllianceDataManager::getInstance()->getMember("a1", "lord-1")->getPrivilege(),
              GetParam() == Answer::Accepted ? 4 : 3);
    if (GetParam() == Answer::Accepted) {
        // At rank 4 bob leaves Alice's group and moves ahead of her.
        EXPECT_EQ(rows(layer->getTable()),
                  (std::vector<std::string>{"lord-7:5", "lord-1:4", "lord-3:3", "lord-4:2", "lord-2:1"}));
    }
    ASSERT_NO_FATAL_FAILURE(serveMembers(kAfter));

    // Cy expelled.
    ASSERT_NO_FATAL_FAILURE(tapAction(layer, "lord-2"));
    ASSERT_NO_FATAL_FAILURE(tapWidget(panel, "Button_8"));
    // The expulsion is confirmed through the window that getRankWindow() returns, with the same
    // button name as the rank change.
    ASSERT_NO_FATAL_FAILURE(tapWidget(layer->getRankWindow(), "Button_5"));
    ASSERT_TRUE(pumpUntil([&] { return received("akm").size() == 1u; })) << HostControl::posted();
    EXPECT_EQ(received("akm")[0].at("target_id").asString(), "lord-2");
    // A granted run has asked for the list at opening, after the rank change and now, which makes
    // 3. Otherwise 2 is passed, so the check again expects the single first request.
    ASSERT_NO_FATAL_FAILURE(endOfMemberWait(layer, GetParam() == Answer::Accepted ? 3 : 2));
    if (GetParam() == Answer::Accepted) {
        EXPECT_EQ(rows(layer->getTable()), (std::vector<std::string>{"lord-7:5", "lord-1:4", "lord-3:3", "lord-4:2"}));
    } else {
        // Neither change was granted, so the rows are those of the opening list.
        EXPECT_EQ(rows(layer->getTable()),
                  (std::vector<std::string>{"lord-7:5", "lord-3:3", "lord-1:3", "lord-4:2", "lord-2:1"}));
        // The windows work again: a second expulsion goes out.
        ASSERT_NO_FATAL_FAILURE(tapAction(layer, "lord-2"));
        ASSERT_NO_FATAL_FAILURE(tapWidget(panel, "Button_8"));
        ASSERT_NO_FATAL_FAILURE(tapWidget(layer->getRankWindow(), "Button_5"));
        ASSERT_TRUE(pumpUntil([&] { return received("akm").size() == 2u; })) << HostControl::posted();
    }
}

// Needs the manage layer shown first, then the transfer layer filled and shown above it; a grant
// must close both, any other outcome must leave the transfer layer usable.
TEST_P(AllianceMembersRoadTest, TheLeadershipIsHandedOverByTheTypedNickname) {
    scene->showNewAllianceManageLayer();
    engine::Director::getInstance().step(0.02f);
    AllianceManageTransferLayer* layer = scene->getAllianceManageTransferLayer();
    ASSERT_NE(layer, nullptr);
    layer->updateMembers("a1");
    scene->showAllianceManageTransferLayer();
    ASSERT_TRUE(pumpUntil([&] { return !layer->isWaiting(); })) << HostControl::posted();
    AllianceManageTransferMemberList* list = layer->getList();
    std::vector<std::string> listed;
    for (const auto& row : list->getRows()) listed.push_back(row.memberId);
    // Sorted by id, so the check covers who is listed and not in which order. The leader, lord-7,
    // is absent.
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(listed, (std::vector<std::string>{"lord-1", "lord-2", "lord-3", "lord-4"}));

    // Looks up bob's row and the popup afresh on each call, so it can be played again after a
    // failed attempt. Its assertions leave only the lambda, hence the wrapper at each call.
    const auto handOverToBob = [&](const std::string& typed) {
        AllianceManageTransferMemberWidget* bob = nullptr;
        for (const auto& entry : list->getVisibleItems()) {
            auto* row = dynamic_cast<AllianceManageTransferMemberWidget*>(entry.second);
            if (row != nullptr && row->getInfo().memberId == "lord-1") bob = row;
        }
        ASSERT_NE(bob, nullptr);
        stagefixture::tapThroughView(view, kHeight, bob->getRowLayout());
        engine::Director::getInstance().step(0.02f);
        auto* popup = dynamic_cast<NewAlliancePopupLayer*>(scene->getChildByTag(screen_tag::kNewAlliancePopupLayer));
        ASSERT_NE(popup, nullptr);
        ASSERT_EQ(popup->getWindowKind(), NewAlliancePopupLayer::kKindLeaderTransfer);
        popup->getTextField()->setString(typed);
        stagefixture::Touches touches(kHeight);
        // The click is handed straight to the popup with a touch placed on the confirm button,
        // unlike the row tap, which goes through the view.
        popup->onClick(touches.onNode(popup->getTypedConfirmButton()));
        engine::Director::getInstance().step(0.02f);
    };
    // The spaces around the name are deliberate input: the request must still go out, aimed at
    // lord-1.
    ASSERT_NO_FATAL_FAILURE(handOverToBob(" bob "));
    ASSERT_TRUE(pumpUntil([&] { return received("atl").size() == 1u; })) << HostControl::posted();
    EXPECT_EQ(received("atl")[0].at("target_id").asString(), "lord-1");
    ASSERT_NO_FATAL_FAILURE(endOfWait(GetParam(), [&] { return !list->isWaiting(); },
                                      [] { passTime(std::chrono::seconds(30)); }));
    if (GetParam() == Answer::Accepted) {
        // The layers may go some frames after the wait ends, so their removal is pumped for. The
        // return below then keeps list, which belongs to the removed screen, from being used.
        ASSERT_TRUE(pumpUntil([&] {
            return scene->getChildByTag(screen_tag::kAllianceManageTransferLayer) == nullptr &&
                   scene->getChildByTag(screen_tag::kNewAllianceManageLayer) == nullptr;
        })) << HostControl::posted();
        EXPECT_EQ(AllianceDataManager::getInstance()->getMember("a1", "lord-1")->getPrivilege(), 5);
        EXPECT_EQ(AllianceDataManager::getInstance()->getMemberInfo()->getAlliancePrivilege(), 1);
        return;
    }
    EXPECT_EQ(list->getSpinner(), nullptr);
    EXPECT_NE(scene->getChildByTag(screen_tag::kAllianceManageTransferLayer), nullptr);
    // The list works again: the hand-over may be tried once more.
    ASSERT_NO_FATAL_FAILURE(handOverToBob("bob"));
    ASSERT_TRUE(pumpUntil([&] { return received("atl").size() == 2u; })) << HostControl::posted();
}

// The lambda turns each answer into the suffix of the test name, which must be unique within the
// suite.
INSTANTIATE_TEST_SUITE_P(Answers, AllianceMembersRoadTest,
                         ::testing::Values(Answer::Accepted, Answer::Refused, Answer::Unanswered),
                         [](const ::testing::TestParamInfo<Answer>& info) { return road::answerName(info.param); });

}  // namespace
