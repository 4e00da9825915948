#pragma once
// Checks a new lord or hero name: trimmed of emoji and outer blanks, its
// length in bytes within the range and only unaccented Latin letters, digits
// and blanks ("108514"); with use item (the default) the rename item must be
// owned ("W100005"). Gems are not tested.
// A local object of its caller; GL thread.

#include <string>

#include "Logic/Validator/RequestValidator.h"

class ModifyNameValidator : public RequestValidator {
public:
    ModifyNameValidator() = default;

    bool validate() override;
    // The trimmed name after validate().
    virtual std::string getName() const;
    virtual void setName(const std::string& name);
    virtual int getItemId() const;
    virtual void setItemId(int itemId);
    virtual bool getUseItem() const;
    virtual void setUseItem(bool useItem);
    // A minimum below 1 or a maximum below it is logged; both are kept.
    void setLengthRange(int minimum, int maximum);

private:
    void checkRange() const;

    std::string name_;
    int itemId_ = 0;
    bool useItem_ = true;
    int minLength_ = 0;
    int maxLength_ = 0;
};
