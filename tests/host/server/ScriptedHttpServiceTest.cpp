// The scripted HTTP service on loopback, asked through the engine's HTTP client
// (real libcurl, with its time-outs) and, where the bytes on the wire matter, a raw socket.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <thread>

#include <rapidjson/document.h>

#include "HttpScenario.h"
#include "ScriptedHttpService.h"
#include "core/Director.h"
#include "net/HttpClient.h"
#include "net/HttpRequest.h"
#include "net/HttpResponse.h"

using host::HttpScenario;
using host::ScriptedHttpService;
using namespace std::chrono_literals;
namespace fs = std::filesystem;

namespace {

// Both helpers below give up after this long, so a service that never answers ends in a failed
// expectation and not in a hung run.
constexpr auto kBound = std::chrono::seconds(30);

std::string fixtureRoot() { return std::string(KC_TEST_FIXTURES) + "/http/root"; }

// Reads in binary mode so the bytes match what the service sends and hashes. A file that cannot be
// opened gives an empty string, not an error.
std::string readBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// What the response callback saw. When called is still false the deadline passed first and the
// other fields hold their defaults, so a code of 0 differs from the client's own -1 for a failed
// transfer.
struct Fetched {
    bool called = false;
    bool succeeded = false;
    long code = 0;
    std::string body;
    std::string error;
};

// One exchange through the engine's HTTP client, stepping the director until its callback ran.
Fetched fetch(const std::string& url, engine::HttpRequest::Type type = engine::HttpRequest::Type::Get,
              const std::string& body = std::string(), const std::vector<std::string>& headers = {}) {
    // The callback holds its own reference, so one that runs after fetch has given up still writes
    // to live memory and not to a dead stack frame.
    auto result = std::make_shared<Fetched>();
    auto* request = new engine::HttpRequest();
    request->setRequestType(type);
    request->setUrl(url);
    request->setHeaders(headers);
    request->setRequestData(body);
    request->setResponseCallback([result](engine::HttpClient*, engine::HttpResponse* response) {
        result->called = true;
        result->succeeded = response->isSucceed();
        result->code = response->getResponseCode();
        result->body = response->getResponseDataString();
        result->error = response->getErrorBuffer();
    });
    engine::HttpClient::getInstance()->send(request);
    // Drops this function's own reference once the client has been handed the request; nothing
    // below touches the request again.
    request->release();
    // The deadline is wall time, while each step tells the engine that a sixtieth of a second has
    // passed. The short sleep keeps the loop from spinning.
    const auto deadline = std::chrono::steady_clock::now() + kBound;
    while (!result->called && std::chrono::steady_clock::now() < deadline) {
        engine::Director::getInstance().step(1.0f / 60.0f);
        std::this_thread::sleep_for(1ms);
    }
    return *result;
}

// Head and body are both empty when no complete head arrived. The closed flag separates an answer
// the service ended from one that ran into the deadline.
struct RawAnswer {
    std::string head;   // status line and headers
    std::string body;   // every byte after the head until the connection closed
    bool closed = false;
};

// A GET on a plain socket that reads until the service closes the connection (bounded).
RawAnswer rawGet(int port, const std::string& target) {
    RawAnswer answer;
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return answer;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<uint16_t>(port));
    std::string data;
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
        // The target goes into the request line exactly as given, with no escaping or folding.
        // "Connection: close" asks the service to hang up after answering, which is what ends the
        // read loop.
        const std::string request = "GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n";
        // A short send counts as a failure: nothing is read and the answer comes back empty with
        // closed still false.
        if (::send(fd, request.data(), request.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(request.size())) {
            const auto deadline = std::chrono::steady_clock::now() + kBound;
            while (std::chrono::steady_clock::now() < deadline) {
                pollfd p{fd, POLLIN, 0};
                // Waits in slices of 100 ms so the deadline is looked at again even when nothing
                // arrives; a failed poll also goes back to that check.
                if (::poll(&p, 1, 100) <= 0) continue;
                char buffer[4096];
                const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
                // Zero is an orderly close and a negative value an error such as a reset; both
                // count as closed, and the bytes read so far are kept.
                if (n <= 0) {
                    answer.closed = true;
                    break;
                }
                data.append(buffer, static_cast<std::size_t>(n));
            }
        }
    }
    ::close(fd);
    // The first blank line ends the head. The separator's four bytes belong to neither part, and a
    // later blank line stays in the body.
    const std::size_t end = data.find("\r\n\r\n");
    if (end != std::string::npos) {
        answer.head = data.substr(0, end);
        answer.body = data.substr(end + 4);
    }
    return answer;
}

