/*
 * Checks, builds and sends troop requests, and keeps a record of the queues whose collection
 * awaits an answer. A collection passes canSend, then markCollecting stores the queue's status in
 * marks_, sets it to 0 and starts a timer, and only then does the command go out. The mark leaves
 * through endCollecting when the answer is good, or through restoreMark, which also puts the
 * status back, when the answer fails or the timer fires. marks_ and the timer keys both use the id
 * from markId, so the two must be changed together.
 */
#include "Logic/Battle/BattleManager.h"

#include <new>

#include "Constants/CommonUtils.h"
#include "Data/Battle/HospitalQueue.h"
#include "Data/Battle/TrainingQueue.h"
#include "Data/Battle/TrapQueue.h"
#include "Data/GameUser.h"
#include "Data/World/MarchQueue.h"
#include "Data/World/TileData.h"
#include "Data/World/WorldDataManager.h"
#include "Constants/ValueMapUtils.h"
#include "Logic/Battle/BattleConstants.h"
#include "Logic/Battle/Handler/CancelSoldierRecoverHandler.h"
#include "Logic/Battle/Handler/CancelSoldierTrainingHandler.h"
#include "Logic/Battle/Handler/CancelTrapTrainingHandler.h"
#include "Logic/Battle/Handler/DismissHospitalSoldierHandler.h"
#include "Logic/Battle/Handler/GetSoldierInfoHandler.h"
#include "Logic/Battle/Handler/GetTrapHandler.h"
#include "Logic/Battle/Handler/ScoutHandler.h"
#include "Logic/Battle/Handler/SoldierDismissHandler.h"
#include "Logic/Battle/Handler/SoldierRecoverCompleteHandler.h"
#include "Logic/Battle/Handler/SoldierRecoverHandler.h"
#include "Logic/Battle/Handler/SoldierRecoverImmediateHandler.h"
#include "Logic/Battle/Handler/SoldierTrainingCompleteHandler.h"
#include "Logic/Battle/Handler/SoldierTrainingHandler.h"
#include "Logic/Battle/Handler/SoldierTrainingImmediateHandler.h"
#include "Logic/Battle/Handler/TrapDismissHandler.h"
#include "Logic/Battle/Handler/TrapTrainingCompleteHandler.h"
#include "Logic/Battle/Handler/TrapTrainingHandler.h"
#include "Logic/Battle/Handler/TrapTrainingImmediateHandler.h"
#include "Logic/Battle/Validator/SoldierDismissValidator.h"
#include "Logic/Battle/Validator/SoldierRecoverCompleteValidator.h"
#include "Logic/Battle/Validator/SoldierRecoverImmediateValidator.h"
#include "Logic/Battle/Validator/SoldierRecoverValidator.h"
#include "Logic/Battle/Validator/SoldierTrainingImmediateResourceValidator.h"
#include "Logic/Battle/Validator/SoldierTrainingImmediateValidator.h"
#include "Logic/Battle/Validator/TrapDismissValidator.h"
#include "Logic/Battle/Validator/TrapImmediateTrainingValidator.h"
#include "Logic/Battle/Validator/TrapTrainingImmediateResourceValidator.h"
#include "Logic/Building/BuildingConstants.h"
#include "Plugin/ExtensionHandler.h"
#include "Plugin/SFSClient.h"
#include "Plugin/SFSExtensionRequest.h"
#include "core/Clock.h"
#include "base/Log.h"
#include "core/Director.h"
#include "core/NotificationCenter.h"
#include "core/ProcessInstance.h"

