/*
 * Keeps the chosen socket while the item list is fetched, then passes it to the items layer, which
 * is made on the first answer and refilled on later ones.
 */
#include <new>

#include "View/Item/GemAndUpgrade/RemoveGemLayer.h"

#include "View/Item/GemAndUpgrade/RemoveGemItemsLayer.h"
#include "base/RefCounted.h"

RemoveGemLayer* RemoveGemLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) RemoveGemLayer());
}

bool RemoveGemLayer::init() { return initItemListScreen("161006", kLayout); }

void RemoveGemLayer::updateItems(int equipment, int position, int gem) {
    // A request under way keeps the socket it was started for; a second choice is dropped.
    if (isWaiting()) return;
    equipmentId = equipment;
    gemPosition = position;
    gemId = gem;
    askItemList();
}

void RemoveGemLayer::itemListReady() {
    if (itemsLayer == nullptr) {
        itemsLayer = RemoveGemItemsLayer::create();
        if (itemsLayer == nullptr) return;
        placeItemsLayer(itemsLayer);
    }
    itemsLayer->updateItems(equipmentId, gemPosition, gemId);
}
