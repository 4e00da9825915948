// The views of the march reports: gathering, help, reinforcement, scouting
// (with its kept lists), being scouted, the occupied camp and the failed march.

#include "Data/Mail/View/MarchReports.h"

#include <gtest/gtest.h>

#include "Data/Effect/EffectData.h"
#include "MailViewFixture.h"

namespace {

using engine::Value;
using engine::ValueMap;

// Runs the march views over mails built by wireMail and checks their keys, their defaults and how
// long a result is kept. A scout report keeps a list once it has found one but reads the lord anew
// on each call, and the camp report refills its troops every time. Replacing the mail's parameters
// between two calls on one view makes that difference visible. The factories return null for a
// foreign subtype, so the number passed to wireMail must fit the view.
TEST(MarchReportsTest, TheGatheringReportReadsItsKeysOrDefaults) {
    const auto full = ResGaterReport::newInstance(wireMail(4, R"({"res_type": 4, "level": 3, "res_value": 900,
        "resource_tile_id": 40003, "gather_speed": 1.5, "gather_time": 60, "carry_buf": 0.2, "gather_buf": 0.3,
        "troops": {"101": 7}, "general": 1, "head": 2, "nickname": "Rex"})"));
    ASSERT_NE(full, nullptr);
    EXPECT_EQ(full->getResType(), 4);
    EXPECT_EQ(full->getResLevel(), 3);
    EXPECT_EQ(full->getResValue(), 900);
    EXPECT_EQ(full->getResTileId(), 40003);
    EXPECT_DOUBLE_EQ(full->getSpeed(), 1.5);
    EXPECT_EQ(full->getTime(), 60);
    // 0.2 has no exact binary form, so the check allows the tiny error of a double. A value that
    // had passed through a float would be too far off and fail.
    EXPECT_DOUBLE_EQ(full->getCarryBuf(), 0.2);
    EXPECT_DOUBLE_EQ(full->getGaterBuf(), 0.3);
    EXPECT_EQ(full->getTroop(), (MailIdMap{{101, 7}}));
    // The flag is sent as the number 1 here and as true in the camp report; both must read as
    // true.
    EXPECT_TRUE(full->hasGeneral());
    EXPECT_EQ(full->getGeneralHead(), 2);
    EXPECT_EQ(full->getGeneralNickname(), "Rex");

    // The troops are a list where a map belongs, so they read as empty, just as if the key were
    // absent.
    const auto bare = ResGaterReport::newInstance(wireMail(4, R"({"troops": [1, 2]})"));
    EXPECT_EQ(bare->getResType(), 0);
    EXPECT_EQ(bare->getResLevel(), 0);
    EXPECT_DOUBLE_EQ(bare->getSpeed(), 0.0);
    EXPECT_TRUE(bare->getTroop().empty());
    EXPECT_FALSE(bare->hasGeneral());
    // An absent head is -1, while type and level fall back to 0, so a missing head stays apart
    // from a head numbered 0.
    EXPECT_EQ(bare->getGeneralHead(), -1);
    EXPECT_EQ(bare->getGeneralNickname(), "");
}

TEST(MarchReportsTest, HelpAndScoutResourcesReadTheTopLevelAmounts) {
    const char* params = R"({"food": 1, "gold": 2, "wood": 3, "iron": "4", "stone": 5000000000,
        "food_tax": 10, "stone_tax": 50, "item": {"9": 1}})";
    const auto help = ResourceHelpReport::newInstance(wireMail(5, params));
    const auto scout = ScoutReport::newInstance(wireMail(7, params));
    // Both results are copied into a list that lives as long as the loop, so one set of checks
    // covers the two views. The iron amount is sent as the text "4" and must arrive as a number.
    for (const ResourceInfo& info : {help->getResource(), scout->getResource()}) {
        EXPECT_EQ(info.food, 1);
        EXPECT_EQ(info.gold, 2);
        EXPECT_EQ(info.wood, 3);
        EXPECT_EQ(info.iron, 4);
        EXPECT_EQ(info.stone, 5000000000LL);
        // The parameters do contain an "item" map, but these two getters leave it out, unlike the
        // loot of a battle report.
        EXPECT_TRUE(info.items.empty());
    }
    const ResourceInfo tax = help->getTaxResource();
    EXPECT_EQ(tax.food, 10);
    // There is no "gold_tax" key, so the tax is 0; it does not fall back to the plain gold amount
    // of 2.
    EXPECT_EQ(tax.gold, 0);
    EXPECT_EQ(tax.stone, 50);
    const ResourceInfo none = ResourceHelpReport::newInstance(wireMail(5, "{}"))->getResource();
    EXPECT_EQ(none.food + none.gold + none.wood + none.iron + none.stone, 0);
}

