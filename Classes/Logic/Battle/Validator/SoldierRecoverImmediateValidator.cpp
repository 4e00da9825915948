/*
 * Prices a request to heal at once. One pass over the requested kinds checks each count and adds
 * up resources and healing time; the sums then become one diamond price, which is compared with
 * the village's balance. Callers set the soldiers, run validate, then read getDiamond.
 */
#include "Logic/Battle/Validator/SoldierRecoverImmediateValidator.h"

#include <memory>
#include <utility>

#include "Config/Arm/ArmConfig.h"
#include "Config/ConfigManager.h"
#include "Config/Item/ItemConfig.h"
#include "Data/Battle/BarrackData.h"
#include "Data/Battle/HospitalData.h"
#include "Data/GameUser.h"
#include "Data/Village.h"
#include "base/Log.h"

SoldierRecoverImmediateValidator::Soldiers SoldierRecoverImmediateValidator::getSoldiers() const { return soldiers_; }
void SoldierRecoverImmediateValidator::setSoldiers(Soldiers soldiers) { soldiers_ = std::move(soldiers); }
double SoldierRecoverImmediateValidator::getDiamond() const { return diamond_; }

bool SoldierRecoverImmediateValidator::validate() {
    if (soldiers_.empty()) return refuse("soldier recover nums empty");
    GameUser* user = GameUser::getInstance();
    const std::shared_ptr<HospitalData> hospital = user->getHospitalData();
    const HospitalData::Soldiers injured = hospital->getInjuredSoldiers();
    long long total = 0;
    double wood = 0.0, iron = 0.0, food = 0.0, gold = 0.0, stone = 0.0, seconds = 0.0;
    for (const auto& [soldierId, count] : soldiers_) {
        const auto found = injured.find(soldierId);
        int injuredCount = 0;
        if (found == injured.end() || !found->second) {
            ENGINE_ASSERT_LOG();
        } else {
            injuredCount = found->second->getSoldierNums();
        }
        // With injuredCount left at 0, a kind without wounded is refused for a count of 1 or more.
        if (count > injuredCount) return refuse("soldier recover immediate: nums reach max");
        // Added before the config lookup, so a kind without a config still takes up capacity
        // though it adds no cost.
        total += count;
        const ArmConfig* config = ConfigManager::getInstance()->getArmConfig(soldierId);
        if (config == nullptr) {
            ENGINE_ASSERT_LOG();
            continue;
        }
        const double units = count;
        // Ten units at 20 wood and five at 40 add up to 10 * 20 + 5 * 40 = 400 wood.
        wood += units * config->getHealWood();
        iron += units * config->getHealIron();
        food += units * config->getHealFood();
        gold += units * config->getHealGold();
        stone += units * config->getHealStone();
        seconds += units * config->getActualTimeHeal();
    }
    if (total > hospital->getMax()) return refuse("soldier recover immediate: nums reach total max");
    // Refusals above this line leave diamond_ as it was, which is 0 on a fresh object.
    diamond_ = ItemConfig::diamondsForResourceAndTime(wood, iron, food, gold, stone, seconds);
    if (user->getVillage()->getDiamond() < diamond_) return refuse("W203005");
    engine::Log::info("soldier recover immediate validator ok");
    return true;
}
