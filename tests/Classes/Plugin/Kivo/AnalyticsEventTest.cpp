/*
 * The tests pin down how an analytics event turns its value map into an ordered list of texts, and
 * how that list travels in the server and HTTP forms. Most go through a helper that builds an
 * event with blank causes and reads its list back as strings. Receivers get values by position and
 * not by key, so order, padding and text format are the contract checked here.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Plugin/Kivo/AnalyticsEvent.h"
#include "Plugin/RapidJSONUtil.h"

namespace {

std::vector<std::string> texts(const engine::ValueVector& list) {
    std::vector<std::string> out;
    for (const engine::Value& v : list) out.push_back(v.asString());
    return out;
}

// The event name and causes play no part in the values list, so fixed fillers are enough.
std::vector<std::string> listOf(const engine::ValueMap& values) {
    return texts(AnalyticsEvent("e", values, "", "", "").getValuesList());
}

}  // namespace

TEST(AnalyticsEventTest, ValuesFollowTheByteOrderOfTheKeys) {
    // Bytes are compared one at a time: "Z" (0x5A) sorts before "a" (0x61), and "a10" before "a9"
    // because '1' is below '9'. Renaming a key can therefore move its value to another position.
    const auto list = listOf({{"b", "vb"}, {"a10", "v10"}, {"a9", "v9"}, {"Z", "vZ"}, {"a", "va"}});
    // Stops the test on a wrong size, since begin() + 5 below would be invalid on a list shorter
    // than five.
    ASSERT_EQ(list.size(), 30u);
    EXPECT_EQ(std::vector<std::string>(list.begin(), list.begin() + 5),
              (std::vector<std::string>{"vZ", "va", "v10", "v9", "vb"}));
}

TEST(AnalyticsEventTest, ShortEventsArePaddedToThirtyAndLongOnesAreNotCut) {
    const auto three = listOf({{"a", 1}, {"b", 2}, {"c", 3}});
    ASSERT_EQ(three.size(), 30u);
    EXPECT_EQ(three[2], "3");
    // Three values leave 27 blanks, at positions 3 to 29.
    for (std::size_t i = 3; i < three.size(); ++i) EXPECT_EQ(three[i], "") << i;

    engine::ValueMap many;
    // Starting at 100 gives keys k100 to k134, all of one width, so byte order equals number
    // order. With k0 to k34, "k10" would sort before "k2" and the last entry would not be 34.
    for (int i = 0; i < 35; ++i) many["k" + std::to_string(100 + i)] = i;
    const auto list = listOf(many);
    ASSERT_EQ(list.size(), 35u);
    EXPECT_EQ(list.front(), "0");
    EXPECT_EQ(list.back(), "34");

    EXPECT_EQ(listOf({}).size(), 30u);
}

// Doubles print with 16 decimals and floats with 7, an unsigned char becomes the character itself,
// and nested maps and lists become compact JSON. An empty value gives an empty text but still
// holds its position.
TEST(AnalyticsEventTest, EachKindBecomesItsText) {
    struct Case {
        engine::Value value;
        std::string text;
    };
    engine::IntKeyValueMap intKeyed{{1, engine::Value("x")}};
    const std::vector<Case> cases = {
        {engine::Value(7), "7"},
        {engine::Value(true), "true"},
        {engine::Value(false), "false"},
        {engine::Value(2.5), "2.5000000000000000"},
        {engine::Value(1.5f), "1.5000000"},
        {engine::Value(static_cast<unsigned char>('A')), "A"},
        {engine::Value(static_cast<long long>(-9000000000LL)), "-9000000000"},
        {engine::Value(), ""},
        {engine::Value("text"), "text"},
        {engine::Value(engine::ValueMap{{"n", 1}}), "{\"n\":1}"},
        {engine::Value(engine::ValueVector{engine::Value(1), engine::Value("a")}), "[1,\"a\"]"},
    };
    for (const Case& c : cases) {
        const auto list = listOf({{"k", c.value}});
        ASSERT_EQ(list.size(), 30u);
        // With a single key the value under test is always at position 0; the description tells
        // which case failed.
        EXPECT_EQ(list[0], c.text) << c.value.getDescription();
    }
}

// Padding counts the map although it yields no text: two values leave 28 blanks, and with the one
// text "x" the list has 29 entries. Later values also move up one place, so "x" is at 0 and not at
// 1.
TEST(AnalyticsEventTest, AnIntegerKeyedMapAddsNoTextButStillCounts) {
    const auto list = listOf({{"a", engine::Value(engine::IntKeyValueMap{{1, engine::Value(2)}})}, {"b", "x"}});
    ASSERT_EQ(list.size(), 29u);
    EXPECT_EQ(list[0], "x");
}

TEST(AnalyticsEventTest, TheServerFormPrefixesTheKeyAndTheHttpFormDoesNot) {
    const AnalyticsEvent event("enter_shop", {{"a", 1}}, "c1", "c2", "c3");

    const engine::ValueMap params = event.getServerParams();
    EXPECT_EQ(params.size(), 5u);
    EXPECT_EQ(params.at("key").asString(), "c_enter_shop");
    EXPECT_EQ(params.at("cause1").asString(), "c1");
    EXPECT_EQ(params.at("cause2").asString(), "c2");
    EXPECT_EQ(params.at("cause3").asString(), "c3");
    // The type is asserted first because the next lines read the value as a list.
    ASSERT_EQ(params.at("values").getType(), engine::Value::Type::VECTOR);
    EXPECT_EQ(params.at("values").asValueVector().size(), 30u);
    EXPECT_EQ(params.at("values").asValueVector()[0].asString(), "1");

    AnalyticsEvent::DeviceContext context;
    context.uuid = "uid";
    context.language = "de";
    context.region = "AT";
    context.channel = 0;
    context.clientVersion = "1.0.0";
    context.appVersion = "2.3";
    // Parsing the body back compares its fields without depending on their order or spacing in the
    // text.
    const engine::Value body = RapidJSONUtil::getValueFromJsonString(event.getHttpBody(context));
    ASSERT_EQ(body.getType(), engine::Value::Type::MAP);
    const engine::ValueMap& json = body.asValueMap();
    // Pins the total, so an added field fails here even though only ten are read below.
    EXPECT_EQ(json.size(), 12u);
    EXPECT_EQ(json.at("key").asString(), "enter_shop");
    EXPECT_EQ(json.at("cause3").asString(), "c3");
    EXPECT_EQ(json.at("values").asValueVector().size(), 30u);
    // The context sets no server id, yet the field must be sent as the number 0. Checking the type
    // as well makes a quoted "0" fail.
    EXPECT_TRUE(json.at("server_id").isNumber());
    EXPECT_EQ(json.at("server_id").asInt(), 0);
    EXPECT_TRUE(json.at("channel").isNumber());
    EXPECT_EQ(json.at("uuid").asString(), "uid");
    EXPECT_EQ(json.at("language").asString(), "de");
    EXPECT_EQ(json.at("region").asString(), "AT");
    EXPECT_EQ(json.at("cv").asString(), "1.0.0");
    EXPECT_EQ(json.at("app_version").asString(), "2.3");
}
