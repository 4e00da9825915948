/*
 * Lists the answer codes of the special buildings with their handlers, and adds or removes them at
 * the dispatch registry. Both operations walk the same list, so a row added there is registered
 * and removed without further change.
 */
#include "Logic/Building/BuildingDataHandlers.h"

#include "Logic/Building/CasinoCommands.h"
#include "Logic/Building/Handler/CasinoChestChooseHandler.h"
#include "Logic/Building/Handler/CasinoChestRewardHandler.h"
#include "Logic/Building/Handler/CasinoModeChangeHandler.h"
#include "Logic/Building/Handler/ExecuteCaptureHandler.h"
#include "Logic/Building/Handler/GetCaptureListHandler.h"
#include "Logic/Building/Handler/GetCasinoInfoHandler.h"
#include "Logic/Building/Handler/GetCasinoRewardHandler.h"
#include "Logic/Building/Handler/GetGraveDataHandler.h"
#include "Logic/Building/Handler/GetStrongholdInfoHandler.h"
#include "Logic/Building/Handler/HospitalDataHandler.h"
#include "Logic/Building/Handler/ModifyCaptureHeroNameHandler.h"
#include "Logic/Building/Handler/PushStrongholdLevelupHandler.h"
#include "Logic/Building/Handler/ReleaseCaptureHandler.h"
#include "Logic/Building/Handler/TowerDataHandler.h"
#include "Plugin/ExtensionHandler.h"

// The numbers leave 17 and 19 free because BuildingManager::registrations() fills them with its
// own rows before sorting. A new row needs a number unused in both lists, or its place is settled
// by the order of merging. Casino codes come from CasinoCommands.h, which keeps each answer code
// beside its request code.
std::vector<BuildingHandlerRow> buildingDataHandlerRows() {
    return {
        {9, "eost", TowerDataHandler::getInstance()},
        {10, "eop", HospitalDataHandler::getInstance()},
        {11, "psl", PushStrongholdLevelupHandler::getInstance()},
        {12, "egcal", GetCaptureListHandler::getInstance()},
        {13, "erca", ReleaseCaptureHandler::getInstance()},
        {14, "eec", ExecuteCaptureHandler::getInstance()},
        {15, "emchn", ModifyCaptureHeroNameHandler::getInstance()},
        {16, "egci", GetGraveDataHandler::getInstance()},
        {18, "egshi", GetStrongholdInfoHandler::getInstance()},
        {20, casino_command::INFO.response, GetCasinoInfoHandler::getInstance()},
        {21, casino_command::REWARD.response, GetCasinoRewardHandler::getInstance()},
        {22, casino_command::CHEST_CHOOSE.response, CasinoChestChooseHandler::getInstance()},
        {23, casino_command::CHEST_REWARD.response, CasinoChestRewardHandler::getInstance()},
        {24, casino_command::MODE_CHANGE.response, CasinoModeChangeHandler::getInstance()},
    };
}

// BuildingManager::init passes these same rows to the registry through registrations(), so a call
// beside it hands over each code twice. Without a registry nothing happens.
void registerBuildingDataHandlers() {
    ExtensionHandler* registry = ExtensionHandler::getInstance();
    if (!registry) return;
    for (const BuildingHandlerRow& row : buildingDataHandlerRows()) registry->addHandler(row.code, row.handler);
}

void removeBuildingDataHandlers() {
    ExtensionHandler* registry = ExtensionHandler::getInstance();
    if (!registry) return;
    // Removal goes by code alone, whichever handler is held under it.
    for (const BuildingHandlerRow& row : buildingDataHandlerRows()) registry->removeHandler(row.code);
}
