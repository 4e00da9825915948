/*
 * Looks up the skill's row, then compares the user's own skill data with the row's prerequisites
 * and top level, stopping at the first failure. The id must be set before validate().
 */
#include "Logic/User/Validator/LearnSkillPointValidator.h"

#include <cstddef>
#include <memory>
#include <string>

#include "Config/ConfigManager.h"
#include "Config/Skill/SkillDesc.h"
#include "Data/GameUser.h"
#include "Data/Hero/General.h"
#include "Data/Hero/SkillData.h"

int LearnSkillPointValidator::getSkillId() const { return skillId_; }
void LearnSkillPointValidator::setSkillId(int skillId) { skillId_ = skillId; }

bool LearnSkillPointValidator::validate() {
    ConfigManager* tables = ConfigManager::getInstance();
    const SkillDesc* desc = tables != nullptr ? tables->getSkillDesc(skillId_) : nullptr;
    if (desc == nullptr) {
        fail("skill desc invalid");
        return false;
    }
    const std::string owner = GameUser::getInstance()->getId();
    if (!desc->getCondition().empty()) {
        std::size_t met = 0;
        for (const TreeLineCondition& condition : desc->getSkillConditions()) {
            const std::shared_ptr<SkillData> skill = getSkillData(owner, condition.id);
            // A null skill counts as not met, whatever level is asked.
            if (skill && skill->getLevel() >= condition.level) ++met;
        }
        // Every condition must count: if levels 3 and 5 are asked and the skills stand at 3 and 4,
        // met is 1 of 2 and the check fails.
        if (met != desc->getSkillConditions().size()) {
            fail("skill condition invalid");
            return false;
        }
    }
    // No data for the skill itself passes, unlike a missing prerequisite.
    const std::shared_ptr<SkillData> own = getSkillData(owner, skillId_);
    if (own && own->getLevel() >= desc->getMaxLevel()) {
        fail("skill data reach max level");
        return false;
    }
    return true;
}
