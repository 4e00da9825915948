// The smithy's cells: the pieces that fit a set of the hero's positions in
// their display order (worn first, then the higher level, then the higher
// record id, each piece once), the equipment cell's frame, level line and
// gems, the gem chooser's cell that keeps its content when the gem is gone,
// and the inventory's stack cell with its frame for materials only.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Data/GameUser.h"
#include "Data/Hero/General.h"
#include "SmithyStage.h"
#include "View/Building/NewIronSmith/EquipmentItemWidget.h"
#include "View/Building/NewIronSmith/GemItemWidget.h"
#include "View/Building/NewIronSmith/GemMaterailItemWidget.h"
#include "View/Building/NewIronSmith/ItemContainerTableViewLayer.h"
#include "ui/Text.h"

namespace {

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

// The tests read the game's shared singletons, so the fixture has to put a hero there before a
// cell draws and take it away again afterwards.
class SmithyCellsTest : public smithy_test::Stage {
protected:
    void SetUp() override {
        smithy_test::Stage::SetUp();
        // A fatal failure in the base SetUp returns from that function alone, so without this
        // check the set-up would go on with a half-built stage.
        if (HasFatalFailure()) return;
        auto hero = std::make_shared<General>();
        hero->setLevel(10);
        // Level 10 is what the cells' level lines are measured against. It lies below the level 15
        // of piece 804, whose line must therefore be red.
        GameUser::getInstance()->setGeneral(hero);
    }
    void TearDown() override {
        // GameUser outlives the fixture, so a hero left here would still be set when the next test
        // starts. It goes before the base takes the stage down.
        GameUser::getInstance()->setGeneral(nullptr);
        smithy_test::Stage::TearDown();
    }
    // Owned pieces: record id, equipment id, status, gems.
    static void own(std::initializer_list<std::vector<int>> pieces) {
        // A shorter list is allowed after the first three numbers: the gems it leaves out are 0,
        // which means an empty socket. {13, 804, 0, 0, 612, 0} gives an unworn piece with gem 612
        // in the second socket alone. Status 1 marks a worn piece.
        ValueVector list;
        for (const std::vector<int>& p : pieces) {
            list.push_back(Value(ValueMap{{"id", p[0]}, {"uid", "u"}, {"equipment_id", p[1]}, {"equipment_quality", 2},
                                          {"equipment_status", p[2]}, {"gem1", p.size() > 3 ? p[3] : 0},
                                          {"gem2", p.size() > 4 ? p[4] : 0}, {"gem3", p.size() > 5 ? p[5] : 0}}));
        }
        EquipmentDataManager::getInstance()->addEquipmentDatas(list);
    }
    static std::vector<int> ids(const std::vector<EquipmentItemWidget::Info>& infos) {
        std::vector<int> out;
        for (const auto& info : infos) out.push_back(info.id);
        return out;
    }
    // A name the layout lacks counts as hidden, so the helper can be called without a null check.
    static bool shown(engine::Widget* root, const std::string& name) {
        engine::Widget* widget = ui_get_child_widget(root, name);
        return widget != nullptr && widget->isVisible();
    }
};

TEST_F(SmithyCellsTest, PiecesThatFitThePositionsComeWornFirstThenByLevelEachOnce) {
    // 2, 4 and 7 all take type 4; 99 is a piece whose rule record is gone.
    own({{11, 802, 1}, {12, 803, 0}, {13, 804, 0}, {14, 805, 0}, {15, 801, 0}, {16, 999, 1}, {17, 804, 0}});
    // Piece 11 is put on the hero at pos2 as well, in agreement with its status 1 in the bag.
    GameUser::getInstance()->getGeneral()->addEquipmentInfos(
        {{"pos2", Value(ValueMap{{"id", 11}, {"equipment_id", 802}, {"equipment_quality", 2}, {"gem1", 0}, {"gem2", 0},
                                 {"gem3", 0}})}});
    // All three positions accept the same type, so a fitting piece matches three times and must
    // still come out once. Piece 16 drops out because 999 has no rule record, 14 and 15 because
    // their types do not fit these positions.
    const auto infos = EquipmentItemWidget::getInfos({EquipmentPos::POS_2, EquipmentPos::POS_4, EquipmentPos::POS_7});
    // Keys 10005, 30, 15 and 15: equal keys by the higher record id.
    EXPECT_EQ(ids(infos), (std::vector<int>{11, 12, 17, 13}));
    // This has to stop the test on a wrong size, since the entries are indexed below.
    ASSERT_EQ(infos.size(), 4u);
    EXPECT_TRUE(infos[0].equipped);
    EXPECT_FALSE(infos[1].equipped);
    EXPECT_EQ(infos[0].kind, EquipmentItemWidget::kEquipment);
    EXPECT_EQ(ids(EquipmentItemWidget::getInfos({EquipmentPos::POS_3})), (std::vector<int>{14}));
    // Being worn adds 10000 to the level: 1 * 10000 + 5 = 10005. That is why piece 11 of level 5
    // stands before the unworn piece 12 of level 30.
    EXPECT_EQ(EquipmentItemWidget::sortKey(1, 5), 10005);
}

TEST_F(SmithyCellsTest, TheEquipmentCellShowsItsLevelLineRedAboveTheHeroAndOnlyTheGemsSet) {
    own({{13, 804, 0, 0, 612, 0}, {14, 805, 0}});
    struct Case {
        int id;
        const char* color;  // "red" or "white"
        std::vector<bool> gems;
    };
    for (const Case& c : {Case{13, "red", {false, true, false}}, Case{14, "white", {false, false, false}}}) {
        SCOPED_TRACE(c.id);
        EquipmentItemWidget* cell = EquipmentItemWidget::create();
        ASSERT_NE(cell, nullptr);
        scene->addChild(cell);
        // The piece is selected but not equipped. Selection is what turns on Image_12, as the grid
        // test at the end of the file shows with its selected flag.
        EquipmentItemWidget::Info info{EquipmentItemWidget::kEquipment, c.id, true, false};
        cell->updateItem(&info);
        engine::Widget* root = cell->getEquipmentWidget();
        ASSERT_NE(root, nullptr);
        engine::Text* level = ui_get_child_text(root, "Label_11");
        ASSERT_NE(level, nullptr);
        const engine::Color4B color = level->getTextColor();
        // White also has a full red part, so the green part decides: red is r 255 with g 0.
        EXPECT_EQ(color.g == 0 && color.r == 255, std::string(c.color) == "red");
        EXPECT_TRUE(shown(root, "Image_12"));
        EXPECT_FALSE(shown(root, "Image_13"));
        // Socket p is drawn by Image_4, Image_5 or Image_6. Piece 13 holds its gem in the second
        // socket, so p = 1 and Image_5 is the one shown.
        for (int p = 0; p < 3; ++p) EXPECT_EQ(shown(root, "Image_" + std::to_string(p + 4)), c.gems[p]) << p;
        EXPECT_FLOAT_EQ(cell->getContentSize().width, root->getContentSize().width);
        // An empty cell hands the piece's cell back.
        EquipmentItemWidget::Info empty = EquipmentItemWidget::EMPTY_INFO;
        // The cell no longer has its piece widget after this call, so root and level must not be
        // used from here on.
        cell->updateItem(&empty);
        EXPECT_EQ(cell->getEquipmentWidget(), nullptr);
        EXPECT_NE(cell->getEmptyWidget(), nullptr);
        cell->removeFromParent();
    }
}

TEST_F(SmithyCellsTest, AGemCellKeepsItsContentWhenTheGemIsGone) {
    EquipmentDataManager::getInstance()->addGemDatas(gemList({{61, 611, 1234}}));
    GemItemWidget* cell = GemItemWidget::create();
    ASSERT_NE(cell, nullptr);
    GemItemWidget::Info held{611, true};
    cell->updateItem(&held);
    // The cell keeps the pointer it was given and not a copy, so held has to live as long as the
    // cell may read it.
    EXPECT_EQ(cell->getInfo(), &held);
    engine::Text* count = ui_get_child_text(cell->getRootWidget(), "Label_s");
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->getString(), "1,234");
    EXPECT_TRUE(shown(cell->getRootWidget(), "Image_select"));
    GemItemWidget::Info gone{612, false};
    // Gem 612 is not in the bag. Its Info says unselected, so a cell that took over even a part of
    // it would lose the mark, the count or the pointer to held.
    cell->updateItem(&gone);
    EXPECT_EQ(cell->getInfo(), &held);
    EXPECT_EQ(count->getString(), "1,234");
    EXPECT_TRUE(shown(cell->getRootWidget(), "Image_select"));
}

