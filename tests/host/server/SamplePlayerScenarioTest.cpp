// The sample scenario's answers as one player: the figures one screen reads
// from one answer agree with those another screen reads from another, and the
// answers follow what the request asked for and when it was asked.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <rapidjson/document.h>

#include "Scenario.h"

using host::LineTemplate;
using host::Scenario;

namespace {

constexpr long long kAt = 1717300123456;  // the scenario clock's reading in these answers

class SamplePlayerScenarioTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(scenario.loadFile(std::string(KC_TEST_FIXTURES) + "/../../../assets/server/scenario.json", error))
            << error;
    }

    // The messages of the lines, filled from the request as the server fills them at kAt.
    static std::vector<rapidjson::Document> messages(const std::vector<LineTemplate>& lines,
                                                     const char* requestJson) {
        rapidjson::Document request;
        request.Parse(requestJson);
        LineTemplate::Context context;
        context.params = &request;
        context.clockMs = kAt;
        std::vector<rapidjson::Document> out;
        for (const LineTemplate& line : lines) {
            rapidjson::Document sent;
            sent.Parse(line.render(context).c_str());
            if (sent.IsObject() && sent.HasMember("message")) {
                rapidjson::Document message;
                message.CopyFrom(sent["message"], message.GetAllocator());
                out.push_back(std::move(message));
            }
        }
        return out;
    }
    std::vector<rapidjson::Document> answer(const char* command, const char* requestJson = "{}") const {
        const Scenario::Command* entry = scenario.command(command);
        if (entry == nullptr) {
            ADD_FAILURE() << command << " unknown";
            return {};
        }
        rapidjson::Document request;
        request.Parse(requestJson);
        return messages(entry->answerTo(&request).reply, requestJson);
    }
    // The params of the first message of the code among the messages.
    static const rapidjson::Value& of(const std::vector<rapidjson::Document>& sent, const char* code) {
        for (const rapidjson::Document& message : sent) {
            if (message["cmd"] == code) return message["params"];
        }
        ADD_FAILURE() << "no " << code;
        static const rapidjson::Value none(rapidjson::kObjectType);
        return none;
    }

    Scenario scenario;
};

TEST_F(SamplePlayerScenarioTest, TheLoginAndTheReloadStampTheRunningClockAndAgreeWithTheProfileAndTheVipScreen) {
    const std::vector<rapidjson::Document> login = messages(scenario.loginReply(), "{}");
    const std::vector<rapidjson::Document> reload = answer("reload");
    const std::vector<rapidjson::Document> own = answer("gu", R"({"target_id":"1000042"})");
    const std::vector<rapidjson::Document> overview = answer("gvi");
    const rapidjson::Value& profile = of(own, "egu");
    const rapidjson::Value& vip = of(overview, "pvi");
    for (const auto* state : {&login, &reload}) {
        const rapidjson::Value& player = of(*state, state == &login ? "ejzh" : "ereload");
        SCOPED_TRACE(state == &login ? "login" : "reload");
        EXPECT_EQ(std::stoll(player["timestamp"].GetString()), kAt);
        EXPECT_EQ(player["user"]["vip"].GetInt(), vip["vip"].GetInt());
        EXPECT_EQ(profile["vip"].GetInt(), vip["vip"].GetInt());
        EXPECT_EQ(of(*state, "ppower")["power"].GetInt64(), profile["power"].GetInt64());
    }
}

TEST_F(SamplePlayerScenarioTest, TheReloadHoldsWhatTheCitysStepsStartedTimedFromNow) {
    const std::vector<rapidjson::Document> reload = answer("reload");
    const rapidjson::Value& state = of(reload, "ereload");
    const rapidjson::Value& training = state["queue"]["training_queue"][0];
    EXPECT_EQ(training["soldier_id"].GetInt(), 1001);
    EXPECT_EQ(training["soldier_nums"].GetInt(), 550);
    const rapidjson::Value& traps = state["queue"]["trap_queue"][0];
    EXPECT_EQ(traps["trap_nums"].GetInt(), 178);
    const rapidjson::Value& healing = state["queue"]["hospital_queue"][0];
    EXPECT_EQ(healing["status"].GetInt(), 1);
    for (const rapidjson::Value* queue : {&training, &traps, &healing}) {
        const long long ends = std::stoll((*queue)["endtime"].GetString());
        EXPECT_GT(ends, kAt / 1000);
        EXPECT_LT(std::stoll((*queue)["starttime"].GetString()), ends);
    }
    bool stronghold = false;
    for (const rapidjson::Value& building : state["buildings"].GetArray()) {
        if (building["id"].GetInt() == 1) stronghold = building["level"].GetInt() == 6;
    }
    EXPECT_TRUE(stronghold) << "the stronghold stands at the level its free finish gave";
}

TEST_F(SamplePlayerScenarioTest, AnEquipAnswerPutsThePieceAskedForInTheSlotAsked) {
    for (int position = 1; position <= 7; ++position) {
        for (int piece : {7002, 7003}) {
            SCOPED_TRACE(std::to_string(position) + " " + std::to_string(piece));
            const std::string request =
                R"({"position":)" + std::to_string(position) + R"(,"equipment_id":)" + std::to_string(piece) + "}";
            const std::vector<rapidjson::Document> equipped = answer("ep", request.c_str());
            const rapidjson::Value& worn = of(equipped, "eep")["general_equipment"];
            const std::string slot = "pos" + std::to_string(position);
            ASSERT_TRUE(worn.HasMember(slot.c_str()));
            EXPECT_EQ(worn[slot.c_str()]["id"].GetInt(), piece);
            for (const auto& other : worn.GetObject()) {
                if (other.name != slot.c_str()) {
                    EXPECT_NE(other.value["id"].GetInt(), piece);
                }
            }
        }
    }
}

TEST_F(SamplePlayerScenarioTest, ABoughtPackCreditsItsOwnGemsOnTheLoginsOnes) {
    int pack = 0;
    const std::vector<rapidjson::Document> offers = answer("ones");
    for (const rapidjson::Value& offer : of(offers, "eones")["giftbag_list"].GetArray()) {
        if (offer["id"].GetInt() == 34001) pack = offer["diamond"].GetInt() + offer["num_bonus"].GetInt();
        // A pack's time left runs from the answer, not to a date years away.
        EXPECT_LE(std::stoll(offer["endtime"].GetString()) - kAt, 7LL * 24 * 3600 * 1000);
    }
    const std::vector<rapidjson::Document> bought = answer("ps", R"({"order_id":"o1"})");
    EXPECT_EQ(of(bought, "eps")["diamond"].GetInt(), pack);
    const std::vector<rapidjson::Document> login = messages(scenario.loginReply(), "{}");
    const int before = of(login, "ejzh")["village"]["diamond"].GetInt();
    EXPECT_EQ(of(bought, "pr")["diamond"].GetInt(), before + pack);
}

}  // namespace
