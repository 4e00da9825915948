// The HUD of the sample city as painted: its decoration animations (the
// city animation table's HUD rows) over the profile block, as the HUD lays
// them, and the timed message over a window's shade. The check of the screen
// finds a decoration the block hides. The pictures are written beside the
// test program (build/<preset>/tests/pictures/) to be looked at.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "../Main/SampleCityStage.h"
#include "2d/ColorLayer.h"
#include "2d/ScenePicture.h"
#include "2d/SkeletonNode.h"
#include "ScreenCheck.h"
#include "View/Main/PopupLayer.h"
#include "View/Menu/NewMenuLayer.h"
#include "Constants/ui/ui.h"
#include "PictureReader.h"
#include "ui/Layout.h"

namespace hud_over_sample_city {
namespace {

using picture_reader::PictureReader;
using picture_reader::Rgb;

// A box in design points, from its lower left to its upper right corner.
struct Box {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    float area() const { return x1 > x0 && y1 > y0 ? (x1 - x0) * (y1 - y0) : 0; }
};

// The pixels of the box that pass the test.
template <typename Test>
int pixelsIn(const PictureReader& picture, const Box& box, Test test) {
    int n = 0;
    picture.boundsOf(engine::Rect(box.x0, box.y0, std::max(0.0f, box.x1 - box.x0), std::max(0.0f, box.y1 - box.y0)),
                     test, &n);
    return n;
}

Box worldBox(const engine::Node* node) {
    const engine::Size& size = node->getContentSize();
    const engine::Vec2 from = node->convertToWorldSpace(engine::Vec2(0, 0));
    const engine::Vec2 to = node->convertToWorldSpace(engine::Vec2(size.width, size.height));
    return Box{from.x, from.y, to.x, to.y};
}

Box meet(const Box& a, const Box& b) {
    return Box{std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
}

std::vector<std::string> checkLines(engine::Node* scene, const std::string& part) {
    std::vector<std::string> lines;
    for (const screen_check::Finding& f : screen_check::checkScene(scene)) {
        if (f.what.find(part) != std::string::npos) lines.push_back(f.what);
    }
    return lines;
}

class HudOverTheSampleCityTest : public village_test::SampleCityStage {
protected:
    // The scene painted into the pictures folder and read back.
    PictureReader paint(const std::string& name) {
        std::filesystem::create_directories("pictures");
        const std::string path = std::filesystem::absolute("pictures/" + name + ".png").string();
        const engine::ScenePictureResult written = engine::writeScenePicture(scene, path);
        EXPECT_TRUE(written.written) << written.error;
        return PictureReader(path);
    }
    // The decoration's outline, as the picture draws an animation (a magenta
    // line, half of it on each of two pixels), over the block's ground.
    static bool outline(const Rgb& c) { return c.r > 100 && c.r > c.g + 40 && c.b > 130; }
};

TEST_F(HudOverTheSampleCityTest, TheDecorationAnimationIsPaintedOverTheProfileBlock) {
    step(1.0f / 60, 10);
    NewMenuLayer* hud = scene->getMenuLayer();
    ASSERT_NE(hud, nullptr);
    ASSERT_EQ(hud->getUIAnimations().size(), 1u) << "the sample's one HUD row";
    const auto* glow = dynamic_cast<const engine::SkeletonNode*>(hud->getUIAnimations().front());
    ASSERT_NE(glow, nullptr);
    EXPECT_EQ(glow->getSkeletonName(), "hud_glow");
    engine::Widget* ground = ui_get_child_widget(hud->getProfilePanel(), "Panel_top");
    ASSERT_NE(ground, nullptr);
    const Box over = meet(worldBox(glow), worldBox(ground));
    ASSERT_GT(over.area(), 0) << "the decoration lies on the block";

    const PictureReader picture = paint("hud_sample_city");
    ASSERT_TRUE(picture.valid());
    EXPECT_GT(pixelsIn(picture, over, outline), 100) << "the block's ground is painted over the decoration";
    EXPECT_EQ(checkLines(scene, " is hidden under "), std::vector<std::string>{});
}

// The block raised by a global z over the HUD's later children hides the
// decoration whole: the check says so.
TEST_F(HudOverTheSampleCityTest, TheCheckFindsTheDecorationABlockRaisedOverItHides) {
    step(1.0f / 60, 10);
    NewMenuLayer* hud = scene->getMenuLayer();
    ASSERT_NE(hud, nullptr);
    hud->getProfilePanel()->setGlobalZOrder(static_cast<float>(NewMenuLayer::kProfileZOrder));
    EXPECT_EQ(checkLines(scene, " is hidden under "),
              std::vector<std::string>{"picture MainScene/NewMenuLayer/SkeletonNode is hidden under the solid ground "
                                       "MainScene/NewMenuLayer/Panel_profile/Panel_top"});
    const PictureReader picture = paint("hud_sample_city_raised_block");
    ASSERT_TRUE(picture.valid());
    EXPECT_EQ(pixelsIn(picture, meet(worldBox(hud->getUIAnimations().front()), worldBox(hud->getProfilePanel())), outline),
              0);
}

TEST_F(HudOverTheSampleCityTest, TheTimedMessageIsPaintedOverTheShadeOfAWindow) {
    step(1.0f / 60, 10);
    PopupLayer* popups = scene->getPopupLayer();
    ASSERT_NE(popups, nullptr);
    popups->showConfirm("W203008", 0, nullptr, nullptr);
    popups->showWarning("W203009");
    ASSERT_TRUE(popups->getMaskLayer()->isVisible());
    // Past its flip in.
    step(0.1f, 4);
    EXPECT_EQ(checkLines(scene, "toast "), std::vector<std::string>{});
    EXPECT_EQ(checkLines(scene, "opening action"), std::vector<std::string>{});

    const auto* toast = dynamic_cast<const engine::Layout*>(popups->getMessageWindow());
    ASSERT_NE(toast, nullptr);
    const Box box = worldBox(toast);
    const engine::Color3B ground = toast->getBackGroundColor();
    const PictureReader picture = paint("hud_sample_city_message");
    ASSERT_TRUE(picture.valid());
    // A strip along its lower edge, clear of its icon and its text.
    const int x = static_cast<int>((box.x0 + box.x1) / 2);
    const int y = static_cast<int>(box.y0) + 5;
    const Rgb shown = picture.at(x, y);
    EXPECT_NEAR(shown.r, ground.r, 6) << "the message is under the shade";
    EXPECT_NEAR(shown.g, ground.g, 6);
    EXPECT_NEAR(shown.b, ground.b, 6);
}

}  // namespace
}  // namespace hud_over_sample_city
