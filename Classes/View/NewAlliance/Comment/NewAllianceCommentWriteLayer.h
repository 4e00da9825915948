#pragma once
// The form that writes a comment on an alliance's board.
// Every member starts from its default, or 0, false or null.
//
// Made by create() (null when init fails); the main scene owns it once it is
// added. GL thread only.

#include <string>

#include "View/TouchChainNodeLayer.h"
#include "ui/EditBox.h"

class NewAllianceCommentWriteLayer : public TouchChainNodeLayer, public engine::EditBoxDelegate {
public:
    static NewAllianceCommentWriteLayer* create();

    bool init() override;
    bool onClick(engine::Touch* touch) override;

    // The opener's refresh for one alliance id; the screen keeps it.
    void updateWrite(std::string id);
    const std::string& getAllianceId() const { return allianceId; }

protected:
    NewAllianceCommentWriteLayer() = default;

    std::string allianceId;
};
