// The trade hall's building screen: in an alliance it asks for the member
// list once at a time, waits with a spinner over a dark mask that ends on the
// answer, a refusal or the time-out, and lists the other members by name;
// outside an alliance it shows the join-alliance window.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "AlertWindows.h"
#include "SimpleBuildingStage.h"
#include "Constants/ui/text.h"
#include "2d/ColorLayer.h"
#include "2d/Sprite.h"
#include "Data/Alliance/AllianceMember.h"
#include "Constants/ui/widget_util.h"
#include "Data/GlobalData.h"
#include "View/Building/Alliance/BuildingTradeHallLayer.h"
#include "View/Building/JoinAllianceWindowWidget.h"
#include "Controller/WindowController.h"
#include "Data/Village.h"
#include "View/MainSceneRegistry.h"
#include "View/NewAlliance/Member/NewAllianceCaravanLayer.h"
#include "ui/TableCell.h"
#include "ui/TableView.h"

namespace {

using engine::Value;
using engine::ValueMap;
using simple_building_test::SimpleStage;

// Drives the hall through its requests and answers. openHall puts building 13 on the stage, sentOf
// shows what went out, answer and answerMembers play the server's replies, and the small readers
// (names, waiting, idle, rowOf, caravanLord) turn the screen's state into values that can be
// compared. The alliance id, the own player and the village live in singletons, so a test that
// changes them does it before openHall, since the hall picks its content while it opens. Time
// moves only by step and advance.
class TradeHallScreenTest : public SimpleStage {
protected:
    // The reset comes before the ids are set, so each test starts from alliance "a1" and player
    // "me" whatever ran earlier. "me" matters for the lists: the member with that id is the one
    // the hall leaves out.
    void SetUp() override {
        SimpleStage::SetUp();
        AllianceDataManager::getInstance()->resetAllData();
        AllianceDataManager::getInstance()->setAllianceId("a1");
        GameUser::getInstance()->setId("me");
    }
    // The singletons outlive a test, so an alliance or player data left here would reach the next
    // one. The base class tears down last because it was set up first.
    void TearDown() override {
        GlobalData::purge();
        AllianceDataManager::getInstance()->resetAllData();
        SimpleStage::TearDown();
    }
    BuildingTradeHallLayer* openHall() { return childOf<BuildingTradeHallLayer>(open(13)); }

