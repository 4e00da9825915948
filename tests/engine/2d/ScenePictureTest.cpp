/*
 * Draws a scene into a PNG file with writeScenePicture and checks the result by reading pixels
 * back. Most tests build nodes at known places, draw once, and compare colours or the bounds of
 * matching pixels with positions worked out by hand. Others compare whole pictures byte by byte,
 * or check the drawn node count against the scene's text dump. Pixel positions are in scene
 * coordinates, with y counted upwards from the bottom.
 */
#include "2d/ScenePicture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <thread>
#include <unistd.h>

#include "2d/ClipRectNode.h"
#include "2d/ColorLayer.h"
#include "2d/Image.h"
#include "2d/Label.h"
#include "2d/NineSliceSprite.h"
#include "2d/Sprite.h"
#include "2d/SpriteFrameCache.h"
#include "2d/TextMetrics.h"
#include "LogCapture.h"
#include "PictureReader.h"
#include "SpriteStage.h"
#include "ui/Button.h"
#include "ui/CodePoints.h"
#include "ui/Layout.h"
#include "ui/LoadingBar.h"
#include "ui/Slider.h"
#include "ui/Text.h"
#include "ui/ZoomScrollView.h"

using namespace engine;

namespace {

using picture_reader::PictureReader;
using picture_reader::Rgb;

class ScenePictureTest : public SpriteStage {
protected:
    // Tests that wrote no picture have nothing to remove, and the failed call is ignored. Removing
    // the file also lets a later test in this process check that none was written.
    void TearDown() override { std::remove(path.c_str()); }
    // The scene drawn and read back; not valid when it could not be.
    PictureReader draw() const { return writeScenePicture(scene, path).written ? PictureReader(path) : PictureReader(); }
    // One name per process: test programs run side by side.
    const std::string path = ::testing::TempDir() + "scene_picture_test." + std::to_string(getpid()) + ".png";
};

// The nodes of a dump that are drawn: lines not under an invisible one.
std::size_t visibleNodesOfDump(const std::string& dump) {
    std::istringstream lines(dump);
    std::string line;
    std::size_t count = 0;
    // Holds the indentation of the invisible node whose subtree is being skipped; npos means that
    // none is.
    std::size_t hiddenDepth = std::string::npos;
    while (std::getline(lines, line)) {
        // The dump indents a child deeper than its parent, so the count of leading spaces tells
        // where a subtree ends. After an invisible node at 2 spaces, lines at 4 or more are
        // skipped, and the next line at 2 or fewer is looked at again.
        const std::size_t depth = line.find_first_not_of(' ');
        if (hiddenDepth != std::string::npos && depth > hiddenDepth) continue;
        // This line lies outside the hidden subtree, but it may be invisible itself, so it goes
        // through the check below.
        hiddenDepth = std::string::npos;
        if (line.find(" visible=false") != std::string::npos) {
            hiddenDepth = depth;
            continue;
        }
        ++count;
    }
    return count;
}

bool near(const Rgb& a, const Rgb& b, int by) {
    // The limit holds for each channel by itself and includes its end: with 8, a channel may
    // differ by 8 but not by 9.
    return std::abs(a.r - b.r) <= by && std::abs(a.g - b.g) <= by && std::abs(a.b - b.b) <= by;
}

// The picture's ground where nothing is drawn.
const Rgb kGround{20, 20, 26};

// A widget placed by its lower-left corner, at its own size or at one given.
template <typename W>
W* placed(W* widget, float x, float y, const Size& size = Size()) {
    // With the anchor at zero, the position is the lower left corner, which the pixel sums in the
    // tests rely on.
    widget->setAnchorPoint(Vec2(0, 0));
    widget->setPosition(x, y);
    // The default size is zero and leaves the widget at its own size.
    if (size.width > 0) {
        // Comes before the size is set, so that the given size holds instead of the one that fits
        // the content.
        widget->ignoreContentAdaptWithSize(false);
        widget->setContentSize(size);
    }
    return widget;
}

}  // namespace

