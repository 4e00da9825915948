#pragma once
// Taking a gem out of a socket: asks for the player's item list with a
// spinner over a dimmed screen until its answer, its refusal or 30 s, then
// offers the direct removal and the removal items of the gem's colour.
//
// Made by create() (null when init fails); the main scene owns it once it is
// added. GL thread only.

#include "View/Item/ItemListWaitLayer.h"
#include "View/NoneChosen.h"

class RemoveGemItemsLayer;

class RemoveGemLayer : public ItemListWaitLayer {
public:
    static constexpr const char* kLayout = "new/general_4_1";

    static RemoveGemLayer* create();

    bool init() override;

    // The socket whose gem comes out: the equipment, the gem's place, the gem.
    void updateItems(int equipmentId, int gemPosition, int gemId);
    int getEquipmentId() const { return equipmentId; }
    int getGemPosition() const { return gemPosition; }
    int getGemId() const { return gemId; }
    RemoveGemItemsLayer* getItemsLayer() const { return itemsLayer; }

protected:
    RemoveGemLayer() = default;
    void itemListReady() override;

    int equipmentId = screen_choice::kNoneChosen;
    int gemPosition = screen_choice::kNoneChosen;
    int gemId = screen_choice::kNoneChosen;

private:
    RemoveGemItemsLayer* itemsLayer = nullptr;
};
