#pragma once
// One equipment piece the player owns: its own id, the server's uid, its kind
// (the equipment table id), quality, status and the gems in its three
// sockets (0 or less: an empty socket). Every read rewrites every field.
// GL thread: answers fill it and screens read it; no lock of its own.

#include <string>

#include "base/Value.h"

class EquipmentData {
public:
    EquipmentData() = default;
    virtual ~EquipmentData();

    virtual int getId() const;
    virtual void setId(int id);
    virtual std::string getUID() const;
    virtual void setUID(std::string uid);
    virtual int getEquipmentId() const;
    virtual void setEquipmentId(int equipmentId);
    virtual int getEquipmentQuality() const;
    virtual void setEquipmentQuality(int quality);
    virtual int getEquipmentStatus() const;
    virtual void setEquipmentStatus(int status);
    virtual int getGem1() const;
    virtual void setGem1(int gem);
    virtual int getGem2() const;
    virtual void setGem2(int gem);
    virtual int getGem3() const;
    virtual void setGem3(int gem);

    // "id", "uid", "equipment_id", "equipment_quality", "equipment_status",
    // "gem1".."gem3", each 0 or empty when absent; a "config" map replaces the
    // equipment table row of its id.
    void fromValueMap(const engine::ValueMap& record);

private:
    int id_ = 0;
    std::string uid_;
    int equipmentId_ = 0;
    int equipmentQuality_ = 0;
    int equipmentStatus_ = 0;
    int gem1_ = 0;
    int gem2_ = 0;
    int gem3_ = 0;
};
