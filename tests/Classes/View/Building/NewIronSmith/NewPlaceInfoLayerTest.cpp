// The lord's slot screen and its panel: the order of the pieces that fit a
// slot (worn here, worn elsewhere, wearable, the rest; quality then level),
// the titles, taps on cells, equip and take-off sending their requests and
// closing the screen, the panel's buttons by gems, wear and level, the
// effects gathered, grouped and compared, and the gem window of a piece.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Config/Effect/EffectDesc.h"
#include "Constants/ui/feature_display.h"
#include "Data/GameUser.h"
#include "Data/Hero/General.h"
#include "PictureFile.h"
#include "SmithyStage.h"
#include "Logic/Notices.h"
#include "View/Building/NewIronSmith/EquipmentGemWindowWidget.h"
#include "View/Building/NewIronSmith/EquipmentLayer.h"
#include "View/Building/NewIronSmith/IronSimithPopupLayer.h"
#include "View/Building/NewIronSmith/NewPlaceInfoLayer.h"
#include "View/Building/NewIronSmith/PlaceInfoBottomWidget.h"
#include "View/MainSceneRegistry.h"
#include "View/Menu/UIMenuTopLayer.h"
#include "View/Notices.h"
#include "core/NotificationCenter.h"
#include "ui/Button.h"
#include "ui/ScrollView.h"
#include "ui/Text.h"

namespace {

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;
using Effects = PlaceInfoBottomWidget::Effects;

// An owned piece in short form: id is the piece itself, equipmentId the kind of equipment it is.
// Only the third socket can be filled; own and wear write 0 for the other two. The default lets a
// piece without a gem be written with three values.
struct Piece {
    int id;
    int equipmentId;
    int quality;
    int gem3 = 0;
};

// Pieces exist in two places, the equipment store and the lord's worn slots. own fills the first
// and wear the second, and a test that wants a worn piece in the list fills both.
class NewPlaceInfoLayerTest : public smithy_test::Stage {
protected:
    void SetUp() override {
        smithy_test::Stage::SetUp();
        if (HasFatalFailure()) return;
        // Level 10 lies between the 5 of equipment 802 and the 15 and 30 of 804 and 803, so tests
        // have pieces on both sides of the lord's level.
        lord = std::make_shared<General>();
        lord->setLevel(10);
        GameUser::getInstance()->setGeneral(lord);
    }
    void TearDown() override {
        // The singleton would otherwise carry this lord into the next test.
        GameUser::getInstance()->setGeneral(nullptr);
        smithy_test::Stage::TearDown();
    }
    // Writes the pieces as the server would send them. Calling it again with an id already owned
    // replaces that piece, which the inlay test uses to add and remove a gem.
    static void own(std::initializer_list<Piece> pieces) {
        ValueVector list;
        for (const Piece& p : pieces) {
            list.push_back(Value(ValueMap{{"id", p.id}, {"uid", "u"}, {"equipment_id", p.equipmentId},
                                          {"equipment_quality", p.quality}, {"equipment_status", 0}, {"gem1", 0},
                                          {"gem2", 0}, {"gem3", p.gem3}}));
        }
        EquipmentDataManager::getInstance()->addEquipmentDatas(list);
    }
    // Position -> owned piece worn there.
    void wear(std::initializer_list<std::pair<int, Piece>> worn) {
        // Each worn piece is sent under the key "pos" and its position, such as "pos4". The values
        // are written separately from the store's, so the same Piece should be given to own and
        // wear, or the two would disagree about quality or gem.
        ValueMap slots;
        for (const auto& [position, p] : worn) {
            slots["pos" + std::to_string(position)] =
                Value(ValueMap{{"id", p.id}, {"equipment_id", p.equipmentId}, {"equipment_quality", p.quality},
                               {"gem1", 0}, {"gem2", 0}, {"gem3", p.gem3}});
        }
        lord->addEquipmentInfos(slots);
    }
    // The place is set before the screen is shown. A place with no fitting piece leaves the screen
    // as it was, so tests open it for a slot they own something for.
    NewPlaceInfoLayer* open(EquipmentPos pos) {
        NewPlaceInfoLayer* screen = scene->getNewPlaceInfoLayer();
        if (screen == nullptr) return nullptr;
        screen->updatePlace(pos);
        scene->showNewPlaceInfoLayer();
        step();
        return screen;
    }
    static std::vector<int> order(const NewPlaceInfoLayer::Infos& infos) {
        std::vector<int> ids;
        for (const auto& info : infos) ids.push_back(info.id);
        return ids;
    }
    void tapNode(engine::Node* node) {
        ASSERT_NE(node, nullptr);
        stagefixture::tapThroughView(view, building_test::kViewHeight, node);
        step();
    }
    // Finds the cell among the rows on view, leaving out hidden cells; null means the piece has no
    // visible cell.
    EquipmentItemWidget* cellOf(NewPlaceInfoLayer* screen, int id) {
        for (const auto& entry : screen->getEquipmentList()->getVisibleItems()) {
            auto* row = dynamic_cast<NewPlaceInfoLayer::Grid::Row*>(entry.second);
            if (row == nullptr) continue;
            for (EquipmentItemWidget* cell : row->getItems()) {
                if (cell->isVisible() && cell->getInfo() != nullptr && cell->getInfo()->id == id) return cell;
            }
        }
        return nullptr;
    }
    // Looks for the child by its tag, so null tells that the popup is closed.
    IronSimithPopupLayer* popupLayer() const {
        return dynamic_cast<IronSimithPopupLayer*>(scene->getChildByTag(screen_tag::kIronSimithPopupLayer));
    }
    // The title is the key on top of the menu stack. The placeholder makes a missing bar or an
    // empty stack fail a comparison with a readable text.
    std::string title() const {
        UIMenuTopLayer* bar = scene->getUIMenuTopLayer();
        return bar != nullptr && bar->hasMenu() ? bar->getMenuStack().back().titleKey : "<none>";
    }

