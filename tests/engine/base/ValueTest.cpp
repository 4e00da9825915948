/*
 * Pins how a Value converts, prints, copies, moves and compares, and what a caller gets on asking
 * for a kind it does not hold. The conversion tests walk tables of cases and stream the input, so
 * a failure names its row. Later tests nest containers and follow references or addresses into
 * them, which shows whether storage was copied, shared or handed over. Every test builds its own
 * values, so their order does not matter.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <string>
#include <cmath>
#include <limits>

#include "base/Value.h"

using engine::IntKeyValueMap;
using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

TEST(ValueTest, TextFormOfEveryScalarKind) {
    struct Case {
        Value value;
        const char* text;
    };
    // An unsigned char prints as its character, not as a number. The float row has seven decimals
    // and the double row sixteen, padded with zeros. Null and the three container kinds give empty
    // text.
    const Case cases[] = {
        {Value(), ""},
        {Value(static_cast<unsigned char>('A')), "A"},
        {Value(-42), "-42"},
        {Value(4000000000u), "4000000000"},
        {Value::makeLong(-7), "-7"},
        {Value::makeUnsignedLong(7u), "7"},
        {Value(static_cast<long long>(1500000000123LL)), "1500000000123"},
        {Value(18446744073709551615ULL), "18446744073709551615"},
        {Value(true), "true"},
        {Value(false), "false"},
        {Value(1.5f), "1.5000000"},
        {Value(0.25), "0.2500000000000000"},
        {Value("abc"), "abc"},
        {Value(ValueVector{Value(1)}), ""},
        {Value(ValueMap{{"a", Value(1)}}), ""},
        {Value(IntKeyValueMap{{1, Value(1)}}), ""},
    };
    // The description names the failing row, since asString is empty for several of them.
    for (const Case& c : cases) EXPECT_EQ(c.value.asString(), c.text) << c.value.getDescription();
}

TEST(ValueTest, TextConvertsByItsLeadingNumber) {
    struct Case {
        const char* text;
        int asInt;
        double asDouble;
        bool asBool;
    };
    // The integer reading stops at the first character that is not a digit, so "1e3" gives 1,
    // while the double reading takes the exponent and gives 1000. Truth does not follow the
    // number: "abc" reads as 0 yet is true.
    const Case cases[] = {
        {"12abc", 12, 12.0, true},   {"abc", 0, 0.0, true},      {"", 0, 0.0, false},
        {"-3.75x", -3, -3.75, true}, {"  8", 8, 8.0, true},      {"0", 0, 0.0, false},
        {"false", 0, 0.0, false},    {"true", 0, 0.0, true},     {"1e3", 1, 1000.0, true},
    };
    for (const Case& c : cases) {
        Value v(c.text);
        EXPECT_EQ(v.asInt(), c.asInt) << c.text;
        EXPECT_DOUBLE_EQ(v.asDouble(), c.asDouble) << c.text;
        EXPECT_EQ(v.asBool(), c.asBool) << c.text;
        EXPECT_EQ(v.asInt64(), static_cast<int64_t>(c.asInt)) << c.text;
    }
    EXPECT_EQ(Value("9000000000").asInt64(), 9000000000LL);
    // Too large for an int, the number stops at INT_MAX; cut to its low 32 bits it would be
    // 410065408.
    EXPECT_EQ(Value("9000000000").asInt(), INT_MAX);
}

TEST(ValueTest, NullAndContainersGiveZeroFalseAndEmpty) {
    // The containers hold a 5, so a conversion that reached through to a member would show up as a
    // nonzero result.
    const Value values[] = {Value(), Value(ValueVector{Value(5)}), Value(ValueMap{{"k", Value(5)}}),
                            Value(IntKeyValueMap{{1, Value(5)}})};
    for (const Value& v : values) {
        EXPECT_EQ(v.asInt(), 0);
        EXPECT_EQ(v.asInt64(), 0);
        EXPECT_DOUBLE_EQ(v.asDouble(), 0.0);
        EXPECT_FALSE(v.asBool());
        EXPECT_EQ(v.asString(), "");
    }
}

TEST(ValueTest, NumbersKeepTheirValueAcrossKinds) {
    EXPECT_EQ(Value(2.9).asInt(), 2);
    // Conversion cuts toward zero: rounding down would give -3 here.
    EXPECT_EQ(Value(-2.9f).asInt(), -2);
    EXPECT_EQ(Value(static_cast<long long>(1500000000123LL)).asDouble(), 1500000000123.0);
    EXPECT_EQ(Value(true).asInt(), 1);
    // 200 must not pass through a signed char, where it would come out as -56.
    EXPECT_EQ(Value(static_cast<unsigned char>(200)).asInt(), 200);
    EXPECT_FLOAT_EQ(Value(3).asFloat(), 3.0f);
    // Out-of-range floating values saturate rather than overflow.
    EXPECT_EQ(Value(1e300).asInt(), INT_MAX);
    EXPECT_EQ(Value(-1e300).asInt64(), std::numeric_limits<int64_t>::min());
    // NaN compares false with both limits, so a range check alone does not catch it, and casting
    // it to int is undefined.
    EXPECT_EQ(Value(std::nan("")).asInt(), 0);
}

TEST(ValueTest, CopiesAreDeepAndEqualityComparesContents) {
    ValueMap inner{{"list", Value(ValueVector{Value(1), Value("two")})}};
    Value original(ValueMap{{"inner", Value(inner)}});
    Value copy = original;
    EXPECT_EQ(copy, original);
    // Each accessor returns a reference, so the push lands in the list nested two maps deep inside
    // the copy. Were any level shared, the original's list would grow to 3 as well.
    copy.asValueMap()["inner"].asValueMap()["list"].asValueVector().push_back(Value(3));
    EXPECT_NE(copy, original);
    EXPECT_EQ(original.asValueMap().at("inner").asValueMap().at("list").asValueVector().size(), 2u);

    Value moved = std::move(copy);
    EXPECT_EQ(moved.asValueMap().at("inner").asValueMap().at("list").asValueVector().size(), 3u);
    EXPECT_NE(Value(1), Value(static_cast<long long>(1)));  // kinds differ
}

TEST(ValueTest, TheDescriptionIndentsNestedContainersOfEitherKeyKind) {
    const IntKeyValueMap ids{{7, Value("seven")}, {8, Value(ValueVector{Value(1)})}};
    const Value nested(ValueMap{{"ids", Value(ids)}});
    // Each level indents by two more spaces, and a closing bracket lines up with the line that
    // opened it. Text is quoted here, unlike in asString.
    EXPECT_EQ(nested.getDescription(),
              "{\n"
              "  ids: {\n"
              "    7: \"seven\"\n"
              "    8: [\n"
              "      1\n"
              "    ]\n"
              "  }\n"
              "}");
    EXPECT_EQ(Value(IntKeyValueMap{}).getDescription(), "{\n}");
}

TEST(ValueTest, ContainerAccessOfAnotherKind) {
    // Reading a constant value as a container gives an empty one and leaves the number alone.
    const Value number(5);
    EXPECT_TRUE(number.asValueMap().empty());
    EXPECT_TRUE(number.asValueVector().empty());
    Value v(5);
    // On a value that can change, the same call turns it into a vector. The 5 is dropped rather
    // than kept as an element, hence a size of 1.
    v.asValueVector().push_back(Value("x"));
    EXPECT_EQ(v.getType(), Value::Type::VECTOR);
    EXPECT_EQ(v.asValueVector().size(), 1u);
}

TEST(ValueTest, CppIntegerTypesMapToKinds) {
    EXPECT_EQ(Value(static_cast<int64_t>(1)).getType(), Value::Type::INT64);
    EXPECT_EQ(Value(static_cast<uint64_t>(1)).getType(), Value::Type::UINT64);
    EXPECT_EQ(Value(1).getType(), Value::Type::INTEGER);
    EXPECT_EQ(Value(1u).getType(), Value::Type::UNSIGNED);
    // Where int64_t is itself long, a constructor cannot tell the two apart, so these kinds are
    // asked for by name.
    EXPECT_EQ(Value::makeLong(1).getType(), Value::Type::LONG);
    EXPECT_EQ(Value::makeUnsignedLong(1).getType(), Value::Type::ULONG);
}

// Texts up to fourteen bytes live in the value, longer ones behind its pointer:
// both read, convert, copy, move and compare alike, a NUL inside included.
TEST(ValueTest, TextsOnBothSidesOfTheInlineFormBehaveAlike) {
    // Texts with a NUL pass their length, or std::string would stop at the NUL. The last has 14
    // bytes before its NUL and 19 in all, so a length measured up to the NUL would pick the wrong
    // form.
    const std::string texts[] = {"",
                                 "7",
                                 "12345678901234",          // 14: the longest inline
                                 "123456789012345",         // 15: the shortest behind the pointer
                                 std::string("12\0x", 4),   // NUL inside, inline
                                 std::string("-45 and a long\0tail", 19)};
    for (const std::string& text : texts) {
        SCOPED_TRACE(text.size());
        const Value value(text);
        EXPECT_EQ(value.getType(), Value::Type::STRING);
        EXPECT_EQ(value.asString(), text);
        // strtoll also stops at the NUL, so "12\0x" is expected to give 12.
        EXPECT_EQ(value.asInt64(), std::strtoll(text.c_str(), nullptr, 10));
        EXPECT_EQ(value.asBool(), !(text.empty() || text == "0" || text == "false"));
        Value copy = value;
        EXPECT_EQ(copy, value);
        Value moved = std::move(copy);
        EXPECT_EQ(moved.asString(), text);
        // The moved-from value is read on purpose: a move must leave it null, not merely empty
        // text.
        EXPECT_TRUE(copy.isNull());
        Value assigned(1);
        assigned = moved;
        EXPECT_EQ(assigned, value);
        // One more byte takes the 14-byte text over to the longer form, so this also compares
        // values across the two forms.
        EXPECT_NE(Value(text + "!"), value);
    }
    EXPECT_EQ(Value(std::string(20, 'a')).asString(), std::string(20, 'a'));
    EXPECT_EQ(Value::ofText("abc\0d", 5).asString(), std::string("abc\0d", 5));
}

// A container lives behind its value's pointer: a reader's reference stays
// good while the value holding it moves, and a value taken over keeps it.
TEST(ValueTest, ContainerReferencesOutliveMovesOfTheirValue) {
    Value holder(ValueMap{{"list", Value(ValueVector{Value(1), Value("a text longer than inline")})}});
    // Both pointers lead into storage the holder owns; they stay good only while some value keeps
    // that storage.
    const ValueMap* map = &holder.asValueMap();
    const ValueVector* list = &map->at("list").asValueVector();
    ValueVector values;
    values.push_back(std::move(holder));
    for (int i = 0; i < 100; ++i) values.push_back(Value(i));  // the vector grows and moves its values
    EXPECT_EQ(&values.front().asValueMap(), map);
    EXPECT_EQ(&values.front().asValueMap().at("list").asValueVector(), list);
    EXPECT_EQ(list->at(1).asString(), "a text longer than inline");

    Value other(ValueMap{{"x", Value(2)}});
    // The map that other held is replaced, not filled with copies, so the address is that of the
    // map taken over.
    other = std::move(values.front());
    EXPECT_EQ(&other.asValueMap(), map);
    // Clearing drops the members, the list among them, so neither pointer is used from here on.
    other.clear();
    EXPECT_TRUE(other.asValueMap().empty());
}
