/*
 * Checks how a MarchQueue takes in a server record through fromValueMap, and how its ids and
 * copies behave. Most tests read two or more records into the same march, because what matters is
 * what a later record leaves, resets or replaces. Plain fields fall back to a default when their
 * key is missing, while times, troops and attack science keep their former values. A march without
 * servers takes the player's kingdom from GameUser, so the world server id has to be set before
 * the reading. The reading runs in a fixed order and can stop early, which shows in the fields
 * that come late.
 */
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "Data/GameUser.h"
#include "Data/World/MarchQueue.h"
#include "base/Value.h"

namespace {

// A filled record for the tests to start from. The start time is given as text and the end time as
// a number, so that both forms are covered, and the two lie 60000 ms apart.
engine::ValueMap marchRecord() {
    return {{"id", 2},           {"uid", "u1"},          {"identity", 1},        {"startX", 10},
            {"startY", 20},      {"from_server", 3},     {"endX", 100},          {"endY", 200},
            {"to_server", 5},    {"march_type", 4},      {"march_content", engine::ValueMap{{"1001", 50}}},
            {"process", 1},      {"status", 1},          {"starttime", "1700000000123"},
            {"endtime", 1700000060123LL}, {"hero_name", "Hero"}, {"nickname", "Lord"},
            {"a_name", "Alliance"}, {"alliance_shortname", "ALL"}, {"head", 3}, {"level", 12},
            {"warid", 77},       {"recall", 0},          {"general", 9},         {"target_uid", "u2"},
            {"target_map_type", 2}};
}

}  // namespace

TEST(MarchQueueTest, ReadsTheMarchWithMillisecondTimes) {
    MarchQueue march;
    march.fromValueMap(marchRecord());
    EXPECT_EQ(march.getId(), 2);
    EXPECT_EQ(march.getUID(), "u1");
    EXPECT_EQ(march.getIdentity(), 1);
    EXPECT_EQ(march.getEndX(), 100);
    EXPECT_EQ(march.getEndY(), 200);
    EXPECT_EQ(march.getEndServerId(), 5);
    EXPECT_EQ(march.getStartServerId(), 3);
    EXPECT_EQ(march.getWarId(), 77);
    EXPECT_EQ(march.getMarchContent().at("1001").asInt(), 50);
    // The time was given as text and is far above the 32-bit range, so it must be converted as a
    // 64-bit number.
    EXPECT_EQ(march.getStartTime(), 1700000000123LL);
    EXPECT_EQ(march.getEndTime(), 1700000060123LL);
    EXPECT_EQ(march.getTargetUserId(), "u2");
    EXPECT_TRUE(march.isBusy());
    EXPECT_FALSE(march.isIdle());
}

TEST(MarchQueueTest, AbsentKeysResetButTimesAndTroopsStay) {
    // Must come before the readings, since a record without servers is given the kingdom that is
    // set here.
    GameUser::getInstance()->setWorldServerId(8);
    MarchQueue march;
    march.fromValueMap(marchRecord());
    // The second record goes into the same march. Status 0 makes it idle, and the troops are given
    // as the number 5, which is no map and so leaves the former troops in place.
    march.fromValueMap({{"id", 2}, {"uid", "u1"}, {"status", 0}, {"march_content", 5}});
    EXPECT_TRUE(march.isIdle());
    EXPECT_FALSE(march.isBusy());
    EXPECT_EQ(march.getWarId(), 0);
    EXPECT_EQ(march.getEndX(), 0);
    // A march without servers is in the player's kingdom.
    EXPECT_EQ(march.getStartServerId(), 8);
    EXPECT_EQ(march.getEndServerId(), 8);
    EXPECT_EQ(march.getStartTime(), 1700000000123LL);
    EXPECT_EQ(march.getMarchContent().size(), 1u);
}

TEST(MarchQueueTest, StatusesOtherThanZeroAndOneAreNeitherIdleNorBusy) {
    MarchQueue march;
    // Idle means exactly 0 and busy exactly 1, so one must not be taken as the opposite of the
    // other.
    march.setStatus(2);
    EXPECT_FALSE(march.isIdle());
    EXPECT_FALSE(march.isBusy());
}

