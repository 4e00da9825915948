// The alliance war record read from the server's war maps, and the war map of
// the alliance data: defaults, member lists and slots that keep their content
// when their key is absent, the side the player's alliance is on, and the
// writers of the war list and of the pushes.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "Data/Alliance/AllianceDataManager.h"
#include "Data/Alliance/AllianceWarData.h"
#include "Data/GameUser.h"
#include "base/Value.h"

namespace {

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

// Both singletons outlive a test, so the fixture resets them on each side of every test. The ids
// set here, alliance "a1", player "7" and world server 12, are what the tests below compare with
// when they ask for the player's side, his part in a rally or the default server.
class AllianceWarDataTest : public ::testing::Test {
protected:
    // The resets come first because resetAllData() also ends the alliance membership; an id set
    // before it would be lost.
    void SetUp() override {
        AllianceDataManager::getInstance()->resetAllData();
        AllianceDataManager::getInstance()->setAllianceId("a1");
        GameUser::getInstance()->setId("7");
        GameUser::getInstance()->setWorldServerId(12);
    }
    // Resets the alliance data and the user, so tests outside this fixture do not start with
    // alliance "a1" or player "7".
    void TearDown() override {
        AllianceDataManager::getInstance()->resetAllData();
        GameUser::getInstance()->resetAllData();
    }
    // Builds the smallest war map the store accepts: an id to file it under and an attacking
    // alliance that decides its side. The cast names one Value constructor, whichever integer type
    // int64_t stands for on the platform.
    static ValueMap war(int id, const std::string& attacker, int64_t end = 2000) {
        return {{"id", id}, {"att_alliance_id", attacker}, {"endtime", Value(static_cast<long long>(end))}};
    }
    // Collects the keys into an ordered set, so a comparison does not depend on how the war map
    // orders its entries.
    static std::set<int> ids(const AllianceDataManager::WarMap& wars) {
        std::set<int> out;
        for (const auto& e : wars) out.insert(e.first);
        return out;
    }
    static AllianceDataManager* store() { return AllianceDataManager::getInstance(); }
};

// Without server ids both ends fall back to world server 12 of the fixture. The end position comes
// from "x" and "y", the start position from "start_x", and numbers sent as text are converted: "5"
// gives 5.
TEST_F(AllianceWarDataTest, AMapWithoutServerIdsTakesThePlayersWorldServerForBothEnds) {
    AllianceWarData record;
    record.fromValueMap({{"id", 3}, {"x", 100}, {"y", 200}, {"start_x", "5"}, {"starttime", "1700000000000"}});
    EXPECT_EQ(record.getStartServerId(), 12);
    EXPECT_EQ(record.getEndServerId(), 12);
    EXPECT_EQ(record.getEndX(), 100);
    EXPECT_EQ(record.getStartX(), 5);
    EXPECT_EQ(record.getStartTime(), 1700000000000);
    // The second map names both servers, so the player's server no longer counts:
    // "start_server_id" gives the start and plain "server_id" the end.
    record.fromValueMap({{"id", 3}, {"start_server_id", 4}, {"server_id", 9}});
    EXPECT_EQ(record.getStartServerId(), 4);
    EXPECT_EQ(record.getEndServerId(), 9);
    // Scalars absent from a later map fall back to their defaults.
    EXPECT_EQ(record.getEndX(), 0);
    EXPECT_EQ(record.getStartTime(), 0);
}

// Status and state are different scales: -1 becomes state 0 (locked), 0 becomes 1 and 3 becomes 2.
// A status of -2 adds no slot, so the slots behind it move up by one.
TEST_F(AllianceWarDataTest, SlotsFollowTheirStatusAndAStatusBelowMinusOneLeavesNoPlace) {
    AllianceWarData record;
    ValueVector slots{Value(ValueMap{{"status", -1}}), Value(ValueMap{{"status", 0}}),
                      Value(ValueMap{{"status", 3}, {"uid", "u9"}, {"nickname", "Ann"}}),
                      Value(ValueMap{{"status", -2}}), Value(ValueMap{})};
    record.fromValueMap({{"id", 1}, {"slots", Value(slots)}});
    // Five elements give four slots. The empty map is element 4 of the list but ends up as slot 3,
    // because the element with status -2 before it was dropped.
    ASSERT_EQ(record.getSlots().size(), 4u);
    EXPECT_EQ(record.getSlot(0)->state, 0);
    EXPECT_EQ(record.getSlot(1)->state, 1);
    EXPECT_EQ(record.getSlot(2)->state, 2);
    EXPECT_EQ(record.getSlot(2)->uid, "u9");
    EXPECT_EQ(record.getSlot(2)->nickname, "Ann");
    // A slot without "status" is locked.
    EXPECT_EQ(record.getSlot(3)->state, 0);
    // Outside the list: logged, and no slot at all (never a locked one that
    // would pass for the next to unlock).
    EXPECT_FALSE(record.getSlot(4).has_value());
    // A negative index must be caught as well; converted to an unsigned size it would be a huge
    // position.
    EXPECT_FALSE(record.getSlot(-1).has_value());
}

// A map without a member list leaves the stored list alone, while a total without its key goes
// back to 0. Code that reads a partial map must therefore not expect the list and its total to
// match.
TEST_F(AllianceWarDataTest, MemberListsStayWhenTheirKeyIsAbsentWhileTheTotalsReset) {
    AllianceWarData record;
    // The uid is a number here but is stored as the text "7", which equals the player's id. That
    // makes him a member on both sides as long as "leader" leads the attack.
    ValueVector members{Value(ValueMap{{"uid", 7}, {"nickname", "Me"}, {"head", 2}})};
    record.fromValueMap({{"id", 1}, {"att_uid", "leader"}, {"att_alliance_members", Value(members)},
                         {"def_alliance_members", Value(members)}, {"att_troops_total", 50}});
    ASSERT_EQ(record.getAttackerAllianceMembers().size(), 1u);
    EXPECT_EQ(record.getAttackerAllianceMembers()[0].uid, "7");
    EXPECT_TRUE(record.isAttackMember());
    EXPECT_TRUE(record.isDefenseMember());
    // Only the leader changes. The list still holds uid "7", so the checks below show that leading
    // the rally outweighs being listed in it.
    record.fromValueMap({{"id", 1}, {"att_uid", "7"}});
    EXPECT_EQ(record.getAttackerAllianceMembers().size(), 1u);
    EXPECT_EQ(record.getAttackerTroopsTotal(), 0);
    // The leader is no member of his own rally.
    EXPECT_TRUE(record.isAttackLeader());
    EXPECT_FALSE(record.isAttackMember());
}

// A key of the wrong type is not treated like an absent one: it empties its list or sets its
// scalar to the default, whereas an absent key leaves a list as it was.
TEST_F(AllianceWarDataTest, WronglyTypedKeysGiveDefaultsAndEmptyLists) {
    const ValueVector one{Value(ValueMap{{"uid", "u1"}})};
    const ValueVector slot{Value(ValueMap{{"status", 0}})};
    struct Case {
        const char* name;
        ValueMap map;
        std::size_t attackers, defenders, slots;
        int type;
        std::string attackerId;
    };
    // Each expected size is 0 where the key is present but no list, and 1 where the key is absent
    // or one usable element remains. In the second case {1, {"uid": "u2"}} gives one attacker, and
    // the three slot elements give one slot.
    const Case cases[] = {
        {"member lists and slots that are no lists",
         {{"att_alliance_members", "u1"}, {"def_alliance_members", ValueMap{{"uid", "u1"}}}, {"slots", 3}}, 0, 0, 0,
         0, ""},
        {"list elements that are no maps",
         {{"att_alliance_members", ValueVector{Value(1), Value(ValueMap{{"uid", "u2"}})}},
          {"slots", ValueVector{Value("x"), Value(ValueVector{}), Value(ValueMap{{"status", 1}})}}},
         1, 1, 1, 0, ""},
        {"scalars given as containers",
         {{"type", ValueMap{}}, {"att_alliance_id", ValueVector{}}, {"starttime", ValueMap{}}}, 1, 1, 1, 0, ""},
        {"numbers as texts", {{"type", "2"}, {"att_alliance_id", 55}}, 1, 1, 1, 2, "55"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AllianceWarData record;
        // Fills all three lists with one element first, so a kept list (1) can be told from an
        // emptied one (0).
        record.fromValueMap({{"att_alliance_members", one}, {"def_alliance_members", one}, {"slots", slot}});
        record.fromValueMap(c.map);
        EXPECT_EQ(record.getAttackerAllianceMembers().size(), c.attackers);
        EXPECT_EQ(record.getDefenderAllianceMembers().size(), c.defenders);
        EXPECT_EQ(record.getSlots().size(), c.slots);
        EXPECT_EQ(record.getType(), c.type);
        EXPECT_EQ(record.getAttackerAllianceId(), c.attackerId);
        EXPECT_EQ(record.getStartTime(), 0);
    }
}

// The type alone answers the four questions, and the answers overlap: type 4 is a defence and also
// concerns a rally, while types 5 and 6 are defences only. Type 7 stands for a value outside these
// groups and answers no to all of them.
TEST_F(AllianceWarDataTest, WarTypesAndSides) {
    struct Case {
        int type;
        bool rally, attack, defence, aboutRally;
    };
    for (const Case& c : {Case{2, true, false, false, true}, Case{3, false, true, false, false},
                          Case{4, false, false, true, true}, Case{5, false, false, true, false},
                          Case{6, false, false, true, false}, Case{7, false, false, false, false}}) {
        SCOPED_TRACE(c.type);
        AllianceWarData record;
        record.fromValueMap({{"id", 1}, {"type", c.type}});
        EXPECT_EQ(record.isTeamRally(), c.rally);
        EXPECT_EQ(record.isTeamAttack(), c.attack);
        EXPECT_EQ(record.isTeamDefense(), c.defence);
        EXPECT_EQ(record.isAboutRally(), c.aboutRally);
    }
    AllianceWarData ours;
    ours.fromValueMap(war(1, "a1"));
    EXPECT_EQ(ours.getWarTag(), WAR_TAG_ATTACK);
    // Alliance "a1" is on neither side of this war, and the tag is still the defence one.
    AllianceWarData theirs;
    theirs.fromValueMap({{"id", 2}, {"att_alliance_id", "a2"}, {"def_alliance_id", "a3"}});
    EXPECT_EQ(theirs.getWarTag(), WAR_TAG_DEFENCE);
}

// The tag has two values only, so everything that is not an attack by the player's alliance counts
// as defence, even a war between two strangers. Ids are compared as exact text: "A1" is not "a1".
TEST_F(AllianceWarDataTest, TheWarTagIsAttackOnlyWhenThePlayersAllianceAttacks) {
    struct Case {
        const char* name;
        ValueMap map;
        WarTag tag;
        bool attackLeader, defenseLeader;
    };
    // The leader flags depend on "att_uid" and "def_uid", not on the tag alone: in the second case
    // the alliance attacks but the player does not lead. The number 7 in "def_uid" matches the
    // player's id "7" after conversion to text.
    const Case cases[] = {
        {"our rally led by the player", {{"att_alliance_id", "a1"}, {"att_uid", "7"}}, WAR_TAG_ATTACK, true, false},
        {"our rally", {{"att_alliance_id", "a1"}, {"def_alliance_id", "a2"}}, WAR_TAG_ATTACK, false, false},
        {"a rally against the player",
         {{"att_alliance_id", "a2"}, {"def_alliance_id", "a1"}, {"def_uid", 7}}, WAR_TAG_DEFENCE, false, true},
        {"neither side ours", {{"att_alliance_id", "a2"}, {"def_alliance_id", "a3"}}, WAR_TAG_DEFENCE, false, false},
        {"an attacker id of another case", {{"att_alliance_id", "A1"}}, WAR_TAG_DEFENCE, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AllianceWarData record;
        record.fromValueMap(c.map);
        EXPECT_EQ(record.getWarTag(), c.tag);
        // isAttacker() has to agree with the tag in every case, so callers may use either.
        EXPECT_EQ(record.isAttacker(), c.tag == WAR_TAG_ATTACK);
        EXPECT_EQ(record.isAttackLeader(), c.attackLeader);
        EXPECT_EQ(record.isDefenseLeader(), c.defenseLeader);
    }
}

// A list is the full set of wars: war 9 is gone afterwards because the new list does not name it.
// Elements that are no maps, or maps without an id, are skipped without stopping the rest.
TEST_F(AllianceWarDataTest, AWarListReplacesTheStoredWarsWhileAnOlderCopyKeepsItsOwn) {
    store()->addAllianceWarData(war(9, "a1"));
    // Holds the shared map across the replacement. It still contains war 9 afterwards, so the
    // store must put a new map in place instead of clearing the old one under its holders.
    const std::shared_ptr<AllianceDataManager::WarMap> before = store()->getAllianceWarDatas();
    store()->addAllianceWarDatas({Value(war(1, "a1")), Value(war(2, "a2")), Value("not a war"), Value(ValueMap{})});
    EXPECT_EQ(ids(*store()->getAllianceWarDatas()), (std::set<int>{1, 2}));
    EXPECT_EQ(ids(*before), (std::set<int>{9}));
    // Wars 1 and 2 are split by attacker: "a1" is the player's alliance, so war 1 is an attack,
    // and war 2 of "a2" falls to the defence side.
    EXPECT_EQ(ids(store()->getAllianceWarDatas(WAR_TAG_ATTACK)), (std::set<int>{1}));
    EXPECT_EQ(ids(store()->getAllianceWarDatas(WAR_TAG_DEFENCE)), (std::set<int>{2}));
    // The side's map shares the stored records.
    store()->addAllianceWarData({{"id", 1}, {"att_alliance_id", "a1"}, {"att_troops_total", 80}});
    EXPECT_EQ(store()->getAllianceWarDatas(WAR_TAG_ATTACK).at(1)->getAttackerTroopsTotal(), 80);
}

// Adding creates a record, while updating only changes one that is already stored. An update
// arriving for a war that is not in the store therefore leaves nothing behind.
TEST_F(AllianceWarDataTest, AnUpdateNeverCreatesAWarAndRemovingAnUnknownOneChangesNothing) {
    store()->updateAllianceWarData(war(4, "a1"));
    EXPECT_EQ(store()->getAllianceWarData(4), nullptr);
    store()->addAllianceWarData(war(4, "a1"));
    ASSERT_NE(store()->getAllianceWarData(4), nullptr);
    // The same call that did nothing for an unknown id now reaches the stored war and sets its
    // type to 3.
    store()->updateAllianceWarData({{"id", 4}, {"att_alliance_id", "a1"}, {"type", 3}});
    EXPECT_EQ(store()->getAllianceWarData(4)->getType(), 3);
    store()->addAllianceWarData({{"type", 2}});  // no id: nothing
    store()->removeAllianceWarData(5);
    // Still one war: the map without an id added none, and removing the unknown id 5 did not touch
    // war 4.
    EXPECT_EQ(store()->getAllianceWarDatas()->size(), 1u);
    store()->removeAllianceWarData(4);
    EXPECT_TRUE(store()->getAllianceWarDatas()->empty());
    // The attack side must lose the war too, not only the full map.
    EXPECT_TRUE(store()->getAllianceWarDatas(WAR_TAG_ATTACK).empty());
}

}  // namespace

namespace {

// GameUser takes its membership from AllianceDataManager, so changing the alliance id alone
// changes the answer. This test has no fixture, hence the resets of both singletons at its start
// and end.
TEST(GameUserAllianceTest, MembershipFollowsTheAllianceData) {
    GameUser* user = GameUser::getInstance();
    AllianceDataManager* alliance = AllianceDataManager::getInstance();
    user->resetAllData();
    alliance->resetAllData();
    EXPECT_FALSE(user->isInAlliance());
    alliance->setAllianceId("a1");
    EXPECT_TRUE(user->isInAlliance());
    user->addTips({{"alliance_war_attack_nums", 3}});
    EXPECT_EQ(user->getAllianceWarAttackCount(), 3);
    // Leaving: the badges go with the membership.
    alliance->setAllianceId("");
    EXPECT_FALSE(user->isInAlliance());
    // The count reads 0 outside an alliance, although no new tips have arrived.
    EXPECT_EQ(user->getAllianceWarAttackCount(), 0);
    // The server's membership record brings it back.
    alliance->addMemberInfo({{"alliance_id", "a2"}});
    EXPECT_TRUE(user->isInAlliance());
    // The 3 is back without another addTips(), so leaving hid the stored count and did not erase
    // it.
    EXPECT_EQ(user->getAllianceWarAttackCount(), 3);
    alliance->resetAllData();
    EXPECT_FALSE(user->isInAlliance());
    user->resetAllData();
}

}  // namespace
