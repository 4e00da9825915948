#pragma once
// The player's hero (a General, one per player): its state, its energy now
// and how fast it comes back, the checks before an energy item or a hero
// level action, the equipment quality names, the hero screens and windows,
// and the level-up window when the server reports "ui_general_level_updated".
//
// The state and energy questions are answered from the player's record and
// need no instance. GL thread only.
// Use: HeroController::getInstance()->openHeroInfoLayer(userId)

#include <functional>
#include <string>

#include "View/Lord/Hero/HeroHeadsLayer.h"
#include "core/Notice.h"

namespace engine {
class Call;
}

class HeroController {
public:
    // Registers the observers; run once by getInstance.
    void init();

    // The process-wide instance, made once on first call; null only when it
    // could not be allocated.
    static HeroController* getInstance();
    HeroController(const HeroController&) = delete;
    HeroController& operator=(const HeroController&) = delete;

    // "900700" to "900705" for qualities 0 to 5; the empty text otherwise.
    static std::string getEquipmentQualityName(int quality);

    // The player's hero in the city (state 0), outside (1 or 5), captured
    // (2), dead (3 or 4); each false while the player has no hero record.
    static bool isGeneralInTown();
    static bool isGeneralOutside();
    static bool isGeneralCaputured();
    static bool isGeneralDeath();

    // The hero's energy per second raised by effect 6020; 0 without a hero.
    static double getActualEnergySpeed();
    // The stored energy plus what has come back since it was stored (on the
    // steady reading, whatever the server's stamps say; an update time after
    // now adds nothing), truncated and held at the maximum; 0 without a hero.
    static int getRealtimePhysical();

    // Before an energy item of that amount: true when a window was shown
    // instead (the alert "W300014" at full energy, the confirm "A600006"
    // naming the room left when the amount overflows it); false when the
    // energy may be added at once, also without a hero.
    bool checkCanAddEnergy(int amount, engine::Call* ok, engine::Call* cancel);
    // True, after the alert "A200126", when the hero's level reached the cap
    // of the setting "max_num" (k2); false without a hero or the setting.
    bool checkHasMaxLevel();

    // The level-up window for the notification's value map; nothing without
    // one or in an enforced tutorial step.
    void onHeroUpdated(const engine::Notice& object);
    void showReviveHeroWindow();
    // The portrait picker in a mode; the callback runs when the portrait changes.
    void openHeroHeadsLayer(HeroHeadsLayer::Mode mode, std::function<void()> onChange);
    // Another user's hero screen; for the player's own id the free, captured
    // or dead hero's screen by its state (nothing without a hero), logged as
    // the operation "hero".
    void openHeroInfoLayer(const std::string& userId);
    void openLordSkillLayer(const std::string& userId);
    void openSelfHeroInfoLayer();

private:
    HeroController() = default;
    // Observes kHeroLevelUpdated.
};
