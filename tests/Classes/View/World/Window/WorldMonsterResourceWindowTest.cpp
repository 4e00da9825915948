// The popup of a resource spot held by monsters over the shipped layout: its
// three occupancies, the materials, the gatherer's line and badges, the own
// progress, the refresh and which taps start an action.

#include "Constants/ui/text.h"
#include "View/World/Window/WorldMonsterResourceWindow.h"
#include "WorldPopupStage.h"

namespace {

// Id of the tile description registered in SetUp and named by the resource_tile_id of each spot
// unless a test replaces it.
constexpr int kSpotDesc = 50;

class WorldMonsterResourceWindowTest : public WorldPopupStage {
protected:
    void SetUp() override {
        WorldPopupStage::SetUp();
        // The material ids are listed with bars between them. 9999 stands second and gets no
        // description below, so it shows whether an unknown material leaves a hole in the middle
        // of the slots.
        TileDesc::addTileDesc({{"id", engine::Value(kSpotDesc)}, {"type", engine::Value(1)},
                               {"name", engine::Value("300202")}, {"icon", engine::Value("icon_spot")},
                               {"icon_material", engine::Value("2002|9999|2003|2004")}});
        // All three materials share one name key, so only the icon names, such as icon_mat_2003,
        // tell which material sits in which slot.
        for (int id : {2002, 2003, 2004}) {
            MaterialDesc::addMaterialDesc({{"id", engine::Value(id)},
                                           {"icon", engine::Value("icon_mat_" + std::to_string(id))},
                                           {"name", engine::Value("300203")}});
        }
    }
    // A wood spot at 14, 24; the fields given replace the defaults.
    static engine::ValueMap spot(const engine::ValueMap& changes = {}, int kingdom = kOwnKingdom) {
        // The defaults describe a spot nobody occupies. Entries in the changes replace a default
        // of the same key or are added to it, as with "occupied".
        engine::ValueMap fields{{"x", engine::Value(14)},        {"y", engine::Value(24)},
                                {"server_id", engine::Value(kingdom)}, {"type", engine::Value(4)},
                                {"resource_tile_id", engine::Value(kSpotDesc)}, {"wild_value", engine::Value(12345)}};
        for (const auto& [key, value] : changes) fields[key] = value;
        return fields;
    }
    // Gathering at the speed for exactly one second by the stage's clock.
    static engine::ValueMap gathering(const char* who, double speed, double total) {
        // The start is stored in whole seconds, one before the current one, so between 1000 and
        // 1999 ms have passed. The rate is scaled by that time to make the gathered amount come
        // out as the given speed. At 5400 ms the start is second 4 and 1400 ms have passed, so a
        // speed of 70 gives a rate of 50 a second and 50 * 1.4 = 70.
        const int64_t now = client_timestamp();
        return {{"occupied", engine::Value(who)},
                {"wild_gather_speed", engine::Value(speed * 1000.0 / static_cast<double>(now - (now / 1000 - 1) * 1000))},
                {"wild_gather_time", engine::Value(static_cast<double>(now / 1000 - 1))},
                {"wild_gather_value", engine::Value(total)}};
    }
    // Takes the base by value, so the caller's map stays as it was. On equal keys the second map
    // wins.
    static engine::ValueMap with(engine::ValueMap base, const engine::ValueMap& more) {
        for (const auto& [key, value] : more) base[key] = value;
        return base;
    }
    // The window is created on the first call and filled again on later ones, so tests with
    // several cases also check that nothing of the previous content is left over. Null comes back
    // if the window or the stored tile is missing, which the callers assert on.
    WorldMonsterResourceWindow* open(const engine::ValueMap& fields) {
        if (window_ == nullptr) window_ = add<WorldMonsterResourceWindow>();
        std::shared_ptr<TileData> tile = putTile(fields);
        if (window_ == nullptr || !tile) return nullptr;
        window_->showWindow(*tile);
        return window_;
    }
    // Needs a successful open() first, since window_ is null until then. The upper and lower
    // panels below depend on it in the same way.
    engine::Widget* root() const { return window_->getRootWidget(); }
    engine::Widget* upper() const { return ui_get_child_widget(root(), "Panel_42"); }
    engine::Widget* lower() const { return ui_get_child_widget(root(), "Panel_41"); }
    // A missing widget gives -1, which equals none of the expected heights, so the check fails
    // instead of reading through a null pointer.
    static float heightOf(engine::Widget* root, const std::string& name) {
        engine::Widget* widget = ui_get_child_widget(root, name);
        return widget != nullptr ? widget->getContentSize().height : -1;
    }

