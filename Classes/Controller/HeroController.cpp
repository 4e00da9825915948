#include "Controller/HeroController.h"

std::string HeroController::getEquipmentQualityName(int quality) {
    if (quality < 0 || quality > 5) return "";
    return std::to_string(900700 + quality);
}
