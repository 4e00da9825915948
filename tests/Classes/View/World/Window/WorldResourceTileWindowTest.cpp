// The popup of a resource tile over the shipped layout: the four gatherers,
// the gatherer row's badges and name, the own gathering figures, the action
// panels and their taps, and the refresh that closes a stale popup.

#include "Constants/ui/text.h"
#include "Controller/WorldController.h"
#include "View/World/Window/WorldResourceTileWindow.h"
#include "WorldPopupStage.h"
#include "core/Scheduler.h"

namespace {

// The row the default tile of these tests points to through resource_tile_id.
constexpr int kWoodDesc = 60;
constexpr int kGemDesc = 61;

// Opens one resource popup over tiles written to the store and reads its widgets back. A test
// builds a field map with tile, gem or own, passes it to open, and then looks at the popup through
// root and panel. The popup is kept between calls of open, so a case also checks that what the
// case before had shown is replaced.
class WorldResourceTileWindowTest : public WorldPopupStage {
protected:
    void SetUp() override {
        WorldPopupStage::SetUp();
        // The names are text keys, the same ones the tests resolve with text() to get the expected
        // title. The rows must exist before a tile that refers to them is shown.
        TileDesc::addTileDesc({{"id", engine::Value(kWoodDesc)}, {"type", engine::Value(0)},
                               {"name", engine::Value("300202")}});
        TileDesc::addTileDesc({{"id", engine::Value(kGemDesc)}, {"type", engine::Value(2)},
                               {"name", engine::Value("300206")}});
    }
    // A wood tile at 16, 26 (a gem tile with type 8); the fields given
    // replace the defaults.
    static engine::ValueMap tile(const engine::ValueMap& changes = {}, int kingdom = kOwnKingdom) {
        engine::ValueMap fields{{"x", engine::Value(16)},         {"y", engine::Value(26)},
                                {"server_id", engine::Value(kingdom)}, {"type", engine::Value(4)},
                                {"resource_tile_id", engine::Value(kWoodDesc)}, {"wild_value", engine::Value(20000)}};
        // A key that is already there is overwritten and a new one, such as "occupied", is added.
        // A server_id among the changes would therefore win over the kingdom argument.
        for (const auto& [key, value] : changes) fields[key] = value;
        return fields;
    }
    static engine::ValueMap gem(engine::ValueMap changes = {}) {
        // Set after the caller's changes, so a type or resource_tile_id passed in is replaced.
        changes["type"] = engine::Value(8);
        changes["resource_tile_id"] = engine::Value(kGemDesc);
        return tile(changes);
    }
    // The player's march gathering: the amount gathered by now and the total.
    static engine::ValueMap own(double gathered, double total, engine::ValueMap more = {}) {
        const int64_t now = client_timestamp();
        // The start is a whole second, at least one full second back. The time gone by is then
        // between 1000 and 1999 ms, so the division below cannot meet a zero.
        const int64_t start = now / 1000 - 1;
        more["occupied"] = engine::Value("me");
        // The speed is units per second, chosen so that speed times elapsed time gives the amount
        // wanted. With now at 5400 ms the start is 4 s and 1400 ms have passed; for 100 gathered
        // the speed is 100 * 1000 / 1400, about 71.43.
        more["wild_gather_speed"] = engine::Value(gathered * 1000.0 / static_cast<double>(now - start * 1000));
        more["wild_gather_time"] = engine::Value(static_cast<double>(start));
        more["wild_gather_value"] = engine::Value(total);
        return more;
    }
    // Adds the popup on the first call and reuses it afterwards. Returns null when the popup or
    // the stored record could not be made, so callers assert on the result before they use root().
    WorldResourceTileWindow* open(const engine::ValueMap& fields) {
        if (window_ == nullptr) window_ = add<WorldResourceTileWindow>();
        std::shared_ptr<TileData> record = putTile(fields);
        if (window_ == nullptr || !record) return nullptr;
        window_->showWindow(*record);
        return window_;
    }
    engine::Widget* root() const { return window_->getRootWidget(); }
    // Looks inside one panel because the panels repeat child names: Label_46 and Button_23 occur
    // in several action panels, Label_41 in both progress panels.
    engine::Widget* panel(const char* name) const { return ui_get_child_widget(root(), name); }
    // The position is relative to the parent, so the expected values are offsets within the
    // gatherer row.
    float xOf(const char* name) const { return ui_get_child_widget(panel("Panel_Image_4"), name)->getPositionX(); }

