/*
 * Exposes the unit id and count held by UnitCountQueue under soldier names; parsing stays in the
 * base.
 */
#include "Data/Battle/TrainingQueue.h"

TrainingQueue::~TrainingQueue() = default;

int TrainingQueue::getSoldierId() const { return unitId_; }
void TrainingQueue::setSoldierId(int soldierId) { unitId_ = soldierId; }
int TrainingQueue::getSoldierNums() const { return unitNums_; }
void TrainingQueue::setSoldierNums(int soldierNums) { unitNums_ = soldierNums; }
