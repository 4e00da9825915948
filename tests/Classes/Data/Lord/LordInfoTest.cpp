#include <gtest/gtest.h>

#include "Data/Lord/LordInfo.h"
#include "base/Value.h"

TEST(LordInfoTest, ReadsTheProfileInPlace) {
    LordInfo lord;
    lord.fromValueMap({{"target_id", 1234}, {"server_id", 4}, {"head", 5}, {"nickname", "Lord"},
                       {"alliance_shortname", "ALL"}, {"alliance_name", "Alliance"}, {"aid", "a9"}});
    EXPECT_EQ(lord.getTargetId(), "1234");
    EXPECT_EQ(lord.getServerId(), 4);
    EXPECT_EQ(lord.getWorldServerId(), 4);  // defaults to the home server
    EXPECT_EQ(lord.getNickname(), "Lord");
    EXPECT_EQ(lord.getAllianceShortName(), "ALL");
    EXPECT_EQ(lord.getAllianceId(), "a9");
    lord.fromValueMap({{"target_id", "1234"}, {"world_server_id", 6}, {"nickname", "Renamed"}});
    EXPECT_EQ(lord.getWorldServerId(), 6);
    EXPECT_EQ(lord.getNickname(), "Renamed");
    EXPECT_EQ(lord.getAllianceId(), "");  // left the alliance
    lord.setNickname("Set");
    EXPECT_EQ(lord.getNickname(), "Set");
}
