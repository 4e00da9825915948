#pragma once
// The common check of taking part in an alliance war: a war is set and of the
// side's kind, it is the player's alliance's war on that side, the player has
// no march in it yet, an idle march queue exists, and the side's troops are
// below their maximum. A local object of its caller; GL thread.

#include <memory>
#include <string>

#include "Logic/Validator/RequestValidator.h"

class AllianceWarData;

class TeamWarValidator : public RequestValidator {
public:
    virtual std::shared_ptr<AllianceWarData> getAllianceWarData() const { return war_; }
    virtual void setAllianceWarData(std::shared_ptr<AllianceWarData> war) { war_ = std::move(war); }

protected:
    // The side that the player joins.
    struct Side {
        bool (*isOfKind)(const AllianceWarData&);
        std::string (*allianceId)(const AllianceWarData&);
        int (*troopsTotal)(const AllianceWarData&);
        int (*troopsMax)(const AllianceWarData&);
        const char* fullText;
    };
    bool validateSide(const Side& side);

private:
    std::shared_ptr<AllianceWarData> war_;
};
