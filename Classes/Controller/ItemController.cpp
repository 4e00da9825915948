#include "Controller/ItemController.h"

#include <memory>
#include <mutex>
#include <new>

#include "Data/GameUser.h"
#include "Data/User/Item.h"
#include "View/MainScene.h"
#include "View/UIManager.h"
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

void ItemController::showGiftMode(const std::string& playerId, int32_t /*worldServerId*/, const std::string& nickname) {
    UIManager* ui = UIManager::getInstance();
    MainScene* scene = ui != nullptr ? ui->getMainScene() : nullptr;
    if (scene != nullptr) scene->showGiftModeLayer(playerId, nickname);
}
