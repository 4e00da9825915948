/*
 * Checks the reading of one NotificationDesc row, the shared collection the class keeps by id, and
 * the rule for listing a notification. A table load fills in ids not yet held, while
 * addNotificationDesc also replaces held ones, so the two may run in either order without a load
 * undoing a push.
 */
#include <gtest/gtest.h>

#include "TableReset.h"

#include <vector>

#include "Config/Notification/NotificationDesc.h"
#include "../OneTable.h"

namespace {
class NotificationDescTest : public ::testing::Test {
protected:
    // The descriptions are reached through static methods and outlive the fixture, so they are
    // emptied here for the next test.
    void TearDown() override { emptyTablesAtTheEngineReset(); }
};
}  // namespace

TEST_F(NotificationDescTest, ReadsEveryKeyWithDefaults) {
    NotificationDesc desc;
    // "show" and "sound" are left out to check their defaults; the uri comes from the key "go_to".
    desc.fromValueMap({{"id", "3"}, {"type1", "2"}, {"type1_name", "tn"}, {"go_to", "uri"}, {"active", "1"}});
    EXPECT_EQ(desc.getId(), 3);
    EXPECT_EQ(desc.getType1(), 2);
    EXPECT_EQ(desc.getType1Name(), "tn");
    EXPECT_EQ(desc.getUri(), "uri");
    EXPECT_EQ(desc.getShow(), 0);
    EXPECT_EQ(desc.getSound(), "");
}

TEST_F(NotificationDescTest, PushReplacesOrAddsInIdOrderWhileTheLoadKeepsTheFirst) {
    // Rows "5" and "05" are two records of the table and one id.
    ASSERT_TRUE(one_table::read(NotificationDesc::TABLE_NAME, {{{"id", "5"}, {"name", "five"}},
                                                               {{"id", "9"}, {"name", "nine"}},
                                                               {{"id", "05"}, {"name", "again"}}}));
    NotificationDesc::loadNotificationDesc();
    // The second load finds 5 and 9 already held and changes nothing.
    NotificationDesc::loadNotificationDesc();
    EXPECT_EQ(NotificationDesc::getNotificationDesc(5)->getName(), "five");

    NotificationDesc::addNotificationDesc({{"id", 5}, {"name", "pushed"}});
    NotificationDesc::addNotificationDesc({{"id", 7}, {"name", "seven"}});
    EXPECT_EQ(NotificationDesc::getNotificationDesc(5)->getName(), "pushed");
    std::vector<int> ids;
    for (const auto& entry : NotificationDesc::getNotificationDescs()) ids.push_back(entry.first);
    // 7 was added last but comes between 5 and 9, because the walk follows the ids and not the
    // order of adding.
    EXPECT_EQ(ids, (std::vector<int>{5, 7, 9}));
    EXPECT_EQ(NotificationDesc::getNotificationDesc(8), nullptr);
    // The table still says "five" for id 5, yet loading it again must not undo the pushed name.
    NotificationDesc::loadNotificationDesc();
    EXPECT_EQ(NotificationDesc::getNotificationDesc(5)->getName(), "pushed");
}

TEST_F(NotificationDescTest, ListedOnlyWhenActiveAndShown) {
    const struct {
        int active;
        int show;
        bool listed;
    } cases[] = {{1, 1, true}, {1, 0, false}, {0, 1, false}, {2, -1, true}};
    // The pair 2 and -1 is listed too: both values are tested for being other than zero, not for
    // being 1.
    for (const auto& c : cases) {
        NotificationDesc desc;
        desc.fromValueMap({{"active", c.active}, {"show", c.show}});
        EXPECT_EQ(desc.isListed(), c.listed) << c.active << "," << c.show;
    }
}
