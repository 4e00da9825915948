/*
 * Checks how labels measure, wrap, draw and describe their text. Sizes rest on fixed metrics
 * rather than real glyphs, so the expected numbers can be worked out by hand from the font size
 * and the characters. Labels of the four text classes go into a drawing pass of their own, after
 * the rest of the tree, and the choice depends on the exact class. The last test changes one label
 * step by step and compares the quads drawn with the lines the label reports.
 */
#include "2d/Label.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "2d/Sprite.h"
#include "2d/TextNodeKinds.h"
#include "2d/Texture.h"
#include "SpriteStage.h"
#include "core/Renderer.h"
#include "ui/TextFontConfig.h"

using namespace engine;

namespace {

class LabelTest : public SpriteStage {};

// Derived from a text class: not text itself.
class DecoratedLabel : public Label {
public:
    static DecoratedLabel* create() { return createAutoreleased<DecoratedLabel>(); }
};

}  // namespace

// For scalable fonts a character is half the font size wide and a line is the font size plus 6
// high: "hello" at 20 is 5 x 10 by 26. A character map uses its cell size instead, so the longer
// line of "1234\n56" gives 4 x 12 by 2 x 18.
TEST_F(LabelTest, ContentSizeIsTheMeasuredSizeUnderTheFixedMetrics) {
    // Gives the listed bitmap font its native size of 30, hence 3 x 15 by 36 below; a font missing
    // from this table is measured at 20.
    TextFontConfig::getInstance().bmFontSizes = {{"fonts/font_times.fnt", 30.0f}};
    struct Case {
        const char* what;
        Label* label;
        Size size;
    };
    // At 10 a character, "aa bb" just fills the width of 50 and "cc" goes to a second line: 2 x 26
    // = 52.
    Label* wrapped = Label::createWithSystemFont("aa bb cc", "Arial", 20, Size(50, 0));
    Label* noSpaces = Label::createWithSystemFont("abcdefgh", "Arial", 20, Size(30, 0));
    // Set after creation, so the label has to measure again: three characters fit in 30, giving
    // "abc", "def" and "gh", 3 x 26 = 78 high.
    noSpaces->setLineBreakWithoutSpace(true);
    const Case cases[] = {
        {"system font, one line", Label::createWithSystemFont("hello", "Arial", 20), Size(50, 26)},
        {"two lines by newline", Label::createWithSystemFont("ab\nabcd", "Arial", 10), Size(20, 32)},
        {"area width wraps at spaces", wrapped, Size(50, 52)},
        {"area of both dimensions", Label::createWithSystemFont("x", "Arial", 20, Size(80, 40)), Size(80, 40)},
        {"without spaces breaks anywhere", noSpaces, Size(30, 78)},
        {"code points, not bytes", Label::createWithSystemFont("\xC3\xA9t\xC3\xA9", "Arial", 20), Size(30, 26)},
        {"vector font", VectorFontLabel::create("abcd", "fonts/x.ttf", 16), Size(32, 22)},
        {"bitmap font at its native size", BitmapFontLabel::create("abc", "font_times"), Size(45, 36)},
        {"bitmap font not listed: 20", BitmapFontLabel::create("abc", "fonts/other.fnt"), Size(30, 26)},
        {"character map items", CharMapLabel::create("1234\n56", "num.png", 12, 18, '0'), Size(48, 36)},
        {"empty", Label::createWithSystemFont("", "Arial", 20), Size(0, 0)},
    };
    for (const Case& c : cases) {
        ASSERT_NE(c.label, nullptr) << c.what;
        EXPECT_EQ(c.label->getContentSize(), c.size) << c.what;
    }
    // The short name is completed with the folder and the extension, which is also how it finds
    // its entry in the size table above.
    EXPECT_EQ(BitmapFontLabel::create("1", "font_times")->getBMFontFilePath(), "fonts/font_times.fnt");

    Label* label = Label::createWithSystemFont("ab", "Arial", 20);
    label->setString("abcdef");
    EXPECT_EQ(label->getContentSize(), Size(60, 26));
    label->setFontSize(0);  // refused
    EXPECT_EQ(label->getFontSize(), 20);
}

