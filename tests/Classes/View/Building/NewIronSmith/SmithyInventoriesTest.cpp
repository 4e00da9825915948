// The smithy's two inventories over the scripted server. Gems and
// materials: the gem tab after every fetch, stacks of none left out, a tip
// for an empty tab, a tapped stack marked and its window opened after the
// tap with the grid frozen until it closes; data the screen did not ask for
// leaves it alone; a refusal or the time-out ends the wait. Equipment: the
// bag up to its limit with three locked rows, the categories with their tip,
// taps on a piece, an empty slot and a locked row, the tab kept across
// openings, and the material a decomposition gave.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "2d/ColorLayer.h"
#include "Data/GameUser.h"
#include "Data/Hero/General.h"
#include "SmithyStage.h"
#include "View/Building/NewIronSmith/EquipmentLayer.h"
#include "View/Building/NewIronSmith/GemMaterialInventoryLayer.h"
#include "View/Building/NewIronSmith/InventoryItemTableViewLayer.h"
#include "View/Building/NewIronSmith/InventoryLayer.h"
#include "View/Building/NewIronSmith/IronSimithPopupLayer.h"
#include "View/Item/ItemPurchaseLayer.h"
#include "View/MainSceneRegistry.h"
#include "View/Widget/RequestingSprite.h"
#include "ui/Text.h"

