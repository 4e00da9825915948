#pragma once
// The rename screen of the lord.
// Every member starts from its default, or 0, false or null.
//
// Made by create() (null when init fails); the main scene owns it once it is
// added. GL thread only.

#include <functional>
#include <string>

#include "View/TouchChainMiddleLayer.h"
#include "ui/EditBox.h"

class ChangeNameLayer : public TouchChainMiddleLayer, public engine::EditBoxDelegate {
public:
    static ChangeNameLayer* create();

    bool init() override;
    bool onClick(engine::Touch* touch) override;

    // Longest lord name, in characters.
    static constexpr int kNameLengthLimit = 12;

    // Characters left under the limit for a typed name (UTF-8, counted in
    // characters so that a name of wide letters is not cut short).
    int getRemainingNameLength(const std::string& typed) const;
    int getNameLengthLimit() const { return nameLengthLimit; }

    // Run before each rename request; does nothing until the item list sets it.
    std::function<void()> onChangeName = [] {};

protected:
    ChangeNameLayer() = default;

    int nameLengthLimit = kNameLengthLimit;
};
