/*
 * Builds live widget trees from layout documents and checks them through their getters and their
 * dump. A document passes through the schema checks first and then through rules of the builder,
 * and a failure at either step gives null and a log line that names the file. Most tests share the
 * fixture "widgets/all_kinds", so its texts, sizes and names are tied to the numbers here. The
 * set-up registers two picture frames; other frames the fixture names stay unresolved on purpose
 * of the checks on missing pictures.
 */
#include "ui/LayoutReader.h"

#include <gtest/gtest.h>

#include <string>

#include "LogCapture.h"
#include "WidgetStage.h"
#include "core/TypeName.h"
#include "ui/AtlasText.h"
#include "ui/BitmapFontText.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/ListView.h"
#include "ui/LoadingBar.h"
#include "ui/PageView.h"
#include "ui/ScrollView.h"
#include "ui/Slider.h"
#include "ui/Text.h"
#include "ui/TextField.h"

using engine::Button;
using engine::LayoutReader;
using engine::Size;
using engine::Vec2;
using engine::Widget;

namespace {

class LayoutReaderTest : public WidgetStage {
protected:
    void SetUp() override {
        // The override replaces the base version, so the stage has to be set up by this call
        // before frames are added.
        WidgetStage::SetUp();
        // The sizes come back in the checks: the button shows up as 100 x 60 and the icon as 48 x
        // 32.
        addFrame("btn.png", 100, 60);
        addFrame("icon.png", 48, 32);
    }
};

TEST_F(LayoutReaderTest, BuildsEachKindIntoItsOwnClass) {
    Widget* root = LayoutReader::load("widgets/all_kinds");
    ASSERT_NE(root, nullptr);
    const struct {
        const char* name;
        const char* className;
    } cases[] = {
        {"root", "Layout"},
        {"Panel_clip", "Layout"},
        {"Button_inside", "Button"},
        {"Label_title", "Text"},
        {"TextField_name", "TextField"},
        {"Image_icon", "ImageView"},
        {"LoadingBar_hp", "LoadingBar"},
        {"Slider_volume", "Slider"},
        {"ScrollView_list", "ScrollView"},
        {"Button_row", "Button"},
        {"ListView_items", "ListView"},
        {"Item_2", "Layout"},
        {"PageView_pages", "PageView"},
        {"Page_3", "Layout"},
        {"Label_number", "BitmapFontText"},
        {"Label_atlas", "AtlasText"},
    };
    for (const auto& c : cases) {
        Widget* widget = root->findByName(c.name);
        ASSERT_NE(widget, nullptr) << c.name;
        // Compares the class of the object itself, so a widget built as a mere base class would
        // fail although the lookup by name succeeds.
        EXPECT_EQ(engine::typeName(widget), c.className) << c.name;
    }
    // A plain node is built as one, and searches do not look below it.
    engine::Node* group = root->getChildByName("Node_group");
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(engine::typeName(group), "Node");
    EXPECT_EQ(root->findByName("Label_under_node"), nullptr);
    // The schema's own sample, with percent places, scales and rotations, builds too.
    EXPECT_NE(LayoutReader::load("new/every_kind"), nullptr);
}

TEST_F(LayoutReaderTest, TakesTheDocumentsFields) {
    Widget* root = LayoutReader::load("ui/widgets/all_kinds.csb");
    ASSERT_NE(root, nullptr);

    auto* title = root->findByName<engine::Text>("Label_title");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getString(), "Hello world");
    EXPECT_EQ(title->getColor(), engine::Color3B(200, 100, 50));
    EXPECT_EQ(title->getOpacity(), 128);
    // No size in the document: measured, 11 code points of 10 by a 26-point line.
    EXPECT_EQ(title->getContentSize(), Size(110, 26));

    auto* inside = root->findByName<Button>("Button_inside");
    ASSERT_NE(inside, nullptr);
    EXPECT_EQ(inside->getTag(), 11);
    EXPECT_EQ(inside->getTitleText(), "Go");
    EXPECT_EQ(inside->getTitleColor(), engine::Color3B(255, 0, 0));
    EXPECT_TRUE(inside->getNormalImage().found);
    EXPECT_FALSE(inside->getPressedImage().found);  // no such frame: kept as a record
    EXPECT_EQ(inside->getPressedImage().describe(), "frame:btn_down.png");
    EXPECT_TRUE(inside->getDisabledImage().empty());
    EXPECT_FALSE(root->findByName<Button>("Button_dim")->isBright());
    // A button without a title gets no label at all, so callers must expect null here.
    EXPECT_EQ(root->findByName<Button>("Button_edge")->getTitleRenderer(), nullptr);

