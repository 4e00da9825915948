#pragma once
// One tile of the world map as the game server last described it: where it
// lies, what stands on it, who occupies it and with which alliance, and the
// state the map, the popups and the march rules read. The world data store
// creates the records, keeps one per tile id and refills a stored one in
// place when its tile comes again, so every holder sees the new values.
//
// Threads: the store refills records on the network thread while the GL
// thread reads them. Each record has a lock of its own: a fill is read from
// the server tile first and swapped in whole under the lock, and each getter
// reads under it, so a reader sees either the old or the new tile. Getters of
// texts and containers return copies for the same reason. The buffs have
// their own lock. Lock order: a store group's lock, then a record's lock,
// then its buff lock; a record never calls out while holding its lock.
//
// The static operations convert a tile's three forms, the per-server tile
// (x, y, server id), the all-server tile (x, y) of the kingdom layout and the
// tile id, all-server y x 100000 + all-server x in 64 bits, which keys tiles,
// bookmarks and sprites of every kingdom. Each takes a float coordinate as
// its floor.

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "Data/World/WorldPoint.h"
#include "base/Geometry.h"
#include "base/Value.h"
#include "core/Color.h"

class CityBuffData;
class MonsterDesc;

// A title the occupant holds in one kingdom.
struct TileDataKingdomTitle {
    int32_t kingdomTitle = 0;
    int32_t worldServerId = 0;
    bool operator==(const TileDataKingdomTitle& o) const {
        return kingdomTitle == o.kingdomTitle && worldServerId == o.worldServerId;
    }
};

// Final: records are freed through their own type, so no virtual destructor is needed.
class TileData final {
public:
    // The server's kinds of tile content (its "type"); 4 to 9 are resource fields.
    enum Type : int32_t {
        None = 0,
        Blocked = 1,
        City = 2,
        Camp = 3,
        Wood = 4,
        Iron = 5,
        Food = 6,
        Silver = 7,
        Gold = 8,
        Stone = 9,
        Monster = 10,
        KingdomCity = 11
    };
    // A monster tile's animation as the world controller keeps it per tile id.
    enum AnimationStatus : int32_t { NoAnimation = 0, Idle = 1, Attacking = 2, Dying = 3 };

    using BuffMap = std::unordered_map<int32_t, std::shared_ptr<CityBuffData>>;
    using KingdomTitles = std::vector<TileDataKingdomTitle>;

    // The occupant's colours on the map: the player, the player's alliance, others.
    static const engine::Color3B PLAYER_COLOR;
    static const engine::Color3B SELF_COLOR;
    static const engine::Color3B FRIEND_COLOR;
    static const engine::Color3B DEFAULT_COLOR;

    // The id of a per-server tile; 0 for a server id the layout lacks.
    static int64_t generateId(const WorldPoint& tile);
    static int64_t generateIdByAllServerTile(const engine::Vec2& allServerTile);
    static engine::Vec2 getAllServerTileById(int64_t tileId);
    // (0, 0, 0) for an id in no kingdom's cell.
    static WorldPoint getTileById(int64_t tileId);
    static int32_t getServerIdById(int64_t tileId);
    static int32_t getXById(int64_t tileId);
    static int32_t getYById(int64_t tileId);
    // The key of (i, j) within one map, i + 2000 * j: the same in every
    // kingdom; the "map_id" of scout and resource-help requests.
    static int32_t generateOldId(int32_t i, int32_t j);
    // Column and row bounds of a kingdom's map, without parity or kingdom
    // (WorldCrossServerController::isTileValid is the full test).
    static bool TileDataXIsValid(int32_t x);
    static bool TileDataYIsValid(int32_t y);
    // The tile's kingdom is not the one where the player's city stands.
    static bool TileInOtherServer(const WorldPoint& tile);
    // The tile lies on a border line of its kingdom's map.
    static bool TileInBoundryLine(const WorldPoint& tile);

