// Joining a rally and reinforcing a team defence: each check refuses with its
// text, in the order tested, with an empty icon and the failure logged; a
// war that passes every check is accepted.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "LogCapture.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Data/Alliance/AllianceWarData.h"
#include "Data/GameUser.h"
#include "Logic/World/Validator/JoinTeamAttackValidator.h"
#include "Logic/World/Validator/ReinforceTeamDefenseValidator.h"

namespace {

// Runs two validators over tables of wars and compares the verdict, text, icon and log of each
// row. expectCases rebuilds the player's state for a row, hands its war to the validator, calls
// validate() and reads the result, where an empty expected text means acceptance. The rows follow
// the order of the checks, so a row that fails one check has passed those before it. Player and
// alliance data are shared singletons, so they are reset before each row and again after each
// test.
constexpr const char* kOwnAlliance = "al-1";

// The uid is the player id that expectCases sets. Status 0 with war 0 makes the idle march, status
// 1 with war 70 the busy one.
engine::ValueMap march(int id, int status, int warId) {
    return {{"id", id}, {"uid", "lord-1"}, {"status", status}, {"warid", warId}};
}

class TeamWarValidatorTest : public ::testing::Test {
protected:
    void TearDown() override {
        AllianceDataManager::getInstance()->setAllianceId("");
        GameUser::getInstance()->resetAllData();
    }
};

// A war of the type with both sides of the alliances and the troops given.
std::shared_ptr<AllianceWarData> war(int type, const std::string& attackers, const std::string& defenders,
                                     int total, int max) {
    auto w = std::make_shared<AllianceWarData>();
    // The busy march names this same id, which is what makes the player already a member of the
    // war.
    w->setId(70);
    w->setType(type);
    w->setAttackerAllianceId(attackers);
    w->setDefenderAllianceId(defenders);
    // Both sides get the same troop numbers, so a row's total and limit hold whichever side a
    // validator reads.
    w->setAttackerTroopsTotal(total);
    w->setAttackerTroopsMax(max);
    w->setDefenderTroopsTotal(total);
    w->setDefenderTroopsMax(max);
    return w;
}

struct Case {
    const char* what;
    std::shared_ptr<AllianceWarData> war;
    // The player's marches: an idle one, one busy in war 70.
    bool idleMarch;
    bool inWar;
    // "" accepts.
    const char* text;
};

// One validator serves all rows of a table, so whatever validate() writes has to be put back
// between rows.
void expectCases(TeamWarValidator& validator, const Case* cases, size_t count,
                 const std::string& ownAlliance = kOwnAlliance) {
    for (size_t i = 0; i < count; ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.what);
        // The player state's reset empties the alliance data too.
        GameUser::getInstance()->resetAllData();
        // Has to follow the reset, which would otherwise wipe the alliance id again.
        AllianceDataManager::getInstance()->setAllianceId(ownAlliance);
        GameUser::getInstance()->setId("lord-1");
        if (c.idleMarch) GameUser::getInstance()->addMarchQueue(march(1, 0, 0));
        if (c.inWar) GameUser::getInstance()->addMarchQueue(march(2, 1, 70));
        // Text left by the refusal before could otherwise pass for this row's.
        validator.setText("");
        // A non-empty icon beforehand shows that the refusal itself empties it.
        validator.setIcon("before");
        validator.setAllianceWarData(c.war);
        EXPECT_EQ(validator.getAllianceWarData(), c.war);
        LogCapture log;
        const bool passed = validator.validate();
        EXPECT_EQ(passed, std::string(c.text).empty());
        // For an accepted war neither text, icon nor log is checked.
        if (passed) continue;
        EXPECT_EQ(validator.getText(), c.text);
        EXPECT_EQ(validator.getIcon(), "");
        // The two spaces after "icon" are the gap around the empty icon.
        EXPECT_TRUE(log.contains(std::string("error: icon  text ") + c.text));
    }
}

}  // namespace

TEST_F(TeamWarValidatorTest, JoiningARallyChecksInOrder) {
    // A rally is matched by its attacker side: with al-2 attacking, the player's own alliance as
    // defender does not help. The row already in the war has no idle march either, yet gets the
    // same-war text, so that check comes first. The limit is exclusive: 10 of 10 is refused, 9 of
    // 10 accepted.
    const Case cases[] = {
        {"no war", nullptr, true, false, "war data invalid"},
        {"a team defence", war(4, kOwnAlliance, kOwnAlliance, 0, 10), true, false, "war data type invalid"},
        {"a team attack under way", war(3, kOwnAlliance, "", 0, 10), true, false, "war data type invalid"},
        {"another alliance's rally", war(2, "al-2", kOwnAlliance, 0, 10), true, false, "not same alliance"},
        {"already in it, no idle march", war(2, kOwnAlliance, "", 0, 10), false, true, "has join the same war"},
        {"no idle march", war(2, kOwnAlliance, "", 0, 10), false, false, "W101001"},
        {"full", war(2, kOwnAlliance, "", 10, 10), true, false, "reaches team attack troop max"},
        {"room left", war(2, kOwnAlliance, "", 9, 10), true, false, ""},
    };
    JoinTeamAttackValidator validator;
    expectCases(validator, cases, sizeof(cases) / sizeof(cases[0]));
}

TEST_F(TeamWarValidatorTest, ReinforcingATeamDefenceChecksInOrder) {
    // Here the defender side decides, so the player's alliance as attacker is refused against
    // al-2. The member of war 70 is refused although an idle march is free. Troops above the
    // limit, 12 of 10, count as full just like an exact match.
    const Case cases[] = {
        {"no war", nullptr, true, false, "war data invalid"},
        {"a rally", war(2, kOwnAlliance, kOwnAlliance, 0, 10), true, false, "war data type invalid"},
        {"another alliance's defence", war(5, kOwnAlliance, "al-2", 0, 10), true, false, "not same alliance"},
        {"already in it", war(6, "", kOwnAlliance, 0, 10), true, true, "has join the same war"},
        {"no idle march", war(4, "", kOwnAlliance, 0, 10), false, false, "W101001"},
        {"full", war(4, "", kOwnAlliance, 12, 10), true, false, "reaches team defense troop max"},
        {"type 4", war(4, "", kOwnAlliance, 0, 10), true, false, ""},
        {"type 5", war(5, "", kOwnAlliance, 0, 10), true, false, ""},
        {"type 6", war(6, "", kOwnAlliance, 9, 10), true, false, ""},
    };
    ReinforceTeamDefenseValidator validator;
    expectCases(validator, cases, sizeof(cases) / sizeof(cases[0]));
}

TEST_F(TeamWarValidatorTest, APlayerWithoutAllianceJoinsNoWarEvenOfAnEmptyAllianceId) {
    // Both ids are empty and therefore equal, so a plain comparison would let the player in; the
    // refusal shows that an empty id matches nothing.
    const Case cases[] = {
        {"rally without alliance ids", war(2, "", "", 0, 10), true, false, "not same alliance"},
    };
    JoinTeamAttackValidator join;
    // The empty last argument replaces kOwnAlliance as the player's alliance.
    expectCases(join, cases, 1, "");
    const Case defence[] = {
        {"defence without alliance ids", war(4, "", "", 0, 10), true, false, "not same alliance"},
    };
    ReinforceTeamDefenseValidator reinforce;
    expectCases(reinforce, defence, 1, "");
}
