// The scripted game server over real loopback sockets, driven by a plain test client.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <mutex>
#include <vector>

#include "Scenario.h"
#include "ScriptedGameServer.h"
#include "TestClient.h"

using host::Scenario;
using host::ScriptedGameServer;
using namespace std::chrono_literals;

namespace {

// Runs the scripted server on a loopback port and talks to it as a client would, line by line,
// while checking what the server recorded. A test starts the server from a fixture file or from
// JSON text, logs in with loggedIn, sends requests and reads the answers in order. Absence is
// mostly shown by order instead of waiting: a ping is sent, and its pong must be the next line.
// Server state that changes on its own time is awaited through the wait calls with a limit, not
// read once.
std::string fixture(const std::string& name) { return std::string(KC_TEST_FIXTURES) + "/server/" + name; }

// A value that is not a string gives an empty string, so a wrong type in an answer shows up as a
// failed comparison instead of an assertion inside RapidJSON. The length is passed along to keep
// embedded zero characters.
std::string text(const rapidjson::Value& v) {
    return v.IsString() ? std::string(v.GetString(), v.GetStringLength()) : std::string();
}

// Each test gets its own fixture object and so its own server, which means that records, pushes
// and received commands never carry over from one test to another.
class ScriptedGameServerTest : public ::testing::Test {
protected:
    // The ASSERT lines in these helpers leave only the helper, not the test that called it. After
    // a failed start the test body goes on, so the first reported failure is the one to look at.
    void startFile(const std::string& name) {
        Scenario scenario;
        std::string error;
        ASSERT_TRUE(scenario.loadFile(fixture(name), error)) << error;
        startScenario(std::move(scenario));
    }
    void startText(const std::string& json) {
        Scenario scenario;
        std::string error;
        ASSERT_TRUE(scenario.loadText(json, error)) << error;
        startScenario(std::move(scenario));
    }
    // start() is called without a port and the port is read afterwards. Tests must therefore
    // connect to server->port() and not assume a number.
    void startScenario(Scenario scenario) {
        server = std::make_unique<ScriptedGameServer>(std::move(scenario));
        ASSERT_TRUE(server->start()) << server->lastError();
        ASSERT_GT(server->port(), 0);
    }
    // A connected client that logged in and read its login answer.
    void loggedIn(TestClient& client, const std::string& user = "u1") {
        ASSERT_TRUE(client.connect(server->port()));
        ASSERT_TRUE(client.login(user));
        rapidjson::Document answer;
        // Reading the login answer here takes it off the stream, so the next line a test reads
        // belongs to what the test itself did. This suits scenarios that accept the login and send
        // nothing before that answer.
        ASSERT_TRUE(client.readJson(answer));
        ASSERT_EQ(text(answer["type"]), "login_ok");
    }
    // The server is still answering on this connection: a ping gets its pong as the very next line.
    void expectPongNext(TestClient& client, int seq) {
        // Works only with scenarios whose "ping" answers "epong" and returns "seq". The sequence
        // number tells this pong from an earlier one, and any stray line sent before it fails the
        // check on the code.
        ASSERT_TRUE(client.request("ping", "{\"seq\":" + std::to_string(seq) + "}"));
        rapidjson::Document line;
        ASSERT_TRUE(client.readJson(line));
        ASSERT_EQ(text(line["message"]["cmd"]), "epong");
        EXPECT_EQ(line["message"]["params"]["seq"].GetInt(), seq);
    }

    // Lives as long as the fixture, so it is destroyed after the locals of the test body. Anything
    // the server calls back into, such as a logger, must be detached before the body ends.
    std::unique_ptr<ScriptedGameServer> server;
};

// Follows one login in both directions: the names and parameters come back filled into the
// scripted answer, and the server's record holds the same values as they were sent.
TEST_F(ScriptedGameServerTest, LoginOkAnswerUsesTheLoginsNamesAndParams) {
    startFile("basic.json");
    TestClient client;
    ASSERT_TRUE(client.connect(server->port()));
    ASSERT_TRUE(client.login("bob", R"({"device":"pc"})"));
    rapidjson::Document answer;
    ASSERT_TRUE(client.readJson(answer));
    EXPECT_EQ(text(answer["type"]), "login_ok");
    const auto& params = answer["params"];
    EXPECT_EQ(text(params["user"]), "bob");
    EXPECT_EQ(text(params["zone"]), "z1");
    EXPECT_EQ(text(params["device"]), "pc");
    EXPECT_EQ(text(params["welcome"]), "hello bob");

    ASSERT_TRUE(server->waitForLogins(1, 5s));
    // Copies the entry, because received() may return a temporary whose elements would not outlive
    // this statement.
    const auto entry = server->received().at(0);
    EXPECT_EQ(entry.kind, ScriptedGameServer::Received::Kind::Login);
    EXPECT_EQ(entry.connection, 1);
    EXPECT_EQ(entry.user, "bob");
    EXPECT_EQ(entry.password, "pw");
    EXPECT_EQ(entry.zone, "z1");
    // Parameters are recorded as compact JSON text, so they can be compared as a string without
    // parsing.
    EXPECT_EQ(entry.params, R"({"device":"pc"})");
}

// Logs in with secrets at the top level, in the parameters and in a nested object, and checks that
// the log line shows none of them while the record still does.
TEST_F(ScriptedGameServerTest, TheLogShowsALoginsSecretsMasked) {
    startFile("basic.json");
    std::mutex mutex;
    std::vector<std::string> lines;
    // The lock guards the list because the server can log while the test body is running.
    server->setLogger([&](const std::string& line) {
        std::lock_guard<std::mutex> lock(mutex);
        lines.push_back(line);
    });
    // The server outlives this test's body: it must stop logging into it first.
    struct LoggerOff {
        ScriptedGameServer* server;
        ~LoggerOff() { server->setLogger(nullptr); }
    } loggerOff{server.get()};
    TestClient client;
    ASSERT_TRUE(client.connect(server->port()));
    ASSERT_TRUE(client.login("bob", R"({"s":"sig-123","pin":"4321","device":{"device_lock":"lock-9"},"lang":"en"})"));
    ASSERT_TRUE(server->waitForLogins(1, 5s));
    // The received record keeps what was sent; only the log masks it.
    EXPECT_EQ(server->received().at(0).password, "pw");
    // Declared after loggerOff, so this lock is released before the logger is taken off at the end
    // of the body. Calling setLogger while holding it could block against a log call that waits
    // for the same lock.
    std::lock_guard<std::mutex> lock(mutex);
    std::string login;
    for (const std::string& line : lines) {
        // Picks out the line of the login itself, since the server may log other things around it.
        // The check for an empty string below keeps the test from passing when no such line was
        // logged.
        if (line.find("\"type\":\"login\"") != std::string::npos) login = line;
    }
    ASSERT_FALSE(login.empty());
    for (const char* secret : {"pw", "sig-123", "4321", "lock-9", "bob"}) {
        // Each value is searched for with its quotes, so it counts only as a whole JSON string and
        // not as a part of another word.
        EXPECT_EQ(login.find(std::string("\"") + secret + "\""), std::string::npos) << secret << " in " << login;
    }
    // A harmless parameter must stay readable, otherwise masking the entire line would pass as
    // well.
    EXPECT_NE(login.find("\"lang\":\"en\""), std::string::npos) << login;
}

// Calls loggableLine directly, without a server, because masking depends on the line alone. The
// expected lines are complete, so members that must stay visible are checked as strictly as the
// masked ones.
TEST(ScriptedGameServerLog, SecretsAreMaskedInEitherDirectionByTheClientsRule) {
    struct Case {
        const char* what;
        const char* line;
        const char* shown;
    };
    // A masked value becomes the string "***" whatever its type was: the pin 1234 is a number
    // before and a string after. Keys are found at any depth tried here, in objects, in arrays and
    // in JSON held as text, where "purchaseToken" is masked and the text is put back with its
    // escapes. The same "user" key is masked when it holds a name but entered when it holds an
    // object. Text without secrets keeps its spacing, as in {"a": 1}, and a line that is not JSON
    // comes back unchanged.
    const Case cases[] = {
        {"a device login",
         R"({"type":"login","user":"uid-77","password":"pw","zone":"k","params":{"uuid":"uid-77","device_info":{"android_id":"a1","os":"9"},"lang":"en"}})",
         R"({"type":"login","user":"***","password":"***","zone":"k","params":{"uuid":"***","device_info":{"android_id":"***","os":"9"},"lang":"en"}})"},
        {"an account answer going out",
         R"({"cmd":"ejz","params":{"user":{"name":"n","pin":1234,"device_lock":"L"},"user_platform":[{"type":2,"platform_id":"a@b.c"}]}})",
         R"({"cmd":"ejz","params":{"user":{"name":"n","pin":"***","device_lock":"***"},"user_platform":[{"type":2,"platform_id":"***"}]}})"},
        {"the login's answer", R"({"type":"login_ok","params":{"user":"uid-77","zone":"k"}})",
         R"({"type":"login_ok","params":{"user":"***","zone":"k"}})"},
        {"a pin-code request", R"({"type":"request","cmd":"pin","params":{"email":"a@b.c","pin":"0000"}})",
         R"({"type":"request","cmd":"pin","params":{"email":"***","pin":"***"}})"},
        {"a purchase's signed data and signature, either store's",
         R"({"type":"request","cmd":"ps","params":{"order_id":"GPA.7","gp_iab_signeddata":"{\"orderId\":\"GPA.7\",\"purchaseToken\":\"token-7\"}","gp_iab_signature":"c2lnbg=="}})",
         R"({"type":"request","cmd":"ps","params":{"order_id":"GPA.7","gp_iab_signeddata":"***","gp_iab_signature":"***"}})"},
        {"the App Store's form",
         R"({"type":"request","cmd":"ps","params":{"order_id":"A1","order_time":17,"ios_iap_signeddata":"SIG","ios_iap_signature":"REC"}})",
         R"({"type":"request","cmd":"ps","params":{"order_id":"A1","order_time":17,"ios_iap_signeddata":"***","ios_iap_signature":"***"}})"},
        {"a token in a record held as text",
         R"({"cmd":"x","params":{"note":"{\"orderId\":\"GPA.7\",\"purchaseToken\":\"token-7\"}"}})",
         R"({"cmd":"x","params":{"note":"{\"orderId\":\"GPA.7\",\"purchaseToken\":\"***\"}"}})"},
        {"a text holding JSON without secrets", R"({"cmd":"x","params":{"note":"{\"a\": 1}","bad":"{not json"}})",
         R"({"cmd":"x","params":{"note":"{\"a\": 1}","bad":"{not json"}})"},
        {"a request without secrets", R"({"type":"request","cmd":"bu","params":{"id":3,"uid":"u"}})",
         R"({"type":"request","cmd":"bu","params":{"id":3,"uid":"u"}})"},
        {"no JSON", "not json {", "not json {"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ScriptedGameServer::loggableLine(c.line), c.shown) << c.what;
    }
    // A line over a megabyte is not read for its secrets: none of it is shown.
    const std::string big = R"({"type":"login","password":"pw","pad":")" + std::string(1024 * 1024, 'p') + R"("})";
    // Only the size is shown, and the expected text takes it from the string itself. The padding
    // alone is 1024 * 1024 bytes, so with the rest of the line the total is over the megabyte.
    EXPECT_EQ(ScriptedGameServer::loggableLine(big), "(a line of " + std::to_string(big.size()) + " bytes)");
}