TEST_F(SmithyCellsTest, AStackCellFramesMaterialsOnly) {
    // The frame of colour 2, as the smithy's sheet gives it.
    engine::SpriteFrameCache::getInstance().addSpriteFrame(
        engine::SpriteFrame::create(engine::Texture::createWithSize("frames", 8, 8), engine::Rect(0, 0, 8, 8)),
        "icon_bg3.png");
    for (int type : {GemMaterailItemWidget::kGem, GemMaterailItemWidget::kMaterial}) {
        SCOPED_TRACE(type);
        GemMaterailItemWidget* cell = GemMaterailItemWidget::create();
        ASSERT_NE(cell, nullptr);
        GemMaterailItemWidget::Info info{type, "NAME", "icon_x", 2, 9876, 5, type == 1};
        cell->updateItem(&info);
        engine::Widget* root = cell->getRootWidget();
        EXPECT_EQ(shown(root, "Image_lv"), type == GemMaterailItemWidget::kMaterial);
        EXPECT_EQ(shown(root, "Image_icon1"), type == GemMaterailItemWidget::kMaterial);
        EXPECT_EQ(shown(root, "Image_icon2"), type == GemMaterailItemWidget::kGem);
        // The selection mark is independent of the frame and icons, so it is compared with the
        // Info's own flag and not with the type.
        EXPECT_EQ(shown(root, "Image_line"), info.selected);
        EXPECT_EQ(ui_get_child_text(root, "Label_lv")->getString(), "9,876");
        EXPECT_EQ(ui_get_child_text(root, "Label_name")->getString(), "NAME");
    }
}

