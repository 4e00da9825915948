#pragma once
// The march setup: which troops and whether the hero march, and where to: a
// tile (gather, attack, camp), a rally on a tile, an alliance war (join a
// rally or a team defence) or an ally's city. Shows the troop total against
// the capacity, the load, the march time and the speed bonus, and sends the
// march through WorldManager. While the soldiers or the march answer are
// awaited a spinner and a cover sit on it and taps are ignored; the wait ends
// on the answer, the error or 30 seconds.
//
// Made by MainScene::getBattleLayer (null when init fails) and owned by the
// main scene; an entry point sets the target, then the scene shows it. Closed
// by the scene on the next frame once the march is accepted or refused.
// GL thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "Constants/ui/widget_util.h"
#include "Data/World/WorldPoint.h"
#include "View/TouchChainMiddleLayer.h"
#include "core/Notice.h"

namespace engine {
class Button;
class ColorLayer;
class Texture;
class Widget;
}  // namespace engine
class AllianceMember;
class AllianceWarData;
class AsyncImageLoader;
class TileData;
class WorldBattleItemsLayer;

class WorldBattleLayer : public TouchChainMiddleLayer {
public:
    // Layouts and the summary panel's widgets.
    struct Names {
        static constexpr const char* kBackdrop = "new/general_4_1";
        static constexpr const char* kHeader = "new/league_main_04_Reinforce06_1";
        static constexpr const char* kSummary = "new/league_main_04_Reinforce05_1";
        static constexpr const char* kAutoFill = "Button_10";   // automatic choice
        static constexpr const char* kDeploy = "Button_11";     // send the march
        static constexpr const char* kCaption = "Label_13";     // summary caption
        static constexpr const char* kTotal = "Label_7";        // troops against the capacity
        static constexpr const char* kLoad = "Label_8";         // carrying load (gold on a gem mine)
        static constexpr const char* kTime = "Label_16";        // march time
        static constexpr const char* kBonus = "Label_17";       // march speed bonus
        static constexpr const char* kLoadIcon = "Image_5";     // load or gold icon
        static constexpr const char* kBoost = "Image_6";        // buys march speed items
    };
    // Notifications observed (the spinner re-posts the answers under these).
    static constexpr const char* kSoldierDataUpdated = "battle_layer_soldier_data_updated";
    static constexpr const char* kMarchQueueUpdated = "battle_layer_march_queue_updated";
    static constexpr const char* kMarchError = "battle_layer_march_error";
    static constexpr int kDiamondTile = 8;
    static constexpr int kMinDiamondLoad = 1000;
    static constexpr int kBoostPurchaseKind = 6;

    static WorldBattleLayer* create();
    ~WorldBattleLayer() override;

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

    // ---- Entry points; each asks for the soldiers (once per screen).
    // A march to the tile (WORLD): the tile id is the record's, or made from
    // the position without one.
    void lazyUpdateTileData(const std::shared_ptr<TileData>& tileData, const WorldPoint& tile);
    // As above, a rally (WORLD_RALLY) with its waiting option.
    void lazyUpdateTileData(const std::shared_ptr<TileData>& tileData, int rallyTime, const WorldPoint& tile);
    // Only in an alliance: joining the war (ALLIANCE_WAR), marching to its
    // start for a rally, its end for a team defence.
    void lazyUpdateAllianceWarData(const std::shared_ptr<AllianceWarData>& war);
    // Only in an alliance with the player's membership record: reinforcing the
    // member's city (REINFORCE).
    void lazyUpdateAllianceMember(const AllianceMember& member);
    // The same by position; nothing for another alliance.
    void lazyUpdateAllianceMember(const WorldPoint& tile, const std::string& allianceId, const std::string& userId);

    // The spinner until "ui_soldier_data_updated"; the troop sheet is loaded
    // and the soldiers asked for once per screen.
    void requestSoldierData();
    void onResourceLoaded(engine::Texture* texture);

