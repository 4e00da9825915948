/*
 * Fills a chest from the server's map, building one shared slot record for each usable element of
 * "content" and keeping their order.
 */
#include "Config/Casino/CasinoChest.h"

#include "Constants/ValueMapUtils.h"

CasinoChest::Status CasinoChest::getStatus() const { return _status; }
void CasinoChest::setStatus(Status status) { _status = status; }
int CasinoChest::getTimes() const { return _times; }
void CasinoChest::setTimes(int times) { _times = times; }

const CasinoChest::Contents& CasinoChest::getContents() const { return _contents; }

void CasinoChest::fromValueMap(RowView map) {
    setStatus(static_cast<Status>(try_get_int_value(map, "status", 0)));
    setTimes(try_get_int_value(map, "times", 0));
    // Empties the list first, so a second read does not append to the first; a slot still held
    // elsewhere through its shared pointer lives on.
    Contents().swap(_contents);
    static const engine::ValueVector kNone;
    for (const engine::Value& element : try_get_value_vector(map, "content", kNone)) {
        if (element.getType() != engine::Value::Type::MAP || element.asValueMap().empty()) continue;
        auto content = std::make_shared<CasinoChestContent>();
        content->fromValueMap(element.asValueMap());
        _contents.push_back(std::move(content));
    }
}
