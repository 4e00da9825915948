// Reading the HTTP service's scenario: defaults, every part, and the errors that name the place.
#include <gtest/gtest.h>

#include <string>

#include "HttpScenario.h"

using host::HttpScenario;

namespace {

TEST(HttpScenarioTest, EmptyScenarioHasTheDefaults) {
    HttpScenario scenario;
    std::string error;
    ASSERT_TRUE(scenario.loadText("{}", error)) << error;
    EXPECT_EQ(scenario.configPaths(), (std::vector<std::string>{"/config", "/config_test"}));
    EXPECT_EQ(scenario.statusPaths(), (std::vector<std::string>{"/status", "/status_test"}));
    // An absent version_control is an empty text, which differs from an object without members.
    EXPECT_TRUE(scenario.versionControl().empty());
    EXPECT_FALSE(scenario.maintenance());
    EXPECT_EQ(scenario.forgetEmailPasswordAnswer(), R"({"status":1})");
    EXPECT_EQ(scenario.forgetPinCodeAnswer(), R"({"status":1})");
    // A path without an entry under "routes" gives a null pointer, so callers have to test it
    // before use.
    EXPECT_EQ(scenario.route("/config/md5.json"), nullptr);
}

TEST(HttpScenarioTest, ReadsEveryPart) {
    HttpScenario scenario;
    std::string error;
    ASSERT_TRUE(scenario.loadText(R"({
        "_note": "comments are skipped",
        "config": {"paths": ["/cfg/", "/"], "version_control": {"cv": "1.0.6", "_c": 1},
                   "exclude": ["server/"], "md5": {"json/a.json": "abc", "json/b.json": null}},
        "status": {"paths": ["/st"], "answer": "maintenance",
                   "server": {"ip": "h", "port": 7, "ipv6": null, "http_port": null}},
        "account": {"forget_email_password": {"status": 0}, "forget_pin_code": {"status": 2, "x": [1]}},
        "routes": {
            "/a": {"delay_ms": 1500, "status": 503, "body": "b", "content_type": "text/x", "truncate": 3},
            "/b": {"failures": 2},
            "/c": {"failures": 1, "failure": {"delay_ms": 20}}
        }
    })", error)) << error;
    // One trailing slash is dropped: "/cfg/" becomes "/cfg" and "/" becomes the empty text, so a
    // path can be joined with "/" and a file name without doubling the slash.
    EXPECT_EQ(scenario.configPaths(), (std::vector<std::string>{"/cfg", ""}));
    // Comment keys stay in version_control: it is handed to the client as written.
    EXPECT_EQ(scenario.versionControl(), R"({"cv":"1.0.6","_c":1})");
    EXPECT_EQ(scenario.exclude(), (std::vector<std::string>{"server/"}));
    ASSERT_EQ(scenario.md5Overrides().size(), 2u);
    EXPECT_EQ(scenario.md5Overrides().at("json/a.json"), std::optional<std::string>("abc"));
    // A null stays in the map as an entry without a value, so it can be told from a file that has
    // no override at all.
    EXPECT_FALSE(scenario.md5Overrides().at("json/b.json").has_value());
    EXPECT_EQ(scenario.statusPaths(), (std::vector<std::string>{"/st"}));
    EXPECT_TRUE(scenario.maintenance());
    EXPECT_EQ(scenario.endpoint().ip, std::optional<std::string>("h"));
    EXPECT_EQ(scenario.endpoint().port, std::optional<long>(7));
    // Three states are kept apart for an endpoint field: a value is stored, null puts the name
    // into omit, and a field that is not written, like ipv4 here, does neither.
    EXPECT_FALSE(scenario.endpoint().ipv4.has_value());
    EXPECT_EQ(scenario.endpoint().omit, (std::vector<std::string>{"ipv6", "http_port"}));
    EXPECT_EQ(scenario.forgetEmailPasswordAnswer(), R"({"status":0})");
    // The answer is kept as compact JSON text with its members in the order written; the spaces of
    // the scenario are gone.
    EXPECT_EQ(scenario.forgetPinCodeAnswer(), R"({"status":2,"x":[1]})");

    const auto* a = scenario.route("/a");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->controls.delayMs, 1500);
    EXPECT_EQ(a->controls.status, std::optional<int>(503));
    EXPECT_EQ(a->controls.body, std::optional<std::string>("b"));
    EXPECT_EQ(a->controls.contentType, std::optional<std::string>("text/x"));
    EXPECT_EQ(a->controls.truncate, std::optional<long>(3));
    // Without "failures" the count is 0, so the controls above describe the route's normal answer
    // from the first request on.
    EXPECT_EQ(a->failures, 0);

