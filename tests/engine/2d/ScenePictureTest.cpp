#include "2d/ScenePicture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>

#include "2d/ClipRectNode.h"
#include "2d/ColorLayer.h"
#include "2d/Image.h"
#include "2d/Label.h"
#include "2d/NineSliceSprite.h"
#include "2d/Sprite.h"
#include "2d/SpriteFrameCache.h"
#include "LogCapture.h"
#include "SpriteStage.h"

using namespace engine;

namespace {

class ScenePictureTest : public SpriteStage {
protected:
    void TearDown() override { std::remove(path.c_str()); }
    const std::string path = ::testing::TempDir() + "scene_picture_test.png";
};

// The nodes of a dump that are drawn: lines not under an invisible one.
std::size_t visibleNodesOfDump(const std::string& dump) {
    std::istringstream lines(dump);
    std::string line;
    std::size_t count = 0;
    std::size_t hiddenDepth = std::string::npos;
    while (std::getline(lines, line)) {
        const std::size_t depth = line.find_first_not_of(' ');
        if (hiddenDepth != std::string::npos && depth > hiddenDepth) continue;
        hiddenDepth = std::string::npos;
        if (line.find(" visible=false") != std::string::npos) {
            hiddenDepth = depth;
            continue;
        }
        ++count;
    }
    return count;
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
    const ScenePictureResult unwritable = writeScenePicture(scene, "/nonexistent-folder/x.png");
    EXPECT_FALSE(unwritable.written);
    EXPECT_FALSE(unwritable.error.empty());
}
