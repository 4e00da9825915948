#pragma once
// Whether the player may file one more application to join an alliance: the
// pending applications may number at most the limit "k3" of the row
// "max_num" of "data_config"; above it the text is "W100014" showing the
// limit. A row missing, or holding 2 values or fewer, refuses every
// application with "max_num config error". The alliance id is kept for the
// caller only. A local object of its caller; GL thread.

#include <cstddef>
#include <string>

#include "Logic/Validator/RequestValidator.h"

class DataConfig;

class ApplyJoinAllianceValidator : public RequestValidator {
public:
    bool validate() override;
    // The pending applications are at most the limit "k3" of the "max_num"
    // row; what a missing row means is the caller's.
    static bool withinLimit(const DataConfig& maxNum, std::size_t pending);
    virtual std::string getAllianceId() const { return allianceId_; }
    virtual void setAllianceId(const std::string& allianceId) { allianceId_ = allianceId; }

private:
    std::string allianceId_;
};