    // Null until open has added a popup. The refresh test sets it back to null to get a new popup
    // for each case.
    WorldResourceTileWindow* window_ = nullptr;
};

TEST_F(WorldResourceTileWindowTest, NobodyGatheringOffersInformationAndGathering) {
    ASSERT_NE(open(tile()), nullptr);
    EXPECT_EQ(window_->getGatherer(), WorldResourceTileWindow::kNobody);
    EXPECT_EQ(textOf(root(), "Label_1"), text("300200"));
    EXPECT_EQ(textOf(root(), "Label_top"), text("300202"));
    EXPECT_EQ(textOf(root(), "Label_2"), text("300202"));
    EXPECT_EQ(textOf(root(), "Label_3"), "20,000");
    EXPECT_EQ(textOf(root(), "Label_4"), text("300207"));
    EXPECT_EQ(textOf(root(), "Label_7"), text("300208"));
    EXPECT_TRUE(shown(root(), "Label_5"));
    EXPECT_EQ(textOf(root(), "Label_5"), text("300210"));
    // With nobody gathering there is no name, badge or progress to show, and the two panels that
    // concern another player stay away as well.
    for (const char* hidden : {"Label_6", "Image_3", "Image_21", "Panel_jindu1", "Panel_jindu2", "Panel_bt_icon5",
                               "Panel_bt_icon6"}) {
        EXPECT_FALSE(shown(root(), hidden)) << hidden;
    }
    EXPECT_TRUE(shown(root(), "Panel_bt_icon3"));
    EXPECT_EQ(textOf(panel("Panel_bt_icon3"), "Label_46"), text("B100047"));
    EXPECT_EQ(textOf(panel("Panel_bt_icon4"), "Label_46"), text("B100036"));
    EXPECT_TRUE(bright(panel("Panel_bt_icon4"), "Button_23"));
}

TEST_F(WorldResourceTileWindowTest, TheCaptionNamesTheResourceKind) {
    const std::pair<int, const char*> kinds[] = {{4, "300202"}, {5, "300203"}, {6, "300204"},
                                                 {7, "300205"}, {8, "300206"}, {9, "300201"}};
    for (const auto& [type, key] : kinds) {
        SCOPED_TRACE(type);
        // Only the type changes here, while resource_tile_id still names the wood row. The caption
        // in Label_2 must therefore follow the type: type 8 gives 300206 although the row's name
        // is 300202.
        ASSERT_NE(open(tile({{"type", engine::Value(type)}})), nullptr);
        EXPECT_EQ(textOf(root(), "Label_2"), text(key));
    }
}

TEST_F(WorldResourceTileWindowTest, TheOwnGatheringShowsItsFigures) {
    struct Case {
        const char* label;
        engine::ValueMap fields;
        bool gem;
        std::string figures;
        // Computed from the uncut amount: 1234.6 of 10000 is 12.346 percent, while the figures
        // beside the bar show 1,234.
        float percent;
    };
    const Case cases[] = {
        {"wood", tile(own(1234.6, 10000)), false, text("300209", {"1,234", "10,000"}), 12.346f},
        {"gems", gem(own(1234.6, 10000)), true, text("300209", {"1,234", "10,000"}), 12.346f},
        {"a total of nothing", tile(own(0, 0)), false, text("300209", {"0", "0"}), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        ASSERT_NE(open(c.fields), nullptr);
        EXPECT_EQ(window_->getGatherer(), WorldResourceTileWindow::kSelf);
        EXPECT_FALSE(shown(root(), "Label_5"));
        EXPECT_TRUE(shown(root(), "Label_6"));
        // Label_7 and the second progress panel exclude each other: a gem tile shows the panel and
        // hides the label, a wood tile the reverse.
        EXPECT_EQ(shown(root(), "Label_7"), !c.gem);
        EXPECT_TRUE(shown(root(), "Panel_jindu1"));
        EXPECT_EQ(shown(root(), "Panel_jindu2"), c.gem);
        EXPECT_EQ(textOf(panel("Panel_jindu1"), "Label_41"), c.figures);
        // For the total of nothing this also guards the division: zero of zero has to give 0, and
        // a result that is not a number would fail the comparison.
        EXPECT_NEAR(percentOf(panel("Panel_jindu1"), "ProgressBar_41"), c.percent, 0.001f);
        if (c.gem) {
            EXPECT_EQ(textOf(panel("Panel_jindu2"), "Label_41"), text("300213"));
            EXPECT_NEAR(percentOf(panel("Panel_jindu2"), "ProgressBar_40"), 60.0f, 0.01f);
        }
        EXPECT_EQ(textOf(panel("Panel_bt_icon4"), "Label_46"), text("B100041"));
        EXPECT_TRUE(bright(panel("Panel_bt_icon4"), "Button_23"));
    }
}

TEST_F(WorldResourceTileWindowTest, TheGathererRowPlacesTheNameAfterItsBadges) {
    struct Case {
        const char* label;
        int rank;
        int vipStatus;
        // The row starts at 81. The rank badge takes 50 and the VIP badge 64, so with both the VIP
        // badge stands at 131 and the name at 81 + 50 + 64 = 195; with the VIP badge alone the
        // name stands at 145.
        float nameX;
        // Minus one means that the VIP badge is hidden and its position is not checked.
        float vipX;
    };
    const Case cases[] = {
        {"no rank, no VIP", 0, 0, 81, -1},
        {"rank and VIP", 2, 1, 195, 131},
        {"VIP only", 0, 1, 145, 81},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // The VIP level is 6 in all three cases, so the badge must depend on vip_status and not on
        // the level.
        ASSERT_NE(open(tile({{"occupied", engine::Value("rival")}, {"occupied_name", engine::Value("Ann")},
                              {"privilege", engine::Value(c.rank)}, {"vip_status", engine::Value(c.vipStatus)},
                              {"vip", engine::Value(6)}})),
                  nullptr);
        EXPECT_EQ(window_->getGatherer(), WorldResourceTileWindow::kOtherPlayer);
        EXPECT_EQ(shown(root(), "Image_3"), c.rank >= 1);
        EXPECT_EQ(shown(root(), "Image_21"), c.vipStatus != 0);
        EXPECT_FLOAT_EQ(xOf("Label_6"), c.nameX);
        if (c.vipX >= 0) {
            EXPECT_FLOAT_EQ(xOf("Image_21"), c.vipX);
            EXPECT_NE(imageOf(root(), "Image_21").find("vip_rank_6"), std::string::npos);
        }
        if (c.rank >= 1) {
            EXPECT_NE(imageOf(root(), "Image_3").find("icon_rank_2"), std::string::npos) << imageOf(root(), "Image_3");
        }
    }
}

TEST_F(WorldResourceTileWindowTest, TheGathererShowsByHisOwnNames) {
    struct Case {
        const char* label;
        engine::ValueMap fields;
        std::string line;
    };
    // The names used are themselves valid text keys. They must appear as written, so a popup that
    // looked a player's or alliance's name up as a text would show something else and fail.
    const Case cases[] = {
        {"without alliance", {{"occupied_name", engine::Value("B100036")}}, "B100036"},
        {"with alliance", {{"occupied_name", engine::Value("Ann")}, {"alliance_short_name", engine::Value("300202")}},
         "(300202)Ann"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Copied because the cases are const and the occupant is added here.
        engine::ValueMap fields = c.fields;
        fields["occupied"] = engine::Value("rival");
        ASSERT_NE(open(tile(fields)), nullptr);
        EXPECT_EQ(textOf(root(), "Label_6"), c.line);
    }
}

TEST_F(WorldResourceTileWindowTest, ActionsFollowTheGathererAndTheKingdom) {
    struct Case {
        const char* label;
        engine::ValueMap fields;
        int kingdom;
        bool allianceMember;
        const char* mainCaption;
        bool mainBright;
        // Whether the two further panels, offered against another player, are shown. Abroad they
        // stay visible and the scout button is dimmed.
        bool othersShown;
        bool scoutBright;
    };
    const Case cases[] = {
        {"nobody abroad", {}, kOtherKingdom, false, "B100036", false, false, false},
        {"alliance member", {{"occupied", engine::Value("friend")}, {"occupied_alliance", engine::Value("A1")}},
         kOwnKingdom, true, "B100039", true, false, false},
        {"another player", {{"occupied", engine::Value("rival")}}, kOwnKingdom, false, "B100038", true, true, true},
        {"another player abroad", {{"occupied", engine::Value("rival")}}, kOtherKingdom, false, "B100038", false,
         true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Set before the tile is shown, so the gatherer is judged by this case's alliance. The
        // member case matches the A1 in occupied_alliance.
        AllianceDataManager::getInstance()->setAllianceId(c.allianceMember ? "A1" : "");
        ASSERT_NE(open(tile(c.fields, c.kingdom)), nullptr);
        engine::Widget* main = panel("Panel_bt_icon4");
        EXPECT_EQ(textOf(main, "Label_46"), text(c.mainCaption));
        EXPECT_EQ(bright(main, "Button_23"), c.mainBright);
        EXPECT_EQ(shown(root(), "Panel_bt_icon5"), c.othersShown);
        EXPECT_EQ(shown(root(), "Panel_bt_icon6"), c.othersShown);
        if (c.othersShown) {
            EXPECT_EQ(textOf(panel("Panel_bt_icon5"), "Label_46"), text("B100039"));
            EXPECT_EQ(textOf(panel("Panel_bt_icon6"), "Label_46"), text("B100037"));
            EXPECT_EQ(bright(panel("Panel_bt_icon6"), "Button_23"), c.scoutBright);
        }
        // A tap on the main panel is always taken; only an allowed one queues.
        ASSERT_TRUE(settle(window_));
        // Counted after settling, so the comparisons below measure what the taps add. For another
        // player at home that is one for the main panel and one more for scouting; abroad both
        // taps are taken and the count stays the same.
        const std::size_t before = queued();
        EXPECT_TRUE(window_->onClick(tapOn(root(), "Panel_bt_icon4")));
        EXPECT_EQ(queued(), before + (c.mainBright ? 1 : 0));
        if (c.othersShown) {
            EXPECT_TRUE(window_->onClick(tapOn(root(), "Panel_bt_icon6")));
            EXPECT_EQ(queued(), before + (c.mainBright ? 1 : 0) + (c.scoutBright ? 1 : 0));
        }
        // Lets the queued actions run now, so they do not fall into the next case.
        frames(1);
    }
}

TEST_F(WorldResourceTileWindowTest, InformationBookmarkAndCloseAnswerTheirTaps) {
    ASSERT_NE(open(tile()), nullptr);
    ASSERT_TRUE(settle(window_));
    const std::size_t before = queued();
    EXPECT_TRUE(window_->onClick(tapOn(root(), "Panel_bt_icon3")));
    EXPECT_EQ(queued(), before + 1);
    EXPECT_FALSE(window_->onClick(tapNowhere()));
    // This panel is hidden while nobody gathers, so a tap at its place must not be taken.
    EXPECT_FALSE(window_->onClick(tapOn(root(), "Panel_bt_icon5")));
    EXPECT_TRUE(window_->onBookmarkClick(tapOn(root(), "Button_sc")));
    // The bookmark and close handlers are each tried with the other's button as well, to show that
    // neither takes the wrong tap.
    EXPECT_FALSE(window_->onBookmarkClick(tapOn(root(), "Button_close")));
    EXPECT_TRUE(window_->onCloseClick(tapOn(root(), "Button_close")));
    EXPECT_FALSE(window_->onCloseClick(tapOn(root(), "Button_sc")));
}

TEST_F(WorldResourceTileWindowTest, OtherTilesLeaveThePopupAsItWas) {
    ASSERT_NE(open(tile()), nullptr);
    std::shared_ptr<TileData> city = putTile({{"x", engine::Value(40)}, {"y", engine::Value(41)},
                                              {"server_id", engine::Value(kOwnKingdom)},
                                              {"type", engine::Value(TileData::City)}});
    // A city record is no resource tile. The popup must ignore it as a whole and keep the position
    // and the reserve of the wood tile at 16, 26.
    window_->showWindow(*city);
    EXPECT_EQ(window_->getX(), 16);
    EXPECT_EQ(textOf(root(), "Label_3"), "20,000");
}

TEST_F(WorldResourceTileWindowTest, TheRefreshUpdatesTheReserveAndStopsOnAStaleTile) {
    enum class Later { Gone, Complete, Left };
    const std::pair<const char*, Later> cases[] = {
        {"the tile is gone", Later::Gone},
        {"the gathering is complete", Later::Complete},
        {"the own march has left", Later::Left},
    };
    for (const auto& [label, later] : cases) {
        SCOPED_TRACE(label);
        // The popup of the case before has left the scene, so open has to add a new one instead of
        // reusing the old pointer.
        window_ = nullptr;
        ASSERT_NE(open(tile(own(100, 5000))), nullptr);
        engine::Scheduler& scheduler = engine::Director::getInstance().getScheduler();
        // Read before the first frame, whose refresh must already change the reserve.
        const std::string before = textOf(root(), "Label_3");
        frames(1, 0.1f);
        EXPECT_NE(textOf(root(), "Label_3"), before);
        // The expected text comes from the stored tile and not from a constant, since the reserve
        // depends on the time gone by.
        EXPECT_EQ(textOf(root(), "Label_3"), toThousandSeparatorString(
                                                 WorldDataManager::getInstance()->getTileData(window_->getTileId())->getRemainValue()));
        EXPECT_TRUE(scheduler.isUpdateScheduled(window_));
        if (later == Later::Gone) {
            WorldDataManager::getInstance()->resetTileData(window_->getTileId());
        } else {
            // Written at the same position, so it replaces the record behind the open popup.
            // Complete has gathered 5000 of 5000; Left is the plain tile without an occupant.
            putTile(later == Later::Complete ? tile(own(5000, 5000)) : tile());
        }
        // These frames add 1.2 s, time for a later refresh to find the changed store and end the
        // popup's updates.
        frames(12, 0.1f);
        EXPECT_FALSE(scheduler.isUpdateScheduled(window_));
        // No host closes the popup on this stage, so the case takes it out of the scene itself.
        window_->removeFromParent();
    }
}

}  // namespace