    // Every number 0, every text and container empty, no monster description.
    TileData();
    // The position, kind, occupant, gathering, reinforcement, monster health,
    // hero and VIP fields of the other record; the update time is now. The
    // rest keeps its start value.
    TileData(const TileData& other);
    TileData& operator=(const TileData&) = delete;

    // Sets every field from one server tile: a missing key gives the field's
    // default (the player's servers for the two server ids), the server's
    // seconds become milliseconds, the id follows the position, the titles
    // are sorted and the first buff of a type is kept.
    void fromValueMap(const engine::ValueMap& tile);

    virtual int64_t getId() const;
    virtual void setId(int64_t id);
    // The server of the occupant's account.
    virtual int32_t getUserServerId() const;
    virtual void setUserServerId(int32_t id);
    // The kingdom the tile lies in.
    virtual int32_t getServerId() const;
    virtual void setServerId(int32_t id);
    virtual int32_t getX() const;
    virtual void setX(int32_t x);
    virtual int32_t getY() const;
    virtual void setY(int32_t y);
    // (x, y, server id).
    virtual WorldPoint getVec3() const;
    virtual void setVec3(const WorldPoint& tile);
    // Kind of content (Type); 0 counts as no tile in the store.
    virtual int32_t getType() const;
    virtual void setType(int32_t type);
    // The occupant's user id, name, alliance id, alliance short and full names.
    virtual std::string getOccupied() const;
    virtual void setOccupied(const std::string& id);
    virtual std::string getOccupiedName() const;
    virtual void setOccupiedName(const std::string& name);
    virtual std::string getOccupiedAlliance() const;
    virtual void setOccupiedAlliance(const std::string& id);
    virtual std::string getOccupiedAllianceName() const;
    virtual void setOccupiedAllianceName(const std::string& name);
    virtual std::string getOccupiedAllianceFullName() const;
    virtual void setOccupiedAllianceFullName(const std::string& name);
    virtual int32_t getLevel() const;
    virtual void setLevel(int32_t level);
    // Non-zero while the tile is protected.
    virtual int32_t getIsGuard() const;
    virtual void setIsGuard(int32_t guard);
    // The occupant's portrait id.
    virtual int32_t getHead() const;
    virtual void setHead(int32_t head);
    // Server time of the last fill, in milliseconds.
    virtual int64_t getUpdatedAt() const;
    virtual void setUpdatedAt(int64_t time);
    // Amount of resource in the field.
    virtual int32_t getWildValue() const;
    virtual void setWildValue(int32_t value);
    // Start of the current gathering, in milliseconds.
    virtual int64_t getWildGatherStartTime() const;
    virtual void setWildGatherStartTime(int64_t time);
    // The most the gathering march can take, and its amount per second.
    virtual double getWildGatherValue() const;
    virtual void setWildGatherValue(double value);
    virtual double getWildGatherSpeed() const;
    virtual void setWildGatherSpeed(double speed);
    // Reinforcements present and allowed.
    virtual int32_t getReinforceCount() const;
    virtual void setReinforceCount(int32_t count);
    virtual int32_t getReinforceMax() const;
    virtual void setReinforceMax(int32_t max);
    virtual int64_t getPower() const;
    virtual void setPower(int64_t power);
    virtual int64_t getKills() const;
    virtual void setKills(int64_t kills);
    // The alliance banner's shape, colour and emblem.
    virtual int32_t getFlagShape() const;
    virtual void setFlagShape(int32_t shape);
    virtual int32_t getFlagColor() const;
    virtual void setFlagColor(int32_t color);
    virtual int32_t getFlagIcon() const;
    virtual void setFlagIcon(int32_t icon);
    // The last attack on the tile (milliseconds) and the attack state.
    virtual int64_t getAttackedTime() const;
    virtual void setAttackedTime(int64_t time);
    virtual int32_t getAttackedStatus() const;
    virtual void setAttackedStatus(int32_t status);
    // Id of the tile description (table "tile") of the content.
    virtual int32_t getResourceId() const;
    virtual void setResourceId(int32_t id);
    virtual int32_t getMonsterHealth() const;
    virtual void setMonsterHealth(int32_t health);
    virtual int32_t getMonsterHealthMax() const;
    virtual void setMonsterHealthMax(int32_t health);
    virtual int32_t getMonsterId() const;
    virtual void setMonsterId(int32_t id);
    // The monster's last change, in milliseconds.
    virtual int64_t getMonsterUpdateTime() const;
    virtual void setMonsterUpdateTime(int64_t time);
    // A copy: the record may be refilled on another thread.
    virtual engine::ValueMap getMonsterResearch() const;
    virtual void setMonsterResearch(const engine::ValueMap& research);
    virtual int32_t getMonsterAttackStreak() const;
    virtual void setMonsterAttackStreak(int32_t streak);
    // End of the attack buff on the monster (milliseconds) and its effect.
    virtual int64_t getMonsterBuffEndTime() const;
    virtual void setMonsterBuffEndTime(int64_t time);
    virtual int32_t getMonsterEffect() const;
    virtual void setMonsterEffect(int32_t effect);
    virtual int32_t getMonsterEnergy() const;
    virtual void setMonsterEnergy(int32_t energy);
    // The occupant's alliance is open to join.
    virtual bool isAllianceOpen() const;
    virtual void setAllianceOpen(bool open);
    // The city holds a captured hero.
    virtual bool getHasCapture() const;
    virtual void setHasCapture(bool capture);
    virtual int32_t getTowerLevel() const;
    virtual void setTowerLevel(int32_t level);
    virtual double getBounty() const;
    virtual void setBounty(double bounty);
    virtual std::string getHeroName() const;
    virtual void setHeroName(const std::string& name);
    virtual int32_t getHeroLevel() const;
    virtual void setHeroLevel(int32_t level);
    virtual int32_t getVipLevel() const;
    virtual void setVipLevel(int32_t level);
    virtual int32_t getVipStatus() const;
    virtual void setVipStatus(int32_t status);
    // The occupant's alliance privilege.
    virtual int32_t getPrivilege() const;
    virtual void setPrivilege(int32_t privilege);
    // Changes whenever what the map draws for the tile changes.
    virtual std::string getClientSignature() const;
    virtual void setClientSignature(const std::string& signature);
    // Troops in the kingdom city; a copy.
    virtual engine::ValueVector getKingdomTroops() const;
    virtual void setKingdomTroops(const engine::ValueVector& troops);
    virtual int32_t getKingdomTitle() const;
    virtual void setKingdomTitle(int32_t title);
    // The occupant's titles per kingdom, sorted by title then kingdom; a copy.
    virtual KingdomTitles getKingdomTitles() const;
    virtual void setKingdomTitles(const KingdomTitles& titles);