namespace {

// GameUser must exist before any call that looks up a queue or a march through this.
GameUser* user() { return GameUser::getInstance(); }

// The queue the kind and id name; null when the player has none. The
// healing queue is the player's one.
std::shared_ptr<IQueue> findQueue(BattleManager::QueueKind kind, int queueId) {
    // The queueId plays no part for Hospital, so the mark and its timer can pass 0 there.
    switch (kind) {
        case BattleManager::QueueKind::Training:
            return user()->getTrainingQueue(queueId);
        case BattleManager::QueueKind::Trap:
            return user()->getTrapQueue(queueId);
        case BattleManager::QueueKind::Hospital:
            return user()->getHospitalQueue();
    }
    return nullptr;
}

// Posted after a failed or timed-out collection, so it has to match the family whose status
// restoreMark changed.
const char* queueNotice(BattleManager::QueueKind kind) {
    switch (kind) {
        case BattleManager::QueueKind::Training:
            return UI_TRAINING_QUEUES_UPDATED;
        case BattleManager::QueueKind::Trap:
            return UI_TRAP_QUEUES_UPDATED;
        case BattleManager::QueueKind::Hospital:
            return UI_RECOVER_QUEUES_UPDATED;
    }
    return UI_TRAINING_QUEUES_UPDATED;
}

// The one healing queue is marked under 0 whatever id the caller gave.
int markId(BattleManager::QueueKind kind, int queueId) {
    return kind == BattleManager::QueueKind::Hospital ? 0 : queueId;
}

// ValueMap keys are strings, so the soldier ids go over as text; an empty selection gives an empty
// map.
engine::ValueMap soldiersParam(const BattleManager::Soldiers& soldiers) {
    engine::ValueMap nested;
    for (const auto& [soldierId, count] : soldiers) nested[num_to_int_string(soldierId)] = count;
    return nested;
}

}  // namespace

BattleManager* BattleManager::getInstance() {
    // A fresh engine marks no queue.
    return engine::process_instance::once<BattleManager>([] { return new (std::nothrow) BattleManager(); },
                                                         [](BattleManager& held) { held.marks_.clear(); });
}

// An answer code is the sent command with an "e" in front: "st" is answered under "est", "s" under
// "es".
std::vector<BattleManager::Registration> BattleManager::registrations() {
    // The soldier list ("gsi") and the tutorial's soldiers ("tas") are answered by the same
    // handler, held once and registered under two codes.
    const std::shared_ptr<ResponseHandler> soldierInfo = GetSoldierInfoHandler::getInstance();
    return {
        {"esd", SoldierDismissHandler::getInstance()},
        {"est", SoldierTrainingHandler::getInstance()},
        {"esti", SoldierTrainingImmediateHandler::getInstance()},
        {"estc", SoldierTrainingCompleteHandler::getInstance()},
        {"esr", SoldierRecoverHandler::getInstance()},
        {"esri", SoldierRecoverImmediateHandler::getInstance()},
        {"esrc", SoldierRecoverCompleteHandler::getInstance()},
        {"es", ScoutHandler::getInstance()},
        {"egsi", soldierInfo},
        {"etas", soldierInfo},
        {"egwai", GetTrapHandler::getInstance()},
        {"etd", TrapDismissHandler::getInstance()},
        {"ettc", TrapTrainingCompleteHandler::getInstance()},
        {"ett", TrapTrainingHandler::getInstance()},
        {"etti", TrapTrainingImmediateHandler::getInstance()},
        {"ecsr", CancelSoldierRecoverHandler::getInstance()},
        {"ecst", CancelSoldierTrainingHandler::getInstance()},
        {"ectt", CancelTrapTrainingHandler::getInstance()},
        {"edhs", DismissHospitalSoldierHandler::getInstance()},
    };
}

void BattleManager::init() {
    ExtensionHandler* registry = ExtensionHandler::getInstance();
    // Without a registry no code is recorded, so the destructor has nothing to remove either.
    if (registry == nullptr) return;
    for (const Registration& registration : registrations()) {
        registry->addHandler(registration.first, registration.second);
        registeredCodes_.push_back(registration.first);
    }
}

BattleManager::~BattleManager() {
    ExtensionHandler* registry = ExtensionHandler::getInstance();
    if (registry == nullptr) return;
    for (const std::string& code : registeredCodes_) registry->removeHandler(code);
}

void BattleManager::postFailure(const std::string& text) {
    engine::ValueMap notice{{"icon", "icon_tip0"}, {"text", text}};
    engine::NotificationCenter::getInstance().postNotification(UI_ERROR_MESSAGE, &notice);
}

// The refusal text belongs to the validate() call just made, so getText() is read only after that
// call returned false.
bool BattleManager::passes(RequestValidator& validator) {
    if (validator.validate()) return true;
    postFailure(validator.getText());
    return false;
}

// Without a client the command is dropped silently. Collections ask canSend() beforehand because
// they change the queue before they send.
void BattleManager::send(const std::string& command, const engine::ValueMap& params) {
    if (SFSClient* client = SFSClient::getInstance()) client->send(SFSExtensionRequest(command, params, false));
}

