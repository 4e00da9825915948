#include "Config/World/KingdomWarTitleDesc.h"

#include <utility>

#include "Config/MapUtils.h"
#include "Constants/ValueMapUtils.h"

namespace {
std::map<int, std::shared_ptr<KingdomWarTitleDesc>>& table() {
    static std::map<int, std::shared_ptr<KingdomWarTitleDesc>> records;
    return records;
}
}  // namespace

int KingdomWarTitleDesc::getId() const { return _id; }
void KingdomWarTitleDesc::setId(int id) { _id = id; }
std::string KingdomWarTitleDesc::getIcon() const { return _icon; }
void KingdomWarTitleDesc::setIcon(std::string icon) { _icon = std::move(icon); }

void KingdomWarTitleDesc::fromValueMap(const engine::ValueMap& row) {
    setId(try_get_int_value(row, "id", 0));
    setIcon(try_get_string_value(row, "icon", ""));
}

void KingdomWarTitleDesc::addKingdomWarTitleDesc(const engine::ValueMap& row) {
    auto record = std::make_shared<KingdomWarTitleDesc>();
    record->fromValueMap(row);
    table()[record->getId()] = record;
}

std::shared_ptr<KingdomWarTitleDesc> KingdomWarTitleDesc::getKingdomWarTitleDesc(int id) { return game::map::getOrDefault(table(), id, nullptr); }

void KingdomWarTitleDesc::clearKingdomWarTitleDescs() { table().clear(); }
