// The build, upgrade and research screen over the shipped layouts: its
// requirement rows of the five kinds with their marks and buy buttons, the
// award rows, the stacking of the scrolled detail, the command forms it
// chooses, and each command by taps through the view, with its confirmation,
// its request and how the screen and the screens behind it end; the instant
// research's wait ends on its answer, its refusal or after 30 s.
#include <gtest/gtest.h>

#include "TableReset.h"

#include <functional>
#include <string>
#include <vector>

#include "2d/ColorLayer.h"
#include "2d/Sprite.h"
#include "BuildingStage.h"
#include "Config/Item/ItemConfig.h"
#include "Config/Item/ItemDesc.h"
#include "Constants/ui/text.h"
#include "Controller/BuildingController.h"
#include "Data/Queue/ResearchQueue.h"
#include "PictureFile.h"
#include "Plugin/Kivo/AsyncImageLoader.h"
#include "View/Building/BuildingUpgradeDetailLayer.h"
#include "View/Building/NewBuildingUpgradeLayer.h"
#include "View/Building/Prison/NewBuildingPrisonInfoLayer.h"
#include "ui/EditBox.h"
#include "View/NewAlliance/NewAlliancePopupLayer.h"
#include "View/Common/ChangeNameLayer.h"
#include "View/Building/Prison/NewBuildingPrisonLayer.h"
#include "Data/Building/PrisonDataManager.h"
#include "View/Building/Research/BuildingAcademyLayer.h"
#include "View/Building/Research/BuildingResearchLayer.h"
#include "View/Building/Tower/NewBuildingTowerInfoLayer.h"
#include "View/Building/Tower/NewBuildingTowerLayer.h"
#include "Data/World/MarchQueue.h"
#include "View/Common/BoostLayer.h"
#include "View/Item/ItemResourceLayer.h"
#include "View/Item/GemAndUpgrade/UpgradeBuildingShopLayer.h"
#include "View/Lord/Hero/HeroImageWidget.h"
#include "View/Widget/Building/BuildingAwardWidget.h"
#include "View/Widget/Building/BuildingCommandWidget.h"
#include "View/Widget/Building/NewBuildingRequirementsWidget.h"
#include "View/Widget/RequestingSprite.h"
#include "ui/LoadingBar.h"
#include "Config/Building/BuildingConfig.h"
#include "Config/ConfigManager.h"
#include "Config/Reward/RewardContent.h"
#include "View/Building/StrongholdLevelupScrollLayer.h"
#include "View/Building/Detail/NewBuildingDetailPopupLayer.h"
#include "View/Window/CommonAlertWindowWidget.h"
#include "core/NotificationCenter.h"
#include "ui/Text.h"

namespace building_test {
namespace {

using engine::ValueMap;

// The stage's city with a level table that has something to need: the
// stronghold's level 3 needs the barracks at 2, two of item 10 and wood; a
// watchtower needs the stronghold at 3; a stone quarry needs an item and more
// stone than the player has. Research 5000 (three levels, awards 5, 0, 15)
// needs the stronghold at 1 and, from level 2, research 5100.
const char* const kUpgradeDatabase = R"(<?xml version="1.0" encoding="utf-8"?>
<database>
  <table name="building">
    <row id="100000" type="100000" level="1" build="" time="0" num="1" destroy_time="0" power="100"/>
    <row id="100001" type="100000" level="2" build="" wood="500" time="60" num="1" destroy_time="0" power="250"/>
    <row id="100002" type="100000" level="3" build="100400;2" item="10;2" wood="2000" time="600" num="1" destroy_time="0" power="600"/>
    <row id="100100" type="100100" level="1" build="" time="30" num="1" destroy_time="0" power="10"/>
    <row id="100300" type="100300" level="1" build="100000;3" wood="100" time="30" num="1" destroy_time="0" power="10" para1="3"/>
    <row id="100301" type="100300" level="2" build="" wood="100" time="30" num="1" destroy_time="0" power="10" para1="4"/>
    <row id="100400" type="100400" level="1" build="" wood="200" time="30" num="2" destroy_time="90" power="1250"/>
    <row id="100401" type="100400" level="2" build="100000;1" wood="600" food="0" time="180" num="2" destroy_time="300" power="2500"/>
    <row id="101500" type="101500" level="1" build="" time="30" num="1" destroy_time="40" power="300"/>
    <row id="101700" type="101700" level="1" build="" time="45" num="1" destroy_time="0" power="50"/>
    <row id="101700" type="101700" level="2" build="" time="240" num="1" destroy_time="0" power="120"/>
    <row id="101800" type="101800" level="1" build="" wood="50" time="5" num="3" destroy_time="3" power="20"/>
    <row id="101801" type="101800" level="2" build="" wood="150" time="30" num="3" destroy_time="15" power="40"/>
    <row id="102500" type="102500" level="1" build="" item="10;1" stone="20000" time="20" num="3" destroy_time="3" power="20"/>
  </table>
  <table name="building_des">
    <row id="100000" name="N_STRONGHOLD" description="D_STRONGHOLD" icon="icon_stronghold" building="stronghold_img" inf_upgrade="icon_power;A_POWER;100;1500;0"/>
    <row id="100100" name="N_ACADEMY" description="D_ACADEMY" icon="icon_academy"/>
    <row id="100300" name="N_TOWER" description="D_TOWER" des_fuction="F_TOWER" icon="icon_tower"/>
    <row id="100400" name="N_BARRACKS" description="D_BARRACKS" icon="icon_barracks" inf_upgrade="icon_troop;A_TROOPS;10;0|icon_power;A_POWER;5;7"/>
    <row id="101500" name="N_PRISON" des_fuction="D_PRISON" icon="icon_prison"/>
    <row id="101700" name="N_WALL" icon="icon_wall"/>
    <row id="101800" name="N_FARM" description="D_FARM" icon="icon_farm" inf_upgrade="icon_food;A_FOOD;100;200|icon_power;A_POWER;1;2|icon_wood;A_WOOD;1500;3000"/>
    <row id="102000" name="N_MILL" icon="icon_mill"/>
    <row id="102500" name="N_QUARRY" description="D_QUARRY" icon="icon_quarry"/>
  </table>
  <table name="item">
    <row id="10" type="5" name="I_TEN" icon="icon_item_10" price="1"/>
    <row id="1000030" type="5" icon="icon_burn" price="10.5"/>
  </table>
  <table name="building_position_des">
    <row id="1" type_position="1" building="100000" lock="1"/>
    <row id="2" type_position="2" building="100400" lock="1"/>
    <row id="3" type_position="3" building="101800" lock="1"/>
    <row id="4" type_position="4" building="101500" lock="1"/>
    <row id="5" type_position="5" building="101700" lock="1"/>
    <row id="6" type_position="6" building="101800" lock="1"/>
    <row id="7" type_position="7" building="102000" lock="1"/>
    <row id="8" type_position="8" building="101800|100100" lock="1"/>
    <row id="9" type_position="9" building="102500|100300" lock="1"/>
    <row id="10" type_position="10" building="100300" lock="1"/>
  </table>
  <table name="data_config">
    <row id="shield_new" k1="259200" k2="3" k3="5"/>
  </table>
  <table name="science_des">
    <row id="5000" tab="1" name="T_FARMING" description="T_FARMING_D" icon="science_farming" icon_bg="bg" position="1;1" value_type="1" inf_upgrade="icon_food;T_AWARD;5;0;15"/>
    <row id="5100" tab="1" name="T_LOGGING" description="T_LOGGING_D" icon="science_logging" icon_bg="bg" position="1;2" value_type="1"/>
  </table>
  <table name="science">
    <row id="5000" lv_science="1" lv_max="3" condition_science="" condition_building="100000;1" wood="500" iron="0" food="500" gold="0" stone="0" time="60" help_time="6" type="1"/>
    <row id="5001" lv_science="2" lv_max="3" condition_science="5100;1" condition_building="100000;1" wood="1500" food="1500" time="300" help_time="30" type="1"/>
    <row id="5002" lv_science="3" lv_max="3" condition_science="" condition_building="100000;3" wood="4000" time="1200" help_time="120" type="1"/>
    <row id="5100" lv_science="1" lv_max="1" condition_science="" condition_building="" wood="10" time="10" type="1"/>
  </table>
</database>
)";

// Fixture shared by the tests below. Its helpers look the screen up in the scene on each call
// instead of keeping a pointer, since a tap or an answer may close the screen within a few frames.
// Those that go through screen() use its result unchecked, so they may only be called while the
// screen stands; a test that expects a close asks screen() itself and compares it with null.
class UpgradeLayerTest : public Stage {
protected:
    const char* database() const override { return kUpgradeDatabase; }

    // The base sets up the city first, as the store must exist before a queue goes in. Research
    // queue 21 is added idle, with an end 60 s in the past, so research can start unless a test
    // makes the queue busy. The transport is cleared last, so that sentOf() counts only what the
    // test itself causes.
    void SetUp() override {
        Stage::SetUp();
        store()->addResearchQueues(listOf({researchQueue(21, 0, 0, -60)}));
        transport.clear();
    }

    // A research queue: status 0 idle, 1 researching the technology.
    static ValueMap researchQueue(int id, int status, int techId, int64_t endFromNow, int helped = 0) {
        // The times are strings in seconds, while kNow is in milliseconds. The start is always 600
        // s ago, so the end alone sets both length and progress: an end 300 s ahead makes a run of
        // 900 s, of which 600 s or about 66.7 % are done. A help_id other than 0 marks the
        // research as already helped.
        return {{"id", id},
                {"uid", "u"},
                {"type", 0},
                {"techid", techId},
                {"status", status},
                {"starttime", std::to_string(kNow / 1000 - 600)},
                {"endtime", std::to_string(kNow / 1000 + endFromNow)},
                {"help_id", helped}};
    }
    // The record's own id is the item id too, so a second call for the same item names the same
    // record with a new count.
    static void ownItem(int itemId, int count) {
        GameUser::getInstance()->addItem({{"id", itemId}, {"uid", "u"}, {"item_id", itemId}, {"item_nums", count}});
    }

