// The forge screen over the scripted server: its panel fills one slot per
// piece with the best materials held and its grid lists what is left of the
// recipe's kinds; picking a slot narrows the grid and an ingredient replaces
// the slot's material (only one of its kind) or, with no slot chosen, makes
// the matching slots pulse; the forge request with its answer, refusal and
// time-out, the instant forge after its confirmation closing the forge's
// screens, and a cancel after the forge ended sending nothing.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "2d/ColorLayer.h"
#include "2d/ParticleSystem.h"
#include "PictureFile.h"
#include "ScreenCheck.h"
#include "Data/Hero/General.h"
#include "SmithyStage.h"
#include "View/Building/NewIronSmith/ForgeEffectWidget.h"
#include "View/Building/NewIronSmith/NewEquipmentForgeLayer.h"
#include "View/Building/NewIronSmith/RecipeCategoryLayer.h"
#include "View/Building/NewIronSmith/RecipeLayer.h"
#include "View/Main/PopupLayer.h"
#include "View/MainSceneRegistry.h"
#include "View/Widget/RequestingSprite.h"
#include "ui/Button.h"
#include "ui/Text.h"

namespace {

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;
using Materials = NewForgeCommandWidget::Materials;

// Recipe 950 needs three iron pieces (kind 1), 951 an iron and a piece of
// kind 2, 952 five irons.
const char* const kForgeRows = R"(
    <row id="950" type="1" level="1" gold="100" name="EQ_950" icon="icon_950" material="1" num="3" time="600" effect="3000" value1="1" value2="2" value3="3" value4="4" value5="5" value6="6"/>
    <row id="951" type="1" level="1" gold="100" name="EQ_951" material="1|2" num="1|1"/>
    <row id="952" type="1" level="1" gold="100" name="EQ_952" material="1" num="5"/>
)";

// The fixture runs on the stage's database text with three more recipes put in. Its helpers open
// the screen, read the grid and send taps, so that the tests compare ids and counts instead of
// widgets.
class NewEquipmentForgeLayerTest : public smithy_test::Stage {
protected:
    void SetUp() override {
        // The text must be complete before the base set-up runs, since database() hands out a
        // pointer into this string. The rows go right behind the opening tag of the equipment
        // table, so that tag has to appear in the stage's text exactly as spelled here.
        database_ = smithy_test::kSmithyDatabase;
        const std::string table = "<table name=\"equipment\">";
        database_.insert(database_.find(table) + table.size(), kForgeRows);
        smithy_test::Stage::SetUp();
        // A failed ASSERT in the base set-up returns from that function alone; without this check
        // the lines below would go on with a half-built stage.
        if (HasFatalFailure()) return;
        auto hero = std::make_shared<General>();
        hero->setLevel(30);
        GameUser::getInstance()->setGeneral(hero);
        // Zeros stand for no forge running, which makes the panel open in its Choosing mode;
        // forge(1, 950, 600) below starts one on recipe 950.
        forge(0, 0, 0);
    }
    void TearDown() override {
        // GameUser is a singleton and outlives the test, so the hero is taken out again before the
        // stage goes down.
        GameUser::getInstance()->setGeneral(nullptr);
        smithy_test::Stage::TearDown();
    }
    const char* database() const override { return database_.c_str(); }

