/*
 * Pins down the text that Node::dump writes, since other checks can compare such dumps as plain
 * strings. Small node kinds override describe to add texts and images, and buildScreen makes a
 * tree whose dump is compared whole, then compared again with that of a second build. The
 * remaining tests cover how image paths are shortened by the search paths and how numbers are
 * written.
 */
#include <gtest/gtest.h>

#include <string>

#include "StageFixture.h"
#include "2d/ColorLayer.h"
#include "2d/Layer.h"
#include "2d/MoveBy.h"
#include "2d/Node.h"
#include "2d/RepeatForever.h"
#include "2d/RotateBy.h"
#include "2d/Sequence.h"
#include "2d/Sprite.h"
#include "2d/Texture.h"
#include "2d/TextureCache.h"
#include "platform/FileUtils.h"

using namespace engine;

namespace {

// A kind that shows a text and an image, as labels and sprites will.
class Badge : public Node {
public:
    void describe(NodeDescription& out) const override {
        Node::describe(out);
        // The quotes inside the text make the dump escape them.
        out.texts.push_back("Lv \"3\"");
        out.images.push_back("icon_badge.png");
    }
};

// A kind that shows the images it is given.
class Pictured : public Node {
public:
    explicit Pictured(std::vector<std::string> images) : images_(std::move(images)) {}
    void describe(NodeDescription& out) const override {
        Node::describe(out);
        // Assigning replaces whatever the base put into the images, so the dump shows just the
        // given ones.
        out.images = images_;
    }

private:
    std::vector<std::string> images_;
};

// The same small screen, built afresh.
Scene* buildScreen() {
    Scene* scene = Scene::create();
    Layer* layer = Layer::create();
    layer->setName("hud");
    scene->addChild(layer, 2, 9);
    ColorLayer* mask = ColorLayer::create(Color4B(0, 0, 0, 175), 640, 100);
    mask->setName("mask");
    mask->setVisible(false);
    layer->addChild(mask, 1);
    auto* badge = new Badge();
    // The creator's reference goes to the pool, so after the next drain the badge lives by its
    // parent's reference.
    badge->autorelease();
    badge->setName("badge");
    badge->setPosition(12.5f, -3);
    badge->setContentSize(Size(40, 40.25f));
    // Added after the mask but with z -1, so the dump lists it first.
    layer->addChild(badge, -1, 555);
    badge->runAction(Sequence::create(MoveBy::create(1, Vec2(1, 0)), MoveBy::create(1, Vec2(-1, 0)), nullptr));
    // Neither action ends within the time the tests step, so both still appear in the dump.
    badge->runAction(RepeatForever::create(RotateBy::create(1, 5)));
    return scene;
}

}  // namespace

class NodeDumpTest : public StageTest {};

TEST_F(NodeDumpTest, TheDumpWritesEachNodeOnALineUnderItsParent) {
    Scene* screen = buildScreen();
    director().replaceScene(screen);
    // A step of zero moves no action forward, so the badge is still at (12.5, -3).
    step(0);
    const std::string expected =
        "Scene name=\"\" tag=-1 visible=true pos=(0,0) size=(640,1136) z=0\n"
        "  Layer name=\"hud\" tag=9 visible=true pos=(0,0) size=(640,1136) z=2\n"
        "    Badge name=\"badge\" tag=555 visible=true pos=(12.5,-3) size=(40,40.25) z=-1 texts=[\"Lv \\\"3\\\"\"]"
        " images=[\"icon_badge.png\"] actions=[Sequence,RepeatForever]\n"
        "    ColorLayer name=\"mask\" tag=-1 visible=false pos=(0,0) size=(640,100) z=1 color=(0,0,0,175)\n";
    EXPECT_EQ(screen->dump(), expected);
    // The count takes in the invisible mask, as the dump does.
    EXPECT_EQ(screen->countNodes(), 4u);
}

TEST_F(NodeDumpTest, TheDumpIsTheSameFromRunToRun) {
    director().replaceScene(buildScreen());
    step(0.5f);
    const std::string first = director().getRunningScene()->dump();
    director().replaceScene(buildScreen());
    // Both builds are stepped alike to the middle of their actions. Anything in the dump that
    // differs between objects, such as an address, would break the equality.
    step(0.5f);
    EXPECT_EQ(director().getRunningScene()->dump(), first);
}

TEST_F(NodeDumpTest, ImageFilesAreNamedByTheirNameUnderTheSearchPath) {
    FileUtils::getInstance().setSearchPaths({"/game/assets", "/game/assets/ui/", "relative/"});
    // The longest matching search path is cut off, with or without a slash at its end, and a
    // "file:" or "frame:" prefix stays. A path that would leave nothing is shown whole, and the
    // relative search path cuts nothing.
    struct Case {
        const char* image;
        const char* shown;
    } cases[] = {
        {"/game/assets/2d/grey.png", "2d/grey.png"},
        {"/game/assets/ui/new/bar.png", "new/bar.png"},  // under the longest path
        {"file:/game/assets/ui/btn.png", "file:btn.png"},
        {"frame:/game/assets/sheet.png", "frame:sheet.png"},
        {"/game/assetsbis/x.png", "/game/assetsbis/x.png"},  // no folder of the path
        {"/elsewhere/y.png", "/elsewhere/y.png"},
        {"/game/assets/", "/game/assets/"},
        {"relative/z.png", "relative/z.png"},
        {"icon_gold.png", "icon_gold.png"},
        {"frame:icon_gold.png", "frame:icon_gold.png"},
    };
    for (const Case& c : cases) {
        auto* node = new Pictured({c.image});
        node->autorelease();
        EXPECT_NE(node->dump().find("images=[\"" + std::string(c.shown) + "\"]"), std::string::npos)
            << c.image << " -> " << node->dump();
    }

    // A sprite made from a cached texture holds the texture's full path.
    const std::string fixtures = std::string(KC_TEST_FIXTURES) + "/2d";
    FileUtils::getInstance().setSearchPaths({fixtures});
    Texture* texture = TextureCache::getInstance().addImage("grey.png");
    ASSERT_NE(texture, nullptr);
    // Makes sure that the path really is the full one, so the short name in the dump can come only
    // from the cutting.
    ASSERT_EQ(texture->getPath(), fixtures + "/grey.png");
    Sprite* sprite = Sprite::createWithTexture(texture);
    ASSERT_NE(sprite, nullptr);
    EXPECT_NE(sprite->dump().find("images=[\"grey.png\"]"), std::string::npos) << sprite->dump();
}

TEST(NodeDumpNumbers, NumbersAreShortAndStable) {
    // At most two decimals are written, rounded and without trailing zeros: -3.126 gives -3.13 and
    // 0.004 gives 0. Minus zero loses its sign, and 1e7 is written without an exponent.
    struct Case {
        float value;
        const char* text;
    } cases[] = {{0, "0"}, {-0.0f, "0"}, {1.5f, "1.5"}, {-3.126f, "-3.13"}, {100, "100"}, {0.004f, "0"}, {1e7f, "10000000"}};
    for (const Case& c : cases) EXPECT_EQ(formatDumpNumber(c.value), c.text) << c.value;
}