// An error answer is filled from the login in the same way as an accepting one: the name "eve"
// appears inside its message.
TEST_F(ScriptedGameServerTest, LoginErrorAnswerCarriesItsParams) {
    startFile("login_error.json");
    TestClient client;
    ASSERT_TRUE(client.connect(server->port()));
    ASSERT_TRUE(client.login("eve"));
    rapidjson::Document answer;
    ASSERT_TRUE(client.readJson(answer));
    EXPECT_EQ(text(answer["type"]), "login_error");
    EXPECT_EQ(text(answer["params"]["errorMessage"]), "banned eve");
    EXPECT_EQ(answer["params"]["errorCode"].GetInt(), 2);
}

// One request parameter is used in two ways in the same reply. As the whole value it keeps its
// JSON type, and inside a longer text it is written out as text.
TEST_F(ScriptedGameServerTest, ReplySubstitutesTheRequestsParameters) {
    startFile("basic.json");
    TestClient client;
    loggedIn(client, "ann");
    struct Case {
        const char* value;         // the request's "value" parameter, as JSON
        const char* expectedText;  // the reply's "got ${param.value}"
    };
    // A string loses its quotes inside text, giving "got abc", while an object is written as
    // compact JSON, giving "got {"a":[1,2]}".
    const Case cases[] = {
        {"5", "got 5"},
        {R"("abc")", "got abc"},
        {R"({"a":[1,2]})", R"(got {"a":[1,2]})"},
        {"true", "got true"},
        {"2.5", "got 2.5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        ASSERT_TRUE(client.request("echo", std::string(R"({"value":)") + c.value + "}"));
        rapidjson::Document reply;
        ASSERT_TRUE(client.readJson(reply));
        EXPECT_EQ(text(reply["type"]), "message");
        const auto& message = reply["message"];
        EXPECT_EQ(text(message["cmd"]), "eecho");
        rapidjson::Document expected;
        expected.Parse(c.value);
        EXPECT_TRUE(message["params"]["value"] == expected) << "the whole placeholder keeps the JSON type";
        EXPECT_EQ(text(message["params"]["text"]), c.expectedText);
        // A placeholder for a parameter the request does not have gives null when it is the whole
        // value, and the member itself stays in the reply.
        EXPECT_TRUE(message["params"]["missing"].IsNull());
        EXPECT_EQ(text(message["params"]["by"]), "ann");
        EXPECT_EQ(message["params"]["fixed"].GetInt(), 7);
    }
    // Each reply was read before the next request went out, so the requests are complete and in
    // order by now, and no wait is needed.
    const auto requests = server->requests();
    ASSERT_EQ(requests.size(), std::size(cases));
    EXPECT_EQ(requests[0].cmd, "echo");
    EXPECT_EQ(requests[0].params, R"({"value":5})");
    EXPECT_TRUE(requests[0].known);
}

// The scenario's clock replaces the time of day in the placeholders. It starts at "start_ms" and
// then moves with real time, so the test checks a range and an order instead of exact stamps.
TEST_F(ScriptedGameServerTest, TheScenarioClockStartsAtItsMomentAndRunsOnBetweenAnswers) {
    startText(R"({"clock": {"start_ms": 1717300000000},
                  "login": {"params": {"at": "${time_ms}"}},
                  "commands": {"t": {"reply": [{"cmd": "et", "params": {"at": "${time_ms}", "ends": "${time_s+60}"}}]}}})");
    TestClient client;
    ASSERT_TRUE(client.connect(server->port()));
    ASSERT_TRUE(client.login("u1"));
    rapidjson::Document login;
    ASSERT_TRUE(client.readJson(login));
    const long long loggedIn = std::stoll(text(login["params"]["at"]));
    EXPECT_GE(loggedIn, 1717300000000LL);
    // A minute is ample room for a slow machine, yet far too little for the real time of day to
    // pass by mistake.
    EXPECT_LT(loggedIn, 1717300000000LL + 60000) << "the clock starts at the scenario's moment, not the time of day";
    long long at = loggedIn;
    // Each answer is stamped when it is made: the stamps never go back, and they move on with the time.
    ASSERT_TRUE(server->waitUntil(
        [&] {
            // This predicate does work on every call: it sends a request and reads its answer, so
            // the stamps are compared pair by pair until one is later than the login's. The first
            // answers may well carry the login's own millisecond, which is why a single request
            // would not do.
            EXPECT_TRUE(client.request("t", "{}"));
            rapidjson::Document answer;
            EXPECT_TRUE(client.readJson(answer));
            const long long now = std::stoll(text(answer["message"]["params"]["at"]));
            EXPECT_GE(now, at);
            // "${time_s+60}" is in whole seconds: a stamp of 1717300000123 ms gives 1717300000 +
            // 60 = 1717300060. The check also needs both placeholders of one answer to use the
            // same moment, or a second passing between them would break it.
            EXPECT_EQ(std::stoll(text(answer["message"]["params"]["ends"])), now / 1000 + 60);
            at = now;
            return at > loggedIn;
        },
        5s));
}

