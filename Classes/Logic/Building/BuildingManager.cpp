/*
 * Registers the building answer handlers and turns player actions into server commands. A typical
 * action fills one validator after another, stops at the first refusal with a single notice, picks
 * an idle builder if the job needs one, and sends ids rather than costs. No city data is changed
 * here apart from the pending mark of doComplete; results come back through the registered
 * handlers. Init records the codes it adds, and the destructor removes exactly those.
 */
#include "Logic/Building/BuildingManager.h"

#include <algorithm>

#include <new>

#include "Data/Building/BuildingDataManager.h"
#include "Data/Queue/BuildingQueue.h"
#include "Logic/Building/BuildingDataHandlers.h"
#include "Logic/Building/BuildingConstants.h"
#include "Logic/Building/Handler/BuildingBurnUpHandler.h"
#include "Logic/Building/Handler/BuildingCompleteHandler.h"
#include "Logic/Building/Handler/BuildingConstructionHandler.h"
#include "Logic/Building/Handler/BuildingConstructionImmediateHandler.h"
#include "Logic/Building/Handler/BuildingExchangePositionHandler.h"
#include "Logic/Building/Handler/BuildingFreeHandler.h"
#include "Logic/Building/Handler/BuildingRemoveHandler.h"
#include "Logic/Building/Handler/BuildingUpgradeHandler.h"
#include "Logic/Building/Handler/BuildingUpgradeImmediateHandler.h"
#include "Logic/Building/Handler/CancelBuildingUpgradeHandler.h"
#include "Logic/Building/Validator/BuildingBurnUpValidator.h"
#include "Logic/Building/Validator/BuildingCompleteValidator.h"
#include "Logic/Building/Validator/BuildingConstructionImmediateResourceValidator.h"
#include "Logic/Building/Validator/BuildingConstructionItemValidator.h"
#include "Logic/Building/Validator/BuildingConstructionResourceValidator.h"
#include "Logic/Building/Validator/BuildingConstructionValidator.h"
#include "Logic/Building/Validator/BuildingFreeValidator.h"
#include "Logic/Building/Validator/BuildingRemoveValidator.h"
#include "Logic/Building/Validator/BuildingUpgradeImmediateResourceValidator.h"
#include "Logic/Building/Validator/BuildingUpgradeItemValidator.h"
#include "Logic/Building/Validator/BuildingUpgradeResourceValidator.h"
#include "Logic/Building/Validator/BuildingUpgradeValidator.h"
#include "Plugin/ExtensionHandler.h"
#include "Plugin/SFSClient.h"
#include "Plugin/SFSExtensionRequest.h"
#include "core/NotificationCenter.h"
#include "core/ProcessInstance.h"

namespace {
// May be null, so the callers below test it before asking for a queue and treat null like having
// no queue.
BuildingDataManager* city() { return BuildingDataManager::getInstance(); }
}  // namespace

BuildingManager* BuildingManager::getInstance() {
    // Its handlers stay registered across an engine reset; it holds nothing else.
    return engine::process_instance::once<BuildingManager>([] { return new (std::nothrow) BuildingManager(); },
                                                           engine::process_instance::nothingToReset);
}

std::vector<BuildingManager::Registration> BuildingManager::registrations() {
    // The building answers hold rows 1-8, 17 and 19 of the one order; the
    // prison, grave, casino, hospital, watchtower and stronghold rows fill the rest.
    std::vector<BuildingHandlerRow> rows = {
        {1, "ebbu", BuildingBurnUpHandler::getInstance()},
        {2, "ebc", BuildingCompleteHandler::getInstance()},
        {3, "ebnc", BuildingConstructionHandler::getInstance()},
        {4, "ebnci", BuildingConstructionImmediateHandler::getInstance()},
        {5, "ebf", BuildingFreeHandler::getInstance()},
        {6, "ebr", BuildingRemoveHandler::getInstance()},
        {7, "ebu", BuildingUpgradeHandler::getInstance()},
        {8, "ebui", BuildingUpgradeImmediateHandler::getInstance()},
        {17, "ecbu", CancelBuildingUpgradeHandler::getInstance()},
        {19, "ebep", BuildingExchangePositionHandler::getInstance()},
    };
    // The list returned by the call lives until the loop ends, so its handlers can be moved out
    // instead of copied.
    for (BuildingHandlerRow& row : buildingDataHandlerRows()) rows.push_back(std::move(row));
    // The appended rows start at 9, after 17 and 19 are already in the list. Sorting puts those
    // two into their gaps: 16, 17, 18, 19, 20. Stability keeps equal numbers in merge order, with
    // the manager's own row first.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const BuildingHandlerRow& a, const BuildingHandlerRow& b) { return a.row < b.row; });
    std::vector<Registration> ordered;
    ordered.reserve(rows.size());
    for (BuildingHandlerRow& row : rows) ordered.emplace_back(row.code, std::move(row.handler));
    return ordered;
}

