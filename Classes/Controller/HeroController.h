#pragma once
// Stand-in for the hero controller: only the equipment quality name key.

#include <string>

class HeroController {
public:
    HeroController() = delete;

    // "900700" to "900705" for qualities 0 to 5; the empty text otherwise.
    static std::string getEquipmentQualityName(int quality);
};
