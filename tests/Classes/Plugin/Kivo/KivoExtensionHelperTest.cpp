/*
 * Checks how the helper configures the engine: which font a text gets for the device's language,
 * which key the texture cache uses, and which nodes count as text. Font tests first call
 * deviceLanguage() to start a new engine life with a fake platform, then run initTextConfig() or
 * initContext() and read the shared font configuration. Key tests go through keyAfterInit(), which
 * sets an environment variable, runs the set-up and reads the key back from the cache. The node
 * filter tests need no fixture, as they call the filters directly on fresh nodes.
 */
#include "Plugin/Kivo/KivoExtensionHelper.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "2d/Label.h"
#include "2d/Sprite.h"
#include "2d/TextureCache.h"
#include "FakePlatformSDK.h"
#include "LogCapture.h"
#include "Plugin/Kivo/VUVIVO.h"
#include "ScopedEnv.h"
#include "core/Engine.h"
#include "core/TypeName.h"
#include "ui/AtlasText.h"
#include "ui/BitmapFontText.h"
#include "ui/Button.h"
#include "ui/Layout.h"
#include "ui/Text.h"
#include "ui/TextField.h"
#include "ui/TextFontConfig.h"
#include "PlatformStandIn.h"

namespace {

using Key = engine::TextureCache::EncryptionKey;

class KivoExtensionHelperTest : public ::testing::Test {
protected:
    void TearDown() override { platformStandIn_.end(); }

    // The device reports this language (asked once per engine life).
    void deviceLanguage(const std::string& code) {
        // Comes first because the language is read once per engine life: without the reset a
        // second call in the same test would still see the earlier code.
        engine::Engine::reset();
        platformStandIn_.end();
        fake_ = std::make_shared<FakePlatformSDK>();
        fake_->languageCodes = {code};
        // Only a raw pointer is passed, so fake_ has to keep the object alive until end().
        platformStandIn_.put(fake_.get());
    }

    // The variable stays set until this function returns, which covers the set-up call that reads
    // it.
    static Key keyAfterInit(const char* setting) {
        ScopedEnv env("KC_TEXTURE_KEY", setting);
        KivoExtensionHelper::getInstance()->initPvrEncryption();
        return engine::TextureCache::getInstance().getEncryptionKey();
    }

    static engine::TextFontConfig& fonts() { return engine::TextFontConfig::getInstance(); }

private:
    std::shared_ptr<FakePlatformSDK> fake_;
    PlatformStandIn<ZUBPlatformSDK> platformStandIn_;
};

}  // namespace

TEST_F(KivoExtensionHelperTest, OneHelperServesTheProcess) {
    ASSERT_NE(KivoExtensionHelper::getInstance(), nullptr);
    EXPECT_EQ(KivoExtensionHelper::getInstance(), KivoExtensionHelper::getInstance());
}

TEST_F(KivoExtensionHelperTest, TextsPickBitmapFontsForEnglishAndSystemFontsOtherwise) {
    // One device language and one font name from a layout, with the choice expected for them.
    // nativeSize is the size belonging to the bitmap font, 30 or 20 here, and 0 for a system font.
    struct Case {
        const char* language;
        const char* layoutFont;
        bool bitmap;
        const char* font;
        float nativeSize;
    };
    // The language match is exact: "en" and "EN" give bitmap fonts, while "En" and the empty code
    // fall to system fonts. A layout may name either kind of font, so a .fnt name turns into a
    // system font under "de" and a .ttf name into a bitmap font under "en". Unlisted names get the
    // default of the chosen kind.
    const Case cases[] = {
        {"en", "Thonburi-Bold", true, "fonts/font_times.fnt", 30},
        {"EN", "Thonburi-Bold", true, "fonts/font_times.fnt", 30},
        {"en", "Thonburi", true, "fonts/font_arial.fnt", 20},
        {"en", "TrajanPro-Regular.ttf", true, "fonts/font_times.fnt", 30},
        {"en", "fonts/Arial_Bold_Regular.fnt", true, "fonts/font_arial.fnt", 20},
        {"en", "Unlisted.ttf", true, "fonts/font_arial.fnt", 20},
        {"de", "Thonburi-Bold", false, "Times New Roman", 0},
        {"de", "MinionPro-Regular.ttf", false, "Arial", 0},
        {"de", "fonts/Arial_Bold_Border.fnt", false, "Times New Roman", 0},
        {"de", "Unlisted.ttf", false, "Arial", 0},
        {"En", "Thonburi-Bold", false, "Times New Roman", 0},
        {"", "Thonburi-Bold", false, "Times New Roman", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + c.layoutFont);
        deviceLanguage(c.language);
        KivoExtensionHelper::getInstance()->initTextConfig();
        EXPECT_EQ(fonts().getCurrentLanguageCode(), c.language);
        const engine::FontChoice choice = fonts().choose(c.layoutFont, 24);
        EXPECT_EQ(choice.bitmap, c.bitmap);
        EXPECT_EQ(choice.font, c.font);
        EXPECT_EQ(choice.nativeSize, c.nativeSize);
        // The requested size passes through unchanged for both kinds of font.
        EXPECT_EQ(choice.size, 24);
    }
}

