#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include "LogCapture.h"
#include "Plugin/RapidJSONUtil.h"
#include "Plugin/Security/AESUtil.h"
#include "base/Value.h"
#include "platform/FileUtils.h"

using engine::IntKeyValueMap;
using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

namespace {

const std::string kFixtures = std::string(KC_TEST_FIXTURES) + "/json";

// The only element of a one-element array text.
Value readElement(const std::string& element) {
    const Value root = RapidJSONUtil::getValueFromJsonString("[" + element + "]");
    if (root.getType() != Value::Type::VECTOR || root.asValueVector().size() != 1) return Value("<not read>");
    return root.asValueVector().front();
}

std::string writeMember(const Value& value) { return RapidJSONUtil::getJsonString(ValueMap{{"k", value}}); }

}  // namespace

TEST(RapidJSONUtil, ReadsEachJsonKindAsItsVariant) {
    struct Case {
        std::string json;
        Value expected;
    };
    const std::vector<Case> cases = {
        {"0", Value(0LL)},
        {"-1", Value(-1LL)},
        {"4294967295", Value(4294967295LL)},
        {"9223372036854775807", Value(std::numeric_limits<long long>::max())},
        {"-9223372036854775808", Value(std::numeric_limits<long long>::min())},
        {"9223372036854775808", Value(9223372036854775808ULL)},
        {"18446744073709551615", Value(std::numeric_limits<unsigned long long>::max())},
        {"18446744073709551616", Value(18446744073709551616.0)},
        {"-9223372036854775809", Value(-9223372036854775809.0)},
        {"1.0", Value(1.0)},
        {"1e2", Value(100.0)},
        {"25E-1", Value(2.5)},
        {"-0.5", Value(-0.5)},
        {"true", Value(true)},
        {"false", Value(false)},
        {"null", Value()},
        {"\"text\"", Value("text")},
        {"\"\\u00e9/\\n\"", Value("\xc3\xa9/\n")},
        {"\"kept\\u0000whole\"", Value(std::string("kept\0whole", 10))},
        {"[]", Value(ValueVector())},
        {"{}", Value(ValueMap())},
    };
    for (const auto& c : cases) {
        const Value read = readElement(c.json);
        EXPECT_EQ(read, c.expected) << c.json << " read as " << read.getDescription();
    }
}

TEST(RapidJSONUtil, ReadsObjectsAndArraysWhole) {
    const Value root = RapidJSONUtil::getValueFromJsonString(
        R"({"cmd":"egral","params":{"response_status":200,"list":[1,null,"x",{"a":[]}]}})");
    const Value expected(ValueMap{
        {"cmd", Value("egral")},
        {"params", Value(ValueMap{{"response_status", Value(200LL)},
                                  {"list", Value(ValueVector{Value(1LL), Value(), Value("x"),
                                                             Value(ValueMap{{"a", Value(ValueVector())}})})}})},
    });
    EXPECT_EQ(root, expected) << root.getDescription();
    EXPECT_EQ(RapidJSONUtil::getValueFromJsonString("[7,8]"), Value(ValueVector{Value(7LL), Value(8LL)}));
}

TEST(RapidJSONUtil, LaterOfTwoEqualNamesWins) {
    EXPECT_EQ(RapidJSONUtil::getValueFromJsonString(R"({"a":1,"b":2,"a":{"c":3}})"),
              Value(ValueMap{{"a", Value(ValueMap{{"c", Value(3LL)}})}, {"b", Value(2LL)}}));
}

// A wide object is filled in another order than a narrow one: the same rules
// hold, the later of two equal names and the refusal of a NUL name included.
TEST(RapidJSONUtil, WideObjectsKeepEveryMemberAndTheLaterOfTwoEqualNames) {
    constexpr int kMembers = 20000;
    std::string json = "{";
    for (int i = 0; i < kMembers; ++i) json += "\"m" + std::to_string(i) + "\":" + std::to_string(i) + ",";
    // Repeats, one of them far from its first, and a refused name.
    json += R"("m0":"again","m19999":{"last":true},"m7\u0000":1,"a long member name past the inline form":-1})";
    LogCapture log;
    const Value read = RapidJSONUtil::getValueFromJsonString(json);
    ASSERT_EQ(read.getType(), Value::Type::MAP);
    const ValueMap& map = read.asValueMap();
    EXPECT_EQ(map.size(), static_cast<std::size_t>(kMembers + 1));
    EXPECT_EQ(map.at("m0").asString(), "again");
    EXPECT_EQ(map.at("m19999"), Value(ValueMap{{"last", Value(true)}}));
    EXPECT_EQ(map.at("a long member name past the inline form").asInt(), -1);
    for (int i = 1; i < kMembers - 1; ++i) ASSERT_EQ(map.at("m" + std::to_string(i)).asInt(), i) << i;
    std::size_t visited = 0;
    for (const auto& member : map) visited += member.first.empty() ? 0 : 1;
    EXPECT_EQ(visited, map.size());
    EXPECT_EQ(log.lines(), std::vector<std::string>{"JSON member names holding a NUL refused: 1"});
}

