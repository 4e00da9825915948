/*
 * Reads blocked-player entries from server maps and checks which fields change. An entry can be
 * filled by several maps in turn, each touching only the keys it carries, and text holding a NUL
 * character is turned away field by field.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "Data/User/BlacklistData.h"
#include "base/Value.h"

TEST(BlacklistDataTest, ReadsTheEntry) {
    BlacklistData entry;
    entry.fromValueMap({{"id", 12},
                        {"black_uid", 4711},
                        {"nickname", "Rook"},
                        {"a_shortname", "KoT"},
                        {"head", 3},
                        {"power", INT64_C(9876543210)}});
    EXPECT_EQ(entry.getId(), 12);
    // The uid was sent as a number but is kept as text.
    EXPECT_EQ(entry.getUID(), "4711");
    EXPECT_EQ(entry.getNickName(), "Rook");
    EXPECT_EQ(entry.getAShortname(), "KoT");
    EXPECT_EQ(entry.getHead(), 3);
    EXPECT_EQ(entry.getPower(), INT64_C(9876543210));
}

TEST(BlacklistDataTest, AnIdOrNameHoldingANulIsRefused) {
    BlacklistData entry;
    entry.fromValueMap({{"black_uid", "u1"}, {"nickname", "Rook"}});
    // The explicit lengths are needed: built from the literal alone, each string would end at its
    // first NUL and look valid.
    entry.fromValueMap({{"black_uid", std::string("u1\0x", 4)}, {"nickname", std::string("R\0", 2)}, {"head", 5}});
    EXPECT_EQ(entry.getUID(), "u1");
    EXPECT_EQ(entry.getNickName(), "Rook");
    // Refusing the two texts does not reject the rest of the map; head is still read.
    EXPECT_EQ(entry.getHead(), 5);
}

TEST(BlacklistDataTest, OnlyPresentKeysAreRead) {
    BlacklistData entry;
    EXPECT_EQ(entry.getId(), 0);
    EXPECT_EQ(entry.getUID(), "");
    EXPECT_EQ(entry.getPower(), 0);

    entry.fromValueMap({{"id", 12}, {"black_uid", "u1"}, {"a_shortname", "KoT"}, {"power", 40}});
    // This second map names neither id nor power, so 12 and 40 from the first must survive it.
    entry.fromValueMap({{"nickname", "Rook"}, {"head", 2}});
    EXPECT_EQ(entry.getId(), 12);
    EXPECT_EQ(entry.getUID(), "u1");
    EXPECT_EQ(entry.getAShortname(), "KoT");
    EXPECT_EQ(entry.getPower(), 40);
    EXPECT_EQ(entry.getNickName(), "Rook");
    EXPECT_EQ(entry.getHead(), 2);
}