bool BattleManager::canSend() {
    SFSClient* client = SFSClient::getInstance();
    return client != nullptr && client->isConnected() && client->hasUser();
}

void BattleManager::doSoldierTraining(int queueId, int soldierId, int count) {
    send("st", {{"queueid", queueId}, {"soldier_id", soldierId}, {"soldier_nums", count}});
}

// Two checks run in turn, the order and then its price. The first refusal posts its notice and
// ends the call, so one attempt shows one text at most.
void BattleManager::doSoldierTrainingImmediate(int queueId, int soldierId, int count) {
    {
        SoldierTrainingImmediateValidator order;
        order.setQueueId(queueId);
        order.setSoldierId(soldierId);
        order.setSoldierNums(count);
        if (!passes(order)) return;
    }
    SoldierTrainingImmediateResourceValidator price;
    price.setSoldierId(soldierId);
    price.setSoldierNums(count);
    if (!passes(price)) return;
    send("sti", {{"queueid", queueId}, {"soldier_id", soldierId}, {"soldier_nums", count}});
}

void BattleManager::doSoldierTrainingComplete(int queueId) {
    const std::shared_ptr<TrainingQueue> queue = user()->getTrainingQueue(queueId);
    if (!queue) return;
    // A collection that cannot go out leaves the queue as it was.
    if (!canSend()) return;
    // The status is read as an argument here, before the mark sets it to 0. Marking comes before
    // sending so that the answer finds a mark to end or restore.
    markCollecting(QueueKind::Training, queueId, queue->getStatus());
    send("stc", {{"queueid", queueId}});
}

void BattleManager::doCancelSoldierTraining(int queueId) { send("cst", {{"queueid", queueId}}); }

void BattleManager::doSoldierRecover(const Soldiers& soldiers) {
    SoldierRecoverValidator heal;
    heal.setSoldiers(soldiers);
    if (!passes(heal)) return;
    send("sr", {{"soldiers", soldiersParam(soldiers)}});
}

void BattleManager::doSoldierRecoverImmediate(const Soldiers& soldiers) {
    SoldierRecoverImmediateValidator heal;
    heal.setSoldiers(soldiers);
    if (!passes(heal)) return;
    send("sri", {{"soldiers", soldiersParam(soldiers)}});
}

void BattleManager::doSoldierRecoverComplete(int queueId) {
    SoldierRecoverCompleteValidator complete;
    complete.setQueueId(queueId);
    if (!passes(complete)) return;
    const std::shared_ptr<HospitalQueue> queue = user()->getHospitalQueue();
    // This is not a refusal by the check above, so it is logged and no notice is posted.
    if (!queue) {
        engine::Log::error("%s line:%d: no hospital queue", __func__, __LINE__);
        return;
    }
    // Tested after the check, so a refusal still posts its notice while offline, but before the
    // mark, so the healing queue keeps its status.
    if (!canSend()) return;
    markCollecting(QueueKind::Hospital, queueId, queue->getStatus());
    // The caller's id, not the healing queue object's.
    send("src", {{"queueid", queueId}});
}

void BattleManager::doCancelSoldierRecover(int queueId) { send("csr", {{"queueid", queueId}}); }

void BattleManager::doDismissHospitalSoldier(int soldierId, int count) {
    send("dhs", {{"dismiss_soldier_id", soldierId}, {"dismiss_soldier_nums", count}});
}

void BattleManager::doSoldierDissmiss(int soldierId, int count) {
    SoldierDismissValidator dismiss;
    dismiss.setId(soldierId);
    dismiss.setNums(count);
    if (!passes(dismiss)) return;
    send("sd", {{"soldier_id", soldierId}, {"soldier_nums", count}});
}

void BattleManager::doTrapTraining(int queueId, int trapId, int count) {
    send("tt", {{"queueid", queueId}, {"trap_id", trapId}, {"trap_nums", count}});
}

