#pragma once
// The equipment inventory by tab.
// Every member starts from its default, or 0, false or null.
//
// Made by create() (null when init fails); the main scene owns it once it is
// added. GL thread only.

#include "View/TouchChainMiddleLayer.h"

class InventoryLayer : public TouchChainMiddleLayer {
public:
    static InventoryLayer* create();

    bool init() override;
    bool onClick(engine::Touch* touch) override;

    // Fetches the equipment data anew unless a fetch is on its way.
    void updateInventory();

    // The tab that shows every piece.
    static constexpr int kAllTab = -1;

    // The equipment data changed: the first update shows every piece, whatever
    // tab was chosen before it; later ones show the current tab again.
    void onEquipmentDataUpdated(void* object);
    virtual void showTab(int tab);
    int getCurrentTab() const { return currentTab; }
    bool isFirstUpdatePending() const { return firstUpdatePending; }

protected:
    InventoryLayer() = default;

    int currentTab = kAllTab;
    bool firstUpdatePending = true;
};
