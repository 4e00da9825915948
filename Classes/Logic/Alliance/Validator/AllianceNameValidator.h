#pragma once
// An alliance name before it is checked with the server, used to found an
// alliance or to rename one: 3 to 20 bytes of ASCII letters, digits and white
// space once trimmed, else the text key "108514". The name is kept trimmed
// after validate. A local object of its caller; GL thread.

#include <string>

#include "Logic/Validator/RequestValidator.h"

class AllianceNameValidator : public RequestValidator {
public:
    bool validate() override;
    virtual std::string getAllianceName() const { return allianceName_; }
    virtual void setAllianceName(const std::string& name) { allianceName_ = name; }

private:
    std::string allianceName_;
};
