// The alliance flag editor: each row's value with its neighbours and arrows,
// the live preview, the action button's look, and the two modes: the chosen
// flag handed to an open creation form, or the own alliance's changed flag
// passed to the paid confirmation page by a member of enough rank.

#include <memory>
#include <string>
#include <vector>

#include "AllianceJoinStage.h"
#include "View/MainSceneRegistry.h"
#include "View/NewAlliance/Join/NewAllianceFlagConfirmLayer.h"
#include "View/NewAlliance/Join/NewAllianceFlagLayer.h"

namespace {

// Opens the editor in one of its two modes, taps the arrows of its three rows and reads back the
// chosen numbers, the preview pictures and the look of the action button. Both open helpers give
// the editor its flag before showing it, and that opening flag is what later changes are measured
// against. The button then either calls the callback, which collects flags in a list shared with
// the test, or leads to the confirmation page or a warning. A flag is written as shape, colour,
// icon, each counted from 1.
struct Flag {
    int shape, colour, icon;
    bool operator==(const Flag& other) const {
        return shape == other.shape && colour == other.colour && icon == other.icon;
    }
};

class FlagEditor : public AllianceJoinStage {
protected:
    // The editor opened as the creation form opens it.
    NewAllianceFlagLayer* openForNewAlliance(Flag flag, std::weak_ptr<const void> openerLife = {}) {
        NewAllianceFlagLayer* editor = scene->getNewAllianceFlagLayer();
        EXPECT_NE(editor, nullptr);
        if (editor == nullptr) return nullptr;
        // Sets the opening flag, which decides whether the action button is bright: it is dim
        // whenever the choice equals this flag.
        editor->updateFlag(flag.shape, flag.colour, flag.icon);
        // Captures the fixture, so the callback may only run while the test is alive.
        auto keep = [this](int s, int c, int i) { handed.push_back({s, c, i}); };
        // An empty weak pointer and one whose owner has gone both report expired, so the pointer
        // alone cannot say whether a guard was wanted. The guarded flag settles it: without it and
        // without an owner, the callback is set with no lifetime attached.
        if (openerLife.expired() && !guarded) {
            editor->setSetFlagCallFunc(keep);
        } else {
            editor->setSetFlagCallFunc(keep, openerLife);
        }
        scene->showNewAllianceFlagLayer();
        frames();
        return editor;
    }
    NewAllianceFlagLayer* openForOwnAlliance() {
        NewAllianceFlagLayer* editor = scene->getNewAllianceFlagLayer();
        EXPECT_NE(editor, nullptr);
        if (editor == nullptr) return nullptr;
        // Takes the flag from the alliance data, so the player must have joined an alliance before
        // this helper is called.
        editor->updateMyAllianceFlag();
        scene->showNewAllianceFlagLayer();
        frames();
        return editor;
    }
    // Rows run from 1 to 3: shape, colour, icon.
    static engine::Widget* row(NewAllianceFlagLayer* editor, int n) {
        return ui_get_child_widget(editor->getList()->getDesign(), "Panel_element_" + std::to_string(n));
    }
    static Flag chosen(NewAllianceFlagLayer* editor) {
        return {editor->getShape(), editor->getColour(), editor->getIcon()};
    }