    // Shared with GameUser, so setLevel or wear in a test acts at once on the lord the screen
    // reads.
    std::shared_ptr<General> lord;
    // 802 level 5, 803 level 30, 804 level 15: all of type 4 (positions 2, 4, 7).
    const Piece ring2{21, 802, 2}, amulet1{22, 803, 1}, charm3{23, 804, 3}, ring4{24, 802, 4}, amulet0{25, 803, 0};
};

TEST_F(NewPlaceInfoLayerTest, TheSharedSlotsListWornHereThenWornElsewhereThenWearableThenTheRest) {
    own({ring2, amulet1, charm3, ring4, amulet0});
    wear({{2, amulet1}, {4, charm3}});
    struct Case {
        EquipmentPos pos;
        std::vector<int> ids;
    };
    // Positions 2, 4 and 7 take the same pieces. In 4 the worn 23 leads and 22, worn in 2,
    // follows; in 2 they change places. Nothing is worn in 7, so both count as worn elsewhere and
    // quality 3 goes before quality 1. Of the two 802 pieces, 24 with quality 4 stands before 21
    // with quality 2.
    for (const Case& c : {Case{EquipmentPos::POS_4, {23, 22, 25, 24, 21}}, Case{EquipmentPos::POS_2, {22, 23, 25, 24, 21}},
                          Case{EquipmentPos::POS_7, {23, 22, 25, 24, 21}}}) {
        SCOPED_TRACE(static_cast<int>(c.pos));
        const NewPlaceInfoLayer::Infos infos = NewPlaceInfoLayer::getInfos(c.pos);
        EXPECT_EQ(order(infos), c.ids);
        ASSERT_FALSE(infos.empty());
        // The first record is the one marked, and the panel below opens with that same piece.
        EXPECT_TRUE(infos.front().selected);
        for (std::size_t i = 1; i < infos.size(); ++i) EXPECT_FALSE(infos[i].selected);
        NewPlaceInfoLayer* screen = open(c.pos);
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(order(screen->getEquipmentList()->getRecords()), c.ids);
        EXPECT_EQ(screen->getCommandPanel()->getEquipmentId(), c.ids.front());
        EXPECT_EQ(screen->getPlace(), c.pos);
    }
}

TEST_F(NewPlaceInfoLayerTest, EqualQualitiesGoByLevelAndAPieceGoneFromTheStoreSortsLast) {
    // All three share quality 2, which leaves the level to decide: 803 at 30, then 804 at 15, then
    // 802 at 5.
    own({{31, 802, 2}, {32, 804, 2}, {33, 803, 2}});
    lord->setLevel(40);  // nothing is wearable by the grid's test: one group
    EXPECT_EQ(order(NewPlaceInfoLayer::getInfos(EquipmentPos::POS_7)), (std::vector<int>{33, 32, 31}));
    NewPlaceInfoLayer::Infos infos = NewPlaceInfoLayer::getInfos(EquipmentPos::POS_7);
    // A record whose id the store does not know. It is put in front, so that only the sort can
    // bring it to the end, and the comparison must cope with the failed lookup.
    EquipmentItemWidget::Info ghost;
    ghost.kind = EquipmentItemWidget::kEquipment;
    ghost.id = 99;
    infos.insert(infos.begin(), ghost);
    NewPlaceInfoLayer::sortEquipments(infos.begin(), infos.end());
    EXPECT_EQ(order(infos), (std::vector<int>{33, 32, 31, 99}));
}

TEST_F(NewPlaceInfoLayerTest, EachSlotHasItsTitleAndAnEmptySlotLeavesTheScreenAsItWas) {
    // Titles for positions 1 to 7, so position p is found at index p - 1. Positions 2, 4 and 7
    // share one title, as they share their pieces.
    const std::vector<std::string> titles{"900201", "900204", "900202", "900204", "900200", "900203", "900204"};
    for (int p = 1; p <= 7; ++p) {
        EXPECT_EQ(NewPlaceInfoLayer::PLACE_TITLES.at(static_cast<EquipmentPos>(p)), titles[p - 1]) << p;
    }
    own({ring2});
    NewPlaceInfoLayer* screen = open(EquipmentPos::POS_4);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(title(), "900204");
    // With nothing to list the call must stop before it changes anything: place, title and records
    // are all checked, since a half-done change would show one slot's title over another slot's
    // pieces.
    screen->updatePlace(EquipmentPos::POS_3);  // no helmet owned
    EXPECT_EQ(screen->getPlace(), EquipmentPos::POS_4);
    EXPECT_EQ(title(), "900204");
    EXPECT_EQ(order(screen->getEquipmentList()->getRecords()), std::vector<int>{21});
}

TEST_F(NewPlaceInfoLayerTest, ATappedCellIsTheOnlyOneMarkedAndShowsInThePanel) {
    own({ring2, amulet1, charm3});
    NewPlaceInfoLayer* screen = open(EquipmentPos::POS_4);
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(cellOf(screen, 21), nullptr);
    tapNode(cellOf(screen, 21));
    step();
    // Goes over every record, because marking the tapped piece also has to clear the mark of the
    // piece selected on opening.
    for (const auto& info : screen->getEquipmentList()->getRecords()) EXPECT_EQ(info.selected, info.id == 21) << info.id;
    EXPECT_EQ(screen->getCommandPanel()->getEquipmentId(), 21);
}

TEST_F(NewPlaceInfoLayerTest, EquipSendsThePutOnForTheSlotAndTakeOffTheSlotWhereThePieceIsWorn) {
    own({ring2, amulet1, charm3});
    wear({{2, amulet1}});
    std::vector<int> begun;
    engine::NotificationCenter& center = engine::NotificationCenter::getInstance();
    // Its address serves as the key the observers are registered under and removed by.
    int marker = 0;
    for (const char* name : {notice::kUiBeginEquipEquipment, notice::kUiBeginUnequipEquipment}) {
        // The handler holds begun by reference, so the observers have to be gone before this
        // function returns; the last line of the test takes care of that.
        center.addObserver(
            &marker, [&begun](const engine::Notice& o) { begun.push_back(o.value()->asInt()); }, name);
    }

    NewPlaceInfoLayer* screen = open(EquipmentPos::POS_4);
    ASSERT_NE(screen, nullptr);
    PlaceInfoBottomWidget* panel = screen->getCommandPanel();
    ASSERT_EQ(panel->getEquipmentId(), 22) << "worn in slot 2, shown first in slot 4";
    EXPECT_EQ(panel->getMode(), PlaceInfoBottomWidget::kUnequipMode);
    tapNode(panel->getCommandButton());
    ASSERT_EQ(sentOf("eu").size(), 1u);
    // The position is where the piece is worn, 2, and not the slot the screen was opened for, 4;
    // sending 4 would ask to empty the wrong slot.
    EXPECT_EQ(sentOf("eu")[0].getParams().at("position").asInt(), 2);
    step(2);
    EXPECT_EQ(scene->getChildByTag(screen_tag::kNewPlaceInfoLayer), nullptr) << "closed";

    // The screen was closed by the take-off, so both it and its panel are fetched anew; the old
    // pointers must not be used.
    screen = open(EquipmentPos::POS_4);
    panel = screen->getCommandPanel();
    // Piece 23 is worn nowhere, so choosing it turns the same command button from take-off to
    // equip.
    tapNode(cellOf(screen, 23));
    EXPECT_EQ(panel->getMode(), PlaceInfoBottomWidget::kEquipMode);
    tapNode(panel->getCommandButton());
    ASSERT_EQ(sentOf("ep").size(), 1u);
    // Putting on uses the slot the screen is open for, together with the id of the owned piece.
    EXPECT_EQ(sentOf("ep")[0].getParams().at("position").asInt(), 4);
    EXPECT_EQ(sentOf("ep")[0].getParams().at("equipment_id").asInt(), 23);
    step(2);
    EXPECT_EQ(scene->getChildByTag(screen_tag::kNewPlaceInfoLayer), nullptr);
    // Each request is announced by a notice carrying the same position that was sent: 2 for the
    // take-off, then 4 for the equip.
    EXPECT_EQ(begun, (std::vector<int>{2, 4}));
    center.removeAllObservers(&marker);
}

TEST_F(NewPlaceInfoLayerTest, ThePanelsButtonsFollowGemsWearAndTheLordsLevel) {
    own({ring2, {26, 803, 1, 601}});
    wear({{4, ring2}});
    NewPlaceInfoLayer* screen = open(EquipmentPos::POS_4);
    ASSERT_NE(screen, nullptr);
    PlaceInfoBottomWidget* panel = screen->getCommandPanel();
    engine::Widget* root = panel->getRootWidget();
    ASSERT_EQ(panel->getEquipmentId(), 21);
    // Worn, no gems, level 5 under the lord's 10.
    EXPECT_TRUE(ui_get_child_widget(root, "Button_5")->isVisible());
    EXPECT_TRUE(ui_get_child_widget(root, "Button_4")->isVisible());
    EXPECT_FALSE(ui_get_child_widget(root, "Panel_11")->isVisible());
    // getCommandButton gives the command of the set on show, Button_5 here and Button_7 for the
    // piece with a gem. Its result should therefore be asked for again after updateEquipment
    // instead of being kept.
    EXPECT_EQ(panel->getCommandButton()->getName(), "Button_5");
    EXPECT_EQ(panel->getCommandButton()->getTitleText(), smithy_test::text("B100110"));
    EXPECT_EQ(panel->getCommandButton()->getNormalImage().ref.path, "league_9patch_05.png");
    EXPECT_EQ(panel->getCommandButton()->getPressedImage().ref.path, "league_9patch_06.png");
    // The level label is green when the lord reaches the piece's level, 10 against 5, and red when
    // he does not, 10 against 30. The install button is bright or dim along with it.
    EXPECT_EQ(ui_get_child_text(root, "Label_8")->getTextColor(), engine::Color4B(0, 255, 0, 255));
    EXPECT_TRUE(panel->getInstallButton()->isBright());
    EXPECT_EQ(dynamic_cast<engine::Button*>(ui_get_child_widget(root, "Button_10"))->getTitleText(),
              smithy_test::text("160904"))
        << "the effects button is named";

    // Not worn, a gem in the third socket, level 30 over the lord's.
    panel->updateEquipment(26);
    EXPECT_FALSE(ui_get_child_widget(root, "Button_5")->isVisible());
    EXPECT_FALSE(ui_get_child_widget(root, "Button_4")->isVisible());
    EXPECT_TRUE(ui_get_child_widget(root, "Panel_11")->isVisible());
    EXPECT_EQ(panel->getCommandButton()->getName(), "Button_7");
    EXPECT_EQ(panel->getCommandButton()->getTitleText(), smithy_test::text("B100103"));
    EXPECT_EQ(panel->getCommandButton()->getNormalImage().ref.path, "league_9patch_01.png");
    EXPECT_EQ(panel->getGemsButton()->getTitleText(), smithy_test::text("B100029"));
    EXPECT_EQ(ui_get_child_text(root, "Label_8")->getTextColor(), engine::Color4B(255, 0, 0, 255));
    EXPECT_FALSE(panel->getInstallButton()->isBright());
    tapNode(panel->getInstallButton());
    EXPECT_EQ(scene->getChildByTag(screen_tag::kEquipmentLayer), nullptr) << "a dimmed button ignores taps";
    // updateEquipment changes the piece on show but not the worn one, which the effect comparison
    // needs as its base.
    EXPECT_EQ(panel->getWornEquipmentId(), 21) << "the base of comparisons stays";

    // A piece without gems again: a tap where the gems button lies does nothing.
    panel->updateEquipment(21);
    // Button_8 belongs to the set that is hidden again, so the tap must find nothing to open.
    tapNode(ui_get_child_widget(root, "Button_8"));
    EXPECT_EQ(popupLayer(), nullptr);
    // Install opens the equipment screen over this one.
    tapNode(panel->getInstallButton());
    auto* equipment = dynamic_cast<EquipmentLayer*>(scene->getChildByTag(screen_tag::kEquipmentLayer));
    ASSERT_NE(equipment, nullptr);
    EXPECT_EQ(equipment->getEquipmentId(), 21);
    // The equipment screen lies on top and does not replace this one, unlike equip and take-off,
    // which close it.
    EXPECT_NE(scene->getChildByTag(screen_tag::kNewPlaceInfoLayer), nullptr);
}

TEST_F(NewPlaceInfoLayerTest, EffectsAreGatheredWithTheGemsAndComparedWithTheWornPiece) {
    // 802's values by quality: (1, 2), (3, 4), (5, 6); gem 601 gives 3000 +10 and 3040 +2.
    own({{21, 802, 1, 601}, {24, 802, 2}, {22, 803, 1}, {27, 802, 5}});
    struct Row {
        int effect;
        float value;
        bool green;
    };
    // Flattens the groups into one list in display order and reduces the colour to green or not,
    // which is how a gain is marked.
    const auto rows = [](const Effects& groups) {
        std::vector<Row> out;
        for (const auto& g : groups) {
            for (const auto& e : g.effects) out.push_back({e.effectId, e.value, e.color == engine::Color4B(0, 255, 0, 255)});
        }
        return out;
    };
    // Compares in order and exactly. The amounts are small whole numbers, which a float holds
    // without rounding, so no tolerance is needed.
    const auto same = [](const std::vector<Row>& a, const std::vector<Row>& b) {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i) {
            if (a[i].effect != b[i].effect || a[i].value != b[i].value || a[i].green != b[i].green) return false;
        }
        return true;
    };
    const Effects own21 = PlaceInfoBottomWidget::getEffects(21);
    ASSERT_EQ(own21.size(), 1u);
    EXPECT_EQ(own21[0].name, getEffectViewName(EffectDesc::getEffectDesc(3000)->getView()));
    // Quality 1 gives 3 and 4. The gem's 10 is added to the 3 of the same effect, making 13; 3030
    // stays at 4, and the gem's 3040 comes in as a row of its own with 2.
    EXPECT_TRUE(same(rows(own21), {{3000, 13, false}, {3030, 4, false}, {3040, 2, false}}));
    for (const auto& e : own21[0].effects) EXPECT_EQ(e.color, engine::Color4B(255, 255, 255, 255));
    EXPECT_TRUE(PlaceInfoBottomWidget::getEffects(27).empty()) << "a value table short of the quality gives nothing";
    EXPECT_TRUE(PlaceInfoBottomWidget::getEffects(99).empty());

