#pragma once
// The one interface the building screen knows a building's own child layer
// by (the troop list of the barracks, the figures of a resource field, ...).
// Each child layer derives first from a screen layer base (ScrollLayer,
// TouchChainMiddleLayer or TableViewLayer) and second from this; the frame
// reaches the touch-chain node by a cross-cast. The scene graph owns the
// layer through its layer base once the frame has added it. GL thread only.
//
// A child layer is made with buildingChildLayerCreate<Layer>() from its own
// create(): its constructor, init, the release pool; null when either fails.

#include <memory>
#include <new>

#include "base/RefCounted.h"

class Building;

class BuildingChildLayer {
public:
    // Virtual, so that a layer held by this part alone is destroyed whole.
    virtual ~BuildingChildLayer() = default;

    // Shows or refreshes the layer for the frame's building: right after the
    // frame placed the layer and on every forced refresh of the frame.
    virtual void updateBuilding(std::shared_ptr<Building> building) = 0;

protected:
    BuildingChildLayer() = default;
    BuildingChildLayer(const BuildingChildLayer&) = default;
    BuildingChildLayer& operator=(const BuildingChildLayer&) = default;
};

// The shared two-step creation of child layers: null when init fails.
template <typename Layer>
Layer* buildingChildLayerCreate() {
    return engine::initAutoreleased(new (std::nothrow) Layer());
}
