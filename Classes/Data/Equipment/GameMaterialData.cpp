#include "Data/Equipment/GameMaterialData.h"

int GameMaterialData::getMaterialId() const { return materialId_; }
void GameMaterialData::setMaterialId(int materialId) { materialId_ = materialId; }
int GameMaterialData::getMaterialNums() const { return materialNums_; }
void GameMaterialData::setMaterialNums(int materialNums) { materialNums_ = materialNums; }
