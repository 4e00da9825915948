#pragma once
// One march on the world map: a timed job from a start tile to a target tile.
// Its times arrive in milliseconds.

#include <cstdint>
#include <string>

#include "Data/Queue/IQueue.h"
#include "base/Value.h"

class MarchQueue : public IQueue {
public:
    MarchQueue() = default;
    ~MarchQueue() override;

    // Kind of march slot; a slot of identity 2 is never picked as idle.
    virtual int getIdentity() const;
    virtual void setIdentity(int identity);
    virtual int getStartX() const;
    virtual void setStartX(int startX);
    virtual int getStartY() const;
    virtual void setStartY(int startY);
    virtual int getStartServerId() const;
    virtual void setStartServerId(int startServerId);
    virtual int getEndX() const;
    virtual void setEndX(int endX);
    virtual int getEndY() const;
    virtual void setEndY(int endY);
    virtual int getEndServerId() const;
    virtual void setEndServerId(int endServerId);
    virtual int getMarchType() const;
    virtual void setMarchType(int marchType);
    // Troops of the march: troop id text -> count.
    virtual const engine::ValueMap& getMarchContent() const;
    virtual void setMarchContent(const engine::ValueMap& marchContent);
    virtual int getProcess() const;
    virtual void setProcess(int process);
    virtual std::string getNickname() const;
    virtual void setNickname(std::string nickname);
    virtual std::string getHeroName() const;
    virtual void setHeroName(std::string heroName);
    virtual std::string getAllianceName() const;
    virtual void setAllianceName(std::string allianceName);
    virtual std::string getAllianceShortName() const;
    virtual void setAllianceShortName(std::string allianceShortName);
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
    virtual std::string getTargetUserId() const;
    virtual void setTargetUserId(std::string targetUserId);
    virtual int getTargetMapType() const;
    virtual void setTargetMapType(int targetMapType);
    // Status 1.
    virtual bool isBusy() const;
    // Status 0.
    virtual bool isIdle() const;
    // Busy and marching.
    virtual bool canSpeedup() const;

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
    // The panel may ask for its end: on its way, helping, in a rally, gathering
    // or returning, and not a rally member's part of the attack (19, 36),
    // whose end the leader's march reports.
    bool canUserComplete() const;

    // Sum of the troop counts of the content; 0 when empty.
    int64_t getTroopsCount() const;
    // The owner is the player (GameUser::getId).
    bool isSelf() const;

    // Reads one march record in place. Scalar keys that are absent reset
    // their fields (a missing server id becomes the player's world server);
    // "march_content" is taken only when it is a map; the times (ms) and the
    // speed-up record as the timed job base reads them.
    void fromValueMap(const engine::ValueMap& record);

private:
    int identity_ = 0;
    int startX_ = 0;
    int startY_ = 0;
    int startServerId_ = 0;
    int endX_ = 0;
    int endY_ = 0;
    int endServerId_ = 0;
    int marchType_ = 0;
    engine::ValueMap marchContent_;
    int process_ = 0;
    std::string nickname_;
    std::string heroName_;
    std::string allianceName_;
    std::string allianceShortName_;
    int head_ = 0;
    int level_ = 0;
    int warId_ = 0;
    int recall_ = 0;
    int general_ = 0;
    std::string targetUserId_;
    int targetMapType_ = 0;
};