TEST_F(ScenePictureTest, WritesAPngOfTheViewSizeWithEveryVisibleNode) {
    ASSERT_TRUE(SpriteFrameCache::getInstance().addSpriteFramesWithFile("sheet.plist", "sheet.pvr.ccz"));
    scene->addChild(ColorLayer::create(Color4B(40, 60, 90, 255)));
    ClipRectNode* clip = ClipRectNode::create(Rect(0, 0, 200, 100));
    clip->setPosition(100, 600);
    Sprite* wide = Sprite::createWithSpriteFrameName("panel_bg.png");
    wide->setScale(3);
    clip->addChild(wide);
    scene->addChild(clip);
    Label* title = Label::createWithSystemFont("Kingdom\nsettings", "Arial", 24, Size(200, 0),
                                               TextHAlignment::Center);
    title->setPosition(320, 800);
    scene->addChild(title);
    Node* hidden = Node::create();
    hidden->setVisible(false);
    hidden->addChild(Sprite::createWithSpriteFrameName("icon_gold.png"));
    scene->addChild(hidden);
    NineSliceSprite* panel = NineSliceSprite::createWithSpriteFrameName("panel_bg.png", Rect(10, 10, 100, 70));
    panel->setPreferredSize(Size(400, 200));
    panel->setPosition(320, 300);
    scene->addChild(panel);

    const ScenePictureResult result = writeScenePicture(scene, path);
    ASSERT_TRUE(result.written) << result.error;
    EXPECT_EQ(result.nodesDrawn, visibleNodesOfDump(scene->dump()));
    // These are the scene, the colour layer, the clip node, the sprite in it, the title and the
    // panel. The hidden node and the icon under it are not counted.
    EXPECT_EQ(result.nodesDrawn, 6u);

    Image* image = Image::createWithImageFile(path);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->getWidth(), 640);
    EXPECT_EQ(image->getHeight(), 960);
}

TEST_F(ScenePictureTest, RefusesWhatItCannotDraw) {
    EXPECT_FALSE(writeScenePicture(nullptr, path).written);
    EXPECT_FALSE(writeScenePicture(scene, path, Size(0, 10)).written);
    EXPECT_FALSE(writeScenePicture(scene, path, Size(100000, 10)).written);
    // The scene is fine here and the folder is missing, so the failure comes from the writing and
    // must carry a message.
    const ScenePictureResult unwritable = writeScenePicture(scene, "/nonexistent-folder/x.png");
    EXPECT_FALSE(unwritable.written);
    EXPECT_FALSE(unwritable.error.empty());
}

TEST_F(ScenePictureTest, ABarIsFilledToItsPercentFromItsSide) {
    struct Case {
        float percent;
        LoadingBar::Direction from;
    };
    const Case cases[] = {{40, LoadingBar::Direction::Left},
                          {98, LoadingBar::Direction::Left},
                          {40, LoadingBar::Direction::Right},
                          {0, LoadingBar::Direction::Left},
                          {100, LoadingBar::Direction::Right}};
    const float left = 100;
    const float width = 200;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        // The bars are 24 high and start 40 apart, so the row read from each one later crosses no
        // other bar.
        LoadingBar* bar = placed(LoadingBar::create(), left, 100 + 40 * static_cast<float>(i), Size(width, 24));
        bar->setPercent(cases[i].percent);
        bar->setDirection(cases[i].from);
        scene->addChild(bar);
    }
    const PictureReader picture = draw();
    ASSERT_TRUE(picture.valid());
    // Green must be strong and lead both other channels by more than 60, which the dark ground
    // can't meet.
    const auto filled = [](const Rgb& c) { return c.g > 150 && c.g > c.r + 60 && c.g > c.b + 60; };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(testing::Message() << cases[i].percent << "% from "
                                        << (cases[i].from == LoadingBar::Direction::Left ? "left" : "right"));
        // One row inside the bar, across it and beyond both ends.
        const Rect row(left - 10, 100 + 40 * static_cast<float>(i) + 12, width + 20, 1);
        int columns = 0;
        const Rect fill = picture.boundsOf(row, filled, &columns);
        // For example, 40 percent of 200 is 80 columns.
        const float share = width * cases[i].percent / 100;
        EXPECT_NEAR(columns, share, 1.5);
        // An empty bar has no filled pixels and so no bounds to compare; the column count has
        // already checked it.
        if (share == 0) continue;
        // Filled from the right at 40 percent, the bar starts at 100 + 200 - 80 = 220.
        const float start = cases[i].from == LoadingBar::Direction::Left ? left : left + width - share;
        EXPECT_NEAR(fill.origin.x, start, 1);
        EXPECT_NEAR(fill.size.width, share, 1.5);
    }
}