    // The screen is known by its tag in the scene. Without such a child the cast yields null,
    // which is how the tests see that the screen has closed.
    NewBuildingUpgradeLayer* screen() const {
        return dynamic_cast<NewBuildingUpgradeLayer*>(scene->getChildByTag(970));
    }
    template <typename S>
    S* screenOf() const {
        // Looks at the scene's direct children only and gives the first of the type, or null when
        // none is there. A widget nested inside another layer is not found this way.
        for (engine::Node* child : scene->getChildren()) {
            if (auto* s = dynamic_cast<S*>(child)) return s;
        }
        return nullptr;
    }
    // Fills the screen before it is shown, then runs one frame and fetches it again by its tag, so
    // that the caller gets what the scene really holds. The check is an EXPECT because gtest's
    // ASSERT macros can't be used in a function that returns a value.
    NewBuildingUpgradeLayer* openWith(const std::function<void(NewBuildingUpgradeLayer&)>& fill) {
        NewBuildingUpgradeLayer* layer = scene->getNewBuildingUpgradeLayer();
        EXPECT_NE(layer, nullptr);
        fill(*layer);
        scene->showNewBuildingUpgradeLayer();
        step();
        return screen();
    }
    // The outer widget owns two panels: the command panel returned here and the research queue's
    // progress panel. The command panel in turn holds two forms, Panel_button for the normal
    // command and Panel_no for when only the instant one is offered, of which the tests expect one
    // to show.
    engine::Widget* command() const { return screen()->getCommandWidget()->getCommandWidget(); }
    engine::Widget* normalPanel() const { return ui_get_child_widget(command(), "Panel_button"); }
    engine::Widget* instantPanel() const { return ui_get_child_widget(command(), "Panel_no"); }
    // A sibling of command(), not a part of it: while a research runs, this panel shows and the
    // command panel is hidden.
    engine::Widget* queuePanel() const { return screen()->getCommandWidget()->getResearchQueueWidget(); }
    NewBuildingRequirementsWidget* requirements() const {
        return screen()->getDetailLayer()->getRequirementsWidget();
    }
    // Each row as kind:mark, the mark "yes", "no" or "buy".
    std::vector<std::string> rows() const {
        std::vector<std::string> out;
        for (const auto& r : requirements()->getRequirements()) {
            engine::Widget* w = r->getItemWidget();
            // The row's class decides its kind. Whatever is none of the four classes tested here
            // counts as a resource, so a new class of requirement would show up as "resource"
            // until it gets a branch of its own.
            const std::string kind = instanceof<NewBuildingRequirementsWidget::QueueRequirement>(r.get()) ? "queue"
                : instanceof<NewBuildingRequirementsWidget::PreBuildingRequirement>(r.get())             ? "building"
                : instanceof<NewBuildingRequirementsWidget::PreTechRequirement>(r.get())                 ? "tech"
                : instanceof<NewBuildingRequirementsWidget::ItemRequirement>(r.get())                    ? "item"
                                                                                                         : "resource";
            // The tick is looked at first, so a met row reads "yes" whatever else it shows. "buy"
            // means unmet with a button to get more, as for one of two items; "no" means neither
            // tick nor button, as for a building whose level is too low.
            const std::string mark = shown(w, "Image_yes") ? "yes" : shown(w, "Button_more") ? "buy" : "no";
            out.push_back(kind + ":" + mark);
        }
        return out;
    }
    // The index counts the rows present, which differ from case to case, so it has to be read
    // against rows(). at() throws on an index past the end instead of reading outside the list.
    engine::Widget* rowWidget(size_t index) const {
        return requirements()->getRequirements().at(index)->getItemWidget();
    }
    // A missing bar, or a widget of that name that is no loading bar, gives -1, so that it can't
    // pass for an empty bar at 0.
    static float percentOf(engine::Widget* root, const char* name) {
        auto* bar = dynamic_cast<engine::LoadingBar*>(ui_get_child_widget(root, name));
        return bar != nullptr ? bar->getPercent() : -1;
    }
    // Builder 11 is the idle one, whose id the build and upgrade requests carry. With its queue
    // gone only the busy builder 12 is left.
    void allBuildersBusy() { store()->getBuildingQueues().erase(11); }
    // The popup layer's gem confirmation, when it shows.
    bool gemConfirmShown() const {
        return popup->getConfirmWindow() != nullptr && popup->getConfirmWindow()->isVisible();
    }
    // The window has two panels with a confirm button of the same name, and the tap must go to the
    // one that shows. An ASSERT or FAIL in here ends this helper only, not the test that called
    // it, so the test's own check of the request sent is still needed afterwards.
    void gemConfirmYes() {
        ASSERT_TRUE(gemConfirmShown());
        for (const char* panel : {PopupLayer::kCostPanel, PopupLayer::kOneButtonPanel}) {
            engine::Widget* shownPanel = ui_get_child_widget(popup->getConfirmWindow(), panel);
            if (shownPanel != nullptr && shownPanel->isVisible()) {
                tapOn(shownPanel, PopupLayer::kConfirmButton);
                step(2);
                return;
            }
        }
        FAIL() << "no confirm button";
    }
    // Takes the place of the idle queue 21, as it has the same id, so no idle research queue
    // remains. It must run before the screen is filled if the test wants the progress panel from
    // the start.
    void researching(int64_t endFromNow = 300, int helped = 0) {
        store()->addResearchQueues(listOf({researchQueue(21, 1, 5000, endFromNow, helped)}));
    }
};

// The upgrade asked for is that of building 1, the stronghold at level 2, so the needs are those
// of the level 3 row: barracks at 2, two of item 10 and 2,000 wood. The technology kind can't
// occur here; the research test further down covers it.
TEST_F(UpgradeLayerTest, ABuildingLevelListsItsFiveKindsOfRequirementInOrderWithTheirMarks) {
    allBuildersBusy();
    ownItem(10, 1);
    // The stronghold's level 3: builder 12 busy, barracks at 1 of 2, one of two items, wood met.
    openWith([](NewBuildingUpgradeLayer& s) { s.updateUpgrade(1); });
    EXPECT_EQ(rows(), (std::vector<std::string>{"queue:no", "building:no", "item:buy", "resource:yes"}));
    // The busy builder's time left under the queue row's label.
    EXPECT_EQ(textOf(rowWidget(0), "Label_font2_1"), game::ui::getText("140104"));
    EXPECT_EQ(textOf(rowWidget(0), "Label_font2_2"), ui_get_string_with_arg_1("140105", "10:00"));
    EXPECT_EQ(textOf(rowWidget(1), "Label_font1"), ui_get_string_with_arg_2("140106", "2", "N_BARRACKS"));
    // The unmet item: its counts in the panel and the buy caption.
    engine::Widget* item = rowWidget(2);
    EXPECT_TRUE(shown(item, "Panel_11"));
    EXPECT_FALSE(shown(item, "Label_font1"));
    // The count owned and the count needed are two labels side by side, so one of two items reads
    // "1" and "/2" and not a single "1/2".
    EXPECT_EQ(textOf(item, "own"), "1");
    EXPECT_EQ(textOf(item, "need"), "/2");
    EXPECT_EQ(titleOf(item, "Button_more"), game::ui::getText("B100180"));
    // The amount owned stands first, then the amount needed, both with thousands separators.
    // 10,000 wood covers the 2,000 needed, hence the tick on this row.
    EXPECT_EQ(textOf(rowWidget(3), "Label_font1"), "10,000/2,000");
    // The prerequisite building is unmet: only the locked instant form.
    EXPECT_FALSE(requirements()->isFullFillUpgradeRequirements());
    // The instant way can stand in for missing items and resources, but not for a prerequisite
    // building. Barracks at 1 of 2 therefore fail both checks, and the instant button is dim as
    // well.
    EXPECT_FALSE(requirements()->isFullFillInstantUpgradeRequirements());
    EXPECT_TRUE(shown(command(), "Panel_no"));
    EXPECT_FALSE(bright(instantPanel(), "Button_25"));
    EXPECT_TRUE(shown(instantPanel(), "Image_32"));
    // Rows from the top, the header above them.
    EXPECT_EQ(rowWidget(0)->getPositionY(), 180);
    EXPECT_EQ(rowWidget(3)->getPositionY(), 0);
    EXPECT_EQ(requirements()->getHeaderWidget()->getPositionY(), 240);
    // Each row is 60 high: four rows stand at 180, 120, 60 and 0, and the header sits on them at
    // 240. The total of 290 leaves 50 for the header.
    EXPECT_EQ(requirements()->getContentSize().height, 290);

    // The list's queue row holds its queue: replaced in the store, it still reads.
    store()->getBuildingQueues().erase(12);
    // A few frames are run so that the row gets the chance to refresh after its queue left the
    // store; a row that looked its queue up again by id would no longer find it.
    step(3);
    EXPECT_EQ(textOf(rowWidget(0), "Label_font2_2"), ui_get_string_with_arg_1("140105", "10:00"));
}

// Takes a construction for each outcome of the choice between the two forms, since the kind of
// need that is missing decides, not how many are.
TEST_F(UpgradeLayerTest, WhatIsMissingDecidesTheCommandForm) {
    struct Case {
        const char* name;
        int lot;
        int type;
        bool normal;
        bool instantUsable;
    };
    // The farm on lot 8 costs 50 wood, which the player has. The quarry on lot 9 wants one of item
    // 10 and 20,000 stone, both of which can be made good with gems. The tower on lot 10 wants the
    // stronghold at 3 while it stands at 2, which gems can't replace.
    const Case cases[] = {
        {"all met", 8, 101800, true, true},
        {"only an item and a resource missing", 9, 102500, false, true},
        {"a prerequisite building missing", 10, 100300, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewBuildingUpgradeLayer* layer = openWith([&](NewBuildingUpgradeLayer& s) { s.updateConstruction(c.lot, c.type); });
        ASSERT_NE(layer, nullptr);
        EXPECT_EQ(shown(command(), "Panel_button"), c.normal);
        EXPECT_EQ(shown(command(), "Panel_no"), !c.normal);
        // Button_25 belongs to the form without the normal command, so its brightness means
        // something only when that form shows.
        if (!c.normal) { EXPECT_EQ(bright(instantPanel(), "Button_25"), c.instantUsable); }
        // A construction's header: level 0 of the type's maximum.
        EXPECT_EQ(textOf(command(), "Label_lv"), "0/" + std::to_string(c.type == 102500 ? 1 : 2));
        EXPECT_FLOAT_EQ(percentOf(command(), "ProgressBar_11"), 0);
        // The screen is closed and given two frames to leave the scene before the next case opens
        // its own; otherwise the next lookup by tag could meet the old one.
        scene->closeNewBuildingUpgradeLayer();
        step(2);
    }
}

// Fills and shows the screen by hand, without openWith, in the two calls that the queue panel
// makes. The order matters: the screen is filled while it is not yet in the scene.
TEST_F(UpgradeLayerTest, TheNormalConstructionIsSentAndClosesTheScreenThroughTheQueuePanelsOpener) {
    // The queue panel's idle builder fills the screen, then opens it.
    scene->getNewBuildingUpgradeLayer()->updateConstruction(8, 101800);
    scene->showNewBuildingUpgradeLayer();
    step();
    ASSERT_NE(screen(), nullptr);
    // A construction is known by its lot, as there is no building record yet; an upgrade is known
    // by the building's record id instead.
    EXPECT_EQ(screen()->getCommandWidget()->getBuildingPositionId(), 8);
    EXPECT_EQ(screen()->getCommandWidget()->getMode(), BUILDING_COMMAND_CONSTRUCT);
    // The farm's first level takes 5 s in the table.
    EXPECT_EQ(textOf(normalPanel(), "Label_27"), "00:05");
    EXPECT_EQ(titleOf(normalPanel(), "Button_15"), game::ui::getText("B100001"));
    // The tip and the award rows of the first level.
    EXPECT_NE(screen()->getDetailLayer()->getTipWidget(), nullptr);
    // The farm's award text has three parts split by "|": food, power and wood. Each has a value
    // other than 0 for level 1, so each gives a row, in the order of the text, which puts wood
    // last.
    EXPECT_EQ(screen()->getDetailLayer()->getAwardWidget()->getRows().size(), 3u);
    EXPECT_EQ(textOf(screen()->getDetailLayer()->getAwardWidget()->getRows()[2], "Label_font1"), "A_WOOD");

    tapOn(normalPanel(), "Button_15");
    ASSERT_EQ(sentOf("bnc").size(), 1u);
    // The request names the lot, the type and the idle builder's queue, 11. Here queueid is a real
    // queue, unlike in the instant form of the command.
    EXPECT_EQ(sentOf("bnc")[0].getParams(), (ValueMap{{"pos", 8}, {"itemid", 101800}, {"queueid", 11}}));
    step(2);
    EXPECT_EQ(screen(), nullptr);
}

// A busy builder counts as an unmet row but has no say in the choice of form: the normal form
// stays, and only the tap finds out that no builder is free. The tap then opens a question, sends
// nothing and leaves the screen open.
TEST_F(UpgradeLayerTest, ABusyBuilderKeepsTheNormalFormButItsTapOnlyOffersToSpeedUpTheBuilder) {
    allBuildersBusy();
    openWith([](NewBuildingUpgradeLayer& s) { s.updateConstruction(8, 101800); });
    EXPECT_TRUE(shown(command(), "Panel_button"));
    EXPECT_EQ(rows().front(), "queue:no");
    tapOn(normalPanel(), "Button_15");
    step(2);
    EXPECT_NE(confirmWindow(), nullptr);
    EXPECT_TRUE(sentOf("bnc").empty());
    EXPECT_NE(screen(), nullptr);
}

TEST_F(UpgradeLayerTest, TheInstantConstructionAsksForTheGemsThenSendsAndClosesTheList) {
    // Set before the screen is filled, so that the player's free time plays no part in what the
    // instant command asks for.
    GameUser::getInstance()->setFreeTime(0);
    openWith([](NewBuildingUpgradeLayer& s) { s.updateConstruction(8, 101800); });
    tapOn(normalPanel(), "Button_14");
    // The tap alone must send nothing; the request may go out only after the gem confirmation.
    EXPECT_TRUE(sentOf("bnci").empty());
    gemConfirmYes();
    ASSERT_EQ(sentOf("bnci").size(), 1u);
    // An instant construction takes up no builder, so its queueid is 0.
    EXPECT_EQ(sentOf("bnci")[0].getParams(), (ValueMap{{"pos", 8}, {"itemid", 101800}, {"queueid", 0}}));
    EXPECT_EQ(screen(), nullptr);
}

// Comes to the upgrade from the building's own screen. Two screens then lie on top of each other,
// and the sent upgrade has to close both: screen() for the upgrade and frame() for the building
// beneath it.
TEST_F(UpgradeLayerTest, TheBuildingScreensUpgradeButtonLeadsToTheUpgradeWhichClosesBothScreens) {
    open(2);
    tapOn(frameWidget(), "Button_15");
    ASSERT_NE(screen(), nullptr);
    // This is the record id of the barracks. It equals the lot number only because of how the city
    // is set up.
    EXPECT_EQ(screen()->getCommandWidget()->getBuildingDataId(), 2);
    EXPECT_EQ(textOf(command(), "Label_lv"), "1/2");
    EXPECT_EQ(titleOf(normalPanel(), "Button_15"), game::ui::getText("B100006"));
    // For level 2 the barracks' awards are "10;0" and "5;7", that is 0 troops and 7 power, so the
    // power row alone is left.
    EXPECT_EQ(screen()->getDetailLayer()->getAwardWidget()->getRows().size(), 1u);  // "0" gives no row
    tapOn(normalPanel(), "Button_15");
    ASSERT_EQ(sentOf("bu").size(), 1u);
    // An upgrade carries the building's record id and the builder's queue; lot and type aren't
    // sent, unlike with a construction.
    EXPECT_EQ(sentOf("bu")[0].getParams(), (ValueMap{{"id", 2}, {"queueid", 11}}));
    step(2);
    EXPECT_EQ(screen(), nullptr);
    EXPECT_EQ(frame(), nullptr);
}

// Runs once with the normal button, which sends "bu", and once with the instant one, which sends
// "bui". Either way the warning comes first and stands in for any further question.
TEST_F(UpgradeLayerTest, TheStrongholdAtTheShieldLevelWarnsBeforeEitherUpgrade) {
    // Level 3 of the stronghold with its needs met.
    store()->addBuilding(building(2, 100400, 2, 0, 2));
    // With two of item 10, barracks at 2 and builder 11 idle, nothing is missing, so the normal
    // form with both buttons shows. The gems given next are there for the instant pass.
    ownItem(10, 2);
    setGems(100000);
    for (const char* button : {"Button_15", "Button_14"}) {
        SCOPED_TRACE(button);
        // Cleared in each pass, so that the count of one request holds for this button alone.
        transport.clear();
        openWith([](NewBuildingUpgradeLayer& s) { s.updateUpgrade(1); });
        ASSERT_TRUE(shown(command(), "Panel_button"));
        tapOn(normalPanel(), button);
        CommonConfirmWindowWidget* warning = confirmWindow();
        ASSERT_NE(warning, nullptr);
        confirmYes();
        // The warning's confirmation sends at once, without a gem confirmation.
        EXPECT_EQ(sentOf(std::string(button) == "Button_15" ? "bu" : "bui").size(), 1u);
        EXPECT_EQ(confirmWindow(), nullptr);
        EXPECT_EQ(screen(), nullptr);
    }
}

// Follows both kinds of buy button, the one of an item and the one of a resource, to the screen
// that each opens.
TEST_F(UpgradeLayerTest, BuyButtonsOpenTheItemShopAndTheResourceItems) {
    setGems(100);
    // Cuts the wood to 100 against the 2,000 needed, so that the resource row gets a buy button
    // instead of its tick.
    GameUser::getInstance()->getVillage()->fromValueMap({{"wood", 100}, {"diamond", 100}});
    ownItem(10, 1);
    openWith([](NewBuildingUpgradeLayer& s) { s.updateUpgrade(1); });
    // There is no queue row here: it is listed only while every builder is busy, and builder 11 is
    // idle. The item is therefore row 1 and the wood row 2, one place higher than with a busy
    // builder.
    ASSERT_EQ(rows(), (std::vector<std::string>{"building:no", "item:buy", "resource:buy"}));
    tapOn(rowWidget(1), "Button_more");
    auto* shop = screenOf<UpgradeBuildingShopLayer>();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->getItemId(), 10);
    // The shop gets the whole count needed, 2, and not the 1 still missing.
    EXPECT_EQ(shop->getNeededCount(), 2);
    // The shop lies over the rows and has to be gone before the next tap can reach the resource
    // button.
    scene->closeUpgradeBuildingShopLayer();
    step(2);
    tapOn(rowWidget(2), "Button_more");
    auto* resources = screenOf<ItemResourceLayer>();
    ASSERT_NE(resources, nullptr);
    EXPECT_EQ(resources->getSelectedResourceTab(), WOOD);
}

TEST_F(UpgradeLayerTest, AResearchLevelListsItsBuildingsThenTheQueueThenItsTechnologies) {
    // Level 1 is already known, so the screen shows the needs of level 2: the stronghold at 1,
    // technology 5100 at 1, and 1,500 each of wood and food.
    GameUser::getInstance()->addTechDatas({{"5000", 1}});
    researching();
    // Queue 21 is turned to technology 5100. Were it still busy with 5000, the screen for 5000
    // would show the progress panel and not a command with its requirements.
    store()->getResearchQueues().at(21)->fromValueMap(researchQueue(21, 1, 5100, 300));
    openWith([](NewBuildingUpgradeLayer& s) { s.updateResearch(5000); });
    // The order differs from that of a building level: here the prerequisite building comes before
    // the queue. Wood and food are two rows of the same kind.
    EXPECT_EQ(rows(), (std::vector<std::string>{"building:yes", "queue:no", "tech:no", "resource:yes",
                                                "resource:yes"}));
    EXPECT_EQ(textOf(rowWidget(1), "Label_font2_1"), game::ui::getText("142504"));
    // No idle queue: the research command is dim; the header shows level 1 of 3.
    EXPECT_TRUE(shown(command(), "Panel_no"));
    EXPECT_EQ(textOf(command(), "Label_lv"), "1/3");
    // The next level's award: the value "0" shows.
    const auto& awards = screen()->getDetailLayer()->getAwardWidget()->getRows();
    ASSERT_EQ(awards.size(), 1u);
    // The tip shows for a construction, but not here for a research.
    EXPECT_EQ(screen()->getDetailLayer()->getTipWidget(), nullptr);
}

TEST_F(UpgradeLayerTest, TheResearchCommandUsesTheIdleQueueAndClosesTheScreens) {
    // With no gems at all the instant button can be bright only if its price is 0, which the
    // comparison below checks against the price worked out from the same level's config.
    setGems(0);
    GameUser::getInstance()->setFreeTime(0);
    openWith([](NewBuildingUpgradeLayer& s) { s.updateResearch(5000); });
    ASSERT_TRUE(shown(command(), "Panel_button"));
    EXPECT_TRUE(bright(normalPanel(), "Button_15"));
    // The instant button is bright only while the gems cover its price.
    const double price =
        ItemConfig::diamondsForResourceAndTime(*BuildingController::getInstance()->getScienceInfoWrapper(5000).nextConfig);
    // Compares with the computed price instead of a fixed true or false, so the check holds for
    // whatever price the level's resources and 60 s come to.
    EXPECT_EQ(bright(normalPanel(), "Button_14"), price <= 0);
    EXPECT_EQ(titleOf(normalPanel(), "Button_15"), game::ui::getText("B100089"));
    tapOn(normalPanel(), "Button_15");
    ASSERT_EQ(sentOf("r").size(), 1u);
    // The research goes to the idle queue 21 that the setup added.
    EXPECT_EQ(sentOf("r")[0].getParams(), (ValueMap{{"techid", 5000}, {"queueid", 21}}));
    step(2);
    EXPECT_EQ(screen(), nullptr);
}

// An instant research doesn't close its screen on sending, as the instant construction does; the
// screen waits, dimmed and with a spinner. sendInstant() brings it into that state and each test
// ends the wait in another way. Its ASSERTs stop only the helper, so the tests go on after a
// failure in it.
class InstantResearchTest : public UpgradeLayerTest {
protected:
    // The instant research confirmed: the screen waits dimmed.
    void sendInstant() {
        // Enough gems are set before the screen is filled, as the button is dim while they don't
        // cover the price.
        setGems(100000);
        GameUser::getInstance()->setFreeTime(0);
        openWith([](NewBuildingUpgradeLayer& s) { s.updateResearch(5000); });
        tapOn(normalPanel(), "Button_14");
        gemConfirmYes();
        ASSERT_EQ(sentOf("ri").size(), 1u);
        ASSERT_NE(screen(), nullptr);
        EXPECT_TRUE(screen()->isSelfRequesting());
        EXPECT_NE(screen()->getSpinner(), nullptr);
        EXPECT_TRUE(screen()->getMaskLayer()->isVisible());
        // A second tap is used by the waiting screen and sends nothing.
        tapOn(normalPanel(), "Button_14");
        EXPECT_FALSE(gemConfirmShown());
        EXPECT_EQ(sentOf("ri").size(), 1u);
    }
    // A screen given back must work again and not merely look so: after the spinner and mask are
    // found gone, a new tap on the instant button has to bring up the gem confirmation, which the
    // waiting screen refused.
    void expectGivenBack() {
        ASSERT_NE(screen(), nullptr);
        EXPECT_FALSE(screen()->isSelfRequesting());
        EXPECT_EQ(screen()->getSpinner(), nullptr);
        EXPECT_FALSE(screen()->getMaskLayer()->isVisible());
        tapOn(normalPanel(), "Button_14");
        EXPECT_TRUE(gemConfirmShown());
    }
};

TEST_F(InstantResearchTest, ItsAnswerClosesTheScreen) {
    sendInstant();
    // No research queue is taken up, so queueid is 0, as with the instant construction.
    EXPECT_EQ(sentOf("ri")[0].getParams(), (ValueMap{{"techid", 5000}, {"queueid", 0}}));
    // An answer comes under the request's name with an "e" in front: "ri" is answered by "eri".
    // The node gives the technology with its new level.
    answer("eri", {{"node", ValueMap{{"5000", 1}}}});
    step(2);
    EXPECT_EQ(screen(), nullptr);
}

TEST_F(InstantResearchTest, ItsRefusalGivesTheScreenBack) {
    sendInstant();
    answer("ebu", {{"response_status", 500}});  // another request's error
    // The refusal came under "ebu", so it belongs to an upgrade and must leave the wait for "eri"
    // alone.
    EXPECT_TRUE(screen()->isSelfRequesting());
    answer("eri", {{"response_status", 500}});
    expectGivenBack();
}

TEST_F(InstantResearchTest, ThirtySecondsWithoutAnAnswerGiveTheScreenBack) {
    sendInstant();
    // 29 s fall just short of the limit of 30 s and the further 1.5 s bring it to 30.5 s, so the
    // two checks hold the limit from both sides.
    advance(29);
    EXPECT_TRUE(screen()->isSelfRequesting());
    advance(1.5);
    expectGivenBack();
}

// The research is running before the screen is filled, so the screen opens with its progress panel
// in place of the command.
class RunningResearchTest : public UpgradeLayerTest {
protected:
    void SetUp() override {
        UpgradeLayerTest::SetUp();
        researching();
        openWith([](NewBuildingUpgradeLayer& s) { s.updateResearch(5000); });
    }
};

// Goes through the panel's whole course on one open screen: running, then helped, then ended. Each
// change is made in the store alone, without a notification, so the screen has to notice it by
// itself within the frames that are run.
TEST_F(RunningResearchTest, ShowsItsProgressAndFollowsTheQueueToItsEnd) {
    ASSERT_NE(queuePanel(), nullptr);
    EXPECT_TRUE(queuePanel()->isVisible());
    EXPECT_FALSE(command()->isVisible());
    EXPECT_EQ(screen()->getCommandWidget()->getMode(), BUILDING_COMMAND_RESEARCHING);
    EXPECT_EQ(titleOf(queuePanel(), "Button_14"), game::ui::getText("B100034"));
    EXPECT_EQ(titleOf(queuePanel(), "Button_15"), game::ui::getText("B100008"));
    EXPECT_EQ(textOf(queuePanel(), "Label_21"), "05:00");
    // 600 s of 900 s have passed, which is about 66.7 %. The tolerance of 0.5 leaves room for the
    // bit of time that the frames take.
    EXPECT_NEAR(percentOf(queuePanel(), "ProgressBar_20"), 600.0f * 100 / 900, 0.5);
    // Helped already: the button offers the speed-up.
    store()->getResearchQueues().at(21)->fromValueMap(researchQueue(21, 1, 5000, 300, 7));
    step();
    EXPECT_EQ(titleOf(queuePanel(), "Button_15"), game::ui::getText("B100002"));
    // The queue's end brings the next level's command back.
    store()->addResearchQueues(listOf({researchQueue(21, 0, 0, -1)}));
    step(2);
    EXPECT_FALSE(queuePanel()->isVisible());
    EXPECT_TRUE(command()->isVisible());
    // The panel gives way to the command form again, in the mode for starting a research and no
    // longer the one for a running one.
    EXPECT_EQ(screen()->getCommandWidget()->getMode(), BUILDING_COMMAND_RESEARCH);
}

// The screen stays open through the whole cancel, from confirmation to answer, and then has to
// offer the same technology for research again.
TEST_F(RunningResearchTest, ACancelIsConfirmedSentAndItsAnswerShowsTheResearchAgain) {
    tapOn(queuePanel(), "Button_14");
    confirmYes();
    ASSERT_EQ(sentOf("cr").size(), 1u);
    EXPECT_EQ(sentOf("cr")[0].getParams(), (ValueMap{{"queueid", 21}}));
    // While the request is out, the spinner and the mask lie over the screen, and it uses up taps.
    // The next tap on cancel must therefore not even bring up the confirmation.
    EXPECT_TRUE(RequestingSprite::hasRequestingSprite(screen()));
    EXPECT_TRUE(screen()->getMaskLayer()->isVisible());
    tapOn(queuePanel(), "Button_14");  // used by the waiting screen
    EXPECT_EQ(confirmWindow(), nullptr);
    // The answer carries queue 21 back as idle, and that new state is what turns the progress
    // panel into the command.
    answer("ecr", {{"queue", researchQueue(21, 0, 0, -1)}});
    step(2);
    EXPECT_FALSE(RequestingSprite::hasRequestingSprite(screen()));
    EXPECT_FALSE(screen()->getMaskLayer()->isVisible());
    EXPECT_TRUE(command()->isVisible());
    EXPECT_EQ(screen()->getCommandWidget()->getMode(), BUILDING_COMMAND_RESEARCH);
}

// Both endings are run on the same open screen, so the second pass also shows that the first one
// gave the help button back.
TEST_F(RunningResearchTest, HelpIsAskedOnceAndItsAnswerOrRefusalEndsTheWait) {
    for (const bool refused : {false, true}) {
        SCOPED_TRACE(refused ? "refused" : "answered");
        transport.clear();
        tapOn(queuePanel(), "Button_15");
        // The second tap comes while the first request is still out and must not send another one.
        tapOn(queuePanel(), "Button_15");
        ASSERT_EQ(sentOf("cah").size(), 1u);
        EXPECT_EQ(sentOf("cah")[0].getParams(), (ValueMap{{"queue_type", 2}, {"queue_id", 21}}));
        EXPECT_TRUE(RequestingSprite::hasRequestingSprite(screen()));
        if (refused) {
            answer("ecah", {{"response_status", 500}});
        } else {
            // The answer doesn't change the queue's help_id here, so the research still counts as
            // not helped and the next pass can ask again.
            answer("ecah", {{"flag", true}});
        }
        step(2);
        EXPECT_FALSE(RequestingSprite::hasRequestingSprite(screen()));
    }
}

// Once the research has a help_id, the same button changes its job: it opens the chooser for queue
// 21 and sends no request for help.
TEST_F(RunningResearchTest, AHelpedResearchOpensTheSpeedUpChooserForItsQueue) {
    store()->getResearchQueues().at(21)->fromValueMap(researchQueue(21, 1, 5000, 300, 7));
    step();
    tapOn(queuePanel(), "Button_15");
    auto* boost = screenOf<BoostLayer>();
    ASSERT_NE(boost, nullptr);
    EXPECT_EQ(boost->getQueue()->getId(), 21);
    // The same queue type, 2, that the request for help sends for a research.
    EXPECT_EQ(boost->getQueueType(), 2);
    EXPECT_TRUE(sentOf("cah").empty());
}

// Heights are measured from the bottom of the view, as the engine's y axis points up. The command
// panel hangs under the resource menu, the detail fills what lies between that panel and a band of
// 150 at the bottom.
TEST_F(UpgradeLayerTest, TheDetailStacksBetweenTheCommandPanelAndTheBottomBand) {
    openWith([](NewBuildingUpgradeLayer& s) { s.updateConstruction(8, 101800); });
    const float m = getUIResourceMenuHeight();
    const float k = screen()->getCommandWidget()->getContentSize().height;
    EXPECT_EQ(screen()->getCommandWidget()->getPositionY(), kViewHeight - m - k);
    BuildingUpgradeDetailLayer* detail = screen()->getDetailLayer();
    EXPECT_EQ(detail->getTopBorder(), m + k);
    EXPECT_EQ(detail->getBottomBorder(), 150);
    EXPECT_EQ(detail->getContentSize().height, kViewHeight - m - k - 150);
    // The tip's top at the top of the scrolled area, each part under the one above.
    const float top = kViewHeight - m - k - 150;
    EXPECT_EQ(detail->getTipWidget()->getPositionY(), top);
    // The tip is placed by its top edge, the other two parts by their bottom edge, so each of
    // those lies lower by its own height as well. With a top of 500 and heights of 100, 110 and
    // 120 the requirements would stand at 290 and the awards at 170.
    const float tip = detail->getTipHeight();
    const float req = requirements()->getContentSize().height;
    const float award = detail->getAwardWidget()->getContentSize().height;
    EXPECT_EQ(requirements()->getPositionY(), top - tip - req);
    EXPECT_EQ(detail->getAwardWidget()->getPositionY(), top - tip - req - award);
    // The content height counts both borders, m + k above and 150 below, besides the three parts,
    // so it is larger than the sum of the parts alone.
    EXPECT_EQ(detail->getContentHeight(), m + k + 150 + tip + req + award);
    // A second refresh reuses the same parts.
    engine::Widget* tipWidget = detail->getTipWidget();
    // Refreshing again must not create a second tip or push the parts further down, so both the
    // pointer and the position are compared with the first pass.
    screen()->doUpdateFunc();
    EXPECT_EQ(detail->getTipWidget(), tipWidget);
    EXPECT_EQ(requirements()->getPositionY(), top - tip - req);

    step(3);
    // The dump lists the scene as text; finding the screen's class and the caption of its build
    // button shows that both are really part of the scene.
    const std::string dump = scene->dump();
    EXPECT_NE(dump.find("NewBuildingUpgradeLayer"), std::string::npos) << dump;
    EXPECT_NE(dump.find("\"" + game::ui::getText("B100001") + "\""), std::string::npos) << dump;
    const engine::ScenePictureResult result = picture_file::write(scene, "KC_BUILD_SCREEN_PICTURE", "build_screen");
    EXPECT_TRUE(result.written);
}

TEST_F(UpgradeLayerTest, ABoughtItemTurnsItsRowIntoATickAndTheFormIntoTheNormalOne) {
    store()->addBuilding(building(2, 100400, 2, 0, 2));
    ownItem(10, 1);
    openWith([](NewBuildingUpgradeLayer& s) { s.updateUpgrade(1); });
    EXPECT_TRUE(shown(command(), "Panel_no"));
    // With only an item missing the instant command is already open, so its button is bright
    // before the purchase too; what the purchase changes is the form.
    EXPECT_TRUE(bright(instantPanel(), "Button_25"));
    ownItem(10, 2);
    // The new count alone tells the screen nothing; this notification is what makes it work out
    // its rows and its form again.
    engine::NotificationCenter::getInstance().postNotification("ui_push_item_list", nullptr);
    step();
    EXPECT_EQ(rows(), (std::vector<std::string>{"building:yes", "item:yes", "resource:yes"}));
    EXPECT_TRUE(shown(command(), "Panel_button"));
}


// Helpers for the academy's own screen, which lists the running researches above the categories.
class AcademyTest : public UpgradeLayerTest {
protected:
    // The academy isn't in the city from the start, so it is added on lot 8 and then opened.
    // Posting the image-loaded event stands for the end of the picture loading. The academy is the
    // child layer of the building frame; without a frame, or with another layer in it, the result
    // is null.
    BuildingAcademyLayer* openAcademy() {
        store()->addBuilding(building(8, 100100, 1, 0, 8));
        open(8);
        engine::NotificationCenter::getInstance().postNotification(UI_IMAGE_LOADED_EVENT, nullptr);
        step();
        return frame() != nullptr ? dynamic_cast<BuildingAcademyLayer*>(frame()->getChildLayer()) : nullptr;
    }
    // The positions come in the order of the category map, not by height, so a test compares them
    // as a list in that order.
    static std::vector<float> categoryYs(BuildingAcademyLayer* academy) {
        std::vector<float> ys;
        for (const auto& [type, row] : academy->getCategoryWidgets()) ys.push_back(row->getPositionY());
        return ys;
    }
};

// Every row hangs from the top of the free area, so the categories' places depend on how many
// researches are running.
TEST_F(AcademyTest, TheCategoriesStandBelowTheRunningResearchAndMoveUpWhenOneEnds) {
    BuildingAcademyLayer* academy = openAcademy();
    ASSERT_NE(academy, nullptr);
    // The height left between the academy's top and bottom borders; all positions below count down
    // from it.
    const float h = kViewHeight - academy->getTopBorder() - academy->getBottomBorder();
    // Each category is 115 high, so with no research running the four stand at one to four times
    // 115 below the top.
    EXPECT_EQ(categoryYs(academy), (std::vector<float>{h - 115, h - 230, h - 345, h - 460}));
    EXPECT_TRUE(academy->getQueueWidgets().empty());
    EXPECT_EQ(textOf(academy->getCategoryWidgets().at(Combat), "Label_5"), game::ui::getText("142401"));

    // Two running researches, in queue order; the second one helped already.
    store()->addResearchQueues(listOf({researchQueue(21, 1, 5000, 300), researchQueue(22, 1, 5100, 60, 7)}));
    // Tells the open academy that the queues changed, so that it builds a row for each running
    // one.
    engine::NotificationCenter::getInstance().postNotification("ui_research_queues_updated", nullptr);
    step();
    ASSERT_EQ(academy->getQueueWidgets().size(), 2u);
    engine::Widget* first = academy->getQueueWidgets()[0];
    engine::Widget* second = academy->getQueueWidgets()[1];
    EXPECT_EQ(first->getPositionY(), h - 80);
    EXPECT_EQ(second->getPositionY(), h - 160);
    // Two research rows of 80 take 160, so the first category moves to h - 160 - 115 = h - 275 and
    // the others follow in steps of 115.
    EXPECT_EQ(categoryYs(academy), (std::vector<float>{h - 275, h - 390, h - 505, h - 620}));
    EXPECT_EQ(textOf(first, "Label_10"), "T_FARMING");
    EXPECT_EQ(textOf(first, "Label_11"), "05:00");
    EXPECT_TRUE(shown(first, "Button_5"));
    EXPECT_TRUE(shown(first, "ProgressBar_2"));
    // The two buttons exclude each other: a research not yet helped has Button_5 to ask for help,
    // a helped one has Button_3 to speed it up.
    EXPECT_FALSE(shown(first, "Button_3"));
    EXPECT_TRUE(shown(second, "Button_3"));
    EXPECT_TRUE(shown(second, "Image_16"));
    EXPECT_FALSE(shown(second, "Label_help"));

    // The second research ends: within a second its row goes and the categories move up.
    store()->getResearchQueues().at(22)->fromValueMap(researchQueue(22, 0, 0, -1));
    // 61 frames are just over a second at 60 frames a second. No notification is posted this time,
    // so the academy's own check once a second has to find the ended queue.
    step(61);
    ASSERT_EQ(academy->getQueueWidgets().size(), 1u);
    // One row of 80 is left, so the first category stands at h - 80 - 115 = h - 195.
    EXPECT_EQ(categoryYs(academy), (std::vector<float>{h - 195, h - 310, h - 425, h - 540}));
}

TEST_F(AcademyTest, ItsRowsOpenTheTreeAskForHelpSpeedUpAndCancelAfterAConfirmation) {
    // The queues go into the store before the academy opens, so its first filling already has both
    // rows and no notification is needed.
    store()->addResearchQueues(listOf({researchQueue(21, 1, 5000, 300), researchQueue(22, 1, 5100, 60, 7)}));
    BuildingAcademyLayer* academy = openAcademy();
    ASSERT_NE(academy, nullptr);
    ASSERT_EQ(academy->getQueueWidgets().size(), 2u);
    engine::Widget* first = academy->getQueueWidgets()[0];
    tapOn(first, "Button_5");
    ASSERT_EQ(sentOf("cah").size(), 1u);
    EXPECT_EQ(sentOf("cah")[0].getParams(), (ValueMap{{"queue_type", 2}, {"queue_id", 21}}));
    // The cancel: declined sends nothing, confirmed sends it.
    tapOn(first, "Button_4");
    // The confirmation has to come up anew for the second tap, so declining must leave the cancel
    // button usable.
    confirmNo();
    EXPECT_TRUE(sentOf("cr").empty());
    tapOn(first, "Button_4");
    confirmYes();
    ASSERT_EQ(sentOf("cr").size(), 1u);
    EXPECT_EQ(sentOf("cr")[0].getParams(), (ValueMap{{"queueid", 21}}));
    // The helped research offers the speed-up chooser.
    tapOn(academy->getQueueWidgets()[1], "Button_3");
    auto* boost = screenOf<BoostLayer>();
    ASSERT_NE(boost, nullptr);
    EXPECT_EQ(boost->getQueue()->getId(), 22);
    // The chooser covers the academy and must be gone before the category beneath it can be
    // tapped.
    scene->closeBoostLayer();
    step(2);
    // A category opens the research tree of its tab.
    stagefixture::tapThroughView(view, kViewHeight, academy->getCategoryWidgets().at(Trap));
    step();
    auto* tree = screenOf<BuildingResearchLayer>();
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(tree->getTechType(), Trap);
}

// A double tap on help sends one request, and a cancel asked for again while
// the first one waits sends nothing; the answer, the refusal or the time-out
// lets the next one go.
TEST_F(AcademyTest, HelpAndCancelGoOnceUntilTheirAnswerTheirRefusalOrTheTimeOut) {
    // The research runs for 3,000 s because the test moves the clock by some 150 s in all; a short
    // one would end on the way and take its row along.
    store()->addResearchQueues(listOf({researchQueue(21, 1, 5000, 3000)}));
    BuildingAcademyLayer* academy = openAcademy();
    ASSERT_NE(academy, nullptr);
    ASSERT_EQ(academy->getQueueWidgets().size(), 1u);
    struct Case {
        const char* label;
        std::function<void()> end;
    };
    const std::vector<Case> helpEnds = {
        {"refusal", [] { answer("ecah", {{"response_status", 500}}); }},
        {"answer", [] { answer("ecah", {{"flag", 1}}); }},
        {"time-out", [] { advance(30); }},
    };
    // The transport isn't cleared between the cases, so the expected count grows by one with each
    // request that may go out.
    std::size_t sent = 0;
    for (const Case& c : helpEnds) {
        SCOPED_TRACE(c.label);
        engine::Widget* row = academy->getQueueWidgets()[0];
        tapOn(row, "Button_5");
        tapOn(row, "Button_5");
        EXPECT_EQ(sentOf("cah").size(), ++sent);
        EXPECT_TRUE(academy->isHelpWaiting());
        // After 29 s without an ending the wait still holds, so a third tap sends nothing either.
        // The time-out case then goes well past the limit with its further 30 s.
        advance(29);
        tapOn(row, "Button_5");
        EXPECT_EQ(sentOf("cah").size(), sent);
        c.end();
        EXPECT_FALSE(academy->isHelpWaiting());
    }
    // Shows that the time-out, the last of the cases, let the next request go. It is answered at
    // once so that no help request is still out when the cancels begin.
    tapOn(academy->getQueueWidgets()[0], "Button_5");
    EXPECT_EQ(sentOf("cah").size(), ++sent);
    answer("ecah", {{"flag", 1}});

    const std::vector<Case> cancelEnds = {
        {"refusal", [] { answer("ecr", {{"response_status", 500}}); }},
        {"another request's refusal, then the time-out",
         [] {
             answer("ecah", {{"response_status", 500}});
             advance(30);
         }},
        {"answer", [] { answer("ecr", {}); }},
    };
    // Starts over because the cancels are counted under their own request name.
    sent = 0;
    for (const Case& c : cancelEnds) {
        SCOPED_TRACE(c.label);
        tapOn(academy->getQueueWidgets()[0], "Button_4");
        confirmYes();
        EXPECT_EQ(sentOf("cr").size(), ++sent);
        EXPECT_TRUE(academy->isCancelWaiting());
        // Asked again while it waits: no confirmation, nothing sent.
        tapOn(academy->getQueueWidgets()[0], "Button_4");
        // A waiting cancel is stopped before the question is asked, not merely before sending; the
        // player never sees a confirmation that would lead to nothing.
        EXPECT_EQ(confirmWindow(), nullptr);
        EXPECT_EQ(sentOf("cr").size(), sent);
        c.end();
        EXPECT_FALSE(academy->isCancelWaiting());
    }
}

// The captives live in a manager shared by the whole program, so they are wiped both before and
// after each test; otherwise one test's list would show up in the next. The player's id and server
// are set because the list request carries both.
class PrisonTest : public UpgradeLayerTest {
protected:
    void SetUp() override {
        UpgradeLayerTest::SetUp();
        GameUser::getInstance()->setId("u");
        GameUser::getInstance()->setServerId(3);
        PrisonDataManager::getInstance()->resetAllData();
    }
    void TearDown() override {
        PrisonDataManager::getInstance()->resetAllData();
        UpgradeLayerTest::TearDown();
    }
    // Building 4 is the prison. Opening it is enough to send the request for the list, so a test
    // that opens it has one "gcal" to count already.
    NewBuildingPrisonLayer* openPrison() {
        open(4);
        return frame() != nullptr ? dynamic_cast<NewBuildingPrisonLayer*>(frame()->getChildLayer()) : nullptr;
    }
    // A captive taken the seconds ago; times in seconds from now.
    static ValueMap captive(const std::string& uid, int status, int64_t takenAgo, int64_t releaseIn = 0,
                            int64_t executeIn = 0) {
        // The capture's id is the character code of the last letter of the uid, so "a" has the id
        // 97. Captives used together therefore need uids with different last letters.
        const int64_t now = kNow / 1000;
        ValueMap m{{"id", static_cast<int>(uid.back())},
                   {"capture_uid", uid},
                   {"hero_name", "Lord|" + uid},
                   {"nickname", "Owner " + uid},
                   {"alliance_short_name", uid == "a" ? "TAG" : ""},
                   {"capture_time", std::to_string(now - takenAgo)},
                   {"status", status},
                   {"x", 12},
                   {"y", 34},
                   {"world_server_id", 5}};
        // 0 means that the field is left out altogether, which is how a captive without a
        // countdown is made. A time of exactly now can't be given this way.
        if (releaseIn != 0) m["release_time"] = std::to_string(now + releaseIn);
        if (executeIn != 0) {
            m["execute_time"] = std::to_string(now + executeIn);
            m["execute"] = true;
        }
        // A captive on a march also needs a queue for its countdown: 200 s long, half of it gone.
        if (status == 2) {
            m["queueid"] = 77;
            m["queue_starttime"] = std::to_string(now - 100);
            m["queue_endtime"] = std::to_string(now + 100);
        }
        return m;
    }
    static void listAnswer(std::initializer_list<ValueMap> captives) {
        answer("egcal", {{"capture_list", listOf(captives)}});
    }
    // Searches only the rows the table has on display, so null may also mean that the captive is
    // scrolled out of view.
    engine::Widget* rowOf(NewBuildingPrisonLayer* prison, const std::string& uid) const {
        for (const auto& [index, widget] : prison->getTable()->getVisibleItems()) {
            auto* row = dynamic_cast<NewBuildingPrisonTableViewWidget*>(widget);
            if (row != nullptr && row->getCaptureUid() == uid) return row->getRowWidget();
        }
        return nullptr;
    }
};

TEST_F(PrisonTest, TheListIsAskedOnceWithASpinnerAndShowsTheNewestCaptureFirst) {
    NewBuildingPrisonLayer* prison = openPrison();
    ASSERT_NE(prison, nullptr);
    ASSERT_EQ(sentOf("gcal").size(), 1u);
    // The list is asked for by the player's own server and id as set up for the fixture.
    EXPECT_EQ(sentOf("gcal")[0].getParams(), (ValueMap{{"target_server_id", 3}, {"target_uid", "u"}}));
    EXPECT_NE(prison->getSpinner(), nullptr);
    // Filling the screen again while its request is out must not send a second one.
    prison->updateBuilding(store()->getBuilding(4));
    EXPECT_EQ(sentOf("gcal").size(), 1u);

    listAnswer({captive("a", 0, 600, 3000), captive("b", 1, 60), captive("c", 2, 300), captive("d", 3, 1200),
                captive("e", 0, 30, 0, 570)});
    EXPECT_EQ(prison->getSpinner(), nullptr);
    EXPECT_FALSE(prison->isWaiting());
    EXPECT_TRUE(prison->getTable()->isVisible());
    EXPECT_FALSE(prison->getNoticeWidget()->isVisible());
    // Sorted by capture time, the latest first: e was taken 30 s ago, b 60 s, c 300 s, a 600 s and
    // d 1,200 s. The answer gave them in another order.
    EXPECT_EQ(prison->getTable()->getCaptureUids(), (std::vector<std::string>{"e", "b", "c", "a", "d"}));
    // The cell is 90 high and the row in it 85, as checked below, which leaves 5 between
    // neighbouring rows.
    EXPECT_EQ(prison->getTable()->tableCellSizeForIndex(nullptr, 0).height, 90);

    // timer says whether the countdown panel shows. An empty place means that the place label must
    // be hidden, not that it shows an empty text.
    struct Case {
        const char* uid;
        bool timer;
        const char* state;
        std::string place;
    };
    // Built from the captive's world server 5 and its tile 12, 34.
    const std::string place = ui_get_string_with_arg_3("141206", "5", "12", "34");
    const Case cases[] = {
        {"a", true, "141204", ""},     // held, the release counts down
        {"e", true, "141205", ""},     // held, the execution counts down
        {"b", false, "141203", place},  // left at a tile
        {"c", true, "141202", ""},     // on a march
        {"d", false, "141208", place},  // escaped to a tile
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.uid);
        engine::Widget* row = rowOf(prison, c.uid);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->getParent()->getContentSize().height, 85);
        // The name as written: a "|" in it stays.
        EXPECT_EQ(textOf(row, "Label_font1"), std::string("Lord|") + c.uid);
        EXPECT_EQ(shown(row, "Panel_12"), c.timer);
        EXPECT_EQ(textOf(row, "Label_font3"), game::ui::getText(c.state));
        EXPECT_EQ(shown(row, "Label_font5"), !c.place.empty());
        if (!c.place.empty()) { EXPECT_EQ(textOf(row, "Label_font5"), c.place); }
    }
    // The alliance's short name goes in brackets before the owner's name. Only captive "a" has
    // one.
    EXPECT_EQ(textOf(rowOf(prison, "a"), "Label_font2"), ui_get_string_with_arg_1("141201", "(TAG)Owner a"));
    // The expected text is worked out from the captive's data at this moment, since the time left
    // depends on the clock and not on a fixed number.
    const auto held = PrisonDataManager::getInstance()->getPrisonData(std::string("a"));
    EXPECT_EQ(textOf(rowOf(prison, "a"), "Label_font4"), getTimeDiffDeviationString(held->getDiffTime(0)));

    step(3);
    const std::string dump = scene->dump();
    EXPECT_NE(dump.find("NewBuildingPrisonLayer"), std::string::npos) << dump;
    EXPECT_NE(dump.find("Lord|e"), std::string::npos) << dump;
    const engine::ScenePictureResult result = picture_file::write(scene, "KC_PRISON_PICTURE", "prison");
    EXPECT_TRUE(result.written);
}

