/*
 * Checks how JSON layout text becomes a tree of WidgetDesc records, and how faulty text is
 * refused. load reads a file found through the search paths, returns null on failure and logs the
 * reason; parse takes the text directly and hands the reason back through a string; readRootSize
 * fetches only the size of the root. Reasons start with the file name and, for schema faults, go
 * on with the path of the field, such as children[0].text. The good cases rest on a fixture file,
 * the faulty ones mostly on documents written inline.
 */
#include "ui/LayoutDocument.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "LogCapture.h"
#include "platform/FileUtils.h"

using engine::BarDirection;
using engine::ClippingType;
using engine::HAlign;
using engine::ImageRef;
using engine::LayoutColor;
using engine::LayoutDocument;
using engine::PositionType;
using engine::Rect;
using engine::ScrollDirection;
using engine::Size;
using engine::Vec2;
using engine::VAlign;
using engine::WidgetDesc;
using engine::WidgetKind;

namespace {

class LayoutDocumentTest : public ::testing::Test {
protected:
    // Relative names such as "ui/new/every_kind.csb" are looked up below the fixtures folder.
    // FileUtils is one shared instance, so the paths are set again before each test and do not
    // depend on what ran earlier.
    void SetUp() override { engine::FileUtils::getInstance().setSearchPaths({KC_TEST_FIXTURES}); }

    // Throws when the name is absent, since a reference cannot be null; gtest reports the
    // exception as a failure of that test alone. The search reaches below the direct children. The
    // result points into the tree, so the root has to outlive it.
    static const WidgetDesc& child(const WidgetDesc& root, const std::string& name) {
        const WidgetDesc* found = root.findByName(name);
        if (!found) throw std::runtime_error("no widget " + name);
        return *found;
    }
};

// Compares the source as well as the path, because the same name may mean a frame or a file.
bool sameImage(const ImageRef& ref, ImageRef::Source source, const std::string& path) {
    return ref.source == source && ref.path == path;
}

}  // namespace

