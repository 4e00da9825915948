/*
 * Puts one video player into a scene of its own and lets the player's events drive what follows.
 * The layer's init places the player, hooks its events and starts playback, and the completion
 * event replaces the running scene with a new main scene.
 */
#include "View/Loading/VideoLayer.h"

#include <new>

#include "View/MainScene.h"
#include "2d/Scene.h"
#include "base/Log.h"
#include "core/Director.h"

VideoLayer* VideoLayer::create() {
    auto* layer = new (std::nothrow) VideoLayer();
    // A layer whose init fails was never autoreleased, so it is deleted here and the caller gets
    // null.
    if (layer != nullptr && layer->init()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

engine::Scene* VideoLayer::scene() {
    engine::Scene* scene = engine::Scene::create();
    if (scene == nullptr) return nullptr;
    scene->setAnchorPoint(engine::Vec2(0, 0));
    scene->setPosition(engine::Vec2(0, 0));
    if (VideoLayer* layer = create()) {
        layer->setLocalZOrder(kSceneZOrder);
        scene->addChild(layer);
    }
    return scene;
}

VideoLayer::~VideoLayer() {
    // The player goes with the layer; it must not call back into it.
    if (videoPlayer_ != nullptr) videoPlayer_->addEventListener(nullptr);
}

bool VideoLayer::init() {
    if (!engine::Layer::init()) return false;
    videoPlayer_ = engine::VideoPlayer::create();
    // Init still succeeds without a player: the layer stays empty and no event will arrive.
    if (videoPlayer_ == nullptr) return true;
    const engine::ViewSize visible = engine::Director::getInstance().getVisibleSize();
    videoPlayer_->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    videoPlayer_->setPosition(engine::Vec2(visible.width / 2, visible.height / 2));
    videoPlayer_->setContentSize(engine::Size(kPlayerWidth, kPlayerHeight));
    // Scaled by height alone: a visible height of 1250 gives 1250 / 1000 = 1.25, which makes the
    // 700 wide player 875 wide whatever the screen's width.
    videoPlayer_->setScale(visible.height / kPlayerHeight);
    addChild(videoPlayer_);
    // Hooked up before play so that no event of the playback is missed.
    videoPlayer_->addEventListener(
        [this](engine::VideoPlayer* player, engine::VideoPlayer::EventType event) {
            videoPlayerEventCallback(player, event);
        });
    videoPlayer_->setFullScreenEnabled(true);
    videoPlayer_->setFileName(kVideoFile);
    videoPlayer_->play();
    return true;
}

void VideoLayer::videoPlayerEventCallback(engine::VideoPlayer*, engine::VideoPlayer::EventType event) {
    if (event != engine::VideoPlayer::EventType::Completed) return;
    engine::Scene* next = MainScene::create();
    // The running scene stays in place when there is nothing to replace it with.
    if (next == nullptr) {
        engine::Log::info("VideoLayer: the main scene could not be made");
        return;
    }
    engine::Director::getInstance().replaceScene(next);
}
