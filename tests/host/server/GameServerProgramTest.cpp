// The kc_game_server program: ready line, logged traffic and the ways it stops.
#include <gtest/gtest.h>

#include <signal.h>

#include <string>

#include "ChildProcess.h"
#include "TestClient.h"

using namespace std::chrono_literals;

namespace {

std::string fixture(const std::string& name) { return std::string(KC_TEST_FIXTURES) + "/server/" + name; }

int portOf(const std::string& readyLine) {
    const std::string prefix = "listening on 127.0.0.1:";
    return std::stoi(readyLine.substr(readyLine.find(prefix) + prefix.size()));
}

TEST(GameServerProgramTest, ServesLogsTrafficAndStopsOnEachSignalOrTheEndOfStdin) {
    const char* ways[] = {"stdin", "SIGTERM", "SIGINT"};
    // Each way needs its own process, since the last step ends it. The std::string copy makes the
    // comparisons with way compare text, not pointers.
    for (const std::string way : ways) {
        SCOPED_TRACE(way);
        ChildProcess program;
        ASSERT_TRUE(program.start({KC_GAME_SERVER_PATH, "--scenario", fixture("basic.json")}));
        const auto ready = program.readLine(10s);
        ASSERT_TRUE(ready.has_value());
        ASSERT_EQ(ready->rfind("listening on 127.0.0.1:", 0), 0u) << *ready;

        TestClient client;
        ASSERT_TRUE(client.connect(portOf(*ready)));
        ASSERT_TRUE(client.login());
        // Takes one line off the connection before the ping, so that the next one read is the
        // ping's answer.
        ASSERT_TRUE(client.readLine().has_value());
        ASSERT_TRUE(client.request("ping", R"({"seq":3})"));
        EXPECT_EQ(client.readLine().value_or(""), R"({"type":"message","message":{"cmd":"epong","params":{"seq":3}}})");
        // The request must be looked for before the reply: waitForLine drops the lines it passes,
        // so the reverse order could discard the one wanted next.
        EXPECT_TRUE(program.waitForLine(R"(<- #1 {"type":"request","cmd":"ping","params":{"seq":3}})", 5s));
        EXPECT_TRUE(program.waitForLine(R"(-> #1 {"type":"message","message":{"cmd":"epong")", 5s));

        if (way == "stdin") program.closeStdin();
        if (way == "SIGTERM") program.signal(SIGTERM);
        if (way == "SIGINT") program.signal(SIGINT);
        // Zero shows that the program handled the signal and exited by itself; being killed by
        // SIGTERM would give 143, by SIGINT 130.
        EXPECT_EQ(program.wait(10s), 0);
        EXPECT_TRUE(client.waitClosed());
    }
}

TEST(GameServerProgramTest, RefusesBadArgumentsAndBadScenarios) {
    struct Case {
        std::vector<std::string> args;
        int code;
        const char* message;
    };
    // Code 2 stands for a bad command line, the empty one included, and 1 for a scenario that
    // fails to load.
    const Case cases[] = {
        {{}, 2, "usage"},
        {{"--port", "1"}, 2, "usage"},
        {{"--scenario", fixture("basic.json"), "--port", "x"}, 2, "usage"},
        {{"--scenario", fixture("basic.json"), "--port", "70000"}, 2, "usage"},
        {{"--scenario", fixture("no_such.json")}, 1, "cannot read"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> argv{KC_GAME_SERVER_PATH};
        argv.insert(argv.end(), c.args.begin(), c.args.end());
        ChildProcess program;
        ASSERT_TRUE(program.start(argv));
        EXPECT_EQ(program.wait(10s), c.code);
        EXPECT_NE(program.errorOutput().find(c.message), std::string::npos);
    }
}

}  // namespace
