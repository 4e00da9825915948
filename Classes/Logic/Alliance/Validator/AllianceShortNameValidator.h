#pragma once
// An alliance short name before it is checked with the server, used to found
// an alliance or to rename one: 3 or 4 bytes of ASCII letters, digits and the
// marks . , ? : @ ! * & ~ # $ % ^ + - = | once trimmed (no white space), else
// the text key "120048". The short name is kept trimmed after validate. A
// local object of its caller; GL thread.

#include <string>

#include "Logic/Validator/RequestValidator.h"

class AllianceShortNameValidator : public RequestValidator {
public:
    bool validate() override;
    virtual std::string getAllianceShortName() const { return allianceShortName_; }
    virtual void setAllianceShortName(const std::string& shortName) { allianceShortName_ = shortName; }

private:
    std::string allianceShortName_;
};