    // Puts the materials in the store before updateForge, because the slots are filled from what
    // is held at that moment. The call adds to the store, so a test that opens the screen several
    // times resets the data first. The result is null when the scene has no such layer.
    NewEquipmentForgeLayer* open(int recipe, const ValueVector& materials) {
        EquipmentDataManager::getInstance()->addMaterialDatas(materials);
        scene->showNewEquipmentForgeLayer();
        NewEquipmentForgeLayer* layer = scene->getNewEquipmentForgeLayer();
        if (layer != nullptr) layer->updateForge(recipe);
        step();
        return layer;
    }
    // Turns the grid's records into id -> count, so a comparison does not depend on the order of
    // the cells. An id listed twice would keep the last count.
    static std::map<int, int> left(NewEquipmentForgeLayer* layer) {
        std::map<int, int> out;
        for (const auto& info : layer->getIngredientGrid()->getRecords()) out[info.id] = info.count;
        return out;
    }
    // Searches the rows the grid has on view at the moment and skips hidden or unfilled cells,
    // which may still hang in a row. An id that is scrolled out or absent gives null, and tapNode
    // then reports the failure.
    static IngredientWidget* cellOf(NewEquipmentForgeLayer::Grid* grid, int id) {
        for (const auto& entry : grid->getVisibleItems()) {
            auto* row = dynamic_cast<NewEquipmentForgeLayer::Grid::Row*>(entry.second);
            if (row == nullptr) continue;
            for (IngredientWidget* cell : row->getItems()) {
                if (cell->isVisible() && cell->getInfo() != nullptr && cell->getInfo()->id == id) return cell;
            }
        }
        return nullptr;
    }
    // The tap travels through the view instead of calling a handler, so whatever lies over the
    // node can stop it, as the mask does during a request. The ASSERT ends this helper but not the
    // calling test.
    void tapNode(engine::Node* node) {
        ASSERT_NE(node, nullptr);
        stagefixture::tapThroughView(view, building_test::kViewHeight, node);
        step();
    }
    // A slot without the image counts as unmarked. A chosen slot and a pulsing one both show this
    // image, so the check does not tell them apart.
    static bool marked(const NewForgeCommandWidget::MaterialSlot& slot) {
        engine::Widget* mark = ui_get_child_widget(slot.panel, "Image_select");
        return mark != nullptr && mark->isVisible();
    }
    // The server's answer to a started forge: a queue entry running for 600 seconds from the
    // stage's clock, whose milliseconds are divided down to seconds. The material rows carry the
    // counts after payment: of one 705 and three 703, recipe 950 takes one and two, leaving 0 and
    // 1.
    static ValueMap forgingAnswer(int recipe) {
        return {{"equipment_forge_queue",
                 Value(ValueMap{{"id", 31}, {"uid", "u"}, {"process", 0}, {"status", 1}, {"equipment_id", recipe},
                                {"equipment_quality", 0},
                                {"starttime", std::to_string(building_test::kNow / 1000)},
                                {"endtime", std::to_string(building_test::kNow / 1000 + 600)}})},
                {"material", Value(materialList({{75, 705, 0}, {73, 703, 1}}))}};
    }

    // Kept as a member because database() returns its c_str(), which must stay valid while the
    // stage uses it.
    std::string database_;
};

