#pragma once
// The research tree of one category.
// Every member starts from its default, or 0, false or null.
//
// Made by create() (null when init fails); the main scene owns it once it is
// added. GL thread only.

#include "View/TouchChainMiddleLayer.h"

class ScienceDesc;

class BuildingResearchLayer : public TouchChainMiddleLayer {
public:
    static BuildingResearchLayer* create();

    bool init() override;
    bool onClick(engine::Touch* touch) override;

    // The research tree of a category (1 scouting, 3 monsters), with the
    // technology to focus or null. Only kept until the tree is built.
    void updateResearch(int techType, const ScienceDesc* focus);
    int getTechType() const { return techType_; }
    // The focused technology's id; 0 for none.
    int getFocusedTechId() const { return focusedTechId_; }

protected:
    BuildingResearchLayer() = default;

private:
    int techType_ = 0;
    int focusedTechId_ = 0;
};
