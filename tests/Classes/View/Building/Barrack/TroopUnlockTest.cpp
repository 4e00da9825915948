// Whether a unit may be trained, read against the player's own research as
// the research answers leave it.
#include <gtest/gtest.h>

#include <string>

#include "../../../Config/TableDatabaseFile.h"
#include "Config/ConfigController.h"
#include "Data/GameUser.h"
#include "View/Building/Barrack/TroopUnlock.h"
#include "base/Value.h"

namespace {

// Both tests share one rule table: unit 1001 has an empty need_science, and unit 1002 asks for
// research 5100 at level 2. The player's research lives in the GameUser singleton and outlasts a
// test, so it is emptied before and after each one.
class TroopUnlockTest : public ::testing::Test {
protected:
    void SetUp() override {
        TableDatabaseFile file;
        // The table must be written before loadConfig reads it. A failed write ends SetUp here, so
        // no rules are loaded from it.
        ASSERT_TRUE(file.write(R"(<?xml version="1.0" encoding="utf-8"?>
<database><table name="arms">
  <row id="1001" type="1" level="1" need_science="" need_building=""/>
  <row id="1002" type="1" level="2" need_science="5100;2" need_building=""/>
</table></database>)"));
        ConfigController::getInstance()->loadConfig();
        GameUser::getInstance()->getTechDatas().clear();
    }
    void TearDown() override {
        GameUser::getInstance()->getTechDatas().clear();
    }
};

TEST_F(TroopUnlockTest, TheResearchRequirementReadsThePlayersResearchedLevel) {
    struct Case {
        const char* research;  // the player's research levels
        int unit;
        bool met;
    };
    const Case cases[] = {
        {"none", 1001, true},  // needs no research
        {"none", 1002, false},
        {"level 1", 1002, false},
        {"level 2", 1002, true},
        {"level 3", 1002, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.research) + " for " + std::to_string(c.unit));
        GameUser* user = GameUser::getInstance();
        user->getTechDatas().clear();
        const std::string research = c.research;
        if (research != "none") {
            // The last character of the text is the level: "level 2" ends in '2', and '2' - '0'
            // gives 2. A new case must therefore keep to one digit.
            const int level = research.back() - '0';
            user->addTechDatas(engine::ValueMap{{"5100", engine::Value(level)}});
        }
        // Starts at -1, which no case expects, so the check passes only if the call writes the id:
        // 5100 for unit 1002 whether met or not, 0 for unit 1001.
        int researchId = -1;
        EXPECT_EQ(troop_unlock::isTrainingResearchOK(c.unit, &researchId), c.met);
        EXPECT_EQ(researchId, c.unit == 1002 ? 5100 : 0);
    }
}

// Each check reads the research as it is now: a later answer raises it, the
// reset takes it away.
TEST_F(TroopUnlockTest, TheRequirementFollowsTheResearchAsItChanges) {
    GameUser* user = GameUser::getInstance();
    EXPECT_FALSE(troop_unlock::isTrainingResearchOK(1002, nullptr));
    user->addTechDatas(engine::ValueMap{{"5100", engine::Value(1)}});
    EXPECT_FALSE(troop_unlock::isTrainingResearchOK(1002, nullptr));
    // Level 9 arrives under the key that already holds 1, so the newer level has to win for the
    // requirement of 2 to be met.
    user->addTechDatas(engine::ValueMap{{"5100", engine::Value(9)}});
    EXPECT_TRUE(troop_unlock::isTrainingResearchOK(1002, nullptr));
    user->getTechDatas().clear();
    EXPECT_FALSE(troop_unlock::isTrainingResearchOK(1002, nullptr));
}

}  // namespace
