// The sample scenario's world answers as the scripted server sends them: each
// is one message under its answer's code, and the kingdom asked for and the
// single tiles asked for come back in it with their own JSON types.
#include <gtest/gtest.h>

#include <string>

#include <rapidjson/document.h>

#include "Scenario.h"

using host::LineTemplate;
using host::Scenario;

namespace {

// The message body of the command's one reply, filled from the request.
rapidjson::Document sentFor(const Scenario& scenario, const char* command, const char* requestJson) {
    rapidjson::Document sent;
    const Scenario::Command* entry = scenario.command(command);
    if (entry == nullptr || entry->reply.size() != 1) {
        ADD_FAILURE() << command << ": not one reply";
        return sent;
    }
    rapidjson::Document request;
    request.Parse(requestJson);
    LineTemplate::Context context;
    context.params = &request;
    sent.Parse(entry->reply[0].render(context).c_str());
    return sent;
}

TEST(SampleWorldScenarioTest, WorldRequestsAreAnsweredUnderTheirCodesWithWhatWasAskedFor) {
    Scenario scenario;
    std::string error;
    ASSERT_TRUE(scenario.loadFile(std::string(KC_TEST_FIXTURES) + "/../../../assets/server/scenario.json", error))
        << error;
    const struct {
        const char* command;
        const char* request;
        const char* answer;
    } cases[] = {
        {"nlm", R"({"cross_map_area":[[25336,50672,25344,50688]]})", "enlm"},
        {"nlbp", R"({"cross_map_points":[5067625344,5067625346]})", "enlbp"},
        {"sma", R"({"cross_map_area":[{"minX":25336,"minY":50672,"maxX":25344,"maxY":50688}]})", "esma"},
        {"gumf", "{}", "egumf"},
        {"gki", R"({"server_id":3})", "pkwi"},
        {"gsl", "{}", "egsl"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        const rapidjson::Document sent = sentFor(scenario, c.command, c.request);
        ASSERT_TRUE(sent.IsObject());
        EXPECT_STREQ(sent["type"].GetString(), "message");
        const rapidjson::Value& message = sent["message"];
        EXPECT_STREQ(message["cmd"].GetString(), c.answer);
        ASSERT_TRUE(message["params"].IsObject());
        EXPECT_EQ(message["params"]["response_status"].GetInt(), 200);
    }
    const rapidjson::Document kingdom = sentFor(scenario, "gki", R"({"server_id":3})");
    ASSERT_TRUE(kingdom["message"]["params"]["server_id"].IsInt());
    EXPECT_EQ(kingdom["message"]["params"]["server_id"].GetInt(), 3);
    const rapidjson::Document tiles = sentFor(scenario, "nlbp", R"({"cross_map_points":[5067625344,5067625346]})");
    const rapidjson::Value& points = tiles["message"]["params"]["cross_map_points"];
    ASSERT_TRUE(points.IsArray());
    ASSERT_EQ(points.Size(), 2u);
    EXPECT_EQ(points[0].GetInt64(), 5067625344LL);
    EXPECT_EQ(points[1].GetInt64(), 5067625346LL);
}

}  // namespace