TEST(RapidJSONUtil, AMemberNameHoldingANulIsRefusedAndATextKeepsItsNul) {
    // Cut at the NUL, "a\u0000x" would pose as "a" and override it.
    const std::string json =
        R"({"a":2,"a\u0000x":1,"list":[{"1001\u0000":-7,"id":"x\u0000/../y"}],"\u0000":{"deep":1,"\u0000":[{}]}})";
    const Value expected(ValueMap{
        {"a", Value(2LL)},
        {"list", Value(ValueVector{Value(ValueMap{{"id", Value(std::string("x\0/../y", 7))}})})},
    });
    LogCapture log;
    const Value read = RapidJSONUtil::getValueFromJsonString(json);
    EXPECT_EQ(read, expected) << read.getDescription();
    EXPECT_EQ(log.lines(), std::vector<std::string>{"JSON member names holding a NUL refused: 4"});

    // The same from a parsed document.
    rapidjson::Document document;
    document.Parse(json.c_str(), json.size());
    ASSERT_FALSE(document.HasParseError());
    log.clear();
    EXPECT_EQ(RapidJSONUtil::parseValueFromJsonValue(document), expected);
    EXPECT_EQ(log.lines(), std::vector<std::string>{"JSON member names holding a NUL refused: 3"});

    // A written text with a NUL reads back whole.
    const ValueMap written{{"k", Value(std::string("a\0b", 3))}};
    EXPECT_EQ(RapidJSONUtil::getValueFromJsonString(RapidJSONUtil::getJsonString(written)), Value(written));

    // Without a NUL nothing is logged.
    log.clear();
    RapidJSONUtil::getValueFromJsonString(R"({"a":"\u0001"})");
    EXPECT_TRUE(log.lines().empty());
}

TEST(RapidJSONUtil, PartsOfAnAnswerOutliveItAndChangeOnTheHeap) {
    std::string json = R"({"user":{"name":"a name longer than the short form","items":[1,2,3]},"n":1})";
    ValueMap kept;
    ValueVector items;
    {
        Value answer = RapidJSONUtil::getValueFromJsonString(json);
        kept = std::move(answer.asValueMap().at("user").asValueMap());
        items = kept.at("items").asValueVector();
        // The answer and the text go first.
    }
    json.assign(json.size(), 'x');
    EXPECT_EQ(kept.at("name").asString(), "a name longer than the short form");
    EXPECT_EQ(items, (ValueVector{Value(1LL), Value(2LL), Value(3LL)}));
    // The parse is over: a kept part grows on the heap, its arena stays as it was.
    engine::ValueArena* arena = kept.get_allocator().arena();
    ASSERT_NE(arena, nullptr);
    EXPECT_TRUE(arena->sealed());
    const std::size_t reserved = arena->reserved();
    for (int i = 0; i < 100; ++i) kept.emplace("added " + std::to_string(i), Value(i));
    EXPECT_EQ(arena->reserved(), reserved);
    EXPECT_EQ(kept.size(), 102u);
}

// An answer as its parse left it ends with its arena at once. One changed
// (through any mutable accessor), or whose arena others hold too, ends part by
// part: what it gained ends with it (the leak checker sees it), what others
// hold stays (the address checker sees a read of what ended). Each case on a
// text of the own reader and one of the library's (a number with an exponent).
TEST(RapidJSONUtil, AnAnswerEndsWithItsArenaOnlyWhileNothingElseHoldsIt) {
    const std::string longText = "a text well past the inline form of a value";
    const std::string body = R"("user":{"name":")" + longText + R"(","items":[1,2,3]},"list":[{"a":")" + longText +
                             R"("}],"n":1)";
    using After = std::function<void()>;
    struct Case {
        const char* name;
        // Done to the answer before it ends; gives what is checked after.
        std::function<After(Value& answer)> before;
    };
    const auto nameOf = [](const Value& user) { return user.asValueMap().at("name").asString(); };
    const std::vector<Case> cases = {
        {"read only",
         [&](Value& answer) {
             const Value& read = answer;
             EXPECT_EQ(nameOf(read.asValueMap().at("user")), longText);
             return After([] {});
         }},
        {"an allocator of a part kept",
         [&](Value& answer) {
             const Value& read = answer;
             auto allocator = read.asValueMap().at("user").asValueMap().get_allocator();
             return After([allocator, &longText] {
                 ValueMap later(allocator);
                 later.emplace("n", Value(longText));
                 EXPECT_TRUE(allocator.arena()->sealed());
             });
         }},
        {"a member put in",
         [&](Value& answer) {
             answer.asValueMap().emplace("added", Value(longText + " on the heap"));
             return After([] {});
         }},
        {"a member put in below",
         [&](Value& answer) {
             answer.asValueMap().at("list").asValueVector().push_back(Value(ValueMap{{"k", Value(longText)}}));
             return After([] {});
         }},
        {"a part taken out",
         [&](Value& answer) {
             auto kept = std::make_shared<Value>(std::move(answer.asValueMap().at("user")));
             return After([kept, &nameOf, &longText] { EXPECT_EQ(nameOf(*kept), longText); });
         }},
        {"a text taken out",
         [&](Value& answer) {
             auto kept = std::make_shared<Value>(
                 std::move(answer.asValueMap().at("list").asValueVector().at(0).asValueMap().at("a")));
             return After([kept, &longText] { EXPECT_EQ(kept->asString(), longText); });
         }},
        {"a copy kept",
         [&](Value& answer) {
             auto copy = std::make_shared<const Value>(static_cast<const Value&>(answer));
             return After([copy, &nameOf, &longText] { EXPECT_EQ(nameOf(copy->asValueMap().at("user")), longText); });
         }},
        {"moved into a container of the heap",
         [&](Value& answer) {
             Value whole = std::move(answer);
             answer = Value(ValueVector());
             answer.asValueVector().push_back(std::move(whole));
             return After([] {});
         }},
        {"ended last on another thread",
         [&](Value& answer) {
             auto shared = std::make_shared<const Value>(std::move(answer));
             auto thread = std::make_shared<std::thread>([shared, &nameOf, &longText]() mutable {
                 EXPECT_EQ(nameOf(shared->asValueMap().at("user")), longText);
                 shared.reset();
             });
             shared.reset();
             return After([thread] { thread->join(); });
         }},
    };
    for (const std::string& json : {"{" + body + "}", "{" + body + R"(,"e":1e5})"}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(json + ": " + c.name);
            Value answer = RapidJSONUtil::getValueFromJsonString(json);
            ASSERT_EQ(std::as_const(answer).asValueMap().at("n").asInt(), 1);
            const After after = c.before(answer);
            answer.clear();
            after();
        }
    }
}

