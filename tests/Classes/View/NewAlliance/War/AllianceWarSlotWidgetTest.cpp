// The rally slot row over the shipped layouts: every look its slot code and
// march select (on one reused row, so no look keeps another place's), the
// taps each look answers, expanding a troops row, the march countdown, and
// the searches of the loaded member marches.
#include "View/Widget/Alliance/AllianceWarSlotWidget.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../../../Config/TableDatabaseFile.h"
#include "Config/ConfigManager.h"
#include "WarStage.h"

namespace war_test {
namespace {

using Slot = AllianceWarSlotWidget;

// The war that SetUp fills with places and marches; the row finds both through this id.
constexpr int kWar = 41;

// Holds one row in the scene and a log of the callbacks it runs. Tests give the row a place with
// updateSlot(index, war, code, open, set-off), tap it and compare the log.
class AllianceWarSlotWidgetTest : public WarStage {
protected:
    void SetUp() override {
        WarStage::SetUp();
        // Made after the stage's search paths, so the written tables are found.
        TableDatabaseFile tables;
        // A fatal failure in SetUp keeps the test body from running, so no test goes on with
        // missing troop tables.
        ASSERT_TRUE(tables.loadSample());
        ASSERT_NE(ConfigManager::getInstance()->getArmDesc(1001), nullptr);
        // Places: 0 locked, 1 open, 2 held by the player, 3 held by another member.
        holdWars({{kWar, kStartMs + 600000, kAlliance, 2, "AB", "Ann", "", "Bob", 100, 200, kStartMs,
                   engine::ValueVector{engine::ValueMap{{"status", -1}}, engine::ValueMap{{"status", 0}},
                                       engine::ValueMap{{"status", 1}, {"uid", kPlayer}, {"nickname", "me"}},
                                       engine::ValueMap{{"status", 1}, {"uid", "x9"}, {"nickname", "B100202"}}}}});
        // The first number of each entry is the march id, which updateSlot later takes as its slot
        // code. The third is the march status, which picks the look: 15 draws the countdown, 16
        // the waiting text, and 5 depends on whether the rally has set off.
        holdMarches(kWar, {{501, "on-way", 15},
                           {502, "arrived", 16},
                           {503, "idle", 5},
                           {504, "mixed", 21, {{"1001", 1000}, {"2001", 234}, {"3001", 5}}},
                           {505, "nothing", 17, {}}});
        row = Slot::create();
        ASSERT_NE(row, nullptr);
        scene_->addChild(row);
        // Each callback leaves one word in taps, with the place or march id where it gets one, so
        // a comparison shows both which callback ran and how often.
        row->onJoinSlotClicked = [this] { taps.push_back("join"); };
        row->onUnlockSlotClicked = [this](Slot* s) { taps.push_back("unlock " + std::to_string(s->getSlotIndex())); };
        row->onBoostClicked = [this](int32_t id) { taps.push_back("boost " + std::to_string(id)); };
        row->onSlotClicked = [this](bool open, Slot*) { taps.push_back(open ? "open" : "closed"); };
    }

    // Taps the named widget of the row; the row's answer.
    bool tap(const char* name) {
        // "root" is this helper's own word for the whole row; other names are looked up among its
        // children.
        engine::Widget* target = std::string(name) == "root" ? row->getRoot() : ui_get_child_widget(row->getRoot(), name);
        return row->onClick(touchOn(target));
    }

