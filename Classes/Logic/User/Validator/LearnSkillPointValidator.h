#pragma once
// Checks learning one more level of a skill of the own hero: the skill's row
// must exist ("skill desc invalid"), every prerequisite of a row with a
// condition text must be met ("skill condition invalid") and the skill must
// be below its top level ("skill data reach max level"). Skill points left
// are the server's to test.
// A local object of its caller; GL thread.

#include "Logic/Validator/RequestValidator.h"

class LearnSkillPointValidator : public RequestValidator {
public:
    LearnSkillPointValidator() = default;

    bool validate() override;
    virtual int getSkillId() const;
    virtual void setSkillId(int skillId);

private:
    int skillId_ = 0;
};
