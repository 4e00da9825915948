#pragma once
// The hero of one player: state, experience, level, portrait, name, skill
// points and the skills learnt.

#include <map>
#include <memory>
#include <string>

#include "base/Value.h"

class SkillData;

class General {
public:
    using SkillDatas = std::map<int, std::shared_ptr<SkillData>>;

    General() = default;
    virtual ~General();

    // The owner's user id as the server sends it.
    virtual int getTargetId() const;
    virtual void setTargetId(int targetId);
    virtual int getStatus() const;
    virtual void setStatus(int status);
    virtual int getEXP() const;
    virtual void setEXP(int exp);
    virtual int getExpMax() const;
    virtual void setExpMax(int expMax);
    virtual int getLevel() const;
    virtual void setLevel(int level);
    virtual int getHead() const;
    virtual void setHead(int head);
    virtual std::string getName() const;
    virtual void setName(std::string name);
    virtual int getSkillPoint() const;
    virtual void setSkillPoint(int skillPoint);

    // Reads "target_id", "status", "exp", "exp_max", "level", "hero_head",
    // "hero_name" and "skill_point", each only when present. Skills are not
    // read here.
    void fromValueMap(const engine::ValueMap& record);

    // Skill id -> skill.
    const SkillDatas& getSkillDatas() const;
    // Null when the hero has no such skill.
    std::shared_ptr<SkillData> getSkillData(int skillId) const;
    // Replaces all skills with the map's skill id text -> level.
    void addSkillDatas(const engine::ValueMap& skills);
    void removeSkillDatas();

private:
    int targetId_ = 0;
    int status_ = 0;
    int exp_ = 0;
    int expMax_ = 0;
    int level_ = 0;
    int head_ = 0;
    std::string name_;
    int skillPoint_ = 0;
    SkillDatas skillDatas_;
};
