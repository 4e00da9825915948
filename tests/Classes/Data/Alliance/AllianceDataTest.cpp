// An alliance record read from the server's map: every field set on every
// read, the rank titles' default, the 64-bit totals.
#include <gtest/gtest.h>

#include <cstdint>

#include "Data/Alliance/AllianceData.h"
#include "base/Value.h"

namespace {

using engine::Value;

TEST(AllianceDataTest, ANewRecordHasFlagOneAndAReadSetsEveryField) {
    AllianceData alliance;
    EXPECT_EQ(alliance.getFlagShape(), 1);
    EXPECT_EQ(alliance.getFlagColor(), 1);
    EXPECT_EQ(alliance.getRank3Name(), "");

    alliance.fromValueMap({{"id", Value(42)}, {"name", Value("Iron Wolves")}, {"kills", Value(int64_t{5'000'000'000})},
                           {"is_open", Value(1)}, {"leader", Value(1234)}, {"rank_3_name", Value("")},
                           {"modify_short_n", Value(1)}});
    EXPECT_EQ(alliance.getId(), "42");
    EXPECT_EQ(alliance.getLeader(), "1234");
    EXPECT_EQ(alliance.getKills(), int64_t{5'000'000'000});
    EXPECT_EQ(alliance.getIsOpen(), 1);
    EXPECT_EQ(alliance.getHasModifyShortName(), 1);
    EXPECT_EQ(alliance.getFlagShape(), 0) << "an absent banner is 0, not the new record's 1";
    EXPECT_EQ(alliance.getRank3Name(), "") << "present and empty stays empty";
    EXPECT_EQ(alliance.getRank2Name(), AllianceData::defaultRankName(2));

    alliance.fromValueMap({{"name", Value("Salt Court")}});
    EXPECT_EQ(alliance.getId(), "");
    EXPECT_EQ(alliance.getKills(), 0);
    EXPECT_EQ(alliance.getIsOpen(), 0);
    EXPECT_EQ(alliance.getRank3Name(), AllianceData::defaultRankName(3));
}

}  // namespace
