// The war hall's building screen: in an alliance it asks for the attack
// list, waits with a spinner over a dark mask that ends on the answer, a
// refusal or the time-out, switches tabs by taps and lets pushed wars rebuild
// the list; outside an alliance it shows the join-alliance window or starts
// the new join flow. Also: the building screen makes the child of a new type
// when it is shown again for another building.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "SimpleBuildingStage.h"
#include "Constants/ui/text.h"
#include "2d/ColorLayer.h"
#include "2d/Sprite.h"
#include "Constants/ui/widget_util.h"
#include "Data/GlobalData.h"
#include "View/Building/Alliance/BuildingTradeHallLayer.h"
#include "View/Building/Alliance/BuildingWarHallLayer.h"
#include "View/Building/JoinAllianceWindowWidget.h"
#include "View/NewAlliance/War/NewAllianceWarDetailLayer.h"
#include "View/NoneChosen.h"
#include "View/NewAlliance/War/AllianceWarListTableViewLayer.h"
#include "View/NewAlliance/War/AllianceWarTabWidget.h"
#include "View/Widget/Alliance/AllianceWarItemWidget.h"
#include "ui/LoadingBar.h"
#include "ui/TableCell.h"
#include "ui/TableView.h"

namespace {

using building_test::kNow;
using engine::Value;
using engine::ValueMap;
using engine::ValueVector;
using simple_building_test::SimpleStage;

// Plays the server for the hall: answerWars sends the full list, push sends changes to single
// wars, and the tests then read the rows, tabs and badges. Requests are followed in two streams,
// "gawl" for the lists and "swlu" for the subscription that opening and switching tabs renew and
// closing ends. A list that is shown carries a closing row under this id besides its wars, so even
// an empty list is not an empty vector. Rows are looked up again after each change, because an
// answer or a push rebuilds them.
constexpr int kMore = AllianceWarItemWidget::MORE_INFO_ID;

class WarHallScreenTest : public SimpleStage {
protected:
    void SetUp() override {
        SimpleStage::SetUp();
        // A fatal failure in the base SetUp returns only from that method. Without this line the
        // set-up would go on with a stage that is only half built.
        if (HasFatalFailure()) return;
        LanguageConfig::getInstance()->loadPath(std::string(KC_TEST_FIXTURES) + "/war_hall/texts.properties");
        AllianceDataManager::getInstance()->resetAllData();
        AllianceDataManager::getInstance()->setAllianceId("a1");
        GameUser::getInstance()->setId("me");
    }
    void TearDown() override {
        GlobalData::purge();
        AllianceDataManager::getInstance()->resetAllData();
        SimpleStage::TearDown();
    }
    // Building 14 is the war hall in the stage's store, as 13 is the trade hall. Tests that leave
    // the alliance or change the switches do so before this call.
    BuildingWarHallLayer* openHall() { return childOf<BuildingWarHallLayer>(open(14)); }