// Sends the raw line because the client's request helper would supply parameters. The record holds
// "{}" so that its readers can parse it without a special case.
TEST_F(ScriptedGameServerTest, RequestWithoutParamsIsLoggedWithAnEmptyObject) {
    startFile("basic.json");
    TestClient client;
    loggedIn(client);
    ASSERT_TRUE(client.sendLine(R"({"type":"request","cmd":"two"})"));
    // "two" does send replies, but the test does not read them and waits for the record instead.
    ASSERT_TRUE(server->waitForRequests(1, 5s));
    EXPECT_EQ(server->requests().at(0).params, "{}");
}

// Replies without a delay must keep the order of the scenario, which the counter "n" in them makes
// visible.
TEST_F(ScriptedGameServerTest, SeveralRepliesArriveInTheirOrder) {
    startFile("basic.json");
    TestClient client;
    loggedIn(client);
    ASSERT_TRUE(client.request("two"));
    for (int n = 1; n <= 2; ++n) {
        rapidjson::Document reply;
        ASSERT_TRUE(client.readJson(reply));
        EXPECT_EQ(text(reply["message"]["cmd"]), "etwo");
        EXPECT_EQ(reply["message"]["params"]["n"].GetInt(), n);
    }
}

// The same command is sent twice with different parameters. The first fits no case and gets the
// command's own reply, and the second gets the case's reply and its drop, with placeholders filled
// from the request in both.
TEST_F(ScriptedGameServerTest, ARequestMatchingACaseGetsTheCasesAnswerAndTheOthersTheCommandsOwn) {
    startText(R"({"commands":{"use":{"reply":[{"cmd":"eown","params":{"id":"${param.id}"}}],
        "cases":[{"when":{"for":{"kind":2}},"reply":[{"cmd":"ekind","params":{"id":"${param.id}"}}],"drop":true}]},
        "ping":{"reply":[{"cmd":"epong","params":{"seq":"${param.seq}"}}]}}})");
    TestClient client;
    loggedIn(client);
    ASSERT_TRUE(client.request("use", R"({"id":1,"for":{"kind":3}})"));
    rapidjson::Document own;
    ASSERT_TRUE(client.readJson(own));
    EXPECT_EQ(text(own["message"]["cmd"]), "eown");
    // The pong shows that the case's "drop" did not leak into the command's own answer, since the
    // connection still works.
    expectPongNext(client, 1);
    // The extra member "queue" does not prevent the match, because the case asks only for "kind"
    // to be 2.
    ASSERT_TRUE(client.request("use", R"({"id":2,"for":{"kind":2,"queue":31}})"));
    rapidjson::Document matched;
    ASSERT_TRUE(client.readJson(matched));
    EXPECT_EQ(text(matched["message"]["cmd"]), "ekind");
    EXPECT_EQ(matched["message"]["params"]["id"].GetInt(), 2);
    // The case's own "drop" holds.
    EXPECT_TRUE(client.waitClosed());
}

// What "after" refers to is kept for the whole run of the server and not for one connection: a
// client that never sent "move" itself also sees its effect.
TEST_F(ScriptedGameServerTest, ARequestAfterACommandOfItsCaseGetsTheCasesAnswerOnAnyConnection) {
    startText(R"({"commands":{"where":{"reply":[{"cmd":"ewhere","params":{"x":256}}],
        "cases":[{"after":"move","reply":[{"cmd":"ewhere","params":{"x":262}}]}]},
        "move":{"reply":[{"cmd":"emove","params":{"x":262}}]}}})");
    auto where = [](TestClient& client) {
        EXPECT_TRUE(client.request("where"));
        rapidjson::Document line;
        // -1 stands for an answer that did not come, which is neither of the two scripted
        // positions, so the comparison fails without reading a missing member.
        return client.readJson(line) ? line["message"]["params"]["x"].GetInt() : -1;
    };
    TestClient first;
    loggedIn(first);
    EXPECT_EQ(where(first), 256);
    ASSERT_TRUE(first.request("move"));
    rapidjson::Document moved;
    // The answer to "move" has to be read here, or the next call would take it for the answer to
    // "where". Both carry "x" as 262, so the mix-up would pass unnoticed.
    ASSERT_TRUE(first.readJson(moved));
    EXPECT_EQ(where(first), 262);
    TestClient second;
    loggedIn(second);
    EXPECT_EQ(where(second), 262);
}

// A completion is answered by what the march was last sent as, on any connection: before its delayed
// push went out the march's own answer, after it the push, and for a march never sent the item's own params.
TEST_F(ScriptedGameServerTest, AnAnswerOfTheLatestSentTakesTheNewestMessageOfItsThingAsItWentOut) {
    // "latest" looks among the messages already sent with one of the codes in "of" for the newest
    // whose parameters fit "where". Its params replace the item's own, which then only fill in
    // members the message lacks. The 300 ms delay on "pmu" opens the time in which only "em" has
    // gone out.
    startText(R"({"commands":{
        "m":{"reply":[{"cmd":"em","params":{"id":"${param.queueid}","status":1,"march_type":3}},
                      {"cmd":"pmu","params":{"id":"${param.queueid}","status":1,"march_type":5},"delay_ms":300}]},
        "mc":{"reply":[{"cmd":"emc","latest":{"of":["em","pmu"],"where":{"id":"${param.queueid}"}},
                        "params":{"response_status":200,"id":"${param.queueid}","status":0,"march_type":0}}]}}})");
    auto completion = [](TestClient& client, int queue) {
        EXPECT_TRUE(client.request("mc", "{\"queueid\":" + std::to_string(queue) + "}"));
        rapidjson::Document line;
        EXPECT_TRUE(client.readJson(line));
        rapidjson::Document params;
        if (line.IsObject() && line.HasMember("message")) {
            // The params are copied with the new document's allocator, because the values in
            // "line" point into memory that is freed when the lambda returns.
            params.CopyFrom(line["message"]["params"], params.GetAllocator());
        }
        return params;
    };
    TestClient first;
    loggedIn(first);
    // Nothing with id 7 has been sent, so the item's own params answer, with status 0.
    const rapidjson::Document never = completion(first, 7);
    EXPECT_EQ(never["status"], 0) << "a march the server never sent is answered idle";
    EXPECT_EQ(never["id"], 7);

    ASSERT_TRUE(first.request("m", R"({"queueid":7})"));
    rapidjson::Document out;
    ASSERT_TRUE(first.readJson(out));
    // This query and the one for queue 8 below must be answered before the 300 ms push goes out.
    // Slow steps put between them and the "m" request would change which message is the newest.
    const rapidjson::Document crossing = completion(first, 7);
    EXPECT_EQ(crossing["march_type"], 3) << "before the push went out: the march's own answer";
    EXPECT_EQ(crossing["status"], 1);
    EXPECT_EQ(crossing["response_status"], 200) << "the item's own params add what the message lacks";
    // "em" was sent for id 7 only, so "where" finds nothing for 8. The newest message of the right
    // code is not enough by itself.
    EXPECT_EQ(completion(first, 8)["status"], 0) << "another march is not this one";

    rapidjson::Document pushed;
    // Reading the push first makes certain that it has gone out, so that the next completion has
    // to find it. It also leaves nothing unread on this connection.
    ASSERT_TRUE(first.readJson(pushed));
    ASSERT_EQ(text(pushed["message"]["cmd"]), "pmu");
    TestClient second;
    loggedIn(second);
    const rapidjson::Document gathering = completion(second, 7);
    EXPECT_EQ(gathering["march_type"], 5) << "after the push: the push, on another connection too";
    EXPECT_EQ(gathering["status"], 1);
}

