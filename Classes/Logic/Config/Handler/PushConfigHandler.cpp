/*
 * Routes pushed configuration records into their stores. A table pairs each push key with the
 * function that stores one record, and onSuccess() walks that table rather than the answer, so
 * keys it does not list are ignored. Supporting a further table takes one more entry here.
 */
#include "Logic/Config/Handler/PushConfigHandler.h"

#include "Config/Alliance/AllianceGiftDesc.h"
#include "Config/BlogConfig.h"
#include "Config/Building/BuildingConfig.h"
#include "Config/Equipment/EquipmentConfig.h"
#include "Config/Equipment/GemConfig.h"
#include "Config/Equipment/MaterialDesc.h"
#include "Config/Function/FunctionDesc.h"
#include "Config/Invite/InviteConfig.h"
#include "Config/Item/ItemConfig.h"
#include "Config/Item/ItemDesc.h"
#include "Config/Notification/NotificationDesc.h"
#include "Config/Vip/VipDesc.h"
#include "Config/World/TileDesc.h"
#include "Constants/ValueMapUtils.h"

// Built once, on the first call, and shared by later ones.
const std::vector<PushConfigHandler::Table>& PushConfigHandler::pushedTables() {
    static const std::vector<Table> tables = {
        {"item",
         [](const engine::ValueMap& record) {
             ItemConfig::addItemConfig(record);
             ItemDesc::addItemDesc(record);
         }},
        {"alliancegift", &AllianceGiftDesc::addAllianceGiftDesc},
        {"equipment", &EquipmentConfig::addEquipmentConfig},
        {"gem", &GemConfig::addGemConfig},
        {"material", &MaterialDesc::addMaterialDesc},
        {"tile", &TileDesc::addTileDesc},
        {"gcm_push", &NotificationDesc::addNotificationDesc},
        {"vip_des", &VipDesc::addVipDesc},
        {"building", &BuildingConfig::addBuildingConfig},
        {"function", &FunctionDesc::addFunctionDesc},
        {"blog", &BlogConfig::addBlogConfig},
        {"invite", &InviteConfig::addInviteConfig},
    };
    return tables;
}

// The order inside the push does not matter: one that names "gem" before "item" still has its item
// records stored first.
void PushConfigHandler::onSuccess(const engine::ValueMap& params) {
    for (const Table& table : pushedTables()) forEachValueMapVector(params, table.first, table.second);
}

// A failed push leaves the tables as they are.
void PushConfigHandler::onError(int /*status*/, const engine::ValueMap& /*params*/) {}