    auto* icon = root->findByName<engine::ImageView>("Image_icon");
    // Without a size in the document a widget takes that of its picture or text; a size that is
    // given wins, as with the loading bar below.
    EXPECT_EQ(icon->getContentSize(), Size(48, 32));  // the frame's size
    auto* bar = root->findByName<engine::LoadingBar>("LoadingBar_hp");
    EXPECT_FLOAT_EQ(bar->getPercent(), 40);
    EXPECT_TRUE(bar->getImage().found);
    EXPECT_EQ(bar->getContentSize(), Size(200, 20));  // the document's size wins
    EXPECT_EQ(root->findByName<engine::Slider>("Slider_volume")->getPercent(), 50);

    auto* field = root->findByName<engine::TextField>("TextField_name");
    EXPECT_TRUE(field->isMaxLengthEnabled());
    EXPECT_EQ(field->getMaxLength(), 5);
    EXPECT_EQ(field->getShownText(), "Name");

    auto* scroll = root->findByName<engine::ScrollView>("ScrollView_list");
    EXPECT_EQ(scroll->getInnerContainerSize(), Size(300, 600));
    // The inner container's offset is the view's height less its own: 200 - 600 = -400 brings the
    // upper edges together. An offset of 0 would show the bottom of the content.
    EXPECT_EQ(scroll->getInnerContainerPosition(), Vec2(0, -400));  // at the top
    EXPECT_TRUE(scroll->isBounceEnabled());
    EXPECT_TRUE(scroll->isClippingEnabled());
    // Children of a scroll view are placed in its inner container, so the parent of the row is not
    // the scroll view itself.
    EXPECT_EQ(root->findByName("Button_row")->getParent(), scroll->getInnerContainer());

    auto* list = root->findByName<engine::ListView>("ListView_items");
    ASSERT_EQ(list->getItems().size(), 3u);
    EXPECT_EQ(list->getInnerContainerSize(), Size(200, 128));
    // Items run from the top down: item 0 sits at 88 in a container 128 tall, which leaves 40 for
    // its height, and the last one rests at 0.
    EXPECT_EQ(list->getItem(0)->getPosition(), Vec2(0, 88));
    EXPECT_EQ(list->getItem(2)->getPosition(), Vec2(0, 0));

    auto* pages = root->findByName<engine::PageView>("PageView_pages");
    ASSERT_EQ(pages->getPages().size(), 3u);
    EXPECT_EQ(pages->getPage(1)->getContentSize(), Size(300, 200));
    // A page fills the view and stands at its index times the width, here 1 x 300.
    EXPECT_EQ(pages->getPage(1)->getPosition(), Vec2(300, 0));

    EXPECT_EQ(root->findByName("Label_number")->getContentSize(), Size(30, 26));
    // Two characters, "42", in cells of 14 x 20 side by side.
    EXPECT_EQ(root->findByName("Label_atlas")->getContentSize(), Size(28, 20));
}

TEST_F(LayoutReaderTest, RootSizeIsReadWithoutBuilding) {
    // Taken before the call, so a node that was built and is still alive afterwards would raise
    // the second count.
    const std::size_t nodes = engine::Node::liveNodeCount();
    Size size;
    ASSERT_TRUE(LayoutReader::getRootSize("widgets/all_kinds", size));
    EXPECT_EQ(size, Size(640, 960));
    EXPECT_EQ(engine::Node::liveNodeCount(), nodes);
}

TEST_F(LayoutReaderTest, EachReadIsAFreshTree) {
    Widget* first = LayoutReader::load("widgets/all_kinds");
    Widget* second = LayoutReader::load("widgets/all_kinds");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    // Changes one tree and reads the other, which would catch a cached tree or a label shared
    // between the two.
    first->findByName<engine::Text>("Label_title")->setString("changed");
    EXPECT_EQ(second->findByName<engine::Text>("Label_title")->getString(), "Hello world");
}