    // Classification and display; they only read the record and the tables.
    // By the tile description of the resource id (kinds 0 and 2, and 1);
    // false without a description, whatever the tile's kind.
    bool isResource() const;
    bool isMonsterResource() const;
    bool isMonster() const;
    bool isCamp() const;
    bool isCity() const;
    bool isKingdomCity() const;
    // The occupant is the player.
    bool isSelf() const;
    // The occupant's alliance is the player's; never for an empty alliance id.
    bool isFriend() const;
    // SELF_COLOR, else FRIEND_COLOR, else PLAYER_COLOR.
    const engine::Color3B& getTypeColor() const;
    // The icon of the tile kind in the tile windows; empty for other kinds.
    std::string getWindowIcon() const;
    // The content's name or text key; "Unknown" when nothing names it.
    std::string getTypeName() const;
    // Gathered so far at the server's time now, within the gathering's cap;
    // 0 when nobody gathers.
    double getGatheredValue() const;
    // What is left in the field, rounded up; never below 0.
    int32_t getRemainValue() const;
    // The occupant's title in that kingdom; 0 when none.
    int32_t getKingdomTitle(int32_t serverId) const;
    // The monster described by the last fill; null when it carried none.
    std::shared_ptr<MonsterDesc> getMonsterDesc() const;
    // A copy of the buff map; it shares the buffs with the record.
    BuffMap getBuffs() const;

