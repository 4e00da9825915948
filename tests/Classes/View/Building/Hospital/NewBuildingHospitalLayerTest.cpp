// The hospital's child layer over the recorded server: its three views, the
// wounded in list order, the healing plan with its costs, the heal, instant
// heal, cancel, help and completion requests (answered, refused, unanswered)
// with their spinner and control, and the count chooser it opens and closes.

#include "Data/GameUser.h"
#include "View/Building/Hospital/NewBuildingHospitalLayer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>

#include "HospitalStage.h"
#include "LogCapture.h"
#include "2d/ColorLayer.h"
#include "2d/ScenePicture.h"
#include "2d/Sprite.h"
#include "Constants/ui/text.h"
#include "Data/Battle/HospitalData.h"
#include "Data/Building/Building.h"
#include "View/Building/BuildingChildLayerFactory.h"
#include "View/Building/Hospital/HealingSelectLayer.h"
#include "ui/Button.h"
#include "ui/LoadingBar.h"
#include "ui/ScrollView.h"
#include "ui/Slider.h"

namespace hospital_test {
namespace {

using engine::ValueMap;

// Adds readers for the plan, the bars and the sent requests to the stage. open() clears the
// transport after answering the layer's "op", so in tests that use it the counts start at zero
// with the screen already filled.
class NewBuildingHospitalLayerTest : public HospitalStage {
protected:
    // Copies the layer's plan into an ordered map, so that a test can compare it with a literal
    // whatever the order of the layer's own container. Taking begin and end from two calls works
    // because the getter returns a reference to one container. The copy does not follow later
    // changes.
    std::map<int, int> plan() const {
        return std::map<int, int>(layer->getCuringPlan().begin(), layer->getCuringPlan().end());
    }
    // A missing bar gives -1, which matches no percentage expected here, so the comparison fails
    // with a readable value instead of a null access.
    static float percent(engine::Widget* root, const char* name) {
        auto* bar = ui_get_child_loadingbar(root, name);
        return bar != nullptr ? bar->getPercent() : -1;
    }
    // A finger through the view on the chooser's slider, at that share of its width.
    void slideTo(HealingSelectLayer* chooser, float share) {
        // The assertion returns from this helper alone: when the slider is missing the calling
        // test goes on and fails at its next check of the selected count.
        auto* slider = ui_get_child_slider(chooser->getRootWidget(), HealingSelectLayer::Names::kSlider);
        ASSERT_NE(slider, nullptr);
        const engine::Size size = slider->getContentSize();
        // The point is taken in the slider's own coordinates, at half its height, and turned into
        // world coordinates for the tap. A share of 0.5 with 4 wounded gives a count of 2, and 1.0
        // gives them all.
        const engine::Vec2 p = slider->convertToWorldSpace(engine::Vec2(size.width * share, size.height / 2));
        stagefixture::tapThroughView(view, 1136, p.x, p.y);
    }
    // Compares the whole command, so "sr" does not count an "sri" or an "src". The count covers
    // everything since the transport was last cleared, not just what followed the latest tap.
    int sentCount(const std::string& command) const {
        int n = 0;
        for (const auto& request : transport.sent()) n += request.getCommand() == command ? 1 : 0;
        return n;
    }
    // The last matching request wins. If none was sent the map stays empty, and a comparison with
    // non-empty parameters fails.
    ValueMap lastParams(const std::string& command) const {
        ValueMap found;
        for (const auto& request : transport.sent()) {
            if (request.getCommand() == command) found = request.getParams();
        }
        return found;
    }
};

// Checks the layouts against the name constants through a table, without making the hospital
// layer. A name the screen starts to use needs its own entry here, with the panel it is looked up
// in, or a renamed widget goes unnoticed by this test.
TEST_F(NewBuildingHospitalLayerTest, EveryWidgetNameResolvesInItsLayoutToTheKindTheScreenExpects) {
    using N = NewBuildingHospitalLayer::Names;
    using L = NewBuildingHospitalLayer::Layouts;
    enum class Kind { Text, Button, Image, Panel, Bar };
    struct Entry {
        const char* layout;
        const char* parent;  // null: anywhere below the root
        const char* name;
        Kind kind;
    };
    const std::vector<Entry> entries = {
        {L::kInfo, nullptr, N::kCapacityPanel, Kind::Panel}, {L::kInfo, N::kCapacityPanel, N::kCapacityBar, Kind::Bar},
        {L::kInfo, N::kCapacityPanel, N::kCapacityText, Kind::Text}, {L::kInfo, N::kCapacityPanel, N::kPlanCount, Kind::Text},
        {L::kInfo, nullptr, N::kTotalsPanel, Kind::Panel}, {L::kInfo, N::kTotalsPanel, N::kTotalsTitle, Kind::Text},
        {L::kInfo, N::kTotalsPanel, N::kStoneTotal, Kind::Text}, {L::kInfo, N::kTotalsPanel, N::kWoodTotal, Kind::Text},
        {L::kInfo, N::kTotalsPanel, N::kIronTotal, Kind::Text}, {L::kInfo, N::kTotalsPanel, N::kFoodTotal, Kind::Text},
        {L::kInfo, N::kTotalsPanel, N::kGoldTotal, Kind::Text},
        {L::kQueueBar, nullptr, N::kBarPanel, Kind::Panel}, {L::kQueueBar, N::kBarPanel, N::kBarCount, Kind::Text},
        {L::kQueueBar, N::kBarPanel, N::kBarTime, Kind::Text}, {L::kQueueBar, N::kBarPanel, N::kBarProgress, Kind::Bar},
        {L::kQueueBar, N::kBarPanel, N::kBarHelpProgress, Kind::Bar},
        {L::kQueueBar, N::kBarPanel, N::kSpeedupButton, Kind::Button},
        {L::kQueueBar, N::kBarPanel, N::kSpeedupImage, Kind::Image},
        {L::kQueueBar, N::kBarPanel, N::kCancelButton, Kind::Button},
        {L::kQueueBar, N::kBarPanel, N::kHelpButton, Kind::Button},
        {L::kActionPanel, nullptr, N::kAutoSelectButton, Kind::Button},
        {L::kActionPanel, nullptr, N::kInstantHealButton, Kind::Button},
        {L::kActionPanel, nullptr, N::kHealButton, Kind::Button}, {L::kActionPanel, nullptr, N::kFixedText1, Kind::Text},
        {L::kActionPanel, nullptr, N::kFixedText2, Kind::Text}, {L::kActionPanel, nullptr, N::kPrice, Kind::Text},
        {L::kActionPanel, nullptr, N::kTime, Kind::Text},
        {L::kListTitle, nullptr, N::kTitleCount, Kind::Text}, {L::kListTitle, nullptr, N::kTitleExtra, Kind::Text},
        {L::kListTitle, nullptr, N::kTitleText, Kind::Text}, {L::kEmptyNote, nullptr, N::kNoteText, Kind::Text},
        {L::kHealingNote, nullptr, N::kNoteText, Kind::Text},
        {L::kCell, nullptr, N::kCellPanel, Kind::Panel}, {L::kCell, N::kCellPanel, N::kCellIcon, Kind::Image},
        {L::kCell, N::kCellPanel, N::kCellName, Kind::Text}, {L::kCell, N::kCellPanel, N::kCellWounded, Kind::Text},
        {L::kCell, N::kCellPanel, N::kCellShortage, Kind::Image}, {L::kCell, N::kCellPanel, N::kCellLock, Kind::Image},
        {L::kCell, N::kCellPanel, N::kCellMarker, Kind::Image}, {L::kCell, N::kCellPanel, N::kCellPlanIcon, Kind::Image},
        {L::kCell, N::kCellPanel, N::kCellPlanned, Kind::Text},
    };
    // One root for each layout, keyed by the text of its name, so entries that share a layout
    // share one loaded widget tree.
    std::map<std::string, engine::Widget*> roots;
    WidgetPoolList pool;
    for (const Entry& e : entries) {
        SCOPED_TRACE(std::string(e.layout) + " " + e.name);
        // A reference to the map's slot: addPoolWidget stores the root through it, and later
        // entries of the same layout find it filled and skip the load.
        engine::Widget*& root = roots[e.layout];
        if (root == nullptr) addPoolWidget(scene, &pool, root, e.layout, engine::Vec2(0, 0));
        ASSERT_NE(root, nullptr);
        engine::Widget* parent = e.parent != nullptr ? ui_get_child_widget(root, e.parent) : root;
        // The lookup for the expected kind has to find the widget. There is no default branch, so
        // a kind added to the enum without a case here would be checked by nothing.
        switch (e.kind) {
            case Kind::Text: EXPECT_NE(ui_get_child_text(parent, e.name), nullptr); break;
            case Kind::Button: EXPECT_NE(ui_get_child_button(parent, e.name), nullptr); break;
            case Kind::Image: EXPECT_NE(ui_get_child_imageview(parent, e.name), nullptr); break;
            case Kind::Panel: EXPECT_NE(ui_get_child_layout(parent, e.name), nullptr); break;
            case Kind::Bar: EXPECT_NE(ui_get_child_loadingbar(parent, e.name), nullptr); break;
        }
    }
}

// The building has nothing but its item id, 100800, the first hospital level in the building
// table. The factory returns the base type, so the cast is what proves which layer was made.
TEST_F(NewBuildingHospitalLayerTest, TheFactoryMakesTheHospitalLayerForItsType) {
    auto building = std::make_shared<Building>();
    building->setItemId(100800);
    BuildingChildLayer* made = BuildingChildLayerFactory::getBuildingChildLayer(building);
    ASSERT_NE(made, nullptr);
    EXPECT_NE(dynamic_cast<NewBuildingHospitalLayer*>(made), nullptr);
}

// Takes apart the steps that open() runs in one go: the layer joins the scene, gets its building,
// has its sheet loaded and receives the answer. The rows may appear only after the last two have
// both happened.
TEST_F(NewBuildingHospitalLayerTest, NothingIsDrawnUntilBothTheSheetAndTheHospitalDataHaveCome) {
    layer = NewBuildingHospitalLayer::create();
    ASSERT_NE(layer, nullptr);
    scene->addChild(layer);
    // A null building is accepted and sends nothing; the request for the hospital data goes out
    // with the first real building.
    layer->updateBuilding(nullptr);
    EXPECT_TRUE(commands().empty());
    layer->updateBuilding(std::make_shared<Building>());
    EXPECT_EQ(commands(), std::vector<std::string>{"op"});
    ASSERT_NE(layer->getWaitingSprite(), nullptr);
    EXPECT_EQ(layer->getWaitingSprite()->getParent(), layer);
    EXPECT_EQ(layer->getWaitingSprite()->getLocalZOrder(), 2147473647);
    // Two short frames bring the spinner to 60 degrees, which shows that it turns with the frames
    // while the answer is awaited.
    stagefixture::step(0.016f, 2);
    EXPECT_FLOAT_EQ(layer->getWaitingSprite()->getRotation(), 60);

    // A forced refresh keeps one spinner.
    layer->updateBuilding(std::make_shared<Building>());
    // Counts direct children of the layer with the spinner's frame name. Looking at
    // getWaitingSprite() alone would miss an older spinner left behind by the second
    // updateBuilding.
    int spinners = 0;
    for (engine::Node* child : layer->getChildren()) {
        auto* sprite = dynamic_cast<engine::Sprite*>(child);
        spinners += sprite != nullptr && sprite->getSpriteFrameName() == "33567.png" ? 1 : 0;
    }
    EXPECT_EQ(spinners, 1);

    sheetLoaded();
    // The sheet alone draws no row, since the counts are still unknown. The answer's name is the
    // command with an "e" in front, "op" becoming "eop", and the same holds for the other requests
    // below.
    EXPECT_TRUE(layer->getSoldierItems().empty());
    answer("eop", {{"queue", idleQueue()}, {"hospital", hospitalRecord({{"1001", 5}, {"1011", 4}})}});
    EXPECT_FALSE(layer->isWaitingResponse());
    EXPECT_EQ(layer->getWaitingSprite(), nullptr);
    EXPECT_EQ(layer->getSoldierItems().size(), 2u);
}

// The record is given in mixed order so that the layer has to sort it. The expected order is not
// by id: 992 comes third, after 1011.
TEST_F(NewBuildingHospitalLayerTest, TheWoundedAreListedInListOrderWithCountsCapacityAndAnEmptyPlan) {
    // 1002 has no description: its cell stays empty and it has no row.
    open(idleQueue(), hospitalRecord({{"2002", 1}, {"992", 7}, {"1011", 4}, {"1001", 5}, {"1002", 3}}));
    std::vector<int> ids;
    for (const auto& kind : layer->getInjuredSoldiers()) ids.push_back(kind->getSoldierId());
    EXPECT_EQ(ids, (std::vector<int>{1001, 1011, 992, 1002, 2002}));
    ASSERT_EQ(layer->getSoldierItems().size(), 4u);
    const float list = layer->getContentSize().height;
    EXPECT_EQ(row(0)->getPosition(), engine::Vec2(20, list - 280));
    EXPECT_EQ(row(1)->getPosition(), engine::Vec2(172, list - 280));
    EXPECT_EQ(row(2)->getPosition(), engine::Vec2(324, list - 280));
    EXPECT_EQ(row(3)->getPosition(), engine::Vec2(20, list - 520));  // 2002 after the empty cell
    EXPECT_EQ(textOf(row(0), "Label_4"), "Archer");
    EXPECT_EQ(textOf(row(0), "Label_8"), "5");
    EXPECT_EQ(textOf(row(2), "Label_4"), "Scout");
    EXPECT_EQ(textOf(row(3), "Label_4"), "Ram");
    EXPECT_EQ(textOf(row(2), "Label_13"), "0");
    // A tap on the row after the empty cell opens its own kind.
    EXPECT_TRUE(layer->onClick(touches.onNode(row(3))));
    ASSERT_NE(layer->getHealingSelectLayer(), nullptr);
    // Row 3 belongs to the kind at index 4, because 1002 has no row. A tap that used the row's
    // index to find the kind would open 1002 here.
    EXPECT_EQ(layer->getHealingSelectLayer()->getSoldierData()->getSoldierId(), 2002);
    layer->hideHealingSelectLayer();
    EXPECT_TRUE(visible(row(0), "Image_12"));
    EXPECT_FALSE(visible(row(0), "Image_6"));
    EXPECT_FALSE(visible(row(0), "Image_9"));

    EXPECT_FLOAT_EQ(layer->getTopBorder(), getBuildingChildLayerTopBorder() + 120);
    EXPECT_FLOAT_EQ(layer->getBottomBorder(), 248);
    EXPECT_EQ(layer->getScrollView()->getPosition(), engine::Vec2(0, 248));
    EXPECT_EQ(textOf(layer->getListTitleWidget(), "Label_5"), "Wounded");
    EXPECT_FALSE(visible(layer->getListTitleWidget(), "Label_2"));

    engine::Widget* capacity = ui_get_child_widget(info(), "Panel_1");
    // The 20 is 1 + 7 + 4 + 5 + 3, so the three units of 1002 take up room although they have no
    // row. Of a capacity of 100 that fills the bar to 20 percent.
    EXPECT_EQ(textOf(capacity, "Label_font1"), "20/100");
    EXPECT_EQ(textOf(capacity, "Label_font2"), "0");
    EXPECT_FLOAT_EQ(percent(capacity, "ProgressBar_6"), 20);
    EXPECT_EQ(textOf(info(), "Label_font"), "140801");
    EXPECT_EQ(textOf(info(), "Label_02"), "0");
    // With wounded but no plan, the automatic choice can be pressed while instant heal (Button_2)
    // and heal (Button_3) stay dull, as there is nothing to send yet.
    EXPECT_TRUE(bright(actions(), "Button_1"));
    EXPECT_FALSE(bright(actions(), "Button_2"));
    EXPECT_FALSE(bright(actions(), "Button_3"));
    EXPECT_EQ(textOf(actions(), "Label_14"), "B100015");
    EXPECT_EQ(textOf(actions(), "Label_16"), "0");
    EXPECT_EQ(textOf(actions(), "Label_17"), getTimeDiffDeviationString(0));
    EXPECT_FALSE(layer->getMaskLayer()->isVisible());
    EXPECT_FALSE(layer->getQueueBarWidget()->isVisible());
}

TEST_F(NewBuildingHospitalLayerTest, NobodyWoundedShowsTheEmptyNoteWithEveryPlanButtonDull) {
    open(idleQueue(), hospitalRecord({}));
    EXPECT_TRUE(layer->getSoldierItems().empty());
    ASSERT_TRUE(layer->getEmptyNoteWidget()->isVisible());
    EXPECT_EQ(textOf(layer->getEmptyNoteWidget(), "Label_2"), "Nobody is wounded");
    EXPECT_EQ(layer->getEmptyNoteWidget()->getPositionY(), layer->getContentSize().height - 240);
    // Unlike the case with wounded and an empty plan, the automatic choice is dull too, as it
    // would have nobody to pick.
    EXPECT_FALSE(bright(actions(), "Button_1"));
    EXPECT_FALSE(bright(actions(), "Button_2"));
    EXPECT_FALSE(bright(actions(), "Button_3"));
    EXPECT_EQ(textOf(actions(), "Label_16"), "0");
    EXPECT_EQ(textOf(actions(), "Label_17"), "00:00");
    // Dull buttons take no tap.
    EXPECT_FALSE(tap(actions(), "Button_1"));
    EXPECT_TRUE(plan().empty());
}

// Nine kinds at four to a line need three lines: 3 x 240 is the 720 in the expected height, on top
// of both borders and 40. Kinds without a description count as well, since they keep their cell.
TEST_F(NewBuildingHospitalLayerTest, NineKindsFillThreeRows) {
    open(idleQueue(), hospitalRecord({{"1001", 1}, {"1011", 1}, {"992", 1}, {"1021", 1}, {"1002", 1},
                                      {"2001", 1}, {"2011", 1}, {"3001", 1}, {"3011", 1}}));
    EXPECT_EQ(layer->getInjuredSoldiers().size(), 9u);
    EXPECT_FLOAT_EQ(layer->getContentHeight(), layer->getTopBorder() + layer->getBottomBorder() + 40 + 720);
}

TEST_F(NewBuildingHospitalLayerTest, TheRunningOrderShowsItsBarOverAMaskedListEvenWithNobodyLeftWaiting) {
    struct Case {
        const char* what;
        ValueMap hospital;
    };
    // The second case has an empty hospital record while the order runs. The bar, the mask and the
    // healing note must depend on the queue and not on whether anybody still waits.
    for (const Case& c : {Case{"some still wounded", hospitalRecord({{"1001", 5}})},
                          Case{"every wounded unit in the order", hospitalRecord({})}}) {
        SCOPED_TRACE(c.what);
        // The queue helper starts the order 60 seconds before now, so with 540 seconds left it
        // lasts 600 in all and is 10 percent done, the value checked on the progress bar below.
        open(runningQueue(540), c.hospital);
        ASSERT_TRUE(layer->getQueueBarWidget()->isVisible());
        EXPECT_EQ(layer->getQueueBarWidget()->getPositionY(), getBuildingChildLayerHeight() - 60);
        EXPECT_EQ(layer->getQueueBarWidget()->getLocalZOrder(), 9999);
        EXPECT_TRUE(layer->getMaskLayer()->isVisible());
        // One below the queue bar's 9999, so the mask covers the list while the bar stays on top
        // of it.
        EXPECT_EQ(layer->getMaskLayer()->getLocalZOrder(), 9998);
        EXPECT_FALSE(layer->getScrollView()->isEnabled());
        // The 5 is the order's own content, 2 of 1001 and 3 of 1011. The second case proves it, as
        // its hospital record holds nobody.
        EXPECT_EQ(textOf(bar(), "Label_10"), "Healing 5");
        EXPECT_EQ(textOf(bar(), "Label_11"), getTimestampDeviationString(kNow + 540000, true));
        ASSERT_TRUE(layer->getHealingNoteWidget()->isVisible());
        EXPECT_EQ(layer->getHealingNoteWidget()->getPositionY(), layer->getQueueBarWidget()->getPositionY() - 200);
        // In an alliance and not helped yet: help instead of speed-up.
        EXPECT_TRUE(visible(bar(), "Button_5"));
        EXPECT_FALSE(visible(bar(), "Button_3"));
        EXPECT_FALSE(visible(bar(), "Image_16"));
        EXPECT_TRUE(visible(bar(), "ProgressBar_2"));
        EXPECT_NEAR(percent(bar(), "ProgressBar_2"), 10, 0.05);
        // Every tap belongs to the bar while the order runs.
        EXPECT_TRUE(layer->onClick(touches.nowhere()));
    }
    // The layer of the last case is still open. The mark is set on the queue directly, with no
    // answer or refresh, so the next frame has to read it and swap help for speed-up.
    user()->getHospitalQueue()->setHelped(1);
    stagefixture::step(0.016f);
    EXPECT_TRUE(visible(bar(), "Button_3"));
    EXPECT_TRUE(visible(bar(), "Image_16"));
    EXPECT_FALSE(visible(bar(), "Button_5"));
    EXPECT_TRUE(tap(bar(), "Button_3"));
    // 41 is the queue's id, and the 4 is the same queue type that the help request sends.
    EXPECT_EQ(opened(), std::vector<std::string>{"boost 41 4 201804"});
}

TEST_F(NewBuildingHospitalLayerTest, TheAutomaticPlanIsPricedShownAndSentByTheHealButton) {
    // Wood for 1,000 units at 5, iron for 5 units of 1011 at 2.
    setResources(5000, 10, 10000, 10000, 10000, 100);
    open(idleQueue(), hospitalRecord({{"1001", 600}, {"1011", 400}, {"1021", 9}}));
    EXPECT_TRUE(tap(actions(), "Button_1"));
    // 1001 takes all 600 for 3,000 wood. The 2,000 left would pay for all 400 of 1011, but 10 iron
    // at 2 a unit stops it at 5. 1021 costs nothing, so its 9 are taken whole.
    EXPECT_EQ(plan(), (std::map<int, int>{{1001, 600}, {1011, 5}, {1021, 9}}));
    EXPECT_EQ(layer->getPlanCuringCount(), 614);
    // Six doubles filled by reference and told apart by position alone: two swapped arguments
    // would still compile. Wood is 600 x 5 + 5 x 5 = 3,025 and iron 5 x 2 = 10.
    double wood, stone, iron, food, gold, time;
    layer->getTotalCostResource(wood, stone, iron, food, gold, time);
    EXPECT_DOUBLE_EQ(wood, 3025);
    EXPECT_DOUBLE_EQ(iron, 10);
    EXPECT_DOUBLE_EQ(time, 600 * 30 + 5 * 30 + 9 * 10);
    EXPECT_EQ(textOf(row(0), "Label_13"), "600");
    EXPECT_EQ(textOf(row(1), "Label_13"), "5");
    // 3,025 appears in the short form with two decimals, while the iron total of 10 is written out
    // in full.
    EXPECT_EQ(textOf(info(), "Label_02"), "3.02K");
    EXPECT_EQ(textOf(info(), "Label_03"), "10");
    EXPECT_EQ(textOf(ui_get_child_widget(info(), "Panel_1"), "Label_font2"), "614");
    EXPECT_EQ(textOf(actions(), "Label_16"), toThousandSeparatorString(layer->getPlanPrice()));
    // 304 x 60 is exactly 18,240, so no started minute is added. The stocks cover the plan's wood
    // and iron, hence no diamonds for lacking resources.
    EXPECT_EQ(layer->getPlanPrice(), 304);  // 18,240 s, all stocks at hand
    EXPECT_EQ(textOf(actions(), "Label_17"), getTimeDiffDeviationString(18240));
    EXPECT_TRUE(bright(actions(), "Button_2"));
    ASSERT_TRUE(bright(actions(), "Button_3"));

    // The plan is above the hospital's order maximum of 100: refused, nothing sent.
    EXPECT_TRUE(tap(actions(), "Button_3"));
    // The tap counts as handled although no request leaves: 614 units exceed 100, and the player
    // gets an error message. The automatic choice is bounded by wounded and stock, not by the
    // order maximum, so the refusal comes with the heal tap.
    EXPECT_TRUE(commands().empty());
    EXPECT_EQ(postNames(), std::vector<std::string>{"ui_error_message"});
    EXPECT_EQ(layer->getWaiting(), NewBuildingHospitalLayer::Waiting::None);
    EXPECT_TRUE(bright(actions(), "Button_3"));
    EXPECT_EQ(layer->getWaitingSprite(), nullptr);
    EXPECT_EQ(plan().size(), 3u);  // the plan stays as planned
}

TEST_F(NewBuildingHospitalLayerTest, TheHealRequestWaitsOnItsButtonAndTheAnswerEmptiesThePlan) {
    open(idleQueue(), hospitalRecord({{"1001", 5}, {"1011", 4}}));
    EXPECT_TRUE(tap(actions(), "Button_1"));
    EXPECT_TRUE(tap(actions(), "Button_3"));
    ASSERT_EQ(commands(), std::vector<std::string>{"sr"});
    // The soldiers go out as a map from the kind's id, written as a string, to its count. The
    // units left out of a plan have no entry, as the instant heal test shows after an erase.
    EXPECT_EQ(lastParams("sr"), (ValueMap{{"soldiers", ValueMap{{"1001", 5}, {"1011", 4}}}}));
    EXPECT_EQ(layer->getWaiting(), NewBuildingHospitalLayer::Waiting::Heal);
    ASSERT_NE(layer->getWaitingSprite(), nullptr);
    EXPECT_EQ(layer->getWaitingSprite()->getParent(), ui_get_child_widget(actions(), "Button_3"));
    EXPECT_FALSE(bright(actions(), "Button_3"));
    // Instant heal goes dull along with heal, so the same plan cannot be sent a second way while
    // the first request is open.
    EXPECT_FALSE(bright(actions(), "Button_2"));
    // This check fails only if the tap is both taken and sent again; the next one demands a single
    // request whatever the tap returned.
    EXPECT_FALSE(tap(actions(), "Button_3") && sentCount("sr") > 1);
    EXPECT_EQ(sentCount("sr"), 1);

    // Capturing has to start before the answer arrives. A wait could also end by some other path,
    // which would leave the same final state, and the log line is what tells the two apart.
    LogCapture log;
    answer("esr", {{"queue", runningQueue(270)}, {"hospital", hospitalRecord({})}});
    EXPECT_FALSE(log.contains("ended without its answer")) << "the heal's wait ends on its own answer";
    EXPECT_EQ(layer->getWaiting(), NewBuildingHospitalLayer::Waiting::None);
    EXPECT_EQ(layer->getWaitingSprite(), nullptr);
    EXPECT_TRUE(plan().empty());
    EXPECT_TRUE(user()->getHospitalQueue()->isBusy());
    EXPECT_EQ(user()->getHospitalData()->getInjuredCount(), 0);
    EXPECT_TRUE(layer->getQueueBarWidget()->isVisible());
}

// Every request of the screen, each ended by its answer, a refusal from the
// server, or no answer within the time-out: the wait ends, the spinner goes,
// its control comes back and the next tap sends again.
TEST_F(NewBuildingHospitalLayerTest, EveryRequestGivesItsControlBackOnARefusalOrTheTimeOut) {
    // One row for each request. send runs the whole way to the request, including the confirmation
    // where there is one; again taps just the control, so a confirmation opened during the wait
    // would show up as a question.
    struct Request {
        const char* what;
        const char* command;
        bool running;                      // opened with the order running
        std::function<void()> send;        // the taps that send it
        std::function<void()> again;       // its control tapped once more
        // A function and not a pointer, because open() replaces the layer on each pass. It is
        // looked up in the current layer whenever it is needed.
        std::function<engine::Widget*()> control;
        NewBuildingHospitalLayer::Waiting waiting;
    };
    const std::vector<Request> requests = {
        {"heal", "sr", false,
         [this] {
             tap(actions(), "Button_1");
             tap(actions(), "Button_3");
         },
         [this] { tap(actions(), "Button_3"); },
         [this] { return ui_get_child_widget(actions(), "Button_3"); }, NewBuildingHospitalLayer::Waiting::Heal},
        {"instant heal", "sri", false,
         [this] {
             tap(actions(), "Button_1");
             tap(actions(), "Button_2");
             accept();
         },
         [this] { tap(actions(), "Button_2"); },
         [this] { return ui_get_child_widget(actions(), "Button_2"); },
         NewBuildingHospitalLayer::Waiting::InstantHeal},
        {"cancel", "csr", true,
         [this] {
             tap(bar(), "Button_4");
             accept();
         },
         [this] { tap(bar(), "Button_4"); },
         [this] { return ui_get_child_widget(bar(), "Button_4"); }, NewBuildingHospitalLayer::Waiting::Cancel},
        {"help", "cah", true, [this] { tap(bar(), "Button_5"); }, [this] { tap(bar(), "Button_5"); },
         [this] { return ui_get_child_widget(bar(), "Button_5"); }, NewBuildingHospitalLayer::Waiting::Help},
    };
    struct Outcome {
        const char* what;
        std::function<void(const char*)> end;
    };
    // The refusal answers the command under its own name with an error status. The other outcome
    // lets 30 seconds pass on the clock and then runs a frame, in which the layer can notice that
    // its wait is over.
    const std::vector<Outcome> outcomes = {
        {"refused", [this](const char* command) {
             answer(std::string("e") + command, {{"response_status", 400}, {"error_code", 1}});
         }},
        {"unanswered", [](const char*) {
             engine::Clock::advance(30 * 1000);
             stagefixture::step(0.016f);
         }},
    };
    for (const Request& r : requests) {
        for (const Outcome& o : outcomes) {
            SCOPED_TRACE(std::string(r.what) + ", " + o.what);
            // The unanswered outcome leaves the clock 30 seconds ahead. The queue's times are
            // counted from kNow, so without this reset later passes would open with an order
            // already further along.
            engine::Clock::setMillis(kNow);
            GameUser::getInstance()->setTimeDiff(0);
            open(r.running ? runningQueue(600) : idleQueue(), hospitalRecord({{"1001", 5}}));
            r.send();
            ASSERT_EQ(sentCount(r.command), 1);
            EXPECT_EQ(layer->getWaiting(), r.waiting);
            ASSERT_NE(layer->getWaitingSprite(), nullptr);
            EXPECT_EQ(layer->getWaitingSprite()->getParent(), r.control());
            EXPECT_FALSE(r.control()->isBright());
            // Not again while it waits, and nothing to confirm.
            r.again();
            // The request count and the list of questions are both checked: a second confirmation
            // would send nothing by itself and would escape the count.
            EXPECT_EQ(sentCount(r.command), 1);
            EXPECT_TRUE(questions().empty());

            o.end(r.command);
            EXPECT_EQ(layer->getWaiting(), NewBuildingHospitalLayer::Waiting::None);
            EXPECT_EQ(layer->getWaitingSprite(), nullptr);
            EXPECT_TRUE(r.control()->isBright());
            // Matters most for the help request: neither a refusal nor silence may mark the order
            // as helped, or the help button would vanish without any help given.
            EXPECT_EQ(user()->getHospitalQueue()->getHelped(), 0);
            // Repeats the whole sequence, automatic choice and confirmation included. A bright
            // control is not enough; the second request proves that the wait no longer blocks
            // sending.
            r.send();
            EXPECT_EQ(sentCount(r.command), 2);
        }
    }
}

TEST_F(NewBuildingHospitalLayerTest, TheCancelAsksFirstAndItsAnswerEndsTheOrder) {
    open(runningQueue(600), hospitalRecord({{"1001", 5}}));
    EXPECT_TRUE(tap(bar(), "Button_4"));
    // The tap alone opens a question and sends nothing. The request leaves when the player
    // accepts.
    EXPECT_EQ(opened(), std::vector<std::string>{"confirm A200084 | A200085"});
    EXPECT_TRUE(commands().empty());
    accept();
    // The cancel and the collection name the queue "queueid", while the help call uses "queue_id".
    // The keys are not interchangeable in these checks.
    EXPECT_EQ(lastParams("csr"), (ValueMap{{"queueid", 41}}));
    EXPECT_TRUE(layer->isWaitingResponse());
    LogCapture log;
    answer("ecsr", {{"queue", idleQueue()}});
    EXPECT_FALSE(log.contains("ended without its answer")) << "the cancel's wait ends on its own answer";
    EXPECT_FALSE(layer->isWaitingResponse());
    EXPECT_FALSE(user()->getHospitalQueue()->isBusy());
    EXPECT_FALSE(layer->getQueueBarWidget()->isVisible());
    // The bar is hidden by now, but its widget is kept, so the cancel button has to be bright
    // again for the next order.
    EXPECT_TRUE(bright(bar(), "Button_4"));
}

TEST_F(NewBuildingHospitalLayerTest, TheHelpCallMarksTheOrderHelpedOnlyWhenTheAnswerGrantsIt) {
    open(runningQueue(600), hospitalRecord({{"1001", 5}}));
    EXPECT_TRUE(tap(bar(), "Button_5"));
    EXPECT_EQ(lastParams("cah"), (ValueMap{{"queue_type", 4}, {"queue_id", 41}}));
    // Sending the call does not mark the order. Until the answer grants it, the help button stays
    // in place, dull while it waits.
    EXPECT_EQ(user()->getHospitalQueue()->getHelped(), 0);
    EXPECT_TRUE(visible(bar(), "Button_5"));

    // An answer that arrives but grants nothing: the wait ends as usual, the order stays unhelped
    // and the button can be pressed again, which the second tap uses.
    answer("ecah", {{"flag", false}});
    EXPECT_EQ(layer->getWaiting(), NewBuildingHospitalLayer::Waiting::None);
    EXPECT_EQ(user()->getHospitalQueue()->getHelped(), 0);
    EXPECT_TRUE(bright(bar(), "Button_5"));

    EXPECT_TRUE(tap(bar(), "Button_5"));
    answer("ecah", {{"flag", true}});
    EXPECT_EQ(user()->getHospitalQueue()->getHelped(), 1);
    // The answer sets the mark on the queue; the frame after it swaps the help button for
    // speed-up.
    stagefixture::step(0.016f);
    EXPECT_FALSE(visible(bar(), "Button_5"));
    EXPECT_TRUE(visible(bar(), "Button_3"));
    EXPECT_EQ(sentCount("cah"), 2);
}

TEST_F(NewBuildingHospitalLayerTest, AnOrderWhoseTimeIsUpIsCollectedOnceUntilTheDataCome) {
    open(runningQueue(2), hospitalRecord({{"1001", 5}}));
    // Three frames with two seconds still to go: the collection must not leave early. Advancing
    // the clock by three seconds then puts the end one second in the past.
    stagefixture::step(0.016f, 3);
    EXPECT_TRUE(commands().empty());
    engine::Clock::advance(3000);
    stagefixture::step(0.016f, 3);
    // Three frames ran after the end, yet one request was sent. The order stays due until the
    // answer comes, so without a guard each frame would ask again.
    ASSERT_EQ(commands(), std::vector<std::string>{"src"});
    EXPECT_EQ(lastParams("src"), (ValueMap{{"queueid", 41}}));
    EXPECT_EQ(layer->getWaiting(), NewBuildingHospitalLayer::Waiting::Completion);
    ASSERT_NE(layer->getWaitingSprite(), nullptr);
    // No button was tapped for this request, so the spinner hangs on the layer itself and not on a
    // control.
    EXPECT_EQ(layer->getWaitingSprite()->getParent(), layer);

    LogCapture log;
    answer("esrc", {{"queue", idleQueue()}, {"hospital", hospitalRecord({{"1001", 5}})}});
    EXPECT_FALSE(log.contains("ended without its answer")) << "the collection's wait ends on its own answer";
    EXPECT_EQ(layer->getWaiting(), NewBuildingHospitalLayer::Waiting::None);
    EXPECT_EQ(layer->getWaitingSprite(), nullptr);
    EXPECT_FALSE(layer->getQueueBarWidget()->isVisible());
    // The answer made the queue idle, so further frames find nothing to collect and the count
    // stays at one.
    stagefixture::step(0.016f, 3);
    EXPECT_EQ(commands().size(), 1u);
}

TEST_F(NewBuildingHospitalLayerTest, AFailedOrUnansweredCollectionGoesAgainOnlyAfterTheTimeOut) {
    struct Case {
        const char* what;
        std::function<void()> end;
    };
    // Both endings leave the order due and uncollected. The second is made with a single frame of
    // 30 seconds.
    const std::vector<Case> cases = {
        {"refused", [this] { answer("esrc", {{"response_status", 400}, {"error_code", 1}}); }},
        {"unanswered", [] { stagefixture::step(30.0f); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Clock::setMillis(kNow);
        GameUser::getInstance()->setTimeDiff(0);
        open(runningQueue(1), hospitalRecord({{"1001", 5}}));
        engine::Clock::advance(2000);
        stagefixture::step(0.016f, 2);
        ASSERT_EQ(commands().size(), 1u);
        c.end();
        stagefixture::step(0.016f);
        EXPECT_EQ(layer->getWaiting(), NewBuildingHospitalLayer::Waiting::None);
        EXPECT_EQ(layer->getWaitingSprite(), nullptr);
        EXPECT_TRUE(user()->getHospitalQueue()->isBusy());  // the mark was taken back
        // Pins the delay from both sides: 29 seconds after the failure nothing more is sent, and
        // one second later the second request goes. Without the delay, a refusing server would be
        // asked again on the next frame.
        engine::Clock::advance(29 * 1000);
        stagefixture::step(0.016f, 2);
        EXPECT_EQ(commands().size(), 1u);
        engine::Clock::advance(1000);
        stagefixture::step(0.016f, 2);
        EXPECT_EQ(commands(), (std::vector<std::string>{"src", "src"}));
        // Ends the second request's wait and makes the queue idle, so that nothing is left open
        // when the next case starts.
        answer("esrc", {{"queue", idleQueue()}, {"hospital", hospitalRecord({{"1001", 5}})}});
    }
}

// The plan is 9 units at 30 seconds, 270 seconds or four and a half minutes, which makes five
// started minutes and a price of 5. The stocks cover the resources, so the gems alone decide
// between the two windows.
TEST_F(NewBuildingHospitalLayerTest, TheInstantHealChecksTheGemsAndSendsThePlanAsConfirmed) {
    open(idleQueue(), hospitalRecord({{"1001", 5}, {"1011", 4}}));
    EXPECT_TRUE(tap(actions(), "Button_1"));
    setResources(10000, 10000, 10000, 10000, 10000, 0);
    // Five started minutes of healing, no gems: the out-of-gems window, nothing else.
    ASSERT_EQ(layer->getPlanPrice(), 5);
    EXPECT_TRUE(tap(actions(), "Button_2"));
    EXPECT_EQ(opened(), std::vector<std::string>{"out of gems 5"});
    EXPECT_TRUE(commands().empty());

    setResources(10000, 10000, 10000, 10000, 10000, 100);
    EXPECT_TRUE(tap(actions(), "Button_2"));
    EXPECT_EQ(opened(), std::vector<std::string>{"instant 5"});
    // The plan as it stands when the player confirms.
    layer->getCuringPlan().erase(1011);
    // 1011 was erased while the question was open, and the request carries 1001 alone. The plan is
    // therefore read at the confirmation and not copied when the question is asked.
    accept();
    EXPECT_EQ(lastParams("sri"), (ValueMap{{"soldiers", ValueMap{{"1001", 5}}}}));
    answer("esri", {{"queue", idleQueue()}, {"hospital", hospitalRecord({{"1011", 4}})}});
    EXPECT_TRUE(plan().empty());
    EXPECT_EQ(layer->getSoldierItems().size(), 1u);
    EXPECT_EQ(layer->getWaiting(), NewBuildingHospitalLayer::Waiting::None);
}

TEST_F(NewBuildingHospitalLayerTest, ARowOpensTheChooserAndATapOutsideItsPanelClosesIt) {
    open(idleQueue(), hospitalRecord({{"1001", 5}, {"1011", 4}}));
    EXPECT_TRUE(layer->onClick(touches.onNode(row(1))));
    HealingSelectLayer* chooser = layer->getHealingSelectLayer();
    ASSERT_NE(chooser, nullptr);
    EXPECT_TRUE(chooser->isVisible());
    EXPECT_EQ(chooser->getLocalZOrder(), 500);
    EXPECT_EQ(chooser->getTag(), 99998);
    EXPECT_EQ(chooser->getSoldierData()->getSoldierId(), 1011);
    // The chooser works on the layer's own plan by reference, not on a copy. Its confirm writes
    // straight into what the layer prices and sends, so the plan must outlive the chooser's use of
    // it.
    EXPECT_EQ(&chooser->getCuringPlan(), &layer->getCuringPlan());
    EXPECT_TRUE(visible(row(1), "Image_11"));
    EXPECT_FALSE(visible(row(0), "Image_11"));

    // The middle of its slider picks half of the 4 wounded; its confirm
    // writes the count, which the row then shows.
    slideTo(chooser, 0.5f);
    EXPECT_EQ(chooser->getSelectedNum(), 2);
    // Moving the slider changes the chooser's selection alone; the plan is untouched until
    // confirm.
    EXPECT_TRUE(plan().empty());
    // Here onClick returns false although the tap did its work, unlike the taps on rows and
    // buttons. The result must not be read as "nothing happened".
    EXPECT_FALSE(layer->onClick(touches.onNode(chooser->getConfirmButton())));
    EXPECT_EQ(plan(), (std::map<int, int>{{1011, 2}}));
    EXPECT_FALSE(chooser->isVisible());
    EXPECT_FALSE(visible(row(1), "Image_11"));
    EXPECT_EQ(textOf(row(1), "Label_13"), "2");
    EXPECT_TRUE(bright(actions(), "Button_3"));

    // Open again on the other kind: the same chooser, at 0; a tap on its
    // panel stays there, one outside closes it and writes nothing.
    EXPECT_TRUE(layer->onClick(touches.onNode(row(0))));
    // Closing hides the chooser and keeps it, and the next row reuses the same object. Its kind
    // and count therefore have to be set anew at each opening, or the 2 picked for 1011 would
    // carry over to 1001.
    EXPECT_EQ(layer->getHealingSelectLayer(), chooser);
    EXPECT_EQ(chooser->getSoldierData()->getSoldierId(), 1001);
    EXPECT_EQ(chooser->getSelectedNum(), 0);
    slideTo(chooser, 1.0f);
    EXPECT_EQ(chooser->getSelectedNum(), 5);
    EXPECT_FALSE(layer->onClick(touches.on(chooser->getRootWidget(), HealingSelectLayer::Names::kCard)));
    EXPECT_TRUE(chooser->isVisible());
    // The count stood at 5 when the tap outside came, so the unchanged plan checked below proves
    // that closing this way drops the selection.
    EXPECT_FALSE(layer->onClick(touches.nowhere()));
    EXPECT_FALSE(chooser->isVisible());
    EXPECT_FALSE(visible(row(0), "Image_11"));
    EXPECT_EQ(plan(), (std::map<int, int>{{1011, 2}}));

    // Shown again, the hospital data refresh it back to 0 and empty the plan.
    EXPECT_TRUE(layer->onClick(touches.onNode(row(0))));
    slideTo(chooser, 1.0f);
    EXPECT_EQ(chooser->getSelectedNum(), 5);
    // New data may change the wounded counts, so the plan made on the old ones is dropped,
    // including the 2 of 1011 already confirmed. The chooser stays open but starts again from 0.
    answer("eop", {{"queue", idleQueue()}, {"hospital", hospitalRecord({{"1001", 5}, {"1011", 4}})}});
    EXPECT_TRUE(chooser->isVisible());
    EXPECT_EQ(chooser->getSelectedNum(), 0);
    EXPECT_TRUE(plan().empty());
    EXPECT_EQ(textOf(row(1), "Label_13"), "0");
}

// The same path as above at another share, 0.75 x 4 = 3, so a chooser that stuck to the half or to
// the full count would be caught.
TEST_F(NewBuildingHospitalLayerTest, TheGameChooserWritesTheCountThatItsRowThenShows) {
    open(idleQueue(), hospitalRecord({{"1001", 5}, {"1011", 4}}));
    EXPECT_TRUE(layer->onClick(touches.onNode(row(1))));
    HealingSelectLayer* chooser = layer->getHealingSelectLayer();
    ASSERT_NE(chooser, nullptr);
    EXPECT_TRUE(chooser->isVisible());
    EXPECT_EQ(chooser->getSoldierData()->getSoldierId(), 1011);
    // Three quarters of the slider: 3 of the 4 wounded.
    slideTo(chooser, 0.75f);
    EXPECT_EQ(chooser->getSelectedNum(), 3);
    EXPECT_FALSE(layer->onClick(touches.onNode(chooser->getConfirmButton())));
    EXPECT_EQ(plan(), (std::map<int, int>{{1011, 3}}));
    EXPECT_FALSE(chooser->isVisible());
    EXPECT_EQ(textOf(row(1), "Label_13"), "3");
    EXPECT_TRUE(bright(actions(), "Button_3"));
}

TEST_F(NewBuildingHospitalLayerTest, APictureOfTheHospitalScreen) {
    open(idleQueue(), hospitalRecord({{"1001", 5}, {"1011", 4}, {"992", 7}, {"1021", 2}, {"2001", 1}}));
    EXPECT_TRUE(tap(actions(), "Button_1"));
    // The folder is relative to the working directory and may already exist. The text dump is
    // written before the picture, so it is there to read even if drawing fails.
    std::filesystem::create_directories("pictures");
    std::ofstream("pictures/hospital_screen.txt") << scene->dump();
    const engine::ScenePictureResult picture = engine::writeScenePicture(scene, "pictures/hospital_screen.png");
    ASSERT_TRUE(picture.written) << picture.error;
    // A lower bound against a picture that is written but nearly empty. The image is not compared
    // with a stored one, so changes in look are left to the eye.
    EXPECT_GE(picture.nodesDrawn, 20u);

    // Opening again removes the first layer from the scene, so the second picture shows the
    // running order alone.
    open(runningQueue(600), hospitalRecord({{"1001", 5}}));
    const engine::ScenePictureResult healing = engine::writeScenePicture(scene, "pictures/hospital_healing.png");
    ASSERT_TRUE(healing.written) << healing.error;
}

}  // namespace
}  // namespace hospital_test