// An empty answer is an answer too: the table gives way to a notice, placed 200 below the tip.
TEST_F(PrisonTest, AnEmptyPrisonShowsTheNoticeUnderTheTip) {
    NewBuildingPrisonLayer* prison = openPrison();
    ASSERT_NE(prison, nullptr);
    listAnswer({});
    ASSERT_NE(prison->getTipWidget(), nullptr);
    EXPECT_TRUE(prison->getNoticeWidget()->isVisible());
    EXPECT_EQ(prison->getNoticeWidget()->getPositionY(), prison->getTipWidget()->getPositionY() - 200);
    EXPECT_EQ(textOf(prison->getNoticeWidget(), "Label_2"), game::ui::getText("141200"));
    EXPECT_FALSE(prison->getTable()->isVisible());
}

// In both passes the ended wait has to leave the screen able to ask again, which it does the next
// time it is filled.
TEST_F(PrisonTest, ARefusalOrThirtySecondsEndTheWaitAndTheNextShowingAsksAgain) {
    for (const bool refused : {true, false}) {
        SCOPED_TRACE(refused ? "refused" : "unanswered");
        // Each pass then counts from nothing: one request for opening the prison and a second one
        // after the wait has ended.
        transport.clear();
        NewBuildingPrisonLayer* prison = openPrison();
        ASSERT_NE(prison, nullptr);
        ASSERT_TRUE(prison->isWaiting());
        if (refused) {
            answer("egcal", {{"response_status", 500}});
        } else {
            // 29 s keep the wait and 1.5 s more pass the 30 s limit.
            advance(29);
            EXPECT_TRUE(prison->isWaiting());
            advance(1.5);
        }
        EXPECT_FALSE(prison->isWaiting());
        EXPECT_EQ(prison->getSpinner(), nullptr);
        prison->updateBuilding(store()->getBuilding(4));
        EXPECT_EQ(sentOf("gcal").size(), 2u);
        scene->closeNewBuildingLayer();
        step(2);
    }
}