TEST_F(ScenePictureTest, ATextIsDrawnInItsColourSizeAndAlignmentInsideItsArea) {
    struct Case {
        const char* text;
        float fontSize;
        HAlign h;
        VAlign v;
        Color4B color;
    };
    const Case cases[] = {
        {"Go", 40, HAlign::Left, VAlign::Top, Color4B(230, 40, 200, 255)},
        {"Go", 40, HAlign::Center, VAlign::Center, Color4B(40, 220, 230, 255)},
        {"Go", 20, HAlign::Right, VAlign::Bottom, Color4B(240, 220, 40, 255)},
        // Wrapped by the area's width into two lines, the second cut by its height.
        {"ab cd ef", 30, HAlign::Right, VAlign::Top, Color4B(250, 120, 30, 255)},
    };
    const Size area(300, 90);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        // The areas are 90 high and start 110 apart, so the search margin of 20 below reaches up
        // to the neighbour's edge. The differing colours keep the texts apart.
        Text* text = placed(Text::create(cases[i].text, "Arial", cases[i].fontSize), 40, 40 + 110 * static_cast<float>(i));
        text->setTextColor(cases[i].color);
        text->setTextHorizontalAlignment(cases[i].h);
        text->setTextVerticalAlignment(cases[i].v);
        // Three advances at size 30 have room for one pair of letters but not for two with the
        // space between them, so the last text breaks into three lines.
        text->setTextAreaSize(i == 3 ? Size(3 * TextMetrics::advance(30), 60) : area);
        scene->addChild(text);
    }
    const PictureReader picture = draw();
    ASSERT_TRUE(picture.valid());
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.text + std::string(" at ") + std::to_string(c.fontSize));
        // The texts share one z, so the children stand in the order they were added and the index
        // matches the table.
        const Text* text = static_cast<const Text*>(scene->getChildren()[i]);
        const Size box = text->getContentSize();
        const Vec2 at = text->getPosition();
        const float advance = TextMetrics::advance(c.fontSize);
        const float lineHeight = TextMetrics::lineHeight(c.fontSize);
        const std::vector<std::string> lines = text->getLines();
        std::size_t longest = 0;
        // Counts code points and not bytes, because each one takes one advance in the width.
        for (const std::string& line : lines) longest = std::max(longest, TextMetrics::codePointCount(line));
        const float width = static_cast<float>(longest) * advance;
        // Only the lines that fit the box are drawn.
        const float height = std::min(static_cast<float>(lines.size()) * lineHeight, box.height);
        // As y runs upwards, a text at the top starts at the box height less its own height, and
        // one at the bottom starts at 0.
        const float x = c.h == HAlign::Left ? 0 : c.h == HAlign::Center ? (box.width - width) / 2 : box.width - width;
        const float y = c.v == VAlign::Top ? box.height - height : c.v == VAlign::Center ? (box.height - height) / 2 : 0;
        const Rect expected(at.x + x, at.y + y, width, height);

        const Rgb color{c.color.r, c.color.g, c.color.b};
        // The wide limit of 110 takes in the soft edges of the glyphs, where the colour is mixed
        // with the ground. The first condition keeps the ground itself out.
        const auto ink = [&](const Rgb& p) { return !near(p, kGround, 30) && near(p, color, 110); };
        const Rect search(at.x - 20, at.y - 20, box.width + 40, box.height + 40);
        int count = 0;
        const Rect drawn = picture.boundsOf(search, ink, &count);
        ASSERT_GT(count, 0);
        // The drawn pixels must lie within the expected rectangle, with one pixel to spare on each
        // side. A wrong alignment pushes them over one of these four edges.
        EXPECT_GE(drawn.origin.x, expected.origin.x - 1);
        EXPECT_LE(drawn.origin.x + drawn.size.width, expected.origin.x + expected.size.width + 1);
        EXPECT_GE(drawn.origin.y, expected.origin.y - 1);
        EXPECT_LE(drawn.origin.y + drawn.size.height, expected.origin.y + expected.size.height + 1);
        // Glyphs at the size: nearly the line's width, more than half the size high.
        EXPECT_GE(drawn.size.width, 0.75f * width);
        EXPECT_GE(drawn.size.height, 0.5f * c.fontSize);
        // The wide limit above would also accept a duller shade, so at least one pixel has to come
        // close to the true colour.
        int exact = 0;
        picture.boundsOf(search, [&](const Rgb& p) { return near(p, color, 12); }, &exact);
        EXPECT_GT(exact, 0) << "no pixel in the text's own colour";
    }
    // The wrapped text broke at the area's width, and its third line lies beyond the area.
    EXPECT_EQ(static_cast<const Text*>(scene->getChildren()[3])->getLines().size(), 3u);
}

