/*
 * Sends the player's equipment actions to the game server and registers the handlers for the
 * answers. A forge request passes through its validator, then forgeParams(), and only then send();
 * the other actions go out without a check here. Results come back through the registered
 * handlers, not as return values. The forge finish also touches local state, marking the queue
 * pending before its request is sent.
 */
#include "Logic/Equipment/EquipmentManager.h"

#include <new>

#include "Data/Equipment/EquipmentDataManager.h"
#include "Logic/Building/BuildingConstants.h"
#include "Logic/Equipment/Handler/CancelEquipmentForgeHandler.h"
#include "Logic/Equipment/Handler/EquipmentDataHandler.h"
#include "Logic/Equipment/Handler/EquipmentDecomposeHandler.h"
#include "Logic/Equipment/Handler/EquipmentForgeCompleteHandler.h"
#include "Logic/Equipment/Handler/EquipmentForgeHandler.h"
#include "Logic/Equipment/Handler/EquipmentForgeImmediateHandler.h"
#include "Logic/Equipment/Handler/EquipmentGemComposeHandler.h"
#include "Logic/Equipment/Handler/EquipmentInlayGemHandler.h"
#include "Logic/Equipment/Handler/EquipmentMaterialComposeHandler.h"
#include "Logic/Equipment/Handler/EquipmentPutOnHandler.h"
#include "Logic/Equipment/Handler/EquipmentRemoveGemHandler.h"
#include "Logic/Equipment/Handler/EquipmentUnloadHandler.h"
#include "Logic/Equipment/Validator/EquipmentForgeImmediateValidator.h"
#include "Logic/Equipment/Validator/EquipmentForgeValidator.h"
#include "Logic/FeatureRegistry.h"
#include "Plugin/SFSClient.h"
#include "Plugin/SFSExtensionRequest.h"
#include "core/NotificationCenter.h"
#include "core/ProcessInstance.h"

namespace {
// Null when either the data manager or the forge queue is missing, so callers need a single test.
std::shared_ptr<EquipmentForgeQueue> forgeQueue() {
    EquipmentDataManager* equipment = EquipmentDataManager::getInstance();
    return equipment != nullptr ? equipment->getEquipmentForgeQueue() : nullptr;
}
}  // namespace

// The lambda gives the shared helper access to the private constructor. A failed allocation
// returns null, as the allocation does not throw.
EquipmentManager* EquipmentManager::getInstance() {
    // Its handlers stay registered across an engine reset; it holds nothing else.
    return engine::process_instance::once<EquipmentManager>([] { return new (std::nothrow) EquipmentManager(); },
                                                            engine::process_instance::nothingToReset);
}

// Each answer code is the request's command with an "e" in front: "ef" is answered by "eef", "cef"
// by "ecef" and "ob" by "eob". A new request needs its pair here, or its answer finds no handler
// from this manager.
std::vector<EquipmentManager::Registration> EquipmentManager::registrations() {
    return {
        {"eob", EquipmentDataHandler::getInstance()},
        {"eef", EquipmentForgeHandler::getInstance()},
        {"eefi", EquipmentForgeImmediateHandler::getInstance()},
        {"eefc", EquipmentForgeCompleteHandler::getInstance()},
        {"eegc", EquipmentGemComposeHandler::getInstance()},
        {"eeqmc", EquipmentMaterialComposeHandler::getInstance()},
        {"eed", EquipmentDecomposeHandler::getInstance()},
        {"eeig", EquipmentInlayGemHandler::getInstance()},
        {"eep", EquipmentPutOnHandler::getInstance()},
        {"eerg", EquipmentRemoveGemHandler::getInstance()},
        {"eeu", EquipmentUnloadHandler::getInstance()},
        {"ecef", CancelEquipmentForgeHandler::getInstance()},
    };
}

// The codes returned by the registry are kept, because the destructor hands exactly that list back
// for removal.
void EquipmentManager::init() { registeredCodes_ = feature_registry::add(registrations()); }

EquipmentManager::~EquipmentManager() { feature_registry::remove(registeredCodes_); }

// The notice is a local map passed by pointer, and it lives only until this call returns.
void EquipmentManager::refuse(const std::string& text) {
    engine::ValueMap notice{{"icon", "icon_tip0"}, {"text", text}};
    engine::NotificationCenter::getInstance().postNotification(UI_ERROR_MESSAGE, &notice);
}

// The text is read only after validate() has run, since the check sets it while failing.
bool EquipmentManager::passes(RequestValidator& validator) {
    if (validator.validate()) return true;
    refuse(validator.getText());
    return false;
}

