/*
 * Turns the server's hospital record into a capacity and one BarrackData per wounded soldier kind,
 * then answers counts from those records. fromValueMap alone fills the soldier map;
 * getInjuredCount sums it afresh on each call, so no cached total has to be kept in step.
 */
#include "Data/Battle/HospitalData.h"

#include "Constants/CommonUtils.h"
#include "Constants/ValueMapUtils.h"
#include "Data/Battle/BarrackData.h"
#include "base/Log.h"

HospitalData::~HospitalData() = default;

engine::ValueMap HospitalData::toValueMap() const { return {{"max", max_}}; }

int HospitalData::getInjuredCount() const {
    // Summed in 64 bits and narrowed once at the end: two kinds of 2,000,000,000 reach
    // 4,000,000,000 here and come out as 2,147,483,647.
    int64_t total = 0;
    for (const auto& entry : injuredSoldiers_) {
        if (entry.second) total += entry.second->getSoldierNums();
    }
    return num_to_int(static_cast<long long>(total));
}

bool HospitalData::hasInjuredSoldiers() const { return getInjuredCount() > 0; }

int HospitalData::getMax() const { return max_; }
void HospitalData::setMax(int max) { max_ = max; }
const HospitalData::Soldiers& HospitalData::getInjuredSoldiers() const { return injuredSoldiers_; }

void HospitalData::fromValueMap(const engine::ValueMap& record) {
    bool hasMax = valuemap_contains_key(record, "store_max");
    bool hasContent = valuemap_contains_key(record, "content");
    if (!hasMax) ENGINE_ASSERT_LOG();
    if (!hasContent) ENGINE_ASSERT_LOG();
    // A part the server left out keeps what the hospital last showed.
    if (hasMax) max_ = value_as_count(record.at("store_max"));
    // An empty "content" map passes this test and empties the hospital; only a missing one keeps
    // the old soldiers.
    if (!hasContent) return;
    injuredSoldiers_.clear();
    for (const auto& entry : record.at("content").asValueMap()) {
        int count = value_as_count(entry.second);
        if (count <= 0) continue;
        auto soldier = std::make_shared<BarrackData>();
        soldier->setSoldierId(engine::Value(entry.first).asInt());
        soldier->setSoldierNums(count);
        soldier->setUnlock(1);
        injuredSoldiers_[soldier->getSoldierId()] = soldier;
    }
}
