/*
 * Turns the rows of the sound table into heap records keyed by id, and decides by running time and
 * priority whether a new effect may cut off the last one.
 */
#include "Config/Sound/SoundDesc.h"

#include "Config/ConfigController.h"
#include "Constants/ValueMapUtils.h"

int SoundDesc::getId() const { return _id; }
void SoundDesc::setId(int id) { _id = id; }
std::string SoundDesc::getKey() const { return _key; }
void SoundDesc::setKey(std::string key) { _key = std::move(key); }
std::string SoundDesc::getResource() const { return _resource; }
void SoundDesc::setResource(std::string resource) { _resource = std::move(resource); }
int SoundDesc::getPriority() const { return _priority; }
void SoundDesc::setPriority(int priority) { _priority = priority; }
int64_t SoundDesc::getDuration() const { return _duration; }
void SoundDesc::setDuration(int64_t duration) { _duration = duration; }

// A missing column falls back to 0 or an empty text, so a row without an id lands under id 0.
void SoundDesc::fromValueMap(RowView row) {
    setId(try_get_int_value(row, "id", 0));
    setKey(try_get_string_value(row, "key", ""));
    setResource(try_get_string_value(row, "res", ""));
    setPriority(try_get_int_value(row, "priority", 0));
    setDuration(try_get_longlong_value(row, "duration", 0));
}

bool SoundDesc::mayInterrupt(const SoundDesc* last, int64_t lastStart, int64_t now) const {
    if (last == nullptr) return true;
    // With a start of 1000 and a duration of 500, any effect may start from 1500 on; at 1499
    // priorities decide, and an equal one still interrupts.
    if (now >= lastStart + last->getDuration()) return true;
    return getPriority() >= last->getPriority();
}

void SoundDesc::loadSoundDesc(SoundDescMap* map) {
    const ConfigController::ConfigDataPtr table = ConfigController::getInstance()->getConfigDataMap(TABLE_NAME);
    if (table) loadSoundDescFromTable(map, *table);
}

void SoundDesc::loadSoundDescFromTable(SoundDescMap* map, const ConfigController::ConfigData& table) {
    if (map == nullptr) return;
    for (const auto& entry : table) {
        auto* desc = new SoundDesc();
        desc->fromValueMap(entry.second.asValueMap());
        // On a duplicate id emplace stores nothing, so the spare record is freed here; stored ones
        // are raw pointers the map itself never deletes.
        if (!map->emplace(desc->getId(), desc).second) delete desc;
    }
}