// Malformed text leaves the document null instead of throwing, so callers check IsObject before
// they look up members.
rapidjson::Document parse(const std::string& json) {
    rapidjson::Document doc;
    doc.Parse(json.c_str());
    return doc;
}

// Holds the one service a test talks to. It lives as long as the fixture object, so a test that
// returns early through an ASSERT still has its service destroyed.
class ScriptedHttpServiceTest : public ::testing::Test {
protected:
    // Returns void because gtest's ASSERT macros leave the function without a value. The scenario
    // is JSON text, and the root is the folder whose files are served.
    void startText(const std::string& json, const std::string& root = fixtureRoot()) {
        HttpScenario scenario;
        std::string error;
        ASSERT_TRUE(scenario.loadText(json, error)) << error;
        // A second call in the same test replaces the earlier service, which is destroyed here
        // before the new one starts. Its request log goes with it.
        service = std::make_unique<ScriptedHttpService>(std::move(scenario), root);
        // The status answers report this number as the game port, and the tests expect to find
        // 9933 there.
        service->setGameServerPort(9933);
        // No port is passed, so tests must take the one in use from port() or url() and never
        // assume a fixed number.
        ASSERT_TRUE(service->start()) << service->lastError();
        ASSERT_GT(service->port(), 0);
    }

    std::unique_ptr<ScriptedHttpService> service;
};

// Masking replaces values only: names, order and the other parameters stay. An empty uid value
// still becomes "***", so the log does not show that it was empty, and a bare name such as "flag"
// passes through.
TEST(ScriptedHttpServiceLog, TheQuerysSecretsAreMasked) {
    const std::pair<const char*, const char*> cases[] = {
        {"/status?uid=DEV-UID-1&new_user=0&channel=0&market=1", "/status?uid=***&new_user=0&channel=0&market=1"},
        {"/log?udid=x&pin=1&email=a%40b&lang=en", "/log?udid=***&pin=***&email=***&lang=en"},
        {"/status?uid=&flag", "/status?uid=***&flag"},
        {"/config/md5.json", "/config/md5.json"},
        {"/a?b=c", "/a?b=c"},
    };
    for (const auto& c : cases) EXPECT_EQ(host::ScriptedHttpService::loggableTarget(c.first), c.second) << c.first;
}

TEST(ScriptedHttpServiceMd5, IsTheLowerCaseHexDigest) {
    EXPECT_EQ(ScriptedHttpService::md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(ScriptedHttpService::md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
    // The length is given because the text starts with a zero byte; without it the string would
    // end there and the digest would be that of no bytes at all.
    EXPECT_EQ(ScriptedHttpService::md5Hex(std::string("\0\xff", 2)), "d07d34efac6328007ad67c7e0a985e00");
}

TEST_F(ScriptedHttpServiceTest, FileListNamesEveryFileWithItsMd5AndTheVersionControl) {
    // One scenario covers the three kinds of override: item.json exists and gets another digest,
    // the null takes pack-en.properties off the list, and extra.json is added by name alone. The
    // exclude entry works as a path prefix, dropping server/scenario.json.
    startText(R"({"config": {"version_control": {"cv": "1.0.5", "url_0": "http://store", "app_build": "7"},
                             "exclude": ["server/"],
                             "md5": {"json/item.json": "0123456789abcdef0123456789abcdef", "lang/pack-en.properties": null,
                                     "json/extra.json": "ffffffffffffffffffffffffffffffff"}}})");
    // The scenario sets no "paths", so these two prefixes are the built-in ones, and both must
    // give the same list.
    for (const char* prefix : {"/config", "/config_test"}) {
        SCOPED_TRACE(prefix);
        const Fetched answer = fetch(service->url(std::string(prefix) + "/md5.json"));
        ASSERT_TRUE(answer.succeeded) << answer.error;
        EXPECT_EQ(answer.code, 200);
        const rapidjson::Document list = parse(answer.body);
        ASSERT_TRUE(list.IsObject()) << answer.body;

        ASSERT_TRUE(list.HasMember("version_control"));
        EXPECT_STREQ(list["version_control"]["cv"].GetString(), "1.0.5");
        EXPECT_STREQ(list["version_control"]["url_0"].GetString(), "http://store");
        EXPECT_STREQ(list["version_control"]["app_build"].GetString(), "7");

        const std::string root = fixtureRoot();
        for (const char* name : {"json/building.json", "image/icon.png"}) {
            ASSERT_TRUE(list.HasMember(name)) << name;
            // The digest is worked out from the file on disk, so the fixture's contents can change
            // without touching this test.
            EXPECT_EQ(list[name].GetString(), ScriptedHttpService::md5Hex(readBytes(root + "/" + name))) << name;
        }
        // Overrides replace, add and remove names; the folder's own md5.json and excluded names are not listed.
        EXPECT_STREQ(list["json/item.json"].GetString(), "0123456789abcdef0123456789abcdef");
        EXPECT_STREQ(list["json/extra.json"].GetString(), "ffffffffffffffffffffffffffffffff");
        EXPECT_FALSE(list.HasMember("lang/pack-en.properties"));
        EXPECT_FALSE(list.HasMember("server/scenario.json"));
        EXPECT_FALSE(list.HasMember("md5.json"));
        EXPECT_FALSE(list.HasMember("stale"));
        // The five are version_control, building.json, icon.png, item.json and extra.json. A new
        // file in the fixture folder raises the count unless it is excluded.
        EXPECT_EQ(list.MemberCount(), 5u);
        // The body on the wire must equal fileList() byte for byte, not merely hold the same
        // members.
        EXPECT_EQ(answer.body, service->fileList());
    }
}

