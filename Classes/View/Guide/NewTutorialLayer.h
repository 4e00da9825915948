#pragma once
// The tutorial's overlay in the main scene (tag, local z-order and
// touch-chain priority 10001): the chain's guide node, offered every release
// first. Its pointer, masks and step handling come with the tutorial's own
// work; until then it takes no tap.
//
// GL thread only.

#include "View/TouchChainNodeLayer.h"

class NewTutorialLayer : public TouchChainNodeLayer {
public:
    static constexpr int kTag = 10001;

    static NewTutorialLayer* create();

    bool init() override;
    bool onClick(engine::Touch* touch) override;
    bool isGuide() override { return true; }

protected:
    NewTutorialLayer();
};
