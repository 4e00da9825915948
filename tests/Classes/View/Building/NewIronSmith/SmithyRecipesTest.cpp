// The forge recipes: each recipe's requirements (hero level, gold, one piece
// per unit, taken from the highest colours held, each recipe against the
// whole stock), the order of the list (met from the highest level down, then
// the others from the lowest up, a recipe without its record last), the card
// and its requirements window; the categories built once from the fetched
// data, the special types, and a refilled list replacing its title.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Config/Equipment/MaterialDesc.h"
#include "Controller/WindowController.h"
#include "Data/Hero/General.h"
#include "SmithyStage.h"
#include "View/Building/NewIronSmith/ForgeRequirementsWindow.h"
#include "View/Building/NewIronSmith/NewEquipmentForgeLayer.h"
#include "View/Building/NewIronSmith/RecipeCategoryLayer.h"
#include "View/Building/NewIronSmith/RecipeItemWidget.h"
#include "View/Building/NewIronSmith/RecipeLayer.h"
#include "View/Building/NewIronSmith/SpecialRecipeLayer.h"
#include "View/Item/ItemPurchaseLayer.h"
#include "View/Item/ItemResourceLayer.h"
#include "View/MainSceneRegistry.h"
#include "View/Menu/UIMenuTopLayer.h"
#include "ui/Button.h"
#include "ui/Text.h"

namespace {

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;
using Requirement = RecipeItemWidget::Requirement;

// Recipes 901 - 910, categories 101 - 103 and the special types 201 - 204.
const char* const kRecipeRows = R"(
    <row id="101" type="1" level="1" name="EQ_101" type_tab1="2" name_tab1="TAB_TWO" icon_tab1="icon_tab2"/>
    <row id="102" type="1" level="1" name="EQ_102" type_tab1="1" name_tab1="TAB_ONE" icon_tab1="icon_tab1"/>
    <row id="103" type="1" level="1" name="EQ_103" type_tab1="2" name_tab1="TAB_TWO_B" type_name="T_LATE" type_icon="icon_late"/>
    <row id="201" type="1" level="1" name="EQ_201" type_tab1="3" name_tab1="TAB_SPECIAL" type_name="T_A" type_icon="icon_a1"/>
    <row id="202" type="1" level="1" name="EQ_202" type_tab1="3" type_name="T_B" type_icon="icon_b"/>
    <row id="203" type="1" level="1" name="EQ_203" type_tab1="3" type_name="T_A" type_icon="icon_a3"/>
    <row id="204" type="1" level="1" name="EQ_204" type_tab1="4" type_name="T_A" type_icon="icon_a4"/>
    <row id="901" type="1" level="10" gold="100" name="EQ_901"/>
    <row id="902" type="1" level="20" gold="100" name="EQ_902"/>
    <row id="903" type="1" level="15" gold="100" name="EQ_903" material="9" num="1"/>
    <row id="904" type="1" level="5" gold="100" name="EQ_904" material="9" num="1"/>
    <row id="905" type="1" level="1" gold="100" name="EQ_905" material="1" num="3"/>
    <row id="906" type="1" level="1" gold="100" name="EQ_906" material="1" num="1"/>
    <row id="907" type="1" level="99" gold="999999" name="EQ_907" material="1|2" num="1"/>
    <row id="908" type="1" level="1" gold="10000" name="EQ_908"/>
    <row id="909" type="1" level="1" gold="10001" name="EQ_909"/>
    <row id="910" type="1" level="1" gold="999999" name="EQ_910" material="9" num="1"/>
)";

// Judged requirements are kept in static storage by RecipeItemWidget, so each test must start and
// end with a reset or it would see the results of another.
class SmithyRecipesTest : public smithy_test::Stage {
protected:
    void SetUp() override {
        // The text must be complete before the base SetUp runs, because the stage gets its tables
        // through database().
        database_ = smithy_test::kSmithyDatabase;
        const std::string table = "<table name=\"equipment\">";
        // The rows go directly behind the table's opening tag. That tag has to stand in
        // kSmithyDatabase spelled exactly like this, as the place is computed from where it is
        // found.
        database_.insert(database_.find(table) + table.size(), kRecipeRows);
        smithy_test::Stage::SetUp();
        if (HasFatalFailure()) return;
        RecipeItemWidget::resetRequirements();
        // Level 30 meets the recipes below except 907 with its level 99, so gold and materials
        // decide the other cases.
        hero(30);
    }
    void TearDown() override {
        RecipeItemWidget::resetRequirements();
        GameUser::getInstance()->setGeneral(nullptr);
        smithy_test::Stage::TearDown();
    }
    // The pointer leads into the member string, so database_ must not be changed once the stage
    // has begun to read it.
    const char* database() const override { return database_.c_str(); }

