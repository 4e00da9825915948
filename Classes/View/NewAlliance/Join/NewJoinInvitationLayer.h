#pragma once
// The player's own applications to alliances and the invitations it got.
// Every member starts from its default, or 0, false or null.
//
// Made by create() (null when init fails); the join-alliance screen owns it
// once it is added. GL thread only.

#include "View/TouchChainMiddleLayer.h"

class NewJoinInvitationLayer : public TouchChainMiddleLayer {
public:
    static NewJoinInvitationLayer* create();

    bool init() override;
    bool onClick(engine::Touch* touch) override;

protected:
    NewJoinInvitationLayer() = default;
};