    // Map image and empty monster tiles, by the world controller's state.
    // The image of the tile's content on the map.
    std::string getIconPath() const;
    // A dead monster whose animation has ended: the tile is free again.
    bool isEmptyTile() const;

private:
    // Every field, in the order of the accessors above.
    struct Fields {
        int64_t id = 0;
        int32_t userServerId = 0;
        int32_t serverId = 0;
        int32_t x = 0;
        int32_t y = 0;
        WorldPoint vec3;
        int32_t type = None;
        std::string occupied;
        std::string occupiedName;
        std::string occupiedAlliance;
        std::string occupiedAllianceName;
        std::string occupiedAllianceFullName;
        int32_t level = 0;
        int32_t isGuard = 0;
        int32_t head = 0;
        int64_t updatedAt = 0;
        int32_t wildValue = 0;
        int64_t wildGatherStartTime = 0;
        double wildGatherValue = 0.0;
        double wildGatherSpeed = 0.0;
        int32_t reinforceCount = 0;
        int32_t reinforceMax = 0;
        int64_t power = 0;
        int64_t kills = 0;
        int32_t flagShape = 0;
        int32_t flagColor = 0;
        int32_t flagIcon = 0;
        int64_t attackedTime = 0;
        int32_t attackedStatus = 0;
        int32_t resourceId = 0;
        int32_t monsterHealth = 0;
        int32_t monsterHealthMax = 0;
        int32_t monsterId = 0;
        int64_t monsterUpdateTime = 0;
        engine::ValueMap monsterResearch;
        int32_t monsterAttackStreak = 0;
        int64_t monsterBuffEndTime = 0;
        int32_t monsterEffect = 0;
        int32_t monsterEnergy = 0;
        bool allianceOpen = false;
        bool hasCapture = false;
        int32_t towerLevel = 0;
        double bounty = 0.0;
        std::string heroName;
        int32_t heroLevel = 0;
        int32_t vipLevel = 0;
        int32_t vipStatus = 0;
        int32_t privilege = 0;
        std::string clientSignature;
        engine::ValueVector kingdomTroops;
        int32_t kingdomTitle = 0;
        KingdomTitles kingdomTitles;
        // A new description on each fill, so a holder of the last one keeps it whole.
        std::shared_ptr<MonsterDesc> monsterDesc;
    };

    // One server tile read into the record's fields and buffs, off any lock,
    // then swapped in whole under the record's locks.
    struct Fill {
        Fields fields;
        BuffMap buffs;
    };
    static Fill readFill(const engine::ValueMap& tile);
    static Fields readFields(const engine::ValueMap& tile);
    static BuffMap readBuffs(const engine::ValueMap& tile);
    void applyFill(Fill fill);
    // The store reads a tile off its lock and swaps it in under it.
    friend class WorldDataManager;

    template <typename T>
    T read(T Fields::*field) const {
        std::lock_guard<std::recursive_mutex> lock(_mutex);
        return _fields.*field;
    }
    template <typename T>
    void write(T Fields::*field, T value) {
        std::lock_guard<std::recursive_mutex> lock(_mutex);
        _fields.*field = std::move(value);
    }
    // A consistent copy of every field.
    Fields snapshot() const;
    // The server's time now (GameUser::correctedNow).
    static int64_t serverTimeNow();

    mutable std::recursive_mutex _mutex;
    Fields _fields;
    mutable std::recursive_mutex _buffMutex;
    BuffMap _buffs;
};