TEST_F(LayoutDocumentTest, ReadsEveryKindWithItsFieldsAndDefaults) {
    const auto root = LayoutDocument::load(LayoutDocument::fileNameFor("new/every_kind"));
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->kind, WidgetKind::Layout);
    EXPECT_EQ(root->tag, 7);
    EXPECT_EQ(root->size, Size(640, 960));
    // The root counts too: it and the thirteen widgets looked up by name below make 14.
    EXPECT_EQ(root->count(), 14u);
    EXPECT_EQ(root->background.type, engine::BackgroundType::Solid);
    EXPECT_EQ(root->background.color, (LayoutColor{10, 20, 30, 255}));
    EXPECT_EQ(root->background.opacity, 200);
    EXPECT_FALSE(root->clipping);

    const WidgetDesc& marker = child(*root, "marker");
    EXPECT_EQ(marker.kind, WidgetKind::Node);
    EXPECT_EQ(marker.tag, -1);
    EXPECT_EQ(marker.anchor, Vec2(0, 0));
    // One expectation covers several flags here and further down: with && the plain ones must be
    // true and the negated ones false, and EXPECT_FALSE over || demands that none is set.
    EXPECT_TRUE(marker.visible && marker.enabled && marker.bright && !marker.touchEnabled);

    const WidgetDesc& panel = child(*root, "Panel_1");
    EXPECT_TRUE(panel.clipping);
    EXPECT_EQ(panel.clippingType, ClippingType::Scissor);
    EXPECT_EQ(panel.positionType, PositionType::Percent);
    // Held as fractions, unlike the percent of a loading bar or slider, which runs from 0 to 100.
    EXPECT_EQ(panel.percentPosition, Vec2(0.5f, 0.25f));
    EXPECT_EQ(panel.percentSize, Vec2(1, 0.5f));
    ASSERT_EQ(panel.children.size(), 2u);

    const WidgetDesc& button = child(*root, "Button_close");
    EXPECT_EQ(button.tag, 3);
    EXPECT_EQ(button.anchor, Vec2(0.5f, 0.5f));
    EXPECT_TRUE(button.touchEnabled);
    // The source is chosen for each state separately: this button takes two pictures from frames
    // and one from a file.
    EXPECT_TRUE(sameImage(button.normal, ImageRef::Source::Frame, "close.png"));
    EXPECT_TRUE(sameImage(button.pressed, ImageRef::Source::Frame, "close_down.png"));
    EXPECT_TRUE(sameImage(button.disabled, ImageRef::Source::File, "ui/close_grey.png"));
    EXPECT_TRUE(button.scale9 && button.pressedAction);
    EXPECT_EQ(button.capInsets, Rect(5, 5, 50, 50));
    EXPECT_FLOAT_EQ(button.zoomScale, 0.05f);
    // Stops the test here if there is no title, as the fields below would then say nothing about
    // the document.
    ASSERT_TRUE(button.hasTitle);
    EXPECT_EQ(button.title.text, "Close");
    EXPECT_EQ(button.title.font, "Thonburi");
    EXPECT_EQ(button.title.fontSize, 22);
    EXPECT_EQ(button.title.color, (LayoutColor{255, 0, 0, 255}));

    const WidgetDesc& title = child(*root, "Label_title");
    EXPECT_EQ(title.text.text, "Hello");
    EXPECT_EQ(title.text.font, "Thonburi-Bold");
    EXPECT_EQ(title.text.fontSize, 24);
    // The colour of the letters is kept apart from the widget's own colour and opacity, checked
    // further down with other numbers so that a mix-up would show.
    EXPECT_EQ(title.text.color, (LayoutColor{1, 2, 3, 4}));
    EXPECT_EQ(title.text.hAlign, HAlign::Center);
    EXPECT_EQ(title.text.vAlign, VAlign::Bottom);
    EXPECT_EQ(title.text.area, Size(300, 0));
    EXPECT_TRUE(title.text.lineBreakWithoutSpaces);
    EXPECT_FALSE(title.visible);
    EXPECT_EQ(title.anchor, Vec2(0, 1));
    EXPECT_EQ(title.opacity, 128);
    EXPECT_EQ(title.color, (LayoutColor{200, 100, 50, 255}));
    EXPECT_EQ(title.zOrder, 4);
    EXPECT_EQ(title.scale, Vec2(2, 0.5f));
    EXPECT_EQ(title.rotation, 90);
    EXPECT_TRUE(title.flipX && !title.flipY);

    const WidgetDesc& field = child(*root, "TextField_name");
    EXPECT_EQ(field.placeholder, "Your name");
    EXPECT_EQ(field.placeholderColor, (LayoutColor{9, 9, 9, 255}));
    EXPECT_EQ(field.maxLength, 16);
    EXPECT_TRUE(field.password);
    EXPECT_EQ(field.passwordChar, "#");
    EXPECT_EQ(field.text.fontSize, 20);  // default

    const WidgetDesc& icon = child(*root, "Image_icon");
    EXPECT_TRUE(sameImage(icon.image, ImageRef::Source::File, "image/icon.png"));
    EXPECT_EQ(icon.capInsets, Rect(1, 2, 3, 4));

    const WidgetDesc& bar = child(*root, "LoadingBar_1");
    EXPECT_FLOAT_EQ(bar.percent, 42.5f);
    EXPECT_EQ(bar.barDirection, BarDirection::Right);

    const WidgetDesc& slider = child(*root, "Slider_1");
    EXPECT_TRUE(sameImage(slider.progressBar, ImageRef::Source::Frame, "fill.png"));
    EXPECT_TRUE(sameImage(slider.ballPressed, ImageRef::Source::Frame, "ball_down.png"));
    // A picture the document leaves out becomes an empty reference and is not a fault.
    EXPECT_TRUE(slider.ballDisabled.empty());
    EXPECT_EQ(slider.percent, 30);
    EXPECT_FALSE(slider.enabled || slider.bright);

    const WidgetDesc& scroll = child(*root, "ScrollView_1");
    EXPECT_EQ(scroll.direction, ScrollDirection::Horizontal);
    EXPECT_EQ(scroll.innerSize, Size(1200, 300));
    EXPECT_TRUE(scroll.bounce && scroll.clipping);
    EXPECT_FALSE(scroll.inertia || scroll.touchEnabled || scroll.swallowTouches || scroll.propagateTouches);

    const WidgetDesc& list = child(*root, "ListView_1");
    EXPECT_EQ(list.direction, ScrollDirection::Vertical);
    EXPECT_EQ(list.innerSize, Size(200, 300));  // the widget's own when not given
    EXPECT_EQ(list.itemMargin, 6);

    const WidgetDesc& pages = child(*root, "PageView_1");
    EXPECT_EQ(pages.direction, ScrollDirection::Vertical);
    EXPECT_TRUE(pages.clipping && pages.touchEnabled);

    const WidgetDesc& digits = child(*root, "BitmapFontLabel_1");
    EXPECT_EQ(digits.text.text, "123");
    EXPECT_EQ(digits.text.font, "fonts/recharge_num.fnt");

    const WidgetDesc& atlas = child(*root, "AtlasLabel_1");
    EXPECT_EQ(atlas.charMap, "ui/digits.png");
    EXPECT_EQ(atlas.itemSize, Size(14, 20));
    EXPECT_EQ(atlas.startChar, "0");
}