TEST_F(ScenePictureTest, APanelShowsItsBackgroundColour) {
    struct Case {
        BackgroundType type;
        uint8_t opacity;
        Rgb top;
        Rgb bottom;
    };
    // The type decides which colours show, since every panel below is given both a single colour
    // and a pair. A solid panel with opacity 0 and one of type None both leave the ground visible.
    const Case cases[] = {
        {BackgroundType::Solid, 255, {200, 40, 40}, {200, 40, 40}},
        {BackgroundType::Solid, 0, kGround, kGround},
        {BackgroundType::Gradient, 255, {250, 0, 0}, {0, 0, 250}},
        {BackgroundType::None, 255, kGround, kGround},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        Layout* panel = placed(Layout::create(), 50 + 120 * static_cast<float>(i), 300, Size(100, 200));
        panel->setBackGroundColorType(cases[i].type);
        panel->setBackGroundColor(Color3B(200, 40, 40));
        panel->setBackGroundColor(Color3B(255, 0, 0), Color3B(0, 0, 255));
        panel->setBackGroundColorOpacity(cases[i].opacity);
        scene->addChild(panel);
    }
    const PictureReader picture = draw();
    ASSERT_TRUE(picture.valid());
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        // Each panel is 100 wide and starts at 50 + 120 x i, so this is its middle column.
        const int x = 100 + 120 * static_cast<int>(i);
        // The panel spans y from 300 to 500. The samples lie just inside its upper and lower
        // edges, where the gradient has nearly reached its end colours; the tolerance of 8 covers
        // the rest.
        const Rgb top = picture.at(x, 300 + 198);
        const Rgb bottom = picture.at(x, 301);
        EXPECT_TRUE(near(top, cases[i].top, 8)) << top.r << "," << top.g << "," << top.b;
        EXPECT_TRUE(near(bottom, cases[i].bottom, 8)) << bottom.r << "," << bottom.g << "," << bottom.b;
    }
}

TEST_F(ScenePictureTest, ASlidersBallStandsAtItsPercent) {
    const int percents[] = {0, 25, 70, 100};
    const float left = 150;
    const float width = 300;
    for (std::size_t i = 0; i < std::size(percents); ++i) {
        Slider* slider = placed(Slider::create(), left, 100 + 60 * static_cast<float>(i), Size(width, 20));
        slider->setPercent(percents[i]);
        scene->addChild(slider);
    }
    const PictureReader picture = draw();
    ASSERT_TRUE(picture.valid());
    // The ball is told from the bar and the ground by high red and green with little blue.
    const auto ball = [](const Rgb& c) { return c.r > 200 && c.g > 150 && c.b < 100; };
    for (std::size_t i = 0; i < std::size(percents); ++i) {
        SCOPED_TRACE(percents[i]);
        // Reaches 40 past both ends, because at 0 and 100 percent the ball is centred on the end
        // of the bar and half of it hangs over.
        const Rect area(left - 40, 100 + 60 * static_cast<float>(i) - 15, width + 80, 50);
        const Rect drawn = picture.boundsOf(area, ball);
        ASSERT_GT(drawn.size.width, 0);
        // At 70 percent the centre belongs at 150 + 300 x 0.7 = 360.
        EXPECT_NEAR(drawn.origin.x + drawn.size.width / 2, left + width * static_cast<float>(percents[i]) / 100, 1.5);
        EXPECT_NEAR(drawn.origin.y + drawn.size.height / 2, 100 + 60 * static_cast<float>(i) + 10, 1.5);
    }
}

