// The march kinds: each test of a march's type against the whole range of
// type codes, the troop total and whose march it is.
#include <gtest/gtest.h>

#include "TableReset.h"

#include <set>
#include <string>
#include <vector>

#include "../../../support/LogCapture.h"
#include "Config/World/TileDesc.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Data/GameUser.h"
#include "Data/World/TileData.h"
#include "Data/World/MarchQueue.h"
#include "base/Value.h"

namespace {

// One row of the table: a const member function of MarchQueue and the complete set of type codes
// for which it must return true.
struct KindCase {
    const char* name;
    bool (MarchQueue::*test)() const;
    std::set<int> codes;
};

// The sets overlap on purpose, as one code can belong to several kinds: 24 is attacking, a
// personal attack, marching and a monster attack. Some build on others, for example isMarching
// holds the codes of isOffensiveMarching plus 1, 3 and 24. A new type code has to be entered in
// every row whose test accepts it.
const std::vector<KindCase> kKinds = {
    {"isAttacking", &MarchQueue::isAttacking, {1, 2, 4, 18, 19, 24, 29, 31, 35, 36}},
    {"isAttackReturning", &MarchQueue::isAttackReturning, {7, 8, 14, 20, 25, 37, 42}},
    {"isPersonalAttack", &MarchQueue::isPersonalAttack, {2, 4, 24, 29, 31}},
    {"isPersonalAttackReturning", &MarchQueue::isPersonalAttackReturning, {7, 25, 37}},
    {"isOffensiveMarching", &MarchQueue::isOffensiveMarching, {2, 4, 6, 18, 19, 27, 28, 29, 31, 35, 36, 43}},
    {"isMarching", &MarchQueue::isMarching, {1, 2, 3, 4, 6, 18, 19, 24, 27, 28, 29, 31, 35, 36, 43}},
    {"isScouting", &MarchQueue::isScouting, {6, 27, 28, 43}},
    {"isScoutReturning", &MarchQueue::isScoutReturning, {9}},
    {"isReturning", &MarchQueue::isReturning, {7, 8, 9, 10, 12, 14, 20, 23, 25, 26, 37, 41, 42}},
    {"isCamping", &MarchQueue::isCamping, {13}},
    {"isGotoCamping", &MarchQueue::isGotoCamping, {1}},
    {"isCampingReturning", &MarchQueue::isCampingReturning, {8}},
    {"isGathering", &MarchQueue::isGathering, {3}},
    {"isCollecting", &MarchQueue::isCollecting, {5}},
    {"isGatherReturning", &MarchQueue::isGatherReturning, {10}},
    {"isHelping", &MarchQueue::isHelping, {11, 39}},
    {"isHelped", &MarchQueue::isHelped, {21, 40}},
    {"isHelpReturning", &MarchQueue::isHelpReturning, {12, 41}},
    {"isLeader", &MarchQueue::isLeader, {16, 18, 33, 35}},
    {"isMember", &MarchQueue::isMember, {15, 17, 19, 32, 34, 36}},
    {"isTeamRally", &MarchQueue::isTeamRally, {15, 16, 17, 32, 33, 34}},
    {"isTeamAttack", &MarchQueue::isTeamAttack, {18, 19, 35, 36}},
    {"isTeamAttackReturning", &MarchQueue::isTeamAttackReturning, {20, 42}},
    {"isTeamRalliedByLeader", &MarchQueue::isTeamRalliedByLeader, {16, 33}},
    {"isTeamRalliedByMember", &MarchQueue::isTeamRalliedByMember, {17, 34}},
    {"isTeamRallyByMember", &MarchQueue::isTeamRallyByMember, {15, 32}},
    {"isTeamDefense", &MarchQueue::isTeamDefense, {11, 21, 39, 40}},
    {"isResourceHelping", &MarchQueue::isResourceHelping, {22}},
    {"isResourceHelpReturning", &MarchQueue::isResourceHelpReturning, {23}},
    {"isMonsterAttacking", &MarchQueue::isMonsterAttacking, {24}},
    {"isMonsterAttackReturning", &MarchQueue::isMonsterAttackReturning, {25}},
    {"isHeroReleaseReturning", &MarchQueue::isHeroReleaseReturning, {26}},
    {"isKingdomCityOccupying", &MarchQueue::isKingdomCityOccupying, {38}},
    // Moving kinds but the rally members' part of the attack; not the stationed or camping ones.
    {"canUserComplete",
     &MarchQueue::canUserComplete,
     {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 14, 15, 16, 17, 18, 20, 22, 23, 24, 25,
      26, 27, 28, 29, 31, 32, 33, 34, 35, 37, 39, 41, 42, 43}},
};

}  // namespace

// Collects the codes each test accepts and compares the whole sets, so a code accepted by mistake
// fails just as a missing one does.
TEST(MarchQueueKindsTest, EachKindTestHoldsForExactlyItsTypeCodes) {
    MarchQueue march;
    for (const KindCase& kind : kKinds) {
        SCOPED_TRACE(kind.name);
        std::set<int> held;
        // Runs past both ends of the codes in use, 1 to 43, so that -1, 0 and values above 43 are
        // shown to belong to no kind.
        for (int type = -1; type <= 50; ++type) {
            march.setMarchType(type);
            // The parentheses around march.*kind.test are required, since a call binds more
            // tightly than the member pointer operator.
            if ((march.*kind.test)()) held.insert(type);
        }
        EXPECT_EQ(held, kind.codes);
    }
    // Code 30 belongs to no kind.
    march.setMarchType(30);
    for (const KindCase& kind : kKinds) EXPECT_FALSE((march.*kind.test)()) << kind.name;
}

