#pragma once
// The frame the hero screens share while their contents wait for the lord
// and hero screens: the background "new/general_4_1" read at construction and
// the user whose hero (or lord) the screen shows. GL thread only.

#include <string>

#include "View/TouchChainMiddleLayer.h"

namespace engine {
class Widget;
}

class HeroScreenLayer : public TouchChainMiddleLayer {
public:
    static constexpr const char* kLayout = "new/general_4_1";

    bool init() override;
    bool onClick(engine::Touch* touch) override;

    const std::string& getUserId() const { return userId; }
    engine::Widget* getRootWidget() const { return rootWidget; }

protected:
    HeroScreenLayer() = default;

    engine::Widget* rootWidget = nullptr;
    std::string userId;
};

// The hero screen of a user, and its captured and dead variants for the
// player's own hero. Made by create() (null when init fails).
class HeroInfoLayer : public HeroScreenLayer {
public:
    static HeroInfoLayer* create();
    // Loads the user's hero; kept until the screen's content exists.
    void updateHero(const std::string& user) { userId = user; }

protected:
    HeroInfoLayer() = default;
};

class CapturedHeroInfoLayer : public HeroScreenLayer {
public:
    static CapturedHeroInfoLayer* create();
    void updateHero(const std::string& user) { userId = user; }

protected:
    CapturedHeroInfoLayer() = default;
};

class DeathHeroInfoLayer : public HeroScreenLayer {
public:
    static DeathHeroInfoLayer* create();
    void updateHero(const std::string& user) { userId = user; }

protected:
    DeathHeroInfoLayer() = default;
};