    WorldMonsterResourceWindow* window_ = nullptr;
};

TEST_F(WorldMonsterResourceWindowTest, AnEmptySpotOffersInformationAndOccupying) {
    ASSERT_NE(open(spot()), nullptr);
    EXPECT_EQ(window_->getOccupancy(), WorldMonsterResourceWindow::kEmpty);
    // The background grows with this value from a base of 600: 600 + 100 = 700 here, and 600 + 170
    // = 770 once somebody gathers.
    EXPECT_EQ(window_->getDeltaHeight(), 100);
    EXPECT_EQ(heightOf(root(), "Image_bg"), 700);
    EXPECT_EQ(textOf(root(), "Label_11"), text("300200"));
    EXPECT_EQ(textOf(root(), "Label_12"), text("300702"));
    EXPECT_EQ(textOf(root(), "Label_top"), text("300202"));
    EXPECT_EQ(textOf(root(), "Label_17"), text("300202"));
    EXPECT_EQ(textOf(root(), "Label_18"), "12,345");
    EXPECT_EQ(textOf(root(), "Label_20"), text("300207"));
    EXPECT_TRUE(shown(root(), "Label_21"));
    EXPECT_EQ(textOf(root(), "Label_21"), text("300210"));
    // With nobody there, the gatherer's line, the progress and the lower row of buttons have
    // nothing to act on and stay hidden. Only the upper row is offered.
    EXPECT_FALSE(shown(root(), "Panel_lv"));
    EXPECT_FALSE(shown(root(), "Panel_40"));
    EXPECT_TRUE(shown(root(), "Panel_42"));
    EXPECT_FALSE(shown(root(), "Panel_41"));
    EXPECT_EQ(titleOf(upper(), "Button_21"), text("B100047"));
    EXPECT_EQ(titleOf(upper(), "Button_22"), text("B100036"));
    EXPECT_FALSE(shown(upper(), "Image_22"));
    EXPECT_TRUE(bright(upper(), "Button_22"));
}

TEST_F(WorldMonsterResourceWindowTest, FoundMaterialsFillTheSlotsInOrder) {
    ASSERT_NE(open(spot()), nullptr);
    // 9999 has no record and takes no slot.
    EXPECT_NE(imageOf(root(), "Image_11").find("icon_mat_2002"), std::string::npos) << imageOf(root(), "Image_11");
    EXPECT_NE(imageOf(root(), "Image_12").find("icon_mat_2003"), std::string::npos);
    EXPECT_NE(imageOf(root(), "Image_13").find("icon_mat_2004"), std::string::npos);
    for (const char* label : {"Label_13", "Label_14", "Label_15"}) EXPECT_EQ(textOf(root(), label), text("300203"));
    EXPECT_NE(imageOf(root(), "Image_20").find("icon_spot"), std::string::npos);
    for (const char* slot : {"Image_11", "Image_12", "Image_13", "Label_13", "Label_14", "Label_15"}) {
        EXPECT_TRUE(shown(root(), slot)) << slot;
    }
}

// A spot of fewer materials than slots: the slots left over show no
// placeholder icon and no empty name.
TEST_F(WorldMonsterResourceWindowTest, SlotsNoMaterialFillsStayOut) {
    // The id differs from kSpotDesc, so the description from SetUp stays untouched and the spot is
    // pointed at this one instead.
    constexpr int kTwoMaterials = 51;
    TileDesc::addTileDesc({{"id", engine::Value(kTwoMaterials)}, {"type", engine::Value(1)},
                           {"name", engine::Value("300202")}, {"icon", engine::Value("icon_spot")},
                           {"icon_material", engine::Value("2002|2003")}});
    ASSERT_NE(open(spot({{"resource_tile_id", engine::Value(kTwoMaterials)}})), nullptr);
    for (const char* slot : {"Image_11", "Image_12", "Label_13", "Label_14"}) EXPECT_TRUE(shown(root(), slot)) << slot;
    EXPECT_FALSE(shown(root(), "Image_13"));
    EXPECT_FALSE(shown(root(), "Label_15"));
}

TEST_F(WorldMonsterResourceWindowTest, TheOwnGatheringOffersRecallAndShowsItsProgress) {
    ASSERT_NE(open(spot(gathering("me", 1234.9, 5000))), nullptr);
    EXPECT_EQ(window_->getOccupancy(), WorldMonsterResourceWindow::kOwn);
    EXPECT_EQ(window_->getDeltaHeight(), 170);
    EXPECT_EQ(heightOf(root(), "Image_bg"), 770);
    EXPECT_FALSE(shown(root(), "Label_21"));
    EXPECT_TRUE(shown(root(), "Panel_lv"));
    EXPECT_TRUE(shown(root(), "Panel_40"));
    EXPECT_FALSE(shown(root(), "Panel_42"));
    EXPECT_TRUE(shown(root(), "Panel_41"));
    EXPECT_EQ(titleOf(lower(), "Button_23"), text("B100047"));
    EXPECT_EQ(titleOf(lower(), "Button_24"), text("B100041"));
    // The label cuts 1234.9 down to 1,234, but the bar keeps the fraction: 1234.9 / 5000 is 24.698
    // percent. From the cut value it would be 24.68, which the tolerance of 0.001 tells apart.
    EXPECT_EQ(textOf(root(), "Label_44"), "1,234/5,000");
    EXPECT_NEAR(percentOf(root(), "ProgressBar_43"), 24.698f, 0.001f);

    ASSERT_TRUE(settle(window_));
    // Counted just before the tap, so that only what the tap itself adds is measured. The recall
    // is queued and not carried out inside the handler.
    const std::size_t before = queued();
    EXPECT_TRUE(window_->onClick(tapOn(lower(), "Button_24")));
    EXPECT_EQ(queued(), before + 1);
}

TEST_F(WorldMonsterResourceWindowTest, ARecallStaysOpenAfterASeizeWasDimmed) {
    // Seizing and recalling share Button_24 of the lower panel. A rival's spot in another kingdom
    // dims it, and since the same window is filled again below, the recall would stay dimmed if
    // filling did not brighten the button.
    ASSERT_NE(open(spot({{"occupied", engine::Value("rival")}}, kOtherKingdom)), nullptr);
    EXPECT_FALSE(bright(lower(), "Button_24"));
    ASSERT_NE(open(spot(gathering("me", 10, 5000))), nullptr);
    EXPECT_TRUE(bright(lower(), "Button_24"));
}

TEST_F(WorldMonsterResourceWindowTest, ATotalOfNothingShowsAnEmptyBar) {
    // The total is the divisor of the percentage, so with 0 the window has to show an empty bar
    // and not the result of dividing 10 by zero.
    ASSERT_NE(open(spot(gathering("me", 10, 0))), nullptr);
    EXPECT_EQ(percentOf(root(), "ProgressBar_43"), 0.0f);
}

TEST_F(WorldMonsterResourceWindowTest, AnotherGathererShowsAllFourActionsAndHisLine) {
    struct Case {
        const char* label;
        engine::ValueMap fields;
        std::string line;
        bool rank;
        bool vip;
    };
    // The order is useful as well: the middle case shows both badges, and the last one, on the
    // same window, must have them hidden again. Its occupant is in the player's alliance but has
    // no alliance tag, so the name stands without brackets and the same four actions are offered.
    const Case cases[] = {
        {"alone", {{"occupied_name", engine::Value("B100036")}}, "B100036", false, false},
        {"in an alliance with rank and VIP",
         {{"occupied_name", engine::Value("Ann")}, {"alliance_short_name", engine::Value("Wolves")},
          {"privilege", engine::Value(3)}, {"vip", engine::Value(4)}},
         "(Wolves)Ann", true, true},
        {"a member of the player's alliance", {{"occupied_name", engine::Value("Bo")}, {"occupied_alliance", engine::Value("A1")}},
         "Bo", false, false},
    };
    AllianceDataManager::getInstance()->setAllianceId("A1");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        ASSERT_NE(open(spot(with({{"occupied", engine::Value("rival")}}, c.fields))), nullptr);
        EXPECT_EQ(window_->getOccupancy(), WorldMonsterResourceWindow::kOther);
        EXPECT_EQ(window_->getDeltaHeight(), 170);
        EXPECT_TRUE(shown(root(), "Panel_42"));
        EXPECT_TRUE(shown(root(), "Panel_41"));
        EXPECT_FALSE(shown(root(), "Panel_40"));
        EXPECT_EQ(titleOf(upper(), "Button_21"), text("B100039"));
        EXPECT_TRUE(shown(upper(), "Image_22"));
        EXPECT_EQ(titleOf(upper(), "Button_22"), text("B100037"));
        EXPECT_EQ(titleOf(lower(), "Button_23"), text("B100047"));
        EXPECT_EQ(titleOf(lower(), "Button_24"), text("B100038"));
        // A player's name shows as it is, even one that reads like a text key.
        EXPECT_EQ(textOf(root(), "Label_53"), c.line);
        EXPECT_EQ(shown(root(), "Image_lv1"), c.rank);
        EXPECT_EQ(shown(root(), "Image_lv2"), c.vip);
        if (c.vip) { EXPECT_NE(imageOf(root(), "Image_lv2").find("vip_rank_4"), std::string::npos); }
    }
}