TEST(MarchReportsTest, HelpAssistAndBeScoutReadTheirPeople) {
    // The three views store the other player under different prefixes: "behelped_" for help, "be_"
    // for reinforcement and "bescout_" for being scouted. A key copied from one view to another
    // would find nothing and quietly give the default.
    const auto help = ResourceHelpReport::newInstance(wireMail(5, R"({"behelped_nickname": "Ann",
        "behelped_a_shortname": "AA", "behelped_x": 10, "behelped_y": 12, "power": 7000000000})"));
    EXPECT_EQ(help->getTargetNickname(), "Ann");
    EXPECT_EQ(help->getTargetAllianceShortName(), "AA");
    EXPECT_EQ(help->getTargetX(), 10);
    EXPECT_EQ(help->getTargetY(), 12);
    EXPECT_EQ(help->getHelperPower(), 7000000000LL);

    const auto assist = AssistReport::newInstance(wireMail(6, R"({"be_nickname": "Ann",
        "be_alliance_shortname": "AA", "be_x": 1, "be_y": 2, "nickname": "Bob", "alliance_shortname": "BB",
        "x": 3, "y": 4, "power": 99, "troops": {"201": 8}})"));
    EXPECT_EQ(assist->getTargetNickname(), "Ann");
    EXPECT_EQ(assist->getTargetAllianceShortName(), "AA");
    EXPECT_EQ(assist->getTargetX(), 1);
    EXPECT_EQ(assist->getTargetY(), 2);
    EXPECT_EQ(assist->getHelperNickname(), "Bob");
    EXPECT_EQ(assist->getHelperAllianceShortName(), "BB");
    // The parameters hold no head for the helper, so this is the default and not a value read.
    EXPECT_EQ(assist->getHelperHead(), -1);
    EXPECT_EQ(assist->getHelperX(), 3);
    EXPECT_EQ(assist->getHelperY(), 4);
    EXPECT_EQ(assist->getHelperPower(), 99);
    EXPECT_EQ(assist->getTroop(), (MailIdMap{{201, 8}}));

    // The view is made directly and handed its mail, so no factory checks the subtype.
    BeScoutReport scouted;
    scouted.setMailData(wireMail(9, R"({"bescout_nickname": "Cy", "bescout_a_shortname": "CC",
        "bescount_x": 5, "bescount_y": 6, "power": 12})"));
    EXPECT_EQ(scouted.getTargetNickname(), "Cy");
    EXPECT_EQ(scouted.getTargetAllianceShortName(), "CC");
    // The coordinates come from "bescount_x" and "bescount_y", spelled differently from the
    // "bescout_" of the name. The spelling has to match the mail letter by letter, or both would
    // read as absent.
    EXPECT_EQ(scouted.getTargetX(), 5);
    EXPECT_EQ(scouted.getTargetY(), 6);
    EXPECT_EQ(scouted.getScouterPower(), 12);
    // The one head that is 1 when absent.
    EXPECT_EQ(scouted.getHead(), 1);
}

TEST(MarchReportsTest, TheScoutReportsScalarsAndFlags) {
    // Only a value above 0 counts as set. The -2 row guards this: a plain conversion to bool would
    // make it true.
    const struct {
        const char* params;
        bool unscount;
    } cases[] = {{R"({"unscount": 1})", true}, {R"({"unscount": 0})", false}, {R"({"unscount": -2})", false},
                 {R"({})", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.params);
        EXPECT_EQ(ScoutReport::newInstance(wireMail(7, c.params))->isUnscount(), c.unscount);
    }
    const auto scout = ScoutReport::newInstance(wireMail(7, R"({"approximate_seed": 0.75, "power": 8000000000,
        "lv": 3, "map_type": 2, "head": 4, "nickname": "Ann", "a_shortname": "AA"})"));
    EXPECT_FLOAT_EQ(scout->getApproximateFactor(), 0.75f);
    EXPECT_EQ(scout->getTargetPower(), 8000000000LL);
    EXPECT_EQ(scout->getScoutLevel(), 3);
    EXPECT_EQ(scout->getTileType(), 2);
    EXPECT_EQ(scout->getTargetHead(), 4);
    EXPECT_EQ(scout->getTargetNickname(), "Ann");
    EXPECT_EQ(scout->getTargetAllianceShortName(), "AA");
    const auto bare = ScoutReport::newInstance(wireMail(7, "{}"));
    EXPECT_EQ(bare->getTargetHead(), -1);
    EXPECT_EQ(bare->getScoutLevel(), 0);
    EXPECT_EQ(bare->getTargetPower(), 0);
}

