/*
 * Checks a hospital request in one pass over the requested kinds, then holds the sum against the
 * capacity. No price or resource is looked at here, and nothing is changed.
 */
#include "Logic/Battle/Validator/SoldierRecoverValidator.h"

#include <memory>
#include <utility>

#include "Data/Battle/BarrackData.h"
#include "Data/Battle/HospitalData.h"
#include "Data/GameUser.h"

SoldierRecoverValidator::Soldiers SoldierRecoverValidator::getSoldiers() const { return soldiers_; }
void SoldierRecoverValidator::setSoldiers(Soldiers soldiers) { soldiers_ = std::move(soldiers); }

bool SoldierRecoverValidator::validate() {
    if (soldiers_.empty()) return refuse("soldier recover nums empty");
    const std::shared_ptr<HospitalData> hospital = GameUser::getInstance()->getHospitalData();
    const HospitalData::Soldiers injured = hospital->getInjuredSoldiers();
    long long total = 0;
    for (const auto& [soldierId, count] : soldiers_) {
        const auto found = injured.find(soldierId);
        // A kind that is not injured counts for nothing.
        if (found == injured.end() || !found->second) continue;
        if (count > found->second->getSoldierNums()) return refuse("soldier recover nums reach max");
        // Only kinds with wounded reach this sum. With 40 wounded of one kind, asking for 30 of it
        // and 50 of a kind without wounded gives a total of 30.
        total += count;
    }
    if (total > hospital->getMax()) return refuse("soldier recover nums reach total max");
    return true;
}