// Meant to run once per manager: a second call would add each handler and record each code again.
// Without a registry nothing is recorded, so the destructor has nothing to remove.
void BuildingManager::init() {
    ExtensionHandler* registry = ExtensionHandler::getInstance();
    if (registry == nullptr) return;
    for (const Registration& registration : registrations()) {
        registry->addHandler(registration.first, registration.second);
        registeredCodes_.push_back(registration.first);
    }
}

// Works from the recorded strings instead of calling registrations() again, which would fetch each
// handler's instance during teardown.
BuildingManager::~BuildingManager() {
    ExtensionHandler* registry = ExtensionHandler::getInstance();
    if (registry == nullptr) return;
    for (const std::string& code : registeredCodes_) registry->removeHandler(code);
}

// The text is read only after validate() has refused, so it belongs to that refusal. The notice is
// a local passed by address: an observer that needs it later has to copy it.
bool BuildingManager::passes(RequestValidator& validator) {
    if (validator.validate()) return true;
    engine::ValueMap notice{{"icon", "icon_tip0"}, {"text", validator.getText()}};
    engine::NotificationCenter::getInstance().postNotification(UI_ERROR_MESSAGE, &notice);
    return false;
}

// Without a client the command is dropped and no notice is posted.
void BuildingManager::send(const std::string& command, const engine::ValueMap& params) {
    if (SFSClient* client = SFSClient::getInstance()) client->send(SFSExtensionRequest(command, params, false));
}

// The lot is checked before the resources, so a player who fails both sees only the message about
// the lot.
void BuildingManager::doConstruct(int pos, int itemId) {
    BuildingConstructionValidator lot;
    lot.setPos(pos);
    lot.setItemId(itemId);
    if (!passes(lot)) return;
    BuildingConstructionResourceValidator resources;
    resources.setPos(pos);
    resources.setItemId(itemId);
    if (!passes(resources)) return;
    // The builder is looked up after the checks because its id goes into the command. If none is
    // found at this point, the call ends quietly.
    const std::shared_ptr<BuildingQueue> queue = city() != nullptr ? city()->getIdleConstructionQueue(itemId) : nullptr;
    if (!queue) return;
    send("bnc", {{"pos", pos}, {"itemid", itemId}, {"queueid", queue->getId()}});
}

void BuildingManager::doConstructImmediate(int pos, int itemId) {
    BuildingConstructionValidator lot;
    lot.setPos(pos);
    lot.setItemId(itemId);
    // An instant build occupies no builder, so a player whose queues are all busy may still use
    // it. The command accordingly carries queue id 0 instead of a real one.
    lot.setCheckIdleQueue(false);
    if (!passes(lot)) return;
    BuildingConstructionItemValidator items;
    items.setPos(pos);
    items.setItemId(itemId);
    if (!passes(items)) return;
    // Diamonds are tested last, so the price is only raised once the lot and the items are in
    // order.
    BuildingConstructionImmediateResourceValidator diamonds;
    diamonds.setPos(pos);
    diamonds.setItemId(itemId);
    if (!passes(diamonds)) return;
    send("bnci", {{"pos", pos}, {"itemid", itemId}, {"queueid", 0}});
}

