// One chat message read from a chat-list item: its fields, the translation
// shown for other players only, and the texts of system messages.

#include "Data/Chat/MessageData.h"

#include <gtest/gtest.h>

#include <string>

#include "../../Config/OneTable.h"
#include "Config/LanguageConfig.h"
#include "Config/World/WorldConfigManager.h"
#include "Data/Effect/CityBuffData.h"
#include "Data/GameUser.h"
#include "base/Value.h"

namespace {

using engine::Value;
using engine::ValueMap;

// Gives each case a known set of texts and a player id of "me", which decides whether a message
// counts as the player's own.
class MessageDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Clears first, so that only the fixture's texts can be found.
        LanguageConfig::getInstance()->clearStringMap();
        LanguageConfig::getInstance()->loadPath(std::string(KC_TEST_FIXTURES) + "/hudbottom/texts.properties");
        GameUser::getInstance()->setId("me");
    }
    // The language map and the player id are shared, so both are emptied again for the tests that
    // follow.
    void TearDown() override {
        GameUser::getInstance()->setId("");
        LanguageConfig::getInstance()->clearStringMap();
    }
};

TEST_F(MessageDataTest, AnItemWithOnlyAnIdIsAPlainMessageWithEmptyTexts) {
    MessageData data;
    // This id is 2^53 + 1, which a double cannot hold; a reading that passed through one would end
    // in 2.
    data.fromValueMap({{"id", Value("9007199254740993")}});
    EXPECT_EQ(data.getId(), 9007199254740993LL);
    EXPECT_TRUE(data.isNormalMessage());
    EXPECT_TRUE(data.showTranslatedMessage());
    // The wish to show a translation is on from the start, but with no translated text there is
    // nothing to show.
    EXPECT_FALSE(data.canShowTranslatedMessage());
    EXPECT_EQ(data.getRealMessage(), "");
}

TEST_F(MessageDataTest, OthersStartTranslatedAndThePlayersOwnMessageStartsAsWritten) {
    struct Case {
        const char* uid;
        bool translated;
    };
    // The two records differ only in the sender, so the starting text depends on that comparison
    // alone.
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
        // Switching the translation off brings back the original for the other player's message
        // and changes nothing for the player's own.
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
    // Type 1 replaces the sender with "System" and shows a notice, while type 3 keeps the sender
    // and shows the built text. Parameters that are empty or no array leave the message empty
    // instead of using the received one. A negative type ignores the local text altogether.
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
        // Even the negative type passes as valid.
        EXPECT_TRUE(MessageData::isValidMessage(c.type));
    }
    EXPECT_FALSE(MessageData::isValidMessage(4));
}

}  // namespace

namespace {

class KingdomTitleMessageTest : public MessageDataTest {
protected:
    void SetUp() override {
        // The base must run first: it clears the language map and would wipe the texts loaded on
        // the next line.
        MessageDataTest::SetUp();
        LanguageConfig::getInstance()->loadPath(std::string(KC_TEST_FIXTURES) + "/maildata/texts.properties");
        // The only title row has id 3, and its name is the key of a text. ASSERT in SetUp keeps
        // the test body from running without it.
        ASSERT_TRUE(one_table::loadKingdomTitles({{{"id", "3"}, {"name", "title_3"}}}));
    }
};

TEST_F(KingdomTitleMessageTest, TheSecondOfTwoParametersNamesAKnownTitle) {
    // The number 3 and the text "3" both find the row, and its name key gives "Duke". No row has
    // id 9, so the number is printed as it came.
    const struct {
        const char* params;
        const char* message;
    } cases[] = {
        {R"(["Ann", 3])", "Ann is crowned Duke"},
        {R"(["Ann", "3"])", "Ann is crowned Duke"},
        // An unknown title stays a number; so does a title among three parameters.
        {R"(["Ann", 9])", "Ann is crowned 9"},
        {R"(["Ann", 3, "x"])", "Ann is crowned 3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.params);
        KingdomTitleMessageData data;
        data.fromValueMap({{"id", Value("4")},
                           {"type", Value(1)},
                           {"local_id", Value("203601")},
                           {"local_params", Value(c.params)}});
        EXPECT_EQ(data.getMessage(), c.message);
        EXPECT_EQ(data.getNickname(), "System");
        // A plain record does not name titles.
        MessageData plain;
        // Type 3 makes the plain record build its message from the same local text and parameters,
        // so the class is what decides about the title.
        plain.fromValueMap({{"id", Value("4")},
                            {"type", Value(3)},
                            {"local_id", Value("203601")},
                            {"local_params", Value(c.params)}});
        EXPECT_EQ(plain.getMessage().find("Duke"), std::string::npos);
    }
}

TEST_F(MessageDataTest, KeysOfAnotherKindAreConvertedAndAbsentOnesKeepTheirValues) {
    MessageData data;
    // Each value is of another kind than its field: "5" becomes 5, 2.0 becomes 2, true becomes 1
    // and the number 12 becomes the text "12".
    data.fromValueMap({{"id", Value(77)},
                       {"head", Value("5")},
                       {"vip_status", Value(2.0)},
                       {"title", Value(true)},
                       {"timestamp", Value(1700000000)},
                       {"nickname", Value(12)}});
    EXPECT_EQ(data.getId(), 77);
    EXPECT_EQ(data.getHead(), 5);
    EXPECT_EQ(data.getVIPStatus(), 2);
    EXPECT_EQ(data.getTitle(), 1);
    EXPECT_EQ(data.getTime(), 1700000000);
    EXPECT_EQ(data.getNickname(), "12");
    // From here on the keys were absent, so the fields show the values that a new record starts
    // with.
    EXPECT_EQ(data.getUID(), "");
    EXPECT_EQ(data.getVIP(), 0);
    EXPECT_EQ(data.getType(), 0);
    EXPECT_EQ(data.getTranslateState(), MessageData::kNotTranslated);
    EXPECT_EQ(data.getMessageSize().width, 0.0f);
    // A text that is no number reads as id 0.
    MessageData bad;
    bad.fromValueMap({{"id", Value("abc")}});
    EXPECT_EQ(bad.getId(), 0);
}

TEST_F(MessageDataTest, TheFirstBuffOfATypeStaysAndABuffListOfAnotherKindEmptiesThem) {
    MessageData data;
    // Buffs are keyed by type. Buff 1 takes type 4, the number is skipped, buff 2 finds type 4
    // taken, and buff 3 takes type 5, which leaves two.
    data.fromValueMap({{"id", Value("1")},
                       {"buff", Value(engine::ValueVector{
                                    Value(ValueMap{{"id", Value(1)}, {"buff_type", Value(4)}, {"uid", Value("a")}}),
                                    Value(7),
                                    Value(ValueMap{{"id", Value(2)}, {"buff_type", Value(4)}, {"uid", Value("b")}}),
                                    Value(ValueMap{{"id", Value(3)}, {"buff_type", Value(5)}, {"uid", Value("c")}})})}});
    ASSERT_EQ(data.getBuffs().size(), 2u);
    EXPECT_EQ(data.getBuffs().at(4)->getId(), 1);
    // A text in place of the list empties the map, so the buffs of the first read do not linger.
    data.fromValueMap({{"id", Value("1")}, {"buff", Value("none")}});
    EXPECT_TRUE(data.getBuffs().empty());
}

}  // namespace
