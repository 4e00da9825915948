// The sample scenario's answers as one player: the figures one screen reads
// from one answer agree with those another screen reads from another, and the
// answers follow what the request asked for and when it was asked.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include <rapidjson/document.h>

#include "Scenario.h"

using host::LineTemplate;
using host::Scenario;

namespace {

// Every object anywhere in the value, itself included.
template <typename Visit>
void eachObject(const rapidjson::Value& root, Visit visit) {
    std::vector<const rapidjson::Value*> open{&root};
    while (!open.empty()) {
        const rapidjson::Value* value = open.back();
        open.pop_back();
        if (value->IsArray()) {
            for (const rapidjson::Value& item : value->GetArray()) open.push_back(&item);
        } else if (value->IsObject()) {
            visit(*value);
            for (const auto& member : value->GetObject()) open.push_back(&member.value);
        }
    }
}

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
        return answerAfter({}, command, requestJson);
    }
    // The answer once the server's run has received the commands before.
    std::vector<rapidjson::Document> answerAfter(const std::set<std::string>& received, const char* command,
                                                 const char* requestJson = "{}") const {
        const Scenario::Command* entry = scenario.command(command);
        if (entry == nullptr) {
            ADD_FAILURE() << command << " unknown";
            return {};
        }
        rapidjson::Document request;
        request.Parse(requestJson);
        return messages(entry->answerTo(&request, received).reply, requestJson);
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

    void rankingsAgreeWithTheOwnAnswers(const std::set<std::string>& received) const;

    // The messages of the answer to a login of the sample's player once the run has received the commands.
    std::vector<rapidjson::Document> laterLogin(const std::set<std::string>& received) const {
        rapidjson::Document params;
        params.Parse(R"({"is_new":false})");
        return messages(scenario.loginFor(params, received).reply, "{}");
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
    const std::vector<rapidjson::Document> later = laterLogin({"atd"});
    for (const auto* state : {&login, &reload, &later}) {
        const rapidjson::Value& player = of(*state, state == &reload ? "ereload" : "ejzh");
        SCOPED_TRACE(state == &login ? "login" : state == &reload ? "reload" : "the login after the drop");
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

TEST_F(SamplePlayerScenarioTest, TheLoginAfterTheDroppedRallyHoldsWhatTheSessionBuiltBeforeIt) {
    const std::vector<rapidjson::Document> first = laterLogin({});
    const std::vector<rapidjson::Document> later = laterLogin({"atd"});
    const rapidjson::Value& before = of(first, "ejzh");
    const rapidjson::Value& state = of(later, "ejzh");
    ASSERT_NE(&before, &state);
    // The resources as the caravan left them (after the gather's), the city's move and the own profile.
    const std::vector<rapidjson::Document> caravan = answerAfter(
        {"mm"}, "rh", R"({"queueid":71,"endX":256,"endY":501,"resource":{"wood":1000,"iron":300,"food":500}})");
    for (const char* resource : {"wood", "iron", "food", "gold", "stone", "diamond"}) {
        SCOPED_TRACE(resource);
        EXPECT_EQ(state["village"][resource], of(caravan, "pr")[resource]);
    }
    EXPECT_NE(state["village"]["wood"].GetInt(), before["village"]["wood"].GetInt());
    const std::vector<rapidjson::Document> own = answerAfter({"mm", "ca"}, "gu", R"({"target_id":"1000042"})");
    const std::vector<rapidjson::Document> move = answer("mm", R"({"x":262,"y":494,"server_id":1})");
    const rapidjson::Value& profile = of(own, "egu");
    const rapidjson::Value& moved = of(move, "emm");
    EXPECT_EQ(state["village"]["x"].GetInt(), profile["x"].GetInt());
    EXPECT_EQ(state["village"]["y"].GetInt(), profile["y"].GetInt());
    EXPECT_EQ(state["village"]["x"], moved["x"]);
    EXPECT_EQ(state["village"]["y"], moved["y"]);
    // The alliance founded last, as its founding answer and the profile say, and its own information.
    const std::vector<rapidjson::Document> founding =
        answer("ca", R"({"alliance_name":"Ember Vale","alliance_shortname":"EMB","language":"de"})");
    const rapidjson::Value& founded = of(founding, "eca");
    const rapidjson::Value& member = state["alliance_member_info"];
    EXPECT_EQ(member["alliance_id"], founded["alliance_member_info"]["alliance_id"]);
    EXPECT_EQ(member["privilege"], founded["alliance_member_info"]["privilege"]);
    EXPECT_EQ(member["alliance_id"], profile["alliance_id"]);
    const std::string request = std::string(R"({"alliance_id":")") + member["alliance_id"].GetString() + "\"}";
    const std::vector<rapidjson::Document> information = answer("gai", request.c_str());
    const rapidjson::Value& alliance = of(information, "egai")["alliance"];
    EXPECT_EQ(alliance["id"], member["alliance_id"]);
    EXPECT_EQ(alliance["short_name"], profile["alliance_shortname"]);
    // What the city's steps started still runs, later than at the reload; the upgrade helped stays helped.
    const std::vector<rapidjson::Document> reload = answer("reload");
    const rapidjson::Value& reloaded = of(reload, "ereload");
    for (const char* queue : {"training_queue", "hospital_queue", "trap_queue"}) {
        SCOPED_TRACE(queue);
        const rapidjson::Value& now = state["queue"][queue][0];
        const rapidjson::Value& then = reloaded["queue"][queue][0];
        EXPECT_EQ(now["status"].GetInt(), 1);
        EXPECT_LT(std::stoll(now["endtime"].GetString()), std::stoll(then["endtime"].GetString()));
        EXPECT_LT(std::stoll(now["starttime"].GetString()), std::stoll(then["starttime"].GetString()));
    }
    EXPECT_EQ(state["queue"]["training_queue"][0]["soldier_nums"],
              reloaded["queue"]["training_queue"][0]["soldier_nums"]);
    EXPECT_EQ(state["queue"]["building_queue"][0]["help_id"].GetInt(), 1);
    EXPECT_EQ(state["items"], reloaded["items"]);
    EXPECT_EQ(state["buildings"].Size(), reloaded["buildings"].Size());
    // A new player's login after it is still the new player's.
    rapidjson::Document fresh;
    fresh.Parse(R"({"is_new":true})");
    const std::vector<rapidjson::Document> newPlayer = messages(scenario.loginFor(fresh, {"atd"}).reply, "{}");
    EXPECT_NE(of(newPlayer, "ejzh")["user"]["id"], state["user"]["id"]);
}

TEST_F(SamplePlayerScenarioTest, TheLoginsAfterThePurchaseHoldWhatTheLaterStepsBuiltToo) {
    const std::vector<rapidjson::Document> dropped = laterLogin({"atd"});
    const std::vector<rapidjson::Document> later = laterLogin({"atd", "fpr"});
    const rapidjson::Value& before = of(dropped, "ejzh");
    const rapidjson::Value& state = of(later, "ejzh");
    ASSERT_NE(&before, &state);
    // The resources and gems as the purchase's push and then the first-purchase gift's claim left them.
    const std::vector<rapidjson::Document> bought = answer("ps", R"({"order_id":"o1"})");
    const rapidjson::Value& paid = of(bought, "pr");
    const std::vector<rapidjson::Document> claimed = answer("fpr");
    const rapidjson::Value& credited = of(claimed, "pr");
    const rapidjson::Value& gift = of(bought, "efps")["first_purchase_reward"];
    ASSERT_TRUE(of(claimed, "efpr").HasMember("first_purchase_reward")) << "the claim names the gift";
    EXPECT_EQ(of(claimed, "efpr")["first_purchase_reward"], gift);
    ASSERT_TRUE(credited.HasMember("wood")) << "the claim credits the gift";
    for (const char* resource : {"wood", "iron", "food", "gold", "stone", "diamond"}) {
        SCOPED_TRACE(resource);
        const int given = gift.HasMember(resource) ? gift[resource].GetInt() : 0;
        EXPECT_EQ(credited[resource].GetInt(), paid[resource].GetInt() + given);
        EXPECT_EQ(state["village"][resource], credited[resource]);
    }
    // The skill learned, the hero's portrait and the research ended, as their answers said.
    const std::vector<rapidjson::Document> learned = answer("lsp", R"({"skill_id":1001})");
    const rapidjson::Value& skill = of(learned, "elsp");
    EXPECT_EQ(state["general"]["skill_point"], skill["skill_point"]);
    EXPECT_EQ(state["general"]["skill_tree"], skill["node"]);
    const std::vector<rapidjson::Document> portrait = answer("mhh", R"({"hero_head":2,"use_item":true})");
    EXPECT_EQ(state["general"]["hero_head"], of(portrait, "emhh")["hero_head"]);
    const std::vector<rapidjson::Document> ended = answer("rc", R"({"queueid":31,"techid":5200})");
    const rapidjson::Value& research = of(ended, "erc");
    for (const auto& node : research["node"].GetObject()) {
        ASSERT_TRUE(state["research"]["tree"].HasMember(node.name));
        EXPECT_EQ(state["research"]["tree"][node.name], node.value);
    }
    EXPECT_EQ(state["queue"]["research_queue"][0]["status"], research["queue"]["status"]);
    // What the drop's login held and nothing later changed stays; the queues run on.
    EXPECT_EQ(state["alliance_member_info"]["alliance_id"], before["alliance_member_info"]["alliance_id"]);
    EXPECT_EQ(state["village"]["x"], before["village"]["x"]);
    for (const char* queue : {"training_queue", "hospital_queue", "trap_queue"}) {
        SCOPED_TRACE(queue);
        EXPECT_LT(std::stoll(state["queue"][queue][0]["endtime"].GetString()),
                  std::stoll(before["queue"][queue][0]["endtime"].GetString()));
    }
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

TEST_F(SamplePlayerScenarioTest, ABoughtPackCreditsItsOwnGemsOnWhatTheGemPurchasesLeft) {
    int pack = 0;
    const std::vector<rapidjson::Document> offers = answer("ones");
    for (const rapidjson::Value& offer : of(offers, "eones")["giftbag_list"].GetArray()) {
        if (offer["id"].GetInt() == 34001) pack = offer["diamond"].GetInt() + offer["num_bonus"].GetInt();
        // A pack's time left runs from the answer, not to a date years away.
        EXPECT_LE(std::stoll(offer["endtime"].GetString()) - kAt, 7LL * 24 * 3600 * 1000);
    }
    const std::vector<rapidjson::Document> bought = answer("ps", R"({"order_id":"o1"})");
    EXPECT_EQ(of(bought, "eps")["diamond"].GetInt(), pack);
    // On the gems the walk's last purchase with gems left, the wood pack of the bag's shop tab.
    const std::vector<rapidjson::Document> wood = answer("bi", R"({"item_id":210001,"item_nums":1,"use":false})");
    EXPECT_EQ(of(bought, "pr")["diamond"].GetInt(), of(wood, "pr")["diamond"].GetInt() + pack);
}

// The rankings as the sample's login has the player (leading Dawn Wardens) and once the walk founded its own
// alliance; the profile, the alliance's information and the rankings name the same alliance at each moment.
TEST_F(SamplePlayerScenarioTest, EachRankingTabRanksItsOwnKindWithThePlayersOwnAtTheOwnPlace) {
    for (const std::set<std::string>& received : {std::set<std::string>{}, std::set<std::string>{"mm", "ca", "atd"}}) {
        SCOPED_TRACE(received.empty() ? "as the login has it" : "once the player founded its alliance");
        rankingsAgreeWithTheOwnAnswers(received);
    }
}

void SamplePlayerScenarioTest::rankingsAgreeWithTheOwnAnswers(const std::set<std::string>& received) const {
    const std::vector<rapidjson::Document> later =
        received.empty() ? messages(scenario.loginReply(), "{}") : laterLogin(received);
    const rapidjson::Value& state = of(later, "ejzh");
    const std::vector<rapidjson::Document> own = answerAfter(received, "gu", R"({"target_id":"1000042"})");
    const rapidjson::Value& profile = of(own, "egu");
    EXPECT_STREQ(profile["alliance_id"].GetString(), state["alliance_member_info"]["alliance_id"].GetString());
    const std::string asked =
        std::string(R"({"alliance_id":")") + state["alliance_member_info"]["alliance_id"].GetString() + "\"}";
    const std::vector<rapidjson::Document> information = answerAfter(received, "gai", asked.c_str());
    const rapidjson::Value& alliance = of(information, "egai")["alliance"];
    EXPECT_EQ(alliance["short_name"], profile["alliance_shortname"]) << "the alliance's home and the profile";
    const std::vector<rapidjson::Document> firsts = answerAfter(received, "gfrl", R"({"tab":1})");
    // A row's point: a whole number, a time stamp written as text, or a rate.
    const auto point = [](const rapidjson::Value& row) {
        if (row.HasMember("float_value")) return row["float_value"].GetDouble();
        const rapidjson::Value& value = row["int_value"];
        return value.IsString() ? static_cast<double>(std::stoll(value.GetString())) : value.GetDouble();
    };
    struct Board {
        int tab;
        int type;
        double ownPoint;  // the player's, or its alliance's, as its other answers give it; 0: a time stamp
    };
    const double power = static_cast<double>(of(later, "ppower")["power"].GetInt64());
    const double kills = profile["statistics"]["kills"].GetDouble();
    const double rate = profile["statistics"]["battle_rate"].GetDouble();
    const double alliancePower = alliance["power"].GetDouble();
    for (const Board board : {Board{0, 1, power}, Board{0, 2, kills}, Board{0, 3, rate}, Board{1, 11, alliancePower},
                              Board{1, 12, 0}}) {
        const std::string request =
            R"({"tab":)" + std::to_string(board.tab) + R"(,"type":)" + std::to_string(board.type) + "}";
        SCOPED_TRACE(request);
        const std::vector<rapidjson::Document> ranked = answerAfter(received, "grl", request.c_str());
        const rapidjson::Value& ranking = of(ranked, "egrl");
        ASSERT_TRUE(ranking.HasMember("list"));
        ASSERT_FALSE(ranking["list"].Empty());
        EXPECT_EQ(ranking["type"].GetInt(), board.type);
        const int ownPlace = ranking["my_rank"].GetInt();
        std::set<std::string> names;
        const rapidjson::Value* ownRow = nullptr;
        const rapidjson::Value* above = nullptr;
        for (const rapidjson::Value& row : ranking["list"].GetArray()) {
            // A row names what its tab ranks: a player, or an alliance by its name and tag.
            const char* name = board.tab == 0 ? row["nickname"].GetString() : row["alliance_name"].GetString();
            EXPECT_STRNE(name, "") << "rank " << row["rank"].GetInt();
            names.insert(board.tab == 0 ? row["uid"].GetString() : row["alliance_id"].GetString());
            if (board.tab == 1) {
                EXPECT_STRNE(row["alliance_short_name"].GetString(), "") << "rank " << row["rank"].GetInt();
            }
            // Places follow the points, the highest first.
            if (above != nullptr) {
                EXPECT_EQ(row["rank"].GetInt(), (*above)["rank"].GetInt() + 1);
                EXPECT_LE(point(row), point(*above)) << "rank " << row["rank"].GetInt();
            }
            above = &row;
            if (row["rank"].GetInt() == ownPlace) ownRow = &row;
        }
        EXPECT_EQ(names.size(), ranking["list"].Size()) << "each ranked once";
        // The own place is the player as its profile shows it, or the alliance it holds.
        ASSERT_NE(ownRow, nullptr);
        EXPECT_STREQ((*ownRow)["alliance_id"].GetString(), state["alliance_member_info"]["alliance_id"].GetString());
        if (board.tab == 0) {
            EXPECT_STREQ((*ownRow)["uid"].GetString(), profile["target_id"].GetString());
            EXPECT_STREQ((*ownRow)["nickname"].GetString(), profile["nickname"].GetString());
            EXPECT_STREQ((*ownRow)["alliance_short_name"].GetString(), profile["alliance_shortname"].GetString());
        }
        if (board.type == 1) {
            EXPECT_EQ(profile["statistics"]["rank_power"].GetInt(), ownPlace) << "the profile's power place";
        }
        if (board.ownPoint != 0) {
            EXPECT_EQ(point(*ownRow), board.ownPoint);
        } else {
            // Time stamps, in milliseconds and ahead of the answer.
            for (const rapidjson::Value& row : ranking["list"].GetArray()) {
                EXPECT_GT(std::stoll(row["int_value"].GetString()), kAt) << "rank " << row["rank"].GetInt();
            }
        }
        // The first places name each board's first as the board ranks it.
        const rapidjson::Value& first = ranking["list"][0];
        int named = 0;
        for (const rapidjson::Value& entry : of(firsts, "egfrl")["list"].GetArray()) {
            if (entry["type"].GetInt() != board.type) continue;
            ++named;
            EXPECT_STREQ(entry["uid"].GetString(), first["uid"].GetString());
            EXPECT_STREQ(entry["alliance_id"].GetString(), first["alliance_id"].GetString());
            EXPECT_EQ(point(entry), point(first));
        }
        EXPECT_EQ(named, 1);
    }
}

TEST_F(SamplePlayerScenarioTest, AMarchTheHeroLeadsCarriesTheHerosNameAndLevelAsTheLoginGivesThem) {
    const std::vector<rapidjson::Document> login = messages(scenario.loginReply(), "{}");
    const rapidjson::Value& hero = of(login, "ejzh")["general"];
    // The monster attack the walk sends, with the hero along; its map label and troop window name the hero.
    const std::vector<rapidjson::Document> sent = answer(
        "m", R"({"queueid":71,"march_type":24,"endX":259,"endY":501,"general":true,"march_content":{}})");
    int leading = 0;
    for (const rapidjson::Document& message : sent) {
        const rapidjson::Value& march = message["params"];
        if (!march.HasMember("status") || march["status"].GetInt() != 1) continue;
        SCOPED_TRACE(message["cmd"].GetString());
        ++leading;
        ASSERT_TRUE(march.HasMember("hero_name"));
        EXPECT_EQ(march["hero_name"], hero["hero_name"]);
        ASSERT_TRUE(march.HasMember("level"));
        EXPECT_EQ(march["level"], hero["level"]);
    }
    EXPECT_EQ(leading, 2) << "the answer and the arrival's push";
}

TEST_F(SamplePlayerScenarioTest, TheJoinedAllianceIsLedByWhomTheSearchCardAndTheJoinNameWithThePlayersPowerAdded) {
    const std::vector<rapidjson::Document> login = messages(scenario.loginReply(), "{}");
    const long long power = of(login, "ppower")["power"].GetInt64();
    // Before the handover the player leads its alliance.
    const std::vector<rapidjson::Document> before = answer("gai", R"({"alliance_id":"a42"})");
    EXPECT_STREQ(of(before, "egai")["alliance"]["leader"].GetString(), "1000042");
    // The handover names the new leader; the home after it, and after the leave, the search and the join, says so.
    const std::vector<rapidjson::Document> handed = answer("atl", R"({"target_id":"1000051"})");
    const rapidjson::Value& newLeader = of(handed, "eatl")["alliance_info"];
    const std::vector<rapidjson::Document> search = answer("gal", R"({"page":1,"keywords":"Dawn"})");
    const rapidjson::Value& card = of(search, "egal")["alliance_list"][0];
    const std::vector<rapidjson::Document> joining = answer("ja", R"({"alliance_id":"a42"})");
    const rapidjson::Value& joined = of(joining, "eja")["alliance_info"];
    for (const std::set<std::string>& received :
         {std::set<std::string>{"atl"}, std::set<std::string>{"atl", "qa", "gal", "ja"}}) {
        SCOPED_TRACE(received.size() == 1 ? "after the handover" : "after the join");
        const std::vector<rapidjson::Document> home = answerAfter(received, "gai", R"({"alliance_id":"a42"})");
        const rapidjson::Value& alliance = of(home, "egai")["alliance"];
        EXPECT_EQ(alliance["leader"], newLeader["leader"]);
        EXPECT_EQ(alliance["leader_nickname"], newLeader["leader_nickname"]);
        EXPECT_EQ(alliance["leader"], card["leader"]);
        EXPECT_EQ(alliance["leader_nickname"], card["leader_nickname"]);
        EXPECT_EQ(alliance["leader"], joined["leader"]);
        EXPECT_EQ(alliance["member"], joined["member"]);
        EXPECT_EQ(alliance["member"].GetInt(), card["member"].GetInt() + 1);
        EXPECT_EQ(alliance["power"].GetInt64(), card["power"].GetInt64() + power);
    }
    // Its members add up to its power, the player's own as its other answers give it.
    const std::vector<rapidjson::Document> members = answer("gaml", R"({"alliance_id":"a42"})");
    long long sum = 0;
    for (const rapidjson::Value& member : of(members, "egaml")["alliance_member_list"].GetArray()) {
        sum += member["power"].GetInt64();
        if (member["id"] == "1000042") {
            EXPECT_EQ(member["power"].GetInt64(), power);
        }
    }
    EXPECT_EQ(sum, of(before, "egai")["alliance"]["power"].GetInt64());
}

TEST_F(SamplePlayerScenarioTest, TheFoundedAllianceHasItsOneMembersPower) {
    const std::vector<rapidjson::Document> login = messages(scenario.loginReply(), "{}");
    const long long power = of(login, "ppower")["power"].GetInt64();
    const std::vector<rapidjson::Document> founding =
        answer("ca", R"({"alliance_name":"Ember Vale","alliance_shortname":"EMB","language":"de"})");
    const rapidjson::Value& founded = of(founding, "eca")["alliance_info"];
    EXPECT_EQ(founded["member"].GetInt(), 1);
    EXPECT_EQ(founded["power"].GetInt64(), power);
    const std::vector<rapidjson::Document> home = answer("gai", R"({"alliance_id":"a43"})");
    EXPECT_EQ(of(home, "egai")["alliance"]["power"].GetInt64(), power);
    // Its member list, as the mail's recipient list asks for it later: the player alone, as its leader.
    const std::vector<rapidjson::Document> members = answerAfter({"mm", "atl", "ja", "qa", "ca"}, "gaml",
                                                                 R"({"alliance_id":"a43"})");
    const rapidjson::Value& list = of(members, "egaml");
    EXPECT_EQ(list["alliance_id"], founded["id"]);
    ASSERT_EQ(list["alliance_member_list"].Size(), 1u);
    const rapidjson::Value& member = list["alliance_member_list"][0];
    EXPECT_STREQ(member["id"].GetString(), "1000042");
    EXPECT_EQ(member["privilege"].GetInt(), 5);
    EXPECT_EQ(member["power"].GetInt64(), power);
}

TEST_F(SamplePlayerScenarioTest, AfterTheMoveEveryAnswerPutsTheCityOnItsNewTile) {
    const std::vector<rapidjson::Document> login = messages(scenario.loginReply(), "{}");
    const rapidjson::Value& village = of(login, "ejzh")["village"];
    const std::vector<rapidjson::Document> move = answer("mm", R"({"x":262,"y":494,"server_id":1})");
    const rapidjson::Value& moved = of(move, "emm");
    struct Place {
        int x;
        int y;
    };
    const Place home{village["x"].GetInt(), village["y"].GetInt()};
    const Place there{moved["x"].GetInt(), moved["y"].GetInt()};
    ASSERT_NE(home.x, there.x);
    // The move's answer brings the two tiles it changed, each named in its points: the city on its new
    // tile and none on its old one.
    const rapidjson::Value& tiles = of(move, "enlbp");
    ASSERT_TRUE(tiles.HasMember("map_data"));
    int changed = 0;
    for (const rapidjson::Value& tile : tiles["map_data"].GetArray()) {
        const bool onNew = tile["x"].GetInt() == there.x && tile["y"].GetInt() == there.y;
        const bool onOld = tile["x"].GetInt() == home.x && tile["y"].GetInt() == home.y;
        changed += onNew || onOld ? 1 : 0;
        EXPECT_EQ(tile.HasMember("occupied") && tile["occupied"] == "1000042", onNew);
    }
    EXPECT_EQ(changed, 2);
    ASSERT_EQ(tiles["cross_map_points"].Size(), 2u);
    // Where each answer names the city: a map tile, a member, or the start or end of a march.
    struct Answer {
        const char* command;
        const char* request;
        const char* code;
        const char* xKey;
        const char* yKey;
    };
    const Answer answers[] = {
        {"nlm", "{}", "enlm", "x", "y"},
        {"nlbp", "{}", "enlbp", "x", "y"},
        {"m", R"({"queueid":71,"march_type":3,"endX":255,"endY":501,"general":true,"march_content":{}})", "em",
         "startX", "startY"},
        {"s", R"({"endX":252,"endY":502})", "es", "startX", "startY"},
        {"rh", R"({"target_id":"1000051"})", "erh", "startX", "startY"},
        {"rt", R"({"queueid":71})", "ert", "endX", "endY"},
        {"ost", "{}", "eost", "endX", "endY"},
        {"gaml", "{}", "egaml", "x", "y"},
        {"gawl", "{}", "egawl", "start_x", "start_y"},
    };
    // The places an answer names, anywhere in it.
    const auto places = [](const rapidjson::Value& params, const char* xKey, const char* yKey) {
        std::vector<Place> found;
        eachObject(params, [&](const rapidjson::Value& value) {
            if (value.HasMember(xKey) && value.HasMember(yKey) && value[xKey].IsInt() && value[yKey].IsInt()) {
                found.push_back({value[xKey].GetInt(), value[yKey].GetInt()});
            }
        });
        return found;
    };
    const auto names = [](const std::vector<Place>& found, Place place) {
        for (const Place& p : found) {
            if (p.x == place.x && p.y == place.y) return true;
        }
        return false;
    };
    for (const Answer& a : answers) {
        SCOPED_TRACE(a.command);
        const std::vector<Place> first = places(of(answer(a.command, a.request), a.code), a.xKey, a.yKey);
        EXPECT_TRUE(names(first, home)) << "before the move";
        const std::vector<Place> later =
            places(of(answerAfter({"mm"}, a.command, a.request), a.code), a.xKey, a.yKey);
        EXPECT_TRUE(names(later, there)) << "after the move";
        EXPECT_FALSE(names(later, home)) << "after the move";
    }
}

TEST_F(SamplePlayerScenarioTest, ABattleReportIsPlacedWhereItsDefenderStands) {
    std::vector<std::vector<rapidjson::Document>> logins;
    logins.push_back(messages(scenario.loginReply(), "{}"));
    logins.push_back(laterLogin({"atd"}));
    logins.push_back(laterLogin({"atd", "fpr"}));
    int reports = 0;
    for (const std::vector<rapidjson::Document>& login : logins) {
        for (const rapidjson::Document& message : login) {
            if (message["cmd"] != "eglbnt") continue;
            for (const rapidjson::Value& mail : message["params"]["list"].GetArray()) {
                if (!mail.HasMember("params") || !mail["params"].IsString()) continue;
                rapidjson::Document body;
                body.Parse(mail["params"].GetString());
                if (!body.IsObject() || !body.HasMember("contents")) continue;
                SCOPED_TRACE("mail " + std::to_string(mail["id"].GetInt()));
                ++reports;
                const rapidjson::Value& defender = body["contents"]["def"];
                EXPECT_EQ(mail["x"], defender["x"]);
                EXPECT_EQ(mail["y"], defender["y"]);
            }
        }
    }
    EXPECT_GT(reports, 0);
}

// One value of each row of a table of the sample tables: row id to the value of the attribute.
std::map<std::string, double> sampleTable(const char* name, const char* attribute) {
    std::ifstream in(std::string(KC_TEST_FIXTURES) + "/../../../assets/config/Database.xml");
    const std::string xml((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::size_t table = xml.find(std::string("<table name=\"") + name + "\">");
    std::map<std::string, double> values;
    if (table == std::string::npos) return values;
    const std::string rows = xml.substr(table, xml.find("</table>", table) - table);
    const std::regex row(std::string(R"re(<row id="([^"]+)"[^>]* )re") + attribute + R"re(="([0-9.]+)")re");
    for (auto it = std::sregex_iterator(rows.begin(), rows.end(), row); it != std::sregex_iterator(); ++it) {
        values[(*it)[1]] = std::stod((*it)[2]);
    }
    return values;
}

TEST_F(SamplePlayerScenarioTest, TheGatherMarchTakesTheTimeItsSetupReckonsFromTheTables) {
    // The walk's march to the iron mine with every kind of the barracks: the slowest kind's speed,
    // the straight distance in tiles, and the tables' factors, rounded up to whole seconds.
    const std::vector<rapidjson::Document> login = messages(scenario.loginReply(), "{}");
    const rapidjson::Value& state = of(login, "ejzh");
    const std::map<std::string, double> speeds = sampleTable("arms", "speed");
    double slowest = 0;
    for (const rapidjson::Value& kind : state["barracks"].GetArray()) {
        const double speed = speeds.at(std::to_string(kind["soldier_id"].GetInt()));
        if (slowest == 0 || speed < slowest) slowest = speed;
    }
    const double divisor = sampleTable("data_config", "k1").at("march_distance");
    const double factor = sampleTable("data_config", "k2").at("march_distance");
    const float x = static_cast<float>(state["village"]["x"].GetInt());
    const float y = static_cast<float>(state["village"]["y"].GetInt());
    const float dx = 255.0f - x;
    const float dy = 501.0f - y;
    const double distance = static_cast<double>(std::sqrt(dx * dx + dy * dy));
    // Both lie in the war zone around the kingdom city (within 40 tiles of 256, 512), where marches
    // go at their speed over the slow-down.
    ASSERT_LE((x - 256) * (x - 256) + (y - 512) * (y - 512), 1600.0f);
    slowest /= sampleTable("data_config", "k5").at("march_distance");
    const long long reckoned = static_cast<long long>(std::ceil(distance * factor / (slowest * divisor)));
    const std::vector<rapidjson::Document> sent =
        answer("m", R"({"queueid":71,"march_type":3,"endX":255,"endY":501,"general":true,"march_content":{}})");
    const rapidjson::Value& march = of(sent, "em");
    EXPECT_EQ(std::stoll(march["endtime"].GetString()) - std::stoll(march["starttime"].GetString()),
              reckoned * 1000);
}

TEST_F(SamplePlayerScenarioTest, AResearchIsAnsweredFromItsTableForTheTechnologyAsked) {
    // The table's levels: the row of research R at level L has the id R + L - 1, its time in seconds.
    std::map<int, long long> seconds;
    for (const auto& [id, time] : sampleTable("science", "time")) seconds[std::stoi(id)] = static_cast<long long>(time);
    ASSERT_FALSE(seconds.empty());
    const std::vector<rapidjson::Document> login = messages(scenario.loginReply(), "{}");
    const rapidjson::Value& tree = of(login, "ejzh")["research"]["tree"];
    int asked = 0;
    for (const int research : {5000, 5100, 5200}) {
        SCOPED_TRACE(research);
        const int now = tree.HasMember(std::to_string(research).c_str())
                            ? tree[std::to_string(research).c_str()].GetInt()
                            : 0;
        // The level after the player's, or the first for a research at its last level (a new account's).
        const int level = seconds.count(research + now) != 0 ? now + 1 : 1;
        ASSERT_NE(seconds.count(research + level - 1), 0u);
        ++asked;
        const std::string request = R"({"queueid":31,"techid":)" + std::to_string(research) + "}";
        const std::vector<rapidjson::Document> started = answer("r", request.c_str());
        const rapidjson::Value& queue = of(started, "er")["queue"];
        EXPECT_EQ(queue["techid"].GetInt(), research);
        EXPECT_EQ(std::stoll(queue["endtime"].GetString()) - std::stoll(queue["starttime"].GetString()),
                  seconds[research + level - 1]);
        const std::vector<rapidjson::Document> ended = answer("rc", request.c_str());
        const rapidjson::Value& node = of(ended, "erc")["node"];
        ASSERT_EQ(node.MemberCount(), 1u);
        EXPECT_EQ(std::stoi(node.MemberBegin()->name.GetString()), research);
        EXPECT_EQ(node.MemberBegin()->value.GetInt(), level);
    }
    EXPECT_EQ(asked, 3);
}

TEST_F(SamplePlayerScenarioTest, TheNewAccountsQuestsFollowItsStrongholdOfLevelOne) {
    rapidjson::Document fresh;
    fresh.Parse(R"({"is_new":true})");
    const std::vector<rapidjson::Document> login = messages(scenario.loginFor(fresh, {"atd", "fpr"}).reply, "{}");
    int stronghold = 0;
    for (const rapidjson::Value& building : of(login, "ejzh")["buildings"].GetArray()) {
        if (building["id"].GetInt() == 1) stronghold = building["level"].GetInt();
    }
    ASSERT_EQ(stronghold, 1);
    // Quest 1001 raises the stronghold to level 2: the new account has it still to do.
    const std::vector<rapidjson::Document> quests = answerAfter({"atd", "fpr", "ugsu"}, "gql");
    const rapidjson::Value& list = of(quests, "egql");
    for (const rapidjson::Value& quest : list["completed"].GetArray()) EXPECT_NE(quest["id"].GetInt(), 1001);
    bool open = false;
    for (const rapidjson::Value& quest : list["accepted"]["building"].GetArray()) {
        if (quest["id"].GetInt() == 1001) open = quest["st"].GetInt() == 0;
    }
    EXPECT_TRUE(open);
    // The first account's list still has it done.
    const std::vector<rapidjson::Document> first = answer("gql");
    EXPECT_EQ(of(first, "egql")["completed"][0]["id"].GetInt(), 1001);
}


TEST_F(SamplePlayerScenarioTest, TheFirstPurchaseGiftsItemsReachTheBagAndTheLoginAfterTheClaim) {
    const std::vector<rapidjson::Document> claimed = answer("fpr");
    const rapidjson::Value& gift = of(claimed, "efpr")["first_purchase_reward"];
    ASSERT_TRUE(gift.HasMember("item_array"));
    ASSERT_FALSE(gift["item_array"].Empty());
    // A bag as an item push or a login gives it whole: item id to count.
    const auto bag = [](const rapidjson::Value& list) {
        std::map<int, int> counts;
        for (const rapidjson::Value& item : list.GetArray()) counts[item["item_id"].GetInt()] += item["item_nums"].GetInt();
        return counts;
    };
    const auto count = [](const std::map<int, int>& counts, int id) {
        const auto found = counts.find(id);
        return found != counts.end() ? found->second : 0;
    };
    const std::vector<rapidjson::Document> dropped = laterLogin({"atd"});
    const std::vector<rapidjson::Document> later = laterLogin({"atd", "fpr"});
    const std::map<int, int> before = bag(of(dropped, "ejzh")["items"]);
    ASSERT_TRUE(of(claimed, "pil").HasMember("item_list")) << "the claim pushes the bag";
    const std::map<int, int> pushed = bag(of(claimed, "pil")["item_list"]);
    const std::map<std::string, double> table = sampleTable("item", "price");
    for (const rapidjson::Value& item : gift["item_array"].GetArray()) {
        const int id = item["id"].GetInt();
        SCOPED_TRACE(id);
        EXPECT_EQ(table.count(std::to_string(id)), 1u) << "an item of the table, which the bag can show";
        EXPECT_EQ(count(pushed, id), count(before, id) + item["nums"].GetInt());
    }
    EXPECT_EQ(bag(of(later, "ejzh")["items"]), pushed);
}

TEST_F(SamplePlayerScenarioTest, TheMemberListAndTheOfficersProfileRankAsTheHandoverLeftThem) {
    const std::vector<rapidjson::Document> handed = answer("atl", R"({"target_id":"1000051"})");
    const rapidjson::Value& handover = of(handed, "eatl");
    // After a handover the client ranks its own member entry lowest; the answer's membership agrees.
    EXPECT_EQ(handover["alliance_member_info"]["privilege"].GetInt(), 1);
    const std::vector<rapidjson::Document> joining = answer("ja", R"({"alliance_id":"a42"})");
    struct State {
        const char* what;
        std::set<std::string> received;  // in the walk's order, every member list after the city's move
        std::string leader;
        int own;  // the player's rank
    };
    const State states[] = {
        {"before the handover", {"mm"}, "1000042", 5},
        {"after the handover", {"mm", "atl"}, handover["alliance_info"]["leader"].GetString(),
         handover["alliance_member_info"]["privilege"].GetInt()},
        {"after the join", {"mm", "atl", "qa", "gal", "ja"}, of(joining, "eja")["alliance_info"]["leader"].GetString(),
         of(joining, "eja")["alliance_member_info"]["privilege"].GetInt()},
    };
    for (const State& state : states) {
        SCOPED_TRACE(state.what);
        const std::vector<rapidjson::Document> members = answerAfter(state.received, "gaml", R"({"alliance_id":"a42"})");
        const rapidjson::Value* officer = nullptr;
        int leaders = 0;
        for (const rapidjson::Value& member : of(members, "egaml")["alliance_member_list"].GetArray()) {
            const std::string id = member["id"].GetString();
            if (member["privilege"].GetInt() == 5) {
                ++leaders;
                EXPECT_EQ(id, state.leader);
            }
            if (id == "1000042") {
                EXPECT_EQ(member["privilege"].GetInt(), state.own);
            }
            if (id == "1000051") officer = &member;
        }
        EXPECT_EQ(leaders, 1);
        ASSERT_NE(officer, nullptr);
        // Her profile, as her member row's caravan button opens it, shows what her row shows.
        const std::vector<rapidjson::Document> own = answerAfter(state.received, "gu", R"({"target_id":"1000051"})");
        const rapidjson::Value& profile = of(own, "egu");
        EXPECT_EQ(profile["nickname"], (*officer)["nickname"]);
        EXPECT_EQ(profile["privilege"], (*officer)["privilege"]);
        EXPECT_EQ(profile["power"].GetInt64(), (*officer)["power"].GetInt64());
        EXPECT_EQ(profile["statistics"]["kills"].GetInt64(), (*officer)["kills"].GetInt64());
        EXPECT_EQ(profile["x"], (*officer)["x"]);
        EXPECT_EQ(profile["y"], (*officer)["y"]);
    }
}

TEST_F(SamplePlayerScenarioTest, TheRecommendedAlliancesOfferTheSearchedOneAsItsCardShowsIt) {
    const std::vector<rapidjson::Document> recommended = answer("gral");
    const rapidjson::Value& offer = of(recommended, "egral");
    ASSERT_TRUE(offer.HasMember("alliance_list")) << "the list under the key the recommendations are read from";
    const std::vector<rapidjson::Document> search = answer("gal", R"({"page":1,"keywords":"Dawn"})");
    const rapidjson::Value& card = of(search, "egal")["alliance_list"][0];
    int found = 0;
    for (const rapidjson::Value& alliance : offer["alliance_list"].GetArray()) {
        SCOPED_TRACE(alliance["id"].GetString());
        EXPECT_STRNE(alliance["name"].GetString(), "");
        EXPECT_STRNE(alliance["leader_nickname"].GetString(), "");
        EXPECT_GT(alliance["member"].GetInt(), 0);
        if (alliance["id"] != card["id"]) continue;
        ++found;
        for (const char* key : {"name", "short_name", "leader", "leader_nickname", "member", "power", "is_open"}) {
            EXPECT_EQ(alliance[key], card[key]) << key;
        }
    }
    EXPECT_EQ(found, 1);
}

TEST_F(SamplePlayerScenarioTest, EveryMarchOfTheAnswersIsTimedInMilliseconds) {
    // A march comes with its times in milliseconds (the city's jobs in seconds): a time in seconds
    // would put the march's end in 1970, as ended.
    std::ifstream in(std::string(KC_TEST_FIXTURES) + "/../../../assets/server/scenario.json");
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    rapidjson::Document file;
    file.Parse(text.c_str());
    ASSERT_TRUE(file.IsObject() && file.HasMember("commands"));
    int marches = 0;
    for (const auto& command : file["commands"].GetObject()) {
        const std::string code = command.name.GetString();
        if (code.empty() || code[0] == '_' || !command.value.IsObject()) continue;
        for (const std::set<std::string>& received : {std::set<std::string>{}, std::set<std::string>{"mm"}}) {
            const std::vector<rapidjson::Document> sent = answerAfter(received, code.c_str());
            for (const rapidjson::Document& message : sent) {
                eachObject(message, [&](const rapidjson::Value& value) {
                    if (!value.HasMember("march_type") || !value.HasMember("endtime") || !value["endtime"].IsString()) {
                        return;
                    }
                    ++marches;
                    for (const char* key : {"starttime", "endtime"}) {
                        const long long time = std::stoll(value[key].GetString());
                        EXPECT_TRUE(time == 0 || time > kAt / 10) << code << " " << key << " " << time;
                    }
                });
            }
        }
    }
    EXPECT_GT(marches, 0);
}

// Each answer names its request as the request named itself: the rally
// join's march its war, a page of mail its box, a march's completion its
// queue; a first page of a box adds nothing to what the login gave.
TEST_F(SamplePlayerScenarioTest, AnswersNameTheValuesOfTheirRequests) {
    const char* join = R"({"queueid":3,"march_type":15,"warid":71,"endX":256,"endY":500,"general":true})";
    for (const std::set<std::string>& received : {std::set<std::string>{}, std::set<std::string>{"mm"}}) {
        SCOPED_TRACE(received.empty() ? "at home" : "after the move");
        const std::vector<rapidjson::Document> sent = answerAfter(received, "m", join);
        const rapidjson::Value& march = of(sent, "em");
        EXPECT_EQ(march["warid"], 71);
        EXPECT_EQ(march["id"], 3);
    }
    const std::vector<rapidjson::Document> home = answer("m", R"({"queueid":2,"march_type":1,"endX":250,"endY":490})");
    const rapidjson::Value& plain = of(home, "em");
    EXPECT_TRUE(plain["warid"].IsNull()) << "a march of no war names none";
    for (const char* box : {R"({"type":2,"last_mail_id":0})", R"({"type":1,"last_mail_id":1})"}) {
        SCOPED_TRACE(box);
        rapidjson::Document request;
        request.Parse(box);
        const std::vector<rapidjson::Document> sent = answer("glbnt", box);
        const rapidjson::Value& page = of(sent, "eglbnt");
        EXPECT_EQ(page["type"], request["type"]);
        if (request["last_mail_id"] == 0) {
            EXPECT_TRUE(page["list"].Empty());
        }
    }
    const std::vector<rapidjson::Document> completion = answer("mc", R"({"queueid":4})");
    const rapidjson::Value& completed = of(completion, "emc");
    EXPECT_EQ(completed["id"], 4);
    EXPECT_EQ(completed["response_status"], 200);
}

}  // namespace

namespace {

// The six amounts of the city in a resource push or a city record.
std::map<std::string, long long> amounts(const rapidjson::Value& city) {
    std::map<std::string, long long> out;
    for (const char* resource : {"wood", "iron", "food", "gold", "stone", "diamond"}) {
        out[resource] = city.HasMember(resource) ? city[resource].GetInt64() : -1;
    }
    return out;
}

}  // namespace

// Each push of the city's amounts moves them from the push before by what its step brought or took, in the
// walk's order: the eight hours' speed-up bought with gems, the iron mine's gather, the move's item bought
// with gems, the caravan's loads, the daily task's reward, the wood pack used, another bought with gems, the
// bought gem pack and the first purchase's gift.
TEST_F(SamplePlayerScenarioTest, TheResourcePushesMoveTheCityByWhatEachStepBroughtOrTook) {
    std::map<std::string, long long> now = amounts(of(messages(scenario.loginReply(), "{}"), "ejzh")["village"]);
    // A caravan sent before the walk's gather and move pays from what the login gave.
    const char* load = R"({"queueid":71,"endX":256,"endY":501,"resource":{"wood":1000,"iron":300,"food":500}})";
    std::map<std::string, long long> paidAtHome = now;
    paidAtHome["wood"] -= 1000;
    paidAtHome["iron"] -= 300;
    paidAtHome["food"] -= 500;
    EXPECT_EQ(amounts(of(answer("rh", load), "pr")), paidAtHome);
    const auto moved = [&now](const rapidjson::Value& push, const std::map<std::string, long long>& by) {
        std::map<std::string, long long> expected = now;
        for (const auto& [resource, amount] : by) expected[resource] += amount;
        EXPECT_EQ(amounts(push), expected);
        now = amounts(push);
    };
    // A speed-up bought and used pays its price in gems, each item its own.
    for (const auto& [item, price] : std::map<int, long long>{{200001, 1}, {200002, 4}, {200003, 40}}) {
        SCOPED_TRACE(item);
        const std::string request = R"({"item_id":)" + std::to_string(item) +
                                    R"(,"item_nums":1,"use":true,"item_params":{"queue_type":1,"queue_id":12}})";
        std::map<std::string, long long> expected = now;
        expected["diamond"] -= price;
        EXPECT_EQ(amounts(of(answer("bi", request.c_str()), "pr")), expected);
    }
    moved(of(answer("bi", R"({"item_id":200004,"item_nums":1,"use":true,"item_params":{"queue_type":1,"queue_id":12}})"),
             "pr"),
          {{"diamond", -280}});
    EXPECT_EQ(amounts(of(answer("reload"), "ereload")["village"]), now);
    // The gather at the iron mine: its report names the mine and what the march brought home.
    const std::vector<rapidjson::Document> gather =
        answer("m", R"({"queueid":71,"march_type":3,"endX":255,"endY":501,"general":true,"march_content":{}})");
    rapidjson::Document report;
    report.Parse(of(gather, "pl")["letter_item"]["params"].GetString());
    EXPECT_EQ(report["res_type"], 5) << "an iron field";
    EXPECT_EQ(report["resource_tile_id"], 2) << "the iron deposit the map puts at 255,501";
    moved(of(gather, "pr"), {{"iron", report["res_value"].GetInt64()}});
    const char* marches[] = {R"({"queueid":72,"march_type":1})", R"({"queueid":73,"march_type":15})"};
    for (const char* march : marches) {
        SCOPED_TRACE(march);
        moved(of(answerAfter({}, "m", march), "pr"), {});
    }
    // The move's item bought with gems; a move with an owned item pays nothing and pushes nothing.
    moved(of(answer("mm", R"({"x":262,"y":494,"server_id":1,"itemid":1000011,"purchase":true})"), "pr"),
          {{"diamond", -1000}});
    const std::vector<rapidjson::Document> owned =
        answer("mm", R"({"x":262,"y":494,"server_id":1,"itemid":1000011,"purchase":false})");
    EXPECT_TRUE(std::none_of(owned.begin(), owned.end(),
                             [](const rapidjson::Document& message) { return message["cmd"] == "pr"; }));
    for (const char* march : marches) {
        SCOPED_TRACE(march);
        moved(of(answerAfter({"mm"}, "m", march), "pr"), {});
    }
    // The caravan pays what it carries, the tax among it; the login after the drop holds what it left.
    const std::vector<rapidjson::Document> caravan = answerAfter({"mm"}, "rh", load);
    moved(of(caravan, "pr"), {{"wood", -1000}, {"iron", -300}, {"food", -500}});
    EXPECT_EQ(amounts(of(laterLogin({"atd"}), "ejzh")["village"]), now);
    // The daily task's reward, then the wood pack of the bag (1,000 wood, its table row).
    const std::vector<rapidjson::Document> claimed = answer("dqr", R"({"id":501})");
    const rapidjson::Value& reward = of(claimed, "edqr")["reward"];
    moved(of(claimed, "pr"), {{"wood", reward["wood"].GetInt64()}, {"gold", reward["gold"].GetInt64()}});
    const std::vector<rapidjson::Document> pack = answer("ui", R"({"item_id":210001,"item_nums":1,"bag_flag":true})");
    moved(of(pack, "pr"), {{"wood", 1000}});
    moved(of(answer("bi", R"({"item_id":210001,"item_nums":1,"use":false})"), "pr"), {{"diamond", -10}});
    // The gem pack bought, then its first-purchase gift.
    const std::vector<rapidjson::Document> bought = answer("ps", R"({"order_id":"o1"})");
    const rapidjson::Value& paid = of(bought, "eps");
    moved(of(bought, "pr"), {{"wood", paid["reward_content"]["wood"].GetInt64()},
                             {"food", paid["reward_content"]["food"].GetInt64()},
                             {"diamond", paid["diamond"].GetInt64()}});
    const std::vector<rapidjson::Document> gift = answer("fpr");
    moved(of(gift, "pr"), {{"wood", of(gift, "efpr")["first_purchase_reward"]["wood"].GetInt64()}});
    EXPECT_EQ(amounts(of(laterLogin({"atd", "fpr"}), "ejzh")["village"]), now);
}

// A completion is answered by what the march was last sent as, not as ended whatever its state.
TEST_F(SamplePlayerScenarioTest, AMarchsCompletionTellsTheMarchAsTheServerLastSentIt) {
    const Scenario::Command* completion = scenario.command("mc");
    ASSERT_NE(completion, nullptr);
    ASSERT_EQ(completion->reply.size(), 1u);
    const std::vector<std::string>& codes = completion->reply[0].latestCodes();
    for (const char* code : {"em", "es", "pmu", "ert", "erh"}) {
        EXPECT_NE(std::find(codes.begin(), codes.end(), code), codes.end()) << code;
        EXPECT_EQ(scenario.latestCodes().count(code), 1u) << code;
    }
}

// The mail counts the logins give are the unread marks of the mails they list, box by box.
TEST_F(SamplePlayerScenarioTest, EachBoxsCountIsTheUnreadMarksOfItsMails) {
    const char* boxes[] = {"", "inbox", "battle_report", "alliance", "system", "official", "saved", "gather_report"};
    for (const std::set<std::string>& received :
         {std::set<std::string>{}, std::set<std::string>{"atd"}, std::set<std::string>{"atd", "fpr"}}) {
        SCOPED_TRACE(received.size());
        const std::vector<rapidjson::Document> login =
            received.empty() ? messages(scenario.loginReply(), "{}") : laterLogin(received);
        std::map<int, std::set<int>> unread;
        for (const rapidjson::Document& message : login) {
            if (message["cmd"] != "eglbnt") continue;
            for (const rapidjson::Value& mail : message["params"]["list"].GetArray()) {
                if (mail["viewed"] == 0) unread[mail["type"].GetInt()].insert(mail["id"].GetInt());
            }
        }
        const rapidjson::Value& counts = of(login, "eglo");
        for (int type = 1; type <= 7; ++type) {
            SCOPED_TRACE(boxes[type]);
            EXPECT_EQ(counts[boxes[type]].GetInt(), static_cast<int>(unread[type].size()));
        }
    }
}

// A speed-up on the stronghold's builder moves the end the server last gave it by the item's time, whether
// the item is owned ("ui") or bought to be used ("bi"); past its end the builder's completion ends the upgrade.
TEST_F(SamplePlayerScenarioTest, ASpeedUpMovesTheBuildersEndByTheItemsTimeFromTheServersOwnEnd) {
    const std::vector<rapidjson::Document> upgrade = answer("bu", R"({"id":1,"queueid":12})");
    const rapidjson::Value& queue = of(upgrade, "ebu")["queue"];
    ASSERT_TRUE(queue.IsObject());
    const long long end = std::stoll(queue["endtime"].GetString());
    EXPECT_EQ(end, kAt / 1000 + 21600) << "the stronghold's 5 to 6, the building table's 6 hours";
    const rapidjson::Document login = [this] {
        std::vector<rapidjson::Document> sent = laterLogin({});
        rapidjson::Document copy;
        copy.CopyFrom(of(sent, "ejzh"), copy.GetAllocator());
        return copy;
    }();
    const rapidjson::Value* loginQueues = nullptr;
    eachObject(login, [&](const rapidjson::Value& object) {
        if (object.HasMember("building_queue")) loginQueues = &object["building_queue"];
    });
    ASSERT_NE(loginQueues, nullptr);
    const rapidjson::Value* ownItems = nullptr;
    eachObject(login, [&](const rapidjson::Value& object) {
        if (object.HasMember("items") && object["items"].IsArray()) ownItems = &object["items"];
    });
    ASSERT_NE(ownItems, nullptr);
    const std::vector<rapidjson::Document> reload = answer("reload");
    const rapidjson::Value* reloadItems = nullptr;
    for (const rapidjson::Document& message : reload) {
        eachObject(message, [&](const rapidjson::Value& object) {
            if (object.HasMember("items") && object["items"].IsArray()) reloadItems = &object["items"];
        });
    }
    ASSERT_NE(reloadItems, nullptr);
    ASSERT_EQ(reloadItems->Size(), ownItems->Size());

    // The items' times, as the item table's para3 gives them.
    const std::map<int, long long> seconds = {{200001, 60}, {200002, 300}, {200003, 3600}, {200004, 28800}};
    for (const auto& [item, time] : seconds) {
        for (const char* code : {"ui", "bi"}) {
            SCOPED_TRACE(std::string(code) + " " + std::to_string(item));
            const std::string request = R"({"item_id":)" + std::to_string(item) +
                                        R"(,"item_nums":1,"bag_flag":false,"use":true,)"
                                        R"("item_params":{"target_uid":"1000042","queue_id":12,"queue_type":1}})";
            const Scenario::Command* entry = scenario.command(code);
            ASSERT_NE(entry, nullptr);
            rapidjson::Document params;
            params.Parse(request.c_str());
            LineTemplate::Context context;
            context.params = &params;
            context.clockMs = kAt + 5000;
            // The server's newest object of the queue is the upgrade's answer.
            context.sentObject = [&](const std::vector<std::string>& codes, const rapidjson::Value& pattern,
                                     const std::string& in, rapidjson::Document& found) {
                EXPECT_NE(std::find(codes.begin(), codes.end(), "ebu"), codes.end());
                EXPECT_NE(std::find(codes.begin(), codes.end(), "pmui"), codes.end()) << "a second speed-up's";
                if (in != "queue" || !Scenario::matches(pattern, queue)) return false;
                found.CopyFrom(queue, found.GetAllocator());
                return true;
            };
            std::vector<rapidjson::Document> sent;
            for (const LineTemplate& line : entry->answerTo(&params, {}).reply) {
                rapidjson::Document out;
                out.Parse(line.render(context).c_str());
                ASSERT_TRUE(out.IsObject());
                rapidjson::Document message;
                message.CopyFrom(out["message"], message.GetAllocator());
                sent.push_back(std::move(message));
            }
            const bool owned = std::string(code) == "ui";
            const rapidjson::Value& used = of(sent, owned ? "eui" : "ebi");
            EXPECT_EQ(used["item_id"], item);
            // The bag after it, pushed too, so that the chooser fills again and its rows take taps: one fewer
            // of an owned item; for a bought one the bag as the reload has it, the walk's minute item used
            // before it.
            const rapidjson::Value& bag = of(sent, "pil")["item_list"];
            ASSERT_TRUE(bag.IsArray());
            EXPECT_EQ(bag, used["item_list"]);
            const rapidjson::Value& before = owned ? *ownItems : *reloadItems;
            for (const rapidjson::Value& stack : bag.GetArray()) {
                const auto own = std::find_if(before.Begin(), before.End(), [&](const rapidjson::Value& o) {
                    return o["item_id"] == stack["item_id"];
                });
                ASSERT_NE(own, before.End());
                EXPECT_EQ(stack["item_nums"].GetInt(),
                          (*own)["item_nums"].GetInt() - (owned && stack["item_id"] == item ? 1 : 0))
                    << stack["item_id"].GetInt();
            }
            const rapidjson::Value& pushed = of(sent, "pmui")["queue"]["building_queue"];
            ASSERT_TRUE(pushed.IsArray());
            ASSERT_EQ(pushed.Size(), loginQueues->Size()) << "every builder, as the push replaces them all";
            for (const rapidjson::Value& builder : pushed.GetArray()) {
                if (builder["id"] != 12) {
                    EXPECT_TRUE(std::any_of(loginQueues->Begin(), loginQueues->End(),
                                            [&](const rapidjson::Value& own) { return own == builder; }))
                        << "the other builder as the login gave it";
                    continue;
                }
                EXPECT_EQ(builder["status"], 1);
                EXPECT_EQ(builder["building_id"], 1);
                EXPECT_EQ(builder["starttime"], queue["starttime"]);
                // An item of more than the upgrade's six hours ends it now, no earlier than it started.
                const long long expected = time > 21600 ? (kAt + 5000) / 1000 : end - time;
                EXPECT_EQ(std::stoll(builder["endtime"].GetString()), expected) << "not from the time of the use";
            }
        }
    }
    // Another builder, or more than one item: the item is taken, no end the server cannot reckon.
    for (const char* request : {R"({"item_id":200001,"item_nums":1,"item_params":{"queue_id":11,"queue_type":1}})",
                                R"({"item_id":200001,"item_nums":2,"item_params":{"queue_id":12,"queue_type":1}})"}) {
        SCOPED_TRACE(request);
        const std::vector<rapidjson::Document> sent = answer("ui", request);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0]["cmd"], "eui");
    }
    // Past its end the queue panel asks for the builder's completion: the stronghold at its next level.
    const std::vector<rapidjson::Document> completion = answer("bc", R"({"queueid":12})");
    const rapidjson::Value& completed = of(completion, "ebc");
    EXPECT_EQ(completed["building"]["id"], 1);
    EXPECT_EQ(completed["building"]["level"], 6);
    EXPECT_EQ(completed["building"]["status"], 0);
    EXPECT_EQ(completed["queue"]["id"], 12);
    EXPECT_EQ(completed["queue"]["status"], 0);
}