TEST(MarchReportsTest, AScoutListIsKeptOnceFoundAndLookedUpAgainWhileEmpty) {
    auto mail = wireMail(7, R"({"def_troops": {}})");
    const auto scout = ScoutReport::newInstance(mail);
    // The map is there but empty, and this result must not be kept; otherwise the troops set below
    // would never show.
    EXPECT_TRUE(scout->getTroop().empty());
    ValueMap params{{"def_troops", Value(ValueMap{{"101", Value(5)}})},
                    {"reinforce", Value(ValueMap{{"102", Value(6)}})},
                    {"rally", Value(ValueMap{{"103", Value(7)}})},
                    {"city_buf", Value(ValueMap{{"4", Value(3600)}})}};
    // The map stays in a local variable so that one entry can be changed and the whole set again
    // later. Being a map and not JSON text, it also tests the other form of parameters.
    mail->setParam(params);
    // This call finds the first non-empty list, and from now on the view answers with it.
    EXPECT_EQ(scout->getTroop(), (MailIdMap{{101, 5}}));
    EXPECT_EQ(scout->getReinforceTroop(), (MailIdMap{{102, 6}}));
    EXPECT_EQ(scout->getRallyTroop(), (MailIdMap{{103, 7}}));
    EXPECT_EQ(scout->getBuff(), (MailIdMap{{4, 3600}}));
    // Found once, kept: a change is not seen by this view, only by a new one.
    params["def_troops"] = Value(ValueMap{{"109", Value(1)}});
    mail->setParam(params);
    EXPECT_EQ(scout->getTroop(), (MailIdMap{{101, 5}}));
    EXPECT_EQ(ScoutReport::newInstance(mail)->getTroop(), (MailIdMap{{109, 1}}));
}

TEST(MarchReportsTest, TrapsBuildingsAndReinforcingPlayersReadTheirLists) {
    // Five trap entries leave two: the second entry of trap 1 loses to the first, trap 2 has no
    // count, and the bare 7 is no object.
    const auto scout = ScoutReport::newInstance(wireMail(7, R"({
        "traps": [{"trap_id": 1, "trap_nums": 10}, {"trap_id": 1, "trap_nums": 20}, {"trap_id": 2},
                  {"trap_id": 3, "trap_nums": 30}, 7],
        "building": [{"id": 1001, "level": 5}, {"id": 1002}, "x", {"level": 2}],
        "reinforce_user": ["Ann", "Bob"]})"));
    // Of two entries of one trap the first stays; an entry without a count is skipped.
    EXPECT_EQ(scout->getTraps(), (MailIdMap{{1, 10}, {3, 30}}));
    const auto& buildings = scout->getBuildings();
    // Four entries give three buildings: "x" is no object and is skipped, while an object lacking
    // a key stays with 0 in its place. So {"level": 2} becomes id 0 with level 2, where a trap
    // without its count would be dropped.
    ASSERT_EQ(buildings.size(), 3u);
    EXPECT_EQ(buildings[0].id, 1001);
    EXPECT_EQ(buildings[0].level, 5);
    EXPECT_EQ(buildings[1].id, 1002);
    EXPECT_EQ(buildings[1].level, 0);
    EXPECT_EQ(buildings[2].id, 0);
    EXPECT_EQ(buildings[2].level, 2);
    ASSERT_EQ(scout->getReinforceUsers().size(), 2u);
    EXPECT_EQ(scout->getReinforceUsers()[1].asString(), "Bob");
    // Kept: a second call adds nothing.
    EXPECT_EQ(scout->getBuildings().size(), 3u);

    // Each list gets the wrong kind of value: maps or a text where lists belong, and a list where
    // the troop map belongs. All of them read as empty.
    const auto wrongKinds = ScoutReport::newInstance(
        wireMail(7, R"({"traps": {"1": 2}, "building": {"id": 1}, "reinforce_user": "Ann", "def_troops": [1]})"));
    EXPECT_TRUE(wrongKinds->getTraps().empty());
    EXPECT_TRUE(wrongKinds->getBuildings().empty());
    EXPECT_TRUE(wrongKinds->getReinforceUsers().empty());
    EXPECT_TRUE(wrongKinds->getTroop().empty());
}