// Works in the same two steps as the instant soldier training: order, then price, and nothing is
// sent unless both pass.
void BattleManager::doTrapTrainingImmediate(int queueId, int trapId, int count) {
    {
        TrapImmediateTrainingValidator order;
        order.setQueueId(queueId);
        order.setTrapId(trapId);
        order.setTrapNums(count);
        if (!passes(order)) return;
    }
    TrapTrainingImmediateResourceValidator price;
    price.setTrapId(trapId);
    price.setTrapNums(count);
    if (!passes(price)) return;
    send("tti", {{"queueid", queueId}, {"trap_id", trapId}, {"trap_nums", count}});
}

void BattleManager::doTrapTrainingComplete(int queueId) {
    const std::shared_ptr<TrapQueue> queue = user()->getTrapQueue(queueId);
    if (!queue) return;
    // Tested before the mark; otherwise the queue would read idle for up to 30 seconds with no
    // request under way.
    if (!canSend()) return;
    markCollecting(QueueKind::Trap, queueId, queue->getStatus());
    send("ttc", {{"queueid", queueId}});
}

void BattleManager::doCancelTrapTraining(int queueId) { send("ctt", {{"queueid", queueId}}); }

void BattleManager::doTrapDissmiss(int trapId, int count) {
    TrapDismissValidator dismiss;
    dismiss.setId(trapId);
    dismiss.setNums(count);
    if (!passes(dismiss)) return;
    send("td", {{"trap_id", trapId}, {"trap_nums", count}});
}

// Needs an idle march first and then a tile that can be found. A missing march posts a notice,
// while a missing tile ends the call without one.
void BattleManager::doScout(int64_t tileId) {
    const std::shared_ptr<MarchQueue> march = user()->getIdleMarchQueue();
    if (!march) {
        postFailure("W101001");
        return;
    }
    const std::shared_ptr<TileData> tile = WorldDataManager::getInstance()->getTileData(tileId);
    if (!tile) return;
    engine::ValueMap params;
    // The first kind that matches wins, so a kingdom city that also counted as a city would get 43
    // and not 6.
    if (tile->isKingdomCity()) {
        params["march_type"] = 43;
    } else if (tile->isCity()) {
        params["march_type"] = 6;
    } else if (tile->isCamp()) {
        params["march_type"] = 27;
    } else if (tile->isResource() || tile->isMonsterResource()) {
        params["march_type"] = 28;
    }
    params["queueid"] = march->getId();
    // The id sent is built anew from the tile's coordinates; the caller's tileId serves only to
    // find the tile.
    params["map_id"] = TileData::generateOldId(tile->getX(), tile->getY());
    params["endX"] = tile->getX();
    params["endY"] = tile->getY();
    params["to_server"] = tile->getServerId();
    send("s", params);
}

void BattleManager::doGetSoldierInfo() { send("gsi", {}); }

void BattleManager::doTutorialAddSoldier() { send("tas", {}); }

void BattleManager::doGetTrapInfo() { send("gwai", {}); }

// One key per kind and queue lets a queue's timer be cancelled without touching another's. Trap
// queue 3 gives "battle_collect_1_3", the healing queue "battle_collect_2_0".
std::string BattleManager::timeoutKey(QueueKind kind, int queueId) {
    return "battle_collect_" + std::to_string(static_cast<int>(kind)) + "_" + std::to_string(queueId);
}

// Say the queue has status 2. The first call stores 2 and sets the queue to 0. A second collection
// then passes in 0, but emplace leaves the existing entry alone, so a failure still restores 2;
// overwriting it would leave the queue idle after the failure.
void BattleManager::markCollecting(QueueKind kind, int queueId, int previousStatus) {
    const std::shared_ptr<IQueue> queue = findQueue(kind, queueId);
    if (!queue) return;
    const int id = markId(kind, queueId);
    // A second collection keeps the status from before the first.
    Mark& mark = marks_.emplace(std::make_pair(kind, id), Mark{previousStatus, 0, 0}).first->second;
    // These two do follow the latest collection: the end time tells which order was collected, and
    // the send time starts its 30 seconds anew.
    mark.endTime = queue->getEndTime();
    mark.sentAt = engine::Clock::steadyMillis();
    queue->setStatus(0);
    engine::Director& director = engine::Director::getInstance();
    // Without a valid director there is no timer, and the mark then stays until an answer ends or
    // restores it.
    if (!director.isValid()) return;
    // The wait counts from this send: a keyed timer scheduled again would
    // keep the time of the one before.
    director.getScheduler().unschedule(timeoutKey(kind, id), this);
    director.getScheduler().scheduleOnce(
        [this, kind, id](float) {
            // The mark may be gone by now; then there is no status to put back and no notice to
            // post.
            if (!isCollecting(kind, id)) return;
            engine::Log::info("collection of queue %d timed out", id);
            restoreMark(kind, id);
            engine::NotificationCenter::getInstance().postNotification(queueNotice(kind));
        },
        this, kMarkTimeoutSeconds, timeoutKey(kind, id));
}

