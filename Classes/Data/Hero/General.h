#pragma once
// The hero of one player: state, experience and level, figure and name, two
// pools of skill points, energy, the times of capture, execution, release and
// revival, its captor, its power, the learnt skills and the seven equipment
// slots. A record is updated in place: a key absent from a record keeps its
// field (except where fromValueMap says otherwise).
//
// All times are milliseconds of the server clock (the server sends seconds),
// but the energy's update time, a steady reading of its arrival.
// The owner's user id is kept as text, whatever its length.
// GL thread: answers fill it and screens read it; the recursive mutex guards the equipment slots.

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "base/Value.h"

class SkillData;

// Equipment slot positions.
enum class EquipmentPos : int { POS_1 = 1, POS_2, POS_3, POS_4, POS_5, POS_6, POS_7 };

class General {
public:
    using SkillDatas = std::map<int, std::shared_ptr<SkillData>>;

    // One worn piece; all zero is an empty slot.
    struct EquipmentInfo {
        int id = 0;
        int equipmentId = 0;
        int equipmentQuality = 0;
        int gem1 = 0;
        int gem2 = 0;
        int gem3 = 0;
        bool operator==(const EquipmentInfo& other) const;
    };

    // The images of one hero figure.
    struct GeneralFigure {
        std::string body;
        std::string head;
    };

    static constexpr int kSlotCount = 7;

    General() = default;
    virtual ~General();

    virtual std::string getTargetId() const;
    virtual void setTargetId(std::string targetId);
    // 0 in the city, 1 or 5 out, 2 captured, 3 or 4 dead.
    virtual int getStatus() const;
    virtual void setStatus(int status);
    virtual int getEXP() const;
    virtual void setEXP(int exp);
    virtual int getExpMax() const;
    virtual void setExpMax(int expMax);
    virtual int getLevel() const;
    virtual void setLevel(int level);
    // The figure number.
    virtual int getHead() const;
    virtual void setHead(int head);
    virtual std::string getName() const;
    virtual void setName(std::string name);
    virtual int getSkillPoint() const;
    virtual void setSkillPoint(int skillPoint);
    virtual int getMonsterPoint() const;
    virtual void setMonsterPoint(int monsterPoint);
    virtual int getPhysical() const;
    virtual void setPhysical(int physical);
    virtual int getPhysicalMax() const;
    virtual void setPhysicalMax(int physicalMax);
    virtual double getEnergySpeed() const;
    virtual void setEnergySpeed(double energySpeed);
    virtual int64_t getCaptureTime() const;
    virtual void setCaptureTime(int64_t time);
    virtual int64_t getExecuteTime() const;
    virtual void setExecuteTime(int64_t time);
    virtual int64_t getReleaseTime() const;
    virtual void setReleaseTime(int64_t time);
    virtual int64_t getReviveStartTime() const;
    virtual void setReviveStartTime(int64_t time);
    virtual int64_t getReviveEndTime() const;
    virtual void setReviveEndTime(int64_t time);
    // The steady reading (engine::Clock::steadyMillis) when Physical was
    // last received: the energy regains over the time since.
    virtual int64_t getPhysicalUpdateTime() const;
    virtual void setPhysicalUpdateTime(int64_t time);
    virtual double getBounty() const;
    virtual void setBounty(double bounty);
    virtual std::string getArresterUID() const;
    virtual void setArresterUID(std::string uid);
    virtual int getArresterX() const;
    virtual void setArresterX(int x);
    virtual int getArresterY() const;
    virtual void setArresterY(int y);
    virtual int getArresterServerId() const;
    virtual void setArresterServerId(int serverId);
    virtual int getArresterWorldServerId() const;
    virtual void setArresterWorldServerId(int serverId);
    virtual std::string getArresterNickname() const;
    virtual void setArresterNickname(std::string nickname);
    virtual std::string getArresterAllianceShortName() const;
    virtual void setArresterAllianceShortName(std::string shortName);
    virtual int64_t getPower() const;
    virtual void setPower(int64_t power);

    // Reads the hero record; skills are not read here ("skill_tree" goes to
    // addSkillDatas). Stamps PhysicalUpdateTime with the steady reading on every read.
    void fromValueMap(const engine::ValueMap& record);

    // Skill id -> skill.
    const SkillDatas& getSkillDatas() const;
    // Null when the hero has no such skill.
    std::shared_ptr<SkillData> getSkillData(int skillId) const;
    // Whether no skill of the hero has the skill type.
    bool isSkillNull(int skillType) const;
    // Replaces all skills with the map's skill id text -> level.
    void addSkillDatas(const engine::ValueMap& skills);
    // Sets the levels of the skills named, adding the missing ones.
    void updateSkillDatas(const engine::ValueMap& skills);
    void removeSkillDatas();

    // The seven slots, entry i for position i + 1 (empty before any fill).
    std::vector<EquipmentInfo> getEquipmentInfos() const;
    // Rebuilds the seven slots from "pos1".."pos7" (a slot lacking any of its
    // six keys is empty) and takes "pos7_unlock" when present.
    void addEquipmentInfos(const engine::ValueMap& equipment);
    bool isPos7Unlock() const;

    // The head and body image names of this hero's figure.
    std::string getIcon() const;
    std::string getPicture() const;

    // Figures whose head image exists, 1 to 99 (0 when none; probed again then).
    static int getHeadsCount();
    static std::vector<GeneralFigure> getGeneralFigures();
    static std::string getGeneralIcon(int figure);
    static std::string getGeneralPicture(int figure);

private:
    std::string targetId_;
    int status_ = 0;
    int exp_ = 0;
    int expMax_ = 0;
    int level_ = 0;
    int head_ = 0;
    std::string name_;
    int skillPoint_ = 0;
    int monsterPoint_ = 0;
    int physical_ = 0;
    int physicalMax_ = 0;
    double energySpeed_ = 0;
    int64_t captureTime_ = 0;
    int64_t executeTime_ = 0;
    int64_t releaseTime_ = 0;
    int64_t reviveStartTime_ = 0;
    int64_t reviveEndTime_ = 0;
    int64_t physicalUpdateTime_ = 0;
    double bounty_ = 0;
    std::string arresterUID_;
    int arresterX_ = 0;
    int arresterY_ = 0;
    int arresterServerId_ = 0;
    int arresterWorldServerId_ = 0;
    std::string arresterNickname_;
    std::string arresterAllianceShortName_;
    int64_t power_ = 0;

    SkillDatas skillDatas_;
    std::vector<EquipmentInfo> equipmentInfos_;
    bool pos7Unlock_ = false;
    mutable std::recursive_mutex equipmentMutex_;
};

// The skill of that id of the hero of that owner; null when none.
std::shared_ptr<SkillData> getSkillData(const std::string& ownerId, int skillId);
// The player's own hero takes the equipment map; nothing without a hero.
void addGeneralEquipment(const engine::ValueMap& equipment);
// The equipment type that fits the slot position; -1 (after an assertion
// line) for a position outside 1 to 7.
int getEquipmentType(EquipmentPos position);
