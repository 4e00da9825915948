// One tree, one drawing order: the draw, the scene picture, the sprite batch
// and the touches all read it the same way (the touches front to back).

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <unistd.h>
#include <vector>

#include "2d/Image.h"
#include "2d/ScenePicture.h"
#include "2d/Sprite.h"
#include "2d/SpriteBatch.h"
#include "2d/Texture.h"
#include "SpriteStage.h"
#include "core/EventDispatcher.h"
#include "core/EventListenerTouchOneByOne.h"
#include "core/Renderer.h"

using namespace engine;

namespace drawing_order_test {

// A node of the tree: its parent (an earlier row, or -1 for the batch) and its z.
struct Row {
    const char* name;
    int parent;
    float globalZ;
    int localZ;
};

// Every sprite covers the same square of the view, each with its own part of
// the atlas, so that a quad tells its sprite by its texture coordinates.
constexpr float kSide = 40;
constexpr float kAt = 10;

class DrawingOrderTest : public SpriteStage {
protected:
    void TearDown() override { std::remove(path.c_str()); }

    void build(const std::vector<Row>& rows) {
        Texture* atlas = Texture::createWithSize("atlas", static_cast<int>(kSide) * static_cast<int>(rows.size()),
                                                 static_cast<int>(kSide));
        batch = SpriteBatch::createWithTexture(atlas);
        ASSERT_NE(batch, nullptr);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            Sprite* sprite = Sprite::createWithTexture(atlas, Rect(kSide * static_cast<float>(i), 0, kSide, kSide));
            sprite->setName(rows[i].name);
            sprite->setAnchorPoint(Vec2(0, 0));
            sprite->setPosition(rows[i].parent < 0 ? Vec2(kAt, kAt) : Vec2());
            sprite->setCascadeOpacityEnabled(false);
            sprite->setCascadeColorEnabled(false);
            sprites.push_back(sprite);
        }
        // The tree is whole before it joins the batch, which then knows all its sprites.
        std::vector<Sprite*> tops;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            if (rows[i].parent < 0) {
                tops.push_back(sprites[i]);
                continue;
            }
            sprites[static_cast<std::size_t>(rows[i].parent)]->addChild(sprites[i], rows[i].localZ);
            sprites[i]->setGlobalZOrder(rows[i].globalZ);
        }
        for (Sprite* top : tops) batch->addChild(top);
        scene->addChild(batch);
    }

    std::string nameOf(std::size_t sprite) const { return sprites[sprite]->getName(); }

    std::vector<std::string> drawn() {
        step(0.1f);
        std::vector<std::string> out;
        for (const DrawRecord& draw : director().getRenderer().getDrawRecords()) {
            if (std::find(sprites.begin(), sprites.end(), draw.node) != sprites.end()) out.push_back(draw.name);
        }
        return out;
    }

    std::vector<std::string> batched() const {
        std::vector<std::string> out;
        const float parts = static_cast<float>(sprites.size());
        for (const Quad& quad : batch->collectQuads()) {
            const auto part = static_cast<std::size_t>(quad.bl.texCoords.x * parts + 0.5f);
            out.push_back(part < sprites.size() ? nameOf(part) : "?");
        }
        return out;
    }

    std::vector<std::string> touched() {
        std::vector<std::string> heard;
        EventDispatcher& dispatcher = director().getEventDispatcher();
        for (Sprite* sprite : sprites) {
            EventListenerTouchOneByOne* listener = EventListenerTouchOneByOne::create();
            listener->onTouchBegan = [&heard, sprite](Touch*, Event*) {
                heard.push_back(sprite->getName());
                return false;
            };
            dispatcher.addEventListenerWithSceneGraphPriority(listener, sprite);
        }
        view->tap(ViewPoint{kAt + kSide / 2, 960 - kAt - kSide / 2});
        for (Sprite* sprite : sprites) dispatcher.removeEventListenersForTarget(sprite);
        return heard;
    }

    // The picture's blue where every sprite covers the view, with one sprite
    // white, one black and the others without a fill: the translucent fills
    // make the one painted later weigh more.
    int paintedBlue(std::size_t white, std::size_t black) {
        for (std::size_t i = 0; i < sprites.size(); ++i) {
            sprites[i]->setOpacity(i == white || i == black ? 255 : 0);
            sprites[i]->setColor(i == white ? Color3B(255, 255, 255) : Color3B(0, 0, 0));
        }
        if (!writeScenePicture(scene, path, Size(kAt * 2 + kSide, kAt * 2 + kSide)).written) return -1;
        Image* image = Image::createWithImageFile(path);
        if (image->getData() == nullptr) return -1;
        // Inside the squares, clear of their edges and their captions (top left).
        const int x = static_cast<int>(kAt + kSide * 3 / 4);
        const int row = image->getHeight() - 1 - static_cast<int>(kAt + kSide / 4);
        return image->getData()[(static_cast<std::size_t>(row) * image->getWidth() + x) * 4 + 2];
    }

    // Whether the picture paints the second sprite after the first.
    bool paintedAfter(std::size_t first, std::size_t second) {
        const int firstWhite = paintedBlue(first, second);
        const int secondWhite = paintedBlue(second, first);
        EXPECT_GE(firstWhite, 0);
        EXPECT_GE(secondWhite, 0);
        return secondWhite > firstWhite;
    }

    std::size_t indexOf(const std::string& name) const {
        for (std::size_t i = 0; i < sprites.size(); ++i) {
            if (nameOf(i) == name) return i;
        }
        return sprites.size();
    }

    SpriteBatch* batch = nullptr;
    std::vector<Sprite*> sprites;
    const std::string path = ::testing::TempDir() + "drawing_order_test." + std::to_string(getpid()) + ".png";
};

TEST_F(DrawingOrderTest, TheDrawThePictureTheBatchAndTheTouchesKeepOneOrder) {
    // Children of a global z below, at and above 0, of a local z below and
    // above 0: a global z decides before the local z, and a child of global z
    // 0 goes before its parent's own draw when its local z is below 0.
    build({
        {"parent", -1, 0, 0},
        {"front", 0, 0, 1},
        {"top", 0, 1, -3},
        {"back", 0, 0, -1},
        {"level", 0, 0, 0},
        {"low", 0, -1, 5},
        {"behind", 0, 0, -2},
        {"topChild", 2, 0, -1},
    });
    const std::vector<std::string> order{"low", "behind", "back", "parent", "level", "front", "topChild", "top"};

    EXPECT_EQ(drawn(), order);
    EXPECT_EQ(batched(), order);
    std::vector<std::string> frontToBack(order.rbegin(), order.rend());
    EXPECT_EQ(touched(), frontToBack);
    // Each painted after the one before it: the picture's order is the same.
    for (std::size_t i = 1; i < order.size(); ++i) {
        EXPECT_TRUE(paintedAfter(indexOf(order[i - 1]), indexOf(order[i])))
            << order[i] << " is not painted after " << order[i - 1];
    }
}

}  // namespace drawing_order_test
