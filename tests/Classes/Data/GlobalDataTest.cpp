/*
 * Pins down how GlobalData turns the entries of config/global_data.plist into text, numbers,
 * booleans and geometry, and how long it keeps them. The table is found through the FileUtils
 * search paths and then held by the singleton until purge, so a change of path has no effect
 * before a purge. Readers never fail: a missing key, an unfit value or a missing file gives the
 * type's empty value. The last test reads the settings that ship in the assets folder and checks
 * their presence and form.
 */
#include "Data/GlobalData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/RefCounted.h"
#include "platform/FileUtils.h"

namespace {

// The trailing slash is needed because the relative name config/global_data.plist is appended to
// it.
std::string appDir() { return std::string(KC_TEST_FIXTURES) + "/config/app/"; }

class GlobalDataTest : public ::testing::Test {
protected:
    // The path has to be in place before the singleton is first used, as that is when the table is
    // looked for.
    void SetUp() override { engine::FileUtils::getInstance().setSearchPaths({appDir()}); }
    GlobalData* data() { return GlobalData::getInstance(); }
};

// A caller cannot tell a missing key from a stored 0, false or empty text by these readers.
TEST_F(GlobalDataTest, AMissingKeyReadsAsNothing) {
    EXPECT_EQ(data()->stringFromKey("no_such_key"), "");
    EXPECT_EQ(data()->intFromKey("no_such_key"), 0);
    EXPECT_EQ(data()->floatFromKey("no_such_key"), 0.0f);
    EXPECT_FALSE(data()->booleanFromKey("no_such_key"));
    EXPECT_EQ(data()->pointFromKey("no_such_key"), engine::Vec2());
    EXPECT_EQ(data()->rectFromKey("no_such_key"), engine::Rect());
    EXPECT_EQ(data()->sizeFromKey("no_such_key"), engine::Size());
}

// A text is true unless it is empty, "0" or exactly "false" in lower case, so "no", an upper-case
// false and a port number all count as true. An entry that is a container is false.
TEST_F(GlobalDataTest, BooleansFollowTheirText) {
    struct Case {
        const char* key;
        bool expected;
    };
    const std::vector<Case> cases = {
        {"server_map", true},         // <true/>
        {"city_weather", false},      // <false/>
        {"text_zero", false},         {"text_false", false}, {"empty_text", false},
        {"text_no", true},            // only "0" and "false" are false
        {"text_upper_false", true},   {"sfs_first_login_port", true},
        {"nested", false},            // not a text
    };
    for (const Case& c : cases) EXPECT_EQ(data()->booleanFromKey(c.key), c.expected) << c.key;
}

// The same entry can be read as text or as a number. Integers drop the fraction, so 2.75 gives 2;
// digits at the start of a text count up to the first other character; and text with no number,
// such as "test", gives 0.
TEST_F(GlobalDataTest, NumbersReadAsIntegerAndAsText) {
    EXPECT_EQ(data()->intFromKey("sfs_first_login_port"), 8080);
    EXPECT_EQ(data()->stringFromKey("sfs_first_login_port"), "8080");
    EXPECT_EQ(data()->intFromKey("ratio"), 2);
    EXPECT_EQ(data()->intFromKey("negative_ratio"), -3);
    EXPECT_FLOAT_EQ(data()->floatFromKey("ratio"), 2.75f);
    EXPECT_EQ(data()->intFromKey("leading_number"), 42);
    EXPECT_EQ(data()->intFromKey("production_mode"), 0);
    // Beyond the int range the reading holds at the limit.
    EXPECT_EQ(data()->intFromKey("huge_number"), 2147483647);
}

// A nested dictionary or list has no text form, so it reads as "" and 0. Ordinary text is returned
// unchanged.
TEST_F(GlobalDataTest, ContainersReadAsEmptyText) {
    EXPECT_EQ(data()->stringFromKey("nested"), "");
    EXPECT_EQ(data()->intFromKey("nested"), 0);
    EXPECT_EQ(data()->stringFromKey("list"), "");
    EXPECT_EQ(data()->stringFromKey("production_mode"), "test");
}

// Geometry is parsed from text, and a text of the wrong shape yields the empty value as a whole: a
// point read as a rect gives an empty rect, not one half filled.
TEST_F(GlobalDataTest, GeometryUsesTheTextForms) {
    EXPECT_EQ(data()->pointFromKey("window_point"), engine::Vec2(3.5f, -4.0f));
    EXPECT_EQ(data()->rectFromKey("window_rect"), engine::Rect(1, 2, 30, 40));
    EXPECT_EQ(data()->sizeFromKey("window_size"), engine::Size(5, 6));
    EXPECT_EQ(data()->pointFromKey("bad_point"), engine::Vec2());
    EXPECT_EQ(data()->rectFromKey("window_point"), engine::Rect());
}

TEST_F(GlobalDataTest, TheFileIsReadOnceUntilPurged) {
    GlobalData* first = data();
    EXPECT_EQ(first->getGlobalDataPath(), "config/global_data.plist");
    EXPECT_EQ(first->stringFromKey("production_mode"), "test");

    // With no search path left the file can no longer be found, so the value read below must come
    // from the table already in memory.
    engine::FileUtils::getInstance().setSearchPaths({});
    EXPECT_EQ(data(), first);
    EXPECT_EQ(data()->stringFromKey("production_mode"), "test");

    // Counted just before the purge, so that the difference of two is owed to the purge alone.
    const std::size_t live = engine::RefCounted::liveObjectCount();
    GlobalData::purge();
    // The instance and its table are gone.
    EXPECT_EQ(engine::RefCounted::liveObjectCount(), live - 2);
    // This call builds a new instance, which finds no file under the empty search paths and
    // answers with the default.
    EXPECT_EQ(data()->stringFromKey("production_mode"), "");
}

// The purge after the path change is what forces a new lookup; without it a table loaded earlier
// would still answer.
TEST_F(GlobalDataTest, AMissingFileGivesAnEmptyTable) {
    engine::FileUtils::getInstance().setSearchPaths({});
    GlobalData::purge();
    EXPECT_EQ(data()->stringFromKey("production_mode"), "");
    EXPECT_EQ(data()->intFromKey("sfs_first_login_port"), 0);
    EXPECT_FALSE(data()->booleanFromKey("server_map"));
}

// A missing key would pass unnoticed in the running game, since it reads as a default, so each
// expected setting is named here and checked in the packaged file itself.
TEST(GlobalDataAssetTest, ThePackagedFileHoldsEverySettingOnLoopback) {
    engine::FileUtils::getInstance().setSearchPaths({std::string(KC_TEST_FIXTURES) + "/../../../assets/"});
    GlobalData* data = GlobalData::getInstance();
    const std::vector<std::string> texts = {
        "production_mode", "sfs_first_login_ip", "sfs_first_login_zone", "sfs_test_login_ip",
        "sfs_test_login_zone", "config_url", "config_test_url", "config_host", "config_test_host",
        "server_status_url", "server_status_test_url", "log_url", "log_test_url", "valid_languages",
        "loading_image", "loading_animation", "loading_bar", "casino_armature_name", "casino_background_name",
        "default_city_window_pos", "facebook_like_url"};
    for (const std::string& key : texts) EXPECT_NE(data->stringFromKey(key), "") << key;
    for (const char* key : {"sfs_first_login_port", "sfs_test_login_port", "requesting_speed"}) {
        EXPECT_GT(data->intFromKey(key), 0) << key;
    }
    // Switches are real booleans, whichever way they are set.
    for (const char* key : {"new_join_alliance", "new_alliance_news", "new_alliance_card",
                            "new_alliance_news_announcement", "new_join_alliance_process", "new_idle_guide",
                            "tutorial_dialogue_zombies", "city_moutain", "city_weather", "server_map"}) {
        // Checked as text because booleanFromKey would hide a slip: a misspelt value reads as true
        // and a missing key as false.
        const std::string text = data->stringFromKey(key);
        EXPECT_TRUE(text == "true" || text == "false") << key;
    }
    // Every address stays on this machine.
    for (const char* key : {"sfs_first_login_ip", "sfs_test_login_ip", "config_host", "config_test_host"}) {
        EXPECT_EQ(data->stringFromKey(key), "127.0.0.1") << key;
    }
    for (const char* key : {"config_url", "config_test_url", "server_status_url", "server_status_test_url",
                            "log_url", "log_test_url", "facebook_like_url"}) {
        // rfind with start position 0 can match only at the beginning, so a result of 0 means the
        // text starts with this prefix.
        EXPECT_EQ(data->stringFromKey(key).rfind("http://127.0.0.1:", 0), 0u) << key;
    }
    // The status address is a template of four values.
    EXPECT_NE(data->stringFromKey("server_status_url").find("uid=%s&new_user=%d&channel=%d&market=%d"),
              std::string::npos);
}

}  // namespace
