#pragma once
// One march on the world map: a timed job from a start tile to a target tile.
// Its times arrive in milliseconds.
//
// The same record serves the player's own marches, other players' marches on
// the map and the alliance lists. A record read again in place stays the
// same object, so every holder sees the new values. The map's records are
// re-read on the network thread while the GL thread reads them: every fill
// and every read takes the record's own lock, and the record never calls
// into another lock while it holds its own.

#include <cstdint>
#include <mutex>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Data/Queue/IQueue.h"
#include "Data/World/RecordLock.h"
#include "Data/World/WorldPoint.h"
#include "base/Geometry.h"
#include "base/Value.h"

class TileData;

// One timed stretch of a march path: when the march enters it, how long it
// stays on it, and its ends (all-server tiles).
struct WarZoneDecelerationInfo {
    int64_t startTime = 0;
    double duration = 0;
    double distance = 0;
    engine::Vec2 fromPoint;
    engine::Vec2 toPoint;
};

// The timed stretches of the path between two all-server tiles walked in
// `duration` ms from `startTime`, the war-zone part counting `factor` times
// its length; empty for a path of two points or fewer.
std::vector<WarZoneDecelerationInfo> getWarZoneDecelerationInfos(const engine::Vec2& from, const engine::Vec2& to,
                                                                 double factor, int64_t startTime, int64_t duration);
// Within 40 tiles of the kingdom city (256, 512) of the tile's kingdom.
bool inWarZoneCircle(const engine::Vec2& tile);

class MarchQueue : public IQueue {
public:
    // What the march is doing; the server's "march_type".
    enum Type : int32_t {
        None = 0,
        GotoCamp = 1,
        AttackCamp = 2,
        GotoGather = 3,
        AttackCity = 4,
        Gathering = 5,
        ScoutCity = 6,
        PersonalAttackReturn = 7,
        CampReturn = 8,
        ScoutReturn = 9,
        GatherReturn = 10,
        Reinforce = 11,
        ReinforceReturn = 12,
        Camping = 13,
        MarchErrorReturn = 14,
        RallyMemberGoing = 15,
        RallyLeaderWaiting = 16,
        RallyMemberWaiting = 17,
        RallyAttackLeader = 18,
        RallyAttackMember = 19,
        RallyAttackReturn = 20,
        Reinforced = 21,
        ResourceHelp = 22,
        ResourceHelpReturn = 23,
        MonsterAttack = 24,
        MonsterAttackReturn = 25,
        HeroReleaseReturn = 26,
        ScoutCamp = 27,
        ScoutResource = 28,
        AttackOccupiedResource = 29,
        AttackKingdomCity = 31,
        KingdomRallyMemberGoing = 32,
        KingdomRallyLeaderWaiting = 33,
        KingdomRallyMemberWaiting = 34,
        KingdomRallyAttackLeader = 35,
        KingdomRallyAttackMember = 36,
        KingdomPersonalAttackReturn = 37,
        KingdomCityOccupying = 38,
        KingdomReinforce = 39,
        KingdomReinforced = 40,
        KingdomReinforceReturn = 41,
        KingdomRallyAttackReturn = 42,
        ScoutKingdomCity = 43,
    };

    // An 8-bit red, green, blue colour.
    struct Color {
        uint8_t r = 0;
        uint8_t g = 0;
        uint8_t b = 0;
        bool operator==(const Color& other) const { return r == other.r && g == other.g && b == other.b; }
    };

    MarchQueue();
    ~MarchQueue() override;
    // A copy of the values, taken under the other record's lock; the copy
    // has a lock of its own.
    MarchQueue(const MarchQueue& other);
    MarchQueue& operator=(const MarchQueue& other);

