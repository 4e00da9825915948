// The team-war checks: joining a rally, reinforcing a team defence,
// disbanding, recalling from and unlocking a slot of a rally. Each check
// refuses with its text, in the order tested, with an empty icon and the
// failure logged; a war that passes every check is accepted.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "LogCapture.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Data/Alliance/AllianceWarData.h"
#include "Data/GameUser.h"
#include "Logic/Alliance/Validator/CreateTeamAttackValidator.h"
#include "Logic/Alliance/Validator/DismissTeamAttackValidator.h"
#include "Logic/Alliance/Validator/JoinTeamAttackValidator.h"
#include "Logic/Alliance/Validator/RecallTeamAttackValidator.h"
#include "Logic/Alliance/Validator/ReinforceTeamDefenseValidator.h"
#include "Logic/Alliance/Validator/UnlockTeamAttackValidator.h"

namespace {

// The player's alliance; the tables put it on the attacking or defending side to make a war the
// player's own or not.
constexpr const char* kOwnAlliance = "al-1";

// A march of player lord-1. Status 0 is idle and 1 busy, and a warId of 0 ties it to no war. The
// march type stays 0 where a check does not depend on it.
engine::ValueMap march(int id, int status, int warId, int marchType = 0) {
    return {{"id", id}, {"uid", "lord-1"}, {"status", status}, {"warid", warId}, {"march_type", marchType}};
}

// A rally leader's and a rally member's march types.
constexpr int kLeaderMarch = 16;
// The disbanding and recall tests swap these two types: the one that passes the first check is
// refused by the second.
constexpr int kMemberMarch = 15;

// There is no SetUp: every row needs its own player state, so the loops build it and only the
// cleaning up is shared.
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
    // Must match the 70 given to march() by the case loops; otherwise the player would not count
    // as being in the war.
    w->setId(70);
    w->setType(type);
    w->setAttackerAllianceId(attackers);
    w->setDefenderAllianceId(defenders);
    // Both sides get the same figures, so one pair of numbers serves the rally checks on the
    // attackers and the defence checks on the defenders.
    w->setAttackerTroopsTotal(total);
    w->setAttackerTroopsMax(max);
    w->setDefenderTroopsTotal(total);
    w->setDefenderTroopsMax(max);
    return w;
}

// One row for the joining and reinforcing checks. A row may carry several faults; the text then
// names the one that must be found first.
struct Case {
    const char* what;
    std::shared_ptr<AllianceWarData> war;
    // The player's marches: an idle one, one busy in war 70.
    bool idleMarch;
    // Adds march 2, busy in war 70. It is independent of idleMarch, so a row can have both
    // marches, either or neither.
    bool inWar;
    // "" accepts.
    const char* text;
};

// Works through the base class, so one loop serves both validators. The validator is reused for
// all rows, hence its text and icon are set anew each time. ownAlliance can be passed empty to
// test a player without an alliance.
void expectCases(TeamWarValidator& validator, const Case* cases, size_t count,
                 const std::string& ownAlliance = kOwnAlliance) {
    for (size_t i = 0; i < count; ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.what);
        // The player state's reset empties the alliance data too.
        GameUser::getInstance()->resetAllData();
        // Set after the reset, not before: an id wiped by it would make the later rows fail on the
        // alliance check.
        AllianceDataManager::getInstance()->setAllianceId(ownAlliance);
        GameUser::getInstance()->setId("lord-1");
        if (c.idleMarch) GameUser::getInstance()->addMarchQueue(march(1, 0, 0));
        if (c.inWar) GameUser::getInstance()->addMarchQueue(march(2, 1, 70));
        // A passing row may follow a refused one, whose text would otherwise still be held.
        validator.setText("");
        validator.setIcon("before");
        validator.setAllianceWarData(c.war);
        EXPECT_EQ(validator.getAllianceWarData(), c.war);
        LogCapture log;
        const bool passed = validator.validate();
        // The expected result is derived from the text, so a row cannot ask for a pass and a
        // refusal text at once.
        EXPECT_EQ(passed, std::string(c.text).empty());
        if (passed) continue;
        EXPECT_EQ(validator.getText(), c.text);
        EXPECT_EQ(validator.getIcon(), "");
        EXPECT_TRUE(log.contains(std::string("error: icon  text ") + c.text));
    }
}

}  // namespace