TEST_F(ScriptedGameServerTest, ALineThatReadsWhatWasSentMovesTheNewestObjectOfItsThing) {
    // A queue set by the upgrade's answer (an object) and by speed-up pushes (a list), read under "queue".
    startText(R"({"commands":{
        "bu":{"reply":[{"cmd":"ebu","params":{"building":{"id":12,"status":2},
                        "queue":{"id":"${param.queueid}","building_id":1,"endtime":"${param.end}"}}}]},
        "cah":{"reply":[{"cmd":"ebu","params":{"queue":{"id":"${param.queue_id}","help_id":1}}}]},
        "ui":{"reply":[{"cmd":"eui","params":{"item_id":"${param.item_id}"}},
                       {"cmd":"pmui","sent":{"of":["ebu","pmui"],"in":"queue","where":{"id":"${param.item_params.queue_id}"}},
                        "params":{"queue":{"building_queue":[{"id":11,"endtime":"5"},
                          {"id":"${sent.id}","building_id":"${sent.building_id}","endtime":"${sent.endtime-60}",
                           "help_id":"${sent.help_id}"}]}}},
                       {"cmd":"done","params":{}}]}}})");
    // "sent" in the scenario above fills placeholders from an object found in earlier messages,
    // here below "queue". When none fits, the item is skipped and the next one still goes out, so
    // "done" marks the end of the answer whether or not there was a push.
    TestClient client;
    loggedIn(client);
    // Reads one answer line after another; the text of each line's code.
    auto next = [&client](rapidjson::Document& line) {
        // Takes the document from the caller so that the line can be examined after the call. The
        // returned code is empty when no message came, which fails the comparison.
        EXPECT_TRUE(client.readJson(line));
        return line.IsObject() && line.HasMember("message") ? text(line["message"]["cmd"]) : std::string();
    };
    // Reads only the first line, "eui". The caller must read the rest up to "done", or the next
    // speed-up starts with lines left over from this one.
    auto speedUp = [&](int queue) {
        EXPECT_TRUE(client.request("ui", R"({"item_id":200001,"item_params":{"queue_id":)" + std::to_string(queue) + "}}"));
        rapidjson::Document line;
        EXPECT_EQ(next(line), "eui");
    };
    rapidjson::Document line;
    speedUp(12);
    EXPECT_EQ(next(line), "done") << "a queue the server never sent: no push, the next line goes";

    // The answer sets the queue's end as text, "1717321600", and the later steps count down from
    // it.
    ASSERT_TRUE(client.request("bu", R"({"queueid":12,"end":"1717321600"})"));
    ASSERT_EQ(next(line), "ebu");
    // An answer that tells one member of the queue changes that one only.
    ASSERT_TRUE(client.request("cah", R"({"queue_id":12})"));
    ASSERT_EQ(next(line), "ebu");
    // The newest object for queue 12 holds just "id" and "help_id", yet the push must still know
    // the building and the end. What was sent about one queue is therefore merged member by
    // member, with later values replacing earlier ones.
    speedUp(12);
    ASSERT_EQ(next(line), "pmui");
    // Index 1 is the queue that was asked for. Index 0 is the fixed entry for queue 11, which the
    // scenario puts into each of these pushes.
    const rapidjson::Value& moved = line["message"]["params"]["queue"]["building_queue"][1];
    EXPECT_EQ(moved["id"], 12) << "the building's own id 12 lies outside \"queue\"";
    // The building's id is the number 12 while the queue's "building_id" is 1, so this also shows
    // that the right object was taken.
    EXPECT_EQ(moved["building_id"], 1);
    EXPECT_EQ(text(moved["endtime"]), "1717321540") << "the upgrade's end less the item's minute";
    EXPECT_EQ(moved["help_id"], 1) << "the help mark the later answer gave";
    EXPECT_EQ(next(line), "done");
    // The second speed-up moves the end the first push gave, found in its list.
    speedUp(12);
    ASSERT_EQ(next(line), "pmui");
    // 1717321540 from the first push less 60 gives 1717321480. Starting from the upgrade's answer
    // again would give 1717321540 a second time.
    EXPECT_EQ(text(line["message"]["params"]["queue"]["building_queue"][1]["endtime"]), "1717321480");
    EXPECT_EQ(next(line), "done");
    // Queue 11 was only ever sent inside the push's list, never by itself as read: found there too.
    speedUp(11);
    ASSERT_EQ(next(line), "pmui");
    // The fixed entry ended at "5", and 5 - 60 is -55. The sum is not held at zero, and a numeric
    // text gives a text again.
    EXPECT_EQ(text(line["message"]["params"]["queue"]["building_queue"][1]["endtime"]), "-55");
    EXPECT_EQ(next(line), "done");
}

// The push is made from the same request as the reply, so the parameters must be kept until the
// delay is over: id 42 still appears in it.
TEST_F(ScriptedGameServerTest, DelayedPushFollowsTheReplyWithTheRequestsParameters) {
    startFile("basic.json");
    TestClient client;
    loggedIn(client);
    ASSERT_TRUE(client.request("later", R"({"id":42})"));
    // The order of the two reads matters, because the undelayed reply has to come first.
    rapidjson::Document reply, push;
    ASSERT_TRUE(client.readJson(reply));
    EXPECT_EQ(text(reply["message"]["cmd"]), "elater");
    ASSERT_TRUE(client.readJson(push));
    EXPECT_EQ(text(push["message"]["cmd"]), "plater");
    EXPECT_EQ(push["message"]["params"]["id"].GetInt(), 42);
    // A sent push must also leave the count of pending ones. It is awaited, since the client can
    // have the line before the server has updated its count.
    EXPECT_TRUE(server->waitUntil([&] { return server->pendingPushes() == 0; }, 5s));
}