    // The queue base, under the record's lock.
    int getId() const override;
    void setId(int id) override;
    std::string getUID() const override;
    void setUID(std::string uid) override;
    int getStatus() const override;
    void setStatus(int status) override;
    int64_t getStartTime() const override;
    void setStartTime(int64_t startTime) override;
    int64_t getEndTime() const override;
    void setEndTime(int64_t endTime) override;
    BoostInfo getBoostInfo() const override;
    void setBoostInfo(BoostInfo boostInfo) override;
    int64_t getActualTotalTime() const;
    int64_t getOriginalTotalTime() const;
    int64_t getActualEndTime() const;
    int64_t getOriginalEndTime() const;
    int64_t getReducedTime() const;
    float getCompletePercent() const;

    // Kind of march slot; a slot of identity 2 is never picked as idle.
    virtual int getIdentity() const;
    virtual void setIdentity(int identity);
    virtual int getStartX() const;
    virtual void setStartX(int startX);
    virtual int getStartY() const;
    virtual void setStartY(int startY);
    virtual int getStartServerId() const;
    virtual void setStartServerId(int startServerId);
    // The start tile (x, y, server id), kept equal to the three fields by the reader.
    virtual WorldPoint getStartVec3() const;
    virtual void setStartVec3(const WorldPoint& startVec3);
    virtual int getEndX() const;
    virtual void setEndX(int endX);
    virtual int getEndY() const;
    virtual void setEndY(int endY);
    virtual int getEndServerId() const;
    virtual void setEndServerId(int endServerId);
    virtual WorldPoint getEndVec3() const;
    virtual void setEndVec3(const WorldPoint& endVec3);
    virtual int getMarchType() const;
    virtual void setMarchType(int marchType);
    // Troops of the march: troop id text -> count. Maps are handed out as
    // copies: a reference could be read while the record is re-read.
    virtual engine::ValueMap getMarchContent() const;
    virtual void setMarchContent(const engine::ValueMap& marchContent);
    virtual int getProcess() const;
    virtual void setProcess(int process);
    // Set once the queue panel asked the server to finish the march.
    virtual bool getUserCompleted() const;
    virtual void setUserCompleted(bool userCompleted);
    // The owner's alliance id; empty when none.
    virtual std::string getAID() const;
    virtual void setAID(std::string aid);
    virtual std::string getNickname() const;
    virtual void setNickname(std::string nickname);
    virtual std::string getHeroName() const;
    virtual void setHeroName(std::string heroName);
    virtual std::string getAllianceName() const;
    virtual void setAllianceName(std::string allianceName);
    virtual std::string getAllianceShortName() const;
    virtual void setAllianceShortName(std::string allianceShortName);
    // Portrait of the general; odd ids are male.
    virtual int getHead() const;
    virtual void setHead(int head);
    virtual int getLevel() const;
    virtual void setLevel(int level);
    // The alliance war (rally) the march belongs to; 0 when none.
    virtual int getWarId() const;
    virtual void setWarId(int warId);
    virtual int getRecall() const;
    virtual void setRecall(int recall);
    virtual int getGeneral() const;
    virtual void setGeneral(int general);
    virtual float getApproximateSeed() const;
    virtual void setApproximateSeed(float approximateSeed);
    // Fraction of the path at which the drawn path starts.
    virtual double getPositionParam() const;
    virtual void setPositionParam(double positionParam);
    using AttackScience = std::unordered_map<int32_t, int32_t>;
    virtual AttackScience getAttackScience() const;
    virtual void setAttackScience(const AttackScience& attackScience);
    virtual engine::ValueMap getAttachment() const;
    virtual void setAttachment(const engine::ValueMap& attachment);
    virtual std::string getTargetUserId() const;
    virtual void setTargetUserId(std::string targetUserId);
    // The tile kind of the target tile.
    virtual int getTargetMapType() const;
    virtual void setTargetMapType(int targetMapType);
    // Status 1.
    virtual bool isBusy() const;
    // Busy and marching.
    virtual bool canSpeedup() const;
    // Status 0.
    bool isIdle() const;

    // Reads one march record in place. Scalar keys that are absent reset
    // their fields (a missing or 0 server id becomes the player's world
    // server); "march_content" and "attack_science" are taken only when they
    // are maps, the times only when plain values; a "boost_info" or
    // "attachment" text that is no JSON object ends the reading there.
    void fromValueMap(const engine::ValueMap& record);

