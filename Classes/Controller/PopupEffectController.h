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
#include "core/Notice.h"

class PopupLayer;

// Three gold flights, 0.3 s apart, each a skeletal animation "gold_01"
// flying from the start to the end point along a cubic curve (control points
// (start x, end y) and the end point); on landing it goes and a burst
// "gold_02" plays at the end point; the node removes itself once the last
// burst has finished. The amount shows nothing. The landing and burst
// notifications carry the effect as object: each effect answers its own
// flights only, so two effects on the screen never take each other's.
class GoldPrizeEffect : public engine::Node {
public:
    static constexpr int kCoinCount = 3;
    static constexpr float kCoinSpacing = 0.3f;
    static constexpr int kCoinZOrder = 10001;
    static constexpr int kArrivalZOrder = 10002;
    // The skeletons of a flight and of a burst, with their movements of the
    // same names, on the interface animation sheet.
    static constexpr const char* kFlight = "gold_01";
    static constexpr const char* kBurst = "gold_02";
    static constexpr const char* kFlightFile = "ui/new/gold_01.csb";
    static constexpr const char* kBurstFile = "ui/new/gold_02.csb";
    static constexpr const char* kSheetImage = "plist/ui-animation-0.pvr.ccz";
    static constexpr const char* kSheetFrames = "plist/ui-animation-0.plist";
    static constexpr const char* kCoinArrived = "ui_join_alliance_reward_move_to_end";
    static constexpr const char* kFlashEnded = "ui_join_alliance_reward_disappear";

    static GoldPrizeEffect* create();
    ~GoldPrizeEffect() override;

    // Sized to the visible screen, anchored bottom-left at the origin; it
    // observes the landing and burst notifications.
    bool init() override;
    void showEffect(const engine::Vec2& from, const engine::Vec2& to, float duration, double amount);
    // The 0.3 s timer: one more flight, until none is left.
    void updateEffect(float elapsed);
    void playEffect();
    void onJoinAllianceRewardMoveToEnd(const engine::Notice& object);
    void onJoinAllianceRewardDisappear(const engine::Notice& object);

protected:
    GoldPrizeEffect() = default;

private:
    engine::Vec2 startPoint;
    engine::Vec2 endPoint;
    float flightDuration = 0;
    int remainingCount = 0;
};

class PopupEffectController : public engine::RefCounted {
public:
    // The process instance (core/ProcessInstance.h); null only when it could not be allocated.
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

    PopupLayer* popupLayer = nullptr;
};
