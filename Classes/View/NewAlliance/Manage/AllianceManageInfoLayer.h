#pragma once
// The alliance's rename screen: the title "135084", the common frame and the
// list of its four blocks (AllianceManageInfoScrollLayer), which does all
// the work. It takes no tap itself.
//
// Made by create() (null when init fails); the main scene owns it under tag
// 1340 and builds it afresh at every opening. GL thread only.

#include "View/TouchChainMiddleLayer.h"

namespace engine {
class Widget;
}

class AllianceManageInfoScrollLayer;

class AllianceManageInfoLayer : public TouchChainMiddleLayer {
public:
    static AllianceManageInfoLayer* create();

    ~AllianceManageInfoLayer() override;
    bool init() override;
    bool onClick(engine::Touch* touch) override;

    AllianceManageInfoScrollLayer* getListLayer() const { return listLayer; }

protected:
    AllianceManageInfoLayer() = default;

private:
    AllianceManageInfoScrollLayer* listLayer = nullptr;
    engine::Widget* frameWidget = nullptr;
};
