#pragma once
// The watchtower's list of incoming marches.
// Every member starts from its default, or 0, false or null.
//
// Made by create() (null when init fails); the main scene owns it once it is
// added. GL thread only.

#include <memory>

#include "View/ScrollLayer.h"

class MarchQueue;

class NewBuildingTowerInfoLayer : public ScrollLayer {
public:
    static NewBuildingTowerInfoLayer* create();

    bool init() override;
    bool onClick(engine::Touch* touch) override;

    // The march and how much the tower reveals of it (its sections are still to come).
    void updateInfo(int level, std::shared_ptr<MarchQueue> incoming) {
        watchLevel = level;
        march = std::move(incoming);
    }
    int getWatchLevel() const { return watchLevel; }
    const std::shared_ptr<MarchQueue>& getMarch() const { return march; }

protected:
    NewBuildingTowerInfoLayer() = default;

    int watchLevel = 0;
    std::shared_ptr<MarchQueue> march;
};
