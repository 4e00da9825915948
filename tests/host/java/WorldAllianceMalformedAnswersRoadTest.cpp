// Every answer code of the world and the alliance, pushed by the scripted
// server with the keys its answers carry (taken from the scenarios: the
// sample's and every road fixture's) but every value of the wrong kind: a
// list where a number, a text or an object belongs, a text where a list
// does; then texts everywhere, then empty objects. Each goes through the real registry and handler while the player
// holds an alliance, its members, a war and a world bookmark; nothing
// crashes, and the answer of lists changes the stores no more than a bare
// success of the same code does: wrong kinds are skipped as absent keys. The test
// thread plays both the worker pump and the GL thread.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "Data/Alliance/AllianceDataManager.h"
#include "Data/Alliance/AllianceMember.h"
#include "Data/GameUser.h"
#include "Data/World/WorldDataManager.h"
#include "HostControl.h"
#include "Logic/Alliance/AllianceManager.h"
#include "Logic/ResponseHandler.h"
#include "Logic/World/WorldManager.h"
#include "Plugin/ExtensionHandler.h"
#include "Plugin/RapidJSONUtil.h"
#include "RoadFixtures.h"
#include "RoadStage.h"
#include "ScriptedGameServer.h"
#include "base/Value.h"
#include "core/Director.h"

namespace {

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

// Tells the test that every push before it has been handled.
class Sentinel : public ResponseHandler {
public:
    void handle(const ValueMap&) override { ++seen; }
    void onSuccess(const ValueMap&) override {}
    void onError(int, const ValueMap&) override {}
    std::atomic<int> seen{0};
};

// The keys of the answers of each code with the kind of value each carried,
// gathered from every "cmd"/"params" pair of the scenarios.
using AnswerKeys = std::map<std::string, std::map<std::string, Value::Type>>;

void gatherKeys(const Value& value, AnswerKeys& keys) {
    if (value.getType() == Value::Type::VECTOR) {
        for (const Value& item : value.asValueVector()) gatherKeys(item, keys);
        return;
    }
    if (value.getType() != Value::Type::MAP) return;
    const ValueMap& map = value.asValueMap();
    const auto cmd = map.find("cmd");
    const auto params = map.find("params");
    if (cmd != map.end() && params != map.end() && cmd->second.getType() == Value::Type::STRING &&
        params->second.getType() == Value::Type::MAP) {
        for (const auto& [key, item] : params->second.asValueMap()) keys[cmd->second.asString()][key] = item.getType();
    }
    for (const auto& [key, item] : map) gatherKeys(item, keys);
}

AnswerKeys answerKeys() {
    AnswerKeys keys;
    const std::filesystem::path fixtures(KC_TEST_FIXTURES);
    std::vector<std::filesystem::path> files{fixtures / "../../../../assets/server/scenario.json"};
    for (const auto& entry : std::filesystem::recursive_directory_iterator(fixtures)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
    }
    for (const auto& file : files) gatherKeys(RapidJSONUtil::getValueFromJsonString(road::readFile(file.string())), keys);
    return keys;
}

// What the player holds, as far as a wrong answer could spoil it.
std::string storeFacts() {
    AllianceDataManager* alliance = AllianceDataManager::getInstance();
    std::ostringstream facts;
    facts << "alliance=" << alliance->getMyAllianceId() << " has=" << alliance->hasAlliance()
          << " rank=" << alliance->getMemberInfo()->getAlliancePrivilege()
          << " contribution=" << alliance->getMemberInfo()->getContribution()
          << " members=" << alliance->getMembers("a1")->size() << " wars=" << alliance->getAllianceWarDatas()->size();
    if (auto data = alliance->getAllianceData()) facts << " name=" << data->getName();
    WorldDataManager* world = WorldDataManager::getInstance();
    facts << " bookmarks=" << world->getTileMapBookmarks().size() << " marches=" << world->getMapMarchDatas().size()
          << " user=" << GameUser::getInstance()->getId();
    return facts.str();
}

class WorldAllianceMalformedAnswersRoadTest : public road::RoadStage {
protected:
    void SetUp() override {
        startAccount("road-malformed-answers-1");
        openView("malformed-answers-road");
        ASSERT_NE(AllianceManager::getInstance(), nullptr);
        ASSERT_NE(WorldManager::getInstance(), nullptr);
        ASSERT_NO_FATAL_FAILURE(logInOn(road::fixture("alliance_membership/first_account.json")));
        GameUser::getInstance()->setTimeDiff(kServerNow - client_timestamp());
        ExtensionHandler::getInstance()->addHandler(kSentinel, sentinel);
    }
    void TearDown() override {
        AllianceDataManager::getInstance()->resetAllData();
        RoadTest::TearDown();
        GameUser::getInstance()->resetAllData();
    }

