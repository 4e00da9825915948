#pragma once
// The comment board of an alliance.
// Every member starts from its default, or 0, false or null.
//
// Made by create() (null when init fails); the main scene owns it once it is
// added. GL thread only.

#include <string>

#include "View/TouchChainMiddleLayer.h"

class NewAllianceCommentLayer : public TouchChainMiddleLayer {
public:
    static NewAllianceCommentLayer* create();

    bool init() override;
    bool onClick(engine::Touch* touch) override;

    // The opener's refresh for one alliance id; the screen keeps it.
    void updateComment(std::string id);
    const std::string& getAllianceId() const { return allianceId; }

protected:
    NewAllianceCommentLayer() = default;

    std::string allianceId;
};