// Names of every form (inline, one past it, long, unescaped in place) are the
// answer's own: neither the text nor the thread's next parse changes them.
TEST(RapidJSONUtil, MemberNamesOutliveTheTextAndTheNextParse) {
    struct Name {
        std::string written;
        std::string read;
    };
    const std::vector<Name> names = {
        {"k", "k"},
        {"request_soldier_nums", "request_soldier_nums"},
        {"exactly_22_characters_", "exactly_22_characters_"},
        {"twenty-three characters", "twenty-three characters"},
        {"daily_quest_refresh_time_of_the_alliance", "daily_quest_refresh_time_of_the_alliance"},
        {R"(tab\tand \"quotes\" past the inline form)", "tab\tand \"quotes\" past the inline form"},
    };
    std::string json = "{";
    for (std::size_t i = 0; i < names.size(); ++i) {
        json += "\"" + names[i].written + "\":{\"" + names[i].written + "\":" + std::to_string(i) + "},";
    }
    json.back() = '}';
    const Value answer = RapidJSONUtil::getValueFromJsonString(json);
    json.assign(json.size(), 'x');
    const Value next =
        RapidJSONUtil::getValueFromJsonString(std::string(4000, ' ') + R"({"zzzzzzzzzzzzzzzzzzzzzzzz":1})");
    ASSERT_EQ(next.asValueMap().size(), 1u);
    const ValueMap& map = answer.asValueMap();
    ASSERT_EQ(map.size(), names.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string& name = names[i].read;
        SCOPED_TRACE(name);
        const auto member = map.find(name);
        ASSERT_NE(member, map.end());
        EXPECT_EQ(member->first, name);
        const ValueMap& inner = member->second.asValueMap();
        ASSERT_EQ(inner.size(), 1u);
        EXPECT_EQ(inner.begin()->first, name);
        EXPECT_EQ(inner.begin()->second.asInt(), static_cast<int>(i));
    }
}

TEST(RapidJSONUtil, TextThatDoesNotParseGivesNullWithTheReadersDescription) {
    struct Case {
        std::string json;
        std::string line;
    };
    const char* const root = "GetParseError: The document root must be either object or array.\n";
    const std::vector<Case> cases = {
        {"", "GetParseError: The document is empty.\n"},
        {" \n\t", "GetParseError: The document is empty.\n"},
        {"5", root},
        {"\"text\"", root},
        {"true", root},
        {"null", root},
        {"{} x", "GetParseError: The document root must not be followed by other values.\n"},
        {"[1] [2]", "GetParseError: The document root must not be followed by other values.\n"},
        {"[1,]", "GetParseError: Invalid value.\n"},
        {"{\"a\"}", "GetParseError: Missing a colon after a name of object member.\n"},
        {"[1", "GetParseError: Missing a comma or ']' after an array element.\n"},
        {"{'a':1}", "GetParseError: Missing a name for object member.\n"},
        {"[1e400]", "GetParseError: Number too big to be stored in double.\n"},
        {"[\"\\ud800\"]", "GetParseError: The surrogate pair in string is invalid.\n"},
    };
    for (const auto& c : cases) {
        LogCapture log;
        EXPECT_TRUE(RapidJSONUtil::getValueFromJsonString(c.json).isNull()) << c.json;
        EXPECT_EQ(log.lines(), std::vector<std::string>{c.line}) << c.json;
    }
}

// Values that no container takes end with the parse: those still waiting
// when the text breaks off, and those of refused names, in a narrow object
// and in a wide one (the leak checker sees any left behind).
TEST(RapidJSONUtil, ValuesNoContainerTakesEndWithTheParse) {
    const std::string text = R"("a text well past the inline form of a value")";
    const std::string owning = "[" + text + ",{\"k\":" + text + "}]";
    std::string many = "[";
    for (int i = 0; i < 5000; ++i) many += owning + ",";
    std::string wide = "{";
    for (int i = 0; i < 20000; ++i) wide += "\"m" + std::to_string(i) + "\":" + owning + ",";
    struct Case {
        const char* name;
        std::string json;
        std::size_t members;
    };
    const std::vector<Case> cases = {
        {"broken off in a long array", many + "x]", 0},
        {"broken off in an object", many + "{\"a\":" + text + ",\"b\":" + owning + ",\"c\"}]", 0},
        {"a refused name in a narrow object", "{\"a\\u0000\":" + owning + ",\"b\":" + owning + "}", 1},
        {"a refused name in a wide object", wide + "\"a\\u0000\":" + owning + "}", 20000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        const Value read = RapidJSONUtil::getValueFromJsonString(c.json);
        EXPECT_EQ(read.asValueMap().size(), c.members);
        if (c.members > 0) { EXPECT_EQ(read.asValueMap().begin()->second.asValueVector().size(), 2u); }
        EXPECT_EQ(log.lines().size(), 1u);
    }
}

// A text with nothing to unescape is read where it is, one with escapes from
// a copy: either way the caller's text stays as it was.
TEST(RapidJSONUtil, TheTextReadIsLeftAsItWas) {
    struct Case {
        std::string json;
        Value expected;
    };
    const std::vector<Case> cases = {
        {R"({"a":"b","c":[1,"d"]})",
         Value(ValueMap{{"a", Value("b")}, {"c", Value(ValueVector{Value(1LL), Value("d")})}})},
        {R"({"a":"b\n","c\"":[1,"d"]})",
         Value(ValueMap{{"a", Value("b\n")}, {"c\"", Value(ValueVector{Value(1LL), Value("d")})}})},
    };
    for (const Case& c : cases) {
        const std::string json = c.json;
        EXPECT_EQ(RapidJSONUtil::getValueFromJsonString(json), c.expected) << c.json;
        EXPECT_EQ(json, c.json);
    }
}