TEST_F(ScenePictureTest, AWidgetTreePaintsItsTextsOverEverythingElse) {
    Layout* root = placed(Layout::create(), 100, 100, Size(400, 300));
    scene->addChild(root);
    // In the scene the text starts at (120, 300), inside the area from y 250 to 400 that the cover
    // fills.
    Text* text = placed(Text::create("Hidden?", "Arial", 40), 20, 200);
    text->setTextColor(Color4B(240, 30, 30, 255));
    root->addChild(text);
    // An opaque panel over the text, later in the child order.
    Layout* cover = placed(Layout::create(), 0, 150, Size(400, 150));
    cover->setBackGroundColorType(BackgroundType::Solid);
    cover->setBackGroundColor(Color3B(30, 30, 200));
    root->addChild(cover);
    Button* button = placed(Button::create(), 100, 20, Size(200, 80));
    button->setTitleText("OK");
    button->setTitleFontSize(30);
    button->setTitleColor(Color3B(30, 240, 30));
    root->addChild(button);
    // A node outside the widget tree, over the panel: drawn in plain order.
    ColorLayer* over = ColorLayer::create(Color4B(250, 250, 250, 255), 50, 50);
    // Covers x from 110 to 160 and y from 310 to 360; the pixel read at (135, 335) is its middle.
    over->setPosition(110, 310);
    scene->addChild(over);

    const ScenePictureResult result = writeScenePicture(scene, path);
    ASSERT_TRUE(result.written);
    EXPECT_EQ(result.nodesDrawn, visibleNodesOfDump(scene->dump()));
    PictureReader picture(path);
    ASSERT_TRUE(picture.valid());
    // Accepts the text's red but neither the cover's blue nor the white layer, so a single hit
    // proves that the text lies over the cover.
    const auto red = [](const Rgb& c) { return c.r > 150 && c.g < 80 && c.b < 80; };
    int count = 0;
    picture.boundsOf(Rect(100, 250, 400, 150), red, &count);
    EXPECT_GT(count, 0) << "the text under the panel is not drawn over it";
    const auto green = [](const Rgb& c) { return c.g > 150 && c.r < 100 && c.b < 100; };
    const Rect title = picture.boundsOf(Rect(200, 120, 200, 80), green);
    ASSERT_GT(title.size.width, 0) << "no title on the button";
    // The button's centre in the scene is 100 + 100 + 200 / 2 = 300 across and 100 + 20 + 80 / 2 =
    // 160 up. The height gets more room, as the ink of capitals isn't centred in the line.
    EXPECT_NEAR(title.origin.x + title.size.width / 2, 300, 2);
    EXPECT_NEAR(title.origin.y + title.size.height / 2, 160, 8);
    EXPECT_TRUE(near(picture.at(135, 335), Rgb{250, 250, 250}, 4));
}

TEST_F(ScenePictureTest, AWindowRaisedByItsGlobalZIsPaintedWithItsTextOverALaterShade) {
    Node* layer = Node::create();
    scene->addChild(layer);
    Layout* toast = placed(Layout::create(), 100, 100, Size(300, 100));
    toast->setBackGroundColorType(BackgroundType::Solid);
    toast->setBackGroundColor(Color3B(200, 40, 40));
    Text* text = placed(Text::create("Bought", "Arial", 40), 20, 30);
    text->setTextColor(Color4B(240, 240, 240, 255));
    toast->addChild(text);
    layer->addChild(toast, 90);
    // By local z the shade at 9998 would come after the window at 90. The raised global z puts the
    // window and what it holds after the shade, whose global z is 0.
    toast->setGlobalZOrder(90);
    layer->addChild(ColorLayer::create(Color4B(0, 0, 0, 160)), 9998);
    const PictureReader picture = draw();
    ASSERT_TRUE(picture.valid());
    // Under a black shade of opacity 160 the red of 200 would drop to about 75, far outside the
    // tolerance.
    EXPECT_TRUE(near(picture.at(105, 105), Rgb{200, 40, 40}, 4)) << "the window is under the shade";
    int count = 0;
    // The text's 240 would fall to about 89 under the shade, so pixels this bright show that it
    // was painted over it.
    const auto white = [](const Rgb& c) { return c.r > 220 && c.g > 220 && c.b > 220; };
    picture.boundsOf(Rect(100, 100, 300, 100), white, &count);
    EXPECT_GT(count, 0) << "the window's text is under the shade";
    // This point lies outside the window. The ground's (20, 20, 26) is darkened there to about (7,
    // 7, 10), more than 4 away.
    EXPECT_FALSE(near(picture.at(50, 50), kGround, 4)) << "the shade is not painted";
}

