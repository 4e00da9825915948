#pragma once
// One kind of forge material the player owns and how many: the server's
// record id and uid, the material table id (the store's key) and the count.
// GL thread: answers fill it and screens read it; no lock of its own.

#include <string>

#include "base/Value.h"

class GameMaterialData {
public:
    GameMaterialData() = default;
    virtual ~GameMaterialData();

    virtual int getId() const;
    virtual void setId(int id);
    virtual std::string getUID() const;
    virtual void setUID(std::string uid);
    virtual int getMaterialId() const;
    virtual void setMaterialId(int materialId);
    virtual int getMaterialNums() const;
    virtual void setMaterialNums(int materialNums);

    // "id", "uid", "material_id", "material_nums", each 0 or empty when
    // absent; a "config" map replaces the material table row of its id.
    void fromValueMap(const engine::ValueMap& record);

private:
    int id_ = 0;
    std::string uid_;
    int materialId_ = 0;
    int materialNums_ = 0;
};
