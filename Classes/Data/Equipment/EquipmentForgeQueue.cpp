#include "Data/Equipment/EquipmentForgeQueue.h"

int EquipmentForgeQueue::getStatus() const { return status_; }
void EquipmentForgeQueue::setStatus(int status) { status_ = status; }
bool EquipmentForgeQueue::isBusy() const { return status_ == 1; }
