// The combine screen and its panel: the owned stacks of the mode in the grid
// (empty stacks left out, a tip for none), a chosen stack shown as four
// inputs turning into the next colour, the choice of once or all for eight
// or more, the confirmation, the request, its effect, the announcement 2 s
// after the answer and the screen freed 3 s after it; a refusal or the
// time-out frees it too, and a combine freezes the controls, the tabs too.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "2d/ColorLayer.h"
#include "2d/ParticleSystem.h"
#include "PictureFile.h"
#include "Constants/ui/text.h"
#include "Plugin/MTNotificationQueue.h"
#include "SmithyStage.h"
#include "View/Building/NewIronSmith/CombineLayer.h"
#include "View/Widget/RequestingSprite.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Text.h"

namespace {

using engine::Value;
using engine::ValueMap;
using Mode = CombineCommandWidget::Mode;

// Shared steps and probes for the combine tests. The language texts are loaded before each test
// and the screen is then filled by a faked answer, so the stacks a test sees are the ones it
// passed in. Announcements are collected only in tests that call watchInfoEvents, which must come
// before the combine that is to be observed.
class CombineLayerTest : public smithy_test::Stage {
protected:
    void SetUp() override {
        smithy_test::Stage::SetUp();
        // A failed assert in the base set-up returns only from that function, so without this
        // check the set-up would go on with a half-built stage.
        if (HasFatalFailure()) return;
        // The names as the downloaded pack gives them, and the level texts.
        const std::string path = ::testing::TempDir() + "smithy_names.properties";
        // The stream closes at the end of the statement, so the file is complete when it is
        // loaded. The level line fills its places in order: 2 and "Iron 0" give "Lv.2 Iron 0".
        std::ofstream(path) << "MAT_IRON0=Iron 0\nMAT_IRON5=Iron 5\nGEM_RED4=Ruby 4\n140403=Lv.{0} {1}\n142306=Top level\n";
        LanguageConfig::getInstance()->loadPath(path);
        std::remove(path.c_str());
    }
    void TearDown() override {
        // The observer is registered under the address of infoEvents and its callback writes into
        // this fixture, so it has to go before the fixture does. Otherwise a notice in a later
        // test would reach a destroyed object.
        engine::NotificationCenter::getInstance().removeAllObservers(&infoEvents);
        smithy_test::Stage::TearDown();
    }
    // Opened as from the smithy, with the stacks as the server answers them.
    CombineLayer* openWith(const engine::ValueVector& materials, const engine::ValueVector& gems) {
        CombineLayer* combine = scene->getCombineLayer();
        if (combine == nullptr) return nullptr;
        combine->updateCombine();
        scene->showCombineLayer();
        step();
        // Checked before the answer: while the fetch runs, the screen counts as loading and lies
        // under its mask.
        EXPECT_TRUE(combine->isLoading());
        EXPECT_TRUE(combine->getMask()->isVisible());
        answer("eob", dataAnswer(materials, gems));
        return combine;
    }
    // Each entry holds the record id, the table id and the count. Nine of 701 are enough for the
    // choice of once or all, two of 702 are too few, 703 is empty, and 705 has enough but is
    // already the top colour.
    CombineLayer* openStandard() {
        return openWith(materialList({{71, 701, 9}, {72, 702, 2}, {73, 703, 0}, {75, 705, 4}}),
                        gemList({{61, 611, 5}, {60, 601, 6}}));
    }
    // Keeps the order of the grid's records, so a test can check the sorting along with the
    // content.
    static std::vector<int> ids(CombineLayer::Grid* grid) {
        std::vector<int> out;
        for (const auto& info : grid->getRecords()) out.push_back(info.id);
        return out;
    }
    // The shown cell of the table id in the grid.
    static IngredientWidget* cellOf(CombineLayer::Grid* grid, int id) {
        // Looks only through the rows on show. A stack that is scrolled out of view gives null,
        // just like one that is not owned.
        for (const auto& entry : grid->getVisibleItems()) {
            auto* row = dynamic_cast<CombineLayer::Grid::Row*>(entry.second);
            if (row == nullptr) continue;
            for (IngredientWidget* cell : row->getItems()) {
                // Visibility and info are tested before the id is read, as a row can hold cells
                // that show no stack.
                if (cell->isVisible() && cell->getInfo() != nullptr && cell->getInfo()->id == id) return cell;
            }
        }
        return nullptr;
    }
    void tapNode(engine::Node* node) {
        ASSERT_NE(node, nullptr);
        stagefixture::tapThroughView(view, building_test::kViewHeight, node);
        step();
    }
    // Looks in the grid of the panel's current mode, so the right tab has to be open before the
    // call. A stack that is not found fails inside tapNode.
    void pick(CombineLayer* combine, int id) {
        CombineLayer::Grid* grid =
            combine->getCommandWidget()->getMode() == CombineCommandWidget::GEM ? combine->getGemGrid() : combine->getMaterialGrid();
        tapNode(cellOf(grid, id));
    }
    // A missing widget counts as not shown. A check that something is hidden therefore also passes
    // when the name is misspelled.
    static bool shown(engine::Widget* root, const char* name) {
        engine::Widget* widget = ui_get_child_widget(root, name);
        return widget != nullptr && widget->isVisible();
    }
    static std::string textOf(engine::Widget* root, const char* name) {
        engine::Text* text = ui_get_child_text(root, name);
        return text != nullptr ? text->getString() : "<missing>";
    }
    static int slotsShown(CombineCommandWidget* panel) {
        int n = 0;
        // Each shown slot adds one, so the sum runs from 0 to 4.
        for (const char* slot : {"Panel_eq2", "Panel_eq3", "Panel_eq4", "Panel_eq5"}) n += shown(panel->getCombineView(), slot);
        return n;
    }
    // The effects are children of the result slot and are told apart by tag. Null means that the
    // slot or the tag is missing, or that the child is no particle system.
    static engine::ParticleSystem* particle(CombineCommandWidget* panel, int tag) {
        engine::Widget* result = ui_get_child_widget(panel->getCombineView(), "Panel_eq1");
        return result != nullptr ? dynamic_cast<engine::ParticleSystem*>(result->getChildByTag(tag)) : nullptr;
    }
    // Frames with the UI queue drained after each, as the application does.
    static void frames(int n, float dt) {
        for (int i = 0; i < n; ++i) {
            // The same dt goes to the frame and to the queue, so both clocks stay together: 40
            // frames of 0.1 s are 4 s for each.
            step(1, dt);
            MTNotificationQueue::getInstance()->postUINotifications(dt);
        }
    }
    void tapWindowButton(engine::Widget* window, const char* name) { tapNode(ui_get_child_widget(window, name)); }
    void watchInfoEvents() {
        engine::NotificationCenter::getInstance().addObserver(
            &infoEvents,
            [this](const engine::Notice& o) {
                // Notices without a map are passed over. The others are copied, as the test reads
                // them long after the notice has been delivered.
                if (o.map() != nullptr) infoEvents.push_back(*o.map());
            },
            "ui_info_event");
    }