// Three checks in a fixed order: the upgrade itself, its items, its resources. Each validator is
// given the building id anew, as they share no state here.
void BuildingManager::doUpgrade(int buildingId) {
    BuildingUpgradeValidator upgrade;
    upgrade.setBuildingId(buildingId);
    if (!passes(upgrade)) return;
    BuildingUpgradeItemValidator items;
    items.setBuildingId(buildingId);
    if (!passes(items)) return;
    BuildingUpgradeResourceValidator resources;
    resources.setBuildingId(buildingId);
    if (!passes(resources)) return;
    const std::shared_ptr<BuildingQueue> queue = city() != nullptr ? city()->getIdleUpgradeQueue(buildingId) : nullptr;
    if (!queue) return;
    send("bu", {{"id", buildingId}, {"queueid", queue->getId()}});
}

void BuildingManager::doUpgradeImmediate(int buildingId) {
    BuildingUpgradeValidator upgrade;
    upgrade.setBuildingId(buildingId);
    // As in doConstructImmediate, no idle builder is demanded and queue id 0 is sent.
    upgrade.setCheckIdleQueue(false);
    if (!passes(upgrade)) return;
    BuildingUpgradeImmediateResourceValidator diamonds;
    diamonds.setBuildingId(buildingId);
    if (!passes(diamonds)) return;
    send("bui", {{"id", buildingId}, {"queueid", 0}});
}

void BuildingManager::doComplete(int queueId) {
    BuildingCompleteValidator complete;
    complete.setQueueId(queueId);
    if (!passes(complete)) return;
    // The connection is tested before the queue is marked. A mark set for a request that never
    // left would wait for an answer that cannot come.
    SFSClient* client = SFSClient::getInstance();
    // A request that cannot go out changes nothing.
    if (client == nullptr || !client->isConnected() || !client->hasUser()) return;
    // A queue not found here only skips the mark; the command is still sent.
    const std::shared_ptr<BuildingQueue> queue = city() != nullptr ? city()->getBuildingQueue(queueId) : nullptr;
    // Neither idle nor offered again until the server answers.
    if (queue) queue->setPending(true);
    // The server knows its own queue: only its id goes out.
    send("bc", {{"queueid", queueId}});
}

// Unlike doComplete, this marks nothing locally: the queue stays as it is until an answer changes
// it.
void BuildingManager::doFree(int queueId) {
    BuildingFreeValidator free;
    free.setQueueId(queueId);
    if (!passes(free)) return;
    send("bf", {{"queueid", queueId}});
}

void BuildingManager::doRemove(int buildingId) {
    BuildingRemoveValidator remove;
    remove.setBuildingId(buildingId);
    if (!passes(remove)) return;
    // Removing a building is a builder's job like an upgrade, so it needs an idle queue. doBurnUp
    // below takes none and sends only the building id.
    const std::shared_ptr<BuildingQueue> queue = city() != nullptr ? city()->getIdleRemoveQueue(buildingId) : nullptr;
    if (!queue) return;
    send("br", {{"id", buildingId}, {"queueid", queue->getId()}});
}

void BuildingManager::doBurnUp(int buildingId) {
    BuildingBurnUpValidator burnUp;
    burnUp.setBuildingId(buildingId);
    if (!passes(burnUp)) return;
    send("bbu", {{"id", buildingId}});
}

// This request, doExchangePosition and doBoost run no validator, so they post no refusal notice
// from here; the decision is left to the server.
void BuildingManager::doCancelUpgrade(int queueId) { send("cbu", {{"queueid", queueId}}); }

void BuildingManager::doExchangePosition(int buildingId, int toPos) {
    send("bep", {{"building_id", buildingId}, {"to_pos", toPos}});
}

// For item 7 used 3 times on queue 2, the command holds item_id 7, item_nums 3 and, nested in
// "item_params", queue_id 2. The nesting matters: the outer keys describe the item, the inner ones
// its target.
void BuildingManager::doBoost(int queueId, int itemId, int itemNums) {
    send("ui", {{"item_id", itemId},
                {"item_nums", itemNums},
                {"bag_flag", false},
                {"item_params", engine::ValueMap{{"queue_id", queueId}, {"queue_type", 1}}}});
}