TEST(RapidJSONUtil, TextAfterANulIsNotRead) {
    const std::string json("{\"a\":1}\0garbage", 15);
    EXPECT_EQ(RapidJSONUtil::getValueFromJsonString(json), Value(ValueMap{{"a", Value(1LL)}}));
}

// The text is looked at and copied 64 KiB at a time: an escaped NUL or a NUL
// that falls on either side of a piece's end is found as anywhere else.
TEST(RapidJSONUtil, ANulIsFoundWhereverThePiecesOfTheCopyEnd) {
    constexpr std::size_t kPiece = std::size_t(64) << 10;
    for (const std::size_t end : {kPiece, 2 * kPiece}) {
        for (std::size_t before = 0; before <= 7; ++before) {
            SCOPED_TRACE(testing::Message() << "the piece ends " << before << " characters after the mark");
            // The backslash of the escape at end - before.
            const std::string head = R"({"pad":")";
            const std::string json =
                head + std::string(end - before - head.size() - 4, 'x') + R"(","a\u0000":1,"b":2})";
            LogCapture log;
            const Value read = RapidJSONUtil::getValueFromJsonString(json);
            ASSERT_EQ(read.getType(), Value::Type::MAP);
            EXPECT_EQ(read.asValueMap().size(), 2u);
            EXPECT_EQ(read.asValueMap().at("b").asInt(), 2);
            EXPECT_EQ(log.lines(), std::vector<std::string>{"JSON member names holding a NUL refused: 1"});

            // The NUL itself at end - before, garbage and an escape after it.
            const std::string cut =
                "{\"a\":1}" + std::string(end - before - 7, ' ') + std::string(1, '\0') + R"({"\u0000",)";
            EXPECT_EQ(RapidJSONUtil::getValueFromJsonString(cut), Value(ValueMap{{"a", Value(1LL)}}));
        }
    }
}

TEST(RapidJSONUtil, DeepNestingIsReadWithinBoundAndRefusedBeyond) {
    const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    EXPECT_EQ(RapidJSONUtil::getValueFromJsonString(nested(500)).getType(), Value::Type::VECTOR);
    LogCapture log;
    EXPECT_TRUE(RapidJSONUtil::getValueFromJsonString(nested(100000)).isNull());
    EXPECT_TRUE(log.contains("GetParseError: "));
    EXPECT_TRUE(RapidJSONUtil::getValueFromJsonString(std::string(100000, '{')).isNull());
    // Objects, each with a member made before the next opens: those open
    // where the reading stops end with it.
    const auto objects = [](int depth) {
        std::string json;
        for (int i = 0; i < depth; ++i) {
            json += R"({"a text longer than a key holds":"and a long value",")" + std::to_string(i) + "\":";
        }
        return json + "1" + std::string(depth, '}');
    };
    EXPECT_EQ(RapidJSONUtil::getValueFromJsonString(objects(500)).getType(), Value::Type::MAP);
    EXPECT_TRUE(RapidJSONUtil::getValueFromJsonString(objects(600)).isNull());
}

