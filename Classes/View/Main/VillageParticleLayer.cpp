/*
 * Runs a repeating weather cycle in which each roll clears the layer, adds rain or nothing, and
 * restarts two one-shot timers. All paths meet in showParticle: init makes the first roll, and the
 * show timer and both login notices make the later ones. A roll made while the setting is off
 * returns before the timers are touched, so the cycle ends there until a login notice rolls again.
 */
#include "View/Main/VillageParticleLayer.h"

#include <new>
#include <vector>

#include "Constants/AppConstants.h"
#include "Data/GlobalData.h"
#include "2d/FadeOut.h"
#include "2d/ParticleSystem.h"
#include "2d/RemoveSelf.h"
#include "2d/Sequence.h"
#include "base/RefCounted.h"
#include "core/NotificationCenter.h"
#include "core/Random.h"

VillageParticleLayer* VillageParticleLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) VillageParticleLayer());
}

VillageParticleLayer::VillageParticleLayer() = default;

VillageParticleLayer::~VillageParticleLayer() {
    engine::NotificationCenter& centre = engine::NotificationCenter::getInstance();
    // The callbacks added in init capture this, so they must be gone before the layer is.
    centre.removeObserver(this, APP_DID_AUTO_RETRY);
    centre.removeObserver(this, APP_DID_AUTO_RECONNECT);
}

bool VillageParticleLayer::init() {
    if (!TouchChainNodeLayer::init()) return false;
    setContentSize(visibleSize);
    engine::NotificationCenter& centre = engine::NotificationCenter::getInstance();
    centre.addObserver(
        this, [this](const engine::Notice& object) { onAppDidAutoRetry(object); }, APP_DID_AUTO_RETRY);
    centre.addObserver(
        this, [this](const engine::Notice& object) { onAppDidAutoReconnect(object); }, APP_DID_AUTO_RECONNECT);
    showParticle();
    return true;
}

bool VillageParticleLayer::onClick(engine::Touch*) { return false; }

// With kDrawMax 100 there are 101 possible draws: 0 to 49 stay clear and 50 to 100 rain, so rain
// is slightly the likelier.
int VillageParticleLayer::drawWeather() { return engine::Random::uniformInt(0, kDrawMax); }

void VillageParticleLayer::showParticle() {
    GlobalData* settings = GlobalData::getInstance();
    if (settings == nullptr || !settings->booleanFromKey(kWeatherSetting)) return;
    if (isRainDraw(drawWeather())) {
        doShowRain();
    } else {
        doShowSun();
    }
    // Both keys are cleared first so that the pair counts from this roll: a notice 200 s after a
    // roll moves the next one from 300 s to 500 s after it.
    unschedule(kRemoveKey);
    unschedule(kShowKey);
    scheduleOnce([this](float dt) { updateRemove(dt); }, kRemoveDelay, kRemoveKey);
    scheduleOnce([this](float dt) { updateShow(dt); }, kShowDelay, kShowKey);
}

// Clear weather is simply an empty layer.
void VillageParticleLayer::doShowSun() { doRemove(); }

void VillageParticleLayer::doShowRain() {
    // Without this, two rain rolls in a row would stack six systems instead of three, some perhaps
    // still fading.
    doRemove();
    for (const char* file : kRainFiles) {
        // A file that cannot be read is left out; the others still fall.
        engine::ParticleSystem* rain = engine::ParticleSystem::create(file);
        if (rain == nullptr) continue;
        addChild(rain);
        rain->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        rain->setPosition(engine::Vec2(visibleSize.width * 0.5f, visibleSize.height));
        rain->setCascadeOpacityEnabled(true);
    }
}

void VillageParticleLayer::doRemove() { removeAllChildren(); }

void VillageParticleLayer::updateRemove(float) {
    // A copy: the list must not change under the loop.
    const std::vector<engine::Node*> children(getChildren().begin(), getChildren().end());
    for (engine::Node* child : children) {
        // The fade starts 240 s before the show timer is due, so its 3 s are over well before the
        // next timed roll.
        child->runAction(engine::Sequence::create(engine::FadeOut::create(kFadeSeconds), engine::RemoveSelf::create()));
    }
}

void VillageParticleLayer::updateShow(float) { showParticle(); }

void VillageParticleLayer::onAppDidAutoRetry(const engine::Notice&) { showParticle(); }

void VillageParticleLayer::onAppDidAutoReconnect(const engine::Notice&) { showParticle(); }
