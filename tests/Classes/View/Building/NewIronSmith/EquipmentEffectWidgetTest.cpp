// The equipment effect widgets: a group's title above its rows, rows down to
// the gap; a comparison that shows 0 for an effect the previous group lacks
// and leaves out one the new group lacks; and the equipment screen's list of
// the piece's effects merged with its gems', rows of 40 points under a
// quality header with alternating backgrounds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SmithyStage.h"
#include "View/Building/NewIronSmith/EquipmentEffectWidget.h"
#include "ui/Text.h"

namespace {

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;
using Group = EquipmentEffectWidget::EquipmentEffect;
using Effect = EquipmentEffectWidget::Effect;

class EquipmentEffectWidgetTest : public smithy_test::Stage {
protected:
    static std::string textOf(engine::Widget* root, const char* name) {
        engine::Text* text = ui_get_child_text(root, name);
        return text != nullptr ? text->getString() : "<missing>";
    }
    static bool shown(engine::Widget* root, const char* name) {
        engine::Widget* widget = ui_get_child_widget(root, name);
        return widget != nullptr && widget->isVisible();
    }
};

TEST_F(EquipmentEffectWidgetTest, AGroupStandsItsTitleAboveItsRowsDownToTheGap) {
    EquipmentEffectWidget* widget = EquipmentEffectWidget::create();
    ASSERT_NE(widget, nullptr);
    const Group group{"GROUP", {Effect{3000, "EF_ATTACK", 5}, Effect{3030, "EF_DEFENCE", 0}, Effect{9999, "EF_NONE", 2}}};
    widget->updateEffects(group);
    ASSERT_EQ(widget->getRows().size(), 3u);
    const float h = widget->getRows()[0]->getContentSize().height;  // 30 in the shipped row
    ASSERT_FLOAT_EQ(h, 30);
    EXPECT_FLOAT_EQ(widget->getRows()[0]->getPositionY(), 65);
    EXPECT_FLOAT_EQ(widget->getRows()[1]->getPositionY(), 35);
    EXPECT_FLOAT_EQ(widget->getRows()[2]->getPositionY(), 5);
    EXPECT_FLOAT_EQ(widget->getTitleWidget()->getPositionY(), 95);
    EXPECT_FLOAT_EQ(widget->getContentSize().height, widget->getTitleWidget()->getContentSize().height + 95);
    EXPECT_EQ(textOf(widget->getRows()[0], "Label_5"), "+5%");
    EXPECT_EQ(textOf(widget->getRows()[1], "Label_5"), "+0%");
    // An effect without a description gives an empty value text.
    EXPECT_EQ(textOf(widget->getRows()[2], "Label_5"), "");

    // No effects: nothing is arranged, the widget has no size.
    EquipmentEffectWidget* empty = EquipmentEffectWidget::create();
    empty->updateEffects(Group{"EMPTY", {}});
    EXPECT_FLOAT_EQ(empty->getContentSize().height, 0);
}

TEST_F(EquipmentEffectWidgetTest, AComparisonShowsZeroForWhatThePreviousGroupLacked) {
    EquipmentEffectWidget* widget = EquipmentEffectWidget::create();
    ASSERT_NE(widget, nullptr);
    const Group previous{"G", {Effect{3000, "EF_ATTACK", 2}, Effect{3040, "EF_SPEED", 7}}};
    const Group current{"G", {Effect{3000, "EF_ATTACK", 5, engine::Color4B(0, 255, 0, 255)},
                             Effect{3030, "EF_DEFENCE", 3, engine::Color4B(0, 255, 0, 255)}}};
    widget->showEffects(previous, current);
    ASSERT_EQ(widget->getRows().size(), 2u);
    EXPECT_EQ(textOf(widget->getRows()[0], "Label_01"), "+2%");
    EXPECT_EQ(textOf(widget->getRows()[0], "Label_02"), "+5%");
    EXPECT_EQ(textOf(widget->getRows()[1], "Label_01"), "+0%");
    EXPECT_EQ(ui_get_child_text(widget->getRows()[1], "Label_02")->getTextColor().g, 255);

    // Alone: the value only.
    EquipmentEffectWidget* alone = EquipmentEffectWidget::create();
    alone->showEffects(current);
    EXPECT_EQ(textOf(alone->getRows()[0], "Label_01"), "+5%");
    EXPECT_FALSE(shown(alone->getRows()[0], "Label_02"));
}

TEST_F(EquipmentEffectWidgetTest, TheEquipmentListMergesTheGemsEffectsInRowsOfForty) {
    // 802 at quality 1 gives 3000 +3 and 3030 +4; its gem 601 adds 3000 +10 and 3040 +2.
    EquipmentDataManager::getInstance()->addEquipmentDatas(ValueVector{Value(ValueMap{
        {"id", 21}, {"uid", "u"}, {"equipment_id", 802}, {"equipment_quality", 1}, {"gem1", 601}})});
    EquipmentInfoEffectWidget* widget = EquipmentInfoEffectWidget::create();
    ASSERT_NE(widget, nullptr);
    widget->updateEffects(21);
    ASSERT_EQ(widget->getRows().size(), 3u);
    EXPECT_EQ(textOf(widget->getHeader(), "Label_right"), "2");
    EXPECT_EQ(textOf(widget->getRows()[0], "Label_right"), "+13%");
    EXPECT_EQ(textOf(widget->getRows()[1], "Label_right"), "+4%");
    EXPECT_EQ(textOf(widget->getRows()[2], "Label_right"), "+2%");
    const std::vector<float> ys = {80, 40, 0};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(widget->getRows()[i]->getPositionY(), ys[i]);
        EXPECT_EQ(shown(widget->getRows()[i], "Image_bg50"), i % 2 == 0);
        EXPECT_EQ(shown(widget->getRows()[i], "Image_bg100"), i % 2 == 1);
    }
    EXPECT_FLOAT_EQ(widget->getHeader()->getPositionY(), 120);
    EXPECT_FLOAT_EQ(widget->getContentSize().height, 160);

    // A piece the player does not own leaves the list as it was; a refill replaces the rows.
    widget->updateEffects(99);
    EXPECT_EQ(widget->getRows().size(), 3u);
    widget->updateEffects(21);
    EXPECT_EQ(widget->getRows().size(), 3u);
}

}  // namespace
