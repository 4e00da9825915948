// Levels and counts the server sends, read by every record that keeps one:
// levels held within [0, kMaxServerLevel], counts within [0, 2^31 - 1], so the
// arithmetic on them stays inside 32 bits whatever the answer says.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Constants/ValueMapUtils.h"
#include "Data/Building/Building.h"
#include "Data/Building/GraveData.h"
#include "Data/Building/PrisonData.h"
#include "Data/Building/TechData.h"
#include "Data/Equipment/GameMaterialData.h"
#include "Data/Equipment/GemData.h"
#include "Data/GameUser.h"
#include "Data/Hero/General.h"
#include "Data/Hero/SkillData.h"
#include "Data/Recharge/GiftBagData.h"
#include "Data/User/VipData.h"
#include "Data/World/MarchQueue.h"

using engine::Value;
using engine::ValueMap;

namespace {

// Pairs a record's name with a function that passes one server value through it, so that a single
// table of cases can run against every kind of record.
struct Reader {
    const char* what;
    // Reads the level from the server's value and answers the level kept.
    std::function<int(const Value&)> read;
};

// Most readers use a fresh local record, so no case can see the level left by the one before. A
// new record type that keeps a server level belongs in this list, in order to be held to the same
// range.
std::vector<Reader> readers() {
    return {
        {"building", [](const Value& v) { Building b; b.fromValueMap({{"id", 1}, {"level", v}}); return b.getLevel(); }},
        {"hero", [](const Value& v) { General g; g.fromValueMap({{"level", v}}); return g.getLevel(); }},
        {"skill",
         [](const Value& v) {
             General g;
             // The skill is first added and then updated with the same value, because the update
             // works on a skill the hero already has. The level read is the one left after both
             // steps.
             g.addSkillDatas({{"7", v}});
             g.updateSkillDatas({{"7", v}});
             return g.getSkillData(7)->getLevel();
         }},
        {"technology",
         [](const Value& v) {
             // Technologies are stored in the shared GameUser, not in a local record, which is why
             // the test that uses these readers resets the player at its end.
             GameUser::getInstance()->addTechDatas({{"20000", v}});
             return GameUser::getInstance()->getTechData(20000)->getLevel();
         }},
        {"vip", [](const Value& v) { VipData d; d.fromValueMap({{"vip", v}}); return d.getLevel(); }},
        {"prison", [](const Value& v) { PrisonData d; d.fromValueMap({{"level", v}}); return d.getLevel(); }},
        {"grave", [](const Value& v) { GraveData d; d.fromValueMap({{"level", v}}); return d.getLevel(); }},
        {"march", [](const Value& v) { MarchQueue q; q.fromValueMap({{"level", v}}); return q.getLevel(); }},
    };
}

}  // namespace

TEST(ServerLevelsTest, EveryRecordHoldsItsLevelWhereItsNextLevelStillFits) {
    struct Case {
        const char* label;
        Value value;
        int level;
    };
    // Values out of range go to the nearest bound instead of wrapping. 4294967299 is 2^32 + 3 and
    // would pass as a harmless-looking 3 if it were cut to 32 bits before the check. Text and
    // doubles get the same bounds, and NaN, which no comparison can place in the range, reads as
    // 0. The lowest int is written as -2147483647 - 1 because the literal 2147483648 does not fit
    // an int.
    const std::vector<Case> cases = {
        {"plain", Value(12), 12},
        {"zero", Value(0), 0},
        {"the top of the range", Value(kMaxServerLevel), kMaxServerLevel},
        {"2^31 - 1", Value(2147483647), kMaxServerLevel},
        {"2^31", Value(2147483648LL), kMaxServerLevel},
        {"2^32 + 3, which wraps to 3 as a 32-bit cast", Value(4294967299LL), kMaxServerLevel},
        {"as text", Value("2147483647"), kMaxServerLevel},
        {"as a double", Value(1e300), kMaxServerLevel},
        {"negative", Value(-1), 0},
        {"lowest", Value(-2147483647 - 1), 0},
        {"not a number", Value(std::nan("")), 0},
    };
    for (const Reader& reader : readers()) {
        SCOPED_TRACE(reader.what);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.label);
            const int level = reader.read(c.value);
            EXPECT_EQ(level, c.level);
            // A level kept at 2^31 - 1 would overflow in this addition; the lower cap leaves room
            // for code that computes the next level.
            EXPECT_LT(level, level + 1);
        }
    }
    GameUser::getInstance()->resetAllData();
}

TEST(ServerLevelsTest, CountsOfGemsMaterialsAndGiftsAreNeverNegativeNorWrap) {
    // Counts may use the whole nonnegative int range, so 4294967299 and 1e300 stop at 2147483647
    // here and not at the level cap.
    const std::vector<Reader> counts = {
        {"materials", [](const Value& v) { GameMaterialData d; d.fromValueMap({{"material_nums", v}}); return d.getMaterialNums(); }},
        {"gems", [](const Value& v) { GemData d; d.fromValueMap({{"gem_nums", v}}); return d.getGemNums(); }},
        {"alliance gifts",
         [](const Value& v) {
             GiftBagData d;
             d.fromValueMap({{"alliance_gift", engine::ValueVector{Value(ValueMap{{"gift_id", 1}, {"gift_nums", v}})}}});
             // The gift count sits inside a list element, so the bounds have to be applied while
             // each gift is read; at() throws if the gift was not stored.
             return d.getAllianceGifts().at(0).giftNums;
         }},
    };
    const std::vector<std::pair<Value, int>> cases = {
        {Value(5), 5}, {Value(-4), 0}, {Value(4294967299LL), 2147483647}, {Value("-1"), 0}, {Value(1e300), 2147483647}};
    for (const Reader& reader : counts) {
        SCOPED_TRACE(reader.what);
        for (const auto& c : cases) EXPECT_EQ(reader.read(c.first), c.second) << c.first.getDescription();
    }
}
