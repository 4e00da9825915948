#pragma once
// Reinforcing an alliance's team defence: a team defence of the player's own
// alliance that the player has not joined yet, an idle march queue, and room
// for more defending troops. A local object of its caller; GL thread.

#include <memory>
#include <string>

#include "Logic/Validator/RequestValidator.h"

class AllianceWarData;

class ReinforceTeamDefenseValidator : public RequestValidator {
public:
    ReinforceTeamDefenseValidator() = default;
    ~ReinforceTeamDefenseValidator() override = default;

    // Fails, in this order of checks, with "war data invalid", "war data type
    // invalid", "not same alliance", "has join the same war", "W101001" or
    // "reaches team defense troop max".
    bool validate() override;
    virtual std::shared_ptr<AllianceWarData> getAllianceWarData() const;
    virtual void setAllianceWarData(std::shared_ptr<AllianceWarData> war);

private:
    bool refuse(const std::string& text) {
        fail(text);
        return false;
    }

    std::shared_ptr<AllianceWarData> war_;
};
