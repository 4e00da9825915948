#pragma once
// A lord held in the prison.
// Every member starts from its default, or 0, false or null.
//
// Made by create() (null when init fails); the main scene owns it once it is
// added. GL thread only.

#include <memory>

#include "View/SecondTicker.h"
#include "View/TouchChainMiddleLayer.h"

class PrisonData;

class NewBuildingPrisonInfoLayer : public TouchChainMiddleLayer {
public:
    static NewBuildingPrisonInfoLayer* create();

    bool init() override;
    bool onClick(engine::Touch* touch) override;

    void update(float dt) override;

    // The captive to show (his jail and timers are still to come).
    void setDataAndUpdate(std::shared_ptr<PrisonData> captive) { prisonData = std::move(captive); }
    const std::shared_ptr<PrisonData>& getPrisonData() const { return prisonData; }

protected:
    NewBuildingPrisonInfoLayer() = default;

    // The once-a-second refresh of the held lord's figures.
    virtual void updatePerSecond();

    // Starts full: the first frame refreshes at once.
    SecondTicker perSecond{SecondTicker::Rule::AtLeastOne};
    int frameCount = 0;
    std::shared_ptr<PrisonData> prisonData;
};