TEST_F(ScenePictureTest, APanelTheOrbitCameraTurnedEdgeOnShowsNothing) {
    const float turns[] = {0, 45, 90};
    for (std::size_t i = 0; i < std::size(turns); ++i) {
        Layout* panel = placed(Layout::create(), 50 + 120 * static_cast<float>(i), 300, Size(100, 200));
        panel->setBackGroundColorType(BackgroundType::Solid);
        panel->setBackGroundColor(Color3B(200, 40, 40));
        // The three panels differ only in this angle, and each is read at its middle: x is 100,
        // 220 and 340, y is 400.
        panel->setOrbitCamera(OrbitCamera{1, turns[i], 90});
        scene->addChild(panel);
    }
    const PictureReader picture = draw();
    ASSERT_TRUE(picture.valid());
    EXPECT_TRUE(near(picture.at(100, 400), Rgb{200, 40, 40}, 8));
    // At 45 the panel is narrower but still covers its middle.
    EXPECT_TRUE(near(picture.at(220, 400), Rgb{200, 40, 40}, 8));
    // Edge-on: still visible, drawn as nothing.
    EXPECT_TRUE(near(picture.at(340, 400), kGround, 8));
}

TEST_F(ScenePictureTest, APaintedPictureShowsTheTreeAsItWasWhenPaintedWhicheverThreadWritesIt) {
    ColorLayer* layer = ColorLayer::create(Color4B(200, 40, 40, 255));
    scene->addChild(layer);
    // Everything the picture needs is taken from the tree here, so the later write no longer
    // depends on the nodes.
    PaintedScenePicture painted = paintScenePicture(scene);
    // The tree changes before the file is written: the picture does not.
    layer->removeFromParent();
    // This green layer would fill the picture if the write looked at the scene again.
    scene->addChild(ColorLayer::create(Color4B(40, 200, 40, 255)));
    ScenePictureResult result;
    std::thread writer([&] { result = painted.write(path); });
    // Joined before the result is read, because the other thread fills it through a reference.
    writer.join();
    ASSERT_TRUE(result.written) << result.error;
    EXPECT_EQ(result.nodesDrawn, 2u);  // the scene and the first layer
    const PictureReader picture(path);
    ASSERT_TRUE(picture.valid());
    EXPECT_TRUE(near(picture.at(10, 10), Rgb{200, 40, 40}, 8));
}

