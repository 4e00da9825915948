// The views of the fight reports: both sides of a battle, its loot and codes,
// the casualties and the monster attack with its held monster description.

#include "Data/Mail/View/BattleReport.h"

#include <gtest/gtest.h>

#include <vector>

#include "Config/World/MonsterDesc.h"
#include "MailViewFixture.h"

namespace {

using Side = BattleReport::BattlePlayerInfo;

// Sends JSON parameters through wireMail into the battle, casualty and monster views and compares
// what their getters return. The views differ in what they keep: a battle side is a new record on
// each call, the casualty lists follow the mail's current parameters, and the monster description
// is made once and then held. Changing the mail between two calls is how the tests tell these
// apart. The subtype passed to wireMail (12, 16 or 24) has to match the view, or its factory
// returns null.
TEST(BattleReportTest, TheCodesAndServersHaveTheirDefaults) {
    const struct {
        const char* params;
        int status, subStatus, type, flag, attacker, defender, error;
        float factor;
    } cases[] = {
        {"{}", -1, -1, -1, -1, 0, 0, -1, 0.0f},
        {R"({"battle_status": 2, "battle_new_status": 5, "battle_type": 1, "battle_flag": 0,
             "attack_server_id": 3, "defense_server_id": 4, "error": 0, "approximate_seed": 0.25})",
         2, 5, 1, 0, 3, 4, 0, 0.25f},
        {R"({"battle_status": "7", "approximate_seed": "0.5", "attack_server_id": null})", 7, -1, -1, -1, 0, 0, -1,
         0.5f},
    };
    // Codes default to -1, which keeps 0 free as a real value, as for the flag and the error in
    // the second row; the server ids default to 0. In the third row the texts "7" and "0.5" are
    // converted, and a null server id reads like an absent one.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.params);
        const auto report = BattleReport::newInstance(wireMail(12, c.params));
        ASSERT_NE(report, nullptr);
        EXPECT_EQ(report->getStatus(), c.status);
        EXPECT_EQ(report->getSubStatus(), c.subStatus);
        EXPECT_EQ(report->getBattleType(), c.type);
        EXPECT_EQ(report->getBattleRoleFlag(), c.flag);
        EXPECT_EQ(report->getAttackerServerId(), c.attacker);
        EXPECT_EQ(report->getDefenderServerId(), c.defender);
        EXPECT_EQ(report->getError(), c.error);
        EXPECT_FLOAT_EQ(report->getApproximateFactor(), c.factor);
    }
}

// The attacker has a value for every field checked, so a mixed-up key would show. The defender has
// only a name and two fields of the wrong kind, which must not spoil the name.
TEST(BattleReportTest, BothSidesAreReadFieldByFieldIntoNewRecords) {
    const auto report = BattleReport::newInstance(wireMail(12, R"({"contents": {
        "att": {"uid": "u1", "head": 3, "name": "Ann", "city": "Oak", "x": 10, "y": 20, "aid": "a1",
                "a_shortname": "AA", "a_name": "Alpha", "reduce_power": 5000000000, "power": 6000000000,
                "general": true, "hero_name": "Rex", "hero_level": 9, "hero_exp": 70,
                "soldiers": {"101": {"kills": 1, "losses": 2, "survive": 4}},
                "skills": {"7": 2, "x": 5}, "researches": {"30": 1, "12": 3}},
        "def": {"name": "Bob", "soldiers": [1, 2], "skills": 4}}})"));
    ASSERT_NE(report, nullptr);
    const Side att = report->getAttackerInfo();
    EXPECT_EQ(att.uid, "u1");
    EXPECT_EQ(att.head, 3);
    EXPECT_EQ(att.name, "Ann");
    EXPECT_EQ(att.city, "Oak");
    EXPECT_EQ(att.x, 10);
    EXPECT_EQ(att.y, 20);
    EXPECT_EQ(att.allianceId, "a1");
    EXPECT_EQ(att.allianceShortName, "AA");
    EXPECT_EQ(att.allianceName, "Alpha");
    // Powers beyond 32 bits stay whole.
    EXPECT_EQ(att.reducePower, 5000000000LL);
    EXPECT_EQ(att.power, 6000000000LL);
    EXPECT_TRUE(att.general);
    EXPECT_EQ(att.heroName, "Rex");
    EXPECT_EQ(att.heroLevel, 9);
    EXPECT_EQ(att.heroExp, 70);
    ASSERT_EQ(att.soldiers.size(), 1u);
    // The id is taken from the key of the map, "101", and turned into a number; the entry itself
    // holds only the counts.
    EXPECT_EQ(att.soldiers[0].soldierId, 101);
    EXPECT_EQ(att.soldiers[0].kills, 1);
    EXPECT_EQ(att.soldiers[0].losses, 2);
    // The entry has no count of wounded, so this one reads 0 while its neighbours keep their
    // values.
    EXPECT_EQ(att.soldiers[0].wounded, 0);
    EXPECT_EQ(att.soldiers[0].survive, 4);
    // A key that is no number is id 0.
    EXPECT_EQ(att.skills, (MailIdMap{{0, 5}, {7, 2}}));
    EXPECT_EQ(att.researches, (MailIdMap{{12, 3}, {30, 1}}));
    // Lists where maps belong read as absent.
    const Side def = report->getDefenderInfo();
    EXPECT_EQ(def.name, "Bob");
    EXPECT_TRUE(def.soldiers.empty());
    EXPECT_TRUE(def.skills.empty());
    // In a battle side an absent head is 0, unlike the -1 that several march reports give.
    EXPECT_EQ(def.head, 0);
    // Two calls give equal, independent records.
    Side again = report->getAttackerInfo();
    again.soldiers.clear();
    EXPECT_EQ(report->getAttackerInfo().soldiers.size(), 1u);
}