TEST_F(PrisonTest, OnlyARowWhoseCountdownRanOutAsksForTheListAndOnlyOnce) {
    NewBuildingPrisonLayer* prison = openPrison();
    ASSERT_NE(prison, nullptr);
    // Rows without a countdown never ask, however often they are drawn.
    listAnswer({captive("b", 1, 60), captive("d", 3, 1200), captive("f", 0, 60)});
    // Many frames are run so that a row asking on every draw would be seen. Captive "f" is held
    // but has no release or execution time, so it has no countdown that could run out.
    step(30);
    EXPECT_EQ(sentOf("gcal").size(), 1u);
    // A release 2 s away: when it runs out, one request, however long it waits.
    listAnswer({captive("a", 0, 600, 2), captive("b", 1, 60)});
    // With 2 s still to go the row has no reason to ask yet.
    EXPECT_EQ(sentOf("gcal").size(), 1u);
    advance(3);
    // The unanswered request leaves the row in its run-out state for 30 more frames, yet the count
    // may grow by one only.
    step(30);
    EXPECT_EQ(sentOf("gcal").size(), 2u);
}

// A row whose countdown ran out asks for the list once per binding, also
// while the screen's own request waits: each answer that lists it again is
// followed by one request, and no answer means no more. The screen's wait
// ends on its answer or on either kind of refusal of its request.
TEST_F(PrisonTest, ARunOutRowAsksOncePerAnswerBesidesTheScreensOwnWait) {
    NewBuildingPrisonLayer* prison = openPrison();
    ASSERT_NE(prison, nullptr);
    listAnswer({captive("a", 0, 600, 5)});
    ASSERT_EQ(sentOf("gcal").size(), 1u);
    // The first request was answered, so filling the screen again sends the second one and starts
    // a new wait.
    prison->updateBuilding(store()->getBuilding(4));
    ASSERT_EQ(sentOf("gcal").size(), 2u);
    ASSERT_TRUE(prison->isWaiting());
    // The release runs out while the screen waits: the row asks all the same.
    advance(6);
    step(10);
    // Two requests are out now, the screen's own and the row's. The row's asking doesn't depend on
    // the screen's wait and doesn't end it either.
    EXPECT_EQ(sentOf("gcal").size(), 3u);
    EXPECT_TRUE(prison->isWaiting());
    // A user-data refusal of the list ends the screen's wait as a logic one does.
    answer("egcal", {{"response_status", 300}});
    EXPECT_FALSE(prison->isWaiting());
    EXPECT_EQ(prison->getSpinner(), nullptr);
    // The captive's release is counted from the fixed kNow, 5 s after it, while the clock has
    // moved on by more. Each answer thus lists a captive whose time has run out already, and its
    // freshly bound row asks once more. The screen's own wait isn't started by that.
    for (std::size_t n = 4; n <= 6; ++n) {
        listAnswer({captive("a", 0, 600, 5)});
        EXPECT_EQ(sentOf("gcal").size(), n);
        EXPECT_FALSE(prison->isWaiting());
    }
    // The last request stays without an answer, so no row is bound again, and even a further
    // minute brings no new one.
    advance(60);
    step(30);
    EXPECT_EQ(sentOf("gcal").size(), 6u);
}

