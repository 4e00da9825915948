#include "Logic/Alliance/Validator/ReinforceTeamDefenseValidator.h"

#include <utility>

#include "Data/Alliance/AllianceDataManager.h"
#include "Data/Alliance/AllianceWarData.h"
#include "Data/GameUser.h"

std::shared_ptr<AllianceWarData> ReinforceTeamDefenseValidator::getAllianceWarData() const { return war_; }

void ReinforceTeamDefenseValidator::setAllianceWarData(std::shared_ptr<AllianceWarData> war) {
    war_ = std::move(war);
}

bool ReinforceTeamDefenseValidator::validate() {
    if (!war_) return refuse("war data invalid");
    if (!war_->isTeamDefense()) return refuse("war data type invalid");
    const AllianceDataManager* alliances = AllianceDataManager::getInstance();
    const std::string own = alliances != nullptr ? alliances->getAllianceId() : std::string();
    if (own.empty() || war_->getDefenderAllianceId() != own) return refuse("not same alliance");
    const GameUser* user = GameUser::getInstance();
    if (user == nullptr) return refuse("W101001");
    if (user->getMarchQueueByWarId(war_->getId()) != nullptr || war_->isDefenseMember()) {
        return refuse("has join the same war");
    }
    if (user->getIdleMarchQueue() == nullptr) return refuse("W101001");
    if (war_->getDefenderTroopsTotal() >= war_->getDefenderTroopsMax()) return refuse("reaches team defense troop max");
    return true;
}
