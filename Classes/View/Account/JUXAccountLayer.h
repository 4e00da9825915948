#pragma once
// The account centre: the bound account, its login ways and the pin code.
// Every member starts from its default, or 0, false or null.
//
// Made by create() (null when init fails); the main scene owns it once it is
// added. GL thread only.

#include "View/ScrollLayer.h"

class JUXAccountLayer : public ScrollLayer {
public:
    static JUXAccountLayer* create();

    bool init() override;
    bool onClick(engine::Touch* touch) override;

protected:
    JUXAccountLayer() = default;
};