// Both conditions are needed. Type 2 is a marching kind, but a new march has no busy status yet
// and is refused until the status is 1.
TEST(MarchQueueKindsTest, OnlyABusyMarchOnItsWayCanBeSpedUp) {
    MarchQueue march;
    march.setMarchType(2);
    EXPECT_FALSE(march.canSpeedup());
    march.setStatus(1);
    EXPECT_TRUE(march.canSpeedup());
    // The status stays at 1 here, so the refusal comes from the type alone.
    march.setMarchType(11);  // going to reinforce is not marching
    EXPECT_FALSE(march.canSpeedup());
}

TEST(MarchQueueKindsTest, TheTroopTotalIsSixtyFourBitAndTheOwnerDecidesWhoseMarchItIs) {
    MarchQueue march;
    EXPECT_EQ(march.getTroopsCount(), 0);
    // The first count is above the 32-bit limit of 2147483647, so a sum kept in an int would
    // overflow. The total adds the values over all keys: 3000000000 + 1234567 = 3001234567.
    march.setMarchContent({{"101", engine::Value(int64_t{3000000000})}, {"102", 1234567}});
    EXPECT_EQ(march.getTroopsCount(), int64_t{3001234567});
    // isSelf compares the march's uid with the id in this singleton. The id is emptied again at
    // the end because the object outlives the test.
    GameUser::getInstance()->setId("me");
    march.setUID("me");
    EXPECT_TRUE(march.isSelf());
    march.setUID("other");
    EXPECT_FALSE(march.isSelf());
    GameUser::getInstance()->setId("");
}

namespace {

// Supplies two tile descriptions, one of type 2 and one of type 1, for tiles that carry a resource
// id. They go into a static table, so they are added before each test and cleared after it, along
// with the player's alliance.
class MarchToTileTest : public ::testing::Test {
protected:
    static constexpr int kField = 9101;
    static constexpr int kDen = 9102;
    void SetUp() override {
        TileDesc::addTileDesc({{"id", kField}, {"type", 2}, {"name", "Iron Field"}, {"icon", "res_iron"}});
        TileDesc::addTileDesc({{"id", kDen}, {"type", 1}, {"name", "Wolf Den"}, {"icon", "res_den"}});
    }
    void TearDown() override {
        emptyTablesAtTheEngineReset();
        AllianceDataManager::getInstance()->setAllianceId("");
    }
};

}  // namespace

// The cases also fix which rule wins. A kingdom city gives 39 if its alliance is the player's and
// 31 otherwise. On other occupied tiles a shared alliance comes before the resource: the field
// held by "u2" gives 11 under "A1" but 29 under "B2". Without an occupant the same field gives 3,
// and type 4 with no resource gives 1.
TEST_F(MarchToTileTest, TheTileDecidesTheKindOfTheMarchSentToIt) {
    const struct {
        const char* name;
        int type;
        int resourceId;
        const char* occupant;
        const char* occupyingAlliance;
        const char* playersAlliance;
        // The type code expected, to be read with the sets of the kinds table: 39 and 11 are
        // helping, 3 is gathering, and 0 for an empty tile belongs to no kind.
        int kind;
    } cases[] = {
        {"kingdom city of the player's alliance", 11, 0, "", "A1", "A1", 39},
        {"kingdom city of another alliance", 11, 0, "", "B2", "A1", 31},
        {"kingdom city held by none", 11, 0, "", "", "A1", 31},
        {"kingdom city, player without alliance", 11, 0, "", "A1", "", 31},
        {"ally's city", 2, 0, "u2", "A1", "A1", 11},
        {"ally's occupied resource", 4, kField, "u2", "A1", "A1", 11},
        {"enemy city", 2, 0, "u2", "B2", "A1", 4},
        {"camp", 3, 0, "u2", "", "", 2},
        {"monster", 10, 0, "", "", "", 24},
        {"empty tile", 0, 0, "", "", "", 0},
        {"free resource", 4, kField, "", "", "", 3},
        {"occupied resource", 4, kField, "u2", "B2", "A1", 29},
        {"occupied monster resource", 12, kDen, "u2", "", "", 29},
        {"free monster resource", 12, kDen, "", "", "", 3},
        {"other ground", 4, 0, "", "", "", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // getMarchType receives just the tile, so the player's side has to be in the singleton
        // before the call. It is set for each case, even when empty, or the previous case's
        // alliance would carry over.
        AllianceDataManager::getInstance()->setAllianceId(c.playersAlliance);
        TileData tile;
        tile.setType(c.type);
        tile.setResourceId(c.resourceId);
        tile.setOccupied(c.occupant);
        tile.setOccupiedAlliance(c.occupyingAlliance);
        EXPECT_EQ(MarchQueue::getMarchType(tile), c.kind);
    }
}

TEST_F(MarchToTileTest, ABlockedTileIsAnAssertionAndStillGivesAKind) {
    // Must exist before the call so that the assertion's message is captured. The text expected
    // below includes the assertion's position in its source, so moving it there changes this
    // string too.
    LogCapture log;
    TileData tile;
    tile.setType(TileData::Blocked);
    EXPECT_EQ(MarchQueue::getMarchType(tile), MarchQueue::GotoCamp);
    EXPECT_TRUE(log.contains("function:getMarchType line:46"));
}