// The size is written only on success. The variable still holds 640 x 960 from the first call, so
// a failing call that cleared it would be noticed.
TEST_F(LayoutDocumentTest, TheRootSizeIsReadableWithoutBuildingAnything) {
    Size size;
    ASSERT_TRUE(LayoutDocument::readRootSize("ui/new/every_kind.csb", size));
    EXPECT_EQ(size, Size(640, 960));
    LogCapture log;
    EXPECT_FALSE(LayoutDocument::readRootSize("ui/new/absent.csb", size));
    EXPECT_EQ(size, Size(640, 960));  // left alone
}

// A bare name gains "ui/" in front and ".csb" behind, while a name that already ends in ".csb"
// comes back unchanged, even outside "ui/". The extension says nothing about the format: the
// content is JSON.
TEST_F(LayoutDocumentTest, NamesMapToCompiledLayoutFiles) {
    EXPECT_EQ(LayoutDocument::fileNameFor("new/loading_1"), "ui/new/loading_1.csb");
    EXPECT_EQ(LayoutDocument::fileNameFor("ui/new/loading_1.csb"), "ui/new/loading_1.csb");
    EXPECT_EQ(LayoutDocument::fileNameFor("csb/gold_01.csb"), "csb/gold_01.csb");
}

TEST_F(LayoutDocumentTest, AMissingLayoutGivesNullAndALogLine) {
    LogCapture log;
    EXPECT_EQ(LayoutDocument::load("ui/new/absent.csb"), nullptr);
    // Comparing the whole list also proves that nothing else was logged. The folder is tried
    // afterwards, so its own output is not part of this check.
    EXPECT_EQ(log.lines(), std::vector<std::string>{"LayoutDocument: cannot find ui/new/absent.csb"});
    EXPECT_EQ(LayoutDocument::load("ui/new"), nullptr);  // a folder
}