TEST_F(WorldMonsterResourceWindowTest, InAnotherKingdomDimmedButtonsStartNothing) {
    struct Case {
        const char* label;
        engine::ValueMap fields;
        const char* panel;
        const char* button;
    };
    const Case cases[] = {
        {"occupy", {}, "Panel_42", "Button_22"},
        {"scout", {{"occupied", engine::Value("rival")}}, "Panel_42", "Button_22"},
        {"seize", {{"occupied", engine::Value("rival")}}, "Panel_41", "Button_24"},
    };
    for (const Case& c : cases) {
        // Each action is tried at home and then abroad on the same window. Look and effect have to
        // agree: a bright button takes the tap and queues one action, while a dimmed one returns
        // false and queues none.
        for (const int kingdom : {kOwnKingdom, kOtherKingdom}) {
            SCOPED_TRACE(std::string(c.label) + (kingdom == kOwnKingdom ? " at home" : " abroad"));
            ASSERT_NE(open(spot(c.fields, kingdom)), nullptr);
            engine::Widget* panel = ui_get_child_widget(root(), c.panel);
            const bool home = kingdom == kOwnKingdom;
            EXPECT_EQ(bright(panel, c.button), home);
            ASSERT_TRUE(settle(window_));
    const std::size_t before = queued();
            EXPECT_EQ(window_->onClick(tapOn(panel, c.button)), home);
            EXPECT_EQ(queued(), before + (home ? 1 : 0));
            frames(1);
        }
    }
}