TEST_F(ScenePictureTest, WhatCannotBePaintedIsNeverWritten) {
    struct Case {
        const char* what;
        bool scene;
        Size size;
    };
    const Case cases[] = {
        {"no scene", false, Size(100, 100)},
        {"view size out of range", true, Size(0, 10)},
        {"view size out of range", true, Size(100000, 10)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PaintedScenePicture painted = paintScenePicture(c.scene ? scene : nullptr, c.size);
        // Writing a picture that was never painted hands back the reason from the painting.
        const ScenePictureResult result = painted.write(path);
        EXPECT_FALSE(result.written);
        EXPECT_EQ(result.error, c.what);
        // An empty or broken file would count as a failure too: the path must not be created at
        // all.
        EXPECT_FALSE(std::filesystem::exists(path));
    }
}

namespace {

// The pixels of a written picture; empty when none was written.
std::vector<unsigned char> pixelsOf(const ScenePictureResult& result, const std::string& path) {
    // An empty vector stands for a failure. Callers check for it before comparing, or two failed
    // pictures would pass as equal.
    if (!result.written) return {};
    Image* image = Image::createWithImageFile(path);
    if (image == nullptr || image->getData() == nullptr) return {};
    // The bytes are copied out, so they stay usable after the image is gone and the file has been
    // written over.
    return std::vector<unsigned char>(image->getData(), image->getData() + image->getDataLen());
}

}  // namespace

// What the font cannot draw is drawn as U+FFFD, and the drawing goes on: the
// picture is that of the same text with U+FFFD in its place, the nodes after
// it included.
TEST_F(ScenePictureTest, ATextTheFontCannotDrawShowsReplacementsAndTheRestIsDrawn) {
    const std::string r = "\xEF\xBF\xBD";
    struct Case {
        const char* what;
        std::string text;
        std::string shown;
    };
    // The number of replacements follows how far the bytes form a valid start. In E0 80 AF the
    // second byte can't follow the first, so each byte is replaced alone, giving three. F4 90 80
    // 80 gives four the same way. E1 80 is a good start that breaks off, so it counts as one.
    const Case cases[] = {
        {"U+FFFE", "\xEF\xBF\xBE", r},
        {"U+FFFF", "\xEF\xBF\xBF", r},
        {"U+10FFFF", "\xF4\x8F\xBF\xBF", r},
        {"U+1FFFE", "\xF0\x9F\xBF\xBE", r},
        {"U+FDD0", "\xEF\xB7\x90", r},
        {"U+FDEF", "\xEF\xB7\xAF", r},
        {"an overlong form", "\xE0\x80\xAF", r + r + r},
        {"a surrogate", "\xED\xA0\x80", r + r + r},
        {"above U+10FFFF", "\xF4\x90\x80\x80", r + r + r + r},
        {"a cut sequence", "\xE1\x80", r},
        {"a lone 0xC0", "\xC0", r},
        {"U+10FFFD, in no face of the list", "\xF4\x8F\xBF\xBD", r},
    };
    auto picture = [&](const std::string& middle) {
        // The scene is emptied for each picture, so two calls differ only in the text between
        // "before" and "after".
        scene->removeAllChildren();
        Label* label = Label::createWithSystemFont("before " + middle + " after", "Arial", 24);
        label->setPosition(320, 800);
        scene->addChild(label);
        ColorLayer* after = ColorLayer::create(Color4B(200, 40, 40, 255), 100, 100);
        after->setPosition(50, 50);
        scene->addChild(after);
        return pixelsOf(writeScenePicture(scene, path), path);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<unsigned char> drawn = picture(c.text);
        ASSERT_FALSE(drawn.empty());
        // Byte equality covers the whole picture: a replacement of another width would shift
        // "after" and show up here.
        EXPECT_TRUE(drawn == picture(c.shown));
        // By now the file holds the second picture, which equals the first. The layer added after
        // the label must be there, so the drawing didn't stop at the text.
        EXPECT_TRUE(near(PictureReader(path).at(100, 100), Rgb{200, 40, 40}, 8));
    }
}

// The languages' own names, as the language screens list them, each in a face
// that has its glyphs: no box in place of any of them.
TEST_F(ScenePictureTest, TextsOfEveryLanguageTheScreensShowAreDrawnInAFaceThatHasTheirGlyphs) {
    const std::string r = "\xEF\xBF\xBD";
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"Chinese", "\xE7\xAE\x80\xE4\xBD\x93"},          // 简体
        {"Japanese", "\xE6\x97\xA5\xE6\x9C\xAC"},         // 日本
        {"Korean", "\xED\x95\x9C\xEA\xB5\xAD"},           // 한국
        {"Thai", "\xE0\xB9\x84\xE0\xB8\x97"},             // ไท
        {"Hebrew", "\xD7\xA2\xD7\x91"},                     // עב
        {"Russian", "\xD0\xA0\xD1\x83"},                    // Ру
        {"Vietnamese", "\xE1\xBA\xBF\xC3\xAA"},            // ếê
    };
    auto picture = [&](const std::string& text) {
        scene->removeAllChildren();
        Label* label = Label::createWithSystemFont(text, "Arial", 32);
        label->setPosition(320, 480);
        scene->addChild(label);
        return pixelsOf(writeScenePicture(scene, path), path);
    };
    // Each text in the table has two code points, so the picture to differ from shows two
    // replacements.
    const std::vector<unsigned char> boxes = picture(r + r);
    ASSERT_FALSE(boxes.empty());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::size_t at = 0;
        while (at < c.text.size()) {
            // Moves on by the bytes the decoder used, for example three for a Thai letter and two
            // for a Hebrew one.
            const codepoints::Decoded read = codepoints::decode(c.text, at);
            EXPECT_TRUE(scenePictureDraws(read.codePoint)) << std::hex << static_cast<unsigned>(read.codePoint);
            at += read.length;
        }
        const std::vector<unsigned char> drawn = picture(c.text);
        ASSERT_FALSE(drawn.empty());
        // This alone would pass if just one of the two glyphs were a box; the check of each code
        // point above closes that gap.
        EXPECT_FALSE(drawn == boxes);
    }
    // A code point that no face has must be turned down, which shows that the function doesn't
    // agree to everything.
    EXPECT_FALSE(scenePictureDraws(0x10FFFD));
}