    // Fills of the troop list for the mode.
    void updateTileData(const std::shared_ptr<TileData>& tile, const WorldPoint& position);
    void updateTileData(const std::shared_ptr<TileData>& tile, int rallyTime, const WorldPoint& position);
    void updateTileData(int64_t id, const WorldPoint& position);
    void updateTileData(int64_t id, int rallyTime, const WorldPoint& position);
    void updateAllianceWarData(const std::shared_ptr<AllianceWarData>& war);
    void updateAllianceMember();
    // The summary panel from the rows.
    void updateSoldiers();

    // The hero may go: in the city, and not to an alliance war; to reinforce
    // only the king to his kingdom city.
    bool canTakeHero() const;
    void changeGeneralJoinedStatus(bool joined);

    // Sending; each returns true (the tap is taken).
    bool doDeployClick(engine::Touch* touch);
    bool onReinforceClick();
    bool onAllianceWarClick();
    bool onWorldClick();
    bool onWorldEmptyClick();
    bool onWorldResourceClick(const std::shared_ptr<TileData>& tile);
    bool onWorldAttackClick(const std::shared_ptr<TileData>& tile);
    bool onWorldRallyClick();
    // Sends the march (send gives its queue id) under the result spinner.
    void startMarchRequesting(const std::function<int()>& send);

    // Notification handlers (value maps).
    void onTeamRallyTimeSelected(const engine::Notice& object);
    void onSoldierDataUpdated(const engine::Notice& object);
    void onMarchQueuesUpdated(const engine::Notice& object);
    void onWorldWillTakeHero(const engine::Notice& object);
    void onWorldWillNotTakeHero(const engine::Notice& object);
    void onMarchError(const engine::Notice& object);

    // The carrying load of the rows' counts, truncated after every row.
    int getLoad() const;
    // What the load label shows on a gem mine: the load in gold. A gold weight
    // below 1 (or none) counts as 1, so the label never divides by zero.
    static int goldOfLoad(int load, double goldWeight);

    const std::string& getAllianceId() const { return allianceId; }
    const std::string& getUserId() const { return memberUserId; }
    const std::shared_ptr<AllianceWarData>& getAllianceWarData() const { return allianceWar; }
    Mode getMode() const { return mode; }
    int getRallyTimeIndex() const { return rallyTimeIndex; }
    int getRallyValue() const { return rallyTimeIndex; }
    int getMarchQueueId() const { return marchQueueId; }
    int64_t getTileId() const { return tileId; }
    const Target& getTarget() const { return target; }
    bool isHeroJoined() const { return heroJoined; }
    WorldBattleItemsLayer* getItemsLayer() const { return itemsLayer; }
    engine::Widget* getHeaderPanel() const { return headerPanel; }
    engine::Widget* getSummaryPanel() const { return summaryPanel; }
    engine::Button* getDeployButton() const { return deployButton; }
    engine::Button* getAutoFillButton() const { return autoFillButton; }
    engine::ColorLayer* getMask() const { return mask; }

protected:
    WorldBattleLayer() = default;
    // Closes this screen on the next frame (MainScene::closeBattleLayer).
    virtual void closeSelf();

    WorldPoint targetPoint() const { return WorldPoint{target.x, target.y, target.serverId}; }
    // The troop list, made on the first fill, with the screen's mode.
    WorldBattleItemsLayer* itemsForFill();
    void showPanels(bool shown);
    void fillTile(const std::shared_ptr<TileData>& tile, const WorldPoint& position);

    WidgetPoolList pool;
    WorldBattleItemsLayer* itemsLayer = nullptr;
    engine::Widget* headerPanel = nullptr;
    engine::Widget* summaryPanel = nullptr;
    engine::Widget* backdrop = nullptr;
    engine::Button* autoFillButton = nullptr;
    engine::Button* deployButton = nullptr;
    int64_t tileId = -1;
    Target target;
    // Nothing chosen or sent yet: matches no rally time and no march.
    int rallyTimeIndex = -1;
    int marchQueueId = -1;
    std::shared_ptr<AllianceWarData> allianceWar;
    std::string allianceId;
    std::string memberUserId;
    bool heroJoined = false;
    engine::ColorLayer* mask = nullptr;
    Mode mode = WORLD;
    std::shared_ptr<AsyncImageLoader> armLoader;
    bool goldTipShown = false;
};