    // The key of map marches: "<user id>_<queue id>".
    static std::string getMarchQueueGlobalId(const std::string& uid, int queueId);
    // The queue id part of a global march id: the leading number of its
    // second "_" piece; 0 without one.
    static int getIdFromGlobalId(const std::string& globalId);
    std::string getGlobalId() const;

    // The kind of a march of the player to the tile.
    static int getMarchType(const TileData& tile);

    // March kinds: each test is true for exactly the type codes named. The
    // groups overlap; code 30 belongs to none.
    bool isAttacking() const;                // 1, 2, 4, 18, 19, 24, 29, 31, 35, 36
    bool isAttackReturning() const;          // 7, 8, 14, 20, 25, 37, 42
    bool isPersonalAttack() const;           // 2, 4, 24, 29, 31
    bool isPersonalAttackReturning() const;  // 7, 25, 37
    bool isOffensiveMarching() const;        // 2, 4, 6, 18, 19, 27, 28, 29, 31, 35, 36, 43
    bool isMarching() const;                 // 1, 2, 3, 4, 6, 18, 19, 24, 27, 28, 29, 31, 35, 36, 43
    bool isScouting() const;                 // 6, 27, 28, 43
    bool isScoutReturning() const;           // 9
    bool isReturning() const;                // 7, 8, 9, 10, 12, 14, 20, 23, 25, 26, 37, 41, 42
    bool isCamping() const;                  // 13
    bool isGotoCamping() const;              // 1
    bool isCampingReturning() const;         // 8
    bool isGathering() const;                // 3: on the way to a resource tile
    bool isCollecting() const;               // 5: gathering on the tile
    bool isGatherReturning() const;          // 10
    bool isHelping() const;                  // 11, 39
    bool isHelped() const;                   // 21, 40
    bool isHelpReturning() const;            // 12, 41
    bool isLeader() const;                   // 16, 18, 33, 35
    bool isMember() const;                   // 15, 17, 19, 32, 34, 36
    bool isTeamRally() const;                // 15, 16, 17, 32, 33, 34
    bool isTeamAttack() const;               // 18, 19, 35, 36
    bool isTeamAttackReturning() const;      // 20, 42
    bool isTeamRalliedByLeader() const;      // 16, 33
    bool isTeamRalliedByMember() const;      // 17, 34
    bool isTeamRallyByMember() const;        // 15, 32
    bool isTeamDefense() const;              // 11, 21, 39, 40
    bool isResourceHelping() const;          // 22
    bool isResourceHelpReturning() const;    // 23
    bool isMonsterAttacking() const;         // 24
    bool isMonsterAttackReturning() const;   // 25
    bool isHeroReleaseReturning() const;     // 26
    bool isKingdomCityOccupying() const;     // 38

    // Motion. The speed factor after the first n speed-ups, relative to the
    // march's first speed (1 for n = 0); a speed-up that leaves no time
    // gives the largest finite factor.
    float getVelocity(int n) const;
    // The factor after all speed-ups.
    float getSpeedRate() const;
    // The battle animation (ms) before a returning attack march moves.
    int64_t getAnimationDuration() const;
    // Fraction of the way between the per-server tiles reached now; at most
    // 1, below 0 before the start; always finite.
    float getPositionPercent(const WorldPoint& from, const WorldPoint& to) const;