TEST_F(LayoutReaderTest, MissingLayoutGivesNullAndOneLogLine) {
    LogCapture log;
    EXPECT_EQ(LayoutReader::load("new/no_such_layout"), nullptr);
    // Guards the access to the first line below. getRootSize is called only later, so anything it
    // logs does not count here.
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find("ui/new/no_such_layout.csb"), std::string::npos);
    Size size(1, 1);
    EXPECT_FALSE(LayoutReader::getRootSize("new/no_such_layout", size));
}

TEST_F(LayoutReaderTest, BadDocumentIsRefusedNamingTheFileAndField) {
    // The first two documents are well formed for the schema and are refused by the builder: the
    // result is a Widget, which a plain Node is not, and a page has to be a panel. The other two
    // already fail while the document is read. The expected texts are parts of a log line, not
    // whole ones.
    const struct {
        const char* document;
        const char* expected;
    } cases[] = {
        {R"({"kind": "Node", "name": "root", "size": [1, 1]})", "in.csb: (root): the root must be a widget"},
        {R"({"kind": "PageView", "name": "p", "size": [10, 10], "children": [{"kind": "Text", "name": "t",
            "text": "x"}]})",
         "in.csb: children[0]: a page of a PageView must be a panel"},
        {R"({"kind": "Layout", "name": "r", "size": [1, 1], "children": [{"kind": "Button", "name": "b",
            "images": {"hover": {"frame": "x.png"}}}]})",
         "in.csb: children[0].images.hover"},
        {"not json", "in.csb: not JSON"},
    };
    for (const auto& c : cases) {
        // A new capture in each round keeps the line of one case from satisfying the next.
        LogCapture log;
        EXPECT_EQ(LayoutReader::loadFromString(c.document, "in.csb"), nullptr) << c.expected;
        EXPECT_TRUE(log.contains(c.expected)) << c.expected;
    }
    // The same refusal by way of a file, where the logged name is the full path made from the
    // short one.
    LogCapture log;
    EXPECT_EQ(LayoutReader::load("widgets/bad_field"), nullptr);
    EXPECT_TRUE(log.contains("ui/widgets/bad_field.csb: children[1].size"));
}

TEST_F(LayoutReaderTest, DumpShowsTextsAndImagesOfEachKind) {
    Widget* root = LayoutReader::load("widgets/all_kinds");
    ASSERT_NE(root, nullptr);
    const std::string dump = root->dump();
    // The lines are searched for inside the dump, so their depth in the tree does not matter.
    // Extra fields follow only where they apply: percent on the loading bar, bright and state on
    // the dimmed button. The picture that was not found is listed all the same.
    const char* expected[] = {
        R"(Button name="Button_inside" tag=11 visible=true pos=(150,100) size=(100,60) z=0 texts=["Go"] images=["frame:btn.png","frame:btn_down.png"])",
        R"(Text name="Label_title" tag=-1 visible=true pos=(320,900) size=(110,26) z=0 texts=["Hello world"])",
        R"(TextField name="TextField_name" tag=-1 visible=true pos=(320,800) size=(300,40) z=0 texts=["Name"])",
        R"(ImageView name="Image_icon" tag=-1 visible=true pos=(100,700) size=(48,32) z=0 images=["frame:icon.png"])",
        R"(LoadingBar name="LoadingBar_hp" tag=-1 visible=true pos=(320,700) size=(200,20) z=0 images=["file:2d/grey.png"] percent=40)",
        R"(Button name="Button_dim" tag=-1 visible=true pos=(500,100) size=(80,50) z=0 bright=false state=disabled)",
        R"(AtlasText name="Label_atlas" tag=-1 visible=true pos=(600,850) size=(28,20) z=0 texts=["42"] images=["file:ui/digits.png"])",
    };
    for (const char* line : expected) EXPECT_NE(dump.find(line), std::string::npos) << line << "\n" << dump;
    // A second tree must dump to the same text, so nothing that differs between two builds, such
    // as an address, may appear in it.
    EXPECT_EQ(dump, LayoutReader::load("widgets/all_kinds")->dump());  // stable
}

}  // namespace
