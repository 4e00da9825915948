#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "2d/SpriteFrame.h"
#include "2d/SpriteFrameCache.h"
#include "2d/Texture.h"
#include "Constants/ui/image.h"
#include "Constants/ui/instanceof.h"
#include "Constants/ui/text.h"
#include "LogCapture.h"
#include "Plugin/Kivo/ImageDownloaderNode.h"
#include "Data/Hero/General.h"
#include "Data/Lord/LordInfo.h"
#include "WidgetFixture.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Layout.h"
#include "ui/Text.h"

namespace {

using engine::Size;

class WidgetTextTest : public WidgetFixture {};

engine::Text* textOf(engine::Widget* root, const std::string& name) {
    return engine::seekWidgetByName<engine::Text>(root, name);
}

TEST_F(WidgetTextTest, TextsByKeyShowLanguageTextsAndArgumentsAsTheyAre) {
    texts("w_greet=Hello {0}, {1}\nw_title=Title\n");
    engine::Widget* root = layout("image_row");
    ASSERT_NE(root, nullptr);
    textOf(root, "Label_name")->setVisible(false);

    game::ui::setText(root, "Label_name", "w_title");
    EXPECT_EQ(textOf(root, "Label_name")->getString(), "Title");
    EXPECT_TRUE(textOf(root, "Label_name")->isVisible());
    // A player's name is never looked up and a "|" in it splits nothing.
    game::ui::setText(root, "Label_name", "w_greet", std::vector<std::string>{"w_title", "a|b"});
    EXPECT_EQ(textOf(root, "Label_name")->getString(), "Hello w_title, a|b");
    game::ui::setRawText(root, "Label_name", "w_title");
    EXPECT_EQ(textOf(root, "Label_name")->getString(), "w_title");
    game::ui::setText(root, "Label_name", 1234567);
    EXPECT_EQ(textOf(root, "Label_name")->getString(), "1,234,567");
}

TEST_F(WidgetTextTest, AMissingChildIsASoftAssertionAndChangesNothing) {
    engine::Widget* root = layout("image_row");
    LogCapture log;
    game::ui::setText(root, "Label_none", "w_title");
    game::ui::setRawText(root, "Image_icon", "not a text");
    game::ui::setButtonText(root, "Button_icon", "w_title");  // a button without a title
    EXPECT_EQ(log.errorCount(), 3u);
    EXPECT_TRUE(log.contains("function:setText"));
    EXPECT_EQ(textOf(root, "Label_name")->getString(), "old");
    game::ui::setText(nullptr, "Label_name", "w_title");  // a null root is no fault
    EXPECT_EQ(log.errorCount(), 3u);
}

TEST_F(WidgetTextTest, MultiLineTextWrapsAndGrowsOnlyTooSmallAncestors) {
    // Size 20: 10 points a character, 26 a line. 8 characters a line at width 80.
    engine::Layout* grand = engine::Layout::create();
    grand->setContentSize(Size(500, 500));
    engine::Layout* parent = engine::Layout::create();
    parent->setContentSize(Size(100, 40));
    engine::Text* text = engine::Text::create("", "", 20);
    text->ignoreContentAdaptWithSize(false);
    text->setContentSize(Size(80, 10));
    grand->addChild(parent);
    parent->addChild(text);
    game::ui::setMultiLineText(text, "aaaa bbbb cccc", true, true);
    EXPECT_EQ(text->getContentSize(), Size(80, 78));
    EXPECT_EQ(parent->getContentSize(), Size(100, 78));
    EXPECT_EQ(grand->getContentSize(), Size(500, 500));
    // Raw off: the key's text is shown.
    texts("w_short=ok\n");
    game::ui::setMultiLineText(text, "w_short", true, false);
    EXPECT_EQ(text->getString(), "ok");
}

TEST_F(WidgetTextTest, NamesSortWithoutCaseUpperCaseFirst) {
    struct Case {
        const char* first;
        const char* second;
        bool before;
    };
    const Case cases[] = {
        {"abc", "abd", true},  {"Bob", "bob", true},    {"bob", "Bob", false}, {"Bobby", "bob", true},
        {"abc", "abcd", true}, {"abcd", "abc", false},  {"apple", "Banana", true}, {"\x80z", "a", true},
        {"abc", "abc", false},
    };
    for (const Case& c : cases) EXPECT_EQ(game::ui::compareNames(c.first, c.second), c.before) << c.first << " " << c.second;
    EXPECT_EQ(game::ui::removeEscapeChars("it\\'s \\\\\\'x"), "it's 'x");
}

TEST_F(WidgetTextTest, DefaultImagesGoByPrefix) {
    const std::pair<const char*, const char*> cases[] = {
        {"icon_gem_12", "icon_gem_0000"},   {"icon_gem_", "icon_material_0000"}, {"hero_3", "icon_material_0000"},
        {"events_7", "events_solo_icon"},   {"vip_rank_2", "vip_rank_0000"},
    };
    for (const auto& c : cases) EXPECT_EQ(game::ui::getDefaultImage(c.first), c.second) << c.first;
}

TEST_F(WidgetTextTest, ImagesShowShippedFramesOrTheDefaultWhileDownloading) {
    engine::Texture* sheet = engine::Texture::createWithSize("sheet.png", 256, 256);
    engine::SpriteFrameCache& frames = engine::SpriteFrameCache::getInstance();
    frames.addSpriteFrame(engine::SpriteFrame::create(sheet, engine::Rect(0, 0, 64, 64)), "icon_item_7.png");
    frames.addSpriteFrame(engine::SpriteFrame::create(sheet, engine::Rect(64, 0, 64, 64)), "icon_item_0000.png");
    engine::Widget* root = layout("image_row");
    auto* view = engine::seekWidgetByName<engine::ImageView>(root, "Image_icon");
    auto* button = engine::seekWidgetByName<engine::Button>(root, "Button_icon");
    view->setVisible(false);

    game::ui::setImage(root, "Image_icon", "icon_item_7");
    EXPECT_TRUE(view->isVisible());
    EXPECT_EQ(view->getImage().describe(), "frame:icon_item_7.png");
    EXPECT_EQ(view->getChildByTag(ImageDownloaderNode::kTag), nullptr);

    // Not shipped: the default now, and a downloader node waits for the file.
    game::ui::setImage(root, "Button_icon", "icon_item_8");
    EXPECT_EQ(button->getNormalImage().describe(), "frame:icon_item_0000.png");
    auto* node = dynamic_cast<ImageDownloaderNode*>(button->getChildByTag(ImageDownloaderNode::kTag));
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->getFileName(), "image/icon_item_8.png");