namespace {

class MarchQueueReadTest : public ::testing::Test {
protected:
    // A kingdom of 8 can be told apart from the 0 that other fields are reset to, so the tests see
    // that the fallback was really used.
    void SetUp() override { GameUser::getInstance()->setWorldServerId(8); }
};

}  // namespace

TEST_F(MarchQueueReadTest, AnIdAndAUserIdAloneGiveAMarchOfNoKindInThePlayersKingdom) {
    MarchQueue march;
    // Set beforehand so that the check below shows the reading clearing it, and not merely a
    // default.
    march.setUserCompleted(true);
    march.fromValueMap({{"id", 4}, {"uid", "u9"}});
    EXPECT_EQ(march.getMarchType(), MarchQueue::None);
    EXPECT_EQ(march.getStartX(), 0);
    EXPECT_EQ(march.getEndY(), 0);
    // The third coordinate of a march's tile is its server, so both ends lie at 0, 0 in kingdom 8.
    for (const WorldPoint& tile : {march.getStartVec3(), march.getEndVec3()}) {
        EXPECT_EQ(tile.x, 0.0f);
        EXPECT_EQ(tile.y, 0.0f);
        EXPECT_EQ(tile.z, 8.0f);
    }
    EXPECT_EQ(march.getStatus(), 0);
    EXPECT_EQ(march.getBoostInfo(), BoostInfo());
    EXPECT_FALSE(march.getUserCompleted());
    EXPECT_EQ(march.getGlobalId(), "u9_4");
}

