#pragma once
// The alliance list and the search by keyword.
// Every member starts from its default, or 0, false or null.
//
// Made by create() (null when init fails); the main scene owns it once it is
// added. GL thread only.

#include "View/TouchChainMiddleLayer.h"
#include "ui/EditBox.h"

class NewAllianceSearchLayer : public TouchChainMiddleLayer, public engine::EditBoxDelegate {
public:
    static NewAllianceSearchLayer* create();

    bool init() override;
    bool onClick(engine::Touch* touch) override;

    // What the list shows.
    enum SearchKind : int {
        KEYWORD = 1,  // the alliances a keyword found
        LIST = 2,     // the plain alliance list
    };

    // Whether the join-alliance benefit window is offered when the list arrives.
    void setShowJoinAllianceWindow(bool show) { showJoinAllianceWindow = show; }
    bool isShowJoinAllianceWindow() const { return showJoinAllianceWindow; }
    int getSearchKind() const { return searchKind; }
    bool isSearching() const { return searching; }
    bool isBenefitWindowShown() const { return benefitWindowShown; }

    // The input box follows the screen's visibility.
    void setVisible(bool visible) override;

protected:
    NewAllianceSearchLayer() = default;

    engine::EditBox* inputBox = nullptr;
    int searchKind = LIST;
    bool searching = false;
    bool showJoinAllianceWindow = true;
    bool benefitWindowShown = false;
};
