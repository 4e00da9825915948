#pragma once
// The form that sets, changes or removes the account's pin code.
// Every member starts from its default, or 0, false or null.
//
// Made by create() (null when init fails); the main scene owns it once it is
// added. GL thread only.

#include "View/TouchChainMiddleLayer.h"
#include "ui/EditBox.h"

class JUXAccountPinCodeLayer : public TouchChainMiddleLayer, public engine::EditBoxDelegate {
public:
    static JUXAccountPinCodeLayer* create();

    bool init() override;
    bool onClick(engine::Touch* touch) override;

    // A pin not entered yet.
    static constexpr int kNoPin = -1;

    int getNewPin() const { return newPin; }
    int getRepeatedPin() const { return repeatedPin; }
    int getOldPin() const { return oldPin; }

protected:
    JUXAccountPinCodeLayer() = default;

    int newPin = kNoPin;
    int repeatedPin = kNoPin;
    int oldPin = kNoPin;
};