    struct Case {
        int base;
        int id;
        std::vector<Row> expected;
    };
    // From 24 to 21: 13 - 5 = 8, 4 - 6 = -2, and 3040, which 24 lacks, gives the full 2. From 21
    // to 22 all is lost, so the amounts turn negative. Base 0 means nothing worn and yields the
    // piece's own amounts as gains. A piece against itself leaves no rows, as differences of zero
    // are dropped.
    for (const Case& c : {Case{24, 21, {{3000, 8, true}, {3030, -2, false}, {3040, 2, true}}},
                          Case{21, 22, {{3000, -13, false}, {3030, -4, false}, {3040, -2, false}}},
                          Case{0, 24, {{3000, 5, true}, {3030, 6, true}}}, Case{24, 24, {}}}) {
        SCOPED_TRACE(std::to_string(c.base) + " -> " + std::to_string(c.id));
        EXPECT_TRUE(same(rows(PlaceInfoBottomWidget::diffEffects(c.base, c.id)), c.expected));
    }
}

TEST_F(NewPlaceInfoLayerTest, FiveGroupsHangFromTheTopInTwoColumns) {
    own({ring2});
    NewPlaceInfoLayer* screen = open(EquipmentPos::POS_4);
    ASSERT_NE(screen, nullptr);
    PlaceInfoBottomWidget* panel = screen->getCommandPanel();
    Effects groups;
    // The groups are made by hand and passed straight to the panel, so the layout is tested
    // without needing a piece that has five groups.
    for (int i = 0; i < 5; ++i) {
        EquipmentEffectWidget::EquipmentEffect group;
        group.name = getEffectViewName(i);
        EquipmentEffectWidget::Effect row;
        row.effectId = 3000;
        row.value = 1.0f;
        group.effects.push_back(row);
        groups.push_back(group);
    }
    panel->updateEffects(groups);
    const auto& widgets = panel->getEffectWidgets();
    ASSERT_EQ(widgets.size(), 5u);
    const float h = widgets[0]->getContentSize().height;
    const float w = widgets[0]->getContentSize().width;
    const float view = panel->getEffectView()->getContentSize().height;
    // Five groups in two columns need three rows. The inner container is at least as high as the
    // view, so that few groups still hang from the top instead of sitting at the bottom.
    const float total = std::max(view, 3 * h);
    // Heights count upwards from the bottom, so row r lies at total - (r + 1) * h, and column 1
    // starts one width to the right. The fifth widget, index 4, lands in row 2, column 0.
    EXPECT_EQ(widgets[0]->getPosition(), engine::Vec2(0, total - h));
    EXPECT_EQ(widgets[1]->getPosition(), engine::Vec2(w, total - h));
    EXPECT_EQ(widgets[2]->getPosition(), engine::Vec2(0, total - 2 * h));
    EXPECT_EQ(widgets[4]->getPosition(), engine::Vec2(0, total - 3 * h));
    EXPECT_EQ(panel->getEffectView()->getInnerContainerSize().height, total);
}

