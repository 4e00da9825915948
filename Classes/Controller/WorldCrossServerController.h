#pragma once
// Stand-in for the cross-server controller: which kingdoms the world layout
// holds and which of them are opened, with the two tile tests the tile
// lookups use. The layout and the kingdom states come from the server with
// the world map controllers; until then they are set through setServer.
// Every reset of the engine forgets them.

#include <mutex>
#include <unordered_map>

class WorldCrossServerController {
public:
    // The process-wide instance, made once on first call from any thread.
    static WorldCrossServerController* getInstance();

    WorldCrossServerController(const WorldCrossServerController&) = delete;
    WorldCrossServerController& operator=(const WorldCrossServerController&) = delete;

    // Lays the kingdom out, opened or not.
    void setServer(int serverId, bool opened);
    bool hasServer(int serverId) const;
    // The player's own kingdom counts as opened.
    bool isServerOpened(int serverId) const;

    // A laid-out kingdom's tile within 0..511 x 0..1023 whose x and y have
    // the same parity; each value is taken as its floor.
    bool isTileValid(float x, float y, float serverId) const;
    // The war-zone cell of a kingdom that is not opened.
    bool shouldHideWarZoneArea(int serverId, int x, int y) const;

    void resetAllData();

private:
    WorldCrossServerController() = default;
    static void initInstance();

    mutable std::mutex mutex_;
    // Laid-out kingdom to its opened state.
    std::unordered_map<int, bool> servers_;
};