// The timer starts with the login and fills its lines from that login's user. Three ticks are
// read, and then the test shows that no more are coming.
TEST_F(ScriptedGameServerTest, TimerPushesItsCountAfterLoginAndThenStops) {
    startFile("timer.json");
    TestClient client;
    loggedIn(client, "tim");
    for (int i = 0; i < 3; ++i) {
        rapidjson::Document push;
        ASSERT_TRUE(client.readJson(push));
        EXPECT_EQ(text(push["message"]["cmd"]), "ptick");
        EXPECT_EQ(text(push["message"]["params"]["user"]), "tim");
    }
    // Only when nothing is pending does the following ping prove anything. A tick still waiting
    // could otherwise arrive after the pong and be missed.
    ASSERT_TRUE(server->waitUntil([&] { return server->pendingPushes() == 0; }, 5s));
    ASSERT_TRUE(client.request("ping"));
    rapidjson::Document next;
    ASSERT_TRUE(client.readJson(next));
    EXPECT_EQ(text(next["message"]["cmd"]), "epong") << "no fourth tick";
}

// The client connects but does not log in, so a timer that started on connecting would show up as
// a pending push.
TEST_F(ScriptedGameServerTest, TimerDoesNotStartBeforeLogin) {
    startFile("timer.json");
    TestClient client;
    ASSERT_TRUE(client.connect(server->port()));
    // Without this wait the count could be zero simply because the server had not yet taken the
    // connection.
    ASSERT_TRUE(server->waitForConnections(1, 5s));
    EXPECT_EQ(server->pendingPushes(), 0u);
}

// Ending the session must cancel its timers while the connection stays open and goes on answering
// requests.
TEST_F(ScriptedGameServerTest, LogoutIsAnsweredAndEndsTheSessionsTimers) {
    // A million ticks at 2 ms take about 2000 seconds, so the timer cannot run out during the
    // test. If the pushes end, the logout ended them.
    startText(R"({"timers":[{"every_ms":2,"count":1000000,"cmd":"ptick"}],
                  "commands":{"ping":{"reply":[{"cmd":"epong","params":{}}]}}})");
    TestClient client;
    loggedIn(client);
    rapidjson::Document line;
    ASSERT_TRUE(client.readJson(line));
    ASSERT_EQ(text(line["message"]["cmd"]), "ptick");
    ASSERT_TRUE(client.sendLine(R"({"type":"logout"})"));
    // The loop reads past ticks and stops at "logout_ok"; any other line fails. The reads fail
    // when nothing arrives, so the loop cannot go on without end.
    for (;;) {  // ticks sent before the logout may still be on their way
        ASSERT_TRUE(client.readJson(line));
        if (text(line["type"]) == "logout_ok") break;
        ASSERT_EQ(text(line["message"]["cmd"]), "ptick");
    }
    ASSERT_TRUE(server->waitUntil([&] { return server->pendingPushes() == 0; }, 5s));
    ASSERT_TRUE(client.request("ping"));
    ASSERT_TRUE(client.readJson(line));
    EXPECT_EQ(text(line["message"]["cmd"]), "epong") << "no tick after logout_ok";
    // Entry 0 is the login and entry 1 the logout. The ping sent after it comes later in the list.
    EXPECT_EQ(server->received().at(1).kind, ScriptedGameServer::Received::Kind::Logout);
}

// A known command with nothing to send and an unknown command look the same to the client, as
// neither is answered. Only the "known" flag in the record tells them apart.
TEST_F(ScriptedGameServerTest, NoAnswerAndUnknownCommandsAreOnlyLogged) {
    startFile("basic.json");
    TestClient client;
    loggedIn(client);
    struct Case {
        const char* cmd;
        bool known;
    };
    const Case cases[] = {{"rf", true}, {"no_such_command", false}};
    int seq = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cmd);
        ASSERT_TRUE(client.request(c.cmd, R"({"x":1})"));
        // The pong as the very next line shows that the command before it was not answered, and
        // that the server read it and kept the connection.
        expectPongNext(client, ++seq);
        const auto requests = server->requests();
        ASSERT_GE(requests.size(), 2u);
        // The ping is the last entry, so the command under test is the one before it: index 0 of 2
        // in the first turn and index 2 of 4 in the second.
        const auto& entry = requests[requests.size() - 2];
        EXPECT_EQ(entry.cmd, c.cmd);
        EXPECT_EQ(entry.params, R"({"x":1})");
        EXPECT_EQ(entry.known, c.known);
    }
}

// The reply must reach the client before the connection closes, and the server must go on
// accepting others afterwards.
TEST_F(ScriptedGameServerTest, DropAfterCommandSendsTheReplyThenCloses) {
    startFile("basic.json");
    TestClient client;
    loggedIn(client);
    ASSERT_TRUE(client.request("bye"));
    rapidjson::Document reply;
    ASSERT_TRUE(client.readJson(reply));
    EXPECT_EQ(text(reply["message"]["cmd"]), "ebye");
    EXPECT_TRUE(client.waitClosed());
    // The client can notice the close before the server has removed the connection from its count,
    // so the count is awaited.
    EXPECT_TRUE(server->waitUntil([&] { return server->openConnections() == 0; }, 5s));

    TestClient next;
    loggedIn(next);
    expectPongNext(next, 1);
}

// Compares the lines as raw text, because one of them is deliberately not JSON and could not be
// read through readJson.
TEST_F(ScriptedGameServerTest, EventAndRawRepliesAreSentAsScripted) {
    startFile("basic.json");
    TestClient client;
    loggedIn(client);
    ASSERT_TRUE(client.request("ev", R"({"why":"boom"})"));
    EXPECT_EQ(client.readLine().value_or(""),
              R"({"type":"event","name":"sfs_socket_error","args":{"errorMessage":"boom"}})");
    ASSERT_TRUE(client.request("junk"));
    EXPECT_EQ(client.readLine().value_or(""), "this is not json");
}

// Goes through a whole scripted connection in order: a line on connecting and before any login,
// the login answer, the login's reply, and then the close. The test connects by hand because
// loggedIn would take the first line for the login answer.
TEST_F(ScriptedGameServerTest, ConnectLinesLoginRepliesAndDropAfterLogin) {
    startFile("connect_and_drop.json");
    TestClient client;
    ASSERT_TRUE(client.connect(server->port()));
    EXPECT_EQ(client.readLine().value_or(""), R"({"type":"event","name":"sfs_internal_connect_retry","args":{}})");
    ASSERT_TRUE(client.login("cat"));
    EXPECT_EQ(client.readLine().value_or(""), R"({"type":"login_ok","params":{}})");
    EXPECT_EQ(client.readLine().value_or(""), R"({"type":"message","message":{"cmd":"pwelcome","params":{"user":"cat"}}})");
    EXPECT_TRUE(client.waitClosed());
}

// "logins":1 limits the drop to the first login, counted over the server and not per connection. A
// client that logs in again after the loss can then stay.
TEST_F(ScriptedGameServerTest, TimedDropAfterLoginClosesOnlyTheFirstLoginsConnection) {
    // The timer is due at 150 ms and the drop at 50 ms. The first client is therefore closed
    // before its push, and on the second the push arriving proves that the drop time went by
    // without a close.
    startText(R"({"login":{"drop":{"after_ms":50,"logins":1}},
                  "timers":[{"every_ms":150,"count":1,"cmd":"plater"}],
                  "commands":{"ping":{"reply":[{"cmd":"epong"}]}}})");
    TestClient first;
    loggedIn(first);
    // waitClosed must come before the second login, so that the drop of the first is over and
    // cannot be mixed up with one of the second.
    EXPECT_TRUE(first.waitClosed());

    // The next login keeps its connection past the first one's drop time: the push due
    // after it arrives, and the connection still answers.
    TestClient second;
    loggedIn(second);
    rapidjson::Document line;
    ASSERT_TRUE(second.readJson(line));
    EXPECT_EQ(text(line["message"]["cmd"]), "plater");
    ASSERT_TRUE(second.request("ping"));
    ASSERT_TRUE(second.readJson(line));
    EXPECT_EQ(text(line["message"]["cmd"]), "epong");
}