    // Builds the record of one member as the answer carries it. It has no coordinates and no world
    // server id; the tests that start help insert those before answering.
    static ValueMap member(const std::string& id, const std::string& name, int rank = 1) {
        return {{"id", id}, {"nickname", name}, {"privilege", rank}, {"head", 3}};
    }
    static void answerMembers(std::initializer_list<ValueMap> members) {
        answer("egaml", {{"alliance_id", "a1"}, {"alliance_member_list", Value(listOf(members))}});
    }
    // Keeps the order of the hall's list, so one comparison checks both who is listed and how they
    // are sorted.
    static std::vector<std::string> names(const BuildingTradeHallLayer* hall) {
        std::vector<std::string> out;
        for (const auto& m : hall->getMembers()) out.push_back(m->getNickname());
        return out;
    }
    // The flag, the spinner hanging under this hall and the visible mask must all agree. idle
    // below is not the plain opposite: with the flag cleared but the spinner left over, both
    // return false, so a wait that ended halfway fails either check.
    static bool waiting(const BuildingTradeHallLayer* hall) {
        return hall->isWaiting() && hall->getSpinner() != nullptr && hall->getSpinner()->getParent() == hall &&
               hall->getMaskLayer()->isVisible();
    }
    static bool idle(const BuildingTradeHallLayer* hall) {
        return !hall->isWaiting() && hall->getSpinner() == nullptr && !hall->getMaskLayer()->isVisible();
    }
    // The row widget of the table showing the member, or null.
    static engine::Widget* rowOf(BuildingTradeHallLayer* hall, const std::string& id) {
        // Searches only the cells that are in the table now and skips those without an item
        // widget. Null therefore means that no live row carries the id, which is how the test
        // shows that "me" has no row.
        for (engine::Node* cell : hall->getTableView()->getContainer()->getChildren()) {
            auto* row = dynamic_cast<engine::Widget*>(cell->getChildByTag(TableViewLayer::kItemTag));
            if (row != nullptr && row->getTextDataId() == id) return row;
        }
        return nullptr;
    }
    // The lord the caravan screen was opened for, or "" while none is shown.
    std::string caravanLord() {
        // A caravan screen that was never made and one that is hidden both give "", so a test can
        // compare a single string before and after a tap.
        auto* caravan = dynamic_cast<NewAllianceCaravanLayer*>(scene->getChildByTag(screen_tag::kNewAllianceCaravanLayer));
        return caravan != nullptr && caravan->isVisible() ? caravan->getLordId() : std::string();
    }
};

TEST_F(TradeHallScreenTest, OpeningAsksForTheMembersOnceAndListsTheOthersByNameWhenTheyArrive) {
    BuildingTradeHallLayer* hall = openHall();
    ASSERT_NE(hall, nullptr);
    EXPECT_EQ(textOf(hall->getTipWidget(), "Label_3"), "F_TRADE");
    // The tip hangs from the top border, above the table's first row.
    EXPECT_FLOAT_EQ(hall->getTipWidget()->getPositionY(), building_test::kViewHeight - getBuildingChildLayerTopBorder());
    ASSERT_EQ(sentOf("gaml").size(), 1u);
    EXPECT_EQ(sentOf("gaml")[0].getParams().at("alliance_id").asString(), "a1");
    EXPECT_TRUE(waiting(hall));
    EXPECT_EQ(hall->getSpinner()->getLocalZOrder(), 2147473647);
    EXPECT_EQ(hall->getMaskLayer()->getOpacity(), 175);
    const float before = hall->getSpinner()->getRotation();
    step();
    // The spinner turns 30 degrees a step and wraps only above 360. From 330 it goes to 360 and
    // stays there; from 340 it would reach 370, so 340 - 330 = 10 is expected.
    EXPECT_FLOAT_EQ(hall->getSpinner()->getRotation(), before + 30 > 360 ? before - 330 : before + 30);

    // A second refresh while waiting sends nothing.
    hall->updateBuilding(store()->getBuilding(13));
    // The count is still the one request of the opening, because a hall that waits does not ask
    // again.
    EXPECT_EQ(sentOf("gaml").size(), 1u);

    // The two names that are equal apart from case arrive as bob, Bob and are expected as Bob,
    // bob. The order of arrival therefore does not settle the tie; the two records also differ in
    // id and privilege.
    answerMembers({member("u2", "bob"), member("me", "Me"), member("u3", "Bob", 4), member("u4", "alice")});
    EXPECT_TRUE(idle(hall));
    EXPECT_EQ(names(hall), (std::vector<std::string>{"alice", "Bob", "bob"}));
    engine::Widget* bob = rowOf(hall, "u3");
    ASSERT_NE(bob, nullptr);
    auto* item = dynamic_cast<BuildingTradeHallItemWidget*>(bob);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(textOf(item->getRoot(), "Label_5"), "Bob");
    EXPECT_EQ(titleOf(item->getRoot(), "Button_6"), game::ui::getText("B100224"));
    EXPECT_EQ(item->getRoot()->getTextDataId(), "u3");
    EXPECT_EQ(rowOf(hall, "me"), nullptr);
    const std::string dump = scene->dump();
    EXPECT_NE(dump.find("BuildingTradeHallLayer"), std::string::npos) << dump;
    EXPECT_NE(dump.find("\"alice\""), std::string::npos) << dump;

    // The next refresh asks again.
    hall->updateBuilding(store()->getBuilding(13));
    EXPECT_EQ(sentOf("gaml").size(), 2u);
    EXPECT_TRUE(waiting(hall));
}

TEST_F(TradeHallScreenTest, ARefusalEndsTheWaitAndKeepsTheList) {
    BuildingTradeHallLayer* hall = openHall();
    ASSERT_NE(hall, nullptr);
    // Gives the hall a list before the refusal, so that the check at the end can tell a kept list
    // from one that was never filled.
    answerMembers({member("u2", "bob")});
    hall->updateBuilding(store()->getBuilding(13));
    ASSERT_TRUE(waiting(hall));
    // The refusal of another request (a help asked elsewhere) is not this one's.
    answer("ecah", {{"response_status", 500}, {"error_code", 1}});
    EXPECT_TRUE(waiting(hall));
    hall->updateBuilding(store()->getBuilding(13));
    // One request came from the opening and one from the first refresh; the refresh made during
    // the wait added none.
    EXPECT_EQ(sentOf("gaml").size(), 2u) << "the list still out is not asked for twice";
    answer("egaml", {{"response_status", 500}, {"error_code", 1}});
    EXPECT_TRUE(idle(hall));
    EXPECT_EQ(names(hall), (std::vector<std::string>{"bob"}));
    // Free to ask again.
    hall->updateBuilding(store()->getBuilding(13));
    EXPECT_EQ(sentOf("gaml").size(), 3u);
}

TEST_F(TradeHallScreenTest, AnUnansweredRequestGivesUpAfterThirtySeconds) {
    BuildingTradeHallLayer* hall = openHall();
    ASSERT_NE(hall, nullptr);
    advance(29);
    EXPECT_TRUE(waiting(hall));
    // The limit is reached at exactly 29 + 1 = 30 seconds; the check one second earlier shows that
    // the wait does not end too soon.
    advance(1);
    EXPECT_TRUE(idle(hall));
    EXPECT_TRUE(hall->getMembers().empty());
    // A late answer, with nothing asked for, leaves the list alone.
    answerMembers({member("u2", "bob")});
    EXPECT_TRUE(hall->getMembers().empty());
}

TEST_F(TradeHallScreenTest, AnswersAfterTheScreenClosedWhileWaitingFindNoScreen) {
    BuildingTradeHallLayer* hall = openHall();
    ASSERT_NE(hall, nullptr);
    ASSERT_TRUE(waiting(hall));
    scene->closeNewBuildingLayer();
    // A few frames let the closing finish before frame() is read. From here on hall points to a
    // screen that is gone and must not be used.
    step(3);
    ASSERT_EQ(frame(), nullptr);
    // The wait's observers went with the screen: neither a refusal nor the
    // list reaches it.
    answer("egaml", {{"response_status", 500}, {"error_code", 1}});
    answerMembers({member("u2", "bob")});
    // Runs past the 30 second limit, so a timer that outlived the screen would fire here. Nothing
    // is compared after the close; the test passes if the answers and the time-out run without
    // touching the old hall.
    advance(31);
}

TEST_F(TradeHallScreenTest, AnAllianceOfOneListsNobodyAndNamesSortCaseBlindShorterFirst) {
    BuildingTradeHallLayer* hall = openHall();
    ASSERT_NE(hall, nullptr);
    answerMembers({member("me", "Me")});
    EXPECT_TRUE(hall->getMembers().empty());
    EXPECT_FLOAT_EQ(hall->getActualHeight(), 80);
    hall->updateBuilding(store()->getBuilding(13));
    // "Alan" arrives before "Al", so the expected order comes from sorting: the names agree up to
    // the end of the shorter one, and the shorter goes first.
    answerMembers({member("u5", "Alan"), member("u6", "Al"), member("me", "Me")});
    EXPECT_EQ(names(hall), (std::vector<std::string>{"Al", "Alan"}));
    // An empty list was 80 high and two rows make 240, which is 80 + 2 * 80. The own player adds
    // no height.
    EXPECT_FLOAT_EQ(hall->getActualHeight(), 240);
}

TEST_F(TradeHallScreenTest, TheResourceHelpButtonOfARowStartsHelpForItsMemberOnly) {
    GameUser::getInstance()->setWorldServerId(1);
    GameUser::getInstance()->getVillage()->fromValueMap({{"x", 100}, {"y", 100}});
    BuildingTradeHallLayer* hall = openHall();
    ASSERT_NE(hall, nullptr);
    ValueMap bob = member("u2", "bob");
    bob.insert({{"x", 104}, {"y", 106}, {"world_server_id", 1}});
    ValueMap alice = member("u4", "alice");
    alice.insert({{"x", 98}, {"y", 97}, {"world_server_id", 1}});
    // Two rows with different places are listed, so the id that reaches the caravan screen shows
    // which row's button was pressed.
    answerMembers({bob, alice});
    auto* row = dynamic_cast<BuildingTradeHallItemWidget*>(rowOf(hall, "u2"));
    ASSERT_NE(row, nullptr);
    // On the row beside its button: nothing.
    tapOn(row->getRoot(), "Label_5");
    step();
    EXPECT_EQ(caravanLord(), "");
    tapOn(row->getRoot(), "Button_6");
    step();
    EXPECT_EQ(caravanLord(), "u2");
}

// The tap goes through the world controller's checks: a member in the own kingdom gets the caravan screen, one in
// another kingdom the range alert.
TEST_F(TradeHallScreenTest, TheResourceHelpButtonOpensTheCaravanScreenThroughTheWorldsChecks) {
    GameUser::getInstance()->setWorldServerId(1);
    GameUser::getInstance()->getVillage()->fromValueMap({{"x", 100}, {"y", 100}});
    AlertTexts alerts{AlertWindows::Form::TitleMessage};
    alerts.attach(std::string(KC_TEST_FIXTURES) + "/alerts");
    BuildingTradeHallLayer* hall = openHall();
    ASSERT_NE(hall, nullptr);
    ValueMap near = member("u2", "bob");
    near.insert({{"x", 104}, {"y", 106}, {"world_server_id", 1}});
    ValueMap abroad = member("u4", "alice");
    // Alice gets the same coordinates as bob and differs in the world server id, 2 against the
    // player's 1. The alert can therefore come only from the kingdom, not from the distance.
    abroad.insert({{"x", 104}, {"y", 106}, {"world_server_id", 2}});
    answerMembers({near, abroad});
    auto* bob = dynamic_cast<BuildingTradeHallItemWidget*>(rowOf(hall, "u2"));
    auto* alice = dynamic_cast<BuildingTradeHallItemWidget*>(rowOf(hall, "u4"));
    ASSERT_NE(bob, nullptr);
    ASSERT_NE(alice, nullptr);

    tapOn(alice->getRoot(), "Button_6");
    step();
    EXPECT_EQ(alerts, (std::vector<std::string>{"W500018/W500019"}));
    // Answered, so that the next tap reaches the row.
    ASSERT_TRUE(alerts.pressTop());
    tapOn(bob->getRoot(), "Button_6");
    step();
    // The alert answered above is gone and bob's tap raised no new one, so his request passed the
    // checks.
    EXPECT_TRUE(alerts.empty());
    NewAllianceCaravanLayer* caravan = scene->getNewAllianceCaravanLayer();
    ASSERT_NE(caravan, nullptr);
    EXPECT_EQ(caravan->getLordId(), "u2");
}

TEST_F(TradeHallScreenTest, OutsideAnAllianceWithTheNewJoinFlowTheRecommendedAlliancesAreAskedFor) {
    // Replaces the id given by SetUp and must run before openHall, since the hall chooses between
    // the member list and joining as it opens.
    AllianceDataManager::getInstance()->setAllianceId("");
    BuildingTradeHallLayer* hall = openHall();
    ASSERT_NE(hall, nullptr);
    // The flow's starter waits under the hall itself.
    EXPECT_EQ(sentOf("gral").size(), 1u);
    EXPECT_EQ(joinFlowStartersUnder(hall), 1u);
    EXPECT_TRUE(RequestingSprite::hasRequestingSprite(hall));
    EXPECT_EQ(hall->getJoinWindow(), nullptr);
    EXPECT_TRUE(sentOf("gaml").empty());
}

TEST_F(TradeHallScreenTest, OutsideAnAllianceTheJoinWindowLeadsToTheAllianceScreen) {
    // The game's switches without the new join flow.
    engine::FileUtils::getInstance().addSearchPath(std::string(KC_TEST_FIXTURES) + "/config/switches_off/", true);
    // Dropped after the search path is added, so that data loaded earlier does not keep the former
    // switches when the hall opens.
    GlobalData::purge();
    AllianceDataManager::getInstance()->setAllianceId("");
    BuildingTradeHallLayer* hall = openHall();
    ASSERT_NE(hall, nullptr);
    EXPECT_TRUE(sentOf("gaml").empty());
    EXPECT_FALSE(hall->isWaiting());
    ASSERT_NE(hall->getJoinWindow(), nullptr);
    EXPECT_TRUE(hall->getJoinWindow()->isVisible());
    bool posted = false;
    // Both flags start at the opposite of what is expected, so an observer that is never called
    // cannot pass the checks below.
    bool showJoin = true;
    engine::NotificationCenter::getInstance().addObserver(
        this,
        [&](const engine::Notice& object) {
            posted = true;
            auto* options = object.map();
            showJoin = options->at("show_join_alliance_window").asBool();
        },
        "ui_open_alliance_layer");
    tapOn(hall->getJoinWindow()->getRootWidget(), "Button_8");
    EXPECT_TRUE(posted);
    EXPECT_FALSE(showJoin);
}

}  // namespace
