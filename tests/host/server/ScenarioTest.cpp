// Reading scenarios: what is accepted, and the error for what is not.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "Scenario.h"

using host::Scenario;

namespace {

// Checks how scenario JSON becomes a Scenario, without a server or a socket. Each test loads text
// or a file, then either reads the accessors or compares the error. Answers are picked through
// loginFor and Command::answerTo, which take the request's parameters and the set of command codes
// received so far, and are then rendered with an empty context to compare the exact line. Text
// must load before anything can be picked, and a failed load leaves the earlier scenario in place.
std::string fixtures() { return std::string(KC_TEST_FIXTURES) + "/server/"; }

// The table pairs a bad scenario with a piece of the message it must produce. Matching a piece
// instead of the whole text lets the wording around it change, while the path, such as
// "commands.a.cases[0]", or the name of the offending key has to stay.
TEST(ScenarioTest, RejectsBadScenariosWithAReason) {
    struct Case {
        const char* json;
        const char* reason;  // a part of the error text
    };
    // Unknown keys are errors at each level tried here, so a slip like "dealy_ms" fails the load
    // instead of quietly dropping the delay. Numbers are tried just outside their range, such as
    // "bytes" at 0 and at 65537. An "after" must name a code present under "commands": with only
    // "a" there, "b" is refused. Add a row here for a new key or limit.
    const Case cases[] = {
        {"", "not JSON"},
        {"{\"login\":", "not JSON"},
        {"[]", "must be a JSON object"},
        {R"({"logins":{}})", "unknown key \"logins\""},
        {R"({"login":[]})", "login: must be an object"},
        {R"({"login":{"answer":"maybe"}})", "\"answer\""},
        {R"({"login":{"answer":true}})", "\"answer\""},
        {R"({"login":{"params":[1]}})", "\"params\" must be an object"},
        {R"({"login":{"drop":"yes"}})", "\"drop\""},
        {R"({"login":{"drop":{"after":5}}})", "unknown key \"after\""},
        {R"({"login":{"drop":{"after_ms":-1}}})", "\"after_ms\""},
        {R"({"login":{"drop":{"logins":0}}})", "\"logins\""},
        {R"({"login":{"cases":{}}})", "\"cases\" must be an array"},
        {R"({"login":{"cases":[1]}})", "login.cases[0]: must be an object"},
        {R"({"login":{"cases":[{"answer":"ok"}]}})", "\"when\" must be an object"},
        {R"({"login":{"cases":[{"when":{},"answer":"maybe"}]}})", "login.cases[0]: \"answer\""},
        {R"({"login":{"cases":[{"when":{},"cases":[]}]}})", "unknown key \"cases\""},
        {R"({"login":{"cases":[{"after":5}]},"commands":{"a":{}}})", "cases[0]: \"after\" must be a command code"},
        {R"({"login":{"cases":[{"after":""}]},"commands":{"a":{}}})", "\"after\" must be a command code"},
        {R"({"login":{"cases":[{"after":"b"}]},"commands":{"a":{}}})", "\"after\" names \"b\""},
        {R"({"login":{"cases":[{"after":"a","when":[]}]},"commands":{"a":{}}})", "\"when\" must be an object"},
        {R"({"commands":[]})", "commands: must be an object"},
        {R"({"commands":{"a":[]}})", "commands.a: must be an object"},
        {R"({"commands":{"a":{"replies":[]}}})", "unknown key \"replies\""},
        {R"({"commands":{"a":{"reply":{}}}})", "must be an array"},
        {R"({"commands":{"a":{"reply":[3]}}})", "an item must be an object"},
        {R"({"commands":{"a":{"reply":[{}]}}})", "exactly one of"},
        {R"({"commands":{"a":{"reply":[{"cmd":"x","event":"y"}]}}})", "exactly one of"},
        {R"({"commands":{"a":{"reply":[{"cmd":1}]}}})", "\"cmd\" must be a string"},
        {R"({"commands":{"a":{"reply":[{"cmd":"x","params":[]}]}}})", "\"params\" must be an object"},
        {R"({"commands":{"a":{"reply":[{"cmd":"x","dealy_ms":5}]}}})", "unknown key \"dealy_ms\""},
        {R"({"commands":{"a":{"reply":[{"cmd":"x","delay_ms":-1}]}}})", "\"delay_ms\""},
        {R"({"commands":{"a":{"reply":[{"cmd":"x","delay_ms":1.5}]}}})", "\"delay_ms\""},
        {R"({"commands":{"a":{"reply":[{"cmd":"x","delay_ms":3600001}]}}})", "\"delay_ms\""},
        {R"({"commands":{"a":{"reply":[{"event":"e","args":1}]}}})", "\"args\" must be an object"},
        {R"({"commands":{"a":{"reply":[{"raw":"a\nb"}]}}})", "line break"},
        {R"({"commands":{"a":{"reply":[{"raw":5}]}}})", "\"raw\" must be a string"},
        {R"({"timers":{}})", "timers: must be an array"},
        {R"({"timers":[{"cmd":"p","count":1}]})", "\"every_ms\" and \"count\""},
        {R"({"timers":[{"cmd":"p","every_ms":10}]})", "\"every_ms\" and \"count\""},
        {R"({"timers":[{"cmd":"p","every_ms":0,"count":1}]})", "\"every_ms\""},
        {R"({"timers":[{"cmd":"p","every_ms":10,"count":0}]})", "\"count\""},
        {R"({"timers":[{"cmd":"p","every_ms":10,"count":1000001}]})", "\"count\""},
        {R"({"timers":[{"cmd":"p","every_ms":10,"count":1,"delay_ms":5}]})", "no \"delay_ms\""},
        {R"({"connect":{}})", "must be an array"},
        {R"({"clock":1})", "clock: must be an object"},
        {R"({"clock":{}})", "\"start_ms\" must be an integer"},
        {R"({"clock":{"start_ms":-1}})", "\"start_ms\" must be an integer"},
        {R"({"clock":{"start_ms":"1"}})", "\"start_ms\" must be an integer"},
        {R"({"clock":{"start_ms":1,"rate":2}})", "unknown key \"rate\""},
        {R"({"read":[]})", "read: must be an object"},
        {R"({"read":{"delay":5}})", "unknown key \"delay\""},
        {R"({"read":{"delay_ms":-1}})", "\"delay_ms\""},
        {R"({"read":{"bytes":0}})", "\"bytes\""},
        {R"({"read":{"bytes":65537}})", "\"bytes\""},
        {R"({"commands":{"a":{"cases":{}}}})", "\"cases\" must be an array"},
        {R"({"commands":{"a":{"cases":[{"reply":[]}]}}})", "commands.a.cases[0]: \"when\""},
        {R"({"commands":{"a":{"cases":[{"when":1}]}}})", "\"when\" must be an object"},
        {R"({"commands":{"a":{"cases":[{"when":{},"if":1}]}}})", "unknown key \"if\""},
        {R"({"commands":{"a":{"cases":[{"after":5}]}}})", "commands.a.cases[0]: \"after\" must be a command code"},
        {R"({"commands":{"a":{"cases":[{"after":""}]}}})", "\"after\" must be a command code"},
        {R"({"commands":{"a":{"cases":[{"after":"b"}]}}})", "commands.a.cases[0]: \"after\" names \"b\""},
        {R"({"commands":{"a":{"cases":[{"after":"a","when":[]}]}}})", "\"when\" must be an object"},
        {R"({"commands":{"a":{"cases":[{"when":{},"reply":[3]}]}}})", "an item must be an object"},
        {R"({"commands":{"a":{"repeated":{}}}})", "\"repeated\" needs \"once_by\""},
        {R"({"commands":{"a":{"once_by":""}}})", "\"once_by\" must be the name"},
        {R"({"commands":{"a":{"once_by":["id"]}}})", "\"once_by\" must be the name"},
        {R"({"commands":{"a":{"once_by":"id","repeated":[]}}})", "commands.a.repeated: must be an object"},
        {R"({"commands":{"a":{"once_by":"id","repeated":{"cases":[]}}}})", "unknown key \"cases\""},
        {R"({"commands":{"a":{"once_by":"id","repeated":{"reply":[{}]}}}})", "exactly one of"},
        {R"({"commands":{"a":{"once_by":"id","repeated":{"drop":1}}}})", "\"drop\""},
        {R"({"commands":{"a":{"reply":[{"event":"e","latest":{"of":["x"],"where":{}}}]}}})", "unknown key \"latest\""},
        {R"({"commands":{"a":{"reply":[{"cmd":"x","latest":[]}]}}})", "a.reply[0].latest: must be an object"},
        {R"({"commands":{"a":{"reply":[{"cmd":"x","latest":{"where":{}}}]}}})", "\"of\" must be a non-empty array"},
        {R"({"commands":{"a":{"reply":[{"cmd":"x","latest":{"of":[],"where":{}}}]}}})", "\"of\" must be"},
        {R"({"commands":{"a":{"reply":[{"cmd":"x","latest":{"of":["y",""],"where":{}}}]}}})", "\"of\" must be"},
        {R"({"commands":{"a":{"reply":[{"cmd":"x","latest":{"of":["y"]}}]}}})", "\"where\" must be an object"},
        {R"({"commands":{"a":{"reply":[{"cmd":"x","latest":{"of":["y"],"where":1}}]}}})", "\"where\" must be"},
        {R"({"commands":{"a":{"reply":[{"cmd":"x","latest":{"of":["y"],"where":{},"by":1}}]}}})", "unknown key \"by\""},
        {R"({"commands":{"a":{"reply":[{"event":"e","sent":{"of":["x"],"where":{}}}]}}})", "unknown key \"sent\""},
        {R"({"commands":{"a":{"reply":[{"cmd":"x","sent":1}]}}})", "a.reply[0].sent: must be an object"},
        {R"({"commands":{"a":{"reply":[{"cmd":"x","sent":{"where":{}}}]}}})", "\"of\" must be a non-empty array"},
        {R"({"commands":{"a":{"reply":[{"cmd":"x","sent":{"of":["y",2],"where":{}}}]}}})", "\"of\" must be"},
        {R"({"commands":{"a":{"reply":[{"cmd":"x","sent":{"of":"y","where":{}}}]}}})", "\"of\" must be"},
        {R"({"commands":{"a":{"reply":[{"cmd":"x","sent":{"of":["y"],"where":[]}}]}}})", "\"where\" must be"},
        {R"({"commands":{"a":{"reply":[{"cmd":"x","sent":{"of":["y"],"where":{},"in":""}}]}}})",
         "\"in\" must be a member name"},
        {R"({"commands":{"a":{"reply":[{"cmd":"x","sent":{"of":["y"],"where":{},"at":1}}]}}})", "unknown key \"at\""},
        {R"({"commands":{"a":{"reply":[{"cmd":"x","sent":{"of":["y"],"where":{}},"latest":{"of":["y"],"where":{}}}]}}})",
         "at most one of \"latest\" and \"sent\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        // A fresh Scenario for each row keeps one row's outcome from depending on what the row
        // before it left behind.
        Scenario scenario;
        std::string error;
        EXPECT_FALSE(scenario.loadText(c.json, error));
        // The full error goes to the failure output, since the comparison alone would only say
        // that the piece was not found.
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

// One scenario uses the login, connect, commands, timers and read sections together, so the checks
// also show that no section disturbs another. Keys starting with an underscore appear at the top,
// inside "login" and among the commands.
TEST(ScenarioTest, ReadsEveryPartAndIgnoresCommentKeys) {
    Scenario scenario;
    std::string error;
    // "clock" is left out on purpose, because its absence is checked below. Command "b" is empty,
    // which is legal and means a known command that gets no answer.
    ASSERT_TRUE(scenario.loadText(R"({
        "_note": "comments start with an underscore",
        "login": {"answer": "error", "params": {"errorCode": 2}, "reply": [{"event": "e", "delay_ms": 5}],
                  "drop": true, "_why": "x"},
        "connect": [{"raw": "hello"}],
        "commands": {"a": {"reply": [{"cmd": "ea"}, {"cmd": "pa", "delay_ms": 10}]}, "b": {}, "_c": 1},
        "timers": [{"every_ms": 20, "count": 4, "event": "tick", "args": {}}],
        "read": {"delay_ms": 3, "bytes": 16}
    })", error)) << error;
    // -1 can stand for a missing clock because a negative "start_ms" is refused on loading, so no
    // scenario can ask for that value itself.
    EXPECT_EQ(scenario.clockStartMs(), -1) << "no clock: the time of day";
    EXPECT_EQ(scenario.reading().delayMs, 3);
    EXPECT_EQ(scenario.reading().bytes, 16);
    // A Scenario that never loaded anything must already have usable read settings: no delay and
    // the largest read size. The default-constructed objects here are separate from the loaded
    // one, which has 3 and 16.
    EXPECT_EQ(Scenario().reading().delayMs, 0);
    EXPECT_EQ(Scenario().reading().bytes, Scenario::kMaxReadBytes);
    EXPECT_FALSE(scenario.loginOk());
    EXPECT_TRUE(scenario.dropAfterLogin());
    // Two lines come from one login entry: "answer" and "params" make the first, and the single
    // "reply" item follows it. A server can therefore send loginReply() from front to back without
    // treating the answer apart.
    ASSERT_EQ(scenario.loginReply().size(), 2u);
    // An answer of "error" turns into the type "login_error". The empty context is enough because
    // these params hold no placeholders.
    EXPECT_EQ(scenario.loginReply()[0].render({}), R"({"type":"login_error","params":{"errorCode":2}})");
    EXPECT_EQ(scenario.loginReply()[1].delayMs(), 5);
    ASSERT_EQ(scenario.onConnect().size(), 1u);
    EXPECT_EQ(scenario.onConnect()[0].render({}), "hello");
    ASSERT_NE(scenario.command("a"), nullptr);
    ASSERT_EQ(scenario.command("a")->reply.size(), 2u);
    // An item without "params" still renders an empty object, so a client can read "params"
    // without first checking that it is there.
    EXPECT_EQ(scenario.command("a")->reply[0].render({}), R"({"type":"message","message":{"cmd":"ea","params":{}}})");
    EXPECT_EQ(scenario.command("a")->reply[1].delayMs(), 10);
    ASSERT_NE(scenario.command("b"), nullptr);
    // A known command with nothing to send differs from an unknown code: here the pointer is set
    // and the reply is empty, while for "zzz" below the pointer is null.
    EXPECT_TRUE(scenario.command("b")->reply.empty());
    // The value of "_c" is 1, which would be refused for a real command because a command must be
    // an object. The underscore has to be noticed before the value is checked.
    EXPECT_EQ(scenario.command("_c"), nullptr);
    EXPECT_EQ(scenario.command("zzz"), nullptr);
    ASSERT_EQ(scenario.timers().size(), 1u);
    EXPECT_EQ(scenario.timers()[0].everyMs, 20);
    EXPECT_EQ(scenario.timers()[0].count, 4);
    // A timer's line is written with the same keys as a reply item, here "event" and "args",
    // beside the timer's own "every_ms" and "count".
    EXPECT_EQ(scenario.timers()[0].line.render({}), R"({"type":"event","name":"tick","args":{}})");
}

// "drop" may be an object, true or false. The three loads share one Scenario, so they also show
// that a new load starts from the defaults: after 2500 and 1, an empty object must read as 0 and
// 0.
TEST(ScenarioTest, LoginDropReadsItsDelayAndItsLogins) {
    Scenario scenario;
    std::string error;
    ASSERT_TRUE(scenario.loadText(R"({"login":{"drop":{"after_ms":2500,"logins":1}}})", error)) << error;
    EXPECT_TRUE(scenario.loginDrop().enabled);
    EXPECT_EQ(scenario.loginDrop().afterMs, 2500);
    EXPECT_EQ(scenario.loginDrop().logins, 1);
    ASSERT_TRUE(scenario.loadText(R"({"login":{"drop":{}}})", error)) << error;
    EXPECT_TRUE(scenario.loginDrop().enabled);
    EXPECT_EQ(scenario.loginDrop().afterMs, 0);
    // Zero is what an absent "logins" reads as. Writing 0 in the scenario is refused, as the table
    // of bad scenarios shows, so zero cannot be confused with a count that was asked for.
    EXPECT_EQ(scenario.loginDrop().logins, 0);
    ASSERT_TRUE(scenario.loadText(R"({"login":{"drop":false}})", error)) << error;
    EXPECT_FALSE(scenario.loginDrop().enabled);
}

// Cases are tried in their order and the first whose "when" fits the login's parameters is taken;
// with none fitting, the login's own answer is. A chosen case replaces the whole answer and
// inherits nothing: the second case has no "params" and no "drop", so it renders empty params and
// does not drop.
TEST(ScenarioTest, ALoginCaseIsChosenByTheLoginsParameters) {
    Scenario scenario;
    std::string error;
    ASSERT_TRUE(scenario.loadText(R"({"login":{"params":{"who":"old"},"drop":true,"cases":[
        {"when":{"is_new":true,"type":1},"params":{"who":"new"},"reply":[{"cmd":"enew"}]},
        {"when":{"is_new":true},"answer":"error"}]}})", error)) << error;
    struct Case {
        const char* params;
        const char* first;  // the first line sent
        std::size_t lines;
        bool ok;
        bool drop;
    };
    // With type 1 both cases fit and the earlier one wins; the extra member "more" does not
    // matter. With type 2 only the second fits. The number 1 is not the same as true, so
    // {"is_new":1} falls back to the login's own answer, as does a login without parameters.
    const Case cases[] = {
        {R"({"is_new":true,"type":1,"more":2})", R"({"type":"login_ok","params":{"who":"new"}})", 2, true, false},
        {R"({"is_new":true,"type":2})", R"({"type":"login_error","params":{}})", 1, false, false},
        {R"({"is_new":false})", R"({"type":"login_ok","params":{"who":"old"}})", 1, true, true},
        {R"({"is_new":1})", R"({"type":"login_ok","params":{"who":"old"}})", 1, true, true},
        {R"({})", R"({"type":"login_ok","params":{"who":"old"}})", 1, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.params);
        rapidjson::Document params;
        params.Parse(c.params);
        // The result is held as a reference, so the scenario must stay loaded and unchanged while
        // it is read.
        const Scenario::Login& login = scenario.loginFor(params);
        // The count includes the login answer itself: 2 is the answer plus the first case's "enew"
        // line.
        ASSERT_EQ(login.reply.size(), c.lines);
        EXPECT_EQ(login.reply[0].render({}), c.first);
        EXPECT_EQ(login.ok, c.ok);
        EXPECT_EQ(login.drop.enabled, c.drop);
    }
    // The scenario's own login stays what its accessors read.
    EXPECT_TRUE(scenario.dropAfterLogin());
    EXPECT_EQ(scenario.loginReply().size(), 1u);
}

// "after" makes a case depend on the commands the run has received, and "when" still has to fit
// where both are given. The commands "quit" and "leave" are declared because "after" may only name
// a code the scenario has.
TEST(ScenarioTest, ALoginCaseWithAfterHoldsOnceTheRunReceivedItsCommand) {
    Scenario scenario;
    std::string error;
    ASSERT_TRUE(scenario.loadText(R"({"login":{"params":{"who":"first"},"cases":[
        {"when":{"is_new":true},"params":{"who":"new"}},
        {"after":"quit","params":{"who":"after quit"}},
        {"after":"leave","when":{"type":2},"params":{"who":"after leave, type 2"}}]},
        "commands":{"quit":{"drop":true},"leave":{}}})",
                                  error))
        << error;
    struct Case {
        const char* params;
        std::set<std::string> received;
        const char* first;  // the first line sent
    };
    // Order decides between several cases that fit. For type 2 with both "quit" and "leave"
    // received, the second and third cases both hold and the second answers. With only "leave"
    // received, type 2 gets the third case, while type 1 fits none and gets the login's own
    // answer.
    const Case cases[] = {
        {R"({})", {}, R"({"type":"login_ok","params":{"who":"first"}})"},
        {R"({"type":2})", {"leave"}, R"({"type":"login_ok","params":{"who":"after leave, type 2"}})"},
        {R"({"type":1})", {"leave"}, R"({"type":"login_ok","params":{"who":"first"}})"},
        {R"({})", {"quit"}, R"({"type":"login_ok","params":{"who":"after quit"}})"},
        {R"({"type":2})", {"quit", "leave"}, R"({"type":"login_ok","params":{"who":"after quit"}})"},
        // A new player's login keeps its case before the later ones.
        {R"({"is_new":true})", {"quit"}, R"({"type":"login_ok","params":{"who":"new"}})"},
        {R"({"is_new":true})", {}, R"({"type":"login_ok","params":{"who":"new"}})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.params);
        rapidjson::Document params;
        params.Parse(c.params);
        // The set of received codes is handed in by the caller, so the scenario itself keeps no
        // memory of a run and the rows need no particular order.
        const Scenario::Login& login = scenario.loginFor(params, c.received);
        ASSERT_EQ(login.reply.size(), 1u);
        EXPECT_EQ(login.reply[0].render({}), c.first);
    }
}