bool BattleManager::isCollectionOnItsWay(QueueKind kind, int queueId) const {
    const auto found = marks_.find({kind, markId(kind, queueId)});
    const std::shared_ptr<IQueue> queue = findQueue(kind, queueId);
    // A later order of the queue is not the one collected.
    if (found == marks_.end() || !queue || found->second.endTime != queue->getEndTime()) return false;
    // Steady time: a change of the device's clock does not send the same collection again.
    const int64_t age = engine::Clock::steadyMillis() - found->second.sentAt;
    // 30.0f * 1000 gives 30000 ms: an age of 29999 still counts as on its way, 30000 does not.
    return age < static_cast<int64_t>(kMarkTimeoutSeconds * 1000);
}

// Hospital matches neither test below, so for that kind the call sends nothing.
void BattleManager::completeUnlessOnItsWay(QueueKind kind, int queueId) {
    if (isCollectionOnItsWay(kind, queueId)) return;
    if (kind == QueueKind::Training) doSoldierTrainingComplete(queueId);
    if (kind == QueueKind::Trap) doTrapTrainingComplete(queueId);
}

bool BattleManager::isCollecting(QueueKind kind, int queueId) const {
    return marks_.count({kind, markId(kind, queueId)}) != 0;
}

// Dropping the timer together with the mark keeps it from firing into a later collection of the
// same queue. The queue's status is left alone here; putting it back is up to restoreMark.
void BattleManager::endCollecting(QueueKind kind, int queueId) {
    const int id = markId(kind, queueId);
    // The erase count doubles as the test for a mark, so a repeated call ends here.
    if (marks_.erase({kind, id}) == 0) return;
    engine::Director& director = engine::Director::getInstance();
    if (director.isValid()) director.getScheduler().unschedule(timeoutKey(kind, id), this);
}

// Looks the id up as it stands in marks_, without markId, so the healing queue must come in as 0.
// The timer and restoreCollecting both keep to that.
void BattleManager::restoreMark(QueueKind kind, int queueId) {
    const auto found = marks_.find({kind, queueId});
    if (found == marks_.end()) return;
    // Copied out first, because endCollecting erases the entry that found points to.
    const int previous = found->second.previousStatus;
    endCollecting(kind, queueId);
    const std::shared_ptr<IQueue> queue = findQueue(kind, queueId);
    // A record the server sent since then is left as it came.
    if (queue && queue->getStatus() == 0) queue->setStatus(previous);
}

void BattleManager::restoreCollecting(QueueKind kind, const engine::ValueMap& answer) {
    // The ids are gathered before anything is restored, since restoreMark erases from marks_ and
    // would invalidate the iterator of a loop running over it.
    std::vector<int> ids;
    // The healing mark lies under 0 whatever the answer names, so its queueid is not used. An
    // answer without a usable queueid cannot say which collection failed, so all marks of the kind
    // are taken back.
    if (kind != QueueKind::Hospital && valuemap_contains_key(answer, "queueid") && isBaseType(answer, "queueid")) {
        ids.push_back(try_get_int_value(answer, "queueid", 0));
    } else {
        for (const auto& mark : marks_) {
            if (mark.first.first == kind) ids.push_back(mark.first.second);
        }
    }
    bool restored = false;
    for (int id : ids) {
        // The answer may name a queue without a mark, for example one whose wait has already timed
        // out. It is skipped, and if nothing else was restored no notice goes out.
        if (!isCollecting(kind, id)) continue;
        restoreMark(kind, id);
        restored = true;
    }
    // One notice covers the kind however many marks were restored: training queues 1 and 3 taken
    // back together still post once. It comes after the loop so that observers find the statuses
    // already put back.
    if (restored) engine::NotificationCenter::getInstance().postNotification(queueNotice(kind));
}