TEST(RapidJSONUtil, WritesEachVariantKind) {
    struct Case {
        Value value;
        std::string json;
    };
    const std::vector<Case> cases = {
        {Value(static_cast<unsigned char>(200)), "{\"k\":200}"},
        {Value(-5), "{\"k\":-5}"},
        {Value(4294967295U), "{\"k\":4294967295}"},
        {Value::makeLong(-7), "{\"k\":-7}"},
        {Value::makeUnsignedLong(4000000000U), "{\"k\":4000000000}"},
        {Value(std::numeric_limits<long long>::min()), "{\"k\":-9223372036854775808}"},
        {Value(std::numeric_limits<unsigned long long>::max()), "{\"k\":18446744073709551615}"},
        {Value(0.1f), "{\"k\":0.1}"},
        {Value(3.0), "{\"k\":3}"},
        {Value(0.5), "{\"k\":0.5}"},
        {Value(-2.25), "{\"k\":-2.25}"},
        {Value(1500000.0), "{\"k\":1.5e+06}"},
        {Value(123456.0), "{\"k\":123456}"},
        {Value(1234567.0), "{\"k\":1.23457e+06}"},
        {Value(123.456789), "{\"k\":123.457}"},
        {Value(0.0001), "{\"k\":0.0001}"},
        {Value(0.00001), "{\"k\":1e-05}"},
        {Value(-0.0), "{\"k\":-0}"},
        {Value(true), "{\"k\":true}"},
        {Value(false), "{\"k\":false}"},
        {Value(""), "{\"k\":\"\"}"},
        {Value("q\"b\\s/"), "{\"k\":\"q\\\"b\\\\s/\"}"},
        {Value("\b\t\n\f\r"), "{\"k\":\"\\b\\t\\n\\f\\r\"}"},
        {Value("\x01\x0b\x1f\x7f"), "{\"k\":\"\\u0001\\u000B\\u001F\x7f\"}"},
        {Value("\xc3\xa9\xe2\x82\xac"), "{\"k\":\"\xc3\xa9\xe2\x82\xac\"}"},
        {Value(std::string("a\0b", 3)), "{\"k\":\"a\\u0000b\"}"},
        {Value(), "{}"},
        {Value(ValueVector{Value(1), Value(), Value(2)}), "{\"k\":[1,2]}"},
        {Value(ValueMap{{"n", Value()}}), "{\"k\":{}}"},
        {Value(IntKeyValueMap{{7, Value("x")}}), "{\"k\":{\"7\":\"x\"}}"},
        {Value(IntKeyValueMap{{-30, Value(1)}}), "{\"k\":{\"-30\":1}}"},
        // JSON has no text for these numbers.
        {Value(std::nan("")), "{\"k\":null}"},
        {Value(std::numeric_limits<double>::infinity()), "{\"k\":null}"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(writeMember(c.value), c.json) << c.value.getDescription();
    }
}

// A server's strict reader takes every request: what is not UTF-8 is written
// as U+FFFD, one for each invalid part; UTF-8 is written as it is.
TEST(RapidJSONUtil, WritesTextsAsValidUtf8) {
    const std::string r = "\xEF\xBF\xBD";
    struct Case {
        const char* what;
        std::string text;
        std::string written;
    };
    const std::vector<Case> cases = {
        {"a lone 0xC0", "a\xC0" "b", "a" + r + "b"},
        {"an overlong form", "\xE0\x80\xAF", r + r + r},
        {"a surrogate", "x\xED\xA0\x80", "x" + r + r + r},
        {"above U+10FFFF", "\xF4\x90\x80\x80", r + r + r + r},
        {"cut at the end", "ab\xE6\x97", "ab" + r},
        {"a lone continuation byte", "\x80", r},
        {"UTF-8 unchanged", "\xE6\x97\xA5 \xEF\xBF\xBF \xF0\x9F\x98\x80", "\xE6\x97\xA5 \xEF\xBF\xBF \xF0\x9F\x98\x80"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ValueMap request{{"msg", Value(c.text)}, {"name" + c.text, Value(1)}};
        const std::string json = RapidJSONUtil::getJsonString(request);
        rapidjson::Document strict;
        strict.Parse<rapidjson::kParseValidateEncodingFlag>(json.c_str(), json.size());
        ASSERT_FALSE(strict.HasParseError()) << rapidjson::GetParseError_En(strict.GetParseError());
        ASSERT_TRUE(strict.IsObject());
        ASSERT_TRUE(strict.HasMember("msg"));
        EXPECT_EQ(std::string(strict["msg"].GetString(), strict["msg"].GetStringLength()), c.written);
        EXPECT_TRUE(strict.HasMember(("name" + c.written).c_str()));
    }
}

TEST(RapidJSONUtil, WritesNamesWithTheirFullLength) {
    EXPECT_EQ(RapidJSONUtil::getJsonString(ValueMap{{std::string("a\0b", 3), Value(1)}}), "{\"a\\u0000b\":1}");
}

TEST(RapidJSONUtil, WritesContainersOnlyAndCompactly) {
    EXPECT_EQ(RapidJSONUtil::getJsonString(ValueMap()), "{}");
    EXPECT_EQ(RapidJSONUtil::getJsonString(ValueVector()), "[]");
    EXPECT_EQ(RapidJSONUtil::getJsonString(ValueVector{Value(1), Value(), Value(2)}), "[1,2]");
    EXPECT_EQ(RapidJSONUtil::getJsonString(Value(ValueVector{Value("a"), Value(ValueVector{})})), "[\"a\",[]]");
    EXPECT_EQ(RapidJSONUtil::getJsonString(Value(ValueMap{{"a", Value(ValueMap{{"b", Value(1)}})}})),
              "{\"a\":{\"b\":1}}");
    const std::vector<Value> others = {Value(),    Value(1),   Value(2.5), Value("text"),
                                       Value(true), Value(IntKeyValueMap{{1, Value(1)}})};
    for (const auto& other : others) {
        EXPECT_EQ(RapidJSONUtil::getJsonString(other), "") << other.getDescription();
    }
}

TEST(RapidJSONUtil, WrittenMapsReadBackWithTheirMembers) {
    const ValueMap map = {
        {"int", Value(42)},        {"big", Value(9007199254740993LL)},
        {"text", Value("x\ny")},   {"list", Value(ValueVector{Value(1.5), Value("a")})},
        {"none", Value()},         {"keyed", Value(IntKeyValueMap{{7, Value(true)}, {8, Value(0.25f)}})},
    };
    const Value back = RapidJSONUtil::getValueFromJsonString(RapidJSONUtil::getJsonString(map));
    const Value expected(ValueMap{
        {"int", Value(42LL)},
        {"big", Value(9007199254740993LL)},
        {"text", Value("x\ny")},
        {"list", Value(ValueVector{Value(1.5), Value("a")})},
        {"keyed", Value(ValueMap{{"7", Value(true)}, {"8", Value(0.25)}})},
    });
    EXPECT_EQ(back, expected) << back.getDescription();
}

TEST(RapidJSONUtil, ConvertsParsedDocumentsAndFillsTargets) {
    rapidjson::Document document;
    document.Parse(R"({"a":[1,2.0,"s\u0000t",null],"a":true,"u":18446744073709551615})");
    ASSERT_FALSE(document.HasParseError());
    EXPECT_EQ(RapidJSONUtil::parseValueFromJsonValue(document),
              Value(ValueMap{{"a", Value(true)}, {"u", Value(18446744073709551615ULL)}}));
    EXPECT_EQ(RapidJSONUtil::parseValueFromJsonValue(document["u"]), Value(18446744073709551615ULL));

    rapidjson::Document out;
    RapidJSONUtil::fromValueMapToJSONValue(nullptr, ValueMap{{"a", Value(1)}}, out);
    RapidJSONUtil::fromValueVectorToJSONValue(nullptr, ValueVector{Value(1)}, out);
    RapidJSONUtil::fromIntKeyMapToJSONValue(nullptr, IntKeyValueMap{{1, Value(1)}}, out);
    EXPECT_TRUE(out.IsNull());
    RapidJSONUtil::fromIntKeyMapToJSONValue(&out, IntKeyValueMap{{12, Value("v")}, {13, Value()}}, out);
    ASSERT_TRUE(out.IsObject());
    EXPECT_EQ(out.MemberCount(), 1U);
    EXPECT_STREQ(out["12"].GetString(), "v");
}

TEST(RapidJSONUtil, ReadsPlainAndEncipheredFiles) {
    EXPECT_EQ(RapidJSONUtil::getValueFromJsonFile(kFixtures + "/config/plain.json"),
              Value(ValueMap{{"id", Value(12LL)}, {"name", Value("plain")}}));

    auto& files = engine::FileUtils::getInstance();
    const std::string ciphered = files.getWritablePath() + "table.yy";
    ASSERT_TRUE(files.writeStringToFile(aes_encrypt("[1,\"two\"]"), ciphered));
    EXPECT_EQ(RapidJSONUtil::getValueFromJsonFile(ciphered), Value(ValueVector{Value(1LL), Value("two")}));
    EXPECT_EQ(RapidJSONUtil::getValueFromWritableJsonFile("table.yy"), Value(ValueVector{Value(1LL), Value("two")}));
}

TEST(RapidJSONUtil, FileFailuresGiveNullWithTheirLine) {
    {
        LogCapture log;
        EXPECT_TRUE(RapidJSONUtil::getValueFromJsonFile(kFixtures + "/config/missing.json").isNull());
        EXPECT_TRUE(log.contains("GetParseError: The document is empty.\n"));
    }
    {
        LogCapture log;
        EXPECT_TRUE(RapidJSONUtil::getValueFromJsonFile(kFixtures + "/config/broken.json").isNull());
        EXPECT_TRUE(log.contains("GetParseError: "));
    }
    {
        LogCapture log;
        EXPECT_TRUE(RapidJSONUtil::getValueFromJsonFile(kFixtures + "/config/damaged.yy").isNull());
        const auto lines = log.lines();
        ASSERT_EQ(lines.size(), 1U);
        EXPECT_EQ(lines[0].rfind("parseValueFromJsonValue error ", 0), 0U) << lines[0];
    }
}

TEST(RapidJSONUtil, CandidatesAreTriedInOrderAndTheFirstFoundDecides) {
    engine::FileUtils::getInstance().setSearchPaths({kFixtures});
    const Value plain(ValueMap{{"id", Value(12LL)}, {"name", Value("plain")}});
    EXPECT_EQ(RapidJSONUtil::getValueFromJsonFile(
                  JsonFileCandidates{{"config/none.json", true}, {"config/none.json", false},
                                     {"config/plain.json", false}}),
              plain);
    // Found in the writable folder first: the search paths are not asked.
    ASSERT_TRUE(engine::FileUtils::getInstance().createDirectory(
        engine::FileUtils::getInstance().getWritablePath() + "config"));
    ASSERT_TRUE(engine::FileUtils::getInstance().writeStringToFile(
        "{\"from\":\"writable\"}", engine::FileUtils::getInstance().getWritablePath() + "config/plain.json"));
    EXPECT_EQ(RapidJSONUtil::getValueFromJsonFile(JsonFileCandidates{{"config/plain.json", true}}),
              Value(ValueMap{{"from", Value("writable")}}));
    // A found file that does not parse ends the search.
    LogCapture log;
    EXPECT_TRUE(RapidJSONUtil::getValueFromJsonFile(
                    JsonFileCandidates{{"config/broken.json", false}, {"config/plain.json", false}})
                    .isNull());
    EXPECT_TRUE(log.contains("GetParseError: "));
    log.clear();
    EXPECT_TRUE(RapidJSONUtil::getValueFromJsonFile(JsonFileCandidates{}).isNull());
    EXPECT_TRUE(RapidJSONUtil::getValueFromJsonFile(JsonFileCandidates{{"config/none.json", false}}).isNull());
    EXPECT_TRUE(log.lines().empty());
}

namespace {

// What the library's own document makes of a text, as the reader must give
// it: the value, or null with the library's description of the fault.
struct LibraryReading {
    Value value;
    std::string line;
};

LibraryReading readByLibrary(const std::string& json) {
    // A root that is read whole but is no container is refused before what
    // follows it is looked at. The text ends at its first NUL for both.
    rapidjson::Document root;
    root.Parse<rapidjson::kParseStopWhenDoneFlag>(json.c_str());
    if (!root.HasParseError() && !root.IsObject() && !root.IsArray()) {
        return {Value(), "GetParseError: The document root must be either object or array.\n"};
    }
    rapidjson::Document document;
    document.Parse(json.c_str());
    if (document.HasParseError()) {
        return {Value(), std::string("GetParseError: ") + rapidjson::GetParseError_En(document.GetParseError()) + "\n"};
    }
    return {RapidJSONUtil::parseValueFromJsonValue(document), ""};
}

void expectReadAsTheLibraryDoes(const std::string& json) {
    LibraryReading expected;
    {
        LogCapture quiet;
        expected = readByLibrary(json);
    }
    LogCapture log;
    const Value read = RapidJSONUtil::getValueFromJsonString(json);
    EXPECT_EQ(read, expected.value) << json << "\nread as " << read.getDescription();
    if (!expected.line.empty()) {
        EXPECT_EQ(log.lines(), std::vector<std::string>{expected.line}) << json;
    }
}

}  // namespace

// The reader takes what the library takes and refuses what it refuses, with
// the same value and the same line: numbers of every form, escapes, spaces
// and faults at every place a reader could stop.
TEST(RapidJSONUtil, ReadsEveryTextAsTheLibraryReadsIt) {
    const std::vector<std::string> texts = {
        // Numbers: integers of every length around the 8 digits read at
        // once, signs, zeros, fractions, exponents and the limits.
        "[0,-0,7,-7,12345678,123456789,-12345678,1718000000123,999999999999999999,1000000000000000000]",
        "[9223372036854775807,9223372036854775808,-9223372036854775808,-9223372036854775809]",
        "[18446744073709551615,18446744073709551616,123456789012345678901234567890]",
        "[0.5,-0.0,1.25,10.5,1e2,1E2,1e+2,1e-2,2.5E-3,0.1,123.456789,1.7976931348623157e308,4.9e-324]",
        "[1e309]", "[-1e400]", "[01]", "[-01]", "[1.]", "[.5]", "[-]", "[-a]", "[1e]", "[1e+]", "[+1]",
        "[1.5e3x]", "[12345678x]", "[0x10]", "[1 2]", "[12345678", "[1", "[-",
        // A digit eight characters on that does not make eight digits at once,
        // and the most digits an integer here takes, one more, and a fraction past them.
        "[1234567,9]", "[1,23456789]", "[12.4567890]", "[1e345678]", "[12345678.0123456]", "[1234567e89]",
        "[123456789012345678,1]", "[1234567890123456789]", "[-1234567890123456789]", "[12345678901234567890.5]",
        // Literals, whole and cut.
        "[true,false,null]", "[tru]", "[nul]", "[fals]", "[trUe]", "[falsE]", "[nulll]", "[true", "[t", "[f", "[n",
        // Escapes, one of each, code points of every length, surrogates.
        R"(["\"\\\/\b\f\n\r\t"])", R"(["\u0041\u00e9\u20AC\uD83D\uDE00"])", R"(["\uDC00"])", R"(["\uD800"])",
        R"(["\uD800\u0041"])", R"(["\uD800x"])", R"(["\u12"])", R"(["\u12G4"])", R"(["\x"])", R"(["\)",
        R"({"a\u0000":1,"b":2})", R"({"\"name\"":"\"value\"","plain":"x"})",
        // Control characters and a NUL inside a string, spaces of each kind.
        "[\"a\tb\"]", "[\"a\nb\"]", std::string("[\"a\0b\"]", 7), " \t\r\n{ \"a\" \t:\r\n1 , \"b\" : [ ] }\n ",
        "{\"a\"\v:1}", "[\v1]", "[1\v]", "{\"a\":1\v}",
        // Spaces before every kind of value, in an object and in an array, and after each.
        "{\"a\": {\"b\": -1 }, \"c\":\t[ true, \"x\" ,\nnull, false\r, [ ], -2.5 ] ,\"d\" :\"y\" }",
        // Structure: every place a container can be broken.
        "{}", "[]", "{\"a\":{}}", "[[[]]]", "{", "[", "}", "]", "{\"a\"", "{\"a\":", "{\"a\":1", "{\"a\":1,",
        "{\"a\":1,}", "[1,]", "[,1]", "{,}", "{\"a\" 1}", "{1:1}", "{\"a\":1 \"b\":2}", "[1}", "{\"a\":1]",
        "[] ", "[] x", "[][]", std::string("[1]\0[", 5), "", " ", "\"x\"", "1", "null",
    };
    for (const std::string& text : texts) expectReadAsTheLibraryDoes(text);
}