TEST(BattleReportTest, WithoutContentsOrASideTheRecordIsEmpty) {
    // Four ways to have no defender: no contents, contents with the attacker only, contents that
    // are a list, and a defender that is plain text. Each must give a record of defaults.
    for (const char* params : {"{}", R"({"contents": {"att": {"name": "Ann"}}})", R"({"contents": [1]})",
                               R"({"contents": {"def": "Bob"}})"}) {
        SCOPED_TRACE(params);
        const auto report = BattleReport::newInstance(wireMail(12, params));
        const Side def = report->getDefenderInfo();
        EXPECT_EQ(def.name, "");
        EXPECT_EQ(def.power, 0);
        EXPECT_FALSE(def.general);
        EXPECT_TRUE(def.soldiers.empty());
    }
}

TEST(BattleReportTest, LootAndMonsterRewardsFillTheAmountsThatArePresent) {
    const struct {
        const char* params;
        // The amounts need 64 bits: 5000000000 is beyond the 2147483647 that a 32-bit int can
        // hold.
        int64_t food, gold, wood, iron, stone;
        // Counts the different items, not their amounts: {"9": 2, "8": 1} gives 2, not 3.
        size_t items;
    } cases[] = {
        {"{}", 0, 0, 0, 0, 0, 0},
        {R"({"KEY": {"food": 1, "gold": 2, "wood": 3, "iron": 4, "stone": 5000000000, "item": {"9": 2, "8": 1}}})", 1,
         2, 3, 4, 5000000000LL, 2},
        {R"({"KEY": {"wood": "7", "item": [1]}})", 0, 0, 7, 0, 0, 0},
        {R"({"KEY": 12})", 0, 0, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        // Each row runs twice, because both views read the same shape under different keys: "loot"
        // in a battle report and "reward" in a monster report.
        for (const char* key : {"loot", "reward"}) {
            std::string params = c.params;
            // The row "{}" has no KEY to replace. Without the check, replace would be called with
            // npos and throw.
            if (const auto at = params.find("KEY"); at != std::string::npos) params.replace(at, 3, key);
            SCOPED_TRACE(params);
            const bool loot = std::string(key) == "loot";
            // The subtype must change along with the key, 12 for the battle and 24 for the monster
            // attack. The pointer from c_str() is needed only during the call, as wireMail copies
            // the text into a string.
            const ResourceInfo info = loot ? BattleReport::newInstance(wireMail(12, params.c_str()))->getResouceInfo()
                                           : AttackMonsterReport::newInstance(wireMail(24, params.c_str()))->getReward();
            EXPECT_EQ(info.food, c.food);
            EXPECT_EQ(info.gold, c.gold);
            EXPECT_EQ(info.wood, c.wood);
            EXPECT_EQ(info.iron, c.iron);
            EXPECT_EQ(info.stone, c.stone);
            EXPECT_EQ(info.items.size(), c.items);
        }
    }
}

TEST(BattleReportTest, TheCasualtyReportRefillsItsDeadTroopsOnEveryCall) {
    auto mail = wireMail(16, R"({"dead_troops": {"101": 5, "102": 6}, "hospital_troop": {"101": 2},
                                 "nickname": "Rex", "a_shortname": "AA"})");
    const auto report = InjuredReport::newInstance(mail);
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(report->getTroop(), (MailIdMap{{101, 5}, {102, 6}}));
    EXPECT_EQ(report->getInHospitalTroop(), (MailIdMap{{101, 2}}));
    EXPECT_EQ(report->getGeneralNickname(), "Rex");
    EXPECT_EQ(report->getGeneralAllianceShortName(), "AA");
    // The parameters are now a ready map instead of JSON text, and the view must read both forms.
    // Troops 101 and 102 have to disappear, so adding 103 to the earlier list would not do.
    mail->setParam({{"dead_troops", engine::Value(engine::ValueMap{{"103", engine::Value(1)}})}});
    EXPECT_EQ(report->getTroop(), (MailIdMap{{103, 1}}));
    // Now the key itself is missing. A getter that merely skipped its refill in this case would
    // still show troop 103.
    mail->setParam({});
    EXPECT_TRUE(report->getTroop().empty());
    EXPECT_TRUE(report->getInHospitalTroop().empty());
    EXPECT_EQ(report->getGeneralNickname(), "");
}