TEST_F(SmithyCellsTest, TheEquipmentGridRedrawsItsCellsInPlace) {
    own({{11, 802, 0}, {12, 803, 0}});
    auto* grid = ItemContainerTableViewLayer<EquipmentItemWidget>::create();
    ASSERT_NE(grid, nullptr);
    scene->addChild(grid, 5000);
    grid->setItemHeight(180);
    grid->updateItems(EquipmentItemWidget::getInfos({EquipmentPos::POS_2}), false);
    auto* row = dynamic_cast<ItemsContainerWidget<EquipmentItemWidget>*>(grid->getVisibleItems().at(0));
    ASSERT_NE(row, nullptr);
    // The pieces have the keys 30 and 5, so 803 takes index 0 and piece 11 with 802 takes index 1,
    // the cell watched below.
    ASSERT_EQ(row->getItems().size(), 2u);
    EXPECT_FALSE(shown(row->getItems()[1]->getEquipmentWidget(), "Image_12"));
    // The change is made in the grid's own record. The call without arguments then redraws from
    // the records it already has.
    grid->getInfos()[1]->selected = true;
    grid->updateItems();
    // The row was fetched before the redraw and is read again after it. That works because the
    // same row and cells are filled anew; a grid that replaced them would leave this pointer
    // dangling.
    EXPECT_TRUE(shown(row->getItems()[1]->getEquipmentWidget(), "Image_12"));
    grid->removeFromParent();
}

}  // namespace
