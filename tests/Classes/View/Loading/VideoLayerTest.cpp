// The start-up video: a centred full-screen player that leads on only at the
// end of the video.
#include "View/Loading/VideoLayer.h"

#include <gtest/gtest.h>

#include "StageFixture.h"
#include "View/MainScene.h"
#include "2d/Scene.h"

namespace {

class VideoLayerTest : public StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        // The scene is checked before the director gets it, so a wrong build stops the test early.
        // The frame at the end makes it the running scene.
        videoScene = VideoLayer::scene();
        ASSERT_NE(videoScene, nullptr);
        ASSERT_EQ(videoScene->getChildren().size(), 1u);
        layer = dynamic_cast<VideoLayer*>(videoScene->getChildren().front());
        ASSERT_NE(layer, nullptr);
        director().replaceScene(videoScene);
        step(0.016f);
    }

    VideoLayer* layer = nullptr;
    engine::Scene* videoScene = nullptr;
};

TEST_F(VideoLayerTest, PlaysTheVideoFullScreenInTheMiddle) {
    EXPECT_EQ(layer->getLocalZOrder(), VideoLayer::kSceneZOrder);
    engine::VideoPlayer* player = layer->getVideoPlayer();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->getFileName(), "animation/loading.mp4");
    EXPECT_TRUE(player->isFullScreenEnabled());
    EXPECT_TRUE(player->isPlaying());
    EXPECT_EQ(player->getContentSize(), engine::Size(700, 1000));
    EXPECT_EQ(player->getPosition(), engine::Vec2(320, 568));
    EXPECT_EQ(player->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
    // Both axes use the scale that fits the height, 1136 / 1000 = 1.136. The 700 wide player
    // becomes 795.2 wide, so about 77.6 passes each side of the 640 stage while the proportions
    // stay.
    EXPECT_FLOAT_EQ(player->getScaleY(), 1136.0f / 1000.0f);
    EXPECT_FLOAT_EQ(player->getScaleX(), 1136.0f / 1000.0f);
}

TEST_F(VideoLayerTest, OnlyTheEndOfTheVideoLeadsOn) {
    engine::VideoPlayer* player = layer->getVideoPlayer();
    // Pausing, resuming and stopping are tried together. The frame after them would carry out a
    // scene change had one of them asked for it.
    player->pause();
    player->resume();
    player->stop();
    step(0.016f);
    EXPECT_EQ(director().getRunningScene(), videoScene);
    player->play();
    // Stands for the video running to its end. The new scene is in place only after the next
    // frame.
    player->completePlayback();
    step(0.016f);
    EXPECT_NE(dynamic_cast<MainScene*>(director().getRunningScene()), nullptr) << "the main scene follows";
}

}  // namespace