TEST_F(ScriptedHttpServiceTest, FileListWithoutVersionControlOrFolder) {
    startText("{}", "");
    const Fetched answer = fetch(service->url("/config/md5.json"));
    ASSERT_TRUE(answer.succeeded);
    // Comparing the whole body shows that neither a version_control member nor a file name slipped
    // in.
    EXPECT_EQ(answer.body, "{}");
    EXPECT_EQ(fetch(service->url("/config/json/building.json")).code, 404);
}

// Works on a private copy of the fixtures, because it needs a neighbour file outside the root and
// a link inside it that must not end up in the source tree.
TEST_F(ScriptedHttpServiceTest, ServesFilesByRelativeNameAndNothingOutsideTheFolder) {
    // A copy of the fixture folder with a link that points out of it.
    const fs::path base = fs::temp_directory_path() / ("kc_http_" + std::to_string(::getpid()));
    // Process numbers are reused, so a run that broke off may have left a folder of this name;
    // creating the link would fail if it already existed.
    fs::remove_all(base);
    fs::create_directories(base / "root");
    fs::copy(fixtureRoot(), base / "root", fs::copy_options::recursive);
    {
        // The stream is a temporary that closes at the end of this statement, so the text is on
        // disk before a request could reach it.
        std::ofstream(base / "secret.txt") << "outside the folder";
    }
    // By its name the link lies inside the root, so comparing path text is not enough to refuse
    // it; the target has to be resolved.
    fs::create_symlink(base / "secret.txt", base / "root" / "json" / "link.json");
    // A prefix may be written with or without its closing slash. Both forms are used here, and
    // "/json/building.json" without a prefix must give 404.
    startText(R"({"config": {"paths": ["/config", "/cdn/files/"]}})", (base / "root").string());

    // A refused path has no file name, which tells the loop to check only the status.
    struct Case {
        std::string path;
        long code;
        std::string file;  // the expected body's file under the root, when served
    };
    const Case cases[] = {
        {"/config/json/building.json", 200, "json/building.json"},
        {"/cdn/files/image/icon.png", 200, "image/icon.png"},
        {"/config/server/scenario.json", 200, "server/scenario.json"},
        {"/config/lang/pack-en.properties", 200, "lang/pack-en.properties"},
        {"/config/json/missing.json", 404, ""},
        {"/config/json", 404, ""},
        {"/config/json/", 404, ""},
        {"/config/", 404, ""},
        {"/config/../secret.txt", 404, ""},
        {"/config/json/../../secret.txt", 404, ""},
        {"/config/%2e%2e/secret.txt", 404, ""},
        {"/config/json/link.json", 404, ""},
        {"/config//json/building.json", 404, ""},
        {"/json/building.json", 404, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        // The raw socket keeps "..", which a client library would fold away.
        const RawAnswer answer = rawGet(service->port(), c.path);
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test. It leaves the reason phrase after the code open.
        EXPECT_EQ(answer.head.rfind("HTTP/1.1 " + std::to_string(c.code), 0), 0u) << answer.head;
        if (!c.file.empty()) {
            // Compared inside EXPECT_TRUE so that a mismatch does not print the bytes of a binary
            // file.
            EXPECT_TRUE(answer.body == readBytes(base / "root" / c.file));
        }
    }
    // The binary file arrives whole through the engine's client too.
    const Fetched icon = fetch(service->url("/config/image/icon.png"));
    EXPECT_TRUE(icon.succeeded);
    EXPECT_TRUE(icon.body == readBytes(base / "root" / "image" / "icon.png"));
    // The service is stopped before its folder is deleted, so no request can meet a half-removed
    // root.
    service->stop();
    fs::remove_all(base);
}

// Each case starts its own service, because the answer depends on the scenario and on the port
// that service got.
TEST_F(ScriptedHttpServiceTest, StatusAnswersNormalOrMaintenanceWithTheEndpoint) {
    struct Case {
        const char* status;
        const char* expected;  // "${game}" and "${own}" stand for the two ports
    };
    // The cases run from defaults to overrides. Maintenance changes only the flag from 0 to 1 and
    // keeps the endpoint. Given values replace the defaults one by one. A null drops the member
    // altogether, so the last answer holds nothing but the flag.
    const Case cases[] = {
        {R"({})",
         R"({"server":{"maintaince":0,"ip":"127.0.0.1","ipv4":"127.0.0.1","ipv6":"::1","zone":"",)"
         R"("port":${game},"port1":${game},"port2":${game},"http_port":${own}}})"},
        {R"({"answer": "maintenance"})",
         R"({"server":{"maintaince":1,"ip":"127.0.0.1","ipv4":"127.0.0.1","ipv6":"::1","zone":"",)"
         R"("port":${game},"port1":${game},"port2":${game},"http_port":${own}}})"},
        {R"({"answer": "normal", "server": {"ip": "game.local", "ipv4": "10.0.0.1", "ipv6": "fe80::1",
             "port": 1, "port1": 2, "port2": 3, "zone": "kingdom", "http_port": 4}})",
         R"({"server":{"maintaince":0,"ip":"game.local","ipv4":"10.0.0.1","ipv6":"fe80::1","zone":"kingdom",)"
         R"("port":1,"port1":2,"port2":3,"http_port":4}})"},
        {R"({"server": {"ip": null, "ipv4": null, "ipv6": null, "zone": null,
             "port": null, "port1": null, "port2": null, "http_port": null}})",
         R"({"server":{"maintaince":0}})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        // The new service starts with an empty request log, which is why exactly two requests are
        // expected at the end of each round.
        startText(std::string(R"({"status": )") + c.status + "}");
        std::string expected = c.expected;
        for (const auto& [key, value] :
             {std::pair<std::string, int>{"${game}", 9933}, std::pair<std::string, int>{"${own}", service->port()}}) {
            // Replaces every occurrence: "${game}" appears three times, turning "port":${game}
            // into "port":9933. The loop ends because the digits put in never contain the key.
            for (std::size_t at; (at = expected.find(key)) != std::string::npos;)
                expected.replace(at, key.size(), std::to_string(value));
        }
        for (const char* path : {"/status", "/status_test"}) {
            const Fetched answer = fetch(service->url(std::string(path) + "?uid=abc&new_user=1&channel=0&market=1"));
            ASSERT_TRUE(answer.succeeded) << answer.error;
            // This is a text comparison, so the order of the members and the absence of spaces are
            // part of what is checked.
            EXPECT_EQ(answer.body, expected);
        }
        const auto requests = service->requests();
        ASSERT_EQ(requests.size(), 2u);
        EXPECT_EQ(requests[0].kind, ScriptedHttpService::Kind::Status);
        EXPECT_EQ(requests[0].params.find("uid")->second, "abc");
        EXPECT_EQ(requests[0].params.find("new_user")->second, "1");
        EXPECT_EQ(requests[1].path, "/status_test");
    }
}