// A login case replaces the reply and the drop but not the scenario's timers. The new player gets
// the case's line and stays connected long enough for the timer.
TEST_F(ScriptedGameServerTest, ALoginsParametersPickItsCaseAndItsTimersStillRun) {
    startText(R"({"login":{"reply":[{"cmd":"ejoin","params":{"id":"old"}}],"drop":{"after_ms":50},
                           "cases":[{"when":{"is_new":true},"reply":[{"cmd":"ejoin","params":{"id":"new"}}]}]},
                  "timers":[{"every_ms":100,"count":1,"cmd":"plater"}]})");
    TestClient fresh;
    ASSERT_TRUE(fresh.connect(server->port()));
    ASSERT_TRUE(fresh.login("u2", R"({"is_new":true})"));
    EXPECT_EQ(fresh.readLine().value_or(""), R"({"type":"login_ok","params":{}})");
    EXPECT_EQ(fresh.readLine().value_or(""), R"({"type":"message","message":{"cmd":"ejoin","params":{"id":"new"}}})");
    // The case has no drop of its own: the timer's push comes after the scenario's drop time.
    EXPECT_EQ(fresh.readLine().value_or(""), R"({"type":"message","message":{"cmd":"plater","params":{}}})");

    // The second player does not fit the case and gets the login's own reply and its drop at 50
    // ms, which comes before the timer's push at 100 ms.
    TestClient known;
    ASSERT_TRUE(known.connect(server->port()));
    ASSERT_TRUE(known.login("u1", R"({"is_new":false})"));
    EXPECT_EQ(known.readLine().value_or(""), R"({"type":"login_ok","params":{}})");
    EXPECT_EQ(known.readLine().value_or(""), R"({"type":"message","message":{"cmd":"ejoin","params":{"id":"old"}}})");
    EXPECT_TRUE(known.waitClosed());
}

// A login can depend on a request made earlier in the run, even on a connection that is long
// closed. The four commands and logins below share one server, so their order is part of the test.
TEST_F(ScriptedGameServerTest, ALoginAfterARequestOfItsCaseGetsTheCasesAnswerOnAnyConnection) {
    startText(R"({"login":{"reply":[{"cmd":"ejoin","params":{"state":"first"}}],
                           "cases":[{"when":{"is_new":true},"reply":[{"cmd":"ejoin","params":{"state":"new"}}]},
                                    {"after":"quit","reply":[{"cmd":"ejoin","params":{"state":"later"}}]}]},
                  "commands":{"quit":{"drop":true},"ping":{}}})");
    // Does one full visit: connects, logs in, notes the state from the reply, sends two requests
    // that must change nothing, and sends "quit" if asked. The client is local, so each visit uses
    // a new connection.
    auto stateAt = [this](const char* params, bool quit) {
        TestClient client;
        EXPECT_TRUE(client.connect(server->port()));
        EXPECT_TRUE(client.login("u1", params));
        EXPECT_EQ(client.readLine().value_or(""), R"({"type":"login_ok","params":{}})");
        rapidjson::Document line;
        std::string state = client.readJson(line) ? text(line["message"]["params"]["state"]) : "no answer";
        // An unknown code and a known one the cases do not name change nothing.
        EXPECT_TRUE(client.request("no_such_command"));
        EXPECT_TRUE(client.request("ping"));
        if (quit) {
            EXPECT_TRUE(client.request("quit"));
            // Waiting for the close makes sure that the server has handled "quit" before the next
            // visit logs in, since the drop belongs to that command.
            EXPECT_TRUE(client.waitClosed());
        }
        return state;
    };
    EXPECT_EQ(stateAt("{}", false), "first");
    // This visit sends "quit" only after its login was answered, so it still reads "first". The
    // next visit is the one that sees the change.
    EXPECT_EQ(stateAt("{}", true), "first");
    EXPECT_EQ(stateAt("{}", false), "later");
    // Both cases hold now, and the one for new players stands first, so it answers even after
    // "quit". The last line shows that this visit did not use up the effect for the others.
    EXPECT_EQ(stateAt(R"({"is_new":true})", false), "new");
    EXPECT_EQ(stateAt("{}", false), "later");
}

// A line that cannot be used is recorded as Invalid with a text and gets no answer. The connection
// goes on, which the ping after each line shows.
TEST_F(ScriptedGameServerTest, MalformedLinesAreRecordedAndTheConnectionGoesOn) {
    startFile("basic.json");
    TestClient client;
    loggedIn(client);
    // The lines fail at different steps: not JSON, JSON but not an object, no usable "type", an
    // unknown type, and a known type with a member missing or of the wrong kind. The last has
    // bytes that are not UTF-8 and text after the object.
    const char* lines[] = {
        "not json at all",
        "[1,2]",
        "42",
        R"({"type":"request")",
        R"({"cmd":"ping"})",
        R"({"type":7})",
        R"({"type":"teleport"})",
        R"({"type":"request"})",
        R"({"type":"request","cmd":5})",
        R"({"type":"request","cmd":"ping","params":[1]})",
        R"({"type":"login","user":3})",
        R"({"type":"login","params":"x"})",
        "{\"type\":\"request\",\"cmd\":\"\xff\xfe\"} trailing",
    };
    int seq = 0;
    for (const char* line : lines) {
        SCOPED_TRACE(line);
        const std::size_t before = server->received().size();
        ASSERT_TRUE(client.sendLine(line));
        expectPongNext(client, ++seq);
        const auto received = server->received();
        // Exactly two new entries are expected, the bad line and the ping after it, so a bad line
        // may not be recorded twice or left out.
        ASSERT_EQ(received.size(), before + 2);
        EXPECT_EQ(received[before].kind, ScriptedGameServer::Received::Kind::Invalid);
        EXPECT_FALSE(received[before].text.empty());
    }
    // Blank lines and a CR before the line break are not errors.
    const std::size_t before = server->received().size();
    // Sends an empty line, a line holding only a CR, and a request ending in CR LF. Just one entry
    // is added for the three, so blank lines are skipped without a record and the CR is not taken
    // as part of the JSON.
    ASSERT_TRUE(client.send("\n\r\n{\"type\":\"request\",\"cmd\":\"ping\",\"params\":{\"seq\":99}}\r\n"));
    rapidjson::Document pong;
    ASSERT_TRUE(client.readJson(pong));
    EXPECT_EQ(pong["message"]["params"]["seq"].GetInt(), 99);
    EXPECT_EQ(server->received().size(), before + 1);
}

