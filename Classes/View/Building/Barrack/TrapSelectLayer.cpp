/*
 * Feeds the inherited chooser with trap data: the base asks these overrides for id, counts, limit,
 * idle queue and texts, and sends orders through them. They all work from the one record held in
 * trapData, so setDataAndUpdate has to come first.
 */
#include "View/Building/Barrack/TrapSelectLayer.h"

#include <algorithm>
#include <new>
#include <utility>

#include "Data/Battle/TrapData.h"
#include "Data/Battle/TrapQueue.h"
#include "Data/Building/Building.h"
#include "Data/GameUser.h"
#include "Logic/Battle/BattleManager.h"
#include "Logic/Battle/Validator/TrapTrainingResourceValidator.h"
#include "View/Building/Barrack/SoldierDismissLayer.h"
#include "View/Building/Barrack/TroopUnlock.h"
#include "base/RefCounted.h"

TrapSelectLayer* TrapSelectLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) TrapSelectLayer());
}

void TrapSelectLayer::setDataAndUpdate(std::shared_ptr<TrapData> record) {
    if (record == nullptr) return;
    // Stored before the refresh because the overrides answer from trapData; a null record leaves
    // the previous kind in place.
    trapData = std::move(record);
    refreshView();
}

bool TrapSelectLayer::hasRecord() const { return trapData != nullptr; }
int TrapSelectLayer::unitId() const { return trapData != nullptr ? trapData->getTrapId() : 0; }
int TrapSelectLayer::ownedCount() const { return trapData != nullptr ? trapData->getTrapNums() : 0; }
bool TrapSelectLayer::unitUnlocked() const { return troop_unlock::isTrapUnlock(trapData.get()); }

int TrapSelectLayer::computeMaxCount() const {
    const int freeRoom = Building::getTrapTrainingMax() - TrapData::getAllCount();
    // The tighter bound wins: with resources for 50, a training maximum of 300 and 280 traps
    // counted, the result is min(50, 20) = 20.
    return std::min(TrapTrainingResourceValidator::getMaxNumber(unitId()), freeRoom);
}

std::shared_ptr<IQueue> TrapSelectLayer::idleQueue() const { return GameUser::getInstance()->getIdleTrapQueue(); }

void TrapSelectLayer::sendTimed(int queueId, int count) {
    BattleManager::getInstance()->doTrapTraining(queueId, unitId(), count);
}

void TrapSelectLayer::sendInstant(int count) { BattleManager::getInstance()->doTrapTrainingImmediate(0, unitId(), count); }

const TrapSelectLayer::Texts& TrapSelectLayer::texts() const {
    // Filled by position in the field order of Texts: 9 lands in queueKind, the last false in
    // upkeep. Static, because callers get a reference.
    static const Texts traps{"B100000", "B100001", "141304", "A200004", "A200005", 9, "201805",
                             SoldierDismissLayer::kTraps, false};
    return traps;
}
