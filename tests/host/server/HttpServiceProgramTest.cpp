// The kc_http_service program: ready line, logged traffic and the ways it stops.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>

#include "ChildProcess.h"

using namespace std::chrono_literals;

namespace {

std::string fixture(const std::string& name) { return std::string(KC_TEST_FIXTURES) + "/http/" + name; }

int portOf(const std::string& readyLine) {
    const std::string prefix = "listening on 127.0.0.1:";
    return std::stoi(readyLine.substr(readyLine.find(prefix) + prefix.size()));
}

// The whole answer to one GET (the service closes the connection after it), read with a bound.
std::string get(int port, const std::string& target) {
    // A failed socket or connect gives an empty text, which then fails the caller's check of the
    // status line.
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return "";
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<uint16_t>(port));
    std::string data;
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
        // With the connection closed after the answer, end of stream marks its end, and no length
        // header has to be parsed.
        const std::string request = "GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n";
        ::send(fd, request.data(), request.size(), MSG_NOSIGNAL);
        // At most 100 rounds of up to 100 ms, so a silent service costs about 10 seconds. Rounds
        // that bring data count too, which limits an answer to 100 * 4096 = 409600 bytes.
        for (int i = 0; i < 100; ++i) {
            pollfd p{fd, POLLIN, 0};
            if (::poll(&p, 1, 100) <= 0) continue;
            char buffer[4096];
            const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
            // Zero is the service closing, a negative value an error; either way what arrived so
            // far is returned.
            if (n <= 0) break;
            data.append(buffer, static_cast<std::size_t>(n));
        }
    }
    ::close(fd);
    return data;
}

TEST(HttpServiceProgramTest, ServesLogsTrafficAndStopsOnEachSignalOrTheEndOfStdin) {
    const char* ways[] = {"stdin", "SIGTERM", "SIGHUP"};
    for (const std::string way : ways) {
        SCOPED_TRACE(way);
        ChildProcess program;
        ASSERT_TRUE(program.start({KC_HTTP_SERVICE_PATH, "--scenario", fixture("basic.json"), "--root",
                                   fixture("root"), "--game-port", "4321"}));
        const auto ready = program.readLine(10s);
        ASSERT_TRUE(ready.has_value());
        ASSERT_EQ(ready->rfind("listening on 127.0.0.1:", 0), 0u) << *ready;
        const int port = portOf(*ready);

        const std::string list = get(port, "/config/md5.json");
        EXPECT_EQ(list.rfind("HTTP/1.1 200", 0), 0u) << list;
        // The match stops at the opening quote of the icon's hash, so the test fixes the order of
        // the list but not the hash.
        EXPECT_NE(list.find(R"({"version_control":{"cv":"1.0.5"},"image/icon.png":")"), std::string::npos) << list;
        EXPECT_TRUE(program.waitForLine("<- GET /config/md5.json", 5s));
        EXPECT_TRUE(program.waitForLine("-> 200 /config/md5.json (file list)", 5s));

        const std::string status = get(port, "/status_test?uid=x");
        // The game ports must repeat the --game-port value, while http_port must be the port the
        // service itself reported in its ready line.
        EXPECT_NE(status.find(R"("zone":"kingdom","port":4321,"port1":4321,"port2":4321,"http_port":)" +
                              std::to_string(port) + "}}"),
                  std::string::npos)
            << status;

        // The count of scripted failures lives in the running program: the first request uses up
        // the only one and the second gets the file. Each way starts a new process, so the 500
        // comes back every time.
        EXPECT_EQ(get(port, "/config/json/item.json").rfind("HTTP/1.1 500", 0), 0u);
        EXPECT_TRUE(program.waitForLine("-> 500 /config/json/item.json (file, scripted failure 1 of 1)", 5s));
        EXPECT_EQ(get(port, "/config/json/item.json").rfind("HTTP/1.1 200", 0), 0u);

        if (way == "stdin") program.closeStdin();
        if (way == "SIGTERM") program.signal(SIGTERM);
        if (way == "SIGHUP") program.signal(SIGHUP);
        // A clean stop gives 0; death by an unhandled SIGHUP would show as 129, SIGTERM as 143.
        EXPECT_EQ(program.wait(10s), 0);
    }
}

TEST(HttpServiceProgramTest, RefusesBadArgumentsScenariosAndFolders) {
    struct Case {
        std::vector<std::string> args;
        int code;
        const char* message;
    };
    // Code 2 means the command line was refused, 1 that its values were well formed but a file or
    // folder was not usable. The item.json case is a file that can be read but whose key "rows" no
    // scenario has.
    const Case cases[] = {
        {{"--port"}, 2, "usage"},
        {{"--port", "x"}, 2, "usage"},
        {{"--port", "70000"}, 2, "usage"},
        {{"--game-port", "-1"}, 2, "usage"},
        {{"--other"}, 2, "usage"},
        {{"--scenario", fixture("no_such.json")}, 1, "cannot read"},
        {{"--scenario", fixture("root/json/item.json")}, 1, "unknown key \"rows\""},
        {{"--root", fixture("no_such_folder")}, 1, "cannot read folder"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> argv{KC_HTTP_SERVICE_PATH};
        argv.insert(argv.end(), c.args.begin(), c.args.end());
        // The last argument names the case in a failure message.
        SCOPED_TRACE(argv.back());
        ChildProcess program;
        ASSERT_TRUE(program.start(argv));
        EXPECT_EQ(program.wait(10s), c.code);
        // Read after wait(), when the program has ended and its standard error can reach end of
        // file.
        EXPECT_NE(program.errorOutput().find(c.message), std::string::npos);
    }
}

}  // namespace