// Tests the limit from both sides. A line of exactly kMaxLineBytes is answered, and one byte more
// ends the connection instead of letting the server gather input without bound.
TEST_F(ScriptedGameServerTest, LineOfTheLimitIsReadAndALongerOneClosesTheConnection) {
    startFile("basic.json");
    TestClient client;
    loggedIn(client);
    // A request padded to exactly the limit is still a line.
    const std::string head = R"({"type":"request","cmd":"ping","params":{"seq":1,"pad":")";
    const std::string tail = R"("}})";
    // The padding is the limit less the head and the tail, so the line without its break has
    // exactly the limit's length. The ASSERT below guards this sum if the head or tail is edited.
    const std::string line =
        head + std::string(ScriptedGameServer::kMaxLineBytes - head.size() - tail.size(), 'p') + tail;
    ASSERT_EQ(line.size(), ScriptedGameServer::kMaxLineBytes);
    ASSERT_TRUE(client.sendLine(line));
    rapidjson::Document pong;
    // Given 30 seconds because a line of this size takes longer to send and parse than the small
    // ones elsewhere.
    ASSERT_TRUE(client.readJson(pong, 30s));
    EXPECT_EQ(text(pong["message"]["cmd"]), "epong");

    // One byte more, with or without its line break, closes the connection.
    for (const bool withBreak : {false, true}) {
        SCOPED_TRACE(withBreak);
        TestClient big;
        loggedIn(big);
        // Without a break the server must give up on the length alone, as it cannot wait for the
        // end of the line. With the break the line is complete but still too long.
        std::string over(ScriptedGameServer::kMaxLineBytes + 1, 'x');
        if (withBreak) over += "\n";
        big.send(over);  // the server may close before it has taken everything
        EXPECT_TRUE(big.waitClosed(30s));
    }
    std::size_t overLong = 0;
    for (const auto& entry : server->received()) {
        // Adds 1 for each entry that is both Invalid and carries the text about the length, and 0
        // for the others, so the two large clients must give exactly 2.
        overLong += entry.kind == ScriptedGameServer::Received::Kind::Invalid &&
                    entry.text.find("line over") != std::string::npos;
    }
    EXPECT_EQ(overLong, 2u);
    // The first connection is still served after the other two were closed.
    expectPongNext(client, 2);
}

// The inner block destroys the client in the middle of a request. The unfinished line must not be
// taken for a request when the connection ends.
TEST_F(ScriptedGameServerTest, ClientVanishingMidLineLeavesTheServerServing) {
    startFile("basic.json");
    {
        TestClient gone;
        loggedIn(gone);
        ASSERT_TRUE(gone.send(R"({"type":"request","cmd":"pi)"));
    }
    // Waiting for the connection to be gone comes first. Checking the requests earlier could pass
    // just because the server had not got that far.
    ASSERT_TRUE(server->waitUntil([&] { return server->openConnections() == 0; }, 5s));
    EXPECT_TRUE(server->requests().empty());
    TestClient next;
    loggedIn(next);
    expectPongNext(next, 1);
}

// Pushes made by the test itself go to each open connection, and the return value is the number of
// connections reached.
TEST_F(ScriptedGameServerTest, PushNowReachesEveryOpenConnection) {
    startFile("basic.json");
    TestClient a, b;
    loggedIn(a);
    loggedIn(b, "u2");
    EXPECT_EQ(server->pushMessage("pnews", R"({"n":1})"), 2u);
    EXPECT_EQ(server->pushEvent("sfs_internal_connect_retry"), 2u);
    for (TestClient* client : {&a, &b}) {
        EXPECT_EQ(client->readLine().value_or(""), R"({"type":"message","message":{"cmd":"pnews","params":{"n":1}}})");
        EXPECT_EQ(client->readLine().value_or(""), R"({"type":"event","name":"sfs_internal_connect_retry","args":{}})");
    }
    // Parameters have to be a JSON object, and a raw line may not hold a break, which would reach
    // the client as two lines. Zero means that nothing was sent, although two clients are
    // connected.
    EXPECT_EQ(server->pushMessage("pnews", "[1]"), 0u);
    EXPECT_EQ(server->pushEvent("e", "not json"), 0u);
    EXPECT_EQ(server->pushLine("two\nlines"), 0u);
    EXPECT_EQ(server->pushLine("anything"), 2u);
    // The next line read is "anything", so the three refused pushes left nothing on the stream.
    EXPECT_EQ(a.readLine().value_or(""), "anything");
}

// Closes the connections without stopping the server: the old clients are cut off and a new one
// can log in on the same port.
TEST_F(ScriptedGameServerTest, DropConnectionsClosesThemAllAndKeepsListening) {
    startFile("basic.json");
    TestClient a, b;
    loggedIn(a);
    loggedIn(b);
    server->dropConnections();
    EXPECT_TRUE(a.waitClosed());
    EXPECT_TRUE(b.waitClosed());
    // Zero shows that the dropped connections no longer count as open once their clients have seen
    // the close.
    EXPECT_EQ(server->pushLine("nobody"), 0u);
    TestClient c;
    loggedIn(c);
    expectPongNext(c, 1);
}

// Stopping must not wait for clients to act. The three here are the awkward ones: connected
// without a login, logged in but silent, and stopped in the middle of a line.
TEST_F(ScriptedGameServerTest, StopWithIdleAndHalfLineClientsReturnsPromptly) {
    startFile("basic.json");
    TestClient idle, loggedInIdle, halfLine;
    ASSERT_TRUE(idle.connect(server->port()));
    loggedIn(loggedInIdle);
    ASSERT_TRUE(halfLine.connect(server->port()));
    ASSERT_TRUE(halfLine.send(R"({"type":"log)"));
    // A connection can succeed for the client before the server has taken it. Waiting for three
    // makes sure that stop() really has them to close.
    ASSERT_TRUE(server->waitForConnections(3, 5s));

    const auto begin = std::chrono::steady_clock::now();
    server->stop();
    // The limit is generous, so it catches a stop that hangs on a read and not one that is merely
    // a little slow.
    EXPECT_LT(std::chrono::steady_clock::now() - begin, 5s);
    EXPECT_FALSE(server->running());
    for (TestClient* client : {&idle, &loggedInIdle, &halfLine}) EXPECT_TRUE(client->waitClosed());
    server->stop();  // a second stop does nothing
}

// The client never reads, so the socket's buffers fill up and the server's sending can block.
// stop() has to get out of that as well.
TEST_F(ScriptedGameServerTest, StopReturnsWhileAClientThatNeverReadsIsFlooded) {
    // 256 KiB each millisecond soon exceeds what the socket buffers hold, and a count of a million
    // keeps the flood going for the length of the test.
    const std::string pad(256 * 1024, 'f');
    startText(R"({"timers":[{"every_ms":1,"count":1000000,"cmd":"pflood","params":{"pad":")" + pad + "\"}}]}");
    TestClient deaf;
    ASSERT_TRUE(deaf.connect(server->port()));
    ASSERT_TRUE(deaf.login());
    ASSERT_TRUE(server->waitForLogins(1, 5s));
    // Makes sure that the flood has begun, as stopping before the timer runs would test nothing.
    ASSERT_TRUE(server->waitUntil([&] { return server->pendingPushes() > 0; }, 5s));
    const auto begin = std::chrono::steady_clock::now();
    server->stop();
    EXPECT_LT(std::chrono::steady_clock::now() - begin, 5s);
}

// start() reports failure by its result and lastError(). It fails on a server that is already
// running, on a port another server listens on, and on 70000, which is above the highest port,
// 65535.
TEST_F(ScriptedGameServerTest, StartFailsWhenRunningOrThePortIsTaken) {
    startFile("basic.json");
    EXPECT_FALSE(server->start());
    ScriptedGameServer other;
    EXPECT_FALSE(other.start(server->port()));
    EXPECT_NE(other.lastError().find("cannot listen"), std::string::npos) << other.lastError();
    EXPECT_FALSE(other.start(70000));
}

// A stopped server can be started again, and a scenario set while it runs applies to the requests
// that follow.
TEST_F(ScriptedGameServerTest, RestartAfterStopAndANewScenarioTakeEffect) {
    startFile("basic.json");
    server->stop();
    ASSERT_TRUE(server->start());
    Scenario scenario;
    std::string error;
    ASSERT_TRUE(scenario.loadText(R"({"commands":{"ping":{"reply":[{"cmd":"enew","params":{}}]}}})", error));
    // Replaces the whole scenario: "ping" now answers "enew" where basic.json has "epong". The
    // login still works because a scenario without a "login" part accepts it.
    server->setScenario(std::move(scenario));
    TestClient client;
    loggedIn(client);
    ASSERT_TRUE(client.request("ping"));
    rapidjson::Document reply;
    ASSERT_TRUE(client.readJson(reply));
    EXPECT_EQ(text(reply["message"]["cmd"]), "enew");
}

// A Scenario that never loaded anything is a valid one: it accepts logins with empty params and
// knows no commands, so a request is recorded with "known" false and not answered.
TEST_F(ScriptedGameServerTest, TheDefaultScenarioAnswersLoginsOnly) {
    startScenario(Scenario());
    TestClient client;
    ASSERT_TRUE(client.connect(server->port()));
    ASSERT_TRUE(client.login());
    EXPECT_EQ(client.readLine().value_or(""), R"({"type":"login_ok","params":{}})");
    ASSERT_TRUE(client.request("anything"));
    ASSERT_TRUE(server->waitForRequests(1, 5s));
    EXPECT_FALSE(server->requests().at(0).known);
}

}  // namespace

