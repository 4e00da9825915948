#pragma once
// One sound effect of the table "sound_des": key, file name, priority and the
// time during which it blocks effects of lower priority.
// Any thread: the map is filled once by the table load's thread, then read on the GL thread.

#include "Constants/RowTable.h"
#include <cstdint>
#include <string>
#include <unordered_map>

#include "Config/ConfigController.h"
#include "base/Value.h"

class SoundDesc;
using SoundDescMap = std::unordered_map<int, SoundDesc*>;

// Final: records are freed through their own type, so no virtual destructor is needed.
class SoundDesc final {
public:
    static constexpr const char* TABLE_NAME = "sound_des";

    SoundDesc() = default;

    virtual int getId() const;
    virtual void setId(int id);
    virtual std::string getKey() const;
    virtual void setKey(std::string key);
    virtual std::string getResource() const;
    virtual void setResource(std::string resource);
    virtual int getPriority() const;
    virtual void setPriority(int priority);
    virtual int64_t getDuration() const;
    virtual void setDuration(int64_t duration);

    void fromValueMap(RowView row);

    // Whether a new effect of this record may start while `last` (started at
    // lastStart) still plays at time now, all in milliseconds. A null last
    // never blocks.
    bool mayInterrupt(const SoundDesc* last, int64_t lastStart, int64_t now) const;

    // Fills the map from the table "sound_des"; the first record of an id stays.
    static void loadSoundDesc(SoundDescMap* map);

private:
    static void loadSoundDescFromTable(SoundDescMap* map, const ConfigController::ConfigData& table);
    int _id = 0;
    std::string _key;
    std::string _resource;
    int _priority = 0;
    int64_t _duration = 0;
};