TEST_F(WorldMonsterResourceWindowTest, TheRefreshComesOnTheFirstFrameThenAfterASecond) {
    ASSERT_NE(open(spot(gathering("me", 100, 5000))), nullptr);
    // The stored tile changes under the window: only a refresh shows it.
    putTile(spot(with(gathering("me", 100, 5000), {{"wild_value", engine::Value(999)}})));
    EXPECT_NE(textOf(root(), "Label_18"), "889");
    // Gathering had run for one second at opening, and the frame adds 0.1 s, so 100 * 1.1 = 110
    // are gathered. The spot then shows what is left of the new value, 999 - 110 = 889.
    frames(1, 0.1f);
    EXPECT_EQ(textOf(root(), "Label_18"), "889");
    EXPECT_EQ(textOf(root(), "Label_44"), "110/5,000");
    // Ten frames of 0.1 s sum to a little more than a second; the gathering
    // goes on meanwhile, the figures stay until then.
    frames(9, 0.1f);
    EXPECT_EQ(textOf(root(), "Label_18"), "889");
    EXPECT_EQ(textOf(root(), "Label_44"), "110/5,000");
    // The eleventh frame brings the gathering to 2.1 s, which gives 210 gathered and 999 - 210 =
    // 789 left. It is the tenth frame since the first refresh, and that is when the second passes
    // the one second limit.
    frames(1, 0.1f);
    EXPECT_EQ(textOf(root(), "Label_18"), "789");
    EXPECT_EQ(textOf(root(), "Label_44"), "210/5,000");
}

TEST_F(WorldMonsterResourceWindowTest, OtherTilesAndUnknownSpotsLeaveTheContent) {
    ASSERT_NE(open(spot()), nullptr);
    // A city is no resource spot, so the window has to ignore it and keep the position and the
    // figures of the spot shown before.
    std::shared_ptr<TileData> city = putTile({{"x", engine::Value(40)}, {"y", engine::Value(41)},
                                              {"server_id", engine::Value(kOwnKingdom)},
                                              {"type", engine::Value(TileData::City)}});
    window_->showWindow(*city);
    EXPECT_EQ(window_->getX(), 14);
    EXPECT_EQ(textOf(root(), "Label_18"), "12,345");
    // The close button belongs to onCloseClick() alone, and a tap on no widget starts no action.
    EXPECT_FALSE(window_->onBookmarkClick(tapOn(root(), "Button_close")));
    EXPECT_TRUE(window_->onCloseClick(tapOn(root(), "Button_close")));
    EXPECT_FALSE(window_->onClick(tapNowhere()));
}

}  // namespace
