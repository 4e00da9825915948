// The check before reinforcing a team defence: each failure in its order,
// with its text, and a war that passes.
#include "Logic/Alliance/Validator/ReinforceTeamDefenseValidator.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Data/Alliance/AllianceDataManager.h"
#include "Data/Alliance/AllianceWarData.h"
#include "Data/GameUser.h"
#include "base/Value.h"

namespace {

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

class ReinforceTeamDefenseValidatorTest : public ::testing::Test {
protected:
    // Builds the state in which defence() passes: player u1, alliance a1 and one idle march. The
    // table test also calls it by hand before each row.
    void SetUp() override {
        GameUser::getInstance()->resetAllData();
        GameUser::getInstance()->setId("u1");
        // Status 0 is an idle march. Its id, 5, matters: the row without an idle queue adds a
        // march under the same id to take its place.
        GameUser::getInstance()->addMarchQueue({{"id", 5}, {"uid", "u1"}, {"status", 0}});
        AllianceDataManager::getInstance()->setAllianceId("a1");
    }
    void TearDown() override {
        GameUser::getInstance()->resetAllData();
        AllianceDataManager::getInstance()->setAllianceId("");
    }
    // A defence of alliance a1 with room for more troops.
    static std::shared_ptr<AllianceWarData> defence() {
        // The war's id is 40, the "warid" that the march of the joined-war row carries.
        auto war = std::make_shared<AllianceWarData>(40);
        war->setType(4);
        war->setDefenderAllianceId("a1");
        war->setDefenderTroopsTotal(900);
        war->setDefenderTroopsMax(1000);
        return war;
    }
};

struct ValidatorCase {
    const char* what;
    // A function rather than a finished war, because some rows also change the player's marches.
    // That change must happen after the row's SetUp, which would otherwise wipe it.
    std::function<std::shared_ptr<AllianceWarData>()> war;
    // The failure text; empty when the war passes.
    std::string text;
};

TEST_F(ReinforceTeamDefenseValidatorTest, EachFailureGivesItsTextInTheOrderOfTheChecks) {
    // Turns a change into a war maker: it starts from the passing defence and applies the change
    // to it. The inner lambda copies the change, since it is called long after the reference
    // passed in has ended.
    const auto with = [](const std::function<void(AllianceWarData&)>& change) {
        return [change] {
            std::shared_ptr<AllianceWarData> war = defence();
            change(*war);
            return war;
        };
    };
    const std::vector<ValidatorCase> cases = {
        {"a defence with room", defence, ""},
        {"each defence kind", with([](AllianceWarData& w) { w.setType(6); }), ""},
        {"no war", [] { return std::shared_ptr<AllianceWarData>(); }, "war data invalid"},
        {"a rally, also of another alliance", with([](AllianceWarData& w) {
             // Two faults at once, type and alliance: the type text must win, which fixes the
             // order of those two checks.
             w.setType(2);
             w.setDefenderAllianceId("a2");
         }),
         "war data type invalid"},
        {"another alliance's, also when full", with([](AllianceWarData& w) {
             // Also full, at 1000 of 1000, so the alliance check must come before the room check.
             w.setDefenderAllianceId("a2");
             w.setDefenderTroopsTotal(1000);
         }),
         "not same alliance"},
        {"the player's march is in it", with([](AllianceWarData& w) {
             // A second, busy march in war 40; the idle march 5 stays. The war is full as well, so
             // having joined must be reported before the lack of room.
             GameUser::getInstance()->addMarchQueue({{"id", 6}, {"uid", "u1"}, {"status", 1}, {"warid", 40}});
             w.setDefenderTroopsTotal(1000);
         }),
         "has join the same war"},
        {"the player is among its defenders", with([](AllianceWarData& w) {
             // The player has no march in the war here, so the match has to come from the uid "u1"
             // in the list of defenders.
             w.setDefenderAllianceMembers({AllianceWarMemberInfo{1, "u1", "me"}});
         }),
         "has join the same war"},
        {"no idle queue", with([](AllianceWarData&) {
             // Same id as the idle march from SetUp, now with status 1; it has to replace that
             // march for no idle one to remain.
             GameUser::getInstance()->addMarchQueue({{"id", 5}, {"uid", "u1"}, {"status", 1}});
         }),
         "W101001"},
        {"full", with([](AllianceWarData& w) { w.setDefenderTroopsTotal(1000); }), "reaches team defense troop max"},
    };
    for (const ValidatorCase& c : cases) {
        SCOPED_TRACE(c.what);
        // GoogleTest runs SetUp once for the whole test, so each row resets the state itself,
        // before c.war() builds its war.
        SetUp();
        ReinforceTeamDefenseValidator validator;
        EXPECT_EQ(validator.getAllianceWarData(), nullptr);
        validator.setAllianceWarData(c.war());
        EXPECT_EQ(validator.validate(), c.text.empty());
        EXPECT_EQ(validator.getText(), c.text);
        EXPECT_EQ(validator.getIcon(), "");
    }
    // Without the player's alliance no defence is the player's.
    AllianceDataManager::getInstance()->setAllianceId("");
    // The defence still belongs to a1 while the player's alliance id is now empty, so the two ids
    // differ.
    ReinforceTeamDefenseValidator validator;
    validator.setAllianceWarData(defence());
    EXPECT_FALSE(validator.validate());
    EXPECT_EQ(validator.getText(), "not same alliance");
}

}  // namespace