// Both account paths answer with the status number their scenario entry gives, and the log tells
// them apart by kind.
TEST_F(ScriptedHttpServiceTest, AccountWebServerAnswersAndKeepsTheSealedParameter) {
    startText(R"({"account": {"forget_email_password": {"status": 0}, "forget_pin_code": {"status": 3}}})");
    // The parameter is Base64 made URL-safe by percent-encoding; the service keeps it decoded.
    const Fetched email = fetch(service->url("/JUXWebServer/ForgetEmailPassword?p=ab%2Bc%2F%3D%3D"));
    EXPECT_TRUE(email.succeeded);
    EXPECT_EQ(email.body, R"({"status":0})");
    const Fetched pin = fetch(service->url("/JUXWebServer/ForgetPinCode?p=xyz"));
    EXPECT_EQ(pin.body, R"({"status":3})");
    const auto requests = service->requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].kind, ScriptedHttpService::Kind::ForgetEmailPassword);
    // The decoded value and the raw target are kept side by side: %2B becomes "+", %2F "/" and
    // each %3D "=", while target still holds the escapes as sent.
    EXPECT_EQ(requests[0].params.find("p")->second, "ab+c/==");
    EXPECT_EQ(requests[0].target, "/JUXWebServer/ForgetEmailPassword?p=ab%2Bc%2F%3D%3D");
    EXPECT_EQ(requests[1].kind, ScriptedHttpService::Kind::ForgetPinCode);
}

