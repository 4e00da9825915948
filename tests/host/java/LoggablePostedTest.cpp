// The launcher's dump of what the host posted keeps the account's secrets out,
// at any depth of the arguments.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HostControl.h"
#include "JvmHost.h"

namespace {

// One record and what loggablePosted must make of it: every text in kept appears in the output,
// and none in gone does.
struct Case {
    const char* label;
    std::string record;
    std::vector<std::string> kept;
    std::vector<std::string> gone;
};

TEST(LoggablePostedTest, MasksSecretsAtAnyDepth) {
    // The pin is a bare number in the input and still comes out as the string "***", so values are
    // masked whatever their JSON type. Arguments that don't parse as an object are withheld whole.
    // The last record shows that each line is treated on its own: the first is masked, the second
    // passes and the third loses its array.
    const std::vector<Case> cases = {
        {"a join answer's user",
         R"(message {"cmd":"ejzh","params":{"user":{"pin":4321,"device_lock":"lock-77","uuid":"guest-9","nickname":"Lord9"}}})",
         {"message {", "\"cmd\":\"ejzh\"", "\"nickname\":\"Lord9\"", "\"pin\":\"***\"", "\"device_lock\":\"***\""},
         {"4321", "lock-77", "guest-9"}},
        {"a list of accounts",
         R"(message {"cmd":"eacc","params":{"list":[{"password":"hunter2","name":"a"},{"s":"sig5"}]}})",
         {"\"name\":\"a\""},
         {"hunter2", "sig5"}},
        {"device identifiers", R"(login {"device_info":{"android_id":"aid-3","os_build":28}})",
         {"\"os_build\":28"},
         {"aid-3"}},
        {"no arguments", "sfs_internal_connect_success", {"sfs_internal_connect_success"}, {}},
        {"arguments that are no object", "sfs_socket_error pin=1234", {"sfs_socket_error (arguments not shown)"}, {"1234"}},
        {"several lines", "first {\"pin\":1}\nsecond\nthird [\"x\"]", {"first {\"pin\":\"***\"}\nsecond\nthird ("}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const std::string shown = JvmHost::loggablePosted(c.record);
        for (const std::string& text : c.kept) EXPECT_NE(shown.find(text), std::string::npos) << shown;
        for (const std::string& text : c.gone) EXPECT_EQ(shown.find(text), std::string::npos) << shown;
    }
}

// Runs the same masking on a record HostControl built itself, so a change in how posts are
// recorded can't slip past the hand-written cases above.
TEST(LoggablePostedTest, TheHostsOwnRecordIsMasked) {
    // HostControl is reached through static calls, so posts left by another test would mix with
    // this one's record.
    HostControl::reset();
    HostControl::postNotification("sfs_internal_login_success", R"({"user":"player","password":"hunter2"})");
    ASSERT_TRUE(HostControl::waitForPosted("sfs_internal_login_success", std::chrono::seconds(5)));

    const std::string shown = JvmHost::loggablePosted(HostControl::posted());
    EXPECT_NE(shown.find("\"user\":\"player\""), std::string::npos) << shown;
    EXPECT_EQ(shown.find("hunter2"), std::string::npos) << shown;
    HostControl::reset();
}

}  // namespace
