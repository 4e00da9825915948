/*
 * Stores one owned gem kind and fills it from a server record, which may also bring the gem's
 * table row.
 */
#include "Data/Equipment/GemData.h"

#include "Config/Equipment/GemConfig.h"
#include "Constants/ValueMapUtils.h"

GemData::~GemData() = default;

int GemData::getId() const { return id_; }
void GemData::setId(int id) { id_ = id; }
std::string GemData::getUID() const { return uid_; }
void GemData::setUID(std::string uid) { uid_ = std::move(uid); }
int GemData::getGemId() const { return gemId_; }
void GemData::setGemId(int gemId) { gemId_ = gemId; }
int GemData::getGemNums() const { return gemNums_; }
void GemData::setGemNums(int gemNums) { gemNums_ = gemNums; }

// Fields missing from the record fall back to 0 or empty, so a record without "gem_nums" sets the
// count to 0 and does not keep the old one.
void GemData::fromValueMap(const engine::ValueMap& record) {
    setId(try_get_int_value(record, "id", 0));
    setUID(try_get_string_value(record, "uid", ""));
    setGemId(try_get_int_value(record, "gem_id", 0));
    setGemNums(try_get_count_value(record, "gem_nums", 0));
    if (isValueMap(record, "config")) GemConfig::addGemConfig(record.at("config").asValueMap());
}
