// The announcement box: a text that fits leaves the box its own height and
// not scrollable; a taller text grows the box, its panel and the scroll
// content by the extra height and scrolls with bounce; the layout is read
// once; a layout without its text or panel shows nothing.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "StageFixture.h"
#include "View/NewAlliance/News/AllianceNewsAnnouncementScrollLayer.h"
#include "View/ScrollLayer.h"
#include "Constants/ui/ui.h"
#include "platform/FileUtils.h"
#include "ui/ScrollView.h"
#include "ui/Text.h"
#include "ui/Widget.h"

namespace {

// Both borders are handed to updateLayer and read back unchanged through the getters. The scroll
// view's y is expected to equal kBottom.
constexpr float kTop = 87.5f;
constexpr float kBottom = 938.5f;
// extraOf wraps its probe at this same width and subtracts kBoxHeight, so the expected heights
// hold only while lay and extraOf share both constants.
constexpr float kBoxWidth = 550;
constexpr float kBoxHeight = 110;

class AnnouncementBoxTest : public StageTest {
protected:
    // The asset path is set before a test calls made() or lay(), so the layout they need can be
    // found there.
    void SetUp() override {
        StageTest::SetUp();
        engine::FileUtils::getInstance().setSearchPaths({std::string(KC_TEST_FIXTURES) + "/../../../assets/"});
    }
    // Adds the layer to the running scene before calling onShow by hand. Null means create failed,
    // so callers assert on the result before using it.
    AllianceNewsAnnouncementScrollLayer* made() {
        AllianceNewsAnnouncementScrollLayer* layer = AllianceNewsAnnouncementScrollLayer::create();
        if (layer == nullptr) return nullptr;
        scene->addChild(layer);
        layer->setVisible(true);
        layer->setTouchChainEnabled(true);
        layer->onShow();
        return layer;
    }
    // Only the text varies between calls. The offset's 25 comes back as the x position of the box.
    static void lay(AllianceNewsAnnouncementScrollLayer* layer, const std::string& text) {
        layer->updateLayer(text, kTop, kBottom, kBoxWidth, kBoxHeight, engine::Vec2(25, 0),
                           engine::Color4B(255, 255, 255, 255));
    }
    // The marker keeps a missing label apart from an empty one, which matters because one case
    // expects the empty string.
    static std::string textOf(engine::Widget* box) {
        engine::Text* text = ui_get_child_text(box, "Label_6");
        return text != nullptr ? text->getString() : std::string("<missing>");
    }
    // How much higher than the box the text renders.
    static float extraOf(const std::string& text) {
        engine::Text* probe = engine::Text::create(text, "", 20);
        // Height 0 leaves the text free to grow downwards while it wraps at 550. A rendered height
        // of 150 gives an extra of 40; one of 80 gives 0, since the result is never negative.
        probe->setTextAreaSize(engine::Size(kBoxWidth, 0));
        probe->setLineBreakWithoutSpaces(false);
        return std::max(0.0f, probe->getVirtualRendererSize().height - kBoxHeight);
    }
};

// All the cases run on one layer in this order. The short text after the tall one proves that the
// box shrinks back and that bounce is switched off again.
TEST_F(AnnouncementBoxTest, TheContentFollowsTheTextAndOnlyATallTextScrolls) {
    AllianceNewsAnnouncementScrollLayer* layer = made();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getLocalZOrder(), 500);
    std::string tall;
    for (int i = 0; i < 60; ++i) tall += "word" + std::to_string(i) + " ";
    const struct {
        const char* label;
        std::string text;
        bool scrolls;
    } cases[] = {
        {"empty", "", false},
        {"a short text", "Meet at dawn.", false},
        {"a tall text", tall, true},
        {"short again", "Done.", false},
    };
    engine::Widget* firstBox = nullptr;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        lay(layer, c.text);
        engine::Widget* box = layer->getTextBox();
        ASSERT_NE(box, nullptr);
        if (firstBox == nullptr) firstBox = box;
        // Read once, reused after.
        EXPECT_EQ(box, firstBox);
        const float extra = extraOf(c.text);
        // Checks the table against the measured text: should the sixty words ever fit into 110,
        // the tall case fails here instead of passing without testing any scrolling.
        EXPECT_EQ(extra > 0, c.scrolls);
        const float height = kBoxHeight + extra;
        EXPECT_FLOAT_EQ(box->getContentSize().height, height);
        EXPECT_FLOAT_EQ(ui_get_child_widget(box, "Panel_1")->getContentSize().height, height);
        EXPECT_EQ(textOf(box), c.text);
        engine::ScrollView* scroll = layer->getScrollView();
        EXPECT_EQ(scroll->isBounceEnabled(), c.scrolls);
        EXPECT_FLOAT_EQ(scroll->getInnerContainerSize().height, height);
        EXPECT_FLOAT_EQ(layer->getContainer()->getContentSize().height, height);
        // The visible window keeps its 110 while the content inside it grows; that difference is
        // what there is to scroll.
        EXPECT_FLOAT_EQ(scroll->getContentSize().height, kBoxHeight);
        EXPECT_FLOAT_EQ(scroll->getPositionY(), kBottom);
        EXPECT_FLOAT_EQ(layer->getTopBorder(), kTop);
        EXPECT_FLOAT_EQ(layer->getBottomBorder(), kBottom);
        EXPECT_FLOAT_EQ(box->getPositionX(), 25);
    }
    EXPECT_FALSE(layer->onClick(nullptr));
}

TEST_F(AnnouncementBoxTest, ALayoutWithoutItsTextOrPanelShowsNothing) {
    // The process id keeps test runs at the same time out of each other's folder.
    const std::string root = ::testing::TempDir() + "announcement." + std::to_string(getpid()) + "/";
    ASSERT_TRUE(engine::FileUtils::getInstance().createDirectory(root + "ui/new"));
    {
        // The inner block closes the stream, so the layout is completely on disk before the layer
        // reads it. It has Label_6 but no Panel_1.
        std::ofstream layout(root + "ui/new/league_main_09_administrate09_1.csb");
        layout << R"({"kind": "Layout", "name": "root", "size": [550, 110], "children": [)"
               << R"({"kind": "Text", "name": "Label_6", "text": "untouched"}]})" << "\n";
    }
    engine::FileUtils::getInstance().setSearchPaths({root});
    AllianceNewsAnnouncementScrollLayer* layer = made();
    ASSERT_NE(layer, nullptr);
    lay(layer, "Hello");
    // The box itself loads, yet its label keeps the text from the layout: without the panel,
    // "Hello" is not written. The borders and the scroll view are still set.
    ASSERT_NE(layer->getTextBox(), nullptr);
    EXPECT_EQ(textOf(layer->getTextBox()), "untouched");
    EXPECT_FLOAT_EQ(layer->getTopBorder(), kTop);
    EXPECT_FLOAT_EQ(layer->getBottomBorder(), kBottom);
    EXPECT_FLOAT_EQ(layer->getScrollView()->getPositionY(), kBottom);
    EXPECT_FLOAT_EQ(layer->getScrollView()->getContentSize().height, kBoxHeight);
    std::filesystem::remove_all(root);
}

}  // namespace
