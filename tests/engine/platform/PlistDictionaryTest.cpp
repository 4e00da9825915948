#include "platform/PlistDictionary.h"

#include <gtest/gtest.h>

#include <string>

#include "base/RefCounted.h"
#include "platform/FileUtils.h"

using engine::PlistDictionary;
using engine::Rect;
using engine::Size;
using engine::Vec2;

namespace {

const std::string kFixtures = std::string(KC_TEST_FIXTURES) + "/platform";

}  // namespace

TEST(PlistDictionary, ReadsTextsNestingAndFormsFromAFileFoundThroughSearchPaths) {
    engine::FileUtils::getInstance().setSearchPaths({kFixtures});
    PlistDictionary* dict = PlistDictionary::createWithContentsOfFile("settings.plist");
    ASSERT_NE(dict, nullptr);
    EXPECT_EQ(dict->getReferenceCount(), 1u);

    EXPECT_EQ(dict->valueForKey("production_mode"), "test");
    EXPECT_EQ(dict->valueForKey("port"), "8080");
    EXPECT_EQ(dict->valueForKey("switch_on"), "true");
    EXPECT_EQ(dict->valueForKey("switch_off"), "false");
    EXPECT_EQ(dict->valueForKey("absent"), "");
    // Containers read as no text.
    EXPECT_EQ(dict->valueForKey("nested"), "");
    EXPECT_EQ(dict->valueForKey("list"), "");

    EXPECT_EQ(dict->mapForKey("nested").at("name").asString(), "inner");
    EXPECT_TRUE(dict->mapForKey("list").empty());
    EXPECT_EQ(dict->arrayForKey("list").size(), 5u);
    EXPECT_TRUE(dict->arrayForKey("nested").empty());

    PlistDictionary* nested = dict->dictionaryForKey("nested");
    ASSERT_NE(nested, nullptr);
    EXPECT_EQ(nested->allKeys(), (std::vector<std::string>{"deeper", "name"}));
    ASSERT_NE(nested->dictionaryForKey("deeper"), nullptr);
    EXPECT_EQ(nested->dictionaryForKey("deeper")->valueForKey("flag"), "true");
    EXPECT_EQ(dict->dictionaryForKey("list"), nullptr);
    EXPECT_EQ(dict->dictionaryForKey("port"), nullptr);

    EXPECT_EQ(dict->pointForKey("origin"), Vec2(1, 2));
    EXPECT_EQ(dict->sizeForKey("origin"), Size(1, 2));
    EXPECT_EQ(dict->rectForKey("frame"), Rect(1, 2, 3, 4));
    EXPECT_EQ(dict->pointForKey("absent"), Vec2());
    EXPECT_EQ(dict->rectForKey("nested"), Rect());
}

TEST(PlistDictionary, MissingFileGivesAnEmptyDictionaryNotNull) {
    PlistDictionary* dict = PlistDictionary::createWithContentsOfFile("config/missing.plist");
    ASSERT_NE(dict, nullptr);
    EXPECT_EQ(dict->count(), 0u);
    EXPECT_EQ(dict->valueForKey("production_mode"), "");
}

TEST(PlistDictionary, NonTextLeavesOfAGivenMapReadAsTheirText) {
    PlistDictionary* dict = PlistDictionary::createWithValueMap({{"port", engine::Value(8080)}});
    EXPECT_EQ(dict->valueForKey("port"), "8080");
    EXPECT_TRUE(dict->hasKey("port"));
    EXPECT_TRUE(dict->objectForKey("absent").isNull());
}

TEST(PlistTextForms, PointsAndSizesParseOrGiveZero) {
    struct Case {
        const char* text;
        Vec2 expected;
    };
    const Case cases[] = {
        {"{1,2}", Vec2(1, 2)},
        {" { 1.5 , -2 } ", Vec2(1.5f, -2)},
        {"{1e2,+.5}", Vec2(100, 0.5f)},
        {"", Vec2()},
        {"{}", Vec2()},
        {"{1}", Vec2()},
        {"{1,2,3}", Vec2()},
        {"{1,2", Vec2()},
        {"1,2", Vec2()},
        {"{a,b}", Vec2()},
        {"{1,2}x", Vec2()},
        {"{1x,2}", Vec2()},
        {"{nan,1}", Vec2()},
        {"{inf,1}", Vec2()},
        {"{0x10,1}", Vec2()},
        {"{1e99,1}", Vec2()},
        {"{{1,2},{3,4}}", Vec2()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(PlistDictionary::pointFromString(c.text), c.expected);
        EXPECT_EQ(PlistDictionary::sizeFromString(c.text), Size(c.expected.x, c.expected.y));
    }
}

TEST(PlistTextForms, RectanglesParseOrGiveZero) {
    struct Case {
        const char* text;
        Rect expected;
    };
    const Case cases[] = {
        {"{{1,2},{3,4}}", Rect(1, 2, 3, 4)},
        {" { {-1.5, 2} , {3 ,4.25} } ", Rect(-1.5f, 2, 3, 4.25f)},
        {"{{1,2},{3}}", Rect()},
        {"{1,2,3,4}", Rect()},
        {"{{1,2}}", Rect()},
        {"{{1,2},{3,4}", Rect()},
        {"{{1,2},{3,4}}}", Rect()},
        {"{{1,2};{3,4}}", Rect()},
        {"{1,2}", Rect()},
        {"junk", Rect()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(PlistDictionary::rectFromString(c.text), c.expected);
    }
}
