#include "Data/Hero/General.h"

#include "Constants/ValueMapUtils.h"
#include "Data/Hero/SkillData.h"

General::~General() = default;

int General::getTargetId() const { return targetId_; }
void General::setTargetId(int targetId) { targetId_ = targetId; }
int General::getStatus() const { return status_; }
void General::setStatus(int status) { status_ = status; }
int General::getEXP() const { return exp_; }
void General::setEXP(int exp) { exp_ = exp; }
int General::getExpMax() const { return expMax_; }
void General::setExpMax(int expMax) { expMax_ = expMax; }
int General::getLevel() const { return level_; }
void General::setLevel(int level) { level_ = level; }
int General::getHead() const { return head_; }
void General::setHead(int head) { head_ = head; }
std::string General::getName() const { return name_; }
void General::setName(std::string name) { name_ = std::move(name); }
int General::getSkillPoint() const { return skillPoint_; }
void General::setSkillPoint(int skillPoint) { skillPoint_ = skillPoint; }

void General::fromValueMap(const engine::ValueMap& record) {
    targetId_ = try_get_int_value(record, "target_id", targetId_);
    status_ = try_get_int_value(record, "status", status_);
    exp_ = try_get_int_value(record, "exp", exp_);
    expMax_ = try_get_int_value(record, "exp_max", expMax_);
    level_ = try_get_int_value(record, "level", level_);
    head_ = try_get_int_value(record, "hero_head", head_);
    name_ = try_get_string_value(record, "hero_name", name_);
    skillPoint_ = try_get_int_value(record, "skill_point", skillPoint_);
}

const General::SkillDatas& General::getSkillDatas() const { return skillDatas_; }

std::shared_ptr<SkillData> General::getSkillData(int skillId) const {
    auto found = skillDatas_.find(skillId);
    return found == skillDatas_.end() ? nullptr : found->second;
}

void General::addSkillDatas(const engine::ValueMap& skills) {
    removeSkillDatas();
    for (const auto& entry : skills) {
        auto skill = std::make_shared<SkillData>();
        skill->setId(engine::Value(entry.first).asInt());
        skill->setLevel(entry.second.asInt());
        // Two texts of one id ("7", "07"): the first one stays.
        skillDatas_.emplace(skill->getId(), skill);
    }
}

void General::removeSkillDatas() { skillDatas_.clear(); }
