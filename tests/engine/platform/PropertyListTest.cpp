// The property-list reader of the file utilities.
#include <gtest/gtest.h>

#include <string>

#include "LogCapture.h"
#include "base/Value.h"
#include "platform/FileUtils.h"

using engine::FileUtils;
using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

namespace {

const std::string kFixtures = std::string(KC_TEST_FIXTURES) + "/platform";

}  // namespace

TEST(PropertyList, ReadsNestingAndEveryLeafAsText) {
    FileUtils::getInstance().setSearchPaths({kFixtures});
    LogCapture log;
    ValueMap map = FileUtils::getInstance().getValueMapFromFile("settings.plist");

    const ValueMap expected{
        {"production_mode", Value("test")},
        {"port", Value("8080")},
        {"ratio", Value("3.75")},
        {"switch_on", Value("true")},
        {"switch_off", Value("false")},
        {"released", Value("2020-05-01T10:00:00Z")},
        {"blob", Value("aGVsbG8=")},
        {"empty", Value("")},
        {"spaced", Value("  two words  ")},
        {"escaped", Value("a & b <c>")},
        {"cdata", Value("x<y")},
        {"origin", Value("{1,2}")},
        {"frame", Value("{{1,2},{3,4}}")},
        {"nested", Value(ValueMap{{"name", Value("inner")},
                                  {"deeper", Value(ValueMap{{"flag", Value("true")}})}})},
        {"list", Value(ValueVector{Value("one"), Value("2"), Value("false"), Value(ValueMap{{"k", Value("v")}}),
                                   Value(ValueVector{Value("0.5")})})},
        {"empty_list", Value(ValueVector{})},
    };
    EXPECT_EQ(Value(map), Value(expected)) << Value(map).getDescription();
    EXPECT_EQ(map["port"].getType(), Value::Type::STRING);
    EXPECT_EQ(map["switch_on"].getType(), Value::Type::STRING);
    EXPECT_EQ(log.errorCount(), 0u);
}

TEST(PropertyList, MalformedFileGivesEmptyMapAndOneErrorLine) {
    LogCapture log;
    ValueMap map = FileUtils::getInstance().getValueMapFromFile(kFixtures + "/malformed.plist");
    EXPECT_TRUE(map.empty());
    EXPECT_EQ(log.errorCount(), 1u);
    EXPECT_TRUE(log.contains("malformed.plist"));
}

TEST(PropertyList, BadDocumentsGiveEmptyMapWithAnErrorAndNeverCrash) {
    std::string deep = "<plist><dict><key>a</key>";
    for (int i = 0; i < 100000; ++i) deep += "<array>";
    const std::string cases[] = {
        "",
        "not xml at all",
        "<plist><array><string>a</string></array></plist>",
        "<plist><dict><key>a</key><string>b</dict></plist>",
        "<plist><dict><key>a</key><string>b</string>",
        std::string("<plist><dict>\0</dict></plist>", 29),
        deep,
    };
    for (const std::string& text : cases) {
        SCOPED_TRACE(text.substr(0, 60));
        LogCapture log;
        EXPECT_TRUE(FileUtils::getValueMapFromText(text, "case").empty());
        EXPECT_EQ(log.errorCount(), 1u);
    }
}

TEST(PropertyList, StrayElementsAreSkippedAndTheRootMayStandAlone) {
    LogCapture log;
    ValueMap map = FileUtils::getValueMapFromText(
        "<dict>"
        "<string>value without key</string>"
        "<key>lonely</key>"
        "<key>kept</key><integer> 12 </integer>"
        "<key>odd</key><unknown>x</unknown>"
        "<key>dup</key><string>first</string><key>dup</key><string>last</string>"
        "<key>tail</key>"
        "</dict>");
    EXPECT_EQ(Value(map), Value(ValueMap{{"kept", Value("12")}, {"dup", Value("last")}}))
        << Value(map).getDescription();
    EXPECT_EQ(log.errorCount(), 0u);
}
