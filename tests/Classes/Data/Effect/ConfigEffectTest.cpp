/*
 * Checks how the config helpers combine stored effects with a base number. Each test starts with
 * four effects put into the EffectDataManager singleton, and the helpers take a list of effect
 * ids, sum the matching amounts and apply the sum to the base.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Constants/ConfigUtils.h"
#include "Data/Effect/EffectDataManager.h"

namespace {
void giveEffect(int effectId, int value, double percent) {
    EffectDataManager::getInstance()->addEffectData(
        {{"id", effectId}, {"uid", "u"}, {"effect_id", effectId}, {"effect_value", value}, {"effect_percent", percent}});
}

class ConfigEffectTest : public ::testing::Test {
protected:
    void SetUp() override {
        giveEffect(1, 30, 10.0);
        giveEffect(2, 0, 15.0);
        giveEffect(3, 20, 25.0);
        giveEffect(4, -40, -12.0);  // a malus adds nothing
    }
};
}  // namespace

TEST_F(ConfigEffectTest, PercentsRaiseLowerAndSpeedUpTheBase) {
    // Effects 1 and 2 sum to 25 percent: 200 * 1.25 = 250 and 200 * 0.75 = 150. Speeding up
    // divides instead: 250 / 1.25 = 200.
    EXPECT_DOUBLE_EQ(getConfigPositivePercentEffect(200.0, {1, 2}), 250.0);
    EXPECT_DOUBLE_EQ(getConfigNegativePercentEffect(200.0, {1, 2}), 150.0);
    EXPECT_DOUBLE_EQ(getConfigSpeedupPercentEffect(250.0, {3}), 200.0);
}

TEST_F(ConfigEffectTest, IdsWithoutAPositiveAmountAddNothingAndRepeatsCountTwice) {
    const struct {
        std::vector<int> ids;
        double percent;
        double value;
    } cases[] = {
        {{}, 0.0, 0.0},          {{9}, 0.0, 0.0},          {{4}, 0.0, 0.0},
        {{2}, 15.0, 0.0},        {{1, 1}, 20.0, 60.0},     {{1, 2, 3, 4, 9}, 50.0, 50.0},
    };
    // The last row sums 10 + 15 + 25 = 50 percent and 30 + 0 + 20 = 50 in value, with the malus 4
    // and the unknown id 9 adding 0.
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(getConfigEffectPercent(c.ids), c.percent) << c.ids.size();
        EXPECT_DOUBLE_EQ(getConfigEffectValue(c.ids), c.value) << c.ids.size();
    }
}

TEST_F(ConfigEffectTest, AnEmptyListOrNoEffectsLeaveTheBase) {
    for (const std::vector<int>& ids : {std::vector<int>{}, std::vector<int>{4, 9}}) {
        EXPECT_DOUBLE_EQ(getConfigPositivePercentEffect(200.0, ids), 200.0);
        EXPECT_DOUBLE_EQ(getConfigNegativePercentEffect(200.0, ids), 200.0);
        EXPECT_DOUBLE_EQ(getConfigSpeedupPercentEffect(250.0, ids), 250.0);
    }
    // With the store emptied, id 3 finds no effect, so the divisor is 1.
    EffectDataManager::getInstance()->resetAllData();
    EXPECT_DOUBLE_EQ(getConfigSpeedupPercentEffect(250.0, {3}), 250.0);
}
