#pragma once
// A player's profile.
// Every member starts from its default, or 0, false or null.
//
// Made by create() (null when init fails); the main scene owns it once it is
// added. GL thread only.

#include <string>

#include "View/TouchChainMiddleLayer.h"

class NewLordInfoLayer : public TouchChainMiddleLayer {
public:
    static NewLordInfoLayer* create();

    bool init() override;
    bool onClick(engine::Touch* touch) override;

    // The player whose profile the screen shows; his profile's content
    // comes with the lord screens.
    void updateLordInfo(const std::string& userId) { lordId = userId; }
    const std::string& getLordId() const { return lordId; }

protected:
    NewLordInfoLayer() = default;

    std::string lordId;
};
