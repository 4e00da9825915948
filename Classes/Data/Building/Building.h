#pragma once
// A building of the player's city: its id, type (item id), level and status
// (-1: gone). For now with the one class-level query the shared widget
// helpers ask for, over the city's buildings as the session sets them; every
// reset of the engine clears them. GL thread.

#include <cstdint>
#include <map>
#include <memory>

class Building {
public:
    static constexpr int kStatusGone = -1;

    Building(int64_t id, int itemId, int level, int status) : id_(id), itemId_(itemId), level_(level), status_(status) {}

    int64_t getId() const { return id_; }
    int getItemId() const { return itemId_; }
    int getLevel() const { return level_; }
    int getStatus() const { return status_; }
    void setStatus(int status) { status_ = status; }

    // Whether the city has a building of the type whose status is not -1.
    static bool hasBuilding(int type);

    // The city's buildings by id; a record of an id already held replaces it.
    static void putBuilding(std::shared_ptr<Building> building);
    static void clearBuildings();

private:
    int64_t id_;
    int itemId_;
    int level_;
    int status_;
};