    // Added to the scene in SetUp, so the fixture does not release it.
    Slot* row = nullptr;
    std::vector<std::string> taps;
};

TEST_F(AllianceWarSlotWidgetTest, EachSlotCodeSetsItsOwnLookAndTapsOnAReusedRow) {
    // A null textName or tapName skips that check. An empty tapped is different: the tap is made,
    // and the row must refuse it and run no callback.
    struct Case {
        const char* what;
        int index;
        int code;
        bool setOff;
        int state;
        std::vector<const char*> shownNames;
        std::vector<const char*> hiddenNames;
        const char* textName;  // a text the look writes, or null
        const char* text;
        const char* tapName;   // what to tap, or null
        const char* tapped;    // the callback it runs, or "" for none
    };
    // The code column holds either a named slot constant or a march id, as one parameter of
    // updateSlot carries both. March 503 appears twice, and only the set-off flag turns
    // STATE_WAITING into STATE_SET_OFF. Place 8 lies beyond the four places of the war, so a held
    // slot there has an empty name and its button still joins. March 999 was never loaded and
    // falls back to STATE_NONE.
    const std::vector<Case> cases = {
        {"locked", 0, Slot::LOCKED_SLOT, false, Slot::STATE_LOCKED, {"Panel_22", "Label_17", "Image_3"},
         {"Panel_23", "Panel_24", "Panel_27", "Label_7"}, "Label_17", "Unlock", "Button_15", "unlock 0"},
        {"locked after set-off", 0, Slot::LOCKED_SLOT, true, Slot::STATE_LOCKED, {"Panel_22"}, {"Panel_24"},
         "Label_17", "Unlock", "Button_15", ""},
        {"open", 1, Slot::UNLOCKED_SLOT, false, Slot::STATE_UNLOCKED, {"Panel_24", "Label_37"},
         {"Panel_22", "Panel_23"}, "Label_37", "Join", "Button_35", "join"},
        {"open after set-off", 1, Slot::UNLOCKED_SLOT, true, Slot::STATE_UNLOCKED, {"Panel_24"}, {"Panel_22"},
         nullptr, nullptr, "Button_35", ""},
        {"held by the player", 2, Slot::HELD_SLOT, false, Slot::STATE_HELD, {"Panel_22", "Label_17"},
         {"Image_16", "Panel_24"}, "Label_17", "me", "Button_15", "join"},
        // The holder's name is shown as it is, even when it reads like a text key.
        {"held by another", 3, Slot::HELD_SLOT, false, Slot::STATE_HELD, {"Panel_22"}, {"Image_16"}, "Label_17",
         "B100202", "Button_15", ""},
        {"held place the war does not hold", 8, Slot::HELD_SLOT, false, Slot::STATE_HELD, {"Panel_22"}, {"Image_16"},
         "Label_17", "", "Button_15", "join"},
        {"free defence place", 4, Slot::EMPTY_SLOT, false, Slot::STATE_EMPTY, {"Image_16", "Image_3"},
         {"Panel_4", "Panel_22", "Panel_24", "Panel_23", "Label_7"}, nullptr, nullptr, "root", ""},
        {"march on the way", 5, 501, false, Slot::STATE_RALLING, {"Panel_23", "Panel_27", "ProgressBar_28", "Label_8"},
         {"Label_7", "Panel_22", "Panel_24"}, "Label_5", "@on-way", "Button_11", "boost 501"},
        {"march arrived", 6, 502, false, Slot::STATE_RALLIED, {"Panel_23", "Label_7"}, {"Panel_27"}, "Label_7",
         "Waiting", "Button_11", "open"},
        {"march of a set-off rally", 7, 503, true, Slot::STATE_SET_OFF, {"Panel_23", "Label_7"}, {"Panel_27"},
         "Label_6", "Troops: 100", nullptr, ""},
        {"march waiting for the set-off", 8, 503, false, Slot::STATE_WAITING, {"Panel_23"}, {"Label_7", "Panel_27"},
         "Label_5", "@idle", nullptr, ""},
        {"march not loaded", 9, 999, false, Slot::STATE_NONE, {"Image_16"},
         {"Panel_4", "Panel_23", "Panel_27", "Label_7", "Panel_22"}, nullptr, nullptr, "root", ""},
    };
    for (const Case& c : cases) {
        // Each look follows a different one on the same row.
        for (int before : {501, static_cast<int>(Slot::HELD_SLOT), static_cast<int>(Slot::UNLOCKED_SLOT)}) {
            SCOPED_TRACE(std::string(c.what) + " after " + std::to_string(before));
            // The earlier look is asked for with the open flag set and at another index, so a
            // height, number or panel that the second update fails to reset shows up in the checks
            // below.
            row->updateSlot(2, kWar, before, true, false);
            row->updateSlot(c.index, kWar, c.code, false, c.setOff);
            EXPECT_EQ(row->getDisplayState(), c.state);
            EXPECT_EQ(row->getSlotIndex(), c.index);
            // Places count from 0 in code and from 1 on screen: index 4 reads "5".
            EXPECT_EQ(text(row->getRoot(), "Label_8"), std::to_string(c.index + 1));
            EXPECT_FALSE(row->isOpen());
            EXPECT_FLOAT_EQ(row->getContentSize().height, Slot::getNormalHeight());
            for (const char* name : c.shownNames) EXPECT_TRUE(shown(row->getRoot(), name)) << name;
            for (const char* name : c.hiddenNames) EXPECT_FALSE(shown(row->getRoot(), name)) << name;
            if (c.textName != nullptr) { EXPECT_EQ(text(row->getRoot(), c.textName), c.text); }
            if (c.tapName == nullptr) continue;
            // Leaves only the callbacks of the coming tap in the log.
            taps.clear();
            const bool used = tap(c.tapName);
            // The row's answer must agree with the log: true when a callback is expected, false
            // when none is.
            EXPECT_EQ(used, std::string(c.tapped) != "");
            // An empty word stands for an empty log, not for a log holding one empty string.
            // Comparing whole vectors also catches a callback that runs twice.
            EXPECT_EQ(taps, std::string(c.tapped).empty() ? std::vector<std::string>{}
                                                          : std::vector<std::string>{c.tapped});
            // Tapping the arrived march opens the row, so it is updated once more with the open
            // flag off to start the next round folded.
            if (row->isOpen()) row->updateSlot(c.index, kWar, c.code, false, c.setOff);
        }
    }
}

// A button is bright only where a tap on it would do something: before the set-off, and on a held
// place only for the player's own.
TEST_F(AllianceWarSlotWidgetTest, ButtonBrightnessFollowsTheHolderAndTheSetOff) {
    const struct {
        int index;
        int code;
        bool setOff;
        const char* button;
        bool bright;
    } cases[] = {
        {0, Slot::LOCKED_SLOT, false, "Button_15", true}, {0, Slot::LOCKED_SLOT, true, "Button_15", false},
        {1, Slot::UNLOCKED_SLOT, false, "Button_35", true}, {1, Slot::UNLOCKED_SLOT, true, "Button_35", false},
        {2, Slot::HELD_SLOT, false, "Button_15", true},    {3, Slot::HELD_SLOT, false, "Button_15", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.index) + (c.setOff ? " set off" : ""));
        // Place 3 belongs to another member, so this look leaves Button_15 dim, as the last case
        // confirms. A bright Button_15 after the next update must therefore have been set by that
        // update.
        row->updateSlot(3, kWar, Slot::HELD_SLOT, false, false);
        row->updateSlot(c.index, kWar, c.code, false, c.setOff);
        EXPECT_EQ(bright(row->getRoot(), c.button), c.bright);
    }
}

TEST_F(AllianceWarSlotWidgetTest, ExpandingListsTheTroopTypesAndGrowsTheRow) {
    row->updateSlot(0, kWar, 504, false, false);
    // Both heights are taken while the row is folded; the later checks compare growth against them
    // instead of fixed layout sizes.
    const float panel = ui_get_child_widget(row->getRoot(), "Panel_18")->getContentSize().height;
    const float image = ui_get_child_widget(row->getRoot(), "Image_2")->getContentSize().height;
    ASSERT_TRUE(tap("root"));
    EXPECT_EQ(taps, std::vector<std::string>{"open"});
    EXPECT_TRUE(row->isOpen());
    ASSERT_EQ(row->getTroopRows().size(), 3u);
    // The folded row is 90 high, each troop line adds 35 and the opened part another 60. Three
    // lines give 90 + 3 * 35 + 60 = 255.
    EXPECT_FLOAT_EQ(row->getContentSize().height, 90 + 105 + 60);
    EXPECT_FLOAT_EQ(row->getRoot()->getContentSize().height, 255);
    // The panel already has room for one line, so three lines add only 2 * 35 = 70.
    EXPECT_FLOAT_EQ(ui_get_child_widget(row->getRoot(), "Panel_18")->getContentSize().height, panel + 70);
    // The background takes the row's whole growth, 105 + 60 = 165.
    EXPECT_FLOAT_EQ(ui_get_child_widget(row->getRoot(), "Image_2")->getContentSize().height, image + 165);
    EXPECT_TRUE(shown(row->getRoot(), "Panel_18"));
    EXPECT_TRUE(shown(row->getRoot(), "Image_21"));
    EXPECT_EQ(text(row->getRoot(), "Label_20"), "Troops in this march");
    // Each line is folded into one string of name, amount and height, so a single comparison
    // covers text, order and spacing. Positions are cut to whole numbers.
    std::vector<std::string> lines;
    for (engine::Widget* troop : row->getTroopRows()) {
        lines.push_back(text(troop, "Label_17") + " " + text(troop, "Label_18") + " @" +
                        std::to_string(static_cast<int>(troop->getPositionY())));
    }
    EXPECT_EQ(lines, (std::vector<std::string>{"Spearman 1,000 @35", "Archer 234 @70", "Horseman 5 @105"}));
    // The sum over all types: 1000 + 234 + 5.
    EXPECT_EQ(text(row->getRoot(), "Label_6"), "Troops: 1,239");

    // Folding must bring back the starting heights; any rest left behind would add up each time
    // the row is opened and closed.
    ASSERT_TRUE(tap("root"));
    EXPECT_EQ(taps, (std::vector<std::string>{"open", "closed"}));
    EXPECT_TRUE(row->getTroopRows().empty());
    EXPECT_FALSE(shown(row->getRoot(), "Panel_18"));
    EXPECT_FLOAT_EQ(row->getContentSize().height, 90);
    EXPECT_FLOAT_EQ(ui_get_child_widget(row->getRoot(), "Image_2")->getContentSize().height, image);

    // Opened by the owner's stored flag, then given another place: collapsed again.
    row->updateSlot(0, kWar, 504, true, false);
    EXPECT_TRUE(row->isOpen());
    // The open flag is still true here, but a locked place has no march to list, so the row must
    // ignore the flag and drop its troop lines.
    row->updateSlot(0, kWar, Slot::LOCKED_SLOT, true, false);
    EXPECT_FALSE(row->isOpen());
    EXPECT_TRUE(row->getTroopRows().empty());
    EXPECT_FLOAT_EQ(row->getContentSize().height, 90);
}

TEST_F(AllianceWarSlotWidgetTest, OneTroopTypeGrowsByNinetyFiveAndAnEmptyMarchStaysClosed) {
    // March 601 mixes a known type, 1001, with 9999, which the troop table does not have; march
    // 602 has no troops.
    holdMarches(kWar, {{601, "one", 16, {{"1001", 7}, {"9999", 3}}}, {602, "none", 16, {}}});
    row->updateSlot(0, kWar, 601, false, false);
    const float panel = ui_get_child_widget(row->getRoot(), "Panel_18")->getContentSize().height;
    ASSERT_TRUE(tap("root"));
    // The type missing from the troop table is left out.
    EXPECT_EQ(row->getTroopRows().size(), 1u);
    // One listed line gives 35 + 60 = 95. The type left out must not add another 35.
    EXPECT_FLOAT_EQ(row->getContentSize().height, 90 + 95);
    // A single line fits the panel's own height, so nothing is added.
    EXPECT_FLOAT_EQ(ui_get_child_widget(row->getRoot(), "Panel_18")->getContentSize().height, panel);

    // Drops the "open" logged by the tap on march 601.
    taps.clear();
    row->updateSlot(1, kWar, 602, false, false);
    ASSERT_TRUE(tap("root"));
    // The tap is used, yet the callback reports a closed row, since there is nothing to list. The
    // owner thus learns that the row did not open.
    EXPECT_EQ(taps, std::vector<std::string>{"closed"});
    EXPECT_FALSE(row->isOpen());
    EXPECT_FLOAT_EQ(row->getContentSize().height, 90);
}

TEST_F(AllianceWarSlotWidgetTest, TheCountdownOfAMarchOnTheWay) {
    // March 701 takes 10 seconds. March 702 starts and ends at the same moment, so its share of
    // time passed has a zero length to divide by, and the bar must show 0.
    holdMarches(kWar, {{701, "a", 15, {{"1001", 1}}, kStartMs, kStartMs + 10000},
                       {702, "b", 32, {{"1001", 1}}, kStartMs, kStartMs}});
    // The after column is milliseconds since the march began, and percent is the plain share
    // before the limit: 5000 of 10000 is 50, 20000 of 10000 is 200. A finished march reads
    // "00:00:00", while a running one shows minutes and seconds.
    const struct {
        int march;
        int64_t after;
        float percent;
        const char* left;
    } cases[] = {{701, 0, 0, "00:10"}, {701, 5000, 50, "00:05"}, {701, 20000, 200, "00:00:00"},
                 {702, 20000, 0, "00:00:00"}};
    int64_t passed = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.march) + " +" + std::to_string(c.after));
        // The clock only moves forward by steps, so the total is turned into a difference: 0,
        // 5000, 20000, 20000 become steps of 0, 5000, 15000 and 0.
        advance(c.after - passed);
        passed = c.after;
        row->updateSlot(0, kWar, c.march, false, false);
        // updateSlot picks the march and this call writes its bar and remaining time, so it has to
        // come second.
        row->updateMarchProgress();
        // The bar stops at 100, so the expected 200 is cut to the same limit.
        EXPECT_FLOAT_EQ(ui_get_child_loadingbar(row->getRoot(), "ProgressBar_28")->getPercent(), std::min(c.percent, 100.0f));
        EXPECT_EQ(text(row->getRoot(), "Label_10"), c.left);
    }
}

