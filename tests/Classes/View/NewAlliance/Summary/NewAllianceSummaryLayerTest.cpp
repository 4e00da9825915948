// The alliance summary over the shipped layouts: both requests for the
// alliance shown under the spinner and dimmer, the table built only after
// both answers for that alliance, every end of the wait (answers, refusal,
// 30 s time-out), and the rows: members by 64-bit power with raw names,
// statistics with their formats and ranks.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../Shop/ShopHistoryStage.h"
#include "2d/ColorLayer.h"
#include "2d/Sprite.h"
#include "Logic/Alliance/AllianceManager.h"
#include "Logic/Notices.h"
#include "Plugin/ExtensionHandler.h"
#include "Plugin/SFSClient.h"
#include "View/NewAlliance/Summary/NewAllianceSummaryLayer.h"
#include "View/NewAlliance/Summary/NewAllianceSummaryTableViewLayer.h"
#include "View/NewAlliance/Summary/NewAllianceSummaryWidget.h"
#include "View/RequestWait.h"
#include "core/Clock.h"
#include "ui/TableView.h"

namespace comment_test {
namespace {

struct Power {
    std::string nickname;
    long long power;
};

// The answers as they come over the wire, each taking the request it answers.
void answerOverTheWire(const std::string& code, const engine::ValueMap& params) {
    ExtensionHandler::getInstance()->handle({{"cmd", engine::Value(code)}, {"params", engine::Value(params)}});
}

void answerMembers(const std::string& allianceId) {
    answerOverTheWire("egaml", {{"alliance_id", allianceId}, {"alliance_member_list", engine::ValueVector{}}});
}

void answerStatistics(const std::string& allianceId, const std::vector<Power>& powers,
                      const engine::ValueMap& statistics = {}) {
    engine::ValueVector list;
    for (const Power& p : powers) {
        list.push_back(engine::ValueMap{{"id", "u-" + p.nickname}, {"nickname", p.nickname}, {"power", p.power}});
    }
    answerOverTheWire("egas", {{"alliance_id", allianceId}, {"statistics", statistics}, {"power_list", list}});
}

// The server's refusal of a request for that alliance.
engine::ValueMap refusalFor(const std::string& allianceId) {
    engine::ValueMap refusal = kRefusal;
    refusal["alliance_id"] = allianceId;
    return refusal;
}

// A refusal as it comes over the wire, under the answer code of its request.
void refuseOverTheWire(const std::string& command, const engine::ValueMap& params) {
    answerOverTheWire("e" + command, params);
    engine::Director::getInstance().step(0.0f);
}

using Row = AllianceSummaryTableInfo;

class NewAllianceSummaryLayerTest : public ShopHistoryStage {
protected:
    NewAllianceSummaryLayer* open(const std::string& allianceId) {
        if (screen == nullptr) {
            screen = NewAllianceSummaryLayer::create();
            EXPECT_NE(screen, nullptr);
            scene_->addChild(screen, 1155);
        }
        screen->updateSummary(allianceId);
        return screen;
    }
    bool waiting() const {
        return screen->isSelfRequesting() && screen->getSpinner() != nullptr && screen->getDimmer()->isVisible();
    }
    bool idle() const {
        return !screen->isSelfRequesting() && screen->getSpinner() == nullptr && !screen->getDimmer()->isVisible();
    }
    std::size_t spinners() const {
        std::size_t count = 0;
        for (engine::Node* child : screen->getChildren()) {
            if (dynamic_cast<engine::Sprite*>(child) != nullptr && child->getLocalZOrder() == 2147473647) ++count;
        }
        return count;
    }
    const std::vector<Row>& rows() const { return screen->getTable()->getRows(); }

