#pragma once
// The city's weather over the city view (tag, local z-order and touch-chain
// priority 3). From time to time it rolls the dice between clear weather and
// rain: rain is three particle systems falling from the middle of the top
// edge; a minute after a roll any rain fades out over 3 s, and five minutes
// after a roll the next roll comes. A login after an automatic retry or
// reconnect rolls again at once. The global setting "city_weather" switches
// it all; when off the layer stays empty. It takes no tap.
//
// GL thread only: the timers run on the director's scheduler (paused while
// the layer is off the stage), the observers on the notification centre. The
// particle systems are the layer's children, owned by the scene graph.


#include "View/TouchChainNodeLayer.h"
#include "core/Notice.h"

class VillageParticleLayer : public TouchChainNodeLayer {
public:
    static constexpr int kTag = 3;
    static constexpr const char* kWeatherSetting = "city_weather";
    // The particle files of the rain, in the order they are added.
    static constexpr const char* kRainFiles[] = {"ui/new/rain1.plist", "ui/new/rain2.plist", "ui/new/rain3.plist"};
    // A draw is uniform over 0..kDrawMax; from kRainFrom on it rains.
    static constexpr int kDrawMax = 100;
    static constexpr int kRainFrom = 50;
    static constexpr float kRemoveDelay = 60.0f;
    static constexpr float kShowDelay = 300.0f;
    static constexpr float kFadeSeconds = 3.0f;
    static constexpr const char* kRemoveKey = "village_weather_remove";
    static constexpr const char* kShowKey = "village_weather_show";

    static VillageParticleLayer* create();
    ~VillageParticleLayer() override;

    bool init() override;
    bool onClick(engine::Touch* touch) override;

    // Rolls the weather and starts both timers again; nothing while the
    // setting is off.
    void showParticle();
    void doShowSun();
    void doShowRain();
    // Removes every child at once.
    void doRemove();
    // The 60 s timer: every child fades out, then removes itself.
    void updateRemove(float dt);
    // The 300 s timer: the next roll.
    void updateShow(float dt);
    void onAppDidAutoRetry(const engine::Notice& object);
    void onAppDidAutoReconnect(const engine::Notice& object);

    // One roll of the weather's dice, uniform over 0..kDrawMax.
    static int drawWeather();
    static bool isRainDraw(int draw) { return draw >= kRainFrom; }

protected:
    VillageParticleLayer();
};