TEST_F(AllianceWarSlotWidgetTest, SearchesWalkThePagesInOrder) {
    // A reference to the manager's own pages, so what is loaded through it below is what the
    // searches read.
    AllianceWarDetailPageData& pages = AllianceDataManager::getInstance()->getWarDetailPageData();
    // The last number of each march is its queue id. Queue 90 and member "u1" both come up again
    // in march 13 on the next page, which makes the order of the search visible.
    holdMarches(kWar, {{11, "u1", 15, {}, 0, 0, 90}, {12, "u2", 15, {}, 0, 0, 91}});
    pages.fromValueMap({{"page", 1}, {"per_page_limit", 2}, {"item_count", 4}, {"warid", kWar},
                        {"queue_list", engine::ValueVector{engine::ValueMap{{"id", 13}, {"uid", "u1"}, {"queueid", 90}},
                                                           engine::ValueMap{{"id", 14}, {"uid", "u3"}}}}});
    std::vector<int> ids;
    for (const auto& march : get_all_war_detail_datas()) ids.push_back(march->getId());
    // Marches of the earlier page come first, and within a page they keep the order of the answer.
    EXPECT_EQ(ids, (std::vector<int>{11, 12, 13, 14}));
    ASSERT_NE(get_war_detail_data_by_queue_id(90), nullptr);
    // Marches 11 and 13 share queue 90; the first one found wins.
    EXPECT_EQ(get_war_detail_data_by_queue_id(90)->getId(), 11);
    EXPECT_EQ(get_war_detail_data_by_queue_id(7), nullptr);
    ASSERT_NE(get_war_detail_data_by_uid("u3"), nullptr);
    // Held only by the second page, so the search must go on past the first.
    EXPECT_EQ(get_war_detail_data_by_uid("u3")->getId(), 14);
    EXPECT_EQ(get_war_detail_data_by_uid("u1")->getId(), 11);
    EXPECT_EQ(get_war_detail_data_by_uid("nobody"), nullptr);
    // No march counts as no troops, so a caller may pass on a failed search as it is.
    EXPECT_EQ(Slot::getNumTroops(nullptr), 0);
}

}  // namespace
}  // namespace war_test
