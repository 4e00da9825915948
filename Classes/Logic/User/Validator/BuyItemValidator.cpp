/*
 * Refuses at the first check that fails, in the order row, count, gems, so the caller gets one
 * reason. Both fields start at 0, so the setters must run before validate().
 */
#include "Logic/User/Validator/BuyItemValidator.h"

#include <memory>

#include "Config/Item/ItemConfig.h"
#include "Data/GameUser.h"
#include "Data/Village.h"

bool BuyItemValidator::validate() {
    const std::shared_ptr<ItemConfig> row = ItemConfig::getItemConfig(itemId_);
    if (!row || !(row->getPrice() > 0)) return refuse(kConfigInvalid);
    if (itemNums_ <= 0) return refuse(kNumEmpty);
    const std::shared_ptr<Village> city = GameUser::getInstance()->getVillage();
    // A missing city gets the same text as too few gems. At price 20 and count 5, 100 gems pass
    // and 99 are refused.
    if (!city || city->getDiamond() < row->getPrice() * itemNums_) return refuse(kTooFewGems);
    return true;
}

int BuyItemValidator::getItemId() const { return itemId_; }
void BuyItemValidator::setItemId(int itemId) { itemId_ = itemId; }
int BuyItemValidator::getItemNums() const { return itemNums_; }
void BuyItemValidator::setItemNums(int itemNums) { itemNums_ = itemNums; }