TEST_F(PrisonTest, AHeldCaptiveOpensTheCapturedLordScreenAndOneAtATileDoesNot) {
    NewBuildingPrisonLayer* prison = openPrison();
    ASSERT_NE(prison, nullptr);
    // "b" was taken later and therefore stands in row 0, with "a" below it.
    listAnswer({captive("a", 0, 600, 3000), captive("b", 1, 60)});
    stagefixture::tapThroughView(view, kViewHeight, rowOf(prison, "a"));
    step();
    auto* info = screenOf<NewBuildingPrisonInfoLayer>();
    ASSERT_NE(info, nullptr);
    ASSERT_NE(info->getPrisonData(), nullptr);
    EXPECT_EQ(info->getPrisonData()->getCaptureUid(), "a");
    // The captive at a tile moves the map there and opens no captured lord screen.
    prison->getTable()->touchRow(0);
    step(2);
    info = screenOf<NewBuildingPrisonInfoLayer>();
    // A captured lord screen may still be found here, the one opened for "a". What must not happen
    // is that it shows the captive at the tile.
    if (info != nullptr) { EXPECT_EQ(info->getPrisonData()->getCaptureUid(), "a"); }
}

// The player's city is put at 100, 200 on world server 5. The marches built below go to that
// server, so their end tile tells whether they are aimed at the city.
class TowerTest : public UpgradeLayerTest {
protected:
    void SetUp() override {
        UpgradeLayerTest::SetUp();
        GameUser::getInstance()->setWorldServerId(5);
        GameUser::getInstance()->getVillage()->fromValueMap({{"x", 100}, {"y", 200}});
    }
    // The tower always has the record id 9, so a second call with another level changes the same
    // building. Opening it sends the first request for the marches.
    NewBuildingTowerLayer* openTower(int level) {
        store()->addBuilding(building(9, 100300, level, 0, 9));
        open(9);
        return frame() != nullptr ? dynamic_cast<NewBuildingTowerLayer*>(frame()->getChildLayer()) : nullptr;
    }
    // A march at the tile, times in seconds from now.
    static ValueMap march(int id, int targetType, int x, int y, int64_t startedAgo, int64_t endsIn) {
        // A march's times are in milliseconds, as numbers, unlike the research queue's strings in
        // seconds. Its nickname contains a "|", so a text that split its arguments there would be
        // noticed.
        return {{"id", id},
                {"uid", "enemy"},
                {"nickname", "Raider|" + std::to_string(id)},
                {"endX", x},
                {"endY", y},
                {"to_server", 5},
                {"march_type", 1},
                {"status", 1},
                {"target_map_type", targetType},
                {"starttime", static_cast<double>(kNow - startedAgo * 1000)},
                {"endtime", static_cast<double>(kNow + endsIn * 1000)}};
    }
    static void towerAnswer(std::initializer_list<ValueMap> marches) { answer("eost", {{"list", listOf(marches)}}); }
    // Null when the table has no such row on display or the cell is of another type.
    engine::Widget* rowAt(NewBuildingTowerLayer* tower, int index) const {
        const auto& items = tower->getTable()->getVisibleItems();
        const auto found = items.find(index);
        auto* row = found != items.end() ? dynamic_cast<NewBuildingTowerTableViewWidget*>(found->second) : nullptr;
        return row != nullptr ? row->getRowWidget() : nullptr;
    }
};