TEST_F(NewPlaceInfoLayerTest, TheGemWindowShowsThePiecesGemsAndFreezesTheGridUntilItCloses) {
    own({{21, 802, 1, 601}});
    NewPlaceInfoLayer* screen = open(EquipmentPos::POS_4);
    ASSERT_NE(screen, nullptr);
    PlaceInfoBottomWidget* panel = screen->getCommandPanel();
    ASSERT_NE(panel->getGemsButton(), nullptr);
    tapNode(panel->getGemsButton());
    ASSERT_NE(popupLayer(), nullptr);
    EquipmentGemWindowWidget* window = popupLayer()->getGemWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    // The grid must not scroll under the open window. The last line of the test checks that
    // closing gives the scrolling back.
    EXPECT_FALSE(screen->getEquipmentList()->isScrollEnabled());
    const auto& slots = window->getSlots();
    // One slot per socket, filled or not. Piece 21 has its gem in the third, so index 2 holds 601
    // and the others hold 0 with their picture hidden.
    ASSERT_EQ(slots.size(), 3u);
    EXPECT_EQ(slots[0].gemId, 0);
    EXPECT_EQ(slots[2].gemId, 601);
    EXPECT_FALSE(ui_get_child_widget(slots[0].panel, "Image_tb")->isVisible());

    // Two effects: one copy of the row, everything 40 points taller.
    tapNode(slots[2].panel);
    EXPECT_TRUE(ui_get_child_widget(slots[2].panel, "Image_select")->isVisible());
    engine::Widget* root = window->getRootWidget();
    engine::Widget* items = ui_get_child_widget(root, "Panel_2");
    // The window's own row shows the first effect of gem 601 and a copy shows the second, so one
    // extra row of 40 is added to the stored base height.
    EXPECT_EQ(root->getContentSize().height, window->getWindowSize().height + 40);
    int copies = 0;
    // Copies are recognised by their tag; the comparison adds 1 for each child that carries it.
    for (engine::Node* child : items->getChildren()) copies += child->getTag() == EquipmentGemWindowWidget::kRowCopyTag;
    EXPECT_EQ(copies, 1);
    // With the origin at the bottom, the parts above the rows must rise by the same 40, or they
    // would overlap the added row.
    EXPECT_EQ(ui_get_child_widget(root, "Panel_29")->getPosition().y, window->getRowOrigin().y + 40);
    EXPECT_EQ(ui_get_child_widget(root, "Panel_31")->getPosition().y, window->getFooterOrigin().y + 40);
    picture_file::write(scene, "KC_SLOT_GEMS_PICTURE", "slot_gems");

    // An empty position: no rows, the base sizes.
    tapNode(slots[0].panel);
    EXPECT_FALSE(ui_get_child_widget(root, "Panel_29")->isVisible());
    // The size is worked out from the base each time and the old copies are taken away. Adding to
    // the current size instead would make the window grow with each tap.
    EXPECT_EQ(root->getContentSize().height, window->getWindowSize().height);
    copies = 0;
    for (engine::Node* child : items->getChildren()) copies += child->getTag() == EquipmentGemWindowWidget::kRowCopyTag;
    EXPECT_EQ(copies, 0);

    // Closing the window takes the whole popup layer with it, so the next opening starts from a
    // new one.
    tapNode(ui_get_child_widget(root, "Button_close"));
    step();
    EXPECT_EQ(popupLayer(), nullptr);
    EXPECT_TRUE(screen->getEquipmentList()->isScrollEnabled());
}

