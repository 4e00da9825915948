#pragma once
// What kind of thing an id names and how to show it: the item, material,
// gem and equipment tables are tried in that order for the icon and name;
// the colour comes from the material or gem row, else an equipment item's
// second parameter. Also whether the player holds an item, the city-buff
// screens, and the checks and confirmations that come with using items
// (city buffs, the magic shield, use-all, choose-one boxes, gifts and the
// casino's modes).
//
// Made on first use. GL thread only.
// Use: ItemController::getInstance()->hasItem(1000012)

#include <cstdint>
#include <memory>
#include <string>

#include "base/Value.h"

namespace engine {
class Call;
class RefCounted;
}
class CasinoDesc;
class CityBuffDesc;
class ItemConfig;
class ItemDesc;
class RewardContent;

// The screen that starts an item use flow. The flow's notices carry it as
// their sender, so that only it acts on them while other item lists are alive,
// and none is posted once it is gone. Without a screen they carry nothing.
struct ItemFlowOwner {
    engine::RefCounted* screen = nullptr;
    std::weak_ptr<const void> life;
};

class ItemController {
public:
    // The magic shield's city buff, the gift and casino key items.
    static constexpr int kMagicShieldBuffId = 1300;
    static constexpr int kGiftItemId = 1020800;
    static constexpr int kCasinoKeyItemId = 1020801;

    static constexpr const char* kUseAllConfirm = "ui_use_all_item_confirm_use_all";
    static constexpr const char* kUseAllUseOne = "ui_use_all_item_confirm_use_one";
    static constexpr const char* kUseAllCancel = "ui_use_all_item_cancel";

    using FlowOwner = ItemFlowOwner;
    // A call that posts the name as the owner's, only while the owner lives.
    static engine::Call* postCall(const char* name, const FlowOwner& owner);

    // The process-wide controller; null only when it could not be allocated.
    static ItemController* getInstance();

    ItemController(const ItemController&) = delete;
    ItemController& operator=(const ItemController&) = delete;

    // ---- Lookups: a table knows the id.
    bool isItem(int id) const;
    bool isMaterial(int id) const;
    bool isGem(int id) const;
    bool isEquipment(int id) const;
    // An item rule of type 6.
    bool isEquipmentItem(int id) const;
    // The first table that knows the id, in the order item, material, gem,
    // equipment.
    enum class Table { None, Item, Material, Gem, Equipment };
    Table tableOf(int id) const;
    // Of the first table that knows the id, even when its field is empty; ""
    // when none does.
    std::string getItemIcon(int id) const;
    std::string getItemName(int id) const;
    // Material colour, else gem colour, else an equipment item's para2; -1.
    int getItemColor(int id) const;
    // At least one of the item in the player's bag.
    bool hasItem(int itemId) const;
    // The city buff screens, opened on top; nothing when creation fails.
    void openCityBuffLayer();
    void openCityBuffItemListLayer(const std::shared_ptr<CityBuffDesc>& desc);

    // ---- Use flows; a callback runs through its execute.
    // The city-buff check of the item; nothing without config or ok.
    void useItem(const std::shared_ptr<ItemConfig>& config, engine::Call* ok, engine::Call* cancel);
    // Runs ok at once for an item that is no city buff or whose status rule
    // is missing; confirms a buff that replaces a running one ("A200026");
    // a magic shield goes through checkMagicShieldItem.
    void useCityBuff(const std::shared_ptr<ItemConfig>& config, engine::Call* ok, engine::Call* cancel);
    // An item of the magic shield's buff.
    bool isMagicShieldItem(int itemId) const;
    // Refuses (posts one of the kShieldBy names, then runs cancel) while a
    // march attacks, leads, reinforces or joins a rally, the city is in the
    // war zone, the player is king or a march carries a prisoner; confirms
    // while prisoners are held or reinforcements stand in the city (declined
    // or closed, cancel runs); else ok. The one who waits for the use hears
    // of every end.
    void checkMagicShieldItem(engine::Call* ok, engine::Call* cancel = nullptr);
    // How many of the item may be used at once: the stack, capped by the
    // player's use-all limit effect (13 for use-all 1, 14 for 2); 0 without
    // a use-all item, a stack or the effect.
    int getUseAllCount(int itemId) const;
    // The use-all confirmation for n of the item, answered by notifications
    // that carry the owner.
    void useAllItem(const std::shared_ptr<ItemConfig>& config, int count, const FlowOwner& owner = FlowOwner());
    // The result window, for an answer with "item_id" and "reward_content".
    void showUseAllSuccessWindow(const engine::ValueMap& reply);
    // A choose-one reward box: an item rule of type 7.
    bool canShowMultipleChoiceWindow(const std::shared_ptr<ItemConfig>& config) const;
    void showMultipleChoiceWindow(const std::shared_ptr<ItemDesc>& desc, const std::shared_ptr<ItemConfig>& config,
                                  const std::shared_ptr<RewardContent>& rewards);
    // Gift sending: with gift mode closed, the offer to use the gift item (or
    // the gem shop window without one); open, the gift screen for a player
    // of the own world server, else the alert "W10000" / "W60000".
    void showGiftMode(const std::string& playerId, int32_t worldServerId, const std::string& nickname);
    // The casino's chest mode: model 1 changes to mode 0 ("ccm"); model 0
    // changes to mode 1 while the intermediate mode is open, else offers the
    // key item ("ui" with the casino id) or the gem shop window.
    void openCasinoMode(const std::shared_ptr<CasinoDesc>& desc);

private:
    ItemController() = default;
};
