#include "Data/Hero/SkillData.h"

SkillData::~SkillData() = default;

int SkillData::getId() const { return id_; }
void SkillData::setId(int id) { id_ = id; }
int SkillData::getLevel() const { return level_; }
void SkillData::setLevel(int level) { level_ = level; }
