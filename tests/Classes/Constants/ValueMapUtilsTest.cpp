/*
 * Checks the helpers that read loosely typed values out of maps and lists. Most tests run a table
 * of cases through one group of readers, several of them on the same sample map. The scalar
 * readers convert whatever is present, even null, and use the default only for an absent key; the
 * container readers also fall back to the default when the value is of another kind. Counts,
 * amounts, levels and clamped reads add limits on top of the conversion, and the list helpers
 * split text at a separator or convert the elements of a list.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Constants/ValueMapUtils.h"
#include "LogCapture.h"

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

namespace {

ValueMap sampleMap() {
    ValueMap inner{{"id", Value(9)}};
    return ValueMap{
        {"text42", Value("42")},
        {"text12abc", Value("12abc")},
        {"int", Value(7)},
        {"big", Value(static_cast<long long>(5000000000LL))},
        {"double", Value(2.5)},
        {"flag", Value(true)},
        {"null", Value()},
        {"list", Value(ValueVector{Value(1), Value("2"), Value(3.9)})},
        {"map", Value(inner)},
    };
}

}  // namespace

TEST(ValueMapUtils, KeyTestsCountNullValuesAsPresent) {
    const ValueMap map = sampleMap();
    for (const char* key : {"null", "int", "list", "map"}) {
        EXPECT_TRUE(valuemap_contains_key(map, key)) << key;
        EXPECT_TRUE(containsKey(map, key)) << key;
    }
    EXPECT_FALSE(valuemap_contains_key(map, "missing"));
    EXPECT_FALSE(containsKey(map, "missing"));
    // The empty key has no special meaning: in an empty map it is simply absent.
    EXPECT_FALSE(valuemap_contains_key(ValueMap(), ""));
}

TEST(ValueMapUtils, SafeGet) {
    const ValueMap map = sampleMap();
    EXPECT_EQ(valuemap_safe_get(map, "int"), Value(7));
    EXPECT_TRUE(valuemap_safe_get(map, "missing").isNull());
    EXPECT_EQ(valuemap_safe_get_int(map, "text42"), 42);
    // This reader takes no default, so a missing key and a stored 0 give the same result.
    EXPECT_EQ(valuemap_safe_get_int(map, "missing"), 0);
}

TEST(ValueMapUtils, ScalarReadsConvertPresentKeysAndDefaultOnlyAbsentOnes) {
    const ValueMap map = sampleMap();
    struct Case {
        const char* key;
        int asInt;
        std::string asText;
    };
    // The int read of 2.5 cuts the fraction to 2, while its text has sixteen decimals. A list has
    // no scalar form and gives 0 and an empty text; it does not take the default, because its key
    // is present.
    const Case cases[] = {
        {"text42", 42, "42"},
        {"text12abc", 12, "12abc"},
        {"int", 7, "7"},
        {"double", 2, "2.5000000000000000"},
        {"null", 0, ""},  // a null value converts; it does not take the default
        {"list", 0, ""},
        {"missing", -1, "default"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(try_get_int_value(map, c.key, -1), c.asInt) << c.key;
        EXPECT_EQ(try_get_string_value(map, c.key, "default"), c.asText) << c.key;
    }
    EXPECT_TRUE(try_get_bool_value(map, "flag", false));
    // The default is the opposite of the expected result, so this passes only if null was
    // converted to false.
    EXPECT_FALSE(try_get_bool_value(map, "null", true));
    EXPECT_TRUE(try_get_bool_value(map, "missing", true));
    EXPECT_EQ(try_get_long_value(map, "int", -1), 7);
    EXPECT_EQ(try_get_long_value(map, "missing", -1), -1);
    // Five thousand million does not fit 32 bits, so this fails if the value passes through an int
    // on its way.
    EXPECT_EQ(try_get_longlong_value(map, "big", -1), 5000000000LL);
    EXPECT_EQ(try_get_longlong_value(map, "null", -1), 0);
    EXPECT_EQ(try_get_longlong_value(map, "missing", -1), -1);
    EXPECT_DOUBLE_EQ(try_get_double_value(map, "double", 0.0), 2.5);
    EXPECT_DOUBLE_EQ(try_get_double_value(map, "text42", 0.0), 42.0);
    EXPECT_DOUBLE_EQ(try_get_double_value(map, "missing", 1.5), 1.5);
}

TEST(ValueMapUtils, NamesHoldingANulAreRefused) {
    // The two texts with a NUL are built with an explicit length; from the bare literal the string
    // would end at the NUL, and "10" would be accepted as an ordinary name.
    const ValueMap map{{"plain", Value("1000017")},
                       {"number", Value(42)},
                       {"empty", Value("")},
                       {"nul", Value(std::string("10\0x", 4))},
                       {"trailing", Value(std::string("ab\0", 3))}};
    struct Case {
        const char* key;
        // No value stands for two cases, a key that is absent and a name that was refused. An
        // empty name is neither: it is returned as it is.
        std::optional<std::string> name;
    };
    const std::vector<Case> cases = {
        {"plain", std::string("1000017")}, {"number", std::string("42")}, {"empty", std::string()},
        {"nul", std::nullopt},             {"trailing", std::nullopt},    {"missing", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // Each case gets a capture of its own, so a refusal logged for one key is not counted for
        // the next.
        LogCapture log;
        EXPECT_EQ(try_get_name(map, c.key), c.name);
        EXPECT_EQ(try_get_name_value(map, c.key, "default"), c.name.value_or("default"));
        // The log line is what tells the two cases apart: a present key with a refused name is
        // logged, an absent key is not.
        EXPECT_EQ(log.contains(std::string("refused a name holding a NUL under \"") + c.key + "\""),
                  map.count(c.key) > 0 && !c.name);
    }
}

TEST(ValueMapUtils, CountsAndAmountsAreNeverNegative) {
    struct Case {
        const char* label;
        Value value;
        int count;
        double amount;
    };
    // A count cuts the fraction and stops at 2147483647, while an amount keeps both fraction and
    // size: 2.75 gives 2 and 2.75. Infinity parts them further, as the count saturates but the
    // amount becomes 0. Not-a-number gives 0 for both.
    const std::vector<Case> cases = {
        {"plain", Value(12LL), 12, 12.0},
        {"zero", Value(0), 0, 0.0},
        {"negative", Value(-5LL), 0, 0.0},
        {"negative fraction", Value(-0.5), 0, 0.0},
        {"fraction", Value(2.75), 2, 2.75},
        {"negative text", Value("-3"), 0, 0.0},
        {"text", Value("40abc"), 40, 40.0},
        // Past 32 bits a count saturates instead of wrapping to a negative or small one.
        {"2^32", Value(4294967296LL), 2147483647, 4294967296.0},
        {"2^31", Value(2147483648LL), 2147483647, 2147483648.0},
        {"above signed 64 bits", Value(18446744073709551615ULL), 2147483647, 18446744073709551615.0},
        {"lowest", Value(static_cast<long long>(INT64_MIN)), 0, 0.0},
        {"not a number", Value(std::nan("")), 0, 0.0},
        {"infinite", Value(HUGE_VAL), 2147483647, 0.0},
        {"null", Value(), 0, 0.0},
        {"list", Value(ValueVector{Value(3)}), 0, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(value_as_count(c.value), c.count);
        EXPECT_DOUBLE_EQ(value_as_amount(c.value), c.amount);
        // The same value is read again through a map with the default 99, which no case expects,
        // so a default taken by mistake is noticed.
        const ValueMap map{{"n", c.value}};
        EXPECT_EQ(try_get_count_value(map, "n", 99), c.count);
        EXPECT_DOUBLE_EQ(try_get_amount_value(map, "n", 99.0), c.amount);
    }
    // The default only for an absent key.
    EXPECT_EQ(try_get_count_value(ValueMap(), "n", 7), 7);
    EXPECT_DOUBLE_EQ(try_get_amount_value(ValueMap(), "n", 1.5), 1.5);
}

TEST(ValueMapUtils, ClampedReadsHoldTheirRange) {
    struct Case {
        const char* label;
        Value value;
        int clamped;  // within [-10, 1000]
    };
    // The limit must be applied before narrowing to int: 4294967299 is 2^32 + 3 and would
    // otherwise come out as 3, which looks valid because it lies in the range. Not-a-number and
    // null give 0, which is neither bound.
    const std::vector<Case> cases = {
        {"inside", Value(12), 12},
        {"the bounds", Value(1000), 1000},
        {"above", Value(1001), 1000},
        {"2^31 - 1", Value(2147483647), 1000},
        {"2^32 + 3, which a 32-bit cast makes 3", Value(4294967299LL), 1000},
        {"above signed 64 bits", Value(18446744073709551615ULL), 1000},
        {"below", Value(-11), -10},
        {"lowest", Value(static_cast<long long>(INT64_MIN)), -10},
        {"text", Value("99999999999"), 1000},
        {"fraction", Value(7.9), 7},
        {"infinite", Value(-HUGE_VAL), -10},
        {"not a number", Value(std::nan("")), 0},
        {"null", Value(), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(value_as_clamped_int(c.value, -10, 1000), c.clamped);
        // The default 5 is not among the expected results, so a present key that took it would
        // fail.
        EXPECT_EQ(try_get_clamped_int_value(ValueMap{{"n", c.value}}, "n", -10, 1000, 5), c.clamped);
    }
    EXPECT_EQ(try_get_clamped_int_value(ValueMap(), "n", -10, 1000, 5), 5);
    // A level is a clamped read within [0, kMaxServerLevel].
    EXPECT_EQ(try_get_level_value(ValueMap{{"level", 2147483647}}, "level", 1), kMaxServerLevel);
    // A negative level is raised to 0, the lower end of the range.
    EXPECT_EQ(value_as_level(Value(-3)), 0);
    EXPECT_EQ(try_get_level_value(ValueMap(), "level", 1), 1);
}

TEST(ValueMapUtils, KindTests) {
    const ValueMap map = sampleMap();
    struct Case {
        const char* key;
        bool base;
        bool vector;
        bool valueMap;
    };
    // Null counts as a base value, but an absent key is none of the three kinds, so a false from
    // one test does not imply that another is true.
    const Case cases[] = {
        {"int", true, false, false},   {"text42", true, false, false}, {"null", true, false, false},
        {"list", false, true, false},  {"map", false, false, true},    {"missing", false, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(isBaseType(map, c.key), c.base) << c.key;
        EXPECT_EQ(isValueVector(map, c.key), c.vector) << c.key;
        EXPECT_EQ(isValueMap(map, c.key), c.valueMap) << c.key;
    }
    // A map keyed by ints is a container, so it is not a base value, yet it does not pass as a
    // value map either; code that branches on these tests must expect a value that fits neither.
    ValueMap intKeyed{{"ik", Value(engine::IntKeyValueMap{{1, Value(2)}})}};
    EXPECT_FALSE(isBaseType(intKeyed, "ik"));
    EXPECT_FALSE(isValueMap(intKeyed, "ik"));
}

TEST(ValueMapUtils, ContainerReadsReferToTheMapOrTheDefault) {
    const ValueMap map = sampleMap();
    const ValueMap defaultMap{{"default", Value(1)}};
    const ValueVector defaultList{Value(0)};

    // Comparing addresses proves that nothing is copied. The result therefore lives only as long
    // as the map or the default it refers to, which is why the defaults here are named variables:
    // a temporary one would be gone after the statement.
    const ValueMap& inner = try_get_value_map(map, "map", defaultMap);
    EXPECT_EQ(&inner, &map.at("map").asValueMap());
    EXPECT_EQ(inner.at("id").asInt(), 9);
    // Unlike the scalar reads, a present value of the wrong kind, null included, gives the default
    // here.
    for (const char* key : {"list", "int", "null", "missing"}) {
        EXPECT_EQ(&try_get_value_map(map, key, defaultMap), &defaultMap) << key;
    }

    const ValueVector& list = try_get_value_vector(map, "list", defaultList);
    EXPECT_EQ(&list, &map.at("list").asValueVector());
    for (const char* key : {"map", "int", "null", "missing"}) {
        EXPECT_EQ(&try_get_value_vector(map, key, defaultList), &defaultList) << key;
    }
}

TEST(ValueMapUtils, ListUnderKeyFromBarTextOrList) {
    const ValueMap map{
        {"bars", Value("3|5|8")},
        {"number", Value(7)},
        {"gap", Value("1||2")},
        {"empty", Value("")},
        {"null", Value()},
        {"list", Value(ValueVector{Value(1), Value("2"), Value(3.9)})},
        {"map", Value(ValueMap{{"a", Value(1)}})},
        {"decimals", Value("0.5|2")},
    };
    struct Case {
        const char* key;
        std::vector<int> ints;
    };
    // An empty piece still takes its place as 0, so "1||2" gives three numbers and later ones do
    // not shift. For the same reason an empty text, and null with it, gives a single 0. Only a map
    // or an absent key gives an empty list.
    const std::vector<Case> cases = {
        {"bars", {3, 5, 8}}, {"number", {7}}, {"gap", {1, 0, 2}}, {"empty", {0}},
        {"null", {0}},       {"list", {1, 2, 3}}, {"map", {}},    {"missing", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(toIntVector(map, c.key), c.ints) << c.key;

    EXPECT_EQ(toDoubleVector(map, "decimals"), (std::vector<double>{0.5, 2.0}));
    // The doubles keep the 3.9 that the int list cuts to 3.
    EXPECT_EQ(toDoubleVector(map, "list"), (std::vector<double>{1.0, 2.0, 3.9}));
    EXPECT_EQ(toDoubleVector(map, "null"), (std::vector<double>{0.0}));
    EXPECT_TRUE(toDoubleVector(map, "map").empty());
    EXPECT_TRUE(toDoubleVector(map, "missing").empty());
    // This overload takes the list itself and converts element by element: "4" gives 4, true gives
    // 1 and null gives 0.
    EXPECT_EQ(toIntVector(ValueVector{Value("4"), Value(true), Value()}), (std::vector<int>{4, 1, 0}));
}

TEST(ValueMapUtils, ForEachValueMapVisitsOnlyMaps) {
    const ValueVector list{Value(ValueMap{{"n", Value(1)}}), Value(5), Value(ValueMap{{"n", Value(2)}})};
    std::vector<int> seen;
    // The 5 between the two maps is passed over without a call and does not end the walk.
    forEachValueMapVector(list, [&seen](const ValueMap& m) { seen.push_back(m.at("n").asInt()); });
    EXPECT_EQ(seen, (std::vector<int>{1, 2}));

    const ValueMap map{{"list", Value(list)}, {"text", Value("x")}};
    seen.clear();
    forEachValueMapVector(map, "list", [&seen](const ValueMap& m) { seen.push_back(m.at("n").asInt()); });
    EXPECT_EQ(seen, (std::vector<int>{1, 2}));
    int calls = 0;
    // A value that is not a list and a key that is absent both mean no calls, so the callback
    // needs no guard of its own.
    forEachValueMapVector(map, "text", [&calls](const ValueMap&) { ++calls; });
    forEachValueMapVector(map, "missing", [&calls](const ValueMap&) { ++calls; });
    EXPECT_EQ(calls, 0);
    forEachValueMapVector(list, ValueMapCallback());  // an empty callback is ignored
}

TEST(ValueMapUtils, VectorContains) {
    EXPECT_TRUE(vector_contains(std::vector<int>{1, 2, 3}, 3));
    EXPECT_FALSE(vector_contains(std::vector<int>{1, 2, 3}, 4));
    EXPECT_FALSE(vector_contains(std::vector<int>{}, 0));
    EXPECT_TRUE(vector_contains(std::vector<std::string>{"a", "bc"}, "bc"));
    // Elements are compared whole: "b" is only a part of "bc" and does not match.
    EXPECT_FALSE(vector_contains(std::vector<std::string>{"a", "bc"}, "b"));
}

TEST(ValueMapUtils, ParsersBySeparator) {
    EXPECT_EQ(getIntVectorFromString("4||6", "|"), (std::vector<int>{4, 0, 6}));
    EXPECT_EQ(getIntVectorFromString("", "|"), (std::vector<int>{0}));
    // Each piece is read as far as it is a number: "12abc" gives 12, and "x", with no leading
    // digits, gives 0.
    EXPECT_EQ(getIntVectorFromString("-3;12abc;x", ";"), (std::vector<int>{-3, 12, 0}));
    EXPECT_EQ(getFloatVectorFromString("1.5|2", "|"), (std::vector<float>{1.5f, 2.0f}));
    // Only the given separator splits. The second piece is "|3", which does not begin with a
    // number and so gives 0.0.
    EXPECT_EQ(getDoubleVectorFromString("0.25:|3", ":"), (std::vector<double>{0.25, 0.0}));
    EXPECT_EQ(getStringVectorFromString("a,,b", ","), (std::vector<std::string>{"a", "", "b"}));
}
