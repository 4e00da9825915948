// The sample scenario's alliance as the scripted server sends it: the login
// (first and after the reload) makes the player the leader of alliance a42,
// and each alliance request is answered under its code with that alliance's
// record, members of every rank, applicants, help requests, gifts, stock,
// one rally and one team defence, and news.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include <rapidjson/document.h>

#include "Scenario.h"

using host::LineTemplate;
using host::Scenario;

namespace {

constexpr const char* kAlliance = "a42";
constexpr const char* kPlayer = "1000042";

// The params of the message of that code among the lines, or an empty document.
rapidjson::Document paramsOf(const std::vector<LineTemplate>& lines, const std::string& code) {
    LineTemplate::Context context;
    context.user = "guest";
    context.zone = "kingdom";
    for (const LineTemplate& line : lines) {
        rapidjson::Document sent;
        sent.Parse(line.render(context).c_str());
        if (!sent.IsObject() || !sent.HasMember("message")) continue;
        const rapidjson::Value& message = sent["message"];
        if (message.HasMember("cmd") && message["cmd"].GetString() == code) {
            rapidjson::Document params;
            params.CopyFrom(message["params"], params.GetAllocator());
            return params;
        }
    }
    ADD_FAILURE() << "no " << code;
    return rapidjson::Document();
}

// The params of the command's one reply, which comes under the answer code.
rapidjson::Document answerTo(const Scenario& scenario, const char* command, const char* answer) {
    rapidjson::Document params;
    const Scenario::Command* entry = scenario.command(command);
    if (entry == nullptr || entry->reply.size() != 1) {
        ADD_FAILURE() << command << ": not one reply";
        return params;
    }
    rapidjson::Document request;
    request.Parse(R"({"page":0,"alliance_id":"a42"})");
    LineTemplate::Context context;
    context.params = &request;
    rapidjson::Document sent;
    sent.Parse(entry->reply[0].render(context).c_str());
    EXPECT_STREQ(sent["message"]["cmd"].GetString(), answer) << command;
    params.CopyFrom(sent["message"]["params"], params.GetAllocator());
    EXPECT_EQ(params["response_status"].GetInt(), 200) << command;
    return params;
}

class SampleAllianceScenarioTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(scenario.loadFile(std::string(KC_TEST_FIXTURES) + "/../../../assets/server/scenario.json", error))
            << error;
    }
    Scenario scenario;
};

TEST_F(SampleAllianceScenarioTest, BothLoginsMakeThePlayerTheLeaderOfTheAlliance) {
    const rapidjson::Document first = paramsOf(scenario.loginReply(), "ejzh");
    const Scenario::Command* reload = scenario.command("reload");
    ASSERT_NE(reload, nullptr);
    const rapidjson::Document again = paramsOf(reload->reply, "ereload");
    for (const rapidjson::Document* login : {&first, &again}) {
        ASSERT_TRUE(login->IsObject());
        const rapidjson::Value& member = (*login)["alliance_member_info"];
        ASSERT_TRUE(member.IsObject());
        EXPECT_STREQ(member["id"].GetString(), kPlayer);
        EXPECT_STREQ(member["alliance_id"].GetString(), kAlliance);
        EXPECT_EQ(member["privilege"].GetInt(), 5);
        EXPECT_STREQ((*login)["user"]["id"].GetString(), kPlayer);
    }
}

TEST_F(SampleAllianceScenarioTest, TheAllianceRequestsAreAnsweredWithOneAllianceOfEveryRank) {
    const rapidjson::Document info = answerTo(scenario, "gai", "egai");
    EXPECT_STREQ(info["alliance"]["id"].GetString(), kAlliance);
    EXPECT_STREQ(info["alliance"]["leader"].GetString(), kPlayer);

    const rapidjson::Document members = answerTo(scenario, "gaml", "egaml");
    EXPECT_STREQ(members["alliance_id"].GetString(), kAlliance);
    std::set<int> ranks;
    std::set<std::string> ids;
    for (const rapidjson::Value& member : members["alliance_member_list"].GetArray()) {
        ranks.insert(member["privilege"].GetInt());
        ids.insert(member["id"].GetString());
    }
    EXPECT_EQ(ranks, (std::set<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(ids.count(kPlayer), 1u);
    EXPECT_EQ(static_cast<int>(ids.size()), info["alliance"]["member"].GetInt());

    // Each list under the key its handler reads, not empty.
    const struct {
        const char* command;
        const char* answer;
        const char* listKey;
    } lists[] = {
        {"gaal", "egaal", "alliance_applicant"}, {"gahl", "egahl", "list"},  {"gagiftl", "egagiftl", "list"},
        {"gasi", "egasi", "inventory"},          {"gan", "egan", "news_list"},
    };
    for (const auto& l : lists) {
        SCOPED_TRACE(l.command);
        const rapidjson::Document answer = answerTo(scenario, l.command, l.answer);
        ASSERT_TRUE(answer.HasMember(l.listKey));
        ASSERT_TRUE(answer[l.listKey].IsArray());
        EXPECT_GT(answer[l.listKey].Size(), 0u);
    }

    // One rally led by a member and one team defence of a member's city.
    const rapidjson::Document wars = answerTo(scenario, "gawl", "egawl");
    std::set<int> kinds;
    for (const rapidjson::Value& war : wars["alliance_war_list"].GetArray()) {
        const int type = war["type"].GetInt();
        kinds.insert(type);
        const char* side = type == 2 ? "att_alliance_id" : "def_alliance_id";
        EXPECT_STREQ(war[side].GetString(), kAlliance) << type;
    }
    EXPECT_EQ(kinds, (std::set<int>{2, 4}));
}

}  // namespace
