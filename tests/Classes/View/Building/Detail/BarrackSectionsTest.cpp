// The barrack's own sections of the detail list: the troop totals and the
// troop kinds in their order before the description, the training figures
// after the main table, and nothing of either for another building type.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../BuildingStage.h"
#include "Config/LanguageConfig.h"
#include "Constants/ui/text.h"
#include "Data/Battle/BarrackData.h"
#include "Data/Effect/EffectDataManager.h"
#include "View/Building/Detail/NewBuildingDetailPopupLayer.h"
#include "View/Building/Detail/NewBuildingDetailScrollLayer.h"

namespace {

// Kinds 3, 9 (level 1) and 5 (level 2) unlocked, 7 (level 1) locked, 11 with
// soldiers only in the military.
const char* const kDatabase = R"(<?xml version="1.0" encoding="utf-8"?>
<database>
  <table name="building">
    <row id="100000" type="100000" level="1" build="" time="0" num="1"/>
    <row id="100400" type="100400" level="1" build="" time="5" num="1"/>
  </table>
  <table name="building_des">
    <row id="100000" name="N_STRONGHOLD" des_more="D_STRONGHOLD"/>
    <row id="100400" name="N_BARRACK" des_more="D_BARRACK" inf_more="H_LEVEL;0;1;2|H_CAP;0;10;20"/>
  </table>
  <table name="building_position_des">
    <row id="1" building="100000" lock="1"/>
    <row id="2" building="100400" lock="1"/>
  </table>
  <table name="arms">
    <row id="3" type="1" level="1" upkeep="4"/>
    <row id="5" type="1" level="2" upkeep="2"/>
    <row id="7" type="1" level="1" upkeep="1"/>
    <row id="9" type="1" level="1" upkeep="3"/>
    <row id="11" type="1" level="1" upkeep="1"/>
  </table>
  <table name="arms_des">
    <row id="3" name="ARM_3"/>
    <row id="5" name="ARM_5"/>
    <row id="7" name="ARM_7"/>
    <row id="9" name="ARM_9"/>
    <row id="11" name="ARM_11"/>
  </table>
</database>
)";

// Each test fills the player's soldiers and the speed effect first, then opens the popup, since
// the list is built from that data a few frames after opening. The finished list is flattened to
// strings by lines(), so the sections are checked by their position among all blocks.
class BarrackSectionsTest : public building_test::Stage {
protected:
    const char* database() const override { return kDatabase; }
    void SetUp() override {
        building_test::Stage::SetUp();
        // A fatal failure in the base SetUp returns only from that function; without this check
        // the lines below would run on a half-built stage.
        if (HasFatalFailure()) return;
        // The texts come from the real English file. Both the list and t() look them up by key, so
        // the expectations follow the file's wording.
        LanguageConfig::getInstance()->loadPath(std::string(KC_TEST_FIXTURES) + "/../../../assets/language/en.properties");
        GameUser::getInstance()->resetAllData();
        store()->addBuildings(listOf({building(1, 100000, 1, 0, 1), building(2, 100400, 1, 0, 2)}));
    }
    void TearDown() override {
        // The string map belongs to a singleton that outlives the fixture, so it is emptied here
        // to keep these texts out of other tests.
        LanguageConfig::getInstance()->clearStringMap();
        building_test::Stage::TearDown();
    }
    // Idle and military soldiers are separate counts that the list adds up: 1234000 idle and 567
    // military show as 1,234,567.
    static engine::Value soldiers(int id, int idle, int military, int unlock) {
        return engine::Value(engine::ValueMap{
            {"soldier_id", id}, {"soldier_nums", idle}, {"military_nums", military}, {"unlock", unlock}});
    }
    // Each call writes the same record id and effect id. The test that loops over several
    // percentages relies on the latest value being the one in force.
    static void setSpeed(double percent) {
        EffectDataManager::getInstance()->addEffectData(
            {{"id", 1}, {"uid", "u"}, {"effect_id", 3000}, {"effect_percent", percent}});
    }
    // The list is not ready when the popup opens; it builds in its fifth frame, hence the five
    // steps. The result is null when no popup stands on the scene.
    NewBuildingDetailScrollLayer* openBuilt(int id, int type) {
        NewBuildingDetailPopupLayer::showBuildingDetailInfo(id, type);
        step(5);
        auto* popup = dynamic_cast<NewBuildingDetailPopupLayer*>(scene->getChildByTag(10022));
        return popup != nullptr ? popup->getDetailList() : nullptr;
    }
    // The popup is found by its tag, so it has to be gone before another is opened, or the lookup
    // could return the old one.
    void closePopup() {
        if (auto* popup = dynamic_cast<NewBuildingDetailPopupLayer*>(scene->getChildByTag(10022))) popup->closeLayer();
        step(2);
    }
    // The texts of the blocks from the top down: the first text found of
    // "Label_name", "Label_left", and "Label_right" after a "|".
    static std::vector<std::string> lines(NewBuildingDetailScrollLayer* list) {
        std::vector<std::string> out;
        for (engine::Node* child : list->getContainer()->getChildren()) {
            auto* w = dynamic_cast<engine::Widget*>(child);
            // Children that are no widgets carry no text and are skipped, so an index into the
            // result counts widgets only.
            if (w == nullptr) continue;
            std::string line = textOf(w, ui_get_child_text(w, "Label_name") != nullptr ? "Label_name" : "Label_left");
            if (ui_get_child_text(w, "Label_right") != nullptr) line += "|" + textOf(w, "Label_right");
            out.push_back(line);
        }
        return out;
    }
    static std::string t(const std::string& key) { return game::ui::getText(key); }
    static std::string t(const std::string& key, std::vector<std::string> args) { return game::ui::getText(key, args); }
};

