#include "Data/Building/TechData.h"

TechData::~TechData() = default;

int TechData::getId() const { return id_; }
void TechData::setId(int id) { id_ = id; }
int TechData::getLevel() const { return level_; }
void TechData::setLevel(int level) { level_ = level; }
