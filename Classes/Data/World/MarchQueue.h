#pragma once
// One march on the world map: a timed job from a start tile to a target tile.
// Its times arrive in milliseconds.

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