TEST(MarchReportsTest, TheLordIsReadAgainOnEveryCall) {
    auto mail = wireMail(7, R"({"lord": {"home": true, "name": "Ann", "lv": 20, "status": 1,
        "effect": [{"id": 1, "uid": "u", "effect_id": 101}, 5, {"id": 2, "uid": "u", "effect_id": 102}]}})");
    const auto scout = ScoutReport::newInstance(mail);
    // The result is ignored on purpose. This call only fills the effects once, so that a second
    // call that appended without clearing would show four instead of two.
    scout->getLordInfo();
    const auto& lord = scout->getLordInfo();
    EXPECT_TRUE(lord.home);
    EXPECT_EQ(lord.name, "Ann");
    EXPECT_EQ(lord.level, 20);
    EXPECT_EQ(lord.status, 1);
    // Twice read, the effects are there once.
    ASSERT_EQ(lord.effects.size(), 2u);
    // The 5 between the two objects is skipped and leaves no gap, so effect 102 moves up to index
    // 1.
    EXPECT_EQ(lord.effects[1]->getEffectId(), 102);

    // The new lord has only a name. Level and status must go back to -1 instead of staying at 20
    // and 1, so the record has to be reset before each read.
    mail->setParam({{"lord", Value(ValueMap{{"name", Value("Bob")}})}});
    const auto& partial = scout->getLordInfo();
    EXPECT_FALSE(partial.home);
    EXPECT_EQ(partial.name, "Bob");
    EXPECT_EQ(partial.level, -1);
    EXPECT_EQ(partial.status, -1);
    EXPECT_TRUE(partial.effects.empty());
    // Without any lord the record must be reset too, so the name "Bob" may not remain.
    mail->setParam({});
    EXPECT_EQ(scout->getLordInfo().name, "");
    EXPECT_EQ(scout->getLordInfo().level, -1);
}

TEST(MarchReportsTest, TheCampRefillsItsTroopsAndTheFailedMarchReadsItsCodes) {
    auto mail = wireMail(10, R"({"def_troops": {"101": 4}, "general": true, "head": 3, "level": 8,
        "from_x": 11, "from_y": 13, "nickname": "Rex"})");
    const auto camp = OccupiedCampReport::newInstance(mail);
    EXPECT_EQ(camp->getTroop(), (MailIdMap{{101, 4}}));
    EXPECT_TRUE(camp->hasGeneral());
    EXPECT_EQ(camp->getGeneralHead(), 3);
    EXPECT_EQ(camp->getGeneralLevel(), 8);
    EXPECT_EQ(camp->getFromX(), 11);
    EXPECT_EQ(camp->getFromY(), 13);
    EXPECT_EQ(camp->getGeneralNickname(), "Rex");
    // Unlike the scout report, the camp does not hold on to a list it has found: troop 101 is gone
    // once the parameters are empty.
    mail->setParam({});
    EXPECT_TRUE(camp->getTroop().empty());
    EXPECT_EQ(camp->getGeneralHead(), -1);
    EXPECT_EQ(camp->getGeneralLevel(), 0);

    const struct {
        const char* params;
        int marchType, errorType, cause, title, message;
        bool guard;
    } cases[] = {
        {"{}", 0, -1, -1, -1, -1, false},
        {R"({"march_type": 2, "is_guard": 1, "error_type": 3, "error_cause": 4, " error_title": 500,
             "error_message": 600})",
         2, 3, 4, 500, 600, true},
        // The title's key begins with a blank; without it the title is not found.
        {R"({"error_title": 500, "is_guard": -1})", 0, -1, -1, -1, -1, false},
    };
    // The march type defaults to 0 and the error codes to -1, which keeps an absent code apart
    // from a code of 0. The guard flag follows the same rule as the scout flag: 1 is true, -1 is
    // false.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.params);
        const auto report = MarchErrorReport::newInstance(wireMail(11, c.params));
        EXPECT_EQ(report->getMarchType(), c.marchType);
        EXPECT_EQ(report->isGuard(), c.guard);
        EXPECT_EQ(report->getErrorType(), c.errorType);
        EXPECT_EQ(report->getErrorCause(), c.cause);
        EXPECT_EQ(report->getErrorTitleId(), c.title);
        EXPECT_EQ(report->getErrorMessageId(), c.message);
    }
}

}  // namespace
