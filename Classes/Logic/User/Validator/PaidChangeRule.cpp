/*
 * Decides whether a change paid by item or by gems may go ahead. It only reads the player and the
 * item table and takes no payment, and an empty optional is the passing answer.
 */
#include "Logic/User/Validator/PaidChangeRule.h"

#include <memory>

#include "Config/Item/ItemConfig.h"
#include "Data/GameUser.h"
#include "Data/User/Item.h"
#include "Data/Village.h"

namespace paid_change {

bool ownsItem(int itemId) {
    GameUser* user = GameUser::getInstance();
    const std::shared_ptr<Item> item = user != nullptr ? user->getItem(itemId) : nullptr;
    return item && item->getCount() >= 1;
}

std::optional<std::string> refusal(int itemId, bool useItem, const std::string& missingItemText) {
    if (useItem) {
        if (!ownsItem(itemId)) return missingItemText;
        return std::nullopt;
    }
    const std::shared_ptr<ItemConfig> config = ItemConfig::getItemConfig(itemId);
    // Written as a negated comparison so that a NaN price is refused too.
    if (!config || !(config->getPrice() > 0)) return std::string("item config invalid");
    GameUser* user = GameUser::getInstance();
    const std::shared_ptr<Village> village = user != nullptr ? user->getVillage() : nullptr;
    // A missing player or village counts as 0 gems, which always falls short of a price above 0.
    const double gems = village ? village->getDiamond() : 0;
    if (gems < config->getPrice()) return std::string("W203005");
    return std::nullopt;
}

}  // namespace paid_change