// The reader looks at 16 characters at once and at 8 digits at once: a
// string, a number or a word that ends at any distance from the text's end
// reads as anywhere else.
TEST(RapidJSONUtil, ReadsAlikeWhereverTheTextEnds) {
    for (std::size_t n = 0; n <= 40; ++n) {
        SCOPED_TRACE(n);
        const std::string chars(n, 'x');
        const std::string digits = n == 0 ? "0" : "1" + std::string(n - 1, '2');
        for (const std::string& text : {
                 "[\"" + chars + "\"]", "[\"" + chars + "\"", "[\"" + chars, "{\"" + chars + "\":\"\\n" + chars + "\"}",
                 "{\"" + chars + "\\t\":" + digits + "}", "[" + digits + "]", "[" + digits, "[-" + digits + ".5]",
                 "[" + chars.substr(0, n % 4) + "true]", "[false" + std::string(n % 3, ' ') + "]",
             }) {
            expectReadAsTheLibraryDoes(text);
        }
    }
}

// Answers damaged one character at a time (changed, left out, doubled) read
// as the library reads them, whatever the damage hits.
TEST(RapidJSONUtil, DamagedAnswersReadAsTheLibraryReadsThem) {
    const std::string answer =
        R"({"cmd":"elogin","params":{"response_status":200,"server_time":1718000000123,"user":{"name":"Lord \"A\"",)"
        R"("exp":0.75,"gold":-123456789,"vip":true,"ally":null},"items":[{"item_id":500000,"count":1,"new":false},)"
        R"({"item_id":500001,"count":99}],"content":"Troops\nreturned \u00e9\uD83D\uDE00","request_soldier_nums":[]}})";
    const std::string replacements = "{}[]\":,\\ 0-.eEtfnu\x01";
    for (std::size_t at = 0; at < answer.size(); ++at) {
        SCOPED_TRACE(at);
        for (const char c : replacements) {
            std::string changed = answer;
            changed[at] = c;
            expectReadAsTheLibraryDoes(changed);
        }
        expectReadAsTheLibraryDoes(answer.substr(0, at) + answer.substr(at + 1));
        expectReadAsTheLibraryDoes(answer.substr(0, at + 1) + answer.substr(at));
    }
}

