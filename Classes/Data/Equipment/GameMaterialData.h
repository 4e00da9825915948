#pragma once
// Stand-in for one owned stack of a forge material: the material id and how
// many pieces the player holds.

// Final: records are freed through their own type, so no virtual destructor is needed.
class GameMaterialData final {
public:
    GameMaterialData() = default;

    virtual int getMaterialId() const;
    virtual void setMaterialId(int materialId);
    virtual int getMaterialNums() const;
    virtual void setMaterialNums(int materialNums);

private:
    int materialId_ = 0;
    int materialNums_ = 0;
};
