#pragma once
// Stand-in for the item controller: whether the player owns an item, and
// the city buff screen's opening.
//
// Use: ItemController::getInstance()->hasItem(1000012). GL thread only.

class ItemController {
public:
    // The process-wide controller; null only when it could not be allocated.
    static ItemController* getInstance();

    ItemController(const ItemController&) = delete;
    ItemController& operator=(const ItemController&) = delete;

    // At least one of the item in the player's bag.
    bool hasItem(int itemId) const;
    // The city buff screen; until it is built the opening is only logged
    // ("ItemController: openCityBuffLayer").
    void openCityBuffLayer();

private:
    ItemController() = default;
};
