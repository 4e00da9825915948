/*
 * Frames the screen with four gradient strips and fades them in and out on a timer while an alarm
 * is on. init() subscribes to the four alarm notices, builds the strips, takes the starting state
 * from the player's tips and then schedules the pulse tick. The notice handlers only change
 * alarmType and the sprite's visibility; the next update() repaints the strips in the matching
 * colour, so no handler touches the strips itself. Both values matter to the tick, which does
 * nothing while the sprite is hidden or alarmType is kNoAlarm.
 */
#include "View/Widget/Village/SentryTowerAlarmSprite.h"

#include <new>

#include "2d/GradientLayer.h"
#include "Data/GameUser.h"
#include "Logic/Notices.h"
#include "base/Value.h"
#include "core/Director.h"
#include "core/NotificationCenter.h"

namespace {

constexpr const char* kPulseKey = "SentryTowerAlarmSprite::update";

// A plain (not container, not null) value above 0 under the key.
bool reports(const engine::ValueMap& tower, const char* key) {
    auto it = tower.find(key);
    if (it == tower.end()) return false;
    const engine::Value& value = it->second;
    if (value.isNull() || value.isContainer()) return false;
    return value.asDouble() > 0;
}

}  // namespace

SentryTowerAlarmSprite* SentryTowerAlarmSprite::create() {
    auto* sprite = new (std::nothrow) SentryTowerAlarmSprite();
    if (sprite != nullptr && sprite->init()) {
        sprite->autorelease();
        return sprite;
    }
    delete sprite;
    return nullptr;
}

SentryTowerAlarmSprite::~SentryTowerAlarmSprite() {
    // Asked before getInstance(), because at shutdown the centre can be gone before this sprite
    // is.
    if (engine::NotificationCenter::isInstanceGone()) return;
    engine::NotificationCenter& centre = engine::NotificationCenter::getInstance();
    // The same four names that init() registers; a notice added there must be added here too. The
    // observers capture a bare this, so one left behind would call into a destroyed sprite.
    for (const char* name : {notice::kUiNewAlarmEnemyStarted, notice::kUiNewAlarmEnemyFinished,
                             notice::kUiNewAlarmFriendStarted, notice::kUiNewAlarmFriendFinished}) {
        centre.removeObserver(this, name);
    }
}

bool SentryTowerAlarmSprite::init() {
    if (!engine::Sprite::init()) return false;
    engine::NotificationCenter& centre = engine::NotificationCenter::getInstance();
    centre.addObserver(
        this, [this](const engine::Notice& p) { onSentryTowerEnemyStarted(p); }, notice::kUiNewAlarmEnemyStarted);
    centre.addObserver(
        this, [this](const engine::Notice& p) { onSentryTowerEnemyFinished(p); }, notice::kUiNewAlarmEnemyFinished);
    centre.addObserver(
        this, [this](const engine::Notice& p) { onSentryTowerFriendStarted(p); }, notice::kUiNewAlarmFriendStarted);
    centre.addObserver(
        this, [this](const engine::Notice& p) { onSentryTowerFriendFinished(p); }, notice::kUiNewAlarmFriendFinished);

    const engine::ViewSize visible = engine::Director::getInstance().getVisibleSize();
    const float width = visible.width;
    const float height = visible.height;
    setContentSize(engine::Size(width, height));
    setAnchorPoint(engine::Vec2(0, 0));
    setPosition(engine::Vec2(0, 0));
    setVisible(false);

    const engine::Color4B opaque(255, 255, 255, 255);
    const engine::Color4B clear(255, 255, 255, 0);
    struct StripPlace {
        engine::GradientLayer** slot;
        engine::Vec2 direction;
        engine::Vec2 position;
        engine::Size size;
    };
    // Each direction points from the strip's own screen edge inwards, so the glow is strongest at
    // the border. On a screen 960 points wide the right strip starts at x = 940 and fades
    // leftwards.
    const StripPlace places[] = {
        {&leftStrip, engine::Vec2(1, 0), engine::Vec2(0, 0), engine::Size(kStripWidth, height)},
        {&rightStrip, engine::Vec2(-1, 0), engine::Vec2(width - kStripWidth, 0), engine::Size(kStripWidth, height)},
        {&topStrip, engine::Vec2(0, -1), engine::Vec2(0, height - kStripWidth), engine::Size(width, kStripWidth)},
        {&bottomStrip, engine::Vec2(0, 1), engine::Vec2(0, 0), engine::Size(width, kStripWidth)},
    };
    for (const StripPlace& place : places) {
        engine::GradientLayer* strip = engine::GradientLayer::create(opaque, clear, place.direction);
        // A strip that cannot be created is left out: its member stays null and the list holds one
        // entry fewer. Loops over strips therefore need no null check, but an index then no longer
        // tells the side.
        if (strip == nullptr) continue;
        strip->setAnchorPoint(engine::Vec2(0, 0));
        strip->setPosition(place.position);
        strip->setContentSize(place.size);
        addChild(strip);
        *place.slot = strip;
        strips.push_back(strip);
    }
    if (bottomStrip != nullptr) bottomStrip->setColor(engine::Color3B(255, 0, 0));

    alarmType = kNoAlarm;
    setVisible(false);
    const engine::ValueMap& tips = GameUser::getInstance()->getTips();
    auto tower = tips.find("tower");
    if (tower != tips.end() && tower->second.getType() == engine::Value::Type::MAP) {
        const engine::ValueMap& report = tower->second.asValueMap();
        // Hostile and clash are tested before friendly, so a mixed report glows red. With hostile
        // 0, clash 0 and friendly 2 the glow is blue; with none above 0 the sprite stays hidden.
        if (reports(report, "hostile") || reports(report, "clash")) {
            alarmType = kEnemyAlarm;
            paintStrips(alarmType);
            setVisible(true);
        } else if (reports(report, "friendly")) {
            alarmType = kFriendAlarm;
            paintStrips(alarmType);
            setVisible(true);
        }
    }
    // The tick stays scheduled while the sprite is hidden, so a handler only has to set the state
    // and show the sprite to start the glow.
    schedule([this](float dt) { update(dt); }, kPulseInterval, kPulseKey);
    return true;
}