    // Keeps each flag the callback receives, so a flag handed over twice would show up as two
    // entries.
    std::vector<Flag> handed;
    // Set before opening when the opener's lifetime has to be passed on, even if it has already
    // ended.
    bool guarded = false;
};

TEST_F(FlagEditor, EachRowShowsItsValueBetweenItsNeighboursAndHidesTheArrowAtAnEnd) {
    struct Case {
        const char* label;
        Flag flag;
        int rowNumber;
        std::vector<std::string> icons;  // icon_1, icon_2, icon_3 pictures
        bool left, right;
    };
    // The cases sit at the ends of the three ranges: shapes 1 to 6, colours 1 to 8, icons 1 to 10.
    // An empty picture name means the slot is not checked. Beyond shape 6 there is no neighbour,
    // so icon_3 is expected to keep the flag_bg3_0 it already had.
    const Case cases[] = {
        {"first shape", {1, 3, 5}, 1, {frame("flag_bg1_0"), frame("flag_bg1_0"), frame("flag_bg2_0")}, false, true},
        {"last shape", {6, 3, 5}, 1, {frame("flag_bg5_0"), frame("flag_bg6_0"), frame("flag_bg3_0")}, true, false},
        {"first colour", {3, 1, 5}, 2, {"", frame("UI_58"), frame("UI_58")}, false, true},
        {"last colour", {3, 8, 5}, 2, {frame("UI_58"), frame("UI_58"), ""}, true, false},
        {"first icon", {3, 3, 1}, 3, {"", frame("flag_icon1"), frame("flag_icon2")}, false, true},
        {"last icon", {3, 3, 10}, 3, {frame("flag_icon9"), frame("flag_icon10"), ""}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        NewAllianceFlagLayer* editor = openForNewAlliance(c.flag);
        ASSERT_NE(editor, nullptr);
        engine::Widget* choice = row(editor, c.rowNumber);
        const char* slots[] = {"icon_1", "icon_2", "icon_3"};
        for (int i = 0; i < 3; ++i) {
            // A slot at an end keeps the picture it had; the layout gives none.
            if (!c.icons[i].empty()) {
                EXPECT_EQ(pictureOf(choice, slots[i]), c.icons[i]) << slots[i];
            }
        }
        // An arrow and the element on its side are shown or hidden together, so one expected value
        // covers both.
        EXPECT_EQ(stagefixture::WidgetQueries::shown(choice, "left"), c.left);
        EXPECT_EQ(stagefixture::WidgetQueries::shown(choice, "element_1"), c.left);
        EXPECT_EQ(stagefixture::WidgetQueries::shown(choice, "right"), c.right);
        EXPECT_EQ(stagefixture::WidgetQueries::shown(choice, "element_3"), c.right);
        // Closes the editor so that the next case opens with its own flag instead of adding to
        // this one.
        scene->closeNewAllianceFlagLayer();
        frames();
    }
}

TEST_F(FlagEditor, ArrowTapsChangeThePreviewAndTheButtonLook) {
    NewAllianceFlagLayer* editor = openForNewAlliance({3, 2, 7});
    ASSERT_NE(editor, nullptr);
    engine::Widget* design = editor->getList()->getDesign();
    EXPECT_EQ(stagefixture::WidgetQueries::titleOf(editor->getActionButton(), "Button_3"), text("135038"));
    EXPECT_FALSE(editor->getActionButton()->isBright());  // opened unchanged
    struct Step {
        const char* label;
        int rowNumber;
        const char* arrow;  // "" taps the row outside its arrows
        Flag after;
        bool bright;
    };
    // The steps build on each other, and each flag listed is the total so far: 3, 2, 7 becomes 4,
    // 2, 7, then the colour climbs to 5 and the icon drops to 6. The entries without a label
    // continue "colour up thrice". Tapping icon_2 leaves the flag as it was.
    const Step steps[] = {
        {"shape up", 1, "right", {4, 2, 7}, true},
        {"colour up thrice", 2, "right", {4, 3, 7}, true},
        {"", 2, "right", {4, 4, 7}, true},
        {"", 2, "right", {4, 5, 7}, true},
        {"outside the arrows", 3, "icon_2", {4, 5, 7}, true},
        {"icon down", 3, "left", {4, 5, 6}, true},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.label);
        tap(row(editor, step.rowNumber), step.arrow);
        EXPECT_EQ(chosen(editor), step.after);
        // Brightness is judged against the flag the editor opened with, not against the previous
        // step, so a tap that changes nothing leaves the button bright.
        EXPECT_EQ(editor->getActionButton()->isBright(), step.bright);
    }
    EXPECT_EQ(pictureOf(design, "flag_shape"), frame("flag_bg4_0"));
    EXPECT_EQ(pictureOf(design, "flag_color"), frame("flag_bg4_1"));
    const engine::Color3B tint = ui_get_child_widget(design, "flag_color")->getColor();
    // The tint of colour 5 is written out as numbers, so this check does not depend on the lookup
    // function the other tests compare with.
    EXPECT_EQ((std::vector<int>{tint.r, tint.g, tint.b}), (std::vector<int>{0, 163, 254}));
    EXPECT_EQ(pictureOf(design, "flag_pattern"), frame("flag_icon6"));
    // Back to the opening flag: dim again, and the dim button still answers.
    tap(row(editor, 1), "left");
    // Three taps take the colour from 5 back to 2; the taps around them return the shape from 4 to
    // 3 and the icon from 6 to 7.
    tap(row(editor, 2), "left");
    tap(row(editor, 2), "left");
    tap(row(editor, 2), "left");
    tap(row(editor, 3), "right");
    EXPECT_EQ(chosen(editor), (Flag{3, 2, 7}));
    EXPECT_FALSE(editor->getActionButton()->isBright());
    tapNode(editor->getActionButton());
    // Checked before any further frame runs, so the flag must be handed over during the tap
    // itself, and exactly once.
    EXPECT_EQ(handed, std::vector<Flag>{(Flag{3, 2, 7})});
    frames();
    EXPECT_EQ(screenAt(screen_tag::kNewAllianceFlagLayer), nullptr);
}

TEST_F(FlagEditor, ANewEditorTintsWithTheFirstColourUntilItsColourIsSet) {
    NewAllianceFlagLayer* editor = scene->getNewAllianceFlagLayer();
    ASSERT_NE(editor, nullptr);
    NewAllianceFlagListLayer* list = editor->getList();
    engine::Widget* colour = ui_get_child_widget(list->getDesign(), "flag_color");
    // No colour has been chosen yet, so the shape is drawn with lookup entry 0. Choosing colour 6
    // below then gives entry 5.
    list->showFlagShape(2);
    EXPECT_EQ(colour->getColor(), ui_get_flag_color(0));
    list->showFlagColor(6);
    EXPECT_EQ(colour->getColor(), ui_get_flag_color(5));
    // Values outside the rows are ignored: the row keeps its value.
    list->showFlagIcon(11);
    // Shape 0 lies below the first value, as icon 11 lies above the last. The shape therefore
    // stays 2, and the icon stays at -1, the mark of a row that was never set.
    list->showFlagShape(0);
    EXPECT_EQ((Flag{list->getFlagShape(), list->getFlagColor(), list->getFlagIcon()}), (Flag{2, 6, -1}));
}

// The scene's editor before any form opened it: it has chosen nothing, and
// its button, with no callback set, only closes it.
TEST_F(FlagEditor, AnEditorNoFormGaveACallbackOnlyClosesOnItsButton) {
    NewAllianceFlagLayer* editor = scene->getNewAllianceFlagLayer();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(chosen(editor), (Flag{-1, -1, -1}));
    scene->showNewAllianceFlagLayer();
    frames();
    // Own-alliance mode is off until updateMyAllianceFlag is called, so the button takes the
    // creation form's path.
    ASSERT_FALSE(editor->isOwnAllianceMode());
    tapNode(editor->getActionButton());
    frames();
    EXPECT_TRUE(handed.empty());
    EXPECT_EQ(screenAt(screen_tag::kNewAllianceFlagLayer), nullptr);
}

TEST_F(FlagEditor, AClosedCreationFormGetsNoFlag) {
    // Only the lifetime of this object matters, not the number in it: it stands for the form that
    // opened the editor.
    auto openerLife = std::make_shared<int>(0);
    guarded = true;
    NewAllianceFlagLayer* editor = openForNewAlliance({1, 1, 1}, openerLife);
    ASSERT_NE(editor, nullptr);
    tap(row(editor, 1), "right");
    // Drops the only owner after the callback was set. The fixture it captures is still alive, so
    // nothing but the expired lifetime keeps the flag from being handed over.
    openerLife.reset();
    tapNode(editor->getActionButton());
    EXPECT_TRUE(handed.empty());
    frames();
    EXPECT_EQ(screenAt(screen_tag::kNewAllianceFlagLayer), nullptr);
}

TEST_F(FlagEditor, TheOwnAlliancesButtonNeedsTheRankAndAChange) {
    struct Case {
        const char* label;
        int rank;
        bool change;
        bool confirmationOpens;
    };
    // Ranks 3 and 4 lie on either side of the limit, each tried with and without a change; only
    // rank 4 with a change opens the page.
    const Case cases[] = {
        {"below the rank, changed", 3, true, false},
        {"below the rank, unchanged", 3, false, false},
        {"at the rank, unchanged", 4, false, false},
        {"at the rank, changed", 4, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Clears the previous case's alliance before joining again, so that neither its rank nor
        // its flag carries over.
        AllianceDataManager::getInstance()->resetAllData();
        joinAlliance(c.rank, 2, 5, 9);
        NewAllianceFlagLayer* editor = openForOwnAlliance();
        ASSERT_NE(editor, nullptr);
        EXPECT_TRUE(editor->isOwnAllianceMode());
        EXPECT_EQ(chosen(editor), (Flag{2, 5, 9}));
        EXPECT_EQ(stagefixture::WidgetQueries::titleOf(editor->getActionButton(), "Button_3"), text("B100117"));
        // Moves the icon from 9 to 10, the last one, which is the icon the confirmation page must
        // show as new.
        if (c.change) tap(row(editor, 3), "right");
        tapNode(editor->getActionButton());
        auto* page = dynamic_cast<NewAllianceFlagConfirmLayer*>(screenAt(screen_tag::kNewAllianceFlagConfirmLayer));
        EXPECT_EQ(page != nullptr, c.confirmationOpens);
        const std::string dump = scene->getPopupLayer()->dump();
        // The rank is checked before the change: rank 3 with an unchanged flag gets the rank
        // warning, not "Has Not Changed". The text is empty when the page should open, and then no
        // warning is looked for.
        const std::string warning = c.rank < 4 ? text("W30012") : c.change ? "" : text("Has Not Changed");
        if (!warning.empty()) {
            EXPECT_NE(dump.find(warning), std::string::npos) << dump;
        }
        EXPECT_NE(screenAt(screen_tag::kNewAllianceFlagLayer), nullptr);  // the editor stays
        if (page != nullptr) {
            EXPECT_EQ(pictureOf(page->getNewFlagPanel(), "Image_3"), frame("flag_icon10"));
            EXPECT_EQ(pictureOf(page->getCurrentFlagPanel(), "Image_3"), frame("flag_icon9"));
            scene->closeNewAllianceFlagConfirmLayer();
        }
        scene->closeNewAllianceFlagLayer();
        frames();
        // Neither a warning nor opening the confirmation page sends anything; the request goes out
        // only from the page's own change button.
        EXPECT_TRUE(takeSent().empty());
    }
}

}  // namespace