TEST_F(TowerTest, MarchesShowWhatTheyAimAtAndFromWatchLevelFourTheirCountdown) {
    struct Case {
        int level;
        bool countdown;
    };
    // The watch level comes from para1 in the building table and isn't the tower's own level: a
    // tower at level 1 has watch level 3 and one at level 2 has watch level 4, where the countdown
    // begins.
    for (const Case c : {Case{1, false}, Case{2, true}}) {
        SCOPED_TRACE(c.level);
        transport.clear();
        NewBuildingTowerLayer* tower = openTower(c.level);
        ASSERT_NE(tower, nullptr);
        ASSERT_EQ(sentOf("ost").size(), 1u);
        EXPECT_TRUE(tower->isWaiting());
        tower->updateBuilding(store()->getBuilding(9));
        // The screen was filled again while waiting, and the count must stay at one.
        EXPECT_EQ(sentOf("ost").size(), 1u);
        towerAnswer({march(1, 2, 100, 200, 100, 300), march(2, 5, 7, 8, 100, 100), march(3, 10, 1, 1, 10, 10),
                     march(4, 11, 3, 3, 50, 50)});
        EXPECT_FALSE(tower->isWaiting());
        EXPECT_EQ(tower->getSpinner(), nullptr);
        EXPECT_TRUE(tower->getHeaderWidget()->isVisible());
        EXPECT_EQ(tower->getTable()->getWatchLevel(), c.level == 1 ? 3 : 4);
        ASSERT_EQ(tower->getTable()->getMarches().size(), 4u);
        EXPECT_EQ(textOf(rowAt(tower, 0), "Label_3"), game::ui::getText("143021"));
        EXPECT_EQ(textOf(rowAt(tower, 1), "Label_3"), game::ui::getText("143022"));
        EXPECT_EQ(textOf(rowAt(tower, 2), "Label_3"), ui_get_string_with_arg_1("143000", "Raider|3"));
        EXPECT_EQ(textOf(rowAt(tower, 3), "Label_3"), game::ui::getText("143024"));
        engine::Widget* first = rowAt(tower, 0);
        // One of the two shows: below watch level 4 the label with the time of arrival, from it on
        // the panel with countdown and bar.
        EXPECT_EQ(shown(first, "Panel_6"), c.countdown);
        EXPECT_EQ(shown(first, "Label_4"), !c.countdown);
        if (c.countdown) {
            EXPECT_EQ(textOf(first, "Label_7"), "05:00");
            // The first march set out 100 s ago and arrives in 300 s: 100 of 400 s is 25 %.
            EXPECT_NEAR(percentOf(first, "ProgressBar_5"), 25, 0.5);
        } else {
            // The label gives a point in time, 300 s after now, and not the time left.
            EXPECT_EQ(textOf(first, "Label_4"), getTimeDateString_minutes(kNow / 1000 + 300));
        }
        scene->closeNewBuildingLayer();
        step(2);
    }
}