TEST_F(LayoutDocumentTest, ARefusedFileIsLoggedWithItsNameAndFieldPath) {
    // An absolute path outside the search paths; the log repeats it exactly as it was passed in.
    const std::string file = engine::FileUtils::getInstance().getWritablePath() + "bad.csb";
    ASSERT_TRUE(engine::FileUtils::getInstance().writeStringToFile(
        R"({"kind": "Layout", "name": "r", "size": [1, 1], "children": [{"kind": "Text", "name": "t"}]})", file));
    LogCapture log;
    EXPECT_EQ(LayoutDocument::load(file), nullptr);
    EXPECT_EQ(log.lines(), std::vector<std::string>{"LayoutDocument: " + file + ": children[0].text: missing"});
}

// Each kind of schema fault, on a document under the name "ui/new/foo.csb".
TEST_F(LayoutDocumentTest, SchemaFaultsAreRefusedWithTheFieldPath) {
    // The message is what follows the file name, which the loop puts in front.
    struct Case {
        std::string document;
        std::string message;
    };
    // A valid root around one child.
    auto withChild = [](const std::string& child) {
        // The child under test comes third, after two valid nodes, so its path must read
        // children[2]; a reader that always reported index 0 would fail. The two nodes also show
        // that only the root has to give a size.
        return R"({"kind": "Layout", "name": "root", "size": [640, 960], "children": [{"kind": "Node", "name": "a"}, )"
               R"({"kind": "Node", "name": "b"}, )" +
               child + "]}";
    };
    // The first rows fail before any widget is read. In the second the object fills offsets 0 to
    // 44 and a space sits at 45, so the stray "x" is reported at 46. The later rows take values
    // just past a range, such as opacity 256 or percent 101, and fields in the wrong place:
    // "percent" belongs to other kinds but is refused on a Text, a misspelt name is refused and
    // not skipped, and a repeated key is a fault although JSON parsers commonly let it pass.
    const std::vector<Case> cases = {
        {"", "not JSON (offset 0: The document is empty.)"},
        {R"({"kind": "Node", "name": "r", "size": [1, 1]} x)",
         "not JSON (offset 46: The document root must not be followed by other values.)"},
        {"[1, 2]", "(root): expected a widget object"},
        {R"({"name": "r", "size": [1, 1]})", "kind: missing"},
        {R"({"kind": "Node", "size": [1, 1]})", "name: missing"},
        {R"({"kind": "Node", "name": "r"})", "size: missing"},
        {R"({"kind": "Widget", "name": "r", "size": [1, 1]})", "kind: unknown widget kind \"Widget\""},
        {R"({"kind": 3, "name": "r", "size": [1, 1]})", "kind: expected a string"},
        {withChild(R"({"kind": "Node", "name": "c", "size": [10]})"), "children[2].size: expected [w, h] (not below 0)"},
        {withChild(R"({"kind": "Node", "name": "c", "size": [10, -1]})"),
         "children[2].size: expected [w, h] (not below 0)"},
        {withChild(R"({"kind": "Node", "name": "c", "position": [0, "1"]})"), "children[2].position: expected [x, y]"},
        {withChild(R"({"kind": "Node", "name": "c", "tag": 1.5})"), "children[2].tag: expected an integer"},
        {withChild(R"({"kind": "Node", "name": "c", "visible": 1})"), "children[2].visible: expected true or false"},
        {withChild(R"({"kind": "Node", "name": "c", "opacity": 256})"),
         "children[2].opacity: expected an integer from 0 to 255"},
        {withChild(R"({"kind": "Node", "name": "c", "color": [1, 2]})"),
         "children[2].color: expected [r, g, b] or [r, g, b, a] with whole numbers from 0 to 255"},
        {withChild(R"({"kind": "Node", "name": "c", "positionType": "relative"})"),
         "children[2].positionType: expected one of \"absolute\", \"percent\""},
        {withChild(R"({"kind": "Node", "name": "c", "colour": [1, 2, 3]})"), "children[2].colour: not a field of Node"},
        {withChild(R"({"kind": "Text", "name": "c", "text": "x", "percent": 5})"),
         "children[2].percent: not a field of Text"},
        {withChild(R"({"kind": "Node", "name": "c", "name": "d"})"), "children[2].name: given twice"},
        {withChild(R"({"kind": "LoadingBar", "name": "c", "percent": 101})"),
         "children[2].percent: expected a number from 0 to 100"},
        {withChild(R"({"kind": "ImageView", "name": "c", "image": "x.png"})"),
         "children[2].image: expected {\"frame\": name} or {\"file\": path}"},
        {withChild(R"({"kind": "ImageView", "name": "c", "image": {"frame": "a", "file": "b"}})"),
         "children[2].image: expected {\"frame\": name} or {\"file\": path}"},
        {withChild(R"({"kind": "ImageView", "name": "c", "image": {"frame": ""}})"),
         "children[2].image.frame: expected a name that is not empty"},
        {withChild(R"({"kind": "Button", "name": "c", "images": {"normal": {"frame": "n"}, "hover": {"frame": "h"}}})"),
         "children[2].images.hover: not a field of a button's images"},
        {withChild(R"({"kind": "Button", "name": "c", "title": {"font": "Arial"}})"), "children[2].title.text: missing"},
        {withChild(R"({"kind": "AtlasText", "name": "c", "text": "1", "charMap": "m.png", "itemSize": [1, 1], "startChar": "01"})"),
         "children[2].startChar: expected one character"},
        {withChild(R"({"kind": "PageView", "name": "c", "direction": "both"})"),
         "children[2].direction: expected one of \"horizontal\", \"vertical\""},
        {withChild(R"({"kind": "Layout", "name": "c", "children": [{"kind": "Node", "name": "d", "anchor": {}}]})"),
         "children[2].children[0].anchor: expected [x, y]"},
        {withChild(R"({"kind": "Layout", "name": "c", "children": {}})"), "children[2].children: expected an array of widgets"},
        {withChild(R"("Node")"), "children[2]: expected a widget object"},
    };
    for (const Case& c : cases) {
        // Adds the document to any failure in this round, since the rows share the same two
        // expectations.
        SCOPED_TRACE(c.document);
        std::string error;
        // The name serves the message only; no such file has to exist.
        EXPECT_EQ(LayoutDocument::parse(c.document, "ui/new/foo.csb", &error), nullptr);
        EXPECT_EQ(error, "ui/new/foo.csb: " + c.message);
    }
}