    // A new record replaces the old one, so a test can change the level midway without touching an
    // object someone else may hold.
    static void hero(int level) {
        auto general = std::make_shared<General>();
        general->setLevel(level);
        GameUser::getInstance()->setGeneral(general);
    }
    static void hold(const ValueVector& materials) {
        EquipmentDataManager::getInstance()->addMaterialDatas(materials);
        // Without the reset, recipes judged earlier would keep their answers and the new stock
        // would go unnoticed.
        RecipeItemWidget::resetRequirements();
    }
    // The result has one entry per unit needed, in the order the pieces are taken. An entry of 0
    // is a unit for which no piece is held.
    static std::vector<int> piecesOf(int id) {
        std::vector<int> out;
        for (const Requirement& r : RecipeItemWidget::getRequirements(id)) {
            if (r.kind == RecipeItemWidget::kMaterial) out.push_back(r.materialId);
        }
        return out;
    }
    void tapNode(engine::Node* node) {
        ASSERT_NE(node, nullptr);
        stagefixture::tapThroughView(view, building_test::kViewHeight, node);
        step();
    }
    // The list of categories is built from the answer, so the caller gets a finished list only
    // after the request and the answer have both gone through here. The ids passed in are the
    // recipes the server has released.
    RecipeCategoryLayer* openCategories(const std::vector<int>& released) {
        RecipeCategoryLayer* categories = scene->getRecipeCategoryLayer();
        categories->updateReceipes();
        scene->showRecipeCategoryLayer();
        step();
        ValueMap data = dataAnswer();
        ValueVector ids;
        for (int id : released) ids.push_back(Value(id));
        data["equipment_cfg"] = Value(ids);
        answer("eob", data);
        return categories;
    }
    // Null means that no screen has this tag or that the one found is of another type; the tests
    // use it to show that a screen did not open.
    template <typename S>
    S* screenOf(int tag) const {
        return dynamic_cast<S*>(scene->getChildByTag(tag));
    }

    // This holds the text that database() points into, so it is a member and lives as long as the
    // fixture.
    std::string database_;
};

TEST_F(SmithyRecipesTest, APieceIsTakenFromTheHighestColourHeldAndEveryRecipeSeesTheWholeStock) {
    // Both materials are of type 1, one piece of each, and 705 has the higher colour.
    hold(materialList({{73, 703, 1}, {75, 705, 1}}));
    struct Case {
        int id;
        std::vector<int> pieces;
        bool met;
    };
    // Recipe 905 needs three pieces: it gets 705, then 703, and the third stays 0, so it is unmet.
    // Recipe 906 still gets 705, since judging 905 reserves nothing. Recipe 907 has two materials
    // but one count, which leaves it without requirements, and an empty list counts as met in
    // spite of its level 99.
    for (const Case& c : {Case{905, {705, 703, 0}, false}, Case{906, {705}, true}, Case{907, {}, true}}) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(piecesOf(c.id), c.pieces);
        EXPECT_EQ(RecipeItemWidget::meetRecipeRequirements(c.id), c.met);
    }
    EXPECT_TRUE(RecipeItemWidget::getRequirements(907).empty()) << "material and count lists of two lengths";
    EXPECT_TRUE(RecipeItemWidget::getRequirements(777).empty()) << "no record";
}

TEST_F(SmithyRecipesTest, TheRequirementsOfOneResetAreJudgedAgainstTheStockAsItStoodAtTheFirst) {
    hold(materialList({{73, 703, 1}}));
    // Judging 906 is what fixes the stock for the recipes judged later, up to the next reset.
    EXPECT_EQ(piecesOf(906), std::vector<int>{703});
    // A stack that arrives later waits for the next reset, as the recipes already judged do.
    EquipmentDataManager::getInstance()->addMaterialDatas(materialList({{75, 705, 1}}));
    // Recipe 905 has not been judged before, and still it does not see 705: it is measured against
    // the stock that 906 saw.
    EXPECT_EQ(piecesOf(905), (std::vector<int>{703, 0, 0}));
    RecipeItemWidget::resetRequirements();
    // The second list has replaced the first, so 703 is gone and 705 covers one of the three
    // units.
    EXPECT_EQ(piecesOf(905), (std::vector<int>{705, 0, 0}));
    EXPECT_EQ(piecesOf(906), std::vector<int>{705});
}

