#pragma once
// The common checks of a move in an alliance war: a war is set and of the
// kind the move needs, and it is the player's alliance's war on the side the
// move takes; then either the player has no march in it yet, an idle march
// queue exists and the side's troops are below their maximum (joining,
// reinforcing), or the player's march in it is busy and has the role the
// move needs (disbanding, recalling). A local object of its caller; GL thread.

#include <memory>
#include <string>

#include "Logic/Validator/RequestValidator.h"

class AllianceWarData;
class MarchQueue;

class TeamWarValidator : public RequestValidator {
public:
    virtual std::shared_ptr<AllianceWarData> getAllianceWarData() const { return war_; }
    virtual void setAllianceWarData(std::shared_ptr<AllianceWarData> war) { war_ = std::move(war); }

protected:
    // The side of the war that the move takes.
    struct Side {
        bool (*isOfKind)(const AllianceWarData&);
        std::string (*allianceId)(const AllianceWarData&);
        int (*troopsTotal)(const AllianceWarData&);
        int (*troopsMax)(const AllianceWarData&);
        const char* fullText;
    };
    // The attackers of a team rally (type 2).
    static const Side& rallyAttackers();

    // "war data invalid", "war data type invalid", "not same alliance".
    bool validateWar(const Side& side);
    // The war's checks, then joining with a new march.
    bool validateSide(const Side& side);
    // The rally's checks, then the player's march in it: "not join the same
    // war", "queue status invalid", then roleText unless it has the role.
    bool validateOwnMarch(bool (MarchQueue::*hasRole)() const, const char* roleText);


private:
    std::shared_ptr<AllianceWarData> war_;
};