TEST_F(MarchQueueReadTest, EachScalarKeyIsReadAndAnAbsentOrWronglyTypedOneResetsItsField) {
    // One key with the value given for it and what the getter must return in three situations: key
    // present, key missing, and key holding a list. The results are compared as text, so that
    // numbers and strings fit into one table.
    struct Case {
        const char* key;
        engine::Value value;
        std::function<std::string(const MarchQueue&)> field;
        std::string read;
        std::string absent;
        // The key's value as a list.
        std::string wrongType;
    };
    // Turns a getter into a function that prints its result through a stream. That is why a double
    // reset to zero is expected as "0" and not "0.0".
    auto text = [](auto getter) {
        return [getter](const MarchQueue& m) {
            std::ostringstream out;
            out << (m.*getter)();
            return out.str();
        };
    };
    // Some rows are less obvious. The text "31" is read as the number 31, and a server of 0 counts
    // as no server and gives 8. The getter of the march type is overloaded, so a cast has to pick
    // the const one that returns an int. The last two rows expect the same value three times,
    // because times are never reset.
    const std::vector<Case> cases = {
        {"identity", engine::Value(2), text(&MarchQueue::getIdentity), "2", "0", "0"},
        {"startX", engine::Value("31"), text(&MarchQueue::getStartX), "31", "0", "0"},
        {"from_server", engine::Value(3), text(&MarchQueue::getStartServerId), "3", "8", "8"},
        {"to_server", engine::Value(0), text(&MarchQueue::getEndServerId), "8", "8", "8"},
        {"march_type", engine::Value(27), text(static_cast<int (MarchQueue::*)() const>(&MarchQueue::getMarchType)), "27", "0", "0"},
        {"process", engine::Value(5), text(&MarchQueue::getProcess), "5", "0", "0"},
        {"aid", engine::Value("a1"), text(&MarchQueue::getAID), "a1", "", ""},
        {"nickname", engine::Value("Rex"), text(&MarchQueue::getNickname), "Rex", "", ""},
        {"alliance_shortname", engine::Value("AB"), text(&MarchQueue::getAllianceShortName), "AB", "", ""},
        {"head", engine::Value(7), text(&MarchQueue::getHead), "7", "0", "0"},
        {"level", engine::Value(40), text(&MarchQueue::getLevel), "40", "0", "0"},
        {"warid", engine::Value(66), text(&MarchQueue::getWarId), "66", "0", "0"},
        {"recall", engine::Value(1), text(&MarchQueue::getRecall), "1", "0", "0"},
        {"general", engine::Value(12), text(&MarchQueue::getGeneral), "12", "0", "0"},
        {"approximate_seed", engine::Value(0.5), text(&MarchQueue::getApproximateSeed), "0.5", "0", "0"},
        {"position_param", engine::Value(0.25), text(&MarchQueue::getPositionParam), "0.25", "0", "0"},
        {"target_uid", engine::Value("u2"), text(&MarchQueue::getTargetUserId), "u2", "", ""},
        {"target_map_type", engine::Value(8), text(&MarchQueue::getTargetMapType), "8", "0", "0"},
        // Times and troops keep what they had.
        {"starttime", engine::Value("1700000000123"), text(&MarchQueue::getStartTime), "1700000000123",
         "1700000000123", "1700000000123"},
        {"endtime", engine::Value(int64_t{1700000060123}), text(&MarchQueue::getEndTime), "1700000060123",
         "1700000060123", "1700000060123"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        MarchQueue march;
        march.fromValueMap({{"id", 1}, {"uid", "u"}, {c.key, c.value}});
        EXPECT_EQ(c.field(march), c.read);
        march.fromValueMap({{"id", 1}, {"uid", "u"}});
        EXPECT_EQ(c.field(march), c.absent);
        // The value is read in again first. After the reading without the key the field already
        // holds its default, so a list that was merely ignored would look the same as one that
        // reset the field.
        march.fromValueMap({{"id", 1}, {"uid", "u"}, {c.key, c.value}});
        march.fromValueMap({{"id", 1}, {"uid", "u"}, {c.key, engine::ValueVector{engine::Value(1)}}});
        EXPECT_EQ(c.field(march), c.wrongType);
    }
}

TEST_F(MarchQueueReadTest, TroopsAndAttackScienceAreTakenOnlyFromMapsAndReplacedWhole) {
    MarchQueue march;
    // The count adds up the numbers of all troop types: 500 + 250 = 750.
    march.fromValueMap({{"id", 1}, {"uid", "u"}, {"march_content", engine::ValueMap{{"1001", 500}, {"1002", 250}}}});
    EXPECT_EQ(march.getTroopsCount(), 750);
    march.fromValueMap({{"id", 1}, {"uid", "u"}, {"march_content", engine::ValueVector{engine::Value(1)}}});
    EXPECT_EQ(march.getTroopsCount(), 750);
    // An empty map is still a map, so unlike the list above it does replace the troops and leaves
    // none.
    march.fromValueMap({{"id", 1}, {"uid", "u"}, {"march_content", engine::ValueMap{}}});
    EXPECT_TRUE(march.getMarchContent().empty());

    // The science ids arrive as text keys and are kept as numbers; the level "5" is converted in
    // the same way.
    march.fromValueMap({{"id", 1}, {"uid", "u"}, {"attack_science", engine::ValueMap{{"1001", 3}, {"1002", "5"}}}});
    EXPECT_EQ(march.getAttackScience(), (MarchQueue::AttackScience{{1001, 3}, {1002, 5}}));
    march.fromValueMap({{"id", 1}, {"uid", "u"}, {"attack_science", "1003"}});
    EXPECT_EQ(march.getAttackScience().size(), 2u);
    // Only 1003 is left afterwards: the new map takes the place of the old one and is not merged
    // into it.
    march.fromValueMap({{"id", 1}, {"uid", "u"}, {"attack_science", engine::ValueMap{{"1003", 1}}}});
    EXPECT_EQ(march.getAttackScience(), (MarchQueue::AttackScience{{1003, 1}}));
}

TEST_F(MarchQueueReadTest, ASpeedUpTextOrAnAttachmentThatIsNoObjectEndsTheReadingThere) {
    const engine::ValueMap science{{"1", 2}};
    // completedKept is true where the reading stops before it clears the user's completed flag;
    // attachmentRead tells whether the new attachment has replaced the old one.
    struct Case {
        const char* name;
        engine::ValueMap extra;
        bool completedKept;
        bool attachmentRead;
    };
    // Speed-ups come before the attachment, so a bad speed-up text leaves even a good attachment
    // unread. A missing attachment does not stop the reading: the flag is cleared, but the old
    // attachment stays.
    const std::vector<Case> cases = {
        {"speed-ups as an empty list", {{"boost_info", "[]"}, {"attachment", "{\"x\":1}"}}, true, false},
        {"speed-ups as broken text", {{"boost_info", "{"}, {"attachment", "{\"x\":1}"}}, true, false},
        {"attachment as a list", {{"attachment", "[1]"}}, true, false},
        {"attachment as null", {{"attachment", "null"}}, true, false},
        {"attachment object", {{"attachment", "{\"x\":1}"}}, false, true},
        {"no attachment", {}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MarchQueue march;
        // The old attachment and the set flag are there to be seen: whatever survives the reading
        // was not reached by it.
        march.setAttachment({{"old", 1}});
        march.setUserCompleted(true);
        engine::ValueMap record{{"id", 1}, {"uid", "u"}, {"nickname", "Rex"}, {"attack_science", science}};
        for (const auto& entry : c.extra) record[entry.first] = entry.second;
        march.fromValueMap(record);
        // The steps before the stop have run.
        EXPECT_EQ(march.getNickname(), "Rex");
        EXPECT_EQ(march.getAttackScience().count(1), 1u);
        // The flag is cleared after the attachment has been dealt with, so finding it still set
        // shows that the reading ended early.
        EXPECT_EQ(march.getUserCompleted(), c.completedKept);
        EXPECT_EQ(march.getAttachment().count(c.attachmentRead ? "x" : "old"), 1u);
    }
}

TEST_F(MarchQueueReadTest, EveryCompleteReadForgetsTheSpeedsOfTheFormerSpeedUps) {
    MarchQueue march;
    // The speed-up keeps the original span of 1000 to 601000 while the march's own end moves
    // forward by the time removed.
    auto withSpeedUp = [](int64_t removed) {
        return engine::ValueMap{{"id", 1},
                                {"uid", "u"},
                                {"starttime", 1000},
                                {"endtime", 601000 - removed},
                                {"boost_map", engine::ValueMap{{"starttime", 1000},
                                                               {"endtime", 601000},
                                                               {"content", engine::ValueVector{engine::Value(engine::ValueMap{
                                                                               {"t", 1000}, {"s", removed}})}}}}};
    };
    march.fromValueMap(withSpeedUp(300000));
    // 600000 / (600000 - 300000) = 2. Asking here also gives the march the chance to keep this
    // speed, which the next reading must drop.
    EXPECT_FLOAT_EQ(march.getVelocity(1), 2.0f);
    march.fromValueMap(withSpeedUp(450000));
    // 600000 / (600000 - 450000) = 4; a speed kept from the first record would still give 2.
    EXPECT_FLOAT_EQ(march.getVelocity(1), 4.0f);
}

TEST(MarchQueueGlobalIdTest, TheQueueIdIsTheLeadingNumberOfTheSecondPiece) {
    EXPECT_EQ(MarchQueue::getMarchQueueGlobalId("abc", 12), "abc_12");
    // The text is split at the underscores and only the second piece counts, so "a_b_12" gives 0
    // because "b" has no leading number. Digits before other characters are used, as in "7x", and
    // a number too large for an int ends at 2147483647.
    const struct {
        const char* globalId;
        int queueId;
    } cases[] = {{"abc_12", 12}, {"abc", 0}, {"a_b_12", 0}, {"abc_-3", -3}, {"abc_7x", 7}, {"", 0},
                 {"abc_99999999999", 2147483647}};
    for (const auto& c : cases) EXPECT_EQ(MarchQueue::getIdFromGlobalId(c.globalId), c.queueId) << c.globalId;
}

TEST(MarchQueueCopyTest, ACopyHoldsTheValuesAndALockOfItsOwn) {
    MarchQueue march;
    march.fromValueMap({{"id", 3}, {"uid", "u"}, {"nickname", "Rex"}, {"march_type", 4}});
    MarchQueue copy(march);
    // Changing the original after the copy was made shows that the two share no values.
    march.setNickname("Other");
    EXPECT_EQ(copy.getNickname(), "Rex");
    EXPECT_EQ(copy.getGlobalId(), "u_3");
    copy = march;
    EXPECT_EQ(copy.getNickname(), "Other");
    EXPECT_TRUE(copy.isPersonalAttack());
}