namespace {

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

// The helpers drive a screen as a player would: ask for data, show the screen, let a step send the
// request, then feed in the server's answer. The grids are filled by that answer, so checks on
// their content belong after it.
class SmithyInventoriesTest : public smithy_test::Stage {
protected:
    // Owned pieces: record id, equipment id.
    static ValueVector pieces(std::initializer_list<std::pair<int, int>> owned) {
        // The pieces are unworn and carry no gem fields, so in the lists below they differ by
        // level and record id alone.
        ValueVector list;
        for (const auto& p : owned) {
            list.push_back(Value(ValueMap{{"id", p.first}, {"uid", "u"}, {"equipment_id", p.second},
                                          {"equipment_quality", 1}, {"equipment_status", 0}}));
        }
        return list;
    }
    static ValueMap bagAnswer(const ValueVector& owned, int limit) {
        // The full answer is the base, and the two bag fields are written over whatever it holds
        // for them.
        ValueMap answer = dataAnswer();
        answer["equipment"] = Value(owned);
        answer["equipment_bag_limit"] = Value(limit);
        return answer;
    }
    GemMaterialInventoryLayer* openGems(const ValueVector& materials, const ValueVector& gems) {
        GemMaterialInventoryLayer* inventory = scene->getGemMaterialInventoryLayer();
        // The request is asked for before the screen is shown, and it goes out with the step
        // below. The answer must follow that step, as the screen accepts data just while it waits.
        inventory->updateInventory();
        scene->showGemMaterialInventoryLayer();
        step();
        // These are EXPECT and not ASSERT because a function that returns a value cannot use the
        // fatal form.
        EXPECT_TRUE(inventory->isWaitingForData());
        EXPECT_TRUE(inventory->getDimLayer()->isVisible());
        answer("eob", dataAnswer(materials, gems));
        return inventory;
    }
    InventoryLayer* openBag(const ValueVector& owned, int limit) {
        // The scene hands out the same layer on each opening, which is what lets a test look at a
        // tab kept from an earlier one.
        InventoryLayer* inventory = scene->getInventoryLayer();
        inventory->updateInventory();
        scene->showInventoryLayer();
        step();
        answer("eob", bagAnswer(owned, limit));
        return inventory;
    }
    // This works for any grid whose getRecords gives entries with an id, so it serves the stack
    // grid and the category grid alike. The order of the records is kept, since the tests check
    // it.
    template <typename Grid>
    static std::vector<int> ids(Grid* grid) {
        std::vector<int> out;
        for (const auto& info : grid->getRecords()) out.push_back(info.id);
        return out;
    }
    template <typename Grid>
    static std::string tipOf(Grid* grid) {
        engine::Text* text = ui_get_child_text(grid->getTipWidget(), "Label_up");
        // The marker differs from an empty text on purpose of the checks: a tab with stacks
        // expects "", and a missing label must not pass for that.
        return text != nullptr ? text->getString() : "<missing>";
    }
    void tapNode(engine::Node* node) {
        // The fatal form leaves this helper but not the calling test, so a null node is reported
        // and not tapped, and the test goes on.
        ASSERT_NE(node, nullptr);
        stagefixture::tapThroughView(view, building_test::kViewHeight, node);
        step();
    }
    IronSimithPopupLayer* popupLayer() const {
        // The layer is looked up afresh on each call and is null once it has left the scene, so
        // the tests can call this to learn whether a window is still open.
        return dynamic_cast<IronSimithPopupLayer*>(scene->getChildByTag(screen_tag::kIronSimithPopupLayer));
    }
    // The shown cell of the record id in the grid's visible rows.
    static GemMaterailItemWidget* cellOf(GemMaterialInventoryLayer::Grid* grid, int id) {
        for (const auto& entry : grid->getVisibleItems()) {
            auto* row = dynamic_cast<GemMaterialInventoryLayer::Grid::Row*>(entry.second);
            if (row == nullptr) continue;
            for (GemMaterailItemWidget* cell : row->getItems()) {
                // A row may have more cells than stacks, so a cell has to be visible and hold an
                // Info before its id means anything.
                if (cell->isVisible() && cell->getInfo() != nullptr && cell->getInfo()->id == id) return cell;
            }
        }
        return nullptr;
    }
    // The bag's shown row of that index.
    static InventoryItemWidget* bagRow(InventoryItemTableViewLayer* bag, int index) {
        const auto found = bag->getVisibleItems().find(index);
        return found != bag->getVisibleItems().end() ? dynamic_cast<InventoryItemWidget*>(found->second) : nullptr;
    }
};

TEST_F(SmithyInventoriesTest, GemsComeFirstWithoutEmptyStacksAndAnEmptyTabShowsItsTip) {
    // Gem 612 has a count of 0 and gets no cell. The other two are sent with 611 first and are
    // expected with 601 first.
    GemMaterialInventoryLayer* inventory =
        openGems({}, gemList({{61, 611, 5}, {60, 601, 6}, {62, 612, 0}}));
    ASSERT_NE(inventory->getGrid(), nullptr);
    EXPECT_FALSE(inventory->isWaitingForData());
    EXPECT_FALSE(inventory->getDimLayer()->isVisible());
    EXPECT_EQ(inventory->getCurrentTab(), GemMaterialInventoryLayer::GEM);
    EXPECT_EQ(ids(inventory->getGrid()), (std::vector<int>{601, 611}));
    EXPECT_EQ(tipOf(inventory->getGrid()), "");

    struct Case {
        GemMaterialInventoryLayer::InventoryTab tab;
        std::vector<int> ids;
        std::string tip;
    };
    // The inventory already stands on the gems, so going to the materials first makes both taps
    // real changes. Coming back also shows that the tip of the empty tab is cleared again.
    for (const Case& c : {Case{GemMaterialInventoryLayer::MATERIAL, {}, smithy_test::text("141908")},
                          Case{GemMaterialInventoryLayer::GEM, {601, 611}, ""}}) {
        tapNode(inventory->getTabPanel(c.tab));
        EXPECT_EQ(inventory->getCurrentTab(), c.tab);
        // The grid is read from the inventory after the tap and not from a pointer kept across it,
        // as the tap may change what the inventory shows.
        EXPECT_EQ(ids(inventory->getGrid()), c.ids);
        EXPECT_EQ(tipOf(inventory->getGrid()), c.tip);
        if (!c.tip.empty()) {
            EXPECT_FLOAT_EQ(inventory->getGrid()->getTipWidget()->getPositionY(), -200);
        }
        // Image_2 is the look of the chosen tab and Image_1 that of an unchosen one, so exactly
        // one of the two may be visible.
        EXPECT_TRUE(ui_get_child_widget(inventory->getTabPanel(c.tab), "Image_2")->isVisible());
        EXPECT_FALSE(ui_get_child_widget(inventory->getTabPanel(c.tab), "Image_1")->isVisible());
    }
}

TEST_F(SmithyInventoriesTest, OnlyTheRequestedDataRefreshesTheGemsAndEveryRefreshOpensOnGems) {
    GemMaterialInventoryLayer* inventory = openGems(materialList({{71, 701, 9}}), gemList({{60, 601, 6}}));
    tapNode(inventory->getTabPanel(GemMaterialInventoryLayer::MATERIAL));
    EXPECT_EQ(ids(inventory->getGrid()), (std::vector<int>{701}));

    // No request is pending here. The answer brings a second material, yet the grid must go on
    // showing 701 alone.
    answer("eob", dataAnswer(materialList({{71, 701, 9}, {72, 702, 3}}), gemList({{60, 601, 6}})));
    EXPECT_EQ(ids(inventory->getGrid()), (std::vector<int>{701})) << "not asked for";

    const std::size_t before = sentOf("ob").size();
    // Two calls in a row must lead to one request, since the second finds the first still waiting.
    // The count is taken relative to before, as the opening has already sent its own.
    inventory->updateInventory();
    inventory->updateInventory();
    step();
    EXPECT_EQ(sentOf("ob").size(), before + 1);
    answer("eob", dataAnswer(materialList({{72, 702, 3}}), gemList({{60, 601, 6}})));
    // The materials tab was chosen before the refresh, so this shows that the requested data moves
    // the inventory back to the gems.
    EXPECT_EQ(inventory->getCurrentTab(), GemMaterialInventoryLayer::GEM);
    EXPECT_EQ(ids(inventory->getGrid()), (std::vector<int>{601}));
}

TEST_F(SmithyInventoriesTest, ARefusalOrTheTimeOutEndsTheInventoryWait) {
    // Both passes use the same two layers. The second can start waiting only if the refusal of the
    // first really ended the wait and left the screens able to ask again.
    for (bool refused : {true, false}) {
        SCOPED_TRACE(refused ? "refused" : "time-out");
        GemMaterialInventoryLayer* gems = scene->getGemMaterialInventoryLayer();
        InventoryLayer* bag = scene->getInventoryLayer();
        gems->updateInventory();
        bag->updateInventory();
        step();
        EXPECT_TRUE(gems->isWaitingForData());
        EXPECT_TRUE(bag->isWaitingForData());
        if (refused) {
            // One refusal for each screen's fetch.
            answer("eob", {{"response_status", 400}});
            answer("eob", {{"response_status", 400}});
        } else {
            // No answer is sent in this pass; the time moved forward has to exceed the limit of
            // the wait.
            advance(31);
        }
        EXPECT_FALSE(gems->isWaitingForData());
        EXPECT_FALSE(bag->isWaitingForData());
        // The wait shows itself in two ways, the dimming and the requesting sprite, and both must
        // go. For the bag the sprite is the one checked.
        EXPECT_FALSE(gems->getDimLayer()->isVisible());
        EXPECT_FALSE(RequestingSprite::hasRequestingSprite(gems));
        EXPECT_FALSE(RequestingSprite::hasRequestingSprite(bag));
    }
}

TEST_F(SmithyInventoriesTest, ATappedStackIsMarkedAndItsWindowOpensWithTheGridFrozenUntilItCloses) {
    GemMaterialInventoryLayer* inventory = openGems(materialList({{71, 701, 9}, {72, 702, 3}}), {});
    tapNode(inventory->getTabPanel(GemMaterialInventoryLayer::MATERIAL));
    GemMaterialInventoryLayer::Grid* grid = inventory->getGrid();
    tapNode(cellOf(grid, 702));
    // The comparison covers both stacks, so it also fails when a stack that was not tapped is
    // marked.
    for (const auto& info : grid->getRecords()) EXPECT_EQ(info.selected, info.id == 702) << info.id;
    // The tap has made one step already and the mark is checked after it. This further step lets
    // the window open.
    step();
    IronSimithPopupLayer* popup = popupLayer();
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(popup->getGemMaterialWindow(), nullptr);
    EXPECT_TRUE(popup->getGemMaterialWindow()->isVisible());
    // While the window is up the grid must not scroll beneath it; closing the window has to undo
    // this, or the grid would stay stuck.
    EXPECT_FALSE(grid->isScrollEnabled());

    tapNode(ui_get_child_widget(popup->getGemMaterialWindow(), "Button_close"));
    // Closing removes the whole popup layer from the scene and does not merely hide it.
    EXPECT_EQ(popupLayer(), nullptr);
    EXPECT_TRUE(grid->isScrollEnabled());
    // This is read after the closing, so the name must come from what remains on the scene and not
    // from the window.
    EXPECT_NE(scene->dump().find("forge_new_25_1"), std::string::npos);
}

// A gem without effect lines, and a material the table lacks, keep the
// window's previous content; closing it still lets the grid scroll again.
TEST_F(SmithyInventoriesTest, AWindowWithoutItsLinesStillGivesTheGridItsScrollingBack) {
    // Neither 799 nor 611 can fill its window completely. What counts is that the freeze and its
    // release still come in pairs when the window has nothing new to show.
    GemMaterialInventoryLayer* inventory = openGems(materialList({{73, 799, 2}}), gemList({{61, 611, 5}}));
    GemMaterialInventoryLayer::Grid* grid = inventory->getGrid();
    ASSERT_NE(grid, nullptr);
    using Tab = GemMaterialInventoryLayer::InventoryTab;
    for (Tab tab : {GemMaterialInventoryLayer::GEM, GemMaterialInventoryLayer::MATERIAL}) {
        SCOPED_TRACE(tab == GemMaterialInventoryLayer::GEM ? "gem 611" : "material 799");
        tapNode(inventory->getTabPanel(tab));
        // The grid is fetched again after the change of tab, so the scroll checks below look at
        // the grid now in use.
        grid = inventory->getGrid();
        GemMaterailItemWidget* cell = cellOf(grid, tab == GemMaterialInventoryLayer::GEM ? 611 : 799);
        if (cell == nullptr) continue;  // a stack the grid does not show opens nothing
        tapNode(cell);
        step();
        IronSimithPopupLayer* popup = popupLayer();
        ASSERT_NE(popup, nullptr);
        ASSERT_NE(popup->getGemMaterialWindow(), nullptr);
        EXPECT_FALSE(grid->isScrollEnabled());
        tapNode(ui_get_child_widget(popup->getGemMaterialWindow(), "Button_close"));
        EXPECT_EQ(popupLayer(), nullptr);
        EXPECT_TRUE(grid->isScrollEnabled());
    }
}

TEST_F(SmithyInventoriesTest, TheBagShowsSlotsUpToItsLimitThenThreeLockedRows) {
    // A row holds four slots and the rows are rounded up: a limit of 30 gives 8 rows, a limit of 0
    // none, a limit of 4 one. Pieces beyond the slots are not shown, so 6 pieces under a limit of
    // 4 leave 4 in view.
    struct Case {
        int limit;
        int pieces;
        std::size_t slotRows;
        std::size_t piecesShown;
    };
    for (const Case& c : {Case{30, 5, 8, 5}, Case{0, 5, 0, 0}, Case{4, 6, 1, 4}}) {
        SCOPED_TRACE(c.limit);
        ValueVector owned;
        // The pieces share equipment 802 but have their own record ids from 100 up, so they count
        // as separate pieces.
        for (int i = 0; i < c.pieces; ++i) owned.push_back(pieces({{100 + i, 802}})[0]);
        InventoryLayer* inventory = openBag(owned, c.limit);
        InventoryItemTableViewLayer* bag = inventory->getBagList();
        ASSERT_NE(bag, nullptr);
        EXPECT_TRUE(bag->isVisible());
        const auto& rows = bag->getRows();
        // The three locked rows come on top whatever the limit is, even when it is 0 and no slot
        // row exists.
        ASSERT_EQ(rows.size(), c.slotRows + 3);
        std::size_t shown = 0;
        for (std::size_t r = 0; r < rows.size(); ++r) {
            EXPECT_EQ(rows[r].type, r < c.slotRows ? InventoryItemWidget::kSlotRow : InventoryItemWidget::kLockedRow);
            if (rows[r].type != InventoryItemWidget::kSlotRow) continue;
            // The last row is filled up as well: with a limit of 30, seven rows take 28 slots and
            // the eighth still has four entries for the two that remain.
            EXPECT_EQ(rows[r].infos.size(), 4u);
            // An entry with id 0 is a place without a piece. The comparison adds 1 for each entry
            // that has one.
            for (const auto* info : rows[r].infos) shown += info->id != 0;
        }
        EXPECT_EQ(shown, c.piecesShown);
        // The cases run on one stage, so the pieces and limit of this one are cleared before the
        // next bag is opened.
        EquipmentDataManager::getInstance()->resetAllData();
    }
}

TEST_F(SmithyInventoriesTest, APieceOpensItsScreenAnEmptySlotNothingAndALockedRowTheSlotPurchase) {
    // The cells draw (and take their size) only for a player with a lord.
    auto lord = std::make_shared<General>();
    lord->setLevel(10);
    GameUser::getInstance()->setGeneral(lord);
    const std::shared_ptr<void> noLord(nullptr, [](const engine::Notice&) { GameUser::getInstance()->setGeneral(nullptr); });
    // A limit of 4 makes row 0 the single slot row and row 1 the first locked one. The two pieces
    // take the first two cells, which leaves cells 2 and 3 empty.
    InventoryLayer* inventory = openBag(pieces({{21, 801}, {22, 805}}), 4);
    InventoryItemTableViewLayer* bag = inventory->getBagList();
    InventoryItemWidget* slots = bagRow(bag, 0);
    ASSERT_NE(slots, nullptr);
    ASSERT_NE(slots->getSlotRow(), nullptr);
    const auto& cells = slots->getSlotRow()->getItems();
    ASSERT_EQ(cells.size(), 4u);

    tapNode(cells[3]);
    EXPECT_EQ(scene->getChildByTag(screen_tag::kEquipmentLayer), nullptr) << "an empty slot opens nothing";

    tapNode(cells[0]);
    auto* equipment = dynamic_cast<EquipmentLayer*>(scene->getChildByTag(screen_tag::kEquipmentLayer));
    ASSERT_NE(equipment, nullptr);
    // The id is compared with the tapped cell's own Info, so the test does not depend on which of
    // the two pieces the bag puts first.
    EXPECT_EQ(equipment->getEquipmentId(), cells[0]->getInfo()->id);
    // The equipment screen has to be gone before the locked row is tapped, or it would still lie
    // over the bag.
    scene->closeEquipmentLayer();
    step();

    InventoryItemWidget* locked = bagRow(bag, 1);
    ASSERT_NE(locked, nullptr);
    ASSERT_NE(locked->getLockedWidget(), nullptr);
    EXPECT_EQ(ui_get_child_text(locked->getLockedWidget(), "Label_4")->getString(), smithy_test::text("141904"));
    tapNode(locked->getLockedWidget());
    auto* purchase = dynamic_cast<ItemPurchaseLayer*>(scene->getChildByTag(screen_tag::kItemPurchaseLayer));
    ASSERT_NE(purchase, nullptr);
    // Kind 4 is the purchase of bag slots, and the locked row must ask for that one.
    EXPECT_EQ(purchase->getPurchaseKind(), 4);
}

TEST_F(SmithyInventoriesTest, ACategoryListsItsPiecesOrItsTipAndStaysChosenAcrossOpenings) {
    InventoryLayer* inventory = openBag(pieces({{21, 801}, {22, 802}, {23, 804}}), 8);
    EXPECT_EQ(inventory->getCurrentTab(), InventoryLayer::kAllTab);
    struct Case {
        int tab;
        std::vector<int> ids;
        std::string tip;
    };
    // Tab 4 lists 804 before 802 because the higher level comes first, 15 against 5. No owned
    // piece belongs to tab 0, so its tip appears, and it must not linger from one tab to another.
    for (const Case& c : {Case{4, {23, 22}, ""}, Case{1, {21}, ""}, Case{0, {}, smithy_test::text("141906")}}) {
        SCOPED_TRACE(c.tab);
        tapNode(inventory->getTabPanel(c.tab));
        ASSERT_NE(inventory->getCategoryGrid(), nullptr);
        // The bag's slot list and the category grid take turns: choosing a category shows the grid
        // and hides the list.
        EXPECT_TRUE(inventory->getCategoryGrid()->isVisible());
        EXPECT_FALSE(inventory->getBagList()->isVisible());
        EXPECT_EQ(ids(inventory->getCategoryGrid()), c.ids);
        EXPECT_EQ(tipOf(inventory->getCategoryGrid()), c.tip);
        EXPECT_TRUE(ui_get_child_widget(inventory->getTabPanel(c.tab), "Image_bt")->isVisible());
        EXPECT_FALSE(ui_get_child_widget(inventory->getTabPanel(InventoryLayer::kAllTab), "Image_bt")->isVisible());
    }
    // The loop ended on the empty tab 0, so a tab with pieces is chosen before the next answer
    // arrives.
    tapNode(inventory->getTabPanel(1));
    // A forge elsewhere refreshes the shown tab too.
    answer("eob", bagAnswer(pieces({{21, 801}, {24, 801}}), 8));
    EXPECT_EQ(ids(inventory->getCategoryGrid()), (std::vector<int>{24, 21}));
    // Opened again from the smithy: the same tab, refreshed.
    EXPECT_EQ(openBag(pieces({{21, 801}}), 8), inventory);
    EXPECT_EQ(inventory->getCurrentTab(), 1);
    // Piece 24 is missing from the new list and has to vanish, so the answer replaces the earlier
    // pieces and does not add to them.
    EXPECT_EQ(ids(inventory->getCategoryGrid()), (std::vector<int>{21}));
}

TEST_F(SmithyInventoriesTest, ADecompositionShowsTheMaterialItGave) {
    openBag(pieces({{21, 801}}), 8);
    // The reply carries the remaining pieces, the materials and, in decompose_material, the id of
    // the one gained. That last field is what the window is opened for.
    answer("eed", {{"equipment", Value(ValueVector{})}, {"material", Value(materialList({{72, 702, 1}}))},
                   {"decompose_material", 702}});
    IronSimithPopupLayer* popup = popupLayer();
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(popup->getDecomposedWindow(), nullptr);
    EXPECT_TRUE(popup->getDecomposedWindow()->isVisible());
    // This reply names no gained material and comes while the window is still open. It has only to
    // be handled; nothing is expected of the window afterwards.
    answer("eed", {{"equipment", Value(ValueVector{})}, {"material", Value(ValueVector{})}});
}

}  // namespace
