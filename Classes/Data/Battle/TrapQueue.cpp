/*
 * Exposes the base queue's unit id and count as a trap kind and number.
 */
#include "Data/Battle/TrapQueue.h"

TrapQueue::~TrapQueue() = default;

int TrapQueue::getTrapId() const { return unitId_; }
void TrapQueue::setTrapId(int trapId) { unitId_ = trapId; }
int TrapQueue::getTrapNums() const { return unitNums_; }
void TrapQueue::setTrapNums(int trapNums) { unitNums_ = trapNums; }
