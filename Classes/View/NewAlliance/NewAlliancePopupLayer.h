#pragma once
// The alliance screens' host of typed confirmations, progress and shop windows.
// Every member starts from its default, or 0, false or null.
//
// Made by create() (null when init fails); the main scene owns it once it is
// added. GL thread only.

#include <functional>

#include "View/TouchChainNodeLayer.h"

class NewAlliancePopupLayer : public TouchChainNodeLayer {
public:
    static NewAlliancePopupLayer* create();

    bool init() override;
    bool onClick(engine::Touch* touch) override;

    // The confirmation to use one item (title "B100020", text "B100113");
    // yes runs the action. Nothing without a main scene or its layer.
    static void showUseItemConfirm(int itemId, const std::function<void()>& action);

    // Longest name typed into the leadership-transfer and dismiss confirmations.
    static constexpr int kTypedNameMaxLength = 20;

    int getTypedNameMaxLength() const { return typedNameMaxLength; }

protected:
    NewAlliancePopupLayer() = default;

    int typedNameMaxLength = kTypedNameMaxLength;
};