TEST_F(LabelTest, TheFourKindsAreTextByExactClassAndDrawInTheTextPass) {
    EXPECT_TRUE(TextNodeKinds::isText(Label::create()));
    EXPECT_TRUE(TextNodeKinds::isText(VectorFontLabel::create("a", "f.ttf", 10)));
    EXPECT_TRUE(TextNodeKinds::isText(BitmapFontLabel::create("a", "f")));
    EXPECT_TRUE(TextNodeKinds::isText(CharMapLabel::create("1", "m.png", 8, 8, '0')));
    // A subclass test such as dynamic_cast would wrongly accept this one.
    EXPECT_FALSE(TextNodeKinds::isText(DecoratedLabel::create()));

    // A tree: a text over an image, and an image over a text.
    Node* root = Node::create();
    Texture* texture = Texture::createWithSize("t", 16, 16);
    Label* title = Label::createWithSystemFont("title", "Arial", 20);
    title->setName("title");
    Sprite* back = Sprite::createWithTexture(texture);
    back->setName("back");
    // The title sits under the first image, so a plain tree walk would draw it before "decorated"
    // and "icon".
    back->addChild(title);
    Sprite* icon = Sprite::createWithTexture(texture);
    icon->setName("icon");
    DecoratedLabel* decorated = DecoratedLabel::create();
    decorated->setName("decorated");
    decorated->setString("d");
    root->addChild(back);
    root->addChild(decorated);
    root->addChild(icon);

    Renderer renderer;
    renderer.beginFrame();
    // Walks the tree for what is not text and then for text, so the title comes last. The
    // decorated label stays in the first pass, in its tree position.
    root->visitInTwoPasses(&renderer, AffineTransform::identity(), 0);
    std::vector<std::string> order;
    for (const DrawRecord& r : renderer.getDrawRecords()) {
        // The root has no name and is left out of the comparison.
        if (!r.name.empty()) order.push_back(r.name + ":" + drawPassName(r.pass));
    }
    const std::vector<std::string> expected = {"back:" + std::string(drawPassName(DrawPass::NotText)),
                                               "decorated:" + std::string(drawPassName(DrawPass::NotText)),
                                               "icon:" + std::string(drawPassName(DrawPass::NotText)),
                                               "title:" + std::string(drawPassName(DrawPass::Text))};
    EXPECT_EQ(order, expected);
}

TEST_F(LabelTest, TheDumpShowsTheText) {
    Label* label = Label::createWithSystemFont("Gold 100", "Arial", 18);
    const std::string dump = label->dump();
    EXPECT_NE(dump.find("texts=[\"Gold 100\"]"), std::string::npos) << dump;
    // 8 characters x 9 = 72 wide, and 18 + 6 = 24 high.
    EXPECT_NE(dump.find("size=(72,24)"), std::string::npos) << dump;
}

TEST_F(LabelTest, EachDrawShowsTheLinesOfTheTextAndAreaAsTheyAreNow) {
    // The quads drawn follow every change of what breaks the lines, one after another on one label.
    Label* label = Label::createWithSystemFont("aa bb cc", "Arial", 20, Size(50, 0));
    // A new renderer for each call keeps the vertex count to this one draw. The label draws one
    // quad per line that has text, so vertices divided by vertices per quad gives the lines.
    const auto drawnLines = [label] {
        Renderer renderer;
        renderer.beginFrame();
        label->visit(&renderer, AffineTransform::identity(), 0, NodeFilter());
        renderer.render();
        return renderer.getDrawnVertices() / Renderer::kVerticesPerQuad;
    };
    const auto linesNow = [label] {
        std::size_t shown = 0;
        // An empty line takes up height but draws no quad, so it is not counted.
        for (const std::string& line : label->getLines()) shown += line.empty() ? 0 : 1;
        return shown;
    };
    struct Step {
        const char* what;
        void (*change)(Label*);
        std::size_t lines;
    };
    // The steps build on each other, so their order matters. "aa bb cc dd ee ff" is 17 characters:
    // three lines in a width of 50, one in 500 (170 wide), and two at font size 80, where 17 x 40
    // = 680 no longer fits.
    const Step steps[] = {
        {"as made", [](Label*) {}, 2},
        {"drawn again unchanged", [](Label*) {}, 2},
        {"a longer text", [](Label* l) { l->setString("aa bb cc dd ee ff"); }, 3},
        {"a wider area", [](Label* l) { l->setDimensions(500, 0); }, 1},
        {"a larger font", [](Label* l) { l->setFontSize(80); }, 2},
        {"no area", [](Label* l) { l->setDimensions(0, 0); }, 1},
        {"lines of their own", [](Label* l) { l->setString("a\nb\n\nc"); }, 3},
        {"no text", [](Label* l) { l->setString(""); }, 0},
    };
    for (const Step& step : steps) {
        step.change(label);
        // Compared both with the label's own lines and with a fixed number, since stale lines
        // could agree with stale quads.
        EXPECT_EQ(drawnLines(), linesNow()) << step.what;
        EXPECT_EQ(drawnLines(), step.lines) << step.what;
    }
}