TEST_F(KivoExtensionHelperTest, EachConfigurationReplacesTheWholeMaps) {
    deviceLanguage("en");
    // Puts a foreign entry in each of the four maps, to show that the configuration assigns them
    // whole instead of merging into them.
    fonts().bmFontNames["Stale"] = "fonts/stale.fnt";
    fonts().bmFontLanguages["fr"] = "fr";
    fonts().bmFontSizes["fonts/stale.fnt"] = 11;
    fonts().systemFontNames["Stale"] = "Stale Sans";
    KivoExtensionHelper::getInstance()->initTextConfig();
    // The second run shows that repeating the set-up adds nothing.
    KivoExtensionHelper::getInstance()->initTextConfig();
    // A merge would leave 7 names here, the 6 configured ones plus "Stale".
    EXPECT_EQ(fonts().bmFontNames.size(), 6u);
    EXPECT_EQ(fonts().bmFontLanguages.size(), 2u);
    EXPECT_EQ(fonts().bmFontSizes.size(), 2u);
    EXPECT_EQ(fonts().systemFontNames.size(), 6u);
    EXPECT_EQ(fonts().bmFontNames.count("Stale"), 0u);
    EXPECT_EQ(fonts().defaultBMFontName, "fonts/font_arial.fnt");
    EXPECT_EQ(fonts().defaultSystemFontName, "Arial");
}

TEST_F(KivoExtensionHelperTest, TheSheetKeyComesFromTheSettingElseTheBuiltInOne) {
    LogCapture log;
    const Key builtIn = keyAfterInit(nullptr);
    EXPECT_TRUE(engine::TextureCache::getInstance().hasEncryptionKey());
    EXPECT_NE(builtIn, (Key{0, 0, 0, 0}));
    // An empty setting counts as no setting: the built-in key is used and no error is logged.
    EXPECT_EQ(keyAfterInit(""), builtIn);
    EXPECT_EQ(log.errorCount(), 0u);

    // The 32 hex digits are cut into four 32-bit words from the left, so the first eight digits
    // form the first word. Upper-case digits are accepted.
    EXPECT_EQ(keyAfterInit("00112233445566778899AABBCCDDEEFF"),
              (Key{0x00112233u, 0x44556677u, 0x8899aabbu, 0xccddeeffu}));
    EXPECT_EQ(log.errorCount(), 0u);

    // Three ways to be malformed: 31 digits, 32 characters ending in a non-hex "g", and 34 digits.
    // Each falls back to the built-in key and logs one error naming the variable.
    for (const char* bad : {"00112233445566778899aabbccddeef", "00112233445566778899aabbccddeefg",
                            "00112233445566778899aabbccddeeff00"}) {
        SCOPED_TRACE(bad);
        // Emptied for each value so that the expected count of 1 belongs to this value alone.
        log.clear();
        EXPECT_EQ(keyAfterInit(bad), builtIn);
        EXPECT_EQ(log.errorCount(), 1u);
        EXPECT_TRUE(log.contains("KC_TEXTURE_KEY"));
        // The value itself never reaches the log.
        EXPECT_FALSE(log.contains("00112233"));
    }
}

TEST_F(KivoExtensionHelperTest, TheContextSetsTheKeyAndTheFonts) {
    deviceLanguage("en");
    ScopedEnv env("KC_TEXTURE_KEY", nullptr);
    // One call has to do both set-ups; neither is run separately in this test.
    KivoExtensionHelper::getInstance()->initContext();
    EXPECT_TRUE(engine::TextureCache::getInstance().hasEncryptionKey());
    EXPECT_TRUE(fonts().usesBitmapFonts());
    EXPECT_EQ(fonts().choose("Thonburi-Bold", 15).font, "fonts/font_times.fnt");
}

namespace {

// A class derived from a text class is not text itself.
class CaptionText : public engine::Text {};

}  // namespace

TEST(KivoNodeFilterTest, TextsAreTheEightExactTextClasses) {
    struct Case {
        engine::Node* node;
        bool text;
    };
    // Made with new because the class has no create() of its own; autorelease() hands the
    // reference to the pool, so the test does not delete it.
    auto* caption = new CaptionText();
    caption->autorelease();
    // The caption is the telling row: it derives from engine::Text yet must give false, so a check
    // by dynamic_cast would fail here.
    const Case cases[] = {
        {engine::Label::create(), true},
        {engine::VectorFontLabel::create("a", "fonts/a.ttf", 12), true},
        {engine::BitmapFontLabel::create("a", "font_arial"), true},
        {engine::CharMapLabel::create("1", "digits.png", 10, 10, '0'), true},
        {engine::Text::create(), true},
        {engine::AtlasText::create(), true},
        {engine::BitmapFontText::create(), true},
        {engine::TextField::create(), true},
        {caption, false},
        {engine::Node::create(), false},
        {engine::Sprite::create(), false},
        {engine::Button::create(), false},
        {engine::Layout::create(), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(textFilterFunc(c.node), c.text) << engine::typeName(c.node);
        // The two filters must be exact opposites, so that a node passes one of them and never
        // both.
        EXPECT_EQ(notTextFilterFunc(c.node), !c.text) << engine::typeName(c.node);
    }
}

TEST(KivoNodeFilterTest, TheListHoldsNonTextThenText) {
    // Bound by reference so that the address check below can show that later calls return the same
    // list.
    std::vector<engine::NodeFilter>& filters = KivoExtensionHelper::getInstance()->getNodeFilterFuncs();
    ASSERT_EQ(filters.size(), 2u);
    EXPECT_EQ(&KivoExtensionHelper::getInstance()->getNodeFilterFuncs(), &filters);
    // Still two entries after repeated calls, so the list is filled once and not appended to on
    // each call.
    EXPECT_EQ(KivoExtensionHelper::getInstance()->getNodeFilterFuncs().size(), 2u);
    engine::Node* plain = engine::Node::create();
    engine::Text* text = engine::Text::create();
    // Position carries the meaning: index 0 accepts non-text nodes and index 1 accepts text nodes,
    // so the order must not change.
    EXPECT_TRUE(filters[0](plain));
    EXPECT_FALSE(filters[0](text));
    EXPECT_FALSE(filters[1](plain));
    EXPECT_TRUE(filters[1](text));
}