TEST_F(ScriptedHttpServiceTest, RoutesOverrideStatusBodyAndTypeOrAddAPath) {
    // What a route leaves out keeps its normal value. "/status" gives only a body and stays 200;
    // md5.json gives only a status. "/log" and "/nothing" have no answer of their own, so for them
    // the route creates one.
    startText(R"({"routes": {
        "/config/md5.json": {"status": 503},
        "/status": {"body": "123456789"},
        "/config/json/building.json": {"status": 404, "body": "gone", "content_type": "text/plain"},
        "/log": {"body": "logged"},
        "/nothing": {"status": 204}
    }})");
    // A null body means the text is not compared, which differs from an empty string, where the
    // body must be empty.
    struct Case {
        const char* path;
        long code;
        const char* body;  // null: not checked
    };
    const Case cases[] = {
        {"/config/md5.json", 503, nullptr},
        {"/status", 200, "123456789"},
        {"/config/json/building.json", 404, "gone"},
        {"/log", 200, "logged"},
        {"/nothing", 204, ""},
        {"/other", 404, "not found"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const Fetched answer = fetch(service->url(c.path));
        EXPECT_EQ(answer.code, c.code);
        if (c.body) {
            EXPECT_EQ(answer.body, c.body);
        }
    }
    // The md5.json body stays the list under the changed status.
    const auto requests = service->requests();
    ASSERT_EQ(requests.size(), 6u);
    EXPECT_EQ(requests[0].kind, ScriptedHttpService::Kind::FileList);
    EXPECT_EQ(requests[0].status, 503);
    // Index 3 is "/log". It was answered with 200, yet its kind stays NotFound: the kind says what
    // the path is without its route, not how the request ended.
    EXPECT_EQ(requests[3].kind, ScriptedHttpService::Kind::NotFound);
}

