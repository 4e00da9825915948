#pragma once
// The push settings screen: the backdrop, the title and the list of
// notification kinds under the resource bar.
// Its constructor sets its whole initial state: create does not clear the
// storage first.
//
// Made by create() (null when init fails); the main scene owns it once it is
// added. GL thread only.

#include "View/TouchChainMiddleLayer.h"

namespace engine {
class Widget;
}
class SettingPushListLayer;

class SettingPushLayer : public TouchChainMiddleLayer {
public:
    static SettingPushLayer* create();

    bool init() override;
    bool onClick(engine::Touch* touch) override;

    SettingPushListLayer* getListLayer() const { return listLayer; }

protected:
    SettingPushLayer();

private:
    engine::Widget* frameWidget = nullptr;
    SettingPushListLayer* listLayer = nullptr;
};
