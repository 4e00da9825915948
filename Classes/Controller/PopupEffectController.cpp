#include "Controller/PopupEffectController.h"

#include <mutex>
#include <new>

#include "2d/Call.h"
#include "2d/CurveTo.h"
#include "2d/Delay.h"
#include "2d/RemoveSelf.h"
#include "2d/Sequence.h"
#include "View/Main/PopupLayer.h"
#include "core/Director.h"
#include "core/NotificationCenter.h"
#include "ui/LayoutReader.h"

namespace {

PopupEffectController* g_instance = nullptr;
std::once_flag g_once;

// The layout when it can be read, else a plain node, so the flight runs
// the same without the pictures.
engine::Node* loadPiece(const char* layout) {
    engine::Node* piece = nullptr;
    if (engine::Widget* widget = engine::LayoutReader::load(layout)) {
        widget->setEnabled(false);
        widget->setTouchEnabled(false);
        piece = widget;
    } else {
        piece = engine::Node::create();
    }
    return piece;
}

}  // namespace

// ---- The gold prize effect.

GoldPrizeEffect* GoldPrizeEffect::create() {
    auto* effect = new (std::nothrow) GoldPrizeEffect();
    if (effect != nullptr && effect->init()) {
        effect->autorelease();
        return effect;
    }
    delete effect;
    return nullptr;
}

bool GoldPrizeEffect::init() {
    if (!engine::Node::init()) return false;
    const engine::ViewSize visible = engine::Director::getInstance().getVisibleSize();
    setContentSize(engine::Size(visible.width, visible.height));
    setAnchorPoint(engine::Vec2(0, 0));
    setPosition(engine::Vec2(0, 0));
    return true;
}

void GoldPrizeEffect::showEffect(const engine::Vec2& from, const engine::Vec2& to, float duration, double) {
    startPoint = from;
    endPoint = to;
    flightDuration = duration > 0 ? duration : 0;
    remainingCount = kCoinCount;
    launchCoin(0);
    for (int i = 1; i < kCoinCount; ++i) {
        runAction(engine::Sequence::create(engine::Delay::create(kCoinSpacing * static_cast<float>(i)),
                                           engine::Call::create([this, i] { launchCoin(i); })));
    }
}

void GoldPrizeEffect::launchCoin(int) {
    engine::Node* coin = loadPiece(kCoinLayout);
    coin->setPosition(startPoint);
    addChild(coin, kCoinZOrder);
    const engine::CurveConfig curve{engine::Vec2(startPoint.x, endPoint.y), endPoint, endPoint};
    coin->runAction(engine::Sequence::create(engine::CurveTo::create(flightDuration, curve),
                                             engine::Call::create([this, coin] { coinArrived(coin); })));
}

void GoldPrizeEffect::coinArrived(engine::Node* coin) {
    coin->removeFromParent();
    // Told with the effect as object: each effect answers its own coins, so
    // two effects on the screen never take each other's.
    engine::NotificationCenter::getInstance().postNotification(kCoinArrived, this);
    engine::Node* flash = loadPiece(kArrivalLayout);
    flash->setPosition(endPoint);
    addChild(flash, kArrivalZOrder);
    flash->runAction(engine::Sequence::create(engine::Delay::create(kArrivalDuration),
                                              engine::Call::create([this, flash] { flashEnded(flash); })));
}

void GoldPrizeEffect::flashEnded(engine::Node* flash) {
    flash->removeFromParent();
    engine::NotificationCenter::getInstance().postNotification(kFlashEnded, this);
    if (remainingCount > 0) --remainingCount;
    // The last flash's own action is still running: leave at the next frame.
    if (remainingCount == 0 && getChildrenCount() == 0) runAction(engine::RemoveSelf::create());
}

// ---- The controller.

PopupEffectController* PopupEffectController::getInstance() {
    std::call_once(g_once, &PopupEffectController::initInstance);
    return g_instance;
}

void PopupEffectController::initInstance() {
    auto* controller = new (std::nothrow) PopupEffectController();
    if (controller != nullptr && !controller->init()) {
        controller->release();
        controller = nullptr;
    }
    g_instance = controller;
}

void PopupEffectController::showPopupEffect(engine::Node* node) {
    if (node == nullptr || popupLayer == nullptr) return;
    popupLayer->showPopupEffect(node);
}

void PopupEffectController::showGoldPrizeEffect(const engine::Vec2& from, const engine::Vec2& to, float duration,
                                                double amount) {
    GoldPrizeEffect* effect = GoldPrizeEffect::create();
    if (effect == nullptr) return;
    effect->showEffect(from, to, duration, amount);
    showPopupEffect(effect);
    // An effect nobody shows would be held by its own actions for good.
    if (effect->getParent() == nullptr) effect->cleanup();
}
