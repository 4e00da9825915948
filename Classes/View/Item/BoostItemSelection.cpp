/*
 * Filters the item table down to the speed-ups for one queue kind and sorts them for display.
 * boost_layer_get_shown_items puts each description through isQueueTypeValid, which checks it
 * against two constant tables, and then keeps what the player holds or the shop can sell.
 */
#include "View/Item/BoostItemSelection.h"

#include <algorithm>

#include "Config/Item/ItemConfig.h"
#include "Config/Item/ItemDesc.h"
#include "Data/GameUser.h"
#include "Data/User/Item.h"
#include "Data/User/UserDataManager.h"

namespace boost_items {

const std::map<int, int>& generalTypes() {
    static const std::map<int, int> types{{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 2}, {6, 1}, {7, 1}, {9, 1}};
    return types;
}

const std::map<int, int>& boostTypes() {
    static const std::map<int, int> types{{1, 3}, {2, 4}, {3, 5}, {4, 6}};
    return types;
}

}  // namespace boost_items

bool isQueueTypeValid(const std::shared_ptr<ItemDesc>& item, int queueType) {
    if (item == nullptr) return false;
    const std::shared_ptr<ItemConfig> config = ItemConfig::getItemConfig(item->getId());
    if (config == nullptr) return false;
    const auto general = boost_items::generalTypes().find(queueType);
    // A kind missing from the table, such as 8, accepts no item.
    if (general == boost_items::generalTypes().end()) return false;
    if (static_cast<int>(item->getViewType()) != general->second) return false;
    // For kind 1 the view type must be 1 and para1 may be 1 or 3; a para1 of 4 belongs to kind 2
    // and fails. Kind 5 has no dedicated value, so only a para1 of 2 passes.
    if (config->getPara1() == general->second) return true;
    const auto dedicated = boost_items::boostTypes().find(queueType);
    return dedicated != boost_items::boostTypes().end() && config->getPara1() == dedicated->second;
}

std::vector<int> boost_layer_get_shown_items(int queueType) {
    struct Taken {
        int id;
        int para3;
        int bagOrder;
    };
    std::vector<Taken> taken;
    const ItemDescMap all = ItemDesc::getItemDescs();
    UserDataManager* users = UserDataManager::getInstance();
    for (const auto& [id, desc] : all) {
        if (desc == nullptr || !isQueueTypeValid(desc, queueType)) continue;
        const std::shared_ptr<ItemConfig> config = ItemConfig::getItemConfig(id);
        const std::shared_ptr<Item> owned = GameUser::getInstance()->getItem(id);
        const bool held = owned != nullptr && owned->getCount() >= 1;
        // A held item needs neither a price nor a sale; one not held needs both.
        const bool sold = config != nullptr && config->getPrice() > 0 && users != nullptr && users->isOnSaleItem(id);
        if (!held && !sold) continue;
        // config is used unchecked here because isQueueTypeValid has already turned away items
        // without one, which relies on the map key being the item's own id.
        taken.push_back(Taken{id, config->getPara3(), desc->getOrderBag()});
    }
    // Items equal in both para3 and bag order keep the order of the table walk.
    std::stable_sort(taken.begin(), taken.end(), [](const Taken& a, const Taken& b) {
        if (a.para3 != b.para3) return a.para3 < b.para3;
        return a.bagOrder < b.bagOrder;
    });
    std::vector<int> ids;
    ids.reserve(taken.size());
    for (const Taken& item : taken) ids.push_back(item.id);
    return ids;
}