TEST_F(TowerTest, AnArrivedMarchAsksOnceAndTapsOpenTheDetailOfAMarchOnTheCity) {
    NewBuildingTowerLayer* tower = openTower(2);
    ASSERT_NE(tower, nullptr);
    towerAnswer({march(1, 2, 100, 200, 100, 2), march(2, 5, 7, 8, 100, 100)});
    EXPECT_EQ(sentOf("ost").size(), 1u);
    // The rows' per-second pass runs on the frames' time.
    advance(3);
    // 130 frames are a little over two seconds at 60 frames a second, so the pass runs at least
    // twice and a row that asked each time would give a count above two.
    step(130);
    EXPECT_EQ(sentOf("ost").size(), 2u);
    // A march that has arrived reads "00:00:00", in the form with hours, and not "00:00".
    EXPECT_EQ(textOf(rowAt(tower, 0), "Label_7"), "00:00:00");
    // By the clock 103 s of a 102 s march have passed, which would be about 101 %; the bar stops
    // at 100.
    EXPECT_NEAR(percentOf(rowAt(tower, 0), "ProgressBar_5"), 100, 0.01);
    // The march on the player's city opens its detail with the watch level.
    tower->getTable()->touchRow(0);
    auto* detail = screenOf<NewBuildingTowerInfoLayer>();
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->getWatchLevel(), 4);
    ASSERT_NE(detail->getMarch(), nullptr);
    EXPECT_EQ(detail->getMarch()->getId(), 1);
    // The march has arrived: the detail closes itself on the next frame.
    step(2);
    EXPECT_EQ(screenOf<NewBuildingTowerInfoLayer>(), nullptr);
}

// An arrived march's row asks once per filling, also while the screen's own
// request waits: every answer that still lists it is followed by one new
// request, and no answer means no more. The screen's wait ends on its answer
// or on either kind of refusal of its request.
TEST_F(TowerTest, AnArrivedMarchAsksOncePerAnswerBesidesTheScreensOwnWait) {
    NewBuildingTowerLayer* tower = openTower(2);
    ASSERT_NE(tower, nullptr);
    towerAnswer({march(1, 2, 100, 200, 100, 5)});
    ASSERT_EQ(sentOf("ost").size(), 1u);
    // The first request has its answer, so this filling sends the second and the screen waits
    // again.
    tower->updateBuilding(store()->getBuilding(9));
    ASSERT_EQ(sentOf("ost").size(), 2u);
    ASSERT_TRUE(tower->isWaiting());
    advance(6);
    step(130);
    // The row of the arrived march has sent the third request, although the screen's own is still
    // without an answer.
    EXPECT_EQ(sentOf("ost").size(), 3u);
    EXPECT_TRUE(tower->isWaiting());
    answer("eost", {{"response_status", 300}});
    EXPECT_FALSE(tower->isWaiting());
    EXPECT_EQ(tower->getSpinner(), nullptr);
    // As the march ends 5 s after the fixed kNow and the clock is past that, every answer brings a
    // row that has arrived already and asks once. The screen isn't waiting for these.
    for (std::size_t n = 4; n <= 6; ++n) {
        towerAnswer({march(1, 2, 100, 200, 100, 5)});
        EXPECT_EQ(sentOf("ost").size(), n);
        EXPECT_FALSE(tower->isWaiting());
    }
    advance(60);
    step(130);
    EXPECT_EQ(sentOf("ost").size(), 6u);
}

TEST_F(TowerTest, ARefusalOrThirtySecondsEndTheWait) {
    for (const bool refused : {true, false}) {
        SCOPED_TRACE(refused ? "refused" : "unanswered");
        transport.clear();
        NewBuildingTowerLayer* tower = openTower(2);
        ASSERT_NE(tower, nullptr);
        if (refused) {
            answer("eost", {{"response_status", 500}});
        } else {
            advance(31);
        }
        EXPECT_FALSE(tower->isWaiting());
        EXPECT_EQ(tower->getSpinner(), nullptr);
        // Once the wait is over, the next filling asks again, which makes two requests in this
        // pass.
        tower->updateBuilding(store()->getBuilding(9));
        EXPECT_EQ(sentOf("ost").size(), 2u);
        scene->closeNewBuildingLayer();
        step(2);
    }
}


// A language text with one argument, shown as it is.
std::string textOf2(const std::string& key, const std::string& arg) {
    return game::ui::getText(key, std::vector<std::string>{arg});
}

// The detail of one incoming march, section by section as the watch level reveals them.
class TowerInfoTest : public TowerTest {
protected:
    // A march on the player's city with all the fields that the detail can reveal: alliance,
    // leader, two kinds of troops, 1,234 and 7, and two technologies. It is built straight from
    // its values, so no tower and no answer are needed.
    static std::shared_ptr<MarchQueue> richMarch(int64_t endsIn) {
        ValueMap m = march(1, 2, 100, 200, 100, endsIn);
        m["a_name"] = "Wolves";
        m["alliance_shortname"] = "WLF";
        m["hero_name"] = "Ragnar";
        m["level"] = 12;
        m["approximate_seed"] = 1.05;
        m["march_content"] = ValueMap{{"20", 1234}, {"10", 7}};
        m["attack_science"] = ValueMap{{"5000", 3}, {"5100", 1}};
        auto queue = std::make_shared<MarchQueue>();
        queue->fromValueMap(m);
        return queue;
    }
    // The screen is filled, then shown, and no frame is run. The rows can be read at once, and a
    // test of what the frames do has to step by itself.
    NewBuildingTowerInfoLayer* openInfo(int level, const std::shared_ptr<MarchQueue>& queue) {
        NewBuildingTowerInfoLayer* info = scene->getNewBuildingTowerInfoLayer();
        EXPECT_NE(info, nullptr);
        if (info == nullptr) return nullptr;
        info->updateInfo(level, queue);
        scene->showNewBuildingTowerInfoLayer();
        return info;
    }
    // The first text of each shown row, top first.
    static std::vector<std::string> lines(NewBuildingTowerInfoLayer* info) {
        std::vector<std::string> out;
        for (engine::Widget* row : info->getShownRows()) {
            // The names are tried in this order and the first one present stands for the row; the
            // rest of the row's texts are left out of the comparison.
            for (const char* name : {"Label_31", "Label_41", "Label_50", "Label_60", "Label_70", "Label_9"}) {
                engine::Text* label = ui_get_child_text(row, name);
                if (label == nullptr) continue;
                // The countdown changes with the clock, so a fixed word takes its place.
                out.push_back(name == std::string("Label_50") ? "countdown" : label->getString());
                break;
            }
            // These two kinds of row are recognized by a panel and a button and not by a text, so
            // they add a word of their own.
            if (ui_get_child_widget(row, "Panel_11") != nullptr) out.push_back("techs");
            if (ui_get_child_widget(row, "Button_80") != nullptr) out.push_back("rebound");
        }
        return out;
    }
};