    // Presentation.
    // "[tag] name", or the name alone without a tag.
    std::string getViewName() const;
    // The view name with " (x, y)" of the start tile.
    std::string getViewNameAndCoordinate() const;
    // One line for a march on its way ("100018" scouting, "100019" else).
    std::string getViewDesc() const;
    // Sum of the troop counts of the content; 0 when empty.
    int64_t getTroopsCount() const;
    // (icon name, whether it is a generic queue icon).
    std::pair<std::string, bool> getMarchIcon() const;
    // The owner is the player (GameUser::getId).
    bool isSelf() const;
    // The owner is of the player's alliance.
    bool isFriend() const;
    // The panel may ask for its end: on its way, helping, in a rally, gathering
    // or returning, and not a rally member's part of the attack (19, 36),
    // whose end the leader's march reports.
    bool canUserComplete() const;
    bool canShowFootprint() const;
    bool canShowMarch() const;
    bool canShowProgress() const;
    Color getFootprintColor() const;
    bool isGeneralMale() const;
    bool isGeneralFemale() const;
    // The ids under which the map keeps the march's sprite and its trail;
    // they read the player's alliance and the speed factor: GL thread.
    std::string getAnimationSpriteId() const;
    std::string getFootprintSpriteId() const;
    // The id is the march's sprite (footprint) id now; no copy is made.
    bool hasAnimationSpriteId(const std::string& id) const;
    bool hasFootprintSpriteId(const std::string& id) const;

private:
    using Lock = std::lock_guard<RecordLock>;
    void copyValues(const MarchQueue& other);
    bool typeIs(std::initializer_list<int> codes) const;
    float velocityLocked(int n) const;

    // What the sprite ids are made of, with the ids last made from it: the
    // map reads them for every drawn march each frame, and they change only
    // with the record, the player or the player's alliance.
    struct SpriteIdInputs {
        std::string uid;
        std::string aid;
        std::string allianceShortName;
        std::string nickname;
        int id = 0;
        int type = 0;
        int ends[6] = {};
        bool self = false;
        bool friendly = false;
        // Under the record's lock.
        bool matches(const MarchQueue& q, bool isSelf, bool isFriend) const;
    };
    // Under the record's lock: both ids made again when what they read changed.
    void refreshSpriteIds(bool self, bool friendly) const;
    // The result of read, under the record's lock, with the ids up to date.
    template <typename Read>
    auto readSpriteIds(Read read) const;
    mutable SpriteIdInputs spriteIdInputs_;
    mutable std::string spriteId_;
    mutable bool spriteIdMade_ = false;
    mutable float footprintRate_ = 0;
    mutable std::string footprintId_;
    mutable bool footprintIdMade_ = false;

    mutable RecordLock mutex_;
    int identity_ = 0;
    int startX_ = 0;
    int startY_ = 0;
    int startServerId_ = 0;
    WorldPoint startVec3_;
    int endX_ = 0;
    int endY_ = 0;
    int endServerId_ = 0;
    WorldPoint endVec3_;
    int marchType_ = 0;
    engine::ValueMap marchContent_;
    int process_ = 0;
    bool userCompleted_ = false;
    std::string aid_;
    std::string nickname_;
    std::string heroName_;
    std::string allianceName_;
    std::string allianceShortName_;
    int head_ = 0;
    int level_ = 0;
    int warId_ = 0;
    int recall_ = 0;
    int general_ = 0;
    float approximateSeed_ = 0;
    double positionParam_ = 0;
    AttackScience attackScience_;
    engine::ValueMap attachment_;
    std::string targetUserId_;
    int targetMapType_ = 0;
    // Speed factors by number of speed-ups; emptied by every read.
    mutable std::unordered_map<int32_t, float> velocityCache_;

    // The timed stretches of the way through the war zone, speed-ups cut in,
    // with what they were worked out from: the map asks for the position of
    // every drawn march each frame (of its sprite and of its label a little
    // above: two ways), and the stretches change only with these.
    struct Way {
        engine::Vec2 from;
        engine::Vec2 to;
        double factor = 0;
        int64_t moveStart = 0;
        int64_t moving = 0;
        int64_t originalEnd = 0;
        std::vector<std::pair<int64_t, int64_t>> boosts;
        bool made = false;
        std::vector<WarZoneDecelerationInfo> segments;
    };
    // Under the record's lock: the stretches between the all-server tiles,
    // worked out again only when what they are made of changed.
    const std::vector<WarZoneDecelerationInfo>& waySegmentsLocked(const engine::Vec2& from, const engine::Vec2& to,
                                                                  double factor, int64_t moveStart,
                                                                  int64_t moving) const;
    mutable Way ways_[2];
    // The way a new one replaces.
    mutable std::size_t nextWay_ = 0;
};
