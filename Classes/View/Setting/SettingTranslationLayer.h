#pragma once
// The chat translation.
// Its constructor sets its whole initial state: create does not clear the
// storage first.
//
// Made by create() (null when init fails); the main scene owns it once it is
// added. GL thread only.

#include "View/TouchChainMiddleLayer.h"

class SettingTranslationLayer : public TouchChainMiddleLayer {
public:
    static SettingTranslationLayer* create();

    bool init() override;
    bool onClick(engine::Touch* touch) override;

protected:
    SettingTranslationLayer();
};
