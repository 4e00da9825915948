// One chat message read from a chat-list item: its fields, the translation
// shown for other players only, and the texts of system messages.

#include "Data/Chat/MessageData.h"

#include <gtest/gtest.h>

#include <string>

#include "Config/LanguageConfig.h"
#include "Data/GameUser.h"
#include "base/Value.h"

namespace {

using engine::Value;
using engine::ValueMap;

class MessageDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        LanguageConfig::getInstance()->clearStringMap();
        LanguageConfig::getInstance()->loadPath(std::string(KC_TEST_FIXTURES) + "/hudbottom/texts.properties");
        GameUser::getInstance()->setId("me");
    }
    void TearDown() override {
        GameUser::getInstance()->setId("");
        LanguageConfig::getInstance()->clearStringMap();
    }
};

TEST_F(MessageDataTest, AnItemWithOnlyAnIdIsAPlainMessageWithEmptyTexts) {
    MessageData data;
    data.fromValueMap({{"id", Value("9007199254740993")}});
    EXPECT_EQ(data.getId(), 9007199254740993LL);
    EXPECT_TRUE(data.isNormalMessage());
    EXPECT_TRUE(data.showTranslatedMessage());
    EXPECT_FALSE(data.canShowTranslatedMessage());
    EXPECT_EQ(data.getRealMessage(), "");
}

TEST_F(MessageDataTest, OthersStartTranslatedAndThePlayersOwnMessageStartsAsWritten) {
    struct Case {
        const char* uid;
        bool translated;
    };
    for (const Case c : {Case{"other", true}, Case{"me", false}}) {
        SCOPED_TRACE(c.uid);
        MessageData data;
        data.fromValueMap({{"id", Value("1")},
                           {"uid", Value(c.uid)},
                           {"message", Value("bonjour")},
                           {"translated_message", Value("hello")},
                           {"vip", Value(3)},
                           {"timestamp", Value("1700000000")}});
        EXPECT_EQ(data.isSelf(), !c.translated);
        EXPECT_EQ(data.getRealMessage(), c.translated ? "hello" : "bonjour");
        EXPECT_EQ(data.getVIP(), 3);
        EXPECT_EQ(data.getTime(), 1700000000);
        data.setShowTranslatedMessage(false);
        EXPECT_EQ(data.getRealMessage(), "bonjour");
    }
}

TEST_F(MessageDataTest, SystemMessagesAreBuiltFromTheirLocalTextAndParameters) {
    struct Case {
        const char* name;
        int type;
        const char* params;
        const char* message;
        const char* nickname;
        const char* real;
    };
    const Case cases[] = {
        {"system", 1, "[\"Tom\", 7]", "Lord Tom reached level 7", "System", "[notice]"},
        {"system without params", 1, "", "", "System", "[notice]"},
        {"system with bad params", 1, "{\"a\": 1}", "", "System", "[notice]"},
        {"about a player", 3, "[\"Tom\", 7]", "Lord Tom reached level 7", "Tom", "Lord Tom reached level 7"},
        {"negative type", -1, "[\"Tom\", 7]", "received", "Tom", "received"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MessageData data;
        data.fromValueMap({{"id", Value("2")},
                           {"nickname", Value("Tom")},
                           {"message", Value("received")},
                           {"type", Value(c.type)},
                           {"local_id", Value("300001")},
                           {"local_params", Value(c.params)}});
        EXPECT_EQ(data.getMessage(), c.message);
        EXPECT_EQ(data.getNickname(), c.nickname);
        EXPECT_EQ(data.getRealMessage(), c.real);
        EXPECT_TRUE(MessageData::isValidMessage(c.type));
    }
    EXPECT_FALSE(MessageData::isValidMessage(4));
}

}  // namespace