    // A war of the alliance a1 (attack) or of another one (defence), ending
    // the seconds from now.
    static ValueMap war(int id, bool ours, int endsIn = 600) {
        // The own alliance "a1" is the attacker or the defender depending on ours, and that
        // decides the tab. The war began 600 seconds ago, so with the default end it is 600 of
        // 1200 seconds old, or 50 percent. A negative endsIn makes a war that is already over.
        return {{"id", id},
                {"type", 2},
                {"att_alliance_id", ours ? "a1" : "a9"},
                {"att_alliance_shortname", ours ? "AB" : ""},
                {"att_nickname", ours ? "Lead" : "Foe"},
                {"def_alliance_id", ours ? "a7" : "a1"},
                {"def_alliance_shortname", "CD"},
                {"def_nickname", "Prey"},
                {"att_troops_total", 1200},
                {"att_troops_max", 5000},
                {"def_troops_total", 30},
                {"def_troops_max", 90},
                {"starttime", Value(static_cast<long long>(kNow - 600000))},
                {"endtime", Value(static_cast<long long>(kNow + endsIn * 1000LL))}};
    }
    static void answerWars(std::initializer_list<ValueMap> wars) {
        ValueVector list;
        for (const ValueMap& w : wars) list.push_back(Value(w));
        answer("egawl", {{"alliance_war_list", Value(list)}});
    }
    static void push(const std::string& operation, int id, const ValueMap& data = ValueMap()) {
        ValueMap params{{"operation", operation}, {"war_id", id}};
        // The record is attached only when there is one, so a "DEL" carries just the operation and
        // the id.
        if (!data.empty()) params["war_data"] = Value(data);
        answer("paw", params);
    }
    static bool waiting(const BuildingWarHallLayer* hall) {
        return hall->isWaiting() && hall->getSpinner() != nullptr && hall->getSpinner()->getParent() == hall &&
               hall->getMaskLayer()->isVisible();
    }
    static bool idle(const BuildingWarHallLayer* hall) {
        return !hall->isWaiting() && hall->getSpinner() == nullptr && !hall->getMaskLayer()->isVisible();
    }
    // Before the first answer there is no list layer and the result is empty. Once a list is shown
    // the result holds at least kMore, so {kMore} means a list without wars.
    static std::vector<int> listed(const BuildingWarHallLayer* hall) {
        return hall->getWarListLayer() != nullptr ? hall->getWarListLayer()->getWarIds() : std::vector<int>{};
    }
    // The live row showing the war, or null.
    static AllianceWarItemWidget* rowOf(const BuildingWarHallLayer* hall, int warId) {
        // Reads the list layer without a null check, so it may be called only when a list has been
        // shown. The entries are the live rows; any other widget kind is skipped.
        for (const auto& entry : hall->getWarListLayer()->getVisibleItems()) {
            auto* row = dynamic_cast<AllianceWarItemWidget*>(entry.second);
            if (row != nullptr && row->getWarId() == warId) return row;
        }
        return nullptr;
    }
    void tapTab(BuildingWarHallLayer* hall, const char* tab) {
        // Both tabs hold images of the same names, so the lookup starts at the tab's own panel.
        // Image_5 is the chosen look and Image_6 the other one; the tap goes to whichever is
        // visible, since a hidden image is no place to press.
        engine::Widget* panel = ui_get_child_widget(hall->getTabWidget()->getRoot(), tab);
        engine::Widget* look = ui_get_child_widget(panel, "Image_5");
        if (look == nullptr || !look->isVisible()) look = ui_get_child_widget(panel, "Image_6");
        ASSERT_NE(look, nullptr);
        stagefixture::tapThroughView(view, building_test::kViewHeight, look);
        step();
    }
    // The tags in sending order: 0 asks for the attacks, 1 for the defences. Comparing the whole
    // vector shows both a missing request and one too many.
    std::vector<int> warTagsAsked() const {
        std::vector<int> tags;
        for (const auto& r : sentOf("gawl")) tags.push_back(r.getParams().at("war_tag").asInt());
        return tags;
    }
    // Type 0 starts a subscription and type 1 ends it, so the vector tells the story of the screen
    // in order.
    std::vector<int> subscriptions() const {
        std::vector<int> types;
        for (const auto& r : sentOf("swlu")) types.push_back(r.getParams().at("type").asInt());
        return types;
    }
};

TEST_F(WarHallScreenTest, OpeningAsksForTheAttackListAndShowsItWhenItArrives) {
    BuildingWarHallLayer* hall = openHall();
    ASSERT_NE(hall, nullptr);
    ASSERT_EQ(sentOf("gawl").size(), 1u);
    EXPECT_EQ(sentOf("gawl")[0].getParams(), (ValueMap{{"page", 0}, {"war_tag", 0}}));
    ASSERT_EQ(sentOf("swlu").size(), 1u);
    EXPECT_EQ(sentOf("swlu")[0].getParams(), (ValueMap{{"type", 0}, {"alliance_id", "a1"}}));
    EXPECT_TRUE(waiting(hall));
    EXPECT_EQ(hall->getWait(), BuildingWarHallLayer::Wait::WarList);
    EXPECT_EQ(hall->getSpinner()->getLocalZOrder(), 2147473647);
    EXPECT_EQ(hall->getMaskLayer()->getOpacity(), 175);
    // The mask lies at 9998, far below the spinner's order, so the spinner stays bright above the
    // darkened screen.
    EXPECT_EQ(hall->getMaskLayer()->getLocalZOrder(), 9998);
    // The tab bar hangs below the building frame.
    ASSERT_TRUE(hall->getTabWidget()->isVisible());
    EXPECT_FLOAT_EQ(hall->getTabWidget()->getPositionY(),
                    building_test::kViewHeight - getUIResourceMenuHeight() - 160 - 100);
    EXPECT_EQ(textOf(hall->getTabWidget()->getRoot(), "Label_14"), game::ui::getText("135163"));
    EXPECT_EQ(textOf(hall->getTabWidget()->getRoot(), "Label_16"), game::ui::getText("135164"));
    const float before = hall->getSpinner()->getRotation();
    step();
    EXPECT_FLOAT_EQ(hall->getSpinner()->getRotation(), before + 30 > 360 ? before - 330 : before + 30);
    // The list layer is made by the first list that arrives, not by opening the hall.
    EXPECT_EQ(hall->getWarListLayer(), nullptr);

    // The badges take their numbers from the player's tips and not from the list: 12 is shown
    // although the answer below holds only one running attack.
    GameUser::getInstance()->addTips({{"alliance_war_attack_nums", 12}, {"alliance_war_defense_nums", 0}});
    answerWars({war(1, true), war(2, false), war(3, true, -5)});
    EXPECT_TRUE(idle(hall));
    EXPECT_EQ(hall->getWait(), BuildingWarHallLayer::Wait::None);
    // The ended war 3 and the defence war 2 are not listed.
    EXPECT_EQ(listed(hall), (std::vector<int>{1, kMore}));
    AllianceWarItemWidget* row = rowOf(hall, 1);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(textOf(row->getWarRow(), "Label_11"), game::ui::getText("135165", std::vector<std::string>{"(AB)Lead"}));
    EXPECT_EQ(textOf(row->getWarRow(), "Label_12"), game::ui::getText("135166", std::vector<std::string>{"(CD)Prey"}));
    EXPECT_EQ(textOf(row->getWarRow(), "Label_10"), "1,200/5,000");
    EXPECT_EQ(textOf(row->getWarRow(), "Label_13"), game::ui::getText("135167"));
    // Half of the 20 minutes have passed.
    EXPECT_FLOAT_EQ(ui_get_child_loadingbar(row->getWarRow(), "ProgressBar_6")->getPercent(), 50);
    // 600 seconds are left, written as minutes and seconds; the bar above shows the same moment as
    // a share of the whole war.
    EXPECT_EQ(textOf(row->getWarRow(), "Label_14"), "10:00");
    // The closing row fills the view and offers no war hall button here.
    AllianceWarItemWidget* closing = rowOf(hall, kMore);
    ASSERT_NE(closing, nullptr);
    // With a war in the list the closing row keeps its text hidden. The test of the pushed wars
    // shows the other case, where the last war goes and the text appears.
    EXPECT_FALSE(shown(closing->getClosingRow(), "Label_4"));
    EXPECT_FALSE(shown(closing->getClosingRow(), "Button_2"));
    // The badges: 12 attacks shown, no defences.
    engine::Widget* tabs = hall->getTabWidget()->getRoot();
    EXPECT_TRUE(shown(ui_get_child_widget(tabs, "Panel_10"), "Image_13"));
    EXPECT_EQ(textOf(ui_get_child_widget(tabs, "Panel_10"), "Label_15"), "12");
    EXPECT_FALSE(shown(ui_get_child_widget(tabs, "Panel_11"), "Image_15"));
    const std::string dump = scene->dump();
    EXPECT_NE(dump.find("BuildingWarHallLayer"), std::string::npos) << dump;
    EXPECT_NE(dump.find("\"1,200/5,000\""), std::string::npos) << dump;
    writePicture("war_hall");
}

TEST_F(WarHallScreenTest, ATapOnTheOtherTabAsksForItsListAndOnTheCurrentOneSendsNothing) {
    BuildingWarHallLayer* hall = openHall();
    ASSERT_NE(hall, nullptr);
    answerWars({war(1, true), war(2, false)});
    tapTab(hall, "Panel_10");  // the attack tab, already current
    EXPECT_EQ(warTagsAsked(), (std::vector<int>{0}));
    tapTab(hall, "Panel_11");
    EXPECT_EQ(warTagsAsked(), (std::vector<int>{0, 1}));
    // Switching the tab subscribes a second time without ending the first subscription, so there
    // are two 0 entries and no 1.
    EXPECT_EQ(subscriptions(), (std::vector<int>{0, 0}));
    // The current tab changes with the tap and not with the answer, so the hall already knows
    // which list it is waiting for.
    EXPECT_EQ(hall->getCurrentTag(), WAR_TAG_DEFENCE);
    EXPECT_TRUE(waiting(hall));
    // The defence tab is shown chosen at once.
    engine::Widget* tabs = hall->getTabWidget()->getRoot();
    EXPECT_TRUE(shown(ui_get_child_widget(tabs, "Panel_11"), "Image_5"));
    EXPECT_FALSE(shown(ui_get_child_widget(tabs, "Panel_10"), "Image_5"));
    // While that list is out another tab and a refresh send nothing; the tab stays.
    tapTab(hall, "Panel_10");
    hall->updateBuilding(store()->getBuilding(14));
    EXPECT_EQ(warTagsAsked(), (std::vector<int>{0, 1}));
    EXPECT_EQ(hall->getCurrentTag(), WAR_TAG_DEFENCE);
    EXPECT_TRUE(shown(ui_get_child_widget(tabs, "Panel_11"), "Image_5"));
    answerWars({war(2, false), war(4, false)});
    EXPECT_TRUE(idle(hall));
    // The two wars end at the same moment, so the test does not rely on their order. After
    // sorting, kMore stands last because its id is the larger one.
    std::vector<int> ids = listed(hall);
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (std::vector<int>{2, 4, kMore}));
    // The defence rows show the defenders' troops; a leader without an alliance name has no brackets.
    EXPECT_EQ(textOf(rowOf(hall, 2)->getWarRow(), "Label_10"), "30/90");
    EXPECT_EQ(textOf(rowOf(hall, 2)->getWarRow(), "Label_11"), game::ui::getText("135165", std::vector<std::string>{"Foe"}));
    // A refresh of the frame keeps the tab shown.
    hall->updateBuilding(store()->getBuilding(14));
    // The third request carries tag 1 again: a refresh asks for the tab that is open and does not
    // fall back to the attacks.
    EXPECT_EQ(warTagsAsked(), (std::vector<int>{0, 1, 1}));
}