// With "none" not even a login line is made, and such a login does not count as accepted either.
TEST(ScenarioTest, LoginWithoutAnAnswerSendsNothing) {
    Scenario scenario;
    std::string error;
    ASSERT_TRUE(scenario.loadText(R"({"login":{"answer":"none"}})", error)) << error;
    EXPECT_TRUE(scenario.loginReply().empty());
    EXPECT_FALSE(scenario.loginOk());
}

// A command's cases choose the reply and the drop together. The last two cases have the same
// "when", so the third can never answer while the second stands before it.
TEST(ScenarioTest, ACaseAnswersTheRequestsWhoseParametersItMatches) {
    Scenario scenario;
    std::string error;
    ASSERT_TRUE(scenario.loadText(R"({"commands":{"u":{"reply":[{"cmd":"own"}],"cases":[
        {"when":{"bag":true,"_why":"a comment"},"reply":[{"cmd":"bag"}]},
        {"when":{"p":{"type":2}},"reply":[{"cmd":"typed"}],"drop":true},
        {"when":{"p":{"type":2}},"reply":[{"cmd":"later"}]}]}}})",
                                  error))
        << error;
    const Scenario::Command* command = scenario.command("u");
    ASSERT_NE(command, nullptr);
    struct Case {
        const char* params;
        const char* cmd;  // the first line's code
        bool drop;
    };
    // "when" is a partial match that goes into nested objects: {"type":2,"id":31} fits {"type":2}.
    // Numbers compare by value, so 2.0 fits 2, but the number 1 does not fit true, and the plain
    // number 2 does not fit an object. The "_why" inside "when" is a comment and must not be
    // looked for in the request.
    const Case cases[] = {
        {R"({})", "own", false},
        {R"({"bag":true,"n":3})", "bag", false},
        {R"({"bag":false})", "own", false},
        {R"({"bag":1})", "own", false},
        {R"({"p":{"type":2,"id":31}})", "typed", true},
        {R"({"p":{"type":2.0}})", "typed", true},
        {R"({"p":{"type":3}})", "own", false},
        {R"({"p":2})", "own", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.params);
        rapidjson::Document params;
        params.Parse(c.params);
        const Scenario::Answer& answer = command->answerTo(&params);
        ASSERT_EQ(answer.reply.size(), 1u);
        // Only the code is searched for in the line, with its quotes, so "own" cannot be found by
        // accident inside a longer code.
        EXPECT_NE(answer.reply[0].render({}).find(std::string("\"cmd\":\"") + c.cmd + "\""), std::string::npos);
        EXPECT_EQ(answer.drop, c.drop);
    }
    // Comparing addresses shows that a request without parameters gets the command's own answer
    // object itself, not a copy or a case that looks alike. The cast is needed because a Command
    // is also an Answer.
    EXPECT_EQ(&command->answerTo(nullptr), static_cast<const Scenario::Answer*>(command));
}