    // Without "failure" a scripted failure is a 500; with it, the failure changes the normal answer.
    const auto* b = scenario.route("/b");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->failures, 2);
    EXPECT_EQ(b->failure.status, std::optional<int>(500));
    EXPECT_EQ(b->failure.body, std::optional<std::string>("scripted failure"));
    const auto* c = scenario.route("/c");
    ASSERT_NE(c, nullptr);
    // The given failure object replaces the default 500 as a whole: only the delay of 20 is set,
    // and status and body stay empty instead of taking "scripted failure".
    EXPECT_EQ(c->failure.delayMs, 20);
    EXPECT_FALSE(c->failure.status.has_value());
    EXPECT_FALSE(c->failure.body.has_value());
}

TEST(HttpScenarioTest, RefusesBadScenariosNamingThePlace) {
    // The message is matched as a part of the error text, so a case can pin just the place, just
    // the reason, or both.
    struct Case {
        const char* json;
        const char* message;
    };
    // Numbers sit just outside their limits where there is one: 3600001 is one above the longest
    // delay, 99 one below the lowest status, and 4294967296 is 2^32, which a 32-bit integer cannot
    // hold. Misspelled keys such as "confg" and "dealy_ms" must be refused, since skipping them
    // would silently leave the defaults in force. "version_control" is no file name under md5
    // because the served list uses that key for its own object.
    const Case cases[] = {
        {"[", "not JSON"},
        {"[]", "scenario: must be an object"},
        {R"({"confg": {}})", "scenario: unknown key \"confg\""},
        {R"({"config": {"paths": ["config"]}})", "config: each of \"paths\""},
        {R"({"config": {"paths": "/config"}})", "config: \"paths\" must be an array"},
        {R"({"config": {"version_control": []}})", "config.version_control: must be an object"},
        {R"({"config": {"exclude": [""]}})", "config: each of \"exclude\""},
        {R"({"config": {"md5": {"a": 1}}})", "config.md5: \"a\" must be a text or null"},
        {R"({"config": {"md5": {"version_control": "x"}}})", "not a file name"},
        {R"({"status": {"answer": "down"}})", "status: \"answer\" must be"},
        {R"({"status": {"server": {"port": "1"}}})", "status.server: \"port\" must be an integer"},
        {R"({"status": {"server": {"port": 4294967296}}})", "status.server: \"port\" must be an integer"},
        {R"({"status": {"server": {"ip": 1}}})", "status.server: \"ip\" must be a string"},
        {R"({"status": {"server": {"host": "x"}}})", "status.server: unknown key \"host\""},
        {R"({"account": {"forget_pin_code": "ok"}})", "account.forget_pin_code: must be an object"},
        {R"({"routes": {"a": {}}})", "must start with \"/\""},
        {R"({"routes": {"/a": {"delay_ms": -1}}})", "routes./a: \"delay_ms\" must be an integer from 0"},
        {R"({"routes": {"/a": {"delay_ms": 3600001}}})", "\"delay_ms\" must be an integer from 0 to 3600000"},
        {R"({"routes": {"/a": {"status": 99}}})", "routes./a: \"status\" must be an integer from 100 to 599"},
        {R"({"routes": {"/a": {"truncate": -1}}})", "\"truncate\" must be an integer"},
        {R"({"routes": {"/a": {"failures": 1.5}}})", "\"failures\" must be an integer"},
        {R"({"routes": {"/a": {"body": 3}}})", "\"body\" must be a string"},
        {R"({"routes": {"/a": {"failure": {"failures": 1}}}})", "routes./a.failure: unknown key \"failures\""},
        {R"({"routes": {"/a": {"dealy_ms": 1}}})", "routes./a: unknown key \"dealy_ms\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        // A new object for each case keeps what one case loaded from hiding a fault in the next.
        HttpScenario scenario;
        std::string error;
        // A failed load leaves the scenario as it was.
        ASSERT_TRUE(scenario.loadText(R"({"status": {"answer": "maintenance"}})", error));
        EXPECT_FALSE(scenario.loadText(c.json, error));
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
        // Maintenance is off by default, so true proves that the refused text neither reset the
        // scenario nor replaced a part of it.
        EXPECT_TRUE(scenario.maintenance());
    }
}

// The same bool and error text report a file that cannot be opened as a text that cannot be
// parsed, so callers need one check for both.
TEST(HttpScenarioTest, FileThatCannotBeReadIsAnError) {
    HttpScenario scenario;
    std::string error;
    EXPECT_FALSE(scenario.loadFile("/no/such/scenario.json", error));
    EXPECT_NE(error.find("cannot read"), std::string::npos);
}

}  // namespace
