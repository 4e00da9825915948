#pragma once
// The screen of a player without an alliance: find, create or be invited.
// Every member starts from its default, or 0, false or null.
//
// Made by create() (null when init fails); the main scene owns it once it is
// added. GL thread only.

#include "View/TouchChainMiddleLayer.h"

class NewAllianceSearchLayer;

class NewJoinAllianceLayer : public TouchChainMiddleLayer {
public:
    static NewJoinAllianceLayer* create();

    bool init() override;
    bool onClick(engine::Touch* touch) override;

    // Whether the join-alliance window shows; handed to the search tab.
    void setShowJoinAllianceWindow(bool show);
    bool isShowJoinAllianceWindow() const { return showJoinAllianceWindow; }

    // The find tab: its search screen, made on the first call, gets the flag.
    void showSearchLayer();
    NewAllianceSearchLayer* getSearchLayer() const { return searchLayer; }

protected:
    NewJoinAllianceLayer() = default;

    // A child of this screen once made.
    NewAllianceSearchLayer* searchLayer = nullptr;
    bool showJoinAllianceWindow = true;
};
