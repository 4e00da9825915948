#pragma once
// A full-screen scene that plays the start-up video "animation/loading.mp4"
// once and then opens the main scene. Nothing in the game starts it: the
// main scene that follows needs the player state, the tables and the
// connection in place already.
//
// GL thread only. The video player is a child of the layer.
//
// Use: Director::getInstance().replaceScene(VideoLayer::scene())

#include "2d/Layer.h"
#include "2d/VideoPlayer.h"

namespace engine {
class Scene;
}

class VideoLayer : public engine::Layer {
public:
    static constexpr const char* kVideoFile = "animation/loading.mp4";
    static constexpr float kPlayerWidth = 700;
    static constexpr float kPlayerHeight = 1000;
    static constexpr int kSceneZOrder = 2147483646;

    static VideoLayer* create();
    static engine::Scene* scene();
    ~VideoLayer() override;
    bool init() override;

    // The end of the video opens the next scene; the other events do nothing.
    void videoPlayerEventCallback(engine::VideoPlayer* player, engine::VideoPlayer::EventType event);

    engine::VideoPlayer* getVideoPlayer() const { return videoPlayer_; }

protected:
    VideoLayer() = default;

private:
    engine::VideoPlayer* videoPlayer_ = nullptr;
};