// The row that is already in the rally has no idle march either, so membership must be tested
// before the queue. Room is tested on the attackers: 10 of 10 is full and 9 of 10 passes. In the
// other alliance's rally the player's alliance is the defender, which does not help.
TEST_F(TeamWarValidatorTest, JoiningARallyChecksInOrder) {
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

// The rally row names the player's alliance on both sides, so its type alone refuses it. Here the
// defender's side must match: attacking in a type 5 war gives "not same alliance". Troops of 12
// against a maximum of 10 count as full, so the room check must cover totals above the maximum
// too.
TEST_F(TeamWarValidatorTest, ReinforcingATeamDefenceChecksInOrder) {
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

// The player's id and the war's are both empty and therefore equal, so comparing them is not
// enough: an empty own id has to be refused by itself. The idle march and free room leave no other
// reason to refuse.
TEST_F(TeamWarValidatorTest, APlayerWithoutAllianceJoinsNoWarEvenOfAnEmptyAllianceId) {
    const Case cases[] = {
        {"rally without alliance ids", war(2, "", "", 0, 10), true, false, "not same alliance"},
    };
    JoinTeamAttackValidator join;
    expectCases(join, cases, 1, "");
    const Case defence[] = {
        {"defence without alliance ids", war(4, "", "", 0, 10), true, false, "not same alliance"},
    };
    ReinforceTeamDefenseValidator reinforce;
    expectCases(reinforce, defence, 1, "");
}

namespace {

// The player's march in war 70 as the disbanding and recall checks see it.
struct OwnMarchCase {
    const char* what;
    std::shared_ptr<AllianceWarData> war;
    // False leaves the player with just the idle march 1; status then has no effect.
    bool inWar;
    int status;
    // Given to both marches, so the idle march 1 looks like a leader's or member's too, and a
    // check that picked it by type alone would be caught.
    int marchType;
    // "" accepts.
    const char* text;
};

// Unlike expectCases, this adds an idle march for each row and lets the row choose the status and
// type of the march in war 70. The validator is reused, so its text is cleared before each row.
void expectOwnMarchCases(TeamWarValidator& validator, const OwnMarchCase* cases, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        const OwnMarchCase& c = cases[i];
        SCOPED_TRACE(c.what);
        GameUser::getInstance()->resetAllData();
        AllianceDataManager::getInstance()->setAllianceId(kOwnAlliance);
        GameUser::getInstance()->setId("lord-1");
        // An idle march elsewhere never stands in for the march in the war.
        GameUser::getInstance()->addMarchQueue(march(1, 0, 0, c.marchType));
        if (c.inWar) GameUser::getInstance()->addMarchQueue(march(2, c.status, 70, c.marchType));
        validator.setText("");
        validator.setAllianceWarData(c.war);
        LogCapture log;
        const bool passed = validator.validate();
        EXPECT_EQ(passed, std::string(c.text).empty());
        if (passed) {
            // Shows that a pass writes no text, since the text was cleared above.
            EXPECT_EQ(validator.getText(), "");
            continue;
        }
        EXPECT_EQ(validator.getText(), c.text);
        EXPECT_EQ(validator.getIcon(), "");
        EXPECT_TRUE(log.contains(std::string("error: icon  text ") + c.text));
    }
}

}  // namespace

// Being in the rally is not enough: the march must be busy and of the leader's type. An idle
// leader's march gives the status text and a busy member's march the leader text. The passing
// rally is full at 10 of 10, so room plays no part in disbanding.
TEST_F(TeamWarValidatorTest, DisbandingARallyNeedsTheLeadersBusyMarchInIt) {
    const OwnMarchCase cases[] = {
        {"no war", nullptr, true, 1, kLeaderMarch, "war data invalid"},
        {"a team attack", war(3, kOwnAlliance, "", 0, 10), true, 1, kLeaderMarch, "war data type invalid"},
        {"a team defence", war(4, kOwnAlliance, kOwnAlliance, 0, 10), true, 1, kLeaderMarch,
         "war data type invalid"},
        {"defending against the rally", war(2, "al-2", kOwnAlliance, 0, 10), true, 1, kLeaderMarch,
         "not same alliance"},
        {"no march in it", war(2, kOwnAlliance, "", 0, 10), false, 1, kLeaderMarch, "not join the same war"},
        {"its march idle", war(2, kOwnAlliance, "", 0, 10), true, 0, kLeaderMarch, "queue status invalid"},
        {"a member's march", war(2, kOwnAlliance, "", 0, 10), true, 1, kMemberMarch, "not team leader"},
        {"the leader", war(2, kOwnAlliance, "", 10, 10), true, 1, kLeaderMarch, ""},
    };
    DismissTeamAttackValidator validator;
    expectOwnMarchCases(validator, cases, sizeof(cases) / sizeof(cases[0]));
}

// The mirror of disbanding: with the same busy march in the same rally, type 15 passes and type 16
// is refused. The checks before the march type give the same texts in both tests.
TEST_F(TeamWarValidatorTest, RecallingFromARallyNeedsAMembersBusyMarchInIt) {
    const OwnMarchCase cases[] = {
        {"no war", nullptr, true, 1, kMemberMarch, "war data invalid"},
        {"a team attack", war(3, kOwnAlliance, "", 0, 10), true, 1, kMemberMarch, "war data type invalid"},
        {"another alliance's rally", war(2, "al-2", "", 0, 10), true, 1, kMemberMarch, "not same alliance"},
        {"no march in it", war(2, kOwnAlliance, "", 0, 10), false, 1, kMemberMarch, "not join the same war"},
        {"its march idle", war(2, kOwnAlliance, "", 0, 10), true, 0, kMemberMarch, "queue status invalid"},
        {"the leader's march", war(2, kOwnAlliance, "", 0, 10), true, 1, kLeaderMarch, "not team member"},
        {"a member", war(2, kOwnAlliance, "", 0, 10), true, 1, kMemberMarch, ""},
    };
    RecallTeamAttackValidator validator;
    expectOwnMarchCases(validator, cases, sizeof(cases) / sizeof(cases[0]));
}

// Has its own loop because the outcome hangs on an item and a count instead of marches: no march
// is added, and the passing rows need none.
TEST_F(TeamWarValidatorTest, UnlockingASlotNeedsTheAlliancesRallyAndAHeldItem) {
    struct UnlockCase {
        const char* what;
        std::shared_ptr<AllianceWarData> war;
        // The quantity of item 9001 the player holds; 0 holds no stack.
        int held;
        // The count asked for, separate from the quantity held. 0 and -1 are refused even with 5
        // held.
        int count;
        const char* text;
    };
    // The last two rows mark what is not checked: a full rally, 10 of 10, can be unlocked, and a
    // count of 3 passes with 1 held. A held stack and a count above 0 are what the check asks for.
    const UnlockCase cases[] = {
        {"no war", nullptr, 5, 1, "war data invalid"},
        {"a team defence", war(5, kOwnAlliance, kOwnAlliance, 0, 10), 5, 1, "war data type invalid"},
        {"a team attack", war(3, kOwnAlliance, "", 0, 10), 5, 1, "war data type invalid"},
        {"another alliance's rally", war(2, "al-2", kOwnAlliance, 0, 10), 5, 1, "not same alliance"},
        {"no stack of the item", war(2, kOwnAlliance, "", 0, 10), 0, 1, "not enough item"},
        {"a count of 0", war(2, kOwnAlliance, "", 0, 10), 5, 0, "not enough item"},
        {"a negative count", war(2, kOwnAlliance, "", 0, 10), 5, -1, "not enough item"},
        {"one item", war(2, kOwnAlliance, "", 10, 10), 5, 1, ""},
        {"more than held", war(2, kOwnAlliance, "", 0, 10), 1, 3, ""},
    };
    for (const UnlockCase& c : cases) {
        SCOPED_TRACE(c.what);
        GameUser::getInstance()->resetAllData();
        AllianceDataManager::getInstance()->setAllianceId(kOwnAlliance);
        // For 0 no item is added at all, so that row tests a missing stack rather than a stack of
        // quantity 0.
        if (c.held > 0)
            GameUser::getInstance()->addItem({{"id", 1}, {"uid", "lord-1"}, {"item_id", 9001}, {"item_nums", c.held}});
        // New for each row, so its text starts empty and can be compared after a pass as well as
        // after a refusal.
        UnlockTeamAttackValidator validator;
        validator.setAllianceWarData(c.war);
        validator.setItemId(9001);
        validator.setItemCount(c.count);
        EXPECT_EQ(validator.getItemId(), 9001);
        EXPECT_EQ(validator.getItemCount(), c.count);
        LogCapture log;
        const bool passed = validator.validate();
        EXPECT_EQ(passed, std::string(c.text).empty());
        EXPECT_EQ(validator.getText(), c.text);
        if (!passed) {
            EXPECT_TRUE(log.contains(std::string("error: icon  text ") + c.text));
        }
    }
}

// No player, alliance or war is set up, and the ids include 0 and a negative one; each must pass
// with no text, and the validator must keep the id as given.
TEST_F(TeamWarValidatorTest, StartingARallyIsNotCheckedOnTheDevice) {
    for (int warId : {0, -1, 70}) {
        CreateTeamAttackValidator validator;
        validator.setWarId(warId);
        EXPECT_EQ(validator.getWarId(), warId);
        EXPECT_TRUE(validator.validate());
        EXPECT_EQ(validator.getText(), "");
    }
}