    NewAllianceSummaryLayer* screen = nullptr;
};

TEST_F(NewAllianceSummaryLayerTest, AsksForBothListsOfTheAllianceAndWaitsForBothAnswers) {
    open("a9");
    EXPECT_EQ(sent("gaml"), (std::vector<std::string>{"alliance_id=a9 "}));
    EXPECT_EQ(sent("gas"), (std::vector<std::string>{"alliance_id=a9 "}));
    EXPECT_TRUE(waiting());
    frames(2);
    EXPECT_FLOAT_EQ(screen->getSpinner()->getRotation(), 60.0f);

    // The statistics first: the page still waits for the member list.
    answerStatistics("a9", {{"Ann", 10}});
    director().step(0.0f);
    EXPECT_TRUE(waiting());
    EXPECT_EQ(screen->getTable(), nullptr);
    // A second copy of the same answer counts once.
    answerStatistics("a9", {{"Ann", 10}});
    director().step(0.0f);
    EXPECT_TRUE(screen->isMembersPending());

    answerMembers("a9");
    director().step(0.0f);
    EXPECT_TRUE(idle());
    ASSERT_NE(screen->getTable(), nullptr);
    EXPECT_EQ(screen->getTable()->getAllianceId(), "a9");
    EXPECT_EQ(rows().size(), 3u + 1u + 21u + 16u);
}

TEST_F(NewAllianceSummaryLayerTest, AnswersForAnotherAllianceDoNotEndTheWait) {
    open("a1");
    open("a2");
    EXPECT_EQ(spinners(), 1u);
    answerMembers("a1");
    answerStatistics("a1", {{"Old", 1}});
    director().step(0.0f);
    EXPECT_TRUE(waiting());
    EXPECT_EQ(screen->getTable(), nullptr);
    answerMembers("a2");
    answerStatistics("a2", {{"New", 2}});
    director().step(0.0f);
    EXPECT_TRUE(idle());
    ASSERT_NE(screen->getTable(), nullptr);
    EXPECT_EQ(rows()[1].label, "New");
}

TEST_F(NewAllianceSummaryLayerTest, EveryEndOfTheWaitFreesThePageAndKeepsTheRowsShown) {
    struct Case {
        const char* name;
        std::function<void()> end;
        const char* firstMember;
    };
    const Case cases[] = {
        {"both answered", [] {
             answerStatistics("a5", {{"Fresh", 9}});
             answerMembers("a5");
         }, "Fresh"},
        {"member list refused", [] { refuseOverTheWire("gaml", refusalFor("a5")); }, "Kept"},
        {"statistics refused", [] { refuseOverTheWire("gas", kRefusal); }, "Kept"},
        {"timed out", [] {
             engine::Clock::advance(30 * 1000);
             frames(1);
         }, "Kept"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A connection of its own: the last case's requests asked again await no answer on it.
        SFSClient::getInstance()->disconnect();
        screen = nullptr;
        AllianceDataManager::getInstance()->resetAllData();
        open("a5");
        answerStatistics("a5", {{"Kept", 1}});
        answerMembers("a5");
        director().step(0.0f);
        ASSERT_NE(screen->getTable(), nullptr);
        transport_.clear();
        open("a5");
        EXPECT_TRUE(waiting());
        c.end();
        director().step(0.0f);
        frames(1);
        EXPECT_TRUE(idle());
        EXPECT_EQ(rows()[1].label, c.firstMember);
        // The page works again: the next opening asks for both once more.
        open("a5");
        EXPECT_EQ(sent("gaml").size(), 2u);
        EXPECT_EQ(sent("gas").size(), 2u);
        screen->removeFromParent();
    }
}

// Another screen asks for the same lists: a refusal naming another alliance,
// one that names no request, or one of a list already answered leaves this
// page waiting; the refusal of a request it still waits for ends it.
TEST_F(NewAllianceSummaryLayerTest, OnlyARefusalOfItsOwnWaitingRequestEndsTheWait) {
    for (const char* command : {"gaml", "gas"}) {
        SCOPED_TRACE(command);
        // A connection of its own: the other list of the last round awaits no answer on it.
        SFSClient::getInstance()->disconnect();
        open("a5");
        ASSERT_TRUE(waiting());
        refuseOverTheWire(command, refusalFor("a6"));
        refuseOverTheWire("casn", kRefusal);
        // The handler's own notice, naming neither a request nor an alliance.
        engine::ValueMap bare = kRefusal;
        engine::NotificationCenter::getInstance().postNotification(
            command == std::string("gaml") ? notice::kUiGetAllianceMemberListError
                                           : notice::kUiGetAllianceStatisticsError,
            &bare);
        director().step(0.0f);
        EXPECT_TRUE(waiting());
        refuseOverTheWire(command, kRefusal);
        EXPECT_TRUE(idle());
    }
    // The member list came: a later refusal of a member list is another's.
    SFSClient::getInstance()->disconnect();
    open("a5");
    answerMembers("a5");
    director().step(0.0f);
    refuseOverTheWire("gaml", kRefusal);
    EXPECT_TRUE(waiting());
    refuseOverTheWire("gas", refusalFor("a5"));
    EXPECT_TRUE(idle());
    // Another screen asked for the same alliance's members first: the first
    // refusal naming nothing is that earlier request's, the next the page's.
    for (const char* command : {"gaml", "gas"}) {
        SCOPED_TRACE(command);
        SFSClient::getInstance()->disconnect();
        if (command == std::string("gaml")) {
            AllianceManager::getInstance()->doGetAllianceMemberList("a5");
        } else {
            AllianceManager::getInstance()->doGetAllianceStatistics("a5");
        }
        open("a5");
        ASSERT_TRUE(waiting());
        refuseOverTheWire(command, kRefusal);
        EXPECT_TRUE(waiting());
        refuseOverTheWire(command, kRefusal);
        EXPECT_TRUE(idle());
    }
}

TEST_F(NewAllianceSummaryLayerTest, MembersAreOrderedByTheirFullPowerThenByName) {
    open("a3");
    answerStatistics("a3", {{"bo", 2000000000LL}, {"Zed", 3000000000LL}, {"Al", 2000000000LL}, {"135400", 5}});
    answerMembers("a3");
    director().step(0.0f);
    ASSERT_NE(screen->getTable(), nullptr);
    const std::vector<Row>& all = rows();
    ASSERT_GE(all.size(), 5u);
    EXPECT_EQ(all[0].type, Row::Title);
    EXPECT_EQ(all[0].titleKey, "135074");
    const std::vector<std::string> names{all[1].label, all[2].label, all[3].label, all[4].label};
    EXPECT_EQ(names, (std::vector<std::string>{"Zed", "Al", "bo", "135400"}));
    EXPECT_EQ(all[1].value, "3,000,000,000");
    EXPECT_EQ(all[4].index, 3);
    // The stored list keeps the order.
    EXPECT_EQ(AllianceDataManager::getInstance()->getStatistics("a3")->getMemberPowers()[0].nickname, "Zed");

    // Drawn rows: a nickname that reads like a key stays raw; stripes on even indexes.
    engine::TableView* view = screen->getTable()->getTableView();
    auto drawn = [&](int i) {
        return dynamic_cast<NewAllianceSummaryWidget*>(screen->getTable()->tableCellAtIndex(view, i)->getChildByTag(100));
    };
    NewAllianceSummaryWidget* title = drawn(0);
    ASSERT_NE(title, nullptr);
    EXPECT_NE(title->getTitleWidget(), nullptr);
    EXPECT_EQ(title->getLineWidget(), nullptr);
    EXPECT_EQ(textOf(title->getTitleWidget(), "Label_5"), "Members");
    EXPECT_EQ(textOf(drawn(4)->getLineWidget(), "Label_7"), "135400");
    EXPECT_FALSE(shown(drawn(4)->getLineWidget(), "Image_6"));
    EXPECT_TRUE(shown(drawn(1)->getLineWidget(), "Image_6"));
    EXPECT_FALSE(shown(drawn(2)->getLineWidget(), "Image_6"));
    EXPECT_EQ(textOf(drawn(5)->getTitleWidget(), "Label_5"), "Statistics");
    EXPECT_EQ(textOf(drawn(6)->getLineWidget(), "Label_7"), "Kills");
    EXPECT_EQ(screen->getTable()->tableCellSizeForIndex(view, 0).height, 60.0f);
    EXPECT_EQ(screen->getTable()->tableCellSizeForIndex(view, 1).height, 40.0f);
}

TEST_F(NewAllianceSummaryLayerTest, StatisticAndRankRowsCarryTheirFormats) {
    open("a4");
    answerStatistics("a4", {},
                     {{"kills", 1234567LL}, {"kills_rate", 12.5}, {"battle_rate", 2500.0}, {"kill_monster", 7LL},
                      {"rank_power", 1234}, {"rank_kills", 0}, {"rank_kill_monster", 3}});
    answerMembers("a4");
    director().step(0.0f);
    ASSERT_NE(screen->getTable(), nullptr);
    const std::vector<Row>& all = rows();
    ASSERT_EQ(all.size(), 3u + 21u + 16u);
    struct Case {
        std::size_t at;
        const char* label;
        const char* value;
        int index;
    };
    const Case cases[] = {
        {2, "135050", "1,234,567", 0},   // kills
        {5, "135053", "12.5", 3},        // kills rate, plain below 1,000
        {9, "135057", "2.5K", 7},        // battle rate, compact
        {22, "135071", "7", 20},         // monsters
        {24, "135072", "1,234", 0},      // power rank
        {25, "135050", "Not ranked", 1}, // no kills rank
        {39, "135071", "3", 15},         // monster rank
    };
    EXPECT_EQ(all[0].titleKey, "135074");
    EXPECT_EQ(all[1].titleKey, "135075");
    EXPECT_EQ(all[23].titleKey, "135076");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.at);
        EXPECT_EQ(all[c.at].type, Row::Info);
        EXPECT_EQ(all[c.at].label, c.label);
        EXPECT_EQ(all[c.at].value, c.value);
        EXPECT_EQ(all[c.at].index, c.index);
    }
}

}  // namespace
}  // namespace comment_test
