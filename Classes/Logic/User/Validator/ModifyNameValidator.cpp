#include "Logic/User/Validator/ModifyNameValidator.h"

#include <regex>

#include "Constants/CommonUtils.h"
#include "Logic/User/Validator/PaidChangeRule.h"
#include "base/Log.h"

std::string ModifyNameValidator::getName() const { return name_; }
void ModifyNameValidator::setName(const std::string& name) { name_ = name; }
int ModifyNameValidator::getItemId() const { return itemId_; }
void ModifyNameValidator::setItemId(int itemId) { itemId_ = itemId; }
bool ModifyNameValidator::getUseItem() const { return useItem_; }
void ModifyNameValidator::setUseItem(bool useItem) { useItem_ = useItem; }

void ModifyNameValidator::setLengthRange(int minimum, int maximum) {
    minLength_ = minimum;
    maxLength_ = maximum;
    checkRange();
}

void ModifyNameValidator::checkRange() const {
    if (minLength_ < 1 || maxLength_ < minLength_) {
        engine::Log::error("ModifyNameValidator: invalid length range %d to %d", minLength_, maxLength_);
    }
}

bool ModifyNameValidator::validate() {
    checkRange();
    string_trim(&name_);
    static const std::regex kNamePattern("[a-zA-Z0-9\\s]+", std::regex::ECMAScript);
    const int length = static_cast<int>(name_.size());
    if (length < minLength_ || length > maxLength_ || !std::regex_match(name_, kNamePattern)) {
        fail("108514");
        return false;
    }
    if (useItem_ && !paid_change::ownsItem(itemId_)) {
        fail("W100005");
        return false;
    }
    return true;
}