// A number with a fraction is the library's double to the bit, sign of a
// zero included: with every count of digits before and after the point, up
// to and past the 15 a double holds exactly, with and without an exponent.
TEST(RapidJSONUtil, FractionsAreTheLibrarysDoublesToTheBit) {
    const std::string digits = "9876543210123456789";
    std::vector<std::string> numbers = {"0.0", "-0.0", "0.1", "0.75", "-0.5", "10.5", "1.25", "3.14159", "0.000001",
                                        "1.7976931348623157", "999999999999999.9", "0.30000000000000004"};
    for (std::size_t whole = 1; whole <= 17; ++whole) {
        for (std::size_t fraction = 1; fraction + whole <= 19; ++fraction) {
            const std::string number = digits.substr(0, whole) + "." + digits.substr(whole, fraction);
            numbers.push_back(number);
            numbers.push_back("-" + number);
            numbers.push_back("0." + digits.substr(0, fraction));
            if (fraction == 2) numbers.push_back(number + "e-3");
        }
    }
    for (const std::string& number : numbers) {
        SCOPED_TRACE(number);
        rapidjson::Document document;
        document.Parse(("[" + number + "]").c_str());
        ASSERT_FALSE(document.HasParseError());
        const double expected = document[0].GetDouble();
        const Value read = readElement(number);
        ASSERT_EQ(read.getType(), Value::Type::DOUBLE);
        const double got = read.asDouble();
        EXPECT_EQ(std::memcmp(&got, &expected, sizeof got), 0) << got << " against " << expected;
    }
}