TEST_F(SmithyRecipesTest, EachRequirementIsJudgedWithItsOwnText) {
    struct Case {
        Requirement requirement;
        int heroLevel;  // 0: no hero record
        bool met;
        std::string text;
    };
    // After the kind come the hero level, the gold and the material type. A material row ends with
    // the piece taken and a 1, or with two zeros when none is held. The limits count as met: level
    // 30 of 30 and gold 10,000 of 10,000 pass, one more fails. A kind that is not known, here 7,
    // is unmet and has no text.
    const std::vector<Case> cases = {
        {{RecipeItemWidget::kHeroLevel, 30, 0, 0, 0, 0}, 30, true, "30/30"},
        {{RecipeItemWidget::kHeroLevel, 31, 0, 0, 0, 0}, 30, false, "30/31"},
        {{RecipeItemWidget::kHeroLevel, 1, 0, 0, 0, 0}, 0, false, "0/1"},
        {{RecipeItemWidget::kGold, 0, 10000, 0, 0, 0}, 30, true, "10,000/10,000"},
        {{RecipeItemWidget::kGold, 0, 10001, 0, 0, 0}, 30, false, "10,000/10,001"},
        {{RecipeItemWidget::kMaterial, 0, 0, 1, 705, 1}, 30, true, "1/1"},
        {{RecipeItemWidget::kMaterial, 0, 0, 1, 0, 0}, 30, false, "0/1"},
        {{7, 0, 0, 0, 0, 0}, 30, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        if (c.heroLevel == 0) {
            // The hero record is removed altogether here. The level then reads as 0, which is why
            // the text is 0/1.
            GameUser::getInstance()->setGeneral(nullptr);
        } else {
            hero(c.heroLevel);
        }
        EXPECT_EQ(c.requirement.meetRequirement(), c.met);
        EXPECT_EQ(c.requirement.getNumText(), c.text);
    }
    // No piece is taken in this row, so the icon and name have to come from the material type
    // alone.
    Requirement material{RecipeItemWidget::kMaterial, 0, 0, 1, 0, 0};
    EXPECT_EQ(material.getMateiralIconAndName(), std::make_pair(std::string("icon_iron"), std::string("MAT_IRON0")));
    // No material has type 42, so a fixed icon and text key are given in place of an empty pair.
    material.materialType = 42;
    EXPECT_EQ(material.getMateiralIconAndName(), std::make_pair(std::string("icon_material_0000"), std::string("901401")));
    EXPECT_EQ(Requirement{}.getMateiralIconAndName().first, "") << "kind 0 is the hero level";
    // Gold has neither icon nor name from here, just as the hero level has none.
    Requirement gold{RecipeItemWidget::kGold, 0, 5, 0, 0, 0};
    EXPECT_EQ(gold.getMateiralIconAndName(), std::make_pair(std::string(), std::string()));
}

TEST_F(SmithyRecipesTest, MetRecipesComeFirstFromTheHighestLevelThenTheOthersFromTheLowestAndUnknownOnesLast) {
    RecipeLayer* recipes = scene->getRecipeLayer();
    // The list is handed over unsorted. Recipes 902 and 901 need gold 100 and are met, so they
    // come from level 20 down to 10. Recipes 904 and 903 lack a material of type 9 and follow from
    // level 5 up to 15. For 999 there is no record, so it closes the list.
    recipes->updateRecipe("TAB_ONE", {903, 999, 901, 904, 902});
    scene->showRecipeLayer();
    step();
    ASSERT_NE(recipes->getTable(), nullptr);
    EXPECT_EQ(recipes->getTable()->getRecipes(), (std::vector<int>{902, 901, 904, 903, 999}));
    ASSERT_EQ(recipes->getTable()->getHeights().size(), 5u);
    // The table adds a gap of 10 to the height of the card itself.
    EXPECT_FLOAT_EQ(recipes->getTable()->getHeights()[0], RecipeItemWidget::getHeight(902) + 10);
    EXPECT_FLOAT_EQ(RecipeItemWidget::getHeight(901), getForgeNew04Height() + 40);

    // New stock judges them again: 903 and 904 become met.
    MaterialDesc::addMaterialDesc({{"id", 790}, {"type", 9}, {"color", 3}, {"name", "MAT_NINE"}, {"icon", "icon_nine"}});
    // The test makes no reset itself, so the screen must judge again because of the answer. All
    // four known recipes are then met and run by level: 20, 15, 10, 5.
    answer("eob", dataAnswer(materialList({{90, 790, 2}})));
    EXPECT_EQ(recipes->getTable()->getRecipes(), (std::vector<int>{902, 903, 901, 904, 999}));
}

TEST_F(SmithyRecipesTest, ACardShowsWhetherItsRecipeIsMetAndItsForgeButtonOpensTheForge) {
    hold(materialList({{73, 703, 1}, {75, 705, 1}}));
    RecipeLayer* recipes = scene->getRecipeLayer();
    recipes->updateRecipe("TAB_ONE", {905, 906});
    scene->showRecipeLayer();
    step();
    std::map<int, RecipeItemWidget*> cards;
    // The table sorts its cards, so they are collected by equipment id and not by position.
    for (const auto& entry : recipes->getTable()->getVisibleItems()) {
        if (auto* card = dynamic_cast<RecipeItemWidget*>(entry.second)) cards[card->getEquipmentId()] = card;
    }
    // Both cards must be in view, because looking up a missing id in the map would insert a null
    // card and the checks below would use it.
    ASSERT_EQ(cards.size(), 2u);
    struct Case {
        int id;
        bool met;
    };
    for (const Case& c : {Case{906, true}, Case{905, false}}) {
        RecipeItemWidget* card = cards[c.id];
        // The button's brightness and the two panels must agree: Panel_yes and Panel_no are never
        // visible together.
        EXPECT_EQ(card->getForgeButton()->isBright(), c.met) << c.id;
        EXPECT_EQ(ui_get_child_widget(card->getCardWidget(), "Panel_yes")->isVisible(), c.met) << c.id;
        EXPECT_EQ(ui_get_child_widget(card->getCardWidget(), "Panel_no")->isVisible(), !c.met) << c.id;
    }
    // The dim button is tapped first, while no forge screen exists. In the other order a screen
    // opened by 906 would be found here.
    tapNode(cards[905]->getForgeButton());
    EXPECT_EQ(screenOf<NewEquipmentForgeLayer>(screen_tag::kNewEquipmentForgeLayer), nullptr) << "a dim button";
    tapNode(cards[906]->getForgeButton());
    auto* forge = screenOf<NewEquipmentForgeLayer>(screen_tag::kNewEquipmentForgeLayer);
    ASSERT_NE(forge, nullptr);
    EXPECT_EQ(forge->getEquipmentId(), 906);
}

TEST_F(SmithyRecipesTest, TheRequirementsWindowListsEachRowAndItsButtonLeadsToTheFirstMissingThing) {
    ForgeRequirementsWindow* window = ForgeRequirementsWindow::create();
    ASSERT_NE(window, nullptr);
    // The height is taken before showWindow, which makes the window grow with its rows.
    const float loaded = window->getContentSize().height;
    window->showWindow(905, RecipeItemWidget::getRequirements(905));
    const float h = getForgeNew06Height();
    // Recipe 905 gives five rows: the hero level, the gold and one for each of its three units, as
    // units are not summed up.
    ASSERT_EQ(window->getRows().size(), 5u);
    for (std::size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        engine::Widget* row = window->getRows()[i];
        // Positions count from the bottom, so the first row lies highest: row 0 at 100 + 4h and
        // row 4 at 100.
        EXPECT_FLOAT_EQ(row->getPositionY(), 100 + static_cast<float>(4 - i) * h);
        EXPECT_EQ(ui_get_child_widget(row, "Image_bg")->isVisible(), i % 2 == 0);
        EXPECT_EQ(ui_get_child_widget(row, "Image_1")->isVisible(), i < 2) << "level and gold met, no pieces";
        EXPECT_EQ(ui_get_child_widget(row, "Panel_8")->isVisible(), i >= 2);
    }
    // The loaded window already has room for 40 of the rows' height, so it grows by the rest. The
    // lower bound of 0 keeps it from shrinking when the rows need less than that.
    EXPECT_FLOAT_EQ(window->getContentSize().height, loaded + std::max(0.0f, 5 * h - 40));
    // One button excludes the other: the blue one is for a recipe with nothing missing, the green
    // one leads to what is missing.
    EXPECT_FALSE(ui_get_child_widget(window->getRootWidget(), "Button_blue")->isVisible());
    EXPECT_EQ(dynamic_cast<engine::Button*>(ui_get_child_widget(window->getRootWidget(), "Button_green"))->getTitleText(),
              smithy_test::text("B100208"));

    struct Case {
        int id;
        const char* key;
    };
    // Recipe 910 lacks gold and a material, and the gold decides because it comes first. Recipe
    // 909 needs 10,001 against the 10,000 held. Recipe 908 needs exactly 10,000, so nothing is
    // missing and the key is empty.
    for (const Case& c : {Case{910, "B100186"}, Case{909, "B100186"}, Case{908, ""}}) {
        EXPECT_STREQ(ForgeRequirementsWindow::missingButtonKey(RecipeItemWidget::getRequirements(c.id)), c.key) << c.id;
    }
    ForgeRequirementsWindow* empty = ForgeRequirementsWindow::create();
    // An empty list of requirements must leave the window at its loaded height, without rows, and
    // offer the blue button.
    empty->showWindow(907, RecipeItemWidget::getRequirements(907));
    EXPECT_TRUE(empty->getRows().empty());
    EXPECT_FLOAT_EQ(empty->getContentSize().height, loaded);
    EXPECT_TRUE(ui_get_child_widget(empty->getRootWidget(), "Button_blue")->isVisible());
}

TEST_F(SmithyRecipesTest, AMissingGoldBeforeAMaterialOpensTheResourceItemsFromTheCardsWindow) {
    RecipeLayer* recipes = scene->getRecipeLayer();
    recipes->updateRecipe("TAB_ONE", {910});
    scene->showRecipeLayer();
    step();
    RecipeItemWidget* card = nullptr;
    // The list holds a single recipe, so the last entry seen is its card.
    for (const auto& entry : recipes->getTable()->getVisibleItems()) card = dynamic_cast<RecipeItemWidget*>(entry.second);
    ASSERT_NE(card, nullptr);
    tapNode(ui_get_child_widget(card->getCardWidget(), "Button_3"));
    auto* requirements = window<ForgeRequirementsWindow>();
    ASSERT_NE(requirements, nullptr);
    EXPECT_FLOAT_EQ(requirements->getMaskOpacity(), 180);
    // Gold is short, 10,000 of 999,999, and so is the material. The button must take care of the
    // gold and open the resource items, not the purchase.
    tapNode(ui_get_child_widget(requirements->getRootWidget(), "Button_green"));
    EXPECT_NE(screenOf<ItemResourceLayer>(screen_tag::kItemResourceLayer), nullptr);
    EXPECT_EQ(screenOf<ItemPurchaseLayer>(screen_tag::kItemPurchaseLayer), nullptr);
}

TEST_F(SmithyRecipesTest, TheCategoriesAreBuiltOnceFromTheFetchedDataAndOpenTheirRecipes) {
    RecipeCategoryLayer* categories = scene->getRecipeCategoryLayer();
    categories->updateReceipes();
    // The second call falls into the wait of the first and must send nothing more.
    categories->updateReceipes();
    step();
    EXPECT_EQ(sentOf("ob").size(), 1u);
    // There is no list before the data arrives, so a caller has to be ready for null.
    EXPECT_EQ(categories->getCategoryList(), nullptr);
    // This asks a third time during the same wait, and then gives the answer that ends it.
    openCategories({901, 902, 101, 103});
    RecipeCategoryListLayer* list = categories->getCategoryList();
    ASSERT_NE(list, nullptr);
    std::vector<int> tabs;
    for (const auto& entry : list->getRows()) tabs.push_back(entry.first);
    // The released ids carry tab 2 or no tab at all in their records, and still the rows 0 to 4
    // are expected.
    EXPECT_EQ(tabs, (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_GT(list->getRows().at(0)->getPositionY(), list->getRows().at(1)->getPositionY());
    // Recipes 101 and 103 share tab 2, and the first of them speaks for it. It has no type name,
    // so the row's id is empty where 103 would have given T_LATE; the title below is likewise the
    // one from 101.
    EXPECT_EQ(list->getRows().at(2)->getTextDataId(), "") << "represented by 101, not by 103";
    EXPECT_EQ(RecipeCategoryListLayer::getRecipeTitle(2), "TAB_TWO");
    EXPECT_EQ(RecipeCategoryListLayer::getEquipments(2), (std::vector<int>{101, 103}));

    // The pointer is compared, so a list rebuilt with the same content would fail as well.
    answer("eob", dataAnswer());
    EXPECT_EQ(categories->getCategoryList(), list) << "built once";

    tapNode(list->getRows().at(2));
    auto* recipes = screenOf<RecipeLayer>(screen_tag::kRecipeLayer);
    ASSERT_NE(recipes, nullptr);
    // The tab hands on both of its recipes. They have the same level and are met, and they stay in
    // the order of their ids.
    EXPECT_EQ(recipes->getTable()->getRecipes(), (std::vector<int>{101, 103}));
    EXPECT_EQ(scene->getUIMenuTopLayer()->getMenuStack().back().titleKey, "TAB_TWO");
}

TEST_F(SmithyRecipesTest, ASpecialCategoryListsEachTypeOnceAndATypeOpensItsRecipes) {
    RecipeCategoryLayer* categories = openCategories({201, 202, 203, 204});
    // Tab 3 holds recipes with type names, so a tap leads to the list of types first and not
    // straight to the recipes.
    tapNode(categories->getCategoryList()->getRows().at(3));
    auto* special = screenOf<SpecialRecipeLayer>(screen_tag::kSpecialRecipeLayer);
    ASSERT_NE(special, nullptr);
    ASSERT_NE(special->getTable(), nullptr);
    const auto& types = special->getTable()->getTypes();
    // Recipes 201 and 203 are both T_A, so three recipes of the tab make two types. The icon is
    // that of the first one, icon_a1 and not icon_a3.
    ASSERT_EQ(types.size(), 2u);
    EXPECT_EQ(types[0].typeName, "T_A");
    EXPECT_EQ(types[0].typeIcon, "icon_a1");
    EXPECT_EQ(types[1].typeName, "T_B");

    engine::Widget* rowA = nullptr;
    for (const auto& entry : special->getTable()->getVisibleItems()) {
        // The row is found through its data index, which is the place of the type in the list
        // above: 0 is T_A.
        if (entry.second->getDataIndex() == 0) rowA = entry.second;
    }
    tapNode(rowA);
    auto* recipes = screenOf<RecipeLayer>(screen_tag::kRecipeLayer);
    ASSERT_NE(recipes, nullptr);
    // This is a sorted copy, because the check is about which recipes are listed and not about
    // their order.
    std::vector<int> ids = recipes->getTable()->getRecipes();
    std::sort(ids.begin(), ids.end());
    // Recipe 204 belongs to tab 4 and is listed all the same, so the recipes of a type are
    // gathered by its name across the tabs.
    EXPECT_EQ(ids, (std::vector<int>{201, 203, 204}));
    EXPECT_EQ(scene->getUIMenuTopLayer()->getMenuStack().back().titleKey, "T_A");
}

TEST_F(SmithyRecipesTest, RefillingTheRecipeListReplacesItsTitle) {
    UIMenuTopLayer* bar = scene->getUIMenuTopLayer();
    const std::size_t before = bar->getMenuStack().size();
    RecipeLayer* recipes = scene->getRecipeLayer();
    // The screen is never shown in this test; filling the list is enough to put its title on the
    // menu bar.
    recipes->updateRecipe("TAB_ONE", {901});
    recipes->updateRecipe("TAB_TWO", {902});
    recipes->updateRecipe("T_A", {903});
    // Three fills leave one entry more than before. If each fill added its own, the player would
    // have to go back through titles of lists that are gone.
    EXPECT_EQ(bar->getMenuStack().size(), before + 1);
    EXPECT_EQ(bar->getMenuStack().back().titleKey, "T_A");
    EXPECT_EQ(recipes->getTable()->getRecipes(), (std::vector<int>{903}));
}

}  // namespace
