/*
 * Runs the checks that come before a research, each giving a yes or no and leaving the reason of a
 * failure in the base class. Three of the validators start from findNextRow(), which picks the
 * config row to test against; the queue validator looks only at its queue. They do not call each
 * other, so a caller that needs several checks has to run each one, after setting the ids it
 * reads.
 */
#include "Logic/User/Validator/ResearchValidator.h"

#include <memory>

#include "Config/ConfigManager.h"
#include "Config/Item/ItemConfig.h"
#include "Data/Building/BuildingDataManager.h"
#include "Data/Building/TechData.h"
#include "Data/GameUser.h"
#include "Data/Queue/ResearchQueue.h"
#include "Data/Village.h"

int ResearchRowValidator::getTechId() const { return techId_; }
void ResearchRowValidator::setTechId(int techId) { techId_ = techId; }

ScienceConfig* ResearchRowValidator::findNextRow() {
    ConfigManager* tables = ConfigManager::getInstance();
    ScienceConfig* row = tables != nullptr ? tables->getScienceConfig(techId_) : nullptr;
    // An unknown tech id and a missing config table end in the same refusal.
    if (row == nullptr) {
        refuse(kConfigInvalid);
        return nullptr;
    }
    const std::shared_ptr<TechData> tech = GameUser::getInstance()->getTechData(techId_);
    if (!tech) return row;
    // The test must come before the step to the next row: with a maximum of 10, level 9 goes on
    // and level 10 stops here with its own text.
    if (tech->getLevel() >= row->getMaxLevel()) {
        refuse(kMaxLevel);
        return nullptr;
    }
    row = tech->getNextConfig();
    if (row == nullptr) refuse(kConfigInvalid);
    return row;
}

bool ResearchValidator::validate() {
    ScienceConfig* row = findNextRow();
    // The reason is already recorded, so a plain false keeps it from being overwritten.
    if (row == nullptr) return false;
    if (!row->isPreTechsValid()) return refuse(kPreTechs);
    if (!row->isPreBuildingsValid()) return refuse(kPreBuildings);
    return true;
}

bool ResearchQueueValidator::validate() {
    BuildingDataManager* city = BuildingDataManager::getInstance();
    const std::shared_ptr<ResearchQueue> queue = city != nullptr ? city->getResearchQueue(queueId_) : nullptr;
    // A queue that does not exist is reported as busy, with no text of its own.
    if (!queue || queue->isBusy()) {
        fail(kBusy);
        return false;
    }
    return true;
}

int ResearchQueueValidator::getQueueId() const { return queueId_; }
void ResearchQueueValidator::setQueueId(int queueId) { queueId_ = queueId; }
int ResearchQueueValidator::getTechId() const { return techId_; }
void ResearchQueueValidator::setTechId(int techId) { techId_ = techId; }

bool ResearchResourceValidator::validate() {
    ScienceConfig* row = findNextRow();
    if (row == nullptr) return false;
    const std::shared_ptr<Village> city = GameUser::getInstance()->getVillage();
    if (!city) return refuse(kShort);
    // Stone is a research cost like the others: a city short of it cannot start.
    const double held[] = {city->getWood(), city->getIron(), city->getFood(), city->getGold(), city->getStone()};
    // Both arrays must list the resources in the same order, since they are compared by index.
    // Holding exactly the cost passes: 500 against 500 is enough, 499 is not.
    const double cost[] = {row->getWood(), row->getIron(), row->getFood(), row->getGold(), row->getStone()};
    for (int i = 0; i < 5; ++i) {
        if (held[i] < cost[i]) return refuse(kShort);
    }
    return true;
}

bool ResearchImmediateResourceValidator::validate() {
    ScienceConfig* row = findNextRow();
    if (row == nullptr) return false;
    // Priced before the gem test, so getDiamond() also has the amount after a refusal for too few
    // gems. If no row was found, it keeps its earlier value.
    diamond_ = ItemConfig::diamondsForResourceAndTime(*row);
    const std::shared_ptr<Village> city = GameUser::getInstance()->getVillage();
    if (!city || city->getDiamond() < diamond_) return refuse(kTooFewGems);
    return true;
}

double ResearchImmediateResourceValidator::getDiamond() const { return diamond_; }
