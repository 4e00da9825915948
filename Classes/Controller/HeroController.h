#pragma once
// Stand-in for the hero controller: the equipment quality name key and the
// state of the player's own general (lord).

#include <string>

class HeroController {
public:
    HeroController() = delete;

    // "900700" to "900705" for qualities 0 to 5; the empty text otherwise.
    static std::string getEquipmentQualityName(int quality);

    // The player's general: held captive (state 2), dead (state 3 or 4).
    // False while the player has no general record.
    static bool isGeneralCaputured();
    static bool isGeneralDeath();
    // In the city (state 0); true while the player has no general record.
    static bool isGeneralInTown();
    // Out of the city on a march (state 1 or 5).
    static bool isGeneralOutside();

    // The general's energy regained per second; 0 without a general.
    static double getActualEnergySpeed();
    // The stored energy plus what has been regained since it was received
    // (by the server clock), held at the maximum; 0 without a general.
    static int getRealtimePhysical();
};