// A scroll view with zoom that clips to its window (a table view) draws its
// rows only inside it, as the game does; one that does not clip draws them
// wherever they lie.
TEST_F(ScenePictureTest, AClippingTableViewDrawsItsRowsOnlyInsideItsWindow) {
    for (const bool clipping : {true, false}) {
        SCOPED_TRACE(clipping ? "clipping" : "not clipping");
        // Both rounds share the scene, so the list of the first one must go before the second is
        // drawn.
        scene->removeAllChildren();
        ZoomScrollView* list = ZoomScrollView::create(Size(200, 100));
        ASSERT_NE(list, nullptr);
        list->setClippingToBounds(clipping);
        list->setPosition(100, 300);
        // A row above the window, as a row scrolled out of it.
        ColorLayer* row = ColorLayer::create(Color4B(200, 40, 40, 255), 200, 60);
        // In the scene the row covers y from 380 to 440, while the window ends at 300 + 100 = 400.
        // It therefore sticks out by 40 above the window.
        row->setPosition(0, 80);
        list->addChild(row);
        scene->addChild(list);
        ASSERT_TRUE(writeScenePicture(scene, path).written);
        const PictureReader picture(path);
        ASSERT_TRUE(picture.valid());
        // At 390 the row is inside the window and shows in both rounds. At 420 it is above the
        // window and may show only without clipping.
        EXPECT_TRUE(near(picture.at(150, 390), Rgb{200, 40, 40}, 8));
        EXPECT_EQ(near(picture.at(150, 420), Rgb{200, 40, 40}, 8), !clipping);
    }
}

// Scaled to nothing, a node shows nothing, and what comes after it is drawn.
TEST_F(ScenePictureTest, ANodeScaledToNothingShowsNothingAndTheRestIsDrawn) {
    ColorLayer* after = ColorLayer::create(Color4B(200, 40, 40, 255), 100, 100);
    after->setPosition(50, 50);
    scene->addChild(after);
    // The picture before the shrunken nodes are added is the one that the last check compares
    // with.
    const std::vector<unsigned char> without = pixelsOf(writeScenePicture(scene, path), path);
    ASSERT_FALSE(without.empty());

    Label* shrunk = Label::createWithSystemFont("popping up", "Arial", 24);
    shrunk->setPosition(320, 800);
    shrunk->setScale(0);
    // With z -1 both shrunken nodes are drawn before the red layer, so a drawing that broke off at
    // them would lose it.
    scene->addChild(shrunk, -1);
    Layout* panel = placed(Layout::create(), 300, 300, Size(100, 100));
    panel->setBackGroundColorType(BackgroundType::Solid);
    // One axis at zero is enough to leave no area, so this must act like the label's scale of 0 on
    // both.
    panel->setScaleX(0);
    scene->addChild(panel, -1);
    const ScenePictureResult result = writeScenePicture(scene, path);
    ASSERT_TRUE(result.written) << result.error;
    // Nodes scaled to nothing are still visible ones, so they count as drawn although they leave
    // no pixel.
    EXPECT_EQ(result.nodesDrawn, visibleNodesOfDump(scene->dump()));
    // Equal bytes mean that the two nodes left no trace and that the layer after them is whole.
    EXPECT_TRUE(pixelsOf(result, path) == without);
}
