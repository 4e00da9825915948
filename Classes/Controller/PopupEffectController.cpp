/*
 * Runs a coin effect as a chain of timers, actions and notifications, and hands the finished node
 * to the popup layer. A timer launches the flights; each landing posts a notice that starts a
 * burst, and each ended burst posts another that checks whether the effect can leave. The effect's
 * child list is its only record of what is still playing, so flights and bursts must stay direct
 * children until they are done.
 */
#include "Controller/PopupEffectController.h"

#include <new>

#include "core/ProcessInstance.h"
#include "2d/Call.h"
#include "2d/CurveTo.h"
#include "2d/Delay.h"
#include "2d/RemoveSelf.h"
#include "2d/Sequence.h"
#include "View/Main/PopupLayer.h"
#include "core/Director.h"
#include "core/NotificationCenter.h"
#include "2d/SkeletonNode.h"
#include "2d/SkeletonStore.h"

namespace {

// Names the flight timer for both schedule and unschedule; the two must use the same key or the
// timer would not stop.
constexpr const char* kTimerKey = "gold_prize_effect";

// A skeleton of the animation file on the interface sheet, playing its
// movement of the same name; a plain node when it cannot be made, so the
// flight runs the same without the pictures.
engine::Node* loadSkeleton(const char* name, const char* file, engine::SkeletonNode** skeleton) {
    engine::SkeletonStore::getInstance().addFiles(name, GoldPrizeEffect::kSheetImage, GoldPrizeEffect::kSheetFrames, file);
    engine::SkeletonNode* node = engine::SkeletonNode::create(name);
    *skeleton = node;
    // The out pointer is null on this path, which tells the caller that no movement end will ever
    // be reported.
    if (node == nullptr) return engine::Node::create();
    node->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    if (engine::SkeletonAnimator* animator = node->getAnimator()) animator->play(name);
    return node;
}

}  // namespace

// ---- The gold prize effect.

GoldPrizeEffect* GoldPrizeEffect::create() {
    auto* effect = new (std::nothrow) GoldPrizeEffect();
    if (effect != nullptr && effect->init()) {
        // From here no one holds the effect but the autorelease pool, so the caller has to give it
        // a parent before the pool is drained.
        effect->autorelease();
        return effect;
    }
    delete effect;
    return nullptr;
}

GoldPrizeEffect::~GoldPrizeEffect() { engine::NotificationCenter::removeAllObserversIfAlive(this); }

bool GoldPrizeEffect::init() {
    if (!engine::Node::init()) return false;
    const engine::ViewSize visible = engine::Director::getInstance().getVisibleSize();
    setContentSize(engine::Size(visible.width, visible.height));
    setAnchorPoint(engine::Vec2(0, 0));
    setPosition(engine::Vec2(0, 0));
    engine::NotificationCenter& centre = engine::NotificationCenter::getInstance();
    centre.addObserver(
        this, [this](const engine::Notice& object) { onJoinAllianceRewardMoveToEnd(object); }, kCoinArrived, this);
    centre.addObserver(
        this, [this](const engine::Notice& object) { onJoinAllianceRewardDisappear(object); }, kFlashEnded, this);
    return true;
}

void GoldPrizeEffect::showEffect(const engine::Vec2& from, const engine::Vec2& to, float duration, double) {
    startPoint = from;
    endPoint = to;
    // Zero, negative and NaN durations all fail the comparison and become 0, so the curve action
    // never gets a negative time.
    flightDuration = duration > 0 ? duration : 0;
    remainingCount = kCoinCount;
    playEffect();
    // The first flight has already left, so the timer covers the rest: the count goes 3 to 2 at
    // once, 2 to 1 at 0.3 s and 1 to 0 at 0.6 s, where the timer is removed.
    schedule([this](float elapsed) { updateEffect(elapsed); }, kCoinSpacing, kTimerKey);
}

void GoldPrizeEffect::updateEffect(float) {
    playEffect();
    // Checked after the launch, so the tick that sends the last flight also ends the timer.
    if (remainingCount <= 0) unschedule(kTimerKey);
}

void GoldPrizeEffect::playEffect() {
    if (remainingCount <= 0) return;
    --remainingCount;
    engine::SkeletonNode* skeleton = nullptr;
    engine::Node* flight = loadSkeleton(kFlight, kFlightFile, &skeleton);
    flight->setPosition(startPoint);
    addChild(flight, kCoinZOrder);
    // From (100, 200) to (500, 800) the control points are (100, 800) and (500, 800): the coin
    // sets off vertically and arrives horizontally.
    const engine::CurveConfig curve{engine::Vec2(startPoint.x, endPoint.y), endPoint, endPoint};
    // The landing is posted before RemoveSelf, so the burst is added while its flight is still a
    // child and the effect is not empty between the two.
    flight->runAction(engine::Sequence::create(engine::CurveTo::create(flightDuration, curve), engine::Call::create([this] {
        engine::NotificationCenter::getInstance().postNotification(kCoinArrived, this);
    }), engine::RemoveSelf::create()));
}

// Both branches below end by removing the burst and posting kFlashEnded, so the effect can finish
// with or without its pictures.
void GoldPrizeEffect::onJoinAllianceRewardMoveToEnd(const engine::Notice&) {
    engine::SkeletonNode* skeleton = nullptr;
    engine::Node* burst = loadSkeleton(kBurst, kBurstFile, &skeleton);
    burst->setPosition(endPoint);
    if (skeleton != nullptr && skeleton->getAnimator() != nullptr) {
        skeleton->getAnimator()->setMovementEventCallback(
            [this](engine::SkeletonNode* node, engine::MovementEventType type, const std::string&) {
                if (type != engine::MovementEventType::Complete || node == nullptr) return;
                // The burst has to leave before the post, because the observer counts the children
                // and would otherwise still find this one.
                node->removeFromParent();
                engine::NotificationCenter::getInstance().postNotification(kFlashEnded, this);
            });
    } else {
        // Without its animation the burst ends at once, next frame.
        burst->runAction(engine::Sequence::create(engine::Call::create([this, burst] {
            burst->removeFromParent();
            engine::NotificationCenter::getInstance().postNotification(kFlashEnded, this);
        })));
    }
    addChild(burst, kArrivalZOrder);
}

// An ending burst leaves the effect in place while any other flight or burst is still a child.
void GoldPrizeEffect::onJoinAllianceRewardDisappear(const engine::Notice&) {
    // A removal inside a child's callback would free this node under it:
    // leave at the next frame.
    if (getChildrenCount() == 0) runAction(engine::RemoveSelf::create());
}

// ---- The controller.

PopupEffectController* PopupEffectController::getInstance() {
    return engine::process_instance::once<PopupEffectController>(
        [] { return new (std::nothrow) PopupEffectController(); });
}

void PopupEffectController::showPopupEffect(engine::Node* node) {
    if (node == nullptr || popupLayer == nullptr) return;
    popupLayer->showPopupEffect(node);
}

void PopupEffectController::showGoldPrizeEffect(const engine::Vec2& from, const engine::Vec2& to, float duration,
                                                double amount) {
    GoldPrizeEffect* effect = GoldPrizeEffect::create();
    if (effect == nullptr) return;
    // Started before it is shown, so the first flight is already a child when the layer receives
    // the effect.
    effect->showEffect(from, to, duration, amount);
    showPopupEffect(effect);
    // An effect nobody shows would be held by its own actions for good.
    if (effect->getParent() == nullptr) effect->cleanup();
}