// "move" and "join" have empty entries only so that "after" may name them. The first case needs
// both its parameter and its earlier command, the second needs just the command, and the third
// just the parameter.
TEST(ScenarioTest, ACaseAfterACommandAnswersOnlyOnceTheRunReceivedIt) {
    Scenario scenario;
    std::string error;
    ASSERT_TRUE(scenario.loadText(R"({"commands":{"move":{},"join":{},"u":{"reply":[{"cmd":"own"}],"cases":[
        {"when":{"id":1},"after":"join","reply":[{"cmd":"joined one"}]},
        {"after":"move","reply":[{"cmd":"moved"}]},
        {"when":{"id":1},"reply":[{"cmd":"one"}]}]}}})",
                                  error))
        << error;
    const Scenario::Command* command = scenario.command("u");
    ASSERT_NE(command, nullptr);
    struct Case {
        const char* params;
        std::set<std::string> received;
        const char* cmd;
    };
    // For id 1 after "move", the second and third cases both hold and the second answers, being
    // earlier. Adding "join" makes the first case hold too, and it takes over. Id 2 after "join"
    // fits none. Having received "u" itself changes nothing, because no case names it.
    const Case cases[] = {
        {R"({})", {}, "own"},
        {R"({"id":1})", {}, "one"},
        {R"({"id":1})", {"join"}, "joined one"},
        {R"({"id":2})", {"join"}, "own"},
        {R"({"id":2})", {"move"}, "moved"},
        {R"({"id":1})", {"move"}, "moved"},
        {R"({"id":1})", {"move", "join"}, "joined one"},
        {R"({})", {"u"}, "own"},
    };
    for (const auto& c : cases) {
        // Several rows share the same parameters, so the trace adds how many codes were received
        // to tell them apart.
        SCOPED_TRACE(std::string(c.params) + " after " + std::to_string(c.received.size()) + " codes");
        rapidjson::Document params;
        params.Parse(c.params);
        const Scenario::Answer& answer = command->answerTo(&params, c.received);
        ASSERT_EQ(answer.reply.size(), 1u);
        EXPECT_NE(answer.reply[0].render({}).find(std::string("\"cmd\":\"") + c.cmd + "\""), std::string::npos);
    }
}