// Every type but kEnemyAlarm paints blue, so callers rule out kNoAlarm first. The end opacities
// are set again with the colours to keep the fade from solid to clear.
void SentryTowerAlarmSprite::paintStrips(int type) {
    const engine::Color3B colour = type == kEnemyAlarm ? engine::Color3B(255, 0, 0) : engine::Color3B(0, 0, 255);
    for (engine::GradientLayer* strip : strips) {
        strip->setStartColor(colour);
        strip->setEndColor(colour);
        strip->setStartOpacity(255);
        strip->setEndOpacity(0);
    }
}

// Phase 0 gives 25, phase 7 gives 118 and phase 15 gives 225. Phase 16 counts as 31 - 16 = 15 and
// gives 225 again, then the glow falls to 38 at phase 30 before the next round starts at 25. A
// phase far outside the period, such as 40, would go negative and is held at 0.
int SentryTowerAlarmSprite::pulseOpacity(int phase) {
    const float rise = phase <= 15 ? static_cast<float>(phase) : static_cast<float>(kPulsePeriod - phase);
    const float opacity = rise * 200.0f / 15.0f + 25.0f;
    if (opacity <= 0) return 0;
    if (opacity >= 255) return 255;
    return static_cast<int>(opacity);
}

void SentryTowerAlarmSprite::update(float) {
    // The counter does not move while hidden, so the pulse later resumes at the phase where it
    // stopped.
    if (!isVisible() || alarmType == kNoAlarm) return;
    if (alarmType == kEnemyAlarm || alarmType == kFriendAlarm) paintStrips(alarmType);
    const int phase = pulseCounter % kPulsePeriod;
    // Restarts the counter before it can grow without bound, and without a jump in the glow: at
    // 31000 the phase is 0 and the counter becomes 1, so the next tick has phase 1 as usual.
    pulseCounter = pulseCounter >= kPulsePeriod * 1000 ? 1 + phase : pulseCounter + 1;
    const auto opacity = static_cast<uint8_t>(pulseOpacity(phase));
    for (engine::GradientLayer* strip : strips) strip->setOpacity(opacity);
}

void SentryTowerAlarmSprite::onSentryTowerEnemyStarted(const engine::Notice&) {
    alarmType = kEnemyAlarm;
    setVisible(true);
}

void SentryTowerAlarmSprite::onSentryTowerEnemyFinished(const engine::Notice&) {
    alarmType = kNoAlarm;
    setVisible(false);
}

void SentryTowerAlarmSprite::onSentryTowerFriendStarted(const engine::Notice&) {
    // A visible red glow outranks the friendly notice, which is dropped and not remembered.
    if (isVisible() && alarmType == kEnemyAlarm) return;
    alarmType = kFriendAlarm;
    setVisible(true);
}

void SentryTowerAlarmSprite::onSentryTowerFriendFinished(const engine::Notice&) {
    // The end of a friendly march must not switch off a red glow that is still showing.
    if (isVisible() && alarmType == kEnemyAlarm) return;
    alarmType = kNoAlarm;
    setVisible(false);
}
