#pragma once
// Stand-in for the item controller: whether the player owns an item, the
// city buff screen's opening and the gift flow to a player.
//
// Use: ItemController::getInstance()->hasItem(1000012). GL thread only.

#include <cstdint>
#include <string>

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
    // The gift screen for that player; nothing without a main scene. The
    // world server id waits for the gift screen's request.
    void showGiftMode(const std::string& playerId, int32_t worldServerId, const std::string& nickname);

private:
    ItemController() = default;
};