TEST_F(TowerInfoTest, EachWatchLevelAddsItsSections) {
    const std::string sender = textOf2("143008", "Raider|1");
    const std::string tagged = textOf2("143008", "(WLF)Raider|1");
    const std::string place = game::ui::getText("143009", std::vector<std::string>{"5", "100", "200"});
    const std::string kind = game::ui::getText("143001");
    const std::string arrival = game::ui::getText("143010");
    const std::string alliance = textOf2("143011", "Wolves");
    const std::string total = game::ui::getText("143013");
    // Each case gives the full list of lines and not just what is new, so a section that shows too
    // early, too late or in the wrong place fails as well. New lines don't always go to the end:
    // the sender appears above the kind at level 3, and the leader's name above the total at level
    // 8. The troops come sorted by id.
    struct Case {
        int level;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {1, {}},
        {2, {kind}},
        {3, {sender, place, kind}},
        {4, {sender, place, kind, arrival, "countdown"}},
        {5, {tagged, alliance, place, kind, arrival, "countdown"}},
        {6, {tagged, alliance, place, kind, arrival, "countdown", total}},
        {7, {tagged, alliance, place, kind, arrival, "countdown", total, "10", "20"}},
        {8, {tagged, alliance, place, kind, arrival, "countdown", "Ragnar", total, "10", "20"}},
        {10, {tagged, alliance, place, kind, arrival, "countdown", "Ragnar", total, "10", "20",
              game::ui::getText("143017"), "techs"}},
        {11, {tagged, alliance, place, kind, arrival, "countdown", "Ragnar", total, "10", "20",
              game::ui::getText("143017"), "techs", "rebound"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        NewBuildingTowerInfoLayer* info = openInfo(c.level, richMarch(600));
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(lines(info), c.lines);
        scene->closeNewBuildingTowerInfoLayer();
        step(2);
    }
}

TEST_F(TowerInfoTest, CountsAreRoundedBelowLevelNineAndExactFromIt) {
    // The count is multiplied by the seed and then goes up to a round number: 1,234 × 1.05 is
    // 1,295.7 and gives 1,300; 7 × 1.05 is 7.35 and gives 10. A count of 0 stays 0, so troops that
    // don't exist aren't shown as a few.
    EXPECT_EQ(NewBuildingTowerInfoLayer::approximate(1234, 1.05f), 1300);
    EXPECT_EQ(NewBuildingTowerInfoLayer::approximate(7, 1.05f), 10);
    EXPECT_EQ(NewBuildingTowerInfoLayer::approximate(0, 1.05f), 0);
    struct Case {
        int level;
        std::string total;
    };
    // 1,234 and 7 troops: 1,241 shows as about 1,400 below level 9.
    for (const Case& c : {Case{6, textOf2("143014", "1,400")}, Case{9, "1,241"}}) {
        SCOPED_TRACE(c.level);
        NewBuildingTowerInfoLayer* info = openInfo(c.level, richMarch(600));
        ASSERT_NE(info, nullptr);
        // The first row with a Label_71 is taken because the total stands above the rows of the
        // single troop kinds. At level 9 the total is the plain number, at level 6 it is wrapped
        // in the text for an approximate count: 1,241 × 1.05 is 1,303.05, and the next full
        // hundred is 1,400.
        engine::Widget* totalRow = nullptr;
        for (engine::Widget* row : info->getShownRows())
            if (ui_get_child_text(row, "Label_71") != nullptr && totalRow == nullptr) totalRow = row;
        ASSERT_NE(totalRow, nullptr);
        EXPECT_EQ(textOf(totalRow, "Label_71"), c.total);
        scene->closeNewBuildingTowerInfoLayer();
        step(2);
    }
}

// Level 1 shows no section at all, not even the countdown, so the closing must hang on the march
// itself and not on a row that shows its time.
TEST_F(TowerInfoTest, AnArrivedMarchClosesThePageAtEveryLevel) {
    openInfo(1, richMarch(0));
    step(2);
    EXPECT_EQ(screenOf<NewBuildingTowerInfoLayer>(), nullptr);
}

// The captured lord screen over a held captive.
class PrisonInfoTest : public PrisonTest {
protected:
    // The captive comes from the manager, so a list answer containing the uid has to arrive first.
    // The screen is filled and shown, and only then is the image-loaded event posted, which lets
    // it draw the jail and the captive.
    NewBuildingPrisonInfoLayer* openInfo(const std::string& uid) {
        NewBuildingPrisonInfoLayer* info = scene->getNewBuildingPrisonInfoLayer();
        EXPECT_NE(info, nullptr);
        if (info == nullptr) return nullptr;
        info->setDataAndUpdate(PrisonDataManager::getInstance()->getPrisonData(uid));
        scene->showNewBuildingPrisonInfoLayer();
        engine::NotificationCenter::getInstance().postNotification(UI_IMAGE_LOADED_EVENT, nullptr);
        step();
        return info;
    }
};

TEST_F(PrisonInfoTest, TheCaptiveShowsAfterTheSheetWithNamesAsWritten) {
    NewBuildingPrisonLayer* prison = openPrison();
    ASSERT_NE(prison, nullptr);
    listAnswer({captive("a", 0, 600, 3000), captive("z", 0, 600, 3000)});
    NewBuildingPrisonInfoLayer* info = openInfo("a");
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->isJailDrawn());
    // The captive's picture stands between the jail's background and its bars.
    ASSERT_NE(info->getLordPicture(), nullptr);
    EXPECT_EQ(info->getLordPicture()->getLocalZOrder(), 498);
    EXPECT_FLOAT_EQ(info->getLordPicture()->getBottomMargin(), 248);
    EXPECT_TRUE(info->getInfoPanel()->isVisible());
    engine::Widget* font = ui_get_child_widget(info->getNamePanel(), "Panel_font");
    // The name's text takes two arguments, the lord's name as written and a number, which is 0 for
    // this captive, whose data has no such field.
    EXPECT_EQ(textOf(font, "Label_font1"), game::ui::getText("141207", std::vector<std::string>{"Lord|a", "0"}));
    EXPECT_EQ(textOf(font, "Label_font3"), textOf2("141201", "(TAG)Owner a"));
    EXPECT_EQ(textOf(info->getInfoPanel(), "Label_font1"), game::ui::getText("141204"));
    // The open screen is filled with another captive. The panel looked up before still holds the
    // text, so it is reused, and without an alliance name the brackets are gone too.
    info->setDataAndUpdate(PrisonDataManager::getInstance()->getPrisonData("z"));
    EXPECT_EQ(textOf(font, "Label_font3"), textOf2("141201", "Owner z"));
}

TEST_F(PrisonInfoTest, ExecuteWaitsUntilAllowedAndReleaseAsksFirst) {
    NewBuildingPrisonLayer* prison = openPrison();
    ASSERT_NE(prison, nullptr);
    // This captive has a release time but no execution time, so executing it isn't allowed yet.
    listAnswer({captive("a", 0, 600, 3000)});
    NewBuildingPrisonInfoLayer* info = openInfo("a");
    ASSERT_NE(info, nullptr);
    // Not yet allowed: the dim execute button takes no tap.
    stagefixture::tapThroughView(view, kViewHeight, info->getButton(5));
    step();
    EXPECT_TRUE(sentOf("ec").empty());
    stagefixture::tapThroughView(view, kViewHeight, info->getButton(4));
    step(3);
    // Release only opens a question; until that is confirmed, nothing may be sent.
    EXPECT_TRUE(sentOf("rca").empty());
    auto* alert = window<CommonAlertWindowWidget>();
    ASSERT_NE(alert, nullptr);
    stagefixture::tapThroughView(view, kViewHeight, alert->getOkButton());
    step(2);
    ASSERT_EQ(sentOf("rca").size(), 1u);
    EXPECT_TRUE(info->isWaiting());
    // Its spinner, on the screen, stands still.
    ASSERT_NE(info->getSpinner(), nullptr);
    EXPECT_EQ(info->getSpinner()->getParent(), info);
    step(3);
    EXPECT_EQ(info->getSpinner()->getRotation(), 0);
    // A refusal ends the wait; an answer closes the screen.
    answer("erca", {{"response_status", 500}});
    // After the refusal the screen is still open and usable. The answer sent next names this
    // captive's id, 97, and that closes the screen even though it no longer waits.
    EXPECT_FALSE(info->isWaiting());
    answer("erca", {{"capture_id", static_cast<int>('a')}});
    step(2);
    EXPECT_EQ(screenOf<NewBuildingPrisonInfoLayer>(), nullptr);
}

TEST_F(PrisonInfoTest, AReleaseConfirmedAfterTheScreenClosedSendsNothing) {
    NewBuildingPrisonLayer* prison = openPrison();
    ASSERT_NE(prison, nullptr);
    listAnswer({captive("a", 0, 600, 3000)});
    NewBuildingPrisonInfoLayer* info = openInfo("a");
    ASSERT_NE(info, nullptr);
    // The tap brings up the question, which stays open while the screen behind it goes away.
    stagefixture::tapThroughView(view, kViewHeight, info->getButton(4));
    step(3);
    auto* alert = window<CommonAlertWindowWidget>();
    ASSERT_NE(alert, nullptr);
    // Another release's answer closes the screen, which is then freed.
    answer("erca", {{"capture_id", static_cast<int>('a')}});
    step(3);
    ASSERT_EQ(screenOf<NewBuildingPrisonInfoLayer>(), nullptr);
    // The question is a window of its own and outlives the screen that asked it. Its button can
    // therefore still be tapped when the captive's screen no longer exists, and must then do
    // nothing.
    ASSERT_EQ(window<CommonAlertWindowWidget>(), alert);
    stagefixture::tapThroughView(view, kViewHeight, alert->getOkButton());
    step(2);
    EXPECT_TRUE(sentOf("rca").empty());
}

TEST_F(PrisonInfoTest, TheRenameButtonOpensTheRenameScreenForThatCaptive) {
    NewBuildingPrisonLayer* prison = openPrison();
    ASSERT_NE(prison, nullptr);
    listAnswer({captive("a", 0, 600, 3000)});
    // The rename item isn't in this suite's database, so its config and its description are put in
    // by code and the player is given one. All three come before the screen opens.
    const int itemId = NewBuildingPrisonInfoLayer::kRenameItemId;
    ItemConfig::addItemConfig({{"id", itemId}, {"type", 5}, {"price", 100}});
    ItemDesc::addItemDesc({{"id", itemId}, {"name", "N1000045"}, {"description", "D1000045"}, {"icon", "icon_rename"}});
    GameUser::getInstance()->addItems(engine::ValueVector{
        engine::Value(engine::ValueMap{{"id", 1}, {"uid", "u"}, {"item_id", itemId}, {"item_nums", 1}})});
    NewBuildingPrisonInfoLayer* info = openInfo("a");
    ASSERT_NE(info, nullptr);
    stagefixture::tapThroughView(view, kViewHeight, ui_get_child_widget(info->getNamePanel(), "Button_name"));
    step(2);
    // The rename isn't opened directly: a confirmation for using the item comes first, and its
    // button leads on to the rename screen.
    NewAlliancePopupLayer* confirm = scene->getNewAlliancePopupLayer();
    ASSERT_NE(confirm, nullptr);
    ASSERT_NE(confirm->getUseItemButton(), nullptr);
    stagefixture::tapThroughView(view, kViewHeight, confirm->getUseItemButton());
    step(3);
    auto* rename = dynamic_cast<ChangeNameLayer*>(scene->getChildByTag(1530));
    ASSERT_NE(rename, nullptr);
    EXPECT_TRUE(rename->isVisible());
    EXPECT_EQ(rename->getMode(), ChangeNameLayer::CAPTIVE);
    // The rename screen is handed the capture's id, 97, and not the captive's uid.
    EXPECT_EQ(rename->getTargetId(), static_cast<int>('a'));

    // The name typed goes out for that capture, paid with the item.
    engine::EditBox* box = rename->getEditBox();
    ASSERT_NE(box, nullptr);
    // Typed text goes to the box that has the keyboard, so the keyboard is opened before the view
    // types.
    box->openKeyboard();
    view->typeText("Fresh");
    step();
    tapOn(rename->getFormWidget(), "Button_7");
    step();
    const auto sent = sentOf("mchn");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].getParams().at("capture_id").asInt(), static_cast<int>('a'));
    EXPECT_EQ(sent[0].getParams().at("hero_name").asString(), "Fresh");
    // The item pays for the rename; the request says so explicitly.
    EXPECT_TRUE(sent[0].getParams().at("use_item").asBool());
    // Has the tables emptied when the engine is reset, so that the item added by code doesn't stay
    // for later tests.
    emptyTablesAtTheEngineReset();
}

// What a stronghold level brings.
class LevelUpListTest : public UpgradeLayerTest {};

TEST_F(LevelUpListTest, ItemsBuildingsAndResourcesUnderTheirTitles) {
    // The list is created and put into the scene on its own, without the level-up window around
    // it, so the test sets the borders of 100 above and 150 below itself.
    auto* list = StrongholdLevelupScrollLayer::create();
    ASSERT_NE(list, nullptr);
    scene->addChild(list);
    list->setBorders(100, 150);
    // Without a reward the list stays empty; it doesn't even show its titles.
    list->updateScrollLayer(3, nullptr);
    EXPECT_TRUE(list->getRows().empty());
    auto reward = RewardContent::getRewardContent(
        {{"item_array", engine::ValueVector{ValueMap{{"id", 10}, {"nums", 12345}}}}, {"wood", 500}, {"gold", 70}});
    struct Case {
        int level;
        std::vector<std::string> rows;
    };
    const std::string none = game::ui::getText("202003");
    // Level 2 opens the barracks, the prison and a type without a description.
    BuildingConfig::addBuildingConfig({{"id", 100001}, {"type", 100000}, {"level", 2}, {"para1", "100400;101500;999999"}});
    // Level 2 gives the item title with one item, the building title with barracks and prison, and
    // the resource title with wood and gold; type 999999 has no description and is left out. Level
    // 1 opens no building, so a single "N" row stands under that title instead. The same list is
    // filled twice, so the second filling must clear the first.
    for (const Case& c : {Case{2, {"T", "I", "T", "B", "B", "T", "I", "I"}}, Case{1, {"T", "I", "T", "N", "T", "I", "I"}}}) {
        SCOPED_TRACE(c.level);
        list->updateScrollLayer(c.level, reward);
        std::vector<std::string> shape;
        for (engine::Widget* row : list->getRows()) {
            if (shown(row, "Panel_font1")) shape.push_back("I");
            if (shown(row, "Panel_font2")) shape.push_back("T");
            if (shown(row, "Panel_font3")) shape.push_back("N");
            if (shown(row, "Panel_font4")) shape.push_back("B");
        }
        EXPECT_EQ(shape, c.rows);
        // The free height is the view less both borders, 100 + 150 = 250.
        const float view = engine::Director::getInstance().getVisibleSize().height - 250;
        EXPECT_FLOAT_EQ(list->getRows().front()->getPositionY(), view - 40);
        // Rows are 40 high, and the total includes the borders: eight rows give 250 + 320 = 570,
        // seven give 530.
        EXPECT_FLOAT_EQ(list->getActualHeight(), 250 + 40 * static_cast<float>(c.rows.size()));
        engine::Widget* gold = list->getRows().back();
        EXPECT_EQ(textOf(gold, "Label_33"), "+70");
    }
}

// The detail popup keeps two ids, one for a technology and one for a building type. Opened for a
// technology, it must leave the building type at 0.
TEST_F(UpgradeLayerTest, TheIconOpensTheDetailOfTheTechnologyOrTheBuilding) {
    openWith([](NewBuildingUpgradeLayer& s) { s.updateResearch(5000); });
    tapOn(command(), "Panel_icon");
    auto* detail = screenOf<NewBuildingDetailPopupLayer>();
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->getDetailScienceId(), 5000);
    EXPECT_EQ(detail->getDetailBuildingType(), 0);
}

}  // namespace
}  // namespace building_test
