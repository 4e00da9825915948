#pragma once
// Puts short decorative effects above every screen and window, in the effect
// holder of the main scene's popup layer, and builds its one effect, the gold
// prize effect (coins flying from one point of the screen to another).
//
// A process-wide singleton. The popup layer registers itself from its init
// and clears the registration in its destructor; the controller does not
// retain it. Without a popup layer an effect is dropped without a message
// (the autorelease pool frees it). GL thread only.

#include "2d/Node.h"
#include "base/Geometry.h"
#include "base/RefCounted.h"

class PopupLayer;

// Three coins, 0.3 s apart, each flying from the start to the end point along
// a cubic curve (control points (start x, end y) and the end point), removed
// on arrival and replaced by a short arrival flash at the end point; the node
// removes itself once its last flash has ended. The amount shows nothing.
class GoldPrizeEffect : public engine::Node {
public:
    static constexpr int kCoinCount = 3;
    static constexpr float kCoinSpacing = 0.3f;
    // How long the arrival flash stays.
    static constexpr float kArrivalDuration = 0.5f;
    static constexpr int kCoinZOrder = 10001;
    static constexpr int kArrivalZOrder = 10002;
    // The coin and the arrival flash, read from these layouts when they exist.
    static constexpr const char* kCoinLayout = "new/gold_01";
    static constexpr const char* kArrivalLayout = "new/gold_02";
    // Posted with the effect as object when a coin arrives and when its
    // arrival flash ends.
    static constexpr const char* kCoinArrived = "ui_join_alliance_reward_move_to_end";
    static constexpr const char* kFlashEnded = "ui_join_alliance_reward_disappear";

    static GoldPrizeEffect* create();

    // Sized to the visible screen, anchored bottom-left at the origin.
    bool init() override;
    void showEffect(const engine::Vec2& from, const engine::Vec2& to, float duration, double amount);

    // Coins and flashes still to end.
    int getRemainingCount() const { return remainingCount; }

protected:
    GoldPrizeEffect() = default;

private:
    void launchCoin(int index);
    void coinArrived(engine::Node* coin);
    void flashEnded(engine::Node* flash);

    engine::Vec2 startPoint;
    engine::Vec2 endPoint;
    float flightDuration = 0;
    int remainingCount = 0;
};

class PopupEffectController : public engine::RefCounted {
public:
    // Made once (null only when it could not be allocated).
    static PopupEffectController* getInstance();

    PopupEffectController(const PopupEffectController&) = delete;
    PopupEffectController& operator=(const PopupEffectController&) = delete;

    bool init() { return true; }
    // The start-up hook; nothing to do.
    void start() {}

    void setPopupLayer(PopupLayer* layer) { popupLayer = layer; }
    PopupLayer* getPopupLayer() const { return popupLayer; }

    // The node into the popup layer's effect holder; nothing without both.
    void showPopupEffect(engine::Node* node);
    // A gold prize effect, started and shown.
    void showGoldPrizeEffect(const engine::Vec2& from, const engine::Vec2& to, float duration, double amount);

private:
    PopupEffectController() = default;
    static void initInstance();

    PopupLayer* popupLayer = nullptr;
};