// A failure count is used up request by request, and afterwards the path gives its normal answer
// for good.
TEST_F(ScriptedHttpServiceTest, FailuresComeFirstThenTheNormalAnswerPerPath) {
    // With no "failure" object a failing request gets 500 and the text "scripted failure"; the
    // object replaces both for "/status".
    startText(R"({"routes": {
        "/config/md5.json": {"failures": 3},
        "/status": {"failures": 1, "failure": {"status": 502, "body": "bad gateway"}}
    }})");
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const Fetched answer = fetch(service->url("/config/md5.json"));
        EXPECT_FALSE(answer.succeeded);
        EXPECT_EQ(answer.code, 500);
        EXPECT_EQ(answer.body, "scripted failure");
        // The two status requests fall between the first and second list request, so a counter
        // shared by the paths would end the list failures early.
        if (i == 0) {
            // Each path counts on its own.
            const Fetched status = fetch(service->url("/status"));
            EXPECT_EQ(status.code, 502);
            EXPECT_EQ(status.body, "bad gateway");
            EXPECT_EQ(fetch(service->url("/status")).code, 200);
        }
    }
    const Fetched fourth = fetch(service->url("/config/md5.json"));
    EXPECT_TRUE(fourth.succeeded);
    EXPECT_TRUE(parse(fourth.body).IsObject());
    EXPECT_EQ(fetch(service->url("/config/md5.json")).code, 200);

    auto requests = service->requests();
    ASSERT_EQ(requests.size(), 7u);
    // In order of arrival: list fails, status fails, status succeeds, list fails twice, then list
    // succeeds twice. That makes 3 list failures and 1 status failure in 7 requests.
    const bool failed[] = {true, true, false, true, true, false, false};
    for (std::size_t i = 0; i < requests.size(); ++i) EXPECT_EQ(requests[i].failed, failed[i]) << i;

    // A new scenario counts again from the start.
    HttpScenario again;
    std::string error;
    ASSERT_TRUE(again.loadText(R"({"routes": {"/config/md5.json": {"failures": 1}}})", error));
    // The scenario is swapped while the service runs. The list path had used up its 3 failures, so
    // the 500 below can come only from a fresh count.
    service->setScenario(std::move(again));
    EXPECT_EQ(fetch(service->url("/config/md5.json")).code, 500);
    EXPECT_EQ(fetch(service->url("/config/md5.json")).code, 200);
}

TEST_F(ScriptedHttpServiceTest, ADelayPastTheReadTimeOutFailsTheClientAndStopWakesIt) {
    // The delay is 600000 ms, ten minutes, so no answer can arrive before the client gives up. For
    // the list it belongs to the failure and so applies to the first request only.
    startText(R"({"routes": {"/status": {"delay_ms": 600000},
                             "/config/md5.json": {"failures": 1, "failure": {"delay_ms": 600000}}}})");
    // Both limits must stay well below kBound; otherwise fetch would give up before the client
    // could report its own time-out.
    engine::HttpClient::getInstance()->setTimeoutForConnect(2);
    engine::HttpClient::getInstance()->setTimeoutForRead(1);

    const Fetched late = fetch(service->url("/status"));
    // Without this check, fetch running into its own deadline would look much the same, since
    // succeeded is false then as well.
    ASSERT_TRUE(late.called);
    EXPECT_FALSE(late.succeeded);
    // No status line was received, so the client reports -1 in place of an HTTP code.
    EXPECT_EQ(late.code, -1);
    EXPECT_NE(late.error.find("timed out"), std::string::npos) << late.error;

    // The first file list request times out the same way; the one after it is answered at once.
    const Fetched first = fetch(service->url("/config/md5.json"));
    EXPECT_EQ(first.code, -1);
    const Fetched second = fetch(service->url("/config/md5.json"));
    EXPECT_TRUE(second.succeeded) << second.error;

    auto requests = service->requests();
    // A request is logged when it arrives and not when it is answered, so the two still held back
    // are already listed here.
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].delayMs, 600000);
    EXPECT_FALSE(requests[0].answered);
    EXPECT_TRUE(requests[1].failed);
    EXPECT_FALSE(requests[1].answered);
    EXPECT_TRUE(requests[2].answered);

    // Stopping does not wait out the delays (the test's own time bound would catch that).
    service->stop();
    EXPECT_FALSE(service->running());
    // The log stays readable after the stop. The held request must still be unanswered: waking it
    // ends the wait but does not send the late answer.
    requests = service->requests();
    EXPECT_FALSE(requests[0].answered);
}