    // The announcements in the order they came. Its address also serves as the observer's key, so
    // it must be used both to add and to remove.
    std::vector<ValueMap> infoEvents;
};

TEST_F(CombineLayerTest, TheGridListsTheOwnedStacksOfTheModeAndATipForNone) {
    CombineLayer* combine = openStandard();
    ASSERT_NE(combine, nullptr);
    EXPECT_FALSE(combine->isLoading());
    EXPECT_FALSE(combine->getMask()->isVisible());
    EXPECT_FALSE(RequestingSprite::hasRequestingSprite(combine));
    ASSERT_NE(combine->getMaterialGrid(), nullptr);
    ASSERT_NE(combine->getGemGrid(), nullptr);
    EXPECT_TRUE(combine->getMaterialGrid()->isVisible());
    EXPECT_FALSE(combine->getGemGrid()->isVisible());
    // The empty stack 703 is left out; the top colour first within the type.
    EXPECT_EQ(ids(combine->getMaterialGrid()), (std::vector<int>{705, 702, 701}));
    // With stacks on show the tip is empty but still there, so its text can be read.
    EXPECT_EQ(textOf(combine->getMaterialGrid()->getTipWidget(), "Label_up"), "");

    // The other tab shows the gems from their first row.
    tapNode(combine->getCommandWidget()->getGemTab());
    EXPECT_EQ(combine->getCommandWidget()->getMode(), CombineCommandWidget::GEM);
    EXPECT_TRUE(combine->getGemGrid()->isVisible());
    EXPECT_FALSE(combine->getMaterialGrid()->isVisible());
    EXPECT_EQ(ids(combine->getGemGrid()).size(), 2u);

    // Closing first makes the second opening a fresh one with its own fetch, which openWith
    // expects to find running.
    scene->closeUILayers();
    step();
    combine = openWith({}, {});
    ASSERT_NE(combine, nullptr);
    EXPECT_EQ(textOf(combine->getMaterialGrid()->getTipWidget(), "Label_up"), game::ui::getText("141908"));
    EXPECT_FLOAT_EQ(combine->getMaterialGrid()->getTipWidget()->getPositionY(), -100);
    tapNode(combine->getCommandWidget()->getGemTab());
    // Each mode has a tip text of its own, so both tabs have to be looked at.
    EXPECT_EQ(textOf(combine->getGemGrid()->getTipWidget(), "Label_up"), game::ui::getText("141907"));
}

TEST_F(CombineLayerTest, AChosenStackShowsAsInputsTurningIntoTheNextColour) {
    CombineLayer* combine = openStandard();
    ASSERT_NE(combine, nullptr);
    CombineCommandWidget* panel = combine->getCommandWidget();
    // At start nothing is shown and the combine button is dim.
    EXPECT_EQ(slotsShown(panel), 0);
    EXPECT_FALSE(shown(panel->getCombineView(), "Label_tip"));
    EXPECT_FALSE(panel->getCombineButton()->isBright());
    // The effect exists from the start and is only hidden, so it must be found here before its
    // visibility is read.
    ASSERT_NE(particle(panel, CombineCommandWidget::kReadyTag), nullptr);
    EXPECT_FALSE(particle(panel, CombineCommandWidget::kReadyTag)->isVisible());

    // What the panel should show for a chosen stack. An empty right text means that the label is
    // not checked for that case.
    struct Case {
        int id;
        int slots;
        bool ready;
        bool tip;
        std::string right;
    };
    const std::string level2 = std::string("Lv.2 Iron 0");
    // The slots follow the count up to four: 9 gives 4, 2 gives 2 and 4 gives 4. Being ready needs
    // four pieces and a next colour, so 705 fills every slot and still cannot be combined. The tip
    // appears exactly in the cases that are not ready.
    for (const Case& c : {Case{701, 4, true, false, level2}, Case{702, 2, false, true, ""},
                          Case{705, 4, false, true, "Top level"}}) {
        SCOPED_TRACE(c.id);
        // The picks follow each other on the same panel, so each one must also clear away what the
        // last one showed.
        pick(combine, c.id);
        EXPECT_EQ(panel->getComposedId(), c.id);
        EXPECT_EQ(slotsShown(panel), c.slots);
        EXPECT_TRUE(shown(panel->getCombineView(), "Panel_eq1"));
        EXPECT_TRUE(shown(panel->getCombineView(), "Image_78"));
        EXPECT_EQ(shown(panel->getCombineView(), "Label_tip"), c.tip);
        EXPECT_EQ(panel->getCombineButton()->isBright(), c.ready);
        EXPECT_EQ(particle(panel, CombineCommandWidget::kReadyTag)->isVisible(), c.ready);
        if (!c.right.empty()) {
            EXPECT_EQ(textOf(panel->getCombineView(), "Label_right"), c.right);
        }
        // One mark in the grid: on the chosen stack.
        int marks = 0;
        // Counts over the records and not the visible cells, so an old mark left on a row out of
        // view would be found as well.
        for (const auto& info : combine->getMaterialGrid()->getRecords()) marks += info.selected ? 1 : 0;
        EXPECT_EQ(marks, 1);
        EXPECT_TRUE(cellOf(combine->getMaterialGrid(), c.id)->getInfo()->selected);
    }
    // The last case of the loop is still chosen, so the left label names 705.
    EXPECT_EQ(textOf(panel->getCombineView(), "Label_left"), std::string("Lv.6 Iron 5"));
    pick(combine, 701);
    picture_file::write(scene, "KC_COMBINE_PICTURE", "combine");

    // A gem of colour 4 without a gem above it turns into its own icon.
    tapNode(panel->getGemTab());
    // Changing the tab drops the choice, since the chosen stack belongs to the other mode.
    EXPECT_EQ(panel->getComposedId(), CombineCommandWidget::kNoneComposed);
    pick(combine, 601);
    const CombineCommandWidget::Info info = panel->getInfo();
    EXPECT_TRUE(info.valid);
    // The info stays valid and the button bright although no next gem is known; only the icon
    // falls back to the gem's own.
    EXPECT_EQ(info.nextIcon, "icon_red4");
    EXPECT_TRUE(panel->getCombineButton()->isBright());

    // Colours outside the scale are neither combinable nor the top one.
    EXPECT_FALSE(CombineLayer::canCombineMaterial(709));
    EXPECT_FALSE(CombineLayer::isMaterialTopColor(709));
    // Asks about the colour alone: the player owns none of 703 and the answer is still yes.
    // Whether the count is enough is judged elsewhere.
    EXPECT_TRUE(CombineLayer::canCombineMaterial(703));
    EXPECT_TRUE(CombineLayer::isMaterialTopColor(705));

    // Tapping the active tab changes nothing.
    tapNode(panel->getGemTab());
    EXPECT_EQ(panel->getComposedId(), 601);
}

TEST_F(CombineLayerTest, EightOrMoreAskOnceOrAllThenTheConfirmationSendsTheChoice) {
    CombineLayer* combine = openStandard();
    ASSERT_NE(combine, nullptr);
    struct Case {
        const char* choice;  // null: straight to the confirmation
        int id;
        bool gems;
        const char* command;
        int recordId;
        bool composeMax;
    };
    // A combine uses four, so nine of 701 hold two lots and the choice of once or all comes up,
    // while five of 611 hold one lot and go straight to the confirmation. The gem case comes last
    // because the tab stays changed after it.
    for (const Case& c : {Case{"Button_left", 701, false, "eqmc", 71, true},
                          Case{"Button_right1", 701, false, "eqmc", 71, false},
                          Case{nullptr, 611, true, "egc", 61, false}}) {
        SCOPED_TRACE(c.id);
        transport.clear();
        if (c.gems) tapNode(combine->getCommandWidget()->getGemTab());
        pick(combine, c.id);
        tapNode(combine->getCommandWidget()->getCombineButton());
        if (c.choice != nullptr) {
            ASSERT_NE(combine->getCombineWindow(), nullptr);
            ASSERT_TRUE(combine->getCombineWindow()->isVisible());
            EXPECT_TRUE(combine->getMask()->isVisible());
            EXPECT_EQ(textOf(combine->getCombineWindow(), "Label_tabl"), game::ui::getText("A200072"));
            tapWindowButton(combine->getCombineWindow(), c.choice);
            // The choice has to close its own window before the confirmation takes over.
            EXPECT_FALSE(combine->getCombineWindow()->isVisible());
        }
        ASSERT_NE(combine->getConfirmWindow(), nullptr);
        ASSERT_TRUE(combine->getConfirmWindow()->isVisible());
        EXPECT_FALSE(shown(combine->getConfirmWindow(), "Button_right1"));
        // Neither the choice nor the opening of the confirmation may send anything.
        EXPECT_TRUE(transport.sent().empty());
        tapWindowButton(combine->getConfirmWindow(), "Button_left");
        ASSERT_EQ(sentOf(c.command).size(), 1u);
        // A copy, so the values outlive the list that sentOf returned.
        const ValueMap params = sentOf(c.command)[0].getParams();
        // The request names the stack by its record id, such as 71, and not by the table id 701
        // that the grid is searched by.
        EXPECT_EQ(params.at("id").asInt(), c.recordId);
        EXPECT_EQ(params.at("compose_max").asBool(), c.composeMax);
        EXPECT_TRUE(combine->isCombining());
        // Refused, so the next case starts from a free screen.
        answer(std::string("e") + c.command, {{"response_status", 400}});
        // The refusal has to free the screen at once, with no effect played and no delay.
        EXPECT_FALSE(combine->isCombining());
        EXPECT_TRUE(combine->getCommandWidget()->getGetButton()->isBright());
    }
}

TEST_F(CombineLayerTest, ATapOutsideAnOpenWindowClosesItWithNothingSent) {
    CombineLayer* combine = openStandard();
    ASSERT_NE(combine, nullptr);
    pick(combine, 701);
    tapNode(combine->getCommandWidget()->getCombineButton());
    ASSERT_TRUE(combine->getCombineWindow()->isVisible());
    // A point outside the window. The tap must be taken as closing it and must take the mask away
    // too.
    tap(320, 300);
    EXPECT_FALSE(combine->getCombineWindow()->isVisible());
    EXPECT_FALSE(combine->getMask()->isVisible());
    tapNode(combine->getCommandWidget()->getCombineButton());
    tapWindowButton(combine->getCombineWindow(), "Button_left");
    // The second way out: closing the confirmation after the choice was already made.
    tapWindowButton(combine->getConfirmWindow(), "Button_close");
    EXPECT_FALSE(combine->getConfirmWindow()->isVisible());
    // Covers both ways out, as the sent list is not cleared in between.
    EXPECT_TRUE(sentOf("eqmc").empty());
}

TEST_F(CombineLayerTest, TheAnswerPlaysTheEffectAnnouncesAfterTwoSecondsAndFreesTheScreenAfterThree) {
    watchInfoEvents();
    CombineLayer* combine = openStandard();
    ASSERT_NE(combine, nullptr);
    CombineCommandWidget* panel = combine->getCommandWidget();
    pick(combine, 702);
    // The second pick replaces the first, so only 701 is combined.
    pick(combine, 701);
    tapNode(panel->getCombineButton());
    tapWindowButton(combine->getCombineWindow(), "Button_right1");
    tapWindowButton(combine->getConfirmWindow(), "Button_left");
    ASSERT_TRUE(combine->isCombining());
    EXPECT_FALSE(panel->getGetButton()->isBright());
    EXPECT_FALSE(panel->getCombineButton()->isBright());
    // The grid stops scrolling too, so the frozen list cannot be moved while the request is out.
    EXPECT_FALSE(combine->getMaterialGrid()->isScrollEnabled());

    // Frozen: no second combine, no tab change, no new pick.
    tapNode(panel->getGemTab());
    EXPECT_EQ(panel->getMode(), CombineCommandWidget::MATERIAL);
    pick(combine, 705);
    EXPECT_EQ(panel->getComposedId(), 701);
    // Called directly, past the dimmed button, so the refusal has to come from the combine itself
    // and not just from the controls.
    combine->doCombine(false);
    EXPECT_EQ(sentOf("eqmc").size(), 1u);

    // One combine worked out in counts: 701 falls from 9 to 5, as four are used, and 702 rises
    // from 2 to 3.
    answer("eeqmc", {{"material", Value(materialList({{71, 701, 5}, {72, 702, 3}, {75, 705, 4}}))},
                     {"compose_material", 702},
                     {"compose_nums", 1}});
    // The effect has to be restarted and not merely shown, or a second combine would find it
    // already played out.
    EXPECT_GE(particle(panel, CombineCommandWidget::kCombineTag)->getResetCount(), 1);
    EXPECT_TRUE(particle(panel, CombineCommandWidget::kCombineTag)->isVisible());
    // The new counts show at once; the panel keeps the combined stack.
    EXPECT_EQ(cellOf(combine->getMaterialGrid(), 702)->getInfo()->count, 3);
    EXPECT_EQ(panel->getComposedId(), 701);
    // The answer alone does not end the freeze. The controls stay locked while the effect plays.
    EXPECT_TRUE(combine->isCombining());

    // Runs 4 s, past both the announcement at 2 s and the release at 3 s.
    frames(40, 0.1f);
    bool announced = false;
    for (const ValueMap& event : infoEvents) {
        // Other info events may arrive on the same notice name, so only the one that ends the
        // effect is looked at.
        if (event.at("name").asString() != "ui_material_compose_animation_ok") continue;
        announced = true;
        const ValueMap& data = event.at("data").asValueMap();
        EXPECT_EQ(data.at("material_id").asInt(), 702);
        EXPECT_EQ(data.at("compose_nums").asInt(), 1);
    }
    EXPECT_TRUE(announced);
    EXPECT_FALSE(combine->isCombining());
    // The choice is dropped only with the release, so the player has to pick again for the next
    // combine.
    EXPECT_EQ(panel->getComposedId(), CombineCommandWidget::kNoneComposed);
    EXPECT_TRUE(panel->getGetButton()->isBright());
    EXPECT_TRUE(combine->getMaterialGrid()->isScrollEnabled());
}

TEST_F(CombineLayerTest, AnAnnouncementComesTwoSecondsAfterTheAnswerNotBefore) {
    watchInfoEvents();
    CombineLayer* combine = openStandard();
    ASSERT_NE(combine, nullptr);
    pick(combine, 701);
    tapNode(combine->getCommandWidget()->getCombineButton());
    tapWindowButton(combine->getCombineWindow(), "Button_left");
    tapWindowButton(combine->getConfirmWindow(), "Button_left");
    answer("eeqmc", {{"material", Value(materialList({{72, 702, 4}}))}, {"compose_material", 702}, {"compose_nums", 2}});
    // Asked again after each stretch of frames, so it searches the whole list every time.
    const auto announced = [this] {
        for (const ValueMap& e : infoEvents) {
            if (e.at("name").asString() == "ui_material_compose_animation_ok") return true;
        }
        return false;
    };
    // The frames stop short of the mark and then step over it: 18 give 1.8 s and 4 more give 2.2
    // s. The gaps of 0.2 s keep rounding in the sums of 0.1 from deciding the test.
    frames(18, 0.1f);
    EXPECT_FALSE(announced());
    frames(4, 0.1f);
    EXPECT_TRUE(announced());
    // At 2.2 s the announcement is out but the release at 3 s is not. The next 12 frames lead to
    // 3.4 s and past it.
    EXPECT_TRUE(combine->isCombining());
    frames(12, 0.1f);
    EXPECT_FALSE(combine->isCombining());
}

TEST_F(CombineLayerTest, AnUnansweredCombineFreesTheScreenAfterThirtySeconds) {
    CombineLayer* combine = openStandard();
    ASSERT_NE(combine, nullptr);
    pick(combine, 701);
    tapNode(combine->getCommandWidget()->getCombineButton());
    tapWindowButton(combine->getCombineWindow(), "Button_right1");
    tapWindowButton(combine->getConfirmWindow(), "Button_left");
    ASSERT_TRUE(combine->isCombining());
    // First 20 s, inside the limit, then 11 more, which makes 31 and passes the 30 s.
    advance(20);
    EXPECT_TRUE(combine->isCombining());
    advance(11);
    // Moving the clock is not enough; the screen needs frames to notice that its wait has run out.
    step(2);
    EXPECT_FALSE(combine->isCombining());
    EXPECT_TRUE(combine->getCommandWidget()->getGetButton()->isBright());
    // The waiting sign must go with the freeze, or the screen would look busy while its controls
    // work again.
    EXPECT_FALSE(RequestingSprite::hasRequestingSprite(combine));
}

}  // namespace