// The row names the kingdom city as the target exactly on the tiles of the
// city's sprite (within 2 steps of (256, 512)), the rule the world map uses.
TEST_F(WarHallScreenTest, AWarRowNamesTheKingdomCityOnlyWithinItsSprite) {
    BuildingWarHallLayer* hall = openHall();
    ASSERT_NE(hall, nullptr);
    // Makes the list and its row first, so that the pushes in the loop only change the target of
    // one known war.
    push("ADD", 5, war(5, true));
    const std::string city = game::ui::getText("135166", std::vector<std::string>{game::ui::getText("302100")});
    const std::string prey = game::ui::getText("135166", std::vector<std::string>{"(CD)Prey"});
    // The listed tiles fit the rule |dx| + |dy| <= 2 around (256, 512). 255,511 gives 1 + 1 = 2
    // and counts as the city; 253,511 gives 3 + 1 = 4 and does not. Tiles on all four sides are
    // included, so a shifted centre would show.
    const struct {
        int x;
        int y;
        bool city;
    } cases[] = {
        {256, 512, true}, {254, 512, true},  {258, 512, true},  {256, 510, true},  {256, 514, true},
        {255, 511, true}, {257, 513, true},  {253, 511, false}, {259, 513, false}, {256, 516, false},
        {256, 508, false}, {252, 512, false}, {260, 512, false}, {100, 100, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        ValueMap aimed = war(5, true);
        aimed["x"] = c.x;
        aimed["y"] = c.y;
        push("UPDATE", 5, aimed);
        // The row is fetched after each push, since a pointer from the round before may belong to
        // a row that was replaced.
        ASSERT_NE(rowOf(hall, 5), nullptr);
        EXPECT_EQ(textOf(rowOf(hall, 5)->getWarRow(), "Label_12"), c.city ? city : prey);
    }
}

TEST_F(WarHallScreenTest, PushedWarsRebuildTheListWithoutARequest) {
    BuildingWarHallLayer* hall = openHall();
    ASSERT_NE(hall, nullptr);
    // A push before the first answer ends the wait and makes the list.
    push("ADD", 5, war(5, true));
    EXPECT_TRUE(idle(hall));
    EXPECT_EQ(listed(hall), (std::vector<int>{5, kMore}));
    // Forgets the request of the opening, so that the check for "gawl" at the end covers only the
    // time of the pushes.
    transport.clear();
    ValueMap marched = war(5, true);
    marched["type"] = 3;
    marched["x"] = 256;
    marched["y"] = 512;
    push("UPDATE", 5, marched);
    EXPECT_EQ(textOf(rowOf(hall, 5)->getWarRow(), "Label_13"), game::ui::getText("135179"));
    // Aimed at the kingdom city: the city is the target.
    EXPECT_EQ(textOf(rowOf(hall, 5)->getWarRow(), "Label_12"), game::ui::getText("135166", std::vector<std::string>{game::ui::getText("302100")}));
    push("ADD", 6, war(6, false));  // a defence war: not on the attack tab
    EXPECT_EQ(listed(hall), (std::vector<int>{5, kMore}));
    push("DEL", 5);
    // Only the closing row is left: war 5 was deleted, and war 6 is known but belongs to the other
    // tab.
    EXPECT_EQ(listed(hall), (std::vector<int>{kMore}));
    AllianceWarItemWidget* closing = rowOf(hall, kMore);
    ASSERT_NE(closing, nullptr);
    EXPECT_TRUE(shown(closing->getClosingRow(), "Label_4"));
    EXPECT_EQ(textOf(closing->getClosingRow(), "Label_4"), game::ui::getText("135177"));
    EXPECT_TRUE(sentOf("gawl").empty());
    EXPECT_TRUE(idle(hall));
}

TEST_F(WarHallScreenTest, ATapOnAWarOpensItsDetailButNotWhileTheListIsAwaited) {
    BuildingWarHallLayer* hall = openHall();
    ASSERT_NE(hall, nullptr);
    answerWars({war(1, true), war(7, true)});
    AllianceWarItemWidget* row = rowOf(hall, 7);
    ASSERT_NE(row, nullptr);
    // Under the mask of a new request the list takes no tap.
    hall->updateBuilding(store()->getBuilding(14));
    ASSERT_TRUE(waiting(hall));
    tapOn(row->getWarRow(), "Label_13");
    // The detail screen still has no war chosen, so the tap was held back and not merely answered
    // late.
    EXPECT_EQ(scene->getNewAllianceWarDetailLayer()->getWarId(), screen_choice::kNoneChosen);
    answerWars({war(1, true), war(7, true)});
    // The second answer rebuilt the list, so the row found before it must not be tapped any more.
    row = rowOf(hall, 7);
    ASSERT_NE(row, nullptr);
    tapOn(row->getWarRow(), "Label_13");
    NewAllianceWarDetailLayer* detail = scene->getNewAllianceWarDetailLayer();
    EXPECT_EQ(detail->getWarId(), 7);
    EXPECT_TRUE(detail->isVisible());
}

TEST_F(WarHallScreenTest, TheWaitEndsOnARefusalAndOnTheTimeOut) {
    BuildingWarHallLayer* hall = openHall();
    ASSERT_NE(hall, nullptr);
    answer("egawl", {{"response_status", 500}, {"error_code", 1}});
    EXPECT_TRUE(idle(hall));
    // The refusal ends the wait but makes no list, so a hall that never got an answer shows none
    // instead of an empty one.
    EXPECT_EQ(hall->getWarListLayer(), nullptr);

    hall->updateBuilding(store()->getBuilding(14));
    ASSERT_TRUE(waiting(hall));
    advance(29);
    EXPECT_TRUE(waiting(hall));
    advance(1);
    EXPECT_TRUE(idle(hall));
    // A late answer still shows its list.
    answerWars({war(1, true)});
    // Unlike the trade hall, which drops a member list it no longer waits for, this hall takes a
    // list that comes after the time-out. It does so without starting a new wait.
    EXPECT_EQ(listed(hall), (std::vector<int>{1, kMore}));
    EXPECT_TRUE(idle(hall));
}

TEST_F(WarHallScreenTest, AnEndedWarLeavesTheListWithinTenFramesAndAsksTheScreenToRefresh) {
    BuildingWarHallLayer* hall = openHall();
    ASSERT_NE(hall, nullptr);
    answerWars({war(1, true, 2), war(2, true)});
    ASSERT_EQ(listed(hall).size(), 3u);
    int refreshes = 0;
    engine::NotificationCenter::getInstance().addObserver(
        this, [&](const engine::Notice&) { ++refreshes; }, AllianceWarListTableViewLayer::kListRefresh);
    // War 1 had two seconds left, so three seconds put it one second past its end, while war 2
    // still runs. No reply or push arrives; the list has to notice the end by the clock.
    engine::Clock::advance(3000);
    step(10);
    EXPECT_EQ(listed(hall), (std::vector<int>{2, kMore}));
    // The notice goes out once for the ended war and not again in each of the remaining frames.
    EXPECT_EQ(refreshes, 1);
}

TEST_F(WarHallScreenTest, ClosingTheScreenEndsTheSubscriptionOnce) {
    BuildingWarHallLayer* hall = openHall();
    ASSERT_NE(hall, nullptr);
    answerWars({war(1, true)});
    tapTab(hall, "Panel_11");
    EXPECT_EQ(subscriptions(), (std::vector<int>{0, 0}));
    scene->closeNewBuildingLayer();
    step(3);
    EXPECT_EQ(frame(), nullptr);
    // Two subscriptions were sent, yet closing sends a single end, with the alliance id it was
    // made for.
    EXPECT_EQ(subscriptions(), (std::vector<int>{0, 0, 1}));
    EXPECT_EQ(sentOf("swlu").back().getParams().at("alliance_id").asString(), "a1");
}

TEST_F(WarHallScreenTest, OutsideAnAllianceTheJoinWindowLeadsToTheAllianceScreen) {
    engine::FileUtils::getInstance().addSearchPath(std::string(KC_TEST_FIXTURES) + "/config/switches_off/", true);
    // Dropped after the search path is added, so that the switches are read from the fixture when
    // the hall opens.
    GlobalData::purge();
    AllianceDataManager::getInstance()->setAllianceId("");
    BuildingWarHallLayer* hall = openHall();
    ASSERT_NE(hall, nullptr);
    EXPECT_TRUE(sentOf("gawl").empty());
    EXPECT_FALSE(hall->getTabWidget()->isVisible());
    EXPECT_TRUE(idle(hall));
    ASSERT_NE(hall->getJoinWindow(), nullptr);
    EXPECT_TRUE(hall->getJoinWindow()->isVisible());
    std::vector<bool> showJoin;
    engine::NotificationCenter::getInstance().addObserver(
        this,
        [&](const engine::Notice& object) {
            showJoin.push_back(object.map()->at("show_join_alliance_window").asBool());
        },
        "ui_open_alliance_layer");
    tapOn(hall->getJoinWindow()->getRootWidget(), "Button_8");
    // The vector records each notice, so this checks at once that there was exactly one and that
    // it carried false.
    EXPECT_EQ(showJoin, (std::vector<bool>{false}));
    // No subscription was made, so none is ended.
    scene->closeNewBuildingLayer();
    step(3);
    EXPECT_TRUE(sentOf("swlu").empty());
}

TEST_F(WarHallScreenTest, OutsideAnAllianceWithTheNewJoinFlowTheRecommendedAlliancesAreAskedFor) {
    // The id is cleared while the switches stay as the stage has them, which is the only
    // difference in set-up from the join window test above.
    AllianceDataManager::getInstance()->setAllianceId("");
    BuildingWarHallLayer* hall = openHall();
    ASSERT_NE(hall, nullptr);
    // The flow's starter waits under the hall itself.
    EXPECT_EQ(sentOf("gral").size(), 1u);
    EXPECT_EQ(joinFlowStartersUnder(hall), 1u);
    EXPECT_TRUE(RequestingSprite::hasRequestingSprite(hall));
    EXPECT_EQ(hall->getJoinWindow(), nullptr);
    EXPECT_FALSE(hall->getTabWidget()->isVisible());
    EXPECT_TRUE(sentOf("gawl").empty());
}

TEST_F(WarHallScreenTest, ShownAgainForAnotherTypeTheBuildingScreenMakesThatTypesChild) {
    BuildingWarHallLayer* hall = openHall();
    ASSERT_NE(hall, nullptr);
    NewBuildingLayer* screen = frame();
    scene->showNewBuildingLayer(store()->getBuilding(13));
    step(2);
    // The screen object is the same one as before; only its child is exchanged. That is why the
    // pointer can still be used for the checks that follow.
    ASSERT_EQ(frame(), screen);
    EXPECT_EQ(screen->getBuildingId(), 13);
    EXPECT_EQ(screen->getBuildingType(), 101200);
    auto* trade = dynamic_cast<BuildingTradeHallLayer*>(screen->getChildLayer());
    ASSERT_NE(trade, nullptr);
    EXPECT_EQ(screen->getChildByTag(400), trade);
    // Looking up tag 400 finds one child even if two carry it. Counting them shows that the war
    // hall's layer was really removed and not just covered.
    int children400 = 0;
    for (engine::Node* child : screen->getChildren()) children400 += child->getTag() == 400 ? 1 : 0;
    EXPECT_EQ(children400, 1);
    // The war hall went with its subscription; the trade hall asks for its members.
    EXPECT_EQ(subscriptions(), (std::vector<int>{0, 1}));
    EXPECT_EQ(sentOf("gaml").size(), 1u);
    // The shown building again keeps its child.
    scene->showNewBuildingLayer(store()->getBuilding(13));
    step();
    EXPECT_EQ(screen->getChildLayer(), trade);
    // Showing the same building again keeps the child and sends no second member request, as the
    // trade hall is still waiting for the first.
    EXPECT_EQ(sentOf("gaml").size(), 1u);
}

// The screens find their widgets by name in layout files, so a renamed or missing widget shows
// only when the lookup runs. This test looks up each name on its own and reports the layout and
// the name that fail.
TEST_F(WarHallScreenTest, TheLayoutsHoldEveryNameTheWarScreensLookUp) {
    struct Case {
        const char* layout;
        std::vector<std::pair<std::string, std::string>> names;
    };
    const Case cases[] = {
        {AllianceWarTabWidget::kLayout,
         {{"Label_14", "Text"}, {"Label_16", "Text"}, {"Panel_10", "Layout"}, {"Panel_11", "Layout"},
          {"Image_5", "ImageView"}, {"Image_6", "ImageView"}, {"Image_13", "ImageView"}, {"Label_15", "Text"},
          {"Image_15", "ImageView"}, {"Label_17", "Text"}}},
        {AllianceWarItemWidget::kWarLayout,
         {{"Label_11", "Text"}, {"Label_12", "Text"}, {"Label_10", "Text"}, {"Label_13", "Text"},
          {"ProgressBar_6", "LoadingBar"}, {"Label_14", "Text"}}},
        {AllianceWarItemWidget::kClosingLayout, {{"Label_4", "Text"}, {"Button_2", "Button"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layout);
        engine::Widget* root = nullptr;
        createWidget(root, c.layout, engine::Vec2(0, 0));
        ASSERT_NE(root, nullptr);
        for (const auto& [name, kind] : c.names) {
            engine::Widget* widget = ui_get_child_widget(root, name);
            ASSERT_NE(widget, nullptr) << name;
            // The kind is checked as well as the name, because a widget found under the right name
            // but of another kind could not be used as, say, a loading bar.
            EXPECT_EQ(engine::typeName(widget), kind) << name;
        }
    }
    // A war row is as high as the list's cells.
    engine::Widget* row = nullptr;
    createWidget(row, AllianceWarItemWidget::kWarLayout, engine::Vec2(0, 0));
    // The table places its rows by the fixed cell height. A layout of another height would make
    // rows overlap or leave gaps.
    EXPECT_FLOAT_EQ(row->getContentSize().height, AllianceWarListTableViewLayer::kCellHeight);
}

}  // namespace