TEST_F(ScriptedHttpServiceTest, ATruncatedBodyAnnouncesTheWholeLengthAndCloses) {
    // The three limits lie inside the body, at zero and past the end; item.json is only 12 bytes
    // long, far below 1000.
    startText(R"({"routes": {"/config/json/building.json": {"truncate": 5},
                             "/status": {"truncate": 0},
                             "/config/json/item.json": {"truncate": 1000}}})");
    const std::string whole = readBytes(fixtureRoot() + "/json/building.json");
    // Read through the raw socket because the test needs the partial bytes and the head, including
    // the announced length.
    const RawAnswer cut = rawGet(service->port(), "/config/json/building.json");
    EXPECT_EQ(cut.head.rfind("HTTP/1.1 200", 0), 0u) << cut.head;
    // The head promises the full size while only 5 bytes follow. That mismatch is what lets a
    // client notice the loss.
    EXPECT_NE(cut.head.find("Content-Length: " + std::to_string(whole.size())), std::string::npos) << cut.head;
    EXPECT_EQ(cut.body, whole.substr(0, 5));
    EXPECT_TRUE(cut.closed);

    const RawAnswer empty = rawGet(service->port(), "/status");
    EXPECT_EQ(empty.head.rfind("HTTP/1.1 200", 0), 0u) << empty.head;
    // A limit of 0 still sends the whole head; only the body is missing.
    EXPECT_TRUE(empty.body.empty());
    EXPECT_TRUE(empty.closed);

    // The engine's client sees a broken transfer, not a short file.
    const Fetched broken = fetch(service->url("/config/json/building.json"));
    EXPECT_FALSE(broken.succeeded);
    // The status line did say 200, but a transfer that breaks off is reported as -1, so callers
    // cannot take the part for a complete file.
    EXPECT_EQ(broken.code, -1);

    // A limit past the end sends the whole body.
    const Fetched whole2 = fetch(service->url("/config/json/item.json"));
    EXPECT_TRUE(whole2.succeeded);
    EXPECT_EQ(whole2.body, readBytes(fixtureRoot() + "/json/item.json"));

    const auto requests = service->requests();
    ASSERT_EQ(requests.size(), 4u);
    EXPECT_EQ(requests[0].truncatedTo, 5);
    EXPECT_EQ(requests[1].truncatedTo, 0);
    // The log records the cut that was made, not the limit that was set: with 1000 allowed and 12
    // bytes to send nothing was cut, hence -1.
    EXPECT_EQ(requests[3].truncatedTo, -1);
}

TEST_F(ScriptedHttpServiceTest, RequestLogKeepsMethodTargetHeadersAndBodyInOrder) {
    startText("{}");
    std::vector<std::string> lines;
    std::mutex linesMutex;
    // A second service, with a logger, shows the log lines.
    ScriptedHttpService logged{HttpScenario(), fixtureRoot()};
    // The lambda refers to lines and linesMutex, so both are declared before the service and
    // outlive it. The lock is there because log lines may come from another thread than the
    // test's.
    logged.setLogger([&](const std::string& line) {
        std::lock_guard<std::mutex> lock(linesMutex);
        lines.push_back(line);
    });
    ASSERT_TRUE(logged.start());

    // The answers are thrown away here, as the test looks only at what the service recorded.
    fetch(service->url("/config/json/item.json"), engine::HttpRequest::Type::Get, "", {"X-Device: pc"});
    fetch(service->url("/log?step=md5_request"), engine::HttpRequest::Type::Post, "payload", {"Content-Type: text/plain"});
    ASSERT_TRUE(service->waitForRequests(2, 5s));
    // Waiting for a request that never comes returns false once the time is up, so a short limit
    // is enough.
    EXPECT_FALSE(service->waitForRequests(3, 10ms));
    const auto requests = service->requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].method, "GET");
    EXPECT_EQ(requests[0].path, "/config/json/item.json");
    EXPECT_EQ(requests[0].kind, ScriptedHttpService::Kind::File);
    EXPECT_EQ(requests[0].status, 200);
    EXPECT_TRUE(requests[0].answered);
    // Checked first, because the next line would otherwise read through the end iterator when the
    // header is missing.
    ASSERT_NE(requests[0].headers.find("X-Device"), requests[0].headers.end());
    EXPECT_EQ(requests[0].headers.find("X-Device")->second, "pc");
    EXPECT_EQ(requests[1].method, "POST");
    EXPECT_EQ(requests[1].target, "/log?step=md5_request");
    EXPECT_EQ(requests[1].params.find("step")->second, "md5_request");
    EXPECT_EQ(requests[1].body, "payload");
    // Nothing answers "/log" in this scenario, but a 404 is logged as fully as a served file, with
    // its parameters and body.
    EXPECT_EQ(requests[1].status, 404);
    // Counts go by path without the query, so "/log?step=md5_request" counts for "/log".
    EXPECT_EQ(service->requestCount("/log"), 1u);
    EXPECT_EQ(service->requestCount("/config/md5.json"), 0u);
    // The condition calls back into the service, so waitUntil has to allow that while it waits.
    EXPECT_TRUE(service->waitUntil([&] { return service->requestCount("/log") == 1; }, 1s));

    fetch(logged.url("/config/json/item.json?v=1"));
    // Declared after the logged service, so the lock is released before that service is destroyed
    // and a last log line cannot wait on it forever.
    std::lock_guard<std::mutex> lock(linesMutex);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "<- GET /config/json/item.json?v=1");
    // The arrival line shows the target with its query, the answer line only the path, then the
    // kind and the body's size; item.json has 12 bytes.
    EXPECT_EQ(lines[1], "-> 200 /config/json/item.json (file) 12 bytes");
}

