#pragma once
// The shop's store: the purchasable packs by id and the player's purchase
// score. The shop list reply replaces the packs; a pushed offer adds or
// updates one pack in place, so every holder of its record sees the new
// values. The store sends and posts nothing itself. Made on first use and
// kept for the process (the engine's reset empties it). GL thread.
//
// Use: if (auto pack = RechargeDataManager::getInstance()->getGiftBagData(id)) ...

#include <map>
#include <memory>
#include <mutex>

#include "Data/Recharge/GiftBagData.h"
#include "Data/Recharge/PurchaseScore.h"
#include "base/Value.h"

class RechargeDataManager {
public:
    using GiftBagMap = std::map<int, std::shared_ptr<GiftBagData>>;

    // Null only when it could not be allocated.
    static RechargeDataManager* getInstance();

    RechargeDataManager(const RechargeDataManager&) = delete;
    RechargeDataManager& operator=(const RechargeDataManager&) = delete;

    // No packs, an empty score.
    void init();
    // The live map, packs by ascending id.
    GiftBagMap& getGiftBagDatas() { return giftBags_; }
    // Null for an id not stored.
    std::shared_ptr<GiftBagData> getGiftBagData(int id) const;
    // Stores or updates in place the pack of the map's "id"; nothing without one.
    void addGiftBagData(const engine::ValueMap& record);
    // Replaces every pack by the list's; what was stored before a failure stays.
    void addGiftBagDatas(const engine::ValueVector& list);
    void clearGiftBagDatas() { giftBags_.clear(); }
    // Never null.
    std::shared_ptr<PurchaseScore> getPurchaseScore() const { return purchaseScore_; }
    void addPurchaseScore(const engine::ValueMap& record) { purchaseScore_->fromValueMap(record); }

private:
    RechargeDataManager() = default;

    std::recursive_mutex mutex_;
    GiftBagMap giftBags_;
    std::shared_ptr<PurchaseScore> purchaseScore_ = std::make_shared<PurchaseScore>();
};
