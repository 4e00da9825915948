// The unit effect list: rows per source and group summing what applies to
// the unit, signed value texts, sections in source order, and each showing
// clearing the rows of the one before.

#include "View/Building/Barrack/ArmInfoScrollLayer.h"

#include <gtest/gtest.h>

#include "TableReset.h"

#include "TroopScreenStage.h"
#include "Config/Effect/EffectDesc.h"
#include "Data/Effect/EffectData.h"
#include "Data/Effect/EffectDataManager.h"

namespace {

using Info = ArmInfoScrollLayer::EffectInfo;

class ArmInfoScrollLayerTest : public TroopScreenStage {
protected:
    void SetUp() override {
        TroopScreenStage::SetUp();
        emptyTablesAtTheEngineReset();
        list = ArmInfoScrollLayer::create();
        ASSERT_NE(list, nullptr);
        scene->addChild(list);
    }
    void TearDown() override {
        emptyTablesAtTheEngineReset();
        TroopScreenStage::TearDown();
    }
    // An effect description of the group for the units; its player record.
    static void describe(int id, int effect, int group, int paramType, const char* units) {
        EffectDesc::addEffectDesc({{"id", id}, {"effect", effect}, {"group", group}, {"param_type", paramType},
                                   {"name", "e" + std::to_string(effect)}, {"soldier", units}});
    }
    static std::shared_ptr<EffectData> record(int effect) {
        EffectDataManager::getInstance()->addEffectData(
            {{"id", effect}, {"uid", kPlayer}, {"effect_id", effect}, {"effect_value", 0}, {"effect_percent", 0.0}});
        return EffectDataManager::getInstance()->getEffectData(effect);
    }
    std::vector<std::string> labels(const char* name) const {
        std::vector<std::string> texts;
        for (engine::Widget* row : list->getRows()) {
            if (visible(row, name)) texts.push_back(textOf(row, name));
        }
        return texts;
    }

    ArmInfoScrollLayer* list = nullptr;
};

}  // namespace

TEST_F(ArmInfoScrollLayerTest, ValueTextsFollowTheSignOfTheTruncatedValue) {
    struct Case {
        Info info;
        const char* text;
    };
    const std::vector<Case> cases = {{{"a", 1, 12.7}, "+12%"}, {{"a", 1, -3.2}, "-3%"}, {{"a", 1, 0.4}, "-0%"},
                                     {{"a", 0, 1500}, "+1.5K"}, {{"a", 0, -20}, "-20"}};
    for (const Case& c : cases) EXPECT_EQ(ArmInfoScrollLayer::valueText(c.info), c.text) << c.info.value;
}

TEST_F(ArmInfoScrollLayerTest, AGroupSumsWhatAppliesToTheUnitPerSourceUnderTheLaterName) {
    describe(1, 9101, 7, 1, "1001|1002");
    describe(2, 9102, 7, 1, "1001");
    describe(3, 9103, 8, 1, "1002");      // not this unit
    describe(4, 9104, 9, 0, "1001");      // a plain value of 0 adds nothing
    describe(5, 9105, 10, 1, "1001");     // no player record
    std::shared_ptr<EffectData> first = record(9101);
    first->setDetailPercentTech(10.5);
    first->setDetailPercentSkill(5);
    std::shared_ptr<EffectData> second = record(9102);
    second->setDetailPercentTech(2.0);
    second->setDetailPercentVIP(1e-8);  // too small to count
    record(9103)->setDetailPercentTech(50);
    record(9104)->setDetailValueSkill(0);
    list->updateView({{7, 7}, {8, 8}, {9, 9}, {10, 10}}, 1001);
    ASSERT_EQ(list->getEffects(2).size(), 1u);
    EXPECT_EQ(list->getEffects(2)[0].name, "e9102");
    EXPECT_DOUBLE_EQ(list->getEffects(2)[0].value, 12.5);
    EXPECT_EQ(list->getEffects(0).size(), 1u);
    EXPECT_TRUE(list->getEffects(5).empty());
    // Title, skill heading and row, research heading and row.
    EXPECT_EQ(labels("Label_80"), (std::vector<std::string>{"900800", "900802"}));
    EXPECT_EQ(labels("Label_82"), (std::vector<std::string>{"+5%", "+12%"}));
    EXPECT_EQ(list->getRows().size(), 5u);
    EXPECT_FLOAT_EQ(list->getContentHeight(), 1136);  // a short list gets the full height

    // Another unit with one row: the earlier rows are gone.
    list->updateView({{8, 8}}, 1002);
    EXPECT_EQ(list->getRows().size(), 3u);
    EXPECT_EQ(labels("Label_82"), std::vector<std::string>{"+50%"});
    // A unit with nothing acting on it shows nothing.
    list->updateView({{8, 8}}, 1001);
    EXPECT_FALSE(list->getHasEffects());
    EXPECT_TRUE(list->getRows().empty());
    EXPECT_FALSE(list->onClick(touches.at(engine::Vec2(320, 600))));
}