TEST(BattleReportTest, TheMonsterReportReadsItsScalarsAndPairs) {
    const auto report = AttackMonsterReport::newInstance(wireMail(24, R"({"hero_head": 2, "hero_name": "Rex",
        "attack_round": 3, "attack_streak": 4, "attack_effect": 5, "cirt": 6, "health": 70, "health_max": 100,
        "health_reduce": 30, "monster_id": 801, "exp": 12, "monster_skill": {"5": 1, "6": 2}, "science": {"40": 3}})"));
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(report->getHeroHead(), 2);
    EXPECT_EQ(report->getHeroName(), "Rex");
    EXPECT_EQ(report->getAttackRound(), 3);
    EXPECT_EQ(report->getAttackStreak(), 4);
    EXPECT_EQ(report->getAttackEffect(), 5);
    EXPECT_EQ(report->getCirt(), 6);
    EXPECT_EQ(report->getMonsterHealth(), 70);
    EXPECT_EQ(report->getMonsterHealthMax(), 100);
    EXPECT_EQ(report->getMonsterHealthReduce(), 30);
    EXPECT_EQ(report->getMonsterId(), 801);
    EXPECT_EQ(report->getExp(), 12);
    MailIdMap skills;
    // The pairs are gathered by id before the comparison, so the test does not depend on the order
    // in which the view lists the skills.
    for (const auto& skill : report->getHuntingSkills()) skills.emplace(skill.id, skill.value);
    EXPECT_EQ(skills, (MailIdMap{{5, 1}, {6, 2}}));
    const auto techs = report->getTechs();
    ASSERT_EQ(techs.size(), 1u);
    EXPECT_EQ(techs[0].id, 40);
    EXPECT_EQ(techs[0].value, 3);

    // A list and a number stand where maps belong; both must read as empty, and the absent scalars
    // as 0 or an empty text.
    const auto bare = AttackMonsterReport::newInstance(wireMail(24, R"({"science": [1], "monster_skill": 3})"));
    EXPECT_EQ(bare->getHeroHead(), 0);
    EXPECT_EQ(bare->getHeroName(), "");
    EXPECT_EQ(bare->getMonsterId(), 0);
    EXPECT_TRUE(bare->getHuntingSkills().empty());
    EXPECT_TRUE(bare->getTechs().empty());
}

TEST(BattleReportTest, TheMonsterDescriptionIsMadeOnceAlsoWithoutItsKey) {
    auto mail = wireMail(24, R"({"monster_cfg": {"id": 801, "level_monster": 4, "name": "N801"}})");
    const auto report = AttackMonsterReport::newInstance(mail);
    const auto desc = report->getMonsterDesc();
    ASSERT_NE(desc, nullptr);
    EXPECT_EQ(desc->getId(), 801);
    EXPECT_EQ(desc->getLevel(), 4);
    EXPECT_EQ(desc->getName(), "N801");
    // With the source of the description gone, getting the same pointer again shows that the view
    // holds the object and does not build it anew.
    mail->setParam({});
    EXPECT_EQ(report->getMonsterDesc(), desc);
    EXPECT_EQ(report->getMonsterDesc()->getId(), 801);
    // A new view sees the change.
    const auto other = AttackMonsterReport::newInstance(mail);
    const auto empty = other->getMonsterDesc();
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->getId(), 0);
    // A description made without its key is an object with id 0, not null, and it is held like a
    // filled one. Callers can therefore use the result without telling the two cases apart by
    // pointer.
    EXPECT_EQ(other->getMonsterDesc(), empty);
}

}  // namespace