TEST_F(NewPlaceInfoLayerTest, AnInlayOrARemovalRedrawsTheGridAndThePanel) {
    own({ring2});
    NewPlaceInfoLayer* screen = open(EquipmentPos::POS_4);
    ASSERT_NE(screen, nullptr);
    PlaceInfoBottomWidget* panel = screen->getCommandPanel();
    EXPECT_TRUE(ui_get_child_widget(panel->getRootWidget(), "Button_4")->isVisible());
    // The same id again, now with a gem: the store changes first and the notice follows, because
    // the redraw it sets off reads the piece from the store.
    own({{21, 802, 2, 601}});
    engine::NotificationCenter::getInstance().postNotification(notice::kUiEquipmentInlayGemOk, nullptr);
    EXPECT_TRUE(ui_get_child_widget(panel->getRootWidget(), "Panel_11")->isVisible());
    // The way back: the piece without its gem replaces the other, and the panel must return to the
    // plain buttons.
    own({ring2});
    engine::NotificationCenter::getInstance().postNotification(notice::kUiEquipmentRemoveGemOk, nullptr);
    EXPECT_FALSE(ui_get_child_widget(panel->getRootWidget(), "Panel_11")->isVisible());
}

TEST_F(NewPlaceInfoLayerTest, Picture) {
    own({ring2, amulet1, charm3, ring4, amulet0, {26, 802, 2, 601}});
    // The worn copy repeats the quality and gem of the owned one, so that list and panel agree on
    // the piece.
    wear({{4, {26, 802, 2, 601}}});
    NewPlaceInfoLayer* screen = open(EquipmentPos::POS_4);
    ASSERT_NE(screen, nullptr);
    step(2);
    picture_file::write(scene, "KC_SLOT_PICTURE", "slot");
}

