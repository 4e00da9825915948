#include "Controller/HeroController.h"

#include <memory>

#include "Data/GameUser.h"
#include "Data/Hero/General.h"

namespace {
int ownGeneralStatus() {
    GameUser* user = GameUser::getInstance();
    const std::shared_ptr<General> general = user != nullptr ? user->getGeneral() : nullptr;
    // Without a record the general counts as in the city.
    return general ? general->getStatus() : 0;
}
}  // namespace

std::string HeroController::getEquipmentQualityName(int quality) {
    if (quality < 0 || quality > 5) return "";
    return std::to_string(900700 + quality);
}

bool HeroController::isGeneralCaputured() { return ownGeneralStatus() == 2; }

bool HeroController::isGeneralInTown() { return ownGeneralStatus() == 0; }

bool HeroController::isGeneralDeath() {
    const int status = ownGeneralStatus();
    return status == 3 || status == 4;
}
