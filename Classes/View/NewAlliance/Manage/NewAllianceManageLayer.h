#pragma once
// The alliance management menu: the title "135015" on the top bar, the
// common frame and the list of the entries the member's rank allows, each
// opening one management screen. It takes no tap itself; the list does.
//
// Made by create() (null when init fails); the main scene owns it under tag
// 1156 and builds it afresh at every opening after a close. GL thread only.

#include "View/TouchChainMiddleLayer.h"

namespace engine {
class Widget;
}

class NewAllianceManageListLayer;

class NewAllianceManageLayer : public TouchChainMiddleLayer {
public:
    static NewAllianceManageLayer* create();

    ~NewAllianceManageLayer() override;
    bool init() override;
    bool onClick(engine::Touch* touch) override;

    NewAllianceManageListLayer* getListLayer() const { return listLayer; }
    engine::Widget* getFrameWidget() const { return frameWidget; }

protected:
    NewAllianceManageLayer() = default;

private:
    NewAllianceManageListLayer* listLayer = nullptr;
    engine::Widget* frameWidget = nullptr;
};
