/*
 * Runs the checks in a fixed order and stops at the first failure, whose text goes to fail. The
 * war is tested first because the side's accessors take it by reference.
 */
#include "Logic/World/Validator/TeamWarValidator.h"

#include "Data/Alliance/AllianceDataManager.h"
#include "Data/Alliance/AllianceWarData.h"
#include "Data/GameUser.h"

bool TeamWarValidator::validateSide(const Side& side) {
    const auto refuse = [this](const std::string& text) {
        fail(text);
        return false;
    };
    if (!war_) return refuse("war data invalid");
    if (!side.isOfKind(*war_)) return refuse("war data type invalid");
    AllianceDataManager* alliance = AllianceDataManager::getInstance();
    const std::string own = alliance != nullptr ? alliance->getAllianceId() : std::string();
    // The empty id is refused on its own, so that a player without an alliance cannot match a side
    // whose id is empty too.
    if (own.empty() || side.allianceId(*war_) != own) return refuse("not same alliance");
    GameUser* user = GameUser::getInstance();
    if (user == nullptr) return refuse("W101001");
    if (user->getMarchQueueByWarId(war_->getId())) return refuse("has join the same war");
    if (!user->getIdleMarchQueue()) return refuse("W101001");
    // Reaching the maximum already refuses: 500 of 500 is full, 499 passes.
    if (side.troopsTotal(*war_) >= side.troopsMax(*war_)) return refuse(side.fullText);
    return true;
}
