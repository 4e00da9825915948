#pragma once
// The form that writes on a player's comment wall.
// Every member starts from its default, or 0, false or null.
//
// Made by create() (null when init fails); the main scene owns it once it is
// added. GL thread only.

#include "View/TouchChainMiddleLayer.h"

class WriteUserCommentLayer : public TouchChainMiddleLayer {
public:
    static WriteUserCommentLayer* create();

    bool init() override;
    bool onClick(engine::Touch* touch) override;

protected:
    WriteUserCommentLayer() = default;
};