// "once_by" names the parameter that identifies an order. The first request with a given value
// gets the normal answer or its case, and later ones get "repeated". The value counts as taken
// even if the answer never reached the client, so a retry after a lost connection is not credited
// twice.
TEST_F(ScriptedGameServerTest, AnOrderIsCreditedOnceOverConnectionsAndARepeatIsAnsweredAsSuch) {
    // The first "GPA.lost" is credited and its answer lost with the connection.
    startText(R"({"commands":{"ping":{"reply":[{"cmd":"epong","params":{"seq":"${param.seq}"}}]},
        "ps":{
        "reply":[{"cmd":"eps","params":{"order_id":"${param.order_id}"}},{"cmd":"pcredit","params":{"n":1}}],
        "cases":[{"when":{"order_id":"GPA.lost"},"drop":true}],
        "once_by":"order_id",
        "repeated":{"reply":[{"cmd":"eps","params":{"order_id":"${param.order_id}","already_credited":true}}]}}}})");
    // The mutex and the list are declared before loggerOff, so they are still alive when the
    // logger is taken off at the end.
    std::mutex mutex;
    std::vector<std::string> lines;
    server->setLogger([&](const std::string& line) {
        std::lock_guard<std::mutex> lock(mutex);
        lines.push_back(line);
    });
    // The server outlives this test's body: it must stop logging into it first.
    struct LoggerOff {
        ScriptedGameServer* server;
        ~LoggerOff() { server->setLogger(nullptr); }
    } loggerOff{server.get()};
    // The answer's code and whether it said already credited, for each line until the next pong.
    const auto answersUntilPong = [&](TestClient& client, int seq) {
        std::vector<std::string> seen;
        if (!client.request("ping", "{\"seq\":" + std::to_string(seq) + "}")) return seen;
        rapidjson::Document line;
        // Ends at the pong or when nothing more can be read. In both cases the lines seen so far
        // are returned, and the comparison shows what is missing.
        while (client.readJson(line) && text(line["message"]["cmd"]) != "epong") {
            const auto& params = line["message"]["params"];
            seen.push_back(text(line["message"]["cmd"]) +
                           (params.HasMember("already_credited") ? " repeated" : ""));
        }
        return seen;
    };
    TestClient first;
    loggedIn(first);
    // This fits the case for "GPA.lost", which has a drop and no reply, so the client sees only
    // the close. The order has been taken all the same.
    ASSERT_TRUE(first.request("ps", R"({"order_id":"GPA.lost","gp_iab_signature":"sig-1"})"));
    EXPECT_TRUE(first.waitClosed());

    // After the recovery login the receipt comes again with a new order beside it.
    TestClient second;
    loggedIn(second);
    ASSERT_TRUE(second.request("ps", R"({"order_id":"GPA.lost","gp_iab_signature":"sig-1"})"));
    // The case for "GPA.lost" would drop the connection again. Getting "eps repeated" shows that
    // the check for a repeat comes before the cases.
    EXPECT_EQ(answersUntilPong(second, 1), (std::vector<std::string>{"eps repeated"}));
    ASSERT_TRUE(second.request("ps", R"({"order_id":"GPA.new"})"));
    // A new order gets both lines, the answer and the credit push. The repeat below gets the
    // answer alone, without "pcredit".
    EXPECT_EQ(answersUntilPong(second, 2), (std::vector<std::string>{"eps", "pcredit"}));
    ASSERT_TRUE(second.request("ps", R"({"order_id":"GPA.new"})"));
    EXPECT_EQ(answersUntilPong(second, 3), (std::vector<std::string>{"eps repeated"}));
    // A number is another order than its text; a request without the order takes none.
    ASSERT_TRUE(second.request("ps", R"({"order_id":7})"));
    ASSERT_TRUE(second.request("ps", R"({"order_id":"7"})"));
    ASSERT_TRUE(second.request("ps", R"({})"));
    ASSERT_TRUE(second.request("ps", R"({})"));
    // Four requests with two lines each give eight. The two without an order are both answered as
    // new, so a missing value is not remembered as if it were one.
    EXPECT_EQ(answersUntilPong(second, 4),
              (std::vector<std::string>{"eps", "pcredit", "eps", "pcredit", "eps", "pcredit", "eps", "pcredit"}));

    std::vector<bool> repeated;
    for (const auto& request : server->requests()) {
        if (request.cmd == "ps") repeated.push_back(request.repeated);
    }
    // In the order sent: "GPA.lost" twice, "GPA.new" twice, the number 7, the text "7", and two
    // without an order. Only the second of each named order is a repeat.
    EXPECT_EQ(repeated, (std::vector<bool>{false, true, false, true, false, false, false, false}));
    // A new scenario keeps what the run credited.
    Scenario same;
    std::string error;
    ASSERT_TRUE(same.loadText(R"({"commands":{"ping":{"reply":[{"cmd":"epong","params":{"seq":"${param.seq}"}}]},
        "ps":{"reply":[{"cmd":"eps"}],"once_by":"order_id","repeated":{"reply":[{"cmd":"eps","params":{"already_credited":1}}]}}}})",
                              error))
        << error;
    // Orders taken are kept by the server and not by the scenario, so "GPA.new" is still a repeat
    // after the exchange.
    server->setScenario(std::move(same));
    ASSERT_TRUE(second.request("ps", R"({"order_id":"GPA.new"})"));
    EXPECT_EQ(answersUntilPong(second, 5), (std::vector<std::string>{"eps repeated"}));

    // Taken only after the last request, and released before loggerOff removes the logger, so the
    // server is never kept waiting by a lock held across the network calls.
    std::lock_guard<std::mutex> lock(mutex);
    bool logged = false;
    for (const std::string& line : lines) {
        logged = logged || line.find("\"ps\" repeats a \"order_id\" already taken") != std::string::npos;
        // The signature was sent twice, in the first request and in the repeat, and may not appear
        // in any line logged during the test.
        EXPECT_EQ(line.find("sig-1"), std::string::npos) << line;
    }
    EXPECT_TRUE(logged);
}
