#pragma once
// The watchtower's alarm glow over the whole screen: the four edges pulse red
// while hostile marches come toward the city, blue while only friendly ones
// do. It reads the watchtower's report from the player's tips when created,
// then follows the four alarm notifications; an enemy alarm is never
// replaced by a friendly one.
//
// The popup layer creates one and keeps it as a child. GL thread only.

#include <vector>

#include "2d/Sprite.h"
#include "core/Notice.h"

namespace engine {
class GradientLayer;
}

class SentryTowerAlarmSprite : public engine::Sprite {
public:
    // What the glow shows.
    enum AlarmType : int {
        kNoAlarm = 0,      // hidden
        kEnemyAlarm = 1,   // red: hostile or clashing marches
        kFriendAlarm = 2,  // blue: only friendly marches
    };
    // Width of each edge strip, in points.
    static constexpr float kStripWidth = 20.0f;
    // Ticks per second of the pulse.
    static constexpr float kPulseInterval = 1.0f / 30;
    // One rise and fall of the glow, in ticks.
    static constexpr int kPulsePeriod = 31;

    static SentryTowerAlarmSprite* create();

    ~SentryTowerAlarmSprite() override;
    bool init() override;
    // One pulse tick.
    void update(float dt) override;

    virtual int getAlarmType() { return alarmType; }
    virtual void setAlarmType(int type) { alarmType = type; }

    void onSentryTowerEnemyStarted(const engine::Notice& payload);
    void onSentryTowerEnemyFinished(const engine::Notice& payload);
    void onSentryTowerFriendStarted(const engine::Notice& payload);
    void onSentryTowerFriendFinished(const engine::Notice& payload);

    // The strips' opacity at a phase of the pulse (0 to 30): 25 rising to
    // 225 and falling back.
    static int pulseOpacity(int phase);
    // Left, right, top, bottom.
    const std::vector<engine::GradientLayer*>& getStrips() const { return strips; }

protected:
    SentryTowerAlarmSprite() = default;

private:
    void paintStrips(int type);

    int alarmType = kNoAlarm;
    engine::GradientLayer* topStrip = nullptr;
    engine::GradientLayer* bottomStrip = nullptr;
    engine::GradientLayer* leftStrip = nullptr;
    engine::GradientLayer* rightStrip = nullptr;
    int pulseCounter = 0;
    std::vector<engine::GradientLayer*> strips;
};
