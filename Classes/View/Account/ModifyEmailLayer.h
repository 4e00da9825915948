#pragma once
// The form that changes the account's e-mail address.
// Every member starts from its default, or 0, false or null.
//
// Made by create() (null when init fails); the main scene owns it once it is
// added. GL thread only.

#include "View/TouchChainMiddleLayer.h"
#include "ui/EditBox.h"

class ModifyEmailLayer : public TouchChainMiddleLayer, public engine::EditBoxDelegate {
public:
    static ModifyEmailLayer* create();

    bool init() override;
    bool onClick(engine::Touch* touch) override;

protected:
    ModifyEmailLayer() = default;
};
