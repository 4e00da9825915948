/*
 * Judges a move in an alliance war by a chain of tests that stops at the first failure, so the
 * order of the tests decides which text is given. validateWar opens both longer chains, since what
 * follows dereferences war_ without testing it again. The side of the war arrives as a table of
 * accessors, which lets joining and reinforcing share one body.
 */
#include "Logic/Alliance/Validator/TeamWarValidator.h"

#include "Data/Alliance/AllianceDataManager.h"
#include "Data/Alliance/AllianceWarData.h"
#include "Data/GameUser.h"
#include "Data/World/MarchQueue.h"

namespace {

// Empty when there is no manager, which validateWar treats as having no alliance.
std::string ownAllianceId() {
    AllianceDataManager* alliance = AllianceDataManager::getInstance();
    return alliance != nullptr ? alliance->getMyAllianceId() : std::string();
}

}  // namespace

const TeamWarValidator::Side& TeamWarValidator::rallyAttackers() {
    static const Side kAttackers{
        [](const AllianceWarData& war) { return war.isTeamRally(); },
        [](const AllianceWarData& war) { return war.getAttackerAllianceId(); },
        [](const AllianceWarData& war) { return war.getAttackerTroopsTotal(); },
        [](const AllianceWarData& war) { return war.getAttackerTroopsMax(); },
        "reaches team attack troop max",
    };
    return kAttackers;
}

bool TeamWarValidator::validateWar(const Side& side) {
    if (!war_) return refuse("war data invalid");
    if (!side.isOfKind(*war_)) return refuse("war data type invalid");
    // A player without alliance takes part in no war, not even one whose
    // alliance id is empty as well.
    const std::string own = ownAllianceId();
    if (own.empty() || side.allianceId(*war_) != own) return refuse("not same alliance");
    return true;
}

bool TeamWarValidator::validateSide(const Side& side) {
    if (!validateWar(side)) return false;
    GameUser* user = GameUser::getInstance();
    if (user == nullptr) return refuse("W101001");
    if (user->getMarchQueueByWarId(war_->getId())) return refuse("has join the same war");
    if (!user->getIdleMarchQueue()) return refuse("W101001");
    // Equal already counts as full: 500 of 500 is refused, 499 of 500 passes whatever the size of
    // the march.
    if (side.troopsTotal(*war_) >= side.troopsMax(*war_)) return refuse(side.fullText);
    return true;
}

bool TeamWarValidator::validateOwnMarch(bool (MarchQueue::*hasRole)() const, const char* roleText) {
    if (!validateWar(rallyAttackers())) return false;
    GameUser* user = GameUser::getInstance();
    // A missing user ends up as a null march and gets the same refusal as a player without one.
    const std::shared_ptr<MarchQueue> march = user != nullptr ? user->getMarchQueueByWarId(war_->getId()) : nullptr;
    if (!march) return refuse("not join the same war");
    if (!march->isBusy()) return refuse("queue status invalid");
    if (!((*march).*hasRole)()) return refuse(roleText);
    return true;
}