TEST_F(NewPlaceInfoLayerTest, TheEffectsButtonOpensThePiecesEffectsOrTheComparisonWithTheWornOne) {
    // Both are 802: the worn 21 with quality 2 gives 5 and 6, and 28 with quality 1 gives 3 and 4.
    own({ring2, {28, 802, 1}});
    wear({{4, ring2}});
    for (int shown : {21, 28}) {
        SCOPED_TRACE(shown);
        NewPlaceInfoLayer* screen = open(EquipmentPos::POS_4);
        ASSERT_NE(screen, nullptr);
        PlaceInfoBottomWidget* panel = screen->getCommandPanel();
        // Sets the piece on show directly, whichever one the list put first; the worn one stays 21
        // in both rounds.
        panel->updateEquipment(shown);
        EXPECT_EQ(panel->getWornEquipmentId(), 21);
        tapNode(panel->getEffectsButton());
        ASSERT_NE(popupLayer(), nullptr);
        ASSERT_NE(popupLayer()->getEffectWindow(), nullptr);
        EXPECT_TRUE(popupLayer()->getEffectWindow()->isVisible());
        const std::string dump = popupLayer()->dump();
        // The worn piece lists its own amounts; the other one its gains over it.
        EXPECT_NE(dump.find(shown == 21 ? "+5%" : "-2%"), std::string::npos) << dump;
        // Closed within the round, so that the next one starts without a window and its check for
        // an open popup cannot be met by the old one.
        IronSimithPopupLayer::close();
        step();
        EXPECT_EQ(popupLayer(), nullptr);
    }
}

}  // namespace
