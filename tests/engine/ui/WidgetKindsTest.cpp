/*
 * Checks the widget kinds one by one: how text is measured and picks its font, which classes draw
 * in the text pass, and how lists, percent sizes, columns, bars and sliders compute their numbers.
 * Most tests build widgets outside the scene and read the results straight from the getters. The
 * draw test visits its tree by hand between beginFrame and reading the records, and the slider
 * test needs the scene because it is driven by touches.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "2d/TextNodeKinds.h"
#include "WidgetStage.h"
#include "core/Renderer.h"
#include "ui/AtlasText.h"
#include "ui/BitmapFontText.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/LayoutParameter.h"
#include "ui/ListView.h"
#include "ui/LoadingBar.h"
#include "ui/Slider.h"
#include "ui/Text.h"
#include "ui/TextField.h"

using engine::Layout;
using engine::Size;
using engine::Text;
using engine::Vec2;
using engine::Widget;

namespace {

class WidgetKindsTest : public WidgetStage {};

// Adds nothing to Text but a class of its own, which is enough to fall out of the text pass,
// because that pass goes by exact class and not by inheritance.
class CustomText : public Text {};

TEST_F(WidgetKindsTest, TextIsMeasuredWithTheFixedMetrics) {
    struct Case {
        const char* label;
        std::string text;
        float fontSize;
        Size area;
        bool withoutSpaces;
        Size content;
        Size rendered;
    };
    const Case cases[] = {
        {"one line", "abcd", 20, Size(), false, Size(40, 26), Size(40, 26)},
        {"two lines", "ab\ncdef", 10, Size(), false, Size(20, 32), Size(20, 32)},
        {"wraps at the area width", "aaa bbb ccc", 20, Size(70, 0), false, Size(70, 52), Size(70, 52)},
        {"area wider than the lines", "aa bb", 20, Size(200, 0), false, Size(200, 26), Size(50, 26)},
        {"breaks inside words", "abcdefgh", 20, Size(50, 0), true, Size(50, 52), Size(50, 52)},
        {"code points, not bytes", "日本語", 20, Size(), false, Size(30, 26), Size(30, 26)},
    };
    for (const Case& c : cases) {
        Text* text = Text::create(c.text, "Thonburi", c.fontSize);
        text->setTextAreaSize(c.area);
        text->setLineBreakWithoutSpaces(c.withoutSpaces);
        // The content size takes the area's width when one is given, while the rendered size is
        // that of the longest line: 200 against 50 for "aa bb".
        EXPECT_EQ(text->getContentSize(), c.content) << c.label;
        EXPECT_EQ(text->getRenderedSize(), c.rendered) << c.label;
    }
    // Without the automatic size the text lays out in the content size.
    Text* fixed = Text::create("aaa bbb", "Thonburi", 20);
    // With automatic sizing off the content size is an input: "aaa bbb" needs 70 points, gets 40
    // and wraps, and the size stays 40 x 100.
    fixed->ignoreContentAdaptWithSize(false);
    fixed->setContentSize(Size(40, 100));
    EXPECT_EQ(fixed->getLines(), (std::vector<std::string>{"aaa", "bbb"}));
    EXPECT_EQ(fixed->getContentSize(), Size(40, 100));
}

TEST_F(WidgetKindsTest, TextTakesTheConfiguredFont) {
    engine::TextFontConfig& fonts = engine::TextFontConfig::getInstance();
    fonts.defaultSystemFontName = "Helvetica";
    fonts.systemFontNames["Thonburi"] = "Arial";
    fonts.bmFontLanguages["ar"] = "ar";
    fonts.bmFontNames["Thonburi"] = "fonts/ar.fnt";
    fonts.bmFontSizes["fonts/ar.fnt"] = 24;
    // The requested name has an entry of its own in the system font map, so that entry wins over
    // the default name.
    Text* text = Text::create("x", "Thonburi", 12);
    EXPECT_EQ(text->getFontChoice().font, "Arial");
    fonts.setCurrentLanguageCode("ar");
    // The same text object gives a new answer after the language changes, so the choice is not
    // fixed when the text is created.
    const engine::FontChoice choice = text->getFontChoice();
    EXPECT_TRUE(choice.bitmap);
    EXPECT_EQ(choice.font, "fonts/ar.fnt");
    // The scale is the requested size over the bitmap font's own size: 12 / 24 = 0.5.
    EXPECT_FLOAT_EQ(choice.scale, 0.5f);
}

TEST_F(WidgetKindsTest, TextKindsDrawInTheTextPassByExactClass) {
    addFrame("btn.png", 100, 60);
    Layout* root = Layout::create();
    root->setContentSize(Size(640, 960));
    engine::Button* button = engine::Button::create("btn.png", "", "", engine::TextureResType::Plist);
    button->setName("button");
    button->setTitleText("OK");
    root->addChild(button);
    Text* label = Text::create("label", "", 20);
    label->setName("label");
    root->addChild(label);
    // Created through the template because Text::create would return a plain Text, which does
    // count as text.
    CustomText* custom = engine::createAutoreleased<CustomText>();
    root->addChild(custom);
    custom->setName("custom");
    engine::ImageView* image = engine::ImageView::create();
    image->setName("image");
    root->addChild(image);
    engine::AtlasText* atlas = engine::AtlasText::create("1", "ui/digits.png", 10, 10, "0");
    atlas->setName("atlas");
    root->addChild(atlas);
    engine::BitmapFontText* bitmap = engine::BitmapFontText::create("2", "fonts/num.fnt");
    bitmap->setName("bitmap");
    root->addChild(bitmap);
    engine::TextField* field = engine::TextField::create("type", "", 20);
    field->setName("field");
    root->addChild(field);

    engine::Renderer& renderer = engine::Director::getInstance().getRenderer();
    renderer.beginFrame();
    root->visitInTwoPasses(&renderer, engine::AffineTransform::identity(), 0);
    std::vector<std::string> notText, text;
    // Sorting the records by pass keeps the draw order within each list, so the expected names
    // stand in the order the children were added.
    for (const engine::DrawRecord& record : renderer.getDrawRecords()) {
        (record.pass == engine::DrawPass::Text ? text : notText).push_back(record.name);
    }
    EXPECT_EQ(notText, (std::vector<std::string>{"", "button", "custom", "image"}));
    // The button's title is drawn with the button, in the text pass.
    EXPECT_EQ(text, (std::vector<std::string>{"", "label", "atlas", "bitmap", "field"}));
    EXPECT_FALSE(engine::TextNodeKinds::isText(custom));
}

// A class of its own, because the test registers it and does not take that back; registering
// CustomText instead would upset the draw test, which expects it to stay unregistered.
class LateText : public Text {};

// The answer for a class asked about before it registers changes once it has.
TEST_F(WidgetKindsTest, AClassRegisteredAfterItWasAskedAboutCountsAsText) {
    LateText* late = engine::createAutoreleased<LateText>();
    // The object is autoreleased and has no parent, so the test holds a reference until the
    // release at the end.
    late->retain();
    EXPECT_FALSE(engine::TextNodeKinds::isText(late));
    // The second question covers an answer that might be remembered from the first; registering
    // must replace it.
    EXPECT_FALSE(engine::TextNodeKinds::isText(late));
    engine::TextNodeKinds::registerClass<LateText>();
    EXPECT_TRUE(engine::TextNodeKinds::isText(late));
    EXPECT_TRUE(engine::TextNodeKinds::isText(Text::create("x", "", 12)));
    late->release();
}

TEST_F(WidgetKindsTest, ListViewLinesItsItemsUp) {
    engine::ListView* list = engine::ListView::create();
    list->setContentSize(Size(200, 100));
    list->setItemsMargin(10);
    auto item = [](const char* name, float height) {
        Layout* layout = Layout::create();
        layout->setName(name);
        layout->setContentSize(Size(100, height));
        return layout;
    };
    list->pushBackCustomItem(item("a", 40));
    list->pushBackCustomItem(item("c", 40));
    list->insertCustomItem(item("b", 20), 1);
    ASSERT_EQ(list->getItems().size(), 3u);
    EXPECT_EQ(list->getItem(1)->getName(), "b");
    // Heights 40 + 20 + 40 plus two margins of 10 make 120, more than the 100 of the view, so the
    // container starts at 100 - 120 = -20.
    EXPECT_EQ(list->getInnerContainerSize(), Size(200, 120));
    EXPECT_EQ(list->getInnerContainerPosition(), Vec2(0, -20));  // the top in view
    // Items are placed from the top down: 120 - 40 = 80, then 80 - 10 - 20 = 50, then 50 - 10 - 40
    // = 0. Across, (200 - 100) / 2 = 50.
    EXPECT_EQ(list->getItem(0)->getPosition(), Vec2(50, 80));  // centred across
    EXPECT_EQ(list->getItem(1)->getPosition(), Vec2(50, 50));
    EXPECT_EQ(list->getItem(2)->getPosition(), Vec2(50, 0));

    list->removeItem(0);
    EXPECT_EQ(list->getIndex(list->getItem(0)), 0);
    EXPECT_EQ(list->getItem(0)->getName(), "b");
    // The remaining items need only 20 + 10 + 40 = 70, but the container does not shrink below the
    // view's 100. The items still hang from the top, so "c" stands at 100 - 20 - 10 - 40 = 30.
    EXPECT_EQ(list->getInnerContainerSize(), Size(200, 100));
    EXPECT_EQ(list->getItem(1)->getPosition(), Vec2(50, 30));
    list->getItem(0)->removeFromParent();  // behind the list's back
    // Removing an item through the node leaves the list to find out; refreshView brings its items
    // back in line with the children.
    list->refreshView();
    ASSERT_EQ(list->getItems().size(), 1u);
    EXPECT_EQ(list->getItem(0)->getName(), "c");
    list->removeAllItems();
    EXPECT_TRUE(list->getItems().empty());
    EXPECT_EQ(list->getItem(0), nullptr);
}

TEST_F(WidgetKindsTest, PercentPlacesAndColumnsFollowTheParent) {
    Layout* parent = Layout::create();
    parent->setContentSize(Size(200, 100));
    Widget* child = Widget::create();
    child->setSizeType(engine::SizeType::Percent);
    child->setSizePercent(Vec2(0.5f, 0.25f));
    child->setPositionType(engine::PositionType::Percent);
    child->setPositionPercent(Vec2(0.5f, 1));
    parent->addChild(child);
    EXPECT_EQ(child->getContentSize(), Size(100, 25));
    EXPECT_EQ(child->getPosition(), Vec2(100, 100));
    // Percent values are applied again whenever the parent's size changes, with no call on the
    // child: half of 400 is 200, a quarter of 200 is 50.
    parent->setContentSize(Size(400, 200));
    EXPECT_EQ(child->getContentSize(), Size(200, 50));
    EXPECT_EQ(child->getPosition(), Vec2(200, 200));

    Layout* column = Layout::create();
    column->setContentSize(Size(100, 100));
    column->setLayoutType(Layout::Type::Vertical);
    for (int i = 0; i < 2; ++i) {
        Widget* row = Widget::create();
        row->setContentSize(Size(50, 30));
        auto* parameter = engine::LinearLayoutParameter::create();
        parameter->setMargin(engine::Margin(5, 10, 0, 0));
        parameter->setGravity(engine::LinearLayoutParameter::Gravity::Left);
        row->setLayoutParameter(parameter);
        column->addChild(row);
    }
    // The margin gives 5 on the left and 10 above each row. From the top of the column, 100 - 10 -
    // 30 = 60, then 60 - 10 - 30 = 20.
    EXPECT_EQ(column->getChildren()[0]->getPosition(), Vec2(5, 60));
    EXPECT_EQ(column->getChildren()[1]->getPosition(), Vec2(5, 20));
}

TEST_F(WidgetKindsTest, BarsAndSliders) {
    engine::LoadingBar* bar = engine::LoadingBar::create();
    bar->ignoreContentAdaptWithSize(false);
    bar->setContentSize(Size(200, 10));
    // Values outside 0 to 100 are pulled to the nearer end: -3 becomes 0 and 180 becomes 100.
    for (const auto& c : {std::pair<float, float>{50, 50}, {-3, 0}, {180, 100}}) {
        bar->setPercent(c.first);
        EXPECT_FLOAT_EQ(bar->getPercent(), c.second) << c.first;
    }
    bar->setPercent(25);
    EXPECT_FLOAT_EQ(bar->getFilledWidth(), 50);

    engine::Slider* slider = engine::Slider::create();
    slider->ignoreContentAdaptWithSize(false);
    slider->setContentSize(Size(200, 20));
    slider->setPosition(Vec2(300, 300));  // 200 to 400 across
    std::vector<int> changes;
    slider->addEventListener([&](engine::Slider* sender, engine::Slider::EventType) {
        changes.push_back(sender->getPercent());
    });
    scene_->addChild(slider);
    press(Vec2(250, 300));
    moveTo(Vec2(350, 300));
    moveTo(Vec2(350, 305));  // the same percent: no call
    moveTo(Vec2(500, 300));  // past the end: 100
    release(Vec2(500, 300));
    // The press alone already sets the value, (250 - 200) / 200 = 25 percent, and the release adds
    // no call because the percent is still 100.
    EXPECT_EQ(changes, (std::vector<int>{25, 75, 100}));
}

}  // namespace
