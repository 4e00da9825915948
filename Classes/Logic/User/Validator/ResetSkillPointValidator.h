#pragma once
// Checks a skill tree reset: reset item 1000050 for type 0, 1000051 for any
// other; with use item one must be owned ("item invalid"), else its gem price
// must be set ("item config invalid") and covered ("W203005").
// A local object of its caller; GL thread.

#include "Logic/Validator/RequestValidator.h"

class ResetSkillPointValidator : public RequestValidator {
public:
    ResetSkillPointValidator() = default;

    bool validate() override;
    virtual int getType() const;
    virtual void setType(int type);
    virtual bool getUseItem() const;
    virtual void setUseItem(bool useItem);

    // The reset item of a reset type.
    static int resetItemOf(int type);

private:
    int type_ = 0;
    bool useItem_ = false;
};
