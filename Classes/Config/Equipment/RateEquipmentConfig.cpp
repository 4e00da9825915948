/*
 * Loads the forge-rate rows into one map by row id and hands them out by id or as the whole map.
 * Loading fetches the configuration data, checks each row for the full set of keys and only then
 * copies the fields into a new record. Because of that check, the small readers here take no
 * default value, unlike the readers of optional fields in the other tables.
 */
#include "Config/Equipment/RateEquipmentConfig.h"

#include "Config/MapUtils.h"
#include "Config/RecordTable.h"

namespace {
// Created on the first call and shared by the loader, the lookups and the clear.
RateEquipmentConfigMap& table() {
    // Never destroyed: a load still running at the exit may fill it.
    static auto* const configs = new RateEquipmentConfigMap();
    return *configs;
}

// A forge rate is usable only with all of them.
constexpr const char* kRequiredKeys[] = {"id",    "num1",  "num2",  "num3",  "num4",  "num5", "num6",
                                         "rate1", "rate2", "rate3", "rate4", "rate5", "rate6"};

// Has no fallback for an absent key, so call it only on a row that has passed the check against
// kRequiredKeys.
int intAt(RowView row, const char* key) { return row.field(key).asInt(); }
// Rates are single-precision numbers in the table.
double rateAt(RowView row, const char* key) {
    // Widening keeps the float's value and adds no precision: 12.5 stays 12.5, while 0.1 becomes
    // about 0.1000000015. Compare rates with a tolerance and not with ==.
    return static_cast<double>(row.field(key).asFloat());
}
}  // namespace

int RateEquipmentConfig::getId() const { return _id; }
void RateEquipmentConfig::setId(int id) { _id = id; }
int RateEquipmentConfig::getNum1() const { return _num1; }
void RateEquipmentConfig::setNum1(int num) { _num1 = num; }
int RateEquipmentConfig::getNum2() const { return _num2; }
void RateEquipmentConfig::setNum2(int num) { _num2 = num; }
int RateEquipmentConfig::getNum3() const { return _num3; }
void RateEquipmentConfig::setNum3(int num) { _num3 = num; }
int RateEquipmentConfig::getNum4() const { return _num4; }
void RateEquipmentConfig::setNum4(int num) { _num4 = num; }
int RateEquipmentConfig::getNum5() const { return _num5; }
void RateEquipmentConfig::setNum5(int num) { _num5 = num; }
int RateEquipmentConfig::getNum6() const { return _num6; }
void RateEquipmentConfig::setNum6(int num) { _num6 = num; }
double RateEquipmentConfig::getRate1() const { return _rate1; }
void RateEquipmentConfig::setRate1(double rate) { _rate1 = rate; }
double RateEquipmentConfig::getRate2() const { return _rate2; }
void RateEquipmentConfig::setRate2(double rate) { _rate2 = rate; }
double RateEquipmentConfig::getRate3() const { return _rate3; }
void RateEquipmentConfig::setRate3(double rate) { _rate3 = rate; }
double RateEquipmentConfig::getRate4() const { return _rate4; }
void RateEquipmentConfig::setRate4(double rate) { _rate4 = rate; }
double RateEquipmentConfig::getRate5() const { return _rate5; }
void RateEquipmentConfig::setRate5(double rate) { _rate5 = rate; }
double RateEquipmentConfig::getRate6() const { return _rate6; }
void RateEquipmentConfig::setRate6(double rate) { _rate6 = rate; }

void RateEquipmentConfig::loadRateEquipmentConfig() {
    const ConfigController::ConfigDataPtr data = ConfigController::getInstance()->getConfigDataMap(TABLE_NAME);
    // The data pointer can be null; the map then stays as it was. The local pointer also keeps the
    // data alive while the rows are read.
    if (data) loadRateEquipmentConfigFromTable(*data);
}

// Works row by row, so a row that fails the check costs only itself and the records already stored
// remain.
void RateEquipmentConfig::loadRateEquipmentConfigFromTable(const ConfigController::ConfigData& data) {
    for (const auto& entry : data) {
        const auto found =
            game::config::requiredRow("RateEquipmentConfig", entry.first, entry.second, kRequiredKeys);
        // An empty result means the row was refused; it must be tested before the dereference
        // below.
        if (!found) continue;
        const RowView row = *found;
        // A fresh record for each row, because the map keeps the pointer; reusing one object would
        // make every id show the last row.
        auto record = std::make_shared<RateEquipmentConfig>();
        record->setId(intAt(row, "id"));
        record->setNum1(intAt(row, "num1"));
        record->setNum2(intAt(row, "num2"));
        record->setNum3(intAt(row, "num3"));
        record->setNum4(intAt(row, "num4"));
        record->setNum5(intAt(row, "num5"));
        record->setNum6(intAt(row, "num6"));
        record->setRate1(rateAt(row, "rate1"));
        record->setRate2(rateAt(row, "rate2"));
        record->setRate3(rateAt(row, "rate3"));
        record->setRate4(rateAt(row, "rate4"));
        record->setRate5(rateAt(row, "rate5"));
        record->setRate6(rateAt(row, "rate6"));
        // emplace leaves an existing entry alone: if two rows carry id 7, the one visited first is
        // kept and the second record is discarded. For the same reason, loading again changes
        // nothing for ids already present unless the table is cleared first.
        table().emplace(record->getId(), record);
    }
}

const RateEquipmentConfigMap& RateEquipmentConfig::getRateEquipmentConfigs() { return table(); }

std::shared_ptr<RateEquipmentConfig> RateEquipmentConfig::getRateEquipmentConfig(int id) {
    // The pointer shares ownership, so the record survives a clear for as long as the caller holds
    // it.
    return game::map::getOrDefault(table(), id, nullptr);
}

void RateEquipmentConfig::clearRateEquipmentConfigs() { table().clear(); }