TEST_F(LayoutDocumentTest, TreesDeeperThanTheLimitAreRefused) {
    // Puts a chain of nodes below a root that is not counted in depth: nested(2) is the root, a
    // node in it and a node in that one, whose children array is empty. The brackets are gathered
    // in two strings so that they close in matching number.
    auto nested = [](int depth) {
        std::string open, close;
        for (int i = 0; i < depth; ++i) {
            open += R"({"kind": "Node", "name": "n", "children": [)";
            close += "]}";
        }
        return R"({"kind": "Node", "name": "root", "size": [1, 1], "children": [)" + open + close + "]}";
    };
    std::string error;
    // Exactly the limit still passes and one level more is refused, which pins the edge: 64 nodes
    // below the root are accepted, 65 are not.
    EXPECT_NE(LayoutDocument::parse(nested(LayoutDocument::kMaxDepth), "deep.csb", &error), nullptr) << error;
    EXPECT_EQ(LayoutDocument::parse(nested(LayoutDocument::kMaxDepth + 1), "deep.csb", &error), nullptr);
    EXPECT_NE(error.find("widgets nested deeper than 64"), std::string::npos) << error;
    // Deep JSON that is no widget tree is refused without exhausting the stack.
    EXPECT_EQ(LayoutDocument::parse(std::string(200000, '[') + std::string(200000, ']'), "deep.csb", &error), nullptr);
    // The complaint is about the type of the root and not about bad JSON, so the brackets were
    // read to the end as valid JSON before the array was turned down.
    EXPECT_EQ(error, "deep.csb: (root): expected a widget object");
}
