#pragma once
// One building lot of the city. A tap on a lot that carries one of the
// player's buildings hands that building to the city view; a tap on an empty
// lot opens the construction list through the city view, or shows an alert
// when nothing allowed there can still be built. The building sprite asks a
// lot whether it is empty before a building moves onto it.
//
// Its tag and node data index hold the lot id. GL thread only.

#include <functional>
#include <memory>

#include "2d/Sprite.h"

namespace engine {
class Touch;
}

class Building;
class BuildingPosition;

class BuildingPositionSprite : public engine::Sprite {
public:
    using EmptyLotCallback = std::function<void(BuildingPositionSprite*)>;
    using OccupiedLotCallback = std::function<void(std::shared_ptr<Building>)>;

    // Autoreleased; null when the lot's picture frame is missing.
    static BuildingPositionSprite* create(const std::shared_ptr<BuildingPosition>& lot);

    using engine::Sprite::init;
    bool init(const std::shared_ptr<BuildingPosition>& lot);
    ~BuildingPositionSprite() override;

    int getBuildingPositoinID() const { return positionId; }
    void setEmptyLotCallback(EmptyLotCallback callback) { emptyLotCallback = std::move(callback); }
    void setOccupiedLotCallback(OccupiedLotCallback callback) { occupiedLotCallback = std::move(callback); }

    bool isClicked(engine::Touch* touch);
    bool onClicked(engine::Touch* touch);
    bool onGuideClick(engine::Touch* touch);
    // Some type allowed on the lot has a description, a row at its lowest
    // level, and fewer standing buildings than that row allows.
    static bool canBuildBuildingOnPosition(const std::shared_ptr<BuildingPosition>& lot);
    // No building record of any status, removed ones included, has this lot.
    bool isEmpty() const;

protected:
    BuildingPositionSprite() = default;

    EmptyLotCallback emptyLotCallback;
    OccupiedLotCallback occupiedLotCallback;
    int positionId = 0;
};
