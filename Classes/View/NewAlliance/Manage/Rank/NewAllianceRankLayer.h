#pragma once
// The privileges of each alliance rank: the title "135081", the common frame
// and the read-only table of the alliance functions with a mark under every
// rank that holds each. It takes no tap; the top bar's back button leaves it.
//
// Made by create() (null when init fails); the main scene owns it under tag
// 1270 and builds it afresh at every opening. GL thread only.

#include "View/TouchChainMiddleLayer.h"

namespace engine {
class Widget;
}

class NewAllianceRankListLayer;

class NewAllianceRankLayer : public TouchChainMiddleLayer {
public:
    static NewAllianceRankLayer* create();

    ~NewAllianceRankLayer() override;
    bool init() override;
    bool onClick(engine::Touch* touch) override;

    NewAllianceRankListLayer* getListLayer() const { return listLayer; }

protected:
    NewAllianceRankLayer() = default;

private:
    NewAllianceRankListLayer* listLayer = nullptr;
    engine::Widget* frameWidget = nullptr;
};