TEST_F(ScriptedHttpServiceTest, StartRefusesASecondStartAndAPortInUse) {
    startText("{}");
    // A refused second start leaves the running service as it was, so its port can serve as the
    // occupied one below.
    EXPECT_FALSE(service->start());
    EXPECT_NE(service->lastError().find("already running"), std::string::npos);
    ScriptedHttpService other;
    EXPECT_FALSE(other.start(service->port()));
    EXPECT_NE(other.lastError().find("cannot listen"), std::string::npos);
    service->stop();
    // A second stop must do nothing, since callers may stop a service that is already down.
    service->stop();
    EXPECT_FALSE(service->running());
}

// Unlike the tests above, this one loads the scenario and files from the assets folder, so a
// change to those assets can fail it.
TEST(ScriptedHttpServiceSample, TheLaunchersScenarioServesTheSampleUpdateWithTheClientsVersion) {
    const std::string assets = std::string(KC_TEST_FIXTURES) + "/../../../assets";
    const std::string root = assets + "/server/http-root";
    HttpScenario scenario;
    std::string error;
    ASSERT_TRUE(scenario.loadFile(assets + "/server/http.json", error)) << error;
    ScriptedHttpService service(std::move(scenario), root);
    service.setGameServerPort(9933);
    ASSERT_TRUE(service.start());

    // The fetched text is a temporary, but parsing copies the strings into the document, so the
    // list can be used after this statement. A failed fetch gives no object and stops the test
    // below.
    const rapidjson::Document list = parse(fetch(service.url("/config_test/md5.json")).body);
    ASSERT_TRUE(list.IsObject());
    // The client's own version: no forced store update.
    EXPECT_STREQ(list["version_control"]["cv"].GetString(), "1.0.5");
    // The files the sample update brings, listed with their digests and served as they are.
    for (const char* name : {"json/notice.json", "lang/pack-en.properties"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(list.HasMember(name));
        const std::string bytes = readBytes(root + "/" + name);
        EXPECT_EQ(list[name].GetString(), ScriptedHttpService::md5Hex(bytes));
        EXPECT_EQ(fetch(service.url(std::string("/config_test/") + name)).body, bytes);
    }
    // The sample map's alliance flag, monster animation and the world map
    // guide's pictures: served when the map asks, never brought by the update
    // check.
    for (const char* name : {"image/flag_bg2_0.png", "image/flag_bg2_1.png", "image/flag_icon7.png",
                             "csb/monster_1.csb", "csb/monster_10.plist", "csb/monster_10.png",
                             "image/player_q1.png", "image/player_q6.png"}) {
        SCOPED_TRACE(name);
        // Being off the list does not stop a file from being served: both are checked, the missing
        // name here and the download below.
        EXPECT_FALSE(list.HasMember(name));
        const std::string bytes = readBytes(root + "/" + name);
        // readBytes gives an empty string for a missing file, so this shows an absent asset as
        // such and not only as a body that differs.
        EXPECT_FALSE(bytes.empty());
        EXPECT_EQ(fetch(service.url(std::string("/config_test/") + name)).body, bytes);
    }

    const rapidjson::Document status = parse(fetch(service.url("/status_test?uid=u&new_user=0&channel=0&market=1")).body);
    ASSERT_TRUE(status.IsObject());
    EXPECT_EQ(status["server"]["maintaince"].GetInt(), 0);
    // 9933 is the number set above, while http_port must be the port this run really got.
    EXPECT_EQ(status["server"]["port"].GetInt(), 9933);
    EXPECT_EQ(status["server"]["http_port"].GetInt(), service.port());
    EXPECT_STREQ(status["server"]["zone"].GetString(), "kingdom");
}

}  // namespace
