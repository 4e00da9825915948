#include "Controller/ItemController.h"

#include <memory>
#include <mutex>
#include <new>

#include "Data/GameUser.h"
#include "Data/User/Item.h"
#include "base/Log.h"

namespace {
std::unique_ptr<ItemController> g_instance;
std::once_flag g_once;
}  // namespace

ItemController* ItemController::getInstance() {
    std::call_once(g_once, [] { g_instance.reset(new (std::nothrow) ItemController()); });
    return g_instance.get();
}

bool ItemController::hasItem(int itemId) const {
    GameUser* user = GameUser::getInstance();
    const std::shared_ptr<Item> item = user != nullptr ? user->getItem(itemId) : nullptr;
    return item != nullptr && item->getCount() > 0;
}

void ItemController::openCityBuffLayer() { engine::Log::info("ItemController: openCityBuffLayer"); }