TEST_F(BarrackSectionsTest, TroopKindsAreListedUnlockedByLevelThenLockedAndMilitaryOnlyKindsCountInTheTotals) {
    GameUser::getInstance()->addBarrackDatas({soldiers(5, 10, 0, 1), soldiers(9, 20, 5, 1), soldiers(3, 1234000, 567, 2),
                                              soldiers(7, 30, 0, 0), soldiers(11, 0, 200, 1)});
    setSpeed(50);
    NewBuildingDetailScrollLayer* list = openBuilt(2, 100400);
    ASSERT_NE(list, nullptr);
    std::vector<int> order;
    for (const auto& kind : list->getSoldierData()) order.push_back(kind->getSoldierId());
    // Kinds 3 and 9 are unlocked at level 1, 5 is unlocked at level 2, and 7 comes last because it
    // is locked, although its level is 1. Kind 11 has no idle soldiers and is not listed.
    EXPECT_EQ(order, (std::vector<int>{3, 9, 5, 7}));

    const std::vector<std::string> all = lines(list);
    // The total includes the unlisted kind 11: 1,234,567 + 25 + 10 + 30 + 200 = 1,234,832. The
    // figure after each "|" is the count times the kind's upkeep, such as 1,234,567 * 4 =
    // 4,938,268 and 25 * 3 = 75. The total upkeep is taken from BarrackData, so this line checks
    // that the list shows that value, not how it is worked out.
    const std::vector<std::string> expected = {
        t("140719"),
        t("140720"),
        t("140721", {"1,234,832"}),
        t("140722", {toThousandSeparatorString(BarrackData::getAllUpkeep())}),
        t("140723"),
        t("140724") + "|" + t("140725"),
        t("140726", {t("ARM_3"), "1,234,567"}) + "|4,938,268",
        t("140726", {t("ARM_9"), "25"}) + "|75",
        t("140726", {t("ARM_5"), "10"}) + "|20",
        t("140726", {t("ARM_7"), "30"}) + "|30",
        t("D_BARRACK"),
    };
    // Asserted before the loop so that no index runs past the end of a shorter list.
    ASSERT_GE(all.size(), expected.size() + 4);
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(all[i], expected[i]) << i;
    // After the main table (title, header, two rows): the training section.
    const std::size_t training = expected.size() + 4;
    ASSERT_EQ(all.size(), training + 4);
    EXPECT_EQ(all[training], t("140727"));
    EXPECT_EQ(all[training + 1], t("140728", {"50%"}));
    EXPECT_EQ(all[training + 2], t("140729", {"33%"}));
    EXPECT_EQ(all[training + 3], t("140730", {"0"}));
}

TEST_F(BarrackSectionsTest, APlayerWithoutSoldiersSeesTheTotalsOnlyAndAnotherTypeSeesNoSection) {
    NewBuildingDetailScrollLayer* list = openBuilt(2, 100400);
    ASSERT_NE(list, nullptr);
    std::vector<std::string> all = lines(list);
    ASSERT_GE(all.size(), 5u);
    EXPECT_EQ(all[1], t("140720"));
    EXPECT_EQ(all[2], t("140721", {"0"}));
    EXPECT_EQ(all[3], t("140722", {"0"}));
    // The description follows the totals directly: without soldiers the troop title, header and
    // rows are all left out.
    EXPECT_EQ(all[4], t("D_BARRACK"));
    // Training: speed and reduction 0 % without the effects.
    EXPECT_EQ(all[all.size() - 3], t("140728", {"0%"}));
    EXPECT_EQ(all[all.size() - 2], t("140729", {"0%"}));
    closePopup();

    // Soldiers are added first, so the missing sections below are due to the building type and not
    // to an empty army.
    GameUser::getInstance()->addBarrackDatas({soldiers(3, 10, 0, 1)});
    list = openBuilt(1, 100000);
    ASSERT_NE(list, nullptr);
    for (const std::string& line : lines(list)) {
        EXPECT_NE(line, t("140720"));
        EXPECT_NE(line, t("140727"));
    }
    EXPECT_TRUE(list->getSoldierData().empty());
}

TEST_F(BarrackSectionsTest, TheTrainingTimeSavedByASpeedBonus) {
    struct Case {
        double percent;
        const char* speed;
        int reduction;
    };
    // The reduction is percent / (100 + percent), cut to a whole number: 50 / 150 gives 33 and 100
    // / 200 gives 50. For 12.7 the speed text is cut to 12%, but the fraction still counts in the
    // reduction: 12.7 / 112.7 gives 11, where 12 / 112 would give 10. At -100 the divisor is zero,
    // and at -150 the plain quotient would be 300%, so both must give 0.
    for (const Case& c : {Case{50, "50%", 33}, Case{100, "100%", 50}, Case{12.7, "12%", 11}, Case{0, "0%", 0},
                          Case{-100, "-100%", 0}, Case{-150, "-150%", 0}}) {
        SCOPED_TRACE(c.percent);
        // The function is checked directly first and then through the list, so a failure shows
        // whether the sum or its display is at fault.
        EXPECT_EQ(NewBuildingDetailScrollLayer::trainingReduction(c.percent), c.reduction);
        setSpeed(c.percent);
        NewBuildingDetailScrollLayer* list = openBuilt(2, 100400);
        ASSERT_NE(list, nullptr);
        const std::vector<std::string> all = lines(list);
        // The training figures are counted from the end of the list, which holds however many
        // blocks stand above them.
        EXPECT_EQ(all[all.size() - 3], t("140728", {c.speed}));
        EXPECT_EQ(all[all.size() - 2], t("140729", {std::to_string(c.reduction) + "%"}));
        closePopup();
    }
}

}  // namespace