// Objects of every width around the eight members a chain holds, each with a
// name repeated at every pair of places: the later value wins, whatever kind
// either is (a long text, a container), and a refused name between them is
// left out. The same texts cut anywhere give null, ending what they made.
TEST(RapidJSONUtil, RepeatedNamesAtEveryPlaceOfObjectsOfEveryWidth) {
    // Names of a few lengths, so that most share their length with others.
    const auto name = [](int i) {
        return "\"m" + std::to_string(i) + std::string(static_cast<std::size_t>(i % 3), '_') + "\"";
    };
    const std::vector<std::string> values = {
        "1", "\"a text longer than a value holds inline\"", R"({"x":[1,{"y":"z"}]})", R"(["a","b"])", "null",
    };
    LogCapture quiet;
    for (int width = 1; width <= 18; ++width) {
        for (int first = 0; first < width; ++first) {
            for (int again = first; again <= width; ++again) {
                SCOPED_TRACE(std::to_string(width) + " " + std::to_string(first) + " " + std::to_string(again));
                const std::string& earlier = values[static_cast<std::size_t>(width + first) % values.size()];
                const std::string& later = values[static_cast<std::size_t>(width + again + 1) % values.size()];
                std::string json = "{";
                for (int i = 0; i < width; ++i) {
                    if (i == again) json += name(first) + ":" + later + ",";
                    if (i == width / 2) json += R"("m\u0000":)" + earlier + ",";
                    json += name(i) + ":" + (i == first ? earlier : std::to_string(i)) + ",";
                }
                if (again == width) json += name(first) + ":" + later + ",";
                json.back() = '}';
                expectReadAsTheLibraryDoes(json);
                const Value read = RapidJSONUtil::getValueFromJsonString(json);
                ASSERT_EQ(read.asValueMap().size(), static_cast<std::size_t>(width));
                const Value& held = read.asValueMap().at(name(first).substr(1, name(first).size() - 2));
                EXPECT_EQ(held, readElement(again > first ? later : earlier));
                for (std::size_t cut = 1; cut < json.size(); cut += 3) {
                    EXPECT_TRUE(RapidJSONUtil::getValueFromJsonString(json.substr(0, cut)).isNull()) << cut;
                }
            }
        }
    }
}
