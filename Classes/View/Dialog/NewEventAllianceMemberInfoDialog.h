#pragma once
// The event score of one alliance member.
// Every member starts from its default, or 0, false or null.
//
// Made by create() (null when init fails); the main scene owns it once it is
// added. GL thread only.

#include "Data/Event/EventMemberScore.h"
#include "View/TouchChainNodeLayer.h"

class NewEventAllianceMemberInfoDialog : public TouchChainNodeLayer {
public:
    static NewEventAllianceMemberInfoDialog* create();

    bool init() override;
    bool onClick(engine::Touch* touch) override;

    const EventMemberScore& getMemberScore() const { return memberScore; }

protected:
    NewEventAllianceMemberInfoDialog() = default;

    EventMemberScore memberScore;
};
