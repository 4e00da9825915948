#include "Controller/HeroController.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "Constants/CommonUtils.h"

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

bool HeroController::isGeneralOutside() {
    const int status = ownGeneralStatus();
    return status == 1 || status == 5;
}

double HeroController::getActualEnergySpeed() {
    GameUser* user = GameUser::getInstance();
    const std::shared_ptr<General> general = user != nullptr ? user->getGeneral() : nullptr;
    if (!general) return 0;
    return std::max(0.0, general->getEnergySpeed());
}

int HeroController::getRealtimePhysical() {
    GameUser* user = GameUser::getInstance();
    const std::shared_ptr<General> general = user != nullptr ? user->getGeneral() : nullptr;
    if (!general) return 0;
    const int stored = general->getPhysical();
    const int maximum = general->getPhysicalMax();
    if (stored >= maximum) return stored;
    const int64_t now = client_timestamp() + user->getTimeDiff();
    const int64_t elapsedMs = std::max<int64_t>(0, now - general->getPhysicalUpdateTime());
    const double regained = static_cast<double>(elapsedMs) * getActualEnergySpeed() / 1000.0;
    const double energy = std::min(static_cast<double>(maximum), stored + std::floor(regained));
    return static_cast<int>(energy);
}