    // A text child is neither kind and is left alone.
    game::ui::setImage(root, "Label_name", "icon_item_7");
    EXPECT_EQ(root->getChildByName("Label_name")->getChildByTag(ImageDownloaderNode::kTag), nullptr);
    EXPECT_TRUE(instanceof<engine::ImageView>(view));
    EXPECT_FALSE(instanceof<engine::Button>(view));
    EXPECT_EQ(objectof<engine::Button>(button), button);
    EXPECT_EQ(objectof<engine::Button>(nullptr), nullptr);
}

}  // namespace

namespace {

TEST_F(WidgetTextTest, PortraitsShowTheLordOrHeroImageOfTheirNumber) {
    engine::Texture* sheet = engine::Texture::createWithSize("heads.png", 256, 256);
    engine::SpriteFrameCache& frames = engine::SpriteFrameCache::getInstance();
    frames.addSpriteFrame(engine::SpriteFrame::create(sheet, engine::Rect(0, 0, 64, 64)), "lord_3_head.png");
    frames.addSpriteFrame(engine::SpriteFrame::create(sheet, engine::Rect(64, 0, 64, 64)), "player_1.png");
    engine::Widget* root = layout("image_row");
    auto* view = engine::seekWidgetByName<engine::ImageView>(root, "Image_icon");

    game::ui::setHeroHead(root, "Image_icon", 3);
    EXPECT_EQ(view->getImage().describe(), "frame:" + General::getGeneralIcon(3) + ".png");
    // A lord portrait outside the shipped ones shows the first.
    game::ui::setPlayerHead(root, "Image_icon", 1000);
    EXPECT_EQ(view->getImage().describe(), "frame:" + LordInfo::getLordIcon(1000) + ".png");
    EXPECT_EQ(LordInfo::getLordIcon(1000), "player_1");
}

}  // namespace
