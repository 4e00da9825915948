#include "View/MainScene.h"

#include <new>
#include <string>

#include "View/UIManager.h"
#include "View/ViewConstants.h"
#include "core/Director.h"
#include "core/EventListenerTouchAllAtOnce.h"
#include "core/NotificationCenter.h"

MainScene* MainScene::create() {
    auto* scene = new (std::nothrow) MainScene();
    if (scene != nullptr && scene->init()) {
        scene->autorelease();
        return scene;
    }
    delete scene;
    return nullptr;
}

MainScene::~MainScene() {
    if (UIManager::getInstance()->getMainScene() == this) UIManager::getInstance()->setMainScene(nullptr);
    if (touchListener_ != nullptr) {
        engine::Director::getInstance().getEventDispatcher().removeEventListener(touchListener_);
        touchListener_->release();
    }
}

bool MainScene::init() {
    if (!engine::Scene::init()) return false;
    touchForwarding_ = true;
    touchListener_ = engine::EventListenerTouchAllAtOnce::create();
    touchListener_->retain();
    touchListener_->onTouchesBegan = [this](const Touches& touches, engine::Event* event) {
        onTouchesBegan(touches, event);
    };
    touchListener_->onTouchesMoved = [this](const Touches& touches, engine::Event* event) {
        onTouchesMoved(touches, event);
    };
    touchListener_->onTouchesEnded = [this](const Touches& touches, engine::Event* event) {
        onTouchesEnded(touches, event);
    };
    touchListener_->onTouchesCancelled = [this](const Touches& touches, engine::Event* event) {
        onTouchesCancelled(touches, event);
    };
    engine::Director::getInstance().getEventDispatcher().addEventListenerWithSceneGraphPriority(touchListener_,
                                                                                                this);
    inited_ = true;
    UIManager::getInstance()->setMainScene(this);
    return true;
}

void MainScene::pauseGame() { touchForwarding_ = false; }
void MainScene::resumeGame() { touchForwarding_ = true; }
void MainScene::setTouchChainEnabled(bool) { touchForwarding_ = true; }

void MainScene::onTouchesBegan(const Touches& touches, engine::Event* event) {
    if (touchForwarding_) chainTouchesBegan(touches, event);
}
void MainScene::onTouchesMoved(const Touches& touches, engine::Event* event) {
    if (touchForwarding_) chainTouchesMoved(touches, event);
}
void MainScene::onTouchesEnded(const Touches& touches, engine::Event* event) {
    if (touchForwarding_) chainTouchesEnded(touches, event);
}
void MainScene::onTouchesCancelled(const Touches& touches, engine::Event* event) {
    if (touchForwarding_) chainTouchesCancelled(touches, event);
}

int MainScene::nextLayerPriority() {
    layerCounter_ = layerCounter_ < kFirstLayerPriority || layerCounter_ >= kLastLayerPriority
                        ? kFirstLayerPriority
                        : layerCounter_ + 2;
    return layerCounter_;
}

void MainScene::openLayer(TouchChainNode* node) {
    if (node == nullptr) return;
    const int priority = nextLayerPriority();
    node->setTouchChainPriority(priority);
    node->setAnchorPoint(engine::Vec2(0, 0));
    node->setPosition(engine::Vec2(0, 0));
    node->setVisible(true);
    node->setTouchChainEnabled(true);
    addChild(node, priority, priority);
    addTouchChainNode(node);
    node->onShow();
    engine::NotificationCenter::getInstance().postNotification(UI_OPEN_LAYER);
    hideAll(node);
}

void MainScene::doCloseLayer(int tag) {
    if (tag <= 0 || getChildByTag(tag) == nullptr) return;
    removeTouchChainNode(tag);
    removeChildByTag(tag);
    const std::vector<TouchChainNode*> added = getAddedNodes();
    if (added.empty() || added.back() == nullptr) return;
    TouchChainNode* last = added.back();
    const int priority = last->getTouchChainPriority();
    if (priority < kFirstUILayerPriority || priority > kLastUILayerPriority) return;
    hideAll(nullptr);
    last->onShow();
    last->setTouchChainEnabled(true);
    last->setVisible(true);
}

void MainScene::doCloseLayerLater(int tag) {
    scheduleOnce([this, tag](float) { doCloseLayer(tag); }, 0, "close_layer_" + std::to_string(tag));
}