// Without a client the request is dropped silently and the caller is not told. A caller that
// changes local state first must test the client itself, as doForgeEquipmentComplete() does.
void EquipmentManager::send(const std::string& command, const engine::ValueMap& params) {
    if (SFSClient* client = SFSClient::getInstance()) client->send(SFSExtensionRequest(command, params, false));
}

// Fills params step by step, so after a false result it holds the queue and equipment ids but no
// materials and must not be sent. The caller need not post a notice of its own, as the refusal has
// already been posted here.
bool EquipmentManager::forgeParams(int equipmentId, const std::unordered_map<int, int>& materials,
                                   engine::ValueMap& params) {
    const std::shared_ptr<EquipmentForgeQueue> queue = forgeQueue();
    // With no forge queue the request still goes out, carrying queue id 0.
    params["queueid"] = queue ? queue->getId() : 0;
    params["equipment_id"] = equipmentId;
    engine::ValueMap chosen;
    EquipmentDataManager* equipment = EquipmentDataManager::getInstance();
    for (const auto& entry : materials) {
        // The server is sent the player's own record of each material.
        const std::shared_ptr<GameMaterialData> held =
            equipment != nullptr ? equipment->getMaterialData(entry.first) : nullptr;
        // The count must be covered in full: asking for 3 with 2 held is refused, and 3 with 3
        // held passes. One short material refuses the whole forge. The map's order is unspecified,
        // but the text is the same whichever material fails first.
        if (!held || held->getMaterialNums() < entry.second) {
            refuse("W102008");
            return false;
        }
        // The key is the id of the held record as text, since map keys are strings; the value is
        // the chosen count, not the count held.
        chosen[std::to_string(held->getId())] = entry.second;
    }
    params["materials"] = chosen;
    return true;
}

void EquipmentManager::doGetEquipmentData() { send("ob", {}); }

// The validator runs before the parameters are built, so a refusal by it posts one notice and
// forgeParams() is never reached.
void EquipmentManager::doForgeEquipment(int equipmentId, const std::unordered_map<int, int>& materials) {
    EquipmentForgeValidator check;
    check.setEquipmentId(equipmentId);
    check.setMaterials(materials);
    if (!passes(check)) return;
    engine::ValueMap params;
    if (forgeParams(equipmentId, materials, params)) send("ef", params);
}

// Differs from the timed forge in its validator and command. The material ids serve the check
// alone; the request carries the same parameters as the timed one.
void EquipmentManager::doForgeEquipmentImmediate(int equipmentId, const std::unordered_map<int, int>& materials,
                                                 const std::vector<int>& materialIds) {
    EquipmentForgeImmediateValidator check;
    check.setEquipmentId(equipmentId);
    check.setMaterials(materials);
    check.setMaterialIds(materialIds);
    if (!passes(check)) return;
    engine::ValueMap params;
    if (forgeParams(equipmentId, materials, params)) send("efi", params);
}

// The queue is marked only once the client is known to be connected with a user. Marked earlier,
// it could stay pending for an answer to a request that never left.
void EquipmentManager::doForgeEquipmentComplete() {
    const std::shared_ptr<EquipmentForgeQueue> queue = forgeQueue();
    if (!queue) return;
    SFSClient* client = SFSClient::getInstance();
    // A request that cannot go out changes nothing.
    if (client == nullptr || !client->isConnected() || !client->hasUser()) return;
    // The record keeps its running state: only the server's answer ends it.
    queue->setPending(true);
    send("efc", {{"queueid", queue->getId()}});
}

void EquipmentManager::doGemCompose(int id, bool composeMax) {
    send("egc", {{"id", id}, {"compose_max", composeMax}});
}

void EquipmentManager::doMaterialCompose(int id, bool composeMax) {
    send("eqmc", {{"id", id}, {"compose_max", composeMax}});
}

void EquipmentManager::doEquipmentDecompose(int equipmentId) { send("ed", {{"equipment_id", equipmentId}}); }

void EquipmentManager::doInlayGem(int equipmentId, int gemPosition, int gemId) {
    send("eig", {{"equipment_id", equipmentId}, {"gem_position", gemPosition}, {"gem_id", gemId}});
}

void EquipmentManager::doRemoveGem(int equipmentId, int gemPosition, int payItem, bool purchase) {
    send("erg", {{"equipment_id", equipmentId}, {"gem_position", gemPosition}, {"pay_item", payItem},
                 {"purchase", purchase}});
}

void EquipmentManager::doPutOnEquipment(int position, int equipmentId) {
    send("ep", {{"position", position}, {"equipment_id", equipmentId}});
}

void EquipmentManager::doUnloadEquipment(int position) { send("eu", {{"position", position}}); }

void EquipmentManager::doCancelEquipmentForge(int queueId) { send("cef", {{"queueid", queueId}}); }
