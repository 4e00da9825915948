#pragma once
// The alliance's profile as its members see it.
// Every member starts from its default, or 0, false or null.
//
// Made by create() (null when init fails); the main scene owns it once it is
// added. GL thread only.

#include <string>

#include "View/TouchChainMiddleLayer.h"

class AllianceManageProfileLayer : public TouchChainMiddleLayer {
public:
    static AllianceManageProfileLayer* create();

    bool init() override;
    bool onClick(engine::Touch* touch) override;
    // The alliance whose profile the screen shows next.
    void updateAllianceProfile(const std::string& allianceId) { profileAllianceId = allianceId; }
    const std::string& getProfileAllianceId() const { return profileAllianceId; }

protected:
    AllianceManageProfileLayer() = default;

    std::string profileAllianceId;
};