// The second text is valid JSON and names command "b", but its reply item is a number. Loading
// must not leave a half-read result: "a" is still there and "b" was not added.
TEST(ScenarioTest, AFailedLoadKeepsThePreviousScenario) {
    Scenario scenario;
    std::string error;
    ASSERT_TRUE(scenario.loadText(R"({"commands":{"a":{}}})", error));
    EXPECT_FALSE(scenario.loadText(R"({"commands":{"b":{"reply":[7]}}})", error));
    EXPECT_NE(scenario.command("a"), nullptr);
    EXPECT_EQ(scenario.command("b"), nullptr);
}

// The error has to contain the file's name, since the caller otherwise could not tell which path
// was tried.
TEST(ScenarioTest, MissingFileIsAnError) {
    Scenario scenario;
    std::string error;
    EXPECT_FALSE(scenario.loadFile(fixtures() + "no_such_file.json", error));
    EXPECT_NE(error.find("no_such_file.json"), std::string::npos);
}

// Loads the scenario files for real, because a stricter rule in the reader can break a file that
// no other test in this suite opens.
TEST(ScenarioTest, EveryShippedScenarioLoads) {
    // Four files lie beside the tests and one among the assets, reached from the fixtures
    // directory by going up. A new scenario file is not found by itself and needs a line here.
    const std::string files[] = {
        fixtures() + "basic.json",
        fixtures() + "timer.json",
        fixtures() + "login_error.json",
        fixtures() + "connect_and_drop.json",
        std::string(KC_TEST_FIXTURES) + "/../../../assets/server/scenario.json",
    };
    for (const auto& file : files) {
        SCOPED_TRACE(file);
        Scenario scenario;
        std::string error;
        EXPECT_TRUE(scenario.loadFile(file, error)) << error;
    }
}

}  // namespace
