/*
 * Finds the research table rows of a technology from its id and level, computing the row id on
 * each call, so a changed level shows at once.
 */
#include "Data/Building/TechData.h"

#include <cstdint>
#include <limits>

#include "Config/ConfigManager.h"

namespace {
// The row id + offset, when it lies inside 32 bits.
ScienceConfig* scienceRow(int id, int64_t offset) {
    // Added in 64 bits, since an id near the int limit plus a level would overflow in 32.
    const int64_t rowId = int64_t{id} + offset;
    if (rowId < std::numeric_limits<int>::min() || rowId > std::numeric_limits<int>::max()) return nullptr;
    ConfigManager* tables = ConfigManager::getInstance();
    return tables != nullptr ? tables->getScienceConfig(static_cast<int>(rowId)) : nullptr;
}
}  // namespace

TechData::~TechData() = default;

int TechData::getId() const { return id_; }
void TechData::setId(int id) { id_ = id; }
int TechData::getLevel() const { return level_; }
void TechData::setLevel(int level) { level_ = level; }

ScienceDesc* TechData::getDesc() const {
    ConfigManager* tables = ConfigManager::getInstance();
    return tables != nullptr ? tables->getScienceDesc(id_) : nullptr;
}

// With id 100 and level 3 this asks for row 102, and getNextConfig for row 103.
ScienceConfig* TechData::getConfig() const { return scienceRow(id_, int64_t{level_} - 1); }
ScienceConfig* TechData::getNextConfig() const { return scienceRow(id_, level_); }
