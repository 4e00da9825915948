#pragma once
// The recipes of one category.
// Every member starts from its default, or 0, false or null.
//
// Made by create() (null when init fails); the main scene owns it once it is
// added. GL thread only.

#include "View/TouchChainMiddleLayer.h"

class RecipeLayer : public TouchChainMiddleLayer {
public:
    static RecipeLayer* create();

    bool init() override;
    bool onClick(engine::Touch* touch) override;

protected:
    RecipeLayer() = default;
};
