#pragma once
// The editor of the alliance's announcement.
// Every member starts from its default, or 0, false or null.
//
// Made by create() (null when init fails); the main scene owns it once it is
// added. GL thread only.

#include "View/TouchChainMiddleLayer.h"
#include "ui/EditBox.h"

class AllianceManageNewsAnnouncementLayer : public TouchChainMiddleLayer, public engine::EditBoxDelegate {
public:
    static AllianceManageNewsAnnouncementLayer* create();

    bool init() override;
    bool onClick(engine::Touch* touch) override;

protected:
    AllianceManageNewsAnnouncementLayer() = default;
};