    // What the player holds before each answer: a membership of a1 with its
    // members and a war, one world bookmark.
    static void hold() {
        AllianceDataManager* alliance = AllianceDataManager::getInstance();
        alliance->resetAllData();
        alliance->addMemberInfo({{"id", "lord-7"}, {"uid", "lord-7"}, {"alliance_id", "a1"}, {"privilege", 4},
                                 {"contribution", 120}, {"joined_alliance", 1}});
        alliance->addAlianceData({{"id", "a1"}, {"name", "Iron"}, {"points", 900}});
        alliance->addMembers("a1", ValueVector{Value(ValueMap{{"id", "lord-7"}, {"privilege", 4}, {"nickname", "Ava"}}),
                                               Value(ValueMap{{"id", "lord-1"}, {"privilege", 5}, {"nickname", "Bo"}})});
        alliance->addAllianceWarData({{"id", 7}, {"type", 2}, {"att_alliance_id", "a1"}, {"att_uid", "lord-7"},
                                      {"def_uid", "foe"}, {"starttime", static_cast<double>(kServerNow)},
                                      {"endtime", static_cast<double>(kServerNow + 600000)}});
        WorldDataManager* world = WorldDataManager::getInstance();
        world->addTileMapBookmarks(
            {{"map_favorite",
              ValueMap{{"bookmarks", ValueVector{Value(ValueMap{
                                         {"x", 12}, {"y", 34}, {"server_id", 3}, {"type", 1}, {"name", "Home"}})}}}}});
    }

    // The wire text of the answer: each key of the code with a value of
    // another kind than its answers carry (a list, or a text for a list).
    static std::string wrongKinds(const std::string& code, const std::map<std::string, Value::Type>& keys) {
        // Answers whose "flag" counts by its presence alone, whatever it holds.
        static const std::set<std::string> presenceFlag{"eqa", "ead", "eas"};
        ValueMap params{{"response_status", 200}};
        for (const auto& [key, kind] : keys) {
            if (key == "response_status" || (key == "flag" && presenceFlag.count(code) > 0)) continue;
            params[key] = kind == Value::Type::VECTOR ? Value("~") : Value(ValueVector{Value("~")});
        }
        return RapidJSONUtil::getJsonString(params);
    }
    // Every key with the one value.
    static std::string every(const std::map<std::string, Value::Type>& keys, const Value& value) {
        ValueMap params{{"response_status", 200}};
        for (const auto& [key, kind] : keys) {
            if (key != "response_status") params[key] = value;
        }
        return RapidJSONUtil::getJsonString(params);
    }
    // The pushes, then the sentinel; true once the sentinel was handled.
    bool pushAndWait(const std::vector<std::pair<std::string, std::string>>& pushes) {
        const int before = sentinel->seen.load();
        for (const auto& [code, json] : pushes) server_.pushMessage(code, json);
        server_.pushMessage(kSentinel, "{}");
        if (!pumpUntil([&] { return sentinel->seen.load() > before; })) return false;
        // What the answers' observers left for the next frames runs now.
        for (int frame = 0; frame < 5; ++frame) engine::Director::getInstance().step(0.02f);
        return true;
    }

    static constexpr const char* kSentinel = "tsentinel";
    std::shared_ptr<Sentinel> sentinel = std::make_shared<Sentinel>();
};

TEST_F(WorldAllianceMalformedAnswersRoadTest, WrongKindsOfValuesAreSkippedAsIfTheKeysWereAbsent) {
    hold();
    ASSERT_EQ(AllianceDataManager::getInstance()->getMembers("a1")->size(), 2u);
    ASSERT_EQ(WorldDataManager::getInstance()->getTileMapBookmarks().size(), 1u);
    const AnswerKeys keys = answerKeys();
    std::vector<std::string> codes;
    for (const auto& [code, handler] : allianceResponseRegistrations()) codes.push_back(code);
    for (const auto& [code, handler] : WorldManager::registrations()) codes.push_back(code);
    // Codes with no answer in any scenario go with the most common keys.
    const std::map<std::string, Value::Type> common{
        {"id", Value::Type::STRING},   {"alliance_id", Value::Type::STRING}, {"uid", Value::Type::STRING},
        {"list", Value::Type::VECTOR}, {"page", Value::Type::INTEGER},       {"war_id", Value::Type::INTEGER}};
    int withKeys = 0;
    for (const std::string& code : codes) {
        SCOPED_TRACE(code);
        const auto found = keys.find(code);
        const std::map<std::string, Value::Type>& answerKeySet = found != keys.end() ? found->second : common;
        if (found != keys.end()) ++withKeys;
        // What a bare success does, then the same with every key of the wrong kind.
        hold();
        ASSERT_TRUE(pushAndWait({{code, R"({"response_status": 200})"}})) << HostControl::posted();
        const std::string bare = storeFacts();
        hold();
        ASSERT_TRUE(pushAndWait({{code, wrongKinds(code, answerKeySet)}})) << HostControl::posted();
        EXPECT_EQ(storeFacts(), bare);
        // Texts and empty objects: taken without a crash, whatever they change.
        hold();
        ASSERT_TRUE(
            pushAndWait({{code, every(answerKeySet, Value("~"))}, {code, every(answerKeySet, Value(ValueMap{}))}}))
            << HostControl::posted();
    }
    // Most codes were answered with their own keys somewhere.
    EXPECT_GT(withKeys, static_cast<int>(codes.size()) / 2);
    EXPECT_EQ(GameUser::getInstance()->getId(), "lord-7");
}

}  // namespace