TEST_F(NewEquipmentForgeLayerTest, TheSlotsTakeTheBestMaterialsAndTheGridListsWhatIsLeft) {
    struct Case {
        int recipe;
        ValueVector held;
        std::vector<int> slots;
        std::map<int, int> left;
    };
    // Recipe 950 wants three pieces: with one 705 and three 703 the better 705 goes first, two 703
    // follow and one 703 stays in the grid; with two 703 nothing stays. For 951 the missing kind 2
    // leaves even the iron slot empty, and for 952 the five pieces are too many, so the whole
    // stock remains listed.
    const std::vector<Case> cases = {
        {950, materialList({{75, 705, 1}, {73, 703, 3}}), {705, 703, 703}, {{703, 1}}},
        {950, materialList({{75, 705, 1}, {73, 703, 2}}), {705, 703, 703}, {}},
        {951, materialList({{73, 703, 2}}), {}, {{703, 2}}},
        {952, materialList({{73, 703, 9}}), {}, {{703, 9}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.recipe);
        // Without the reset the materials of the previous case would still be held and would
        // change both the slots and the grid.
        EquipmentDataManager::getInstance()->resetAllData();
        forge(0, 0, 0);
        NewEquipmentForgeLayer* layer = open(c.recipe, c.held);
        ASSERT_NE(layer, nullptr);
        NewForgeCommandWidget* panel = layer->getCommandWidget();
        EXPECT_EQ(panel->getMaterialIds(), c.slots) << "a kind not held, or more than four pieces, fills no slot";
        EXPECT_EQ(left(layer), c.left);
        EXPECT_EQ(panel->getMode(), NewForgeCommandWidget::Choosing);
        scene->closeNewEquipmentForgeLayer();
        step(2);
    }
    EXPECT_EQ(NewEquipmentForgeLayer::create()->getInfos({9}, {}).size(), 0u) << "no material of the kind";
}

TEST_F(NewEquipmentForgeLayerTest, ASlotNarrowsTheGridAndAnIngredientReplacesItsMaterialOnlyByOneOfItsKind) {
    NewEquipmentForgeLayer* layer = open(950, materialList({{75, 705, 1}, {73, 703, 3}, {71, 701, 2}}));
    NewForgeCommandWidget* panel = layer->getCommandWidget();
    ASSERT_EQ(panel->getMaterialSlots().size(), 3u);
    // The two equal slots are summed up per material, which is the form the forge request needs.
    EXPECT_EQ(panel->getSelectedMaterials(), (Materials{{705, 1}, {703, 2}}));

    // No slot chosen: the slots of the kind pulse, none changes.
    tapNode(cellOf(layer->getIngredientGrid(), 701));
    // 701 is of the recipe's kind, so all three slots are candidates and all three light up, while
    // their contents stay.
    EXPECT_EQ(panel->getMaterialIds(), (std::vector<int>{705, 703, 703}));
    for (const auto& slot : panel->getMaterialSlots()) EXPECT_TRUE(marked(slot));

    // Choosing a slot ends the pulsing: the mark stays on the chosen slot and goes from the
    // others.
    tapNode(panel->getMaterialSlots()[0].panel);
    EXPECT_EQ(panel->getSelectedSlotIndex(), 0);
    EXPECT_TRUE(marked(panel->getMaterialSlots()[0]));
    EXPECT_FALSE(marked(panel->getMaterialSlots()[1]));
    tapNode(cellOf(layer->getIngredientGrid(), 701));
    EXPECT_EQ(panel->getMaterialIds(), (std::vector<int>{701, 703, 703}));
    // Held are one 705, three 703 and two 701. With 701, 703, 703 in the slots one of each is
    // left, so the 705 pushed out of the first slot is back in the grid.
    EXPECT_EQ(left(layer), (std::map<int, int>{{701, 1}, {703, 1}, {705, 1}}));

    // Called directly, because the grid narrowed to the slot's kind has no cell for 802 to tap.
    // The slot is still chosen here, so the kind is what makes the call fail.
    panel->changeMaterial(802);
    EXPECT_EQ(panel->getMaterialIds(), (std::vector<int>{701, 703, 703})) << "not a material of the kind";

    // A second tap on the chosen slot gives up the choice and clears the marks.
    tapNode(panel->getMaterialSlots()[0].panel);
    EXPECT_EQ(panel->getSelectedSlotIndex(), NewForgeCommandWidget::kNoSlot);
    for (const auto& slot : panel->getMaterialSlots()) EXPECT_FALSE(marked(slot));
    // 705 is held and of the right kind, so the missing choice of a slot is the one reason left
    // for nothing to change.
    panel->changeMaterial(705);
    EXPECT_EQ(panel->getMaterialIds(), (std::vector<int>{701, 703, 703})) << "no slot chosen";
}

TEST_F(NewEquipmentForgeLayerTest, WithoutARateRowEveryChanceIsNoneAndThePieceShowsItsLowestQuality) {
    NewEquipmentForgeLayer* layer = open(950, materialList({{75, 705, 1}, {73, 703, 3}}));
    NewForgeCommandWidget* panel = layer->getCommandWidget();
    // One button per quality, 0 to 5. The chances must read as zero, not as blank, when no rate
    // row fits the materials.
    for (int c = 0; c <= 5; ++c) EXPECT_EQ(panel->getQualityButton(c)->getTitleText(), "0%") << c;
    tapNode(ui_get_child_widget(panel->getEquipmentPanel(), "Image_icon"));
    ASSERT_NE(panel->getEffectWidget(), nullptr);
    EXPECT_TRUE(panel->getEffectWidget()->isVisible());
    // Recipe 950 carries the single effect 3000, hence one row.
    EXPECT_EQ(panel->getEffectWidget()->getEffectRows().size(), 1u);
    tapNode(ui_get_child_widget(panel->getEffectWidget()->getRootWidget(), "Button_close"));
    EXPECT_FALSE(panel->getEffectWidget()->isVisible());
    picture_file::write(scene, "KC_FORGE_PICTURE", "forge");
}

TEST_F(NewEquipmentForgeLayerTest, AForgeWaitsForItsAnswerItsRefusalOrTheTimeOut) {
    enum class End { Answer, Refusal, TimeOut };
    // Each round ends the same request in another way, and the checks after the switch hold for
    // all three: no waiting sprite and no mask may remain, or the screen would stay locked.
    for (End end : {End::Answer, End::Refusal, End::TimeOut}) {
        SCOPED_TRACE(static_cast<int>(end));
        EquipmentDataManager::getInstance()->resetAllData();
        forge(0, 0, 0);
        // sentOf counts what the transport has recorded, so requests of the round before would
        // spoil the count of one.
        transport.clear();
        NewEquipmentForgeLayer* layer = open(950, materialList({{75, 705, 1}, {73, 703, 3}}));
        NewForgeCommandWidget* panel = layer->getCommandWidget();
        tapNode(panel->getForgeButton());
        ASSERT_EQ(sentOf("ef").size(), 1u);
        const ValueMap sent = sentOf("ef")[0].getParams();
        EXPECT_EQ(sent.at("equipment_id").asInt(), 950);
        // The request names materials by the id of the owned row (75, 73), not by the material id
        // (705, 703), with the number of slots each one fills.
        EXPECT_EQ(sent.at("materials").asValueMap().at("75").asInt(), 1);
        EXPECT_EQ(sent.at("materials").asValueMap().at("73").asInt(), 2);
        EXPECT_TRUE(layer->getMaskLayer()->isVisible());
        tapNode(panel->getForgeButton());
        EXPECT_EQ(sentOf("ef").size(), 1u) << "one request at a time";
        switch (end) {
            case End::Answer:
                answer("eef", forgingAnswer(950));
                EXPECT_EQ(panel->getMode(), NewForgeCommandWidget::Forging);
                EXPECT_TRUE(ui_get_child_widget(panel->getRootWidget(), "Panel_jindu")->isVisible());
                EXPECT_NE(dynamic_cast<engine::ParticleSystem*>(
                              panel->getRootWidget()->getChildByTag(NewForgeCommandWidget::kForgeParticleTag)),
                          nullptr);
                break;
            case End::Refusal:
                // A refused forge leaves the panel in Choosing, so the player can try again with
                // the same slots.
                answer("eef", {{"response_status", 400}});
                EXPECT_EQ(panel->getMode(), NewForgeCommandWidget::Choosing);
                break;
            case End::TimeOut:
                // Long enough to pass the request's time-out with no answer given.
                advance(31);
                break;
        }
        EXPECT_FALSE(RequestingSprite::hasRequestingSprite(layer));
        EXPECT_FALSE(layer->getMaskLayer()->isVisible());
        scene->closeNewEquipmentForgeLayer();
        step(2);
    }
}

TEST_F(NewEquipmentForgeLayerTest, AForgeTheLocalCheckRefusesEndsItsWaitAtOnce) {
    NewEquipmentForgeLayer* layer = open(950, materialList({{75, 705, 1}, {73, 703, 3}}));
    // The recipe costs 100 gold. The village is made poor after the screen is open, so the refusal
    // comes from the check at the tap. No answer will follow, so the wait has to be ended locally.
    GameUser::getInstance()->getVillage()->fromValueMap({{"gold", 10}});
    tapNode(layer->getCommandWidget()->getForgeButton());
    EXPECT_TRUE(sentOf("ef").empty());
    EXPECT_FALSE(RequestingSprite::hasRequestingSprite(layer));
    EXPECT_FALSE(layer->getMaskLayer()->isVisible());
}

TEST_F(NewEquipmentForgeLayerTest, AnInstantForgeAfterItsConfirmationClosesTheForgeScreens) {
    // Builds the whole way to the forge, categories, then recipes, then the forge screen, so that
    // the closing of all three can be seen at the end.
    RecipeCategoryLayer* categories = scene->getRecipeCategoryLayer();
    scene->showRecipeCategoryLayer();
    scene->getRecipeLayer()->updateRecipe("TAB", {950});
    scene->showRecipeLayer();
    NewEquipmentForgeLayer* layer = open(950, materialList({{75, 705, 1}, {73, 703, 3}}));
    ASSERT_NE(categories, nullptr);
    // Far more gems than the forge can cost, so that a shortage does not get in the way of the
    // confirmation.
    setGems(1e9);
    tapNode(layer->getCommandWidget()->getInstantForgeButton());
    EXPECT_TRUE(sentOf("efi").empty()) << "asks first";
    // The popup host's own confirmation, priced or not.
    ASSERT_NE(popup->getConfirmWindow(), nullptr);
    ASSERT_TRUE(popup->getConfirmWindow()->isVisible());
    engine::Widget* panel = nullptr;
    // The window holds both panels and shows one of them; the button must be looked up in the
    // visible one, as both are searched for the same name.
    for (const char* name : {PopupLayer::kCostPanel, PopupLayer::kOneButtonPanel}) {
        engine::Widget* candidate = ui_get_child_widget(popup->getConfirmWindow(), name);
        if (candidate != nullptr && candidate->isVisible()) panel = candidate;
    }
    ASSERT_NE(panel, nullptr);
    tapNode(ui_get_child_button(panel, PopupLayer::kConfirmButton));
    step(2);
    ASSERT_EQ(sentOf("efi").size(), 1u);
    answer("eefi", forgingAnswer(0));
    step(3);
    EXPECT_EQ(scene->getChildByTag(screen_tag::kNewEquipmentForgeLayer), nullptr);
    EXPECT_EQ(scene->getChildByTag(screen_tag::kRecipeLayer), nullptr);
    EXPECT_EQ(scene->getChildByTag(screen_tag::kRecipeCategoryLayer), nullptr);
}

TEST_F(NewEquipmentForgeLayerTest, WhileAForgeRunsThePanelShowsItsTimeAndTitledCancelAndSpeedUpDrawnClean) {
    // Set before the screen opens, so the panel starts in Forging without a request of its own.
    forge(1, 950, 600);
    NewEquipmentForgeLayer* layer = open(950, materialList({{73, 703, 1}}));
    NewForgeCommandWidget* panel = layer->getCommandWidget();
    ASSERT_EQ(panel->getMode(), NewForgeCommandWidget::Forging);
    EXPECT_FALSE(ui_get_child_text(panel->getRootWidget(), "Label_time1")->getString().empty());
    EXPECT_FALSE(panel->getCancelButton()->getTitleText().empty());
    EXPECT_FALSE(panel->getBoostButton()->getTitleText().empty());
    screen_check::Options options;
    options.allowed = screen_check::sampleAllowances();
    options.allowed.push_back(
        {"forge_new_08_1/Panel_eq1/Image_icon", "", "the made-up piece names a picture the sample does not ship"});
    EXPECT_EQ(screen_check::describe(screen_check::check(panel, options)), "");
}

TEST_F(NewEquipmentForgeLayerTest, ACancelConfirmedAfterTheForgeEndedSendsNothingAndKeepsTheScreen) {
    forge(1, 950, 600);
    NewEquipmentForgeLayer* layer = open(950, materialList({{73, 703, 1}}));
    NewForgeCommandWidget* panel = layer->getCommandWidget();
    ASSERT_EQ(panel->getMode(), NewForgeCommandWidget::Forging);
    tapNode(panel->getCancelButton());
    // The forge ends while the question is still open. The state has to be looked at again on
    // confirming, not just when the button is tapped.
    forge(0, 0, 0);
    confirmYes();
    EXPECT_TRUE(sentOf("cef").empty());
    EXPECT_NE(scene->getChildByTag(screen_tag::kNewEquipmentForgeLayer), nullptr);

    // The counterpart with the same taps: with a forge running the cancel does go out, which shows
    // that the silence above came from the ended forge and not from a tap that missed.
    forge(1, 950, 600);
    tapNode(panel->getCancelButton());
    confirmYes();
    ASSERT_EQ(sentOf("cef").size(), 1u);
    EXPECT_EQ(sentOf("cef")[0].getParams().at("queueid").asInt(), 31);
}

}  // namespace
