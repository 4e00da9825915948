// The sample account of the launcher's game server has chat in both
// channels: the scenario's chat list answer, filled for each channel as the
// scripted server fills it, gives each channel its own messages, and the
// alliance member's message stays in the alliance channel of the player's
// alliance. The history was written minutes before the sample world's
// moment, where the scripted clock starts, so it reads as recent chat.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <rapidjson/document.h>

#include "Data/Alliance/AllianceDataManager.h"
#include "Data/Chat/ChatDataManager.h"
#include "LineTemplate.h"
#include "Logic/User/UserManager.h"
#include "Plugin/ExtensionHandler.h"
#include "Plugin/RapidJSONUtil.h"
#include "core/Director.h"

namespace {

std::vector<int64_t> idsOf(const ChatDataManager::MessageMap& messages) {
    std::vector<int64_t> ids;
    for (const auto& entry : messages) ids.push_back(entry.first);
    return ids;
}

TEST(SampleChatTest, TheSampleChatListFillsBothChannels) {
    ASSERT_NE(UserManager::getInstance(), nullptr);
    ChatDataManager& chat = *ChatDataManager::getInstance();
    chat.resetAllData();
    // The sample login makes the player a member of a42.
    AllianceDataManager::getInstance()->setAllianceId("a42");

    rapidjson::Document scenario;
    std::ifstream file(std::string(KC_TEST_FIXTURES) + "/../../../assets/server/scenario.json");
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    scenario.Parse(text.c_str());
    ASSERT_TRUE(scenario.IsObject());
    const rapidjson::Value& reply = scenario["commands"]["gcml"]["reply"];
    ASSERT_TRUE(reply.IsArray());
    for (int channel : {0, 1}) {
        rapidjson::Document request;
        request.Parse(("{\"chat_channel\": " + std::to_string(channel) + "}").c_str());
        host::LineTemplate::Context context;
        context.params = &request;
        for (const rapidjson::Value& item : reply.GetArray()) {
            const engine::Value line =
                RapidJSONUtil::getValueFromJsonString(host::LineTemplate::message(item).render(context));
            ExtensionHandler::getInstance()->handle(line.asValueMap().at("message").asValueMap());
        }
    }
    engine::Director::getInstance().step(0.0f);

    EXPECT_EQ(idsOf(chat.getWorldMessageDatas()), (std::vector<int64_t>{9001, 9002}));
    EXPECT_EQ(idsOf(chat.getAllianceMessageDatas()), (std::vector<int64_t>{9101, 9102}));
    const auto member = chat.getAllianceMessageData(9102);
    ASSERT_NE(member, nullptr);
    EXPECT_EQ(member->getAllianceId(), "a42");
    EXPECT_EQ(member->getNickname(), "Ysolde");
    EXPECT_FALSE(member->getMessage().empty());
    const int64_t start = scenario["clock"]["start_ms"].GetInt64() / 1000;
    for (const ChatDataManager::MessageMap* channel : {&chat.getWorldMessageDatas(), &chat.getAllianceMessageDatas()}) {
        for (const auto& [id, message] : *channel) {
            SCOPED_TRACE(id);
            EXPECT_LT(message->getTime(), start);
            EXPECT_GE(message->getTime(), start - 10 * 60);
        }
    }

    chat.resetAllData();
    AllianceDataManager::getInstance()->setAllianceId("");
}

}  // namespace
