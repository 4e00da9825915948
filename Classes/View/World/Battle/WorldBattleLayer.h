#pragma once
// The march setup: which troops and hero march, and where to.
// Every member starts from its default, or 0, false or null.
//
// Made by create() (null when init fails); the main scene owns it once it is
// added. GL thread only.

#include <cstdint>
#include <memory>
#include <string>

#include "Data/World/WorldPoint.h"
#include "View/TouchChainMiddleLayer.h"

class TileData;
class AllianceWarData;

class WorldBattleLayer : public TouchChainMiddleLayer {
public:
    static WorldBattleLayer* create();

    bool init() override;
    bool onClick(engine::Touch* touch) override;

    // What the march is for.
    enum Mode : int32_t {
        REINFORCE = 0,     // reinforce an alliance member's city
        ALLIANCE_WAR = 1,  // join a rally or a team defence
        WORLD = 2,         // march to a tile
        WORLD_RALLY = 3,   // start a rally on a tile
    };
    // A tile position: x, y and the world server.
    struct Target {
        float x = 0;
        float y = 0;
        float serverId = 0;
    };

    // "rally_time" of the rally time window's answer (a value map).
    void onTeamRallyTimeSelected(void* object);
    // Closes the screen when the updated march is the one this screen sent:
    // its "id" equals the last march request's id.
    void onMarchQueuesUpdated(void* object);

    // --- Rally start ---
    // As the march to the tile below, in rally mode (WORLD_RALLY) with the
    // value of the rally start (1).
    void lazyUpdateTileData(const std::shared_ptr<TileData>& tileData, int value, const WorldPoint& tile);
    int getRallyValue() const { return rallyValue; }
    // --- end of rally start ---

    // A march to the tile (mode WORLD): the tile id is the record's, or made
    // from the tile without one; then the player's soldiers are asked for.
    void lazyUpdateTileData(const std::shared_ptr<TileData>& tileData, const WorldPoint& tile);
    // --- Helping an ally: reinforcement and alliance wars ---
    // Only for the player's own alliance: a reinforcement (REINFORCE) of
    // that city and user, then the player's soldiers are asked for;
    // otherwise nothing.
    void lazyUpdateAllianceMember(const WorldPoint& tile, const std::string& allianceId, const std::string& userId);
    // Only while the player has an alliance: joining the war (ALLIANCE_WAR),
    // marching to its start tile for a rally, its end tile for a team
    // defence, then the soldiers are asked for; otherwise nothing.
    void lazyUpdateAllianceWarData(const std::shared_ptr<AllianceWarData>& war);
    const std::string& getAllianceId() const { return allianceId; }
    const std::string& getUserId() const { return userId; }
    const std::shared_ptr<AllianceWarData>& getAllianceWarData() const { return allianceWar; }
    // --- end of helping an ally ---

    Mode getMode() const { return mode; }
    int getRallyTimeIndex() const { return rallyTimeIndex; }
    int getMarchQueueId() const { return marchQueueId; }
    int64_t getTileId() const { return tileId; }
    const Target& getTarget() const { return target; }

protected:
    WorldBattleLayer() = default;

    // Closes this screen on the next frame.
    virtual void closeSelf();

    int64_t tileId = -1;
    Target target;
    // Nothing chosen or sent yet: matches no rally time and no march.
    int rallyTimeIndex = -1;
    int marchQueueId = -1;
    Mode mode = WORLD;
    int rallyValue = 0;
    // The ally helped, or the war joined.
    std::string allianceId;
    std::string userId;
    std::shared_ptr<AllianceWarData> allianceWar;
};
