#include "View/NewAlliance/NewAlliancePopupLayer.h"

#include "Controller/WindowController.h"
#include "View/MainScene.h"
#include "View/ScreenCreate.h"
#include "View/UIManager.h"
#include "2d/Call.h"
#include "base/Log.h"

NewAlliancePopupLayer* NewAlliancePopupLayer::create() {
    return screen_create::zeroFilled<NewAlliancePopupLayer>(
        [](void* storage) { return new (storage) NewAlliancePopupLayer(); });
}

bool NewAlliancePopupLayer::init() { return TouchChainNodeLayer::init(); }

bool NewAlliancePopupLayer::onClick(engine::Touch* /*touch*/) { return false; }

void NewAlliancePopupLayer::showUseItemConfirm(int itemId, const std::function<void()>& action) {
    UIManager* ui = UIManager::getInstance();
    MainScene* scene = ui != nullptr ? ui->getMainScene() : nullptr;
    if (scene == nullptr || scene->getNewAlliancePopupLayer() == nullptr) return;
    WindowController* windows = WindowController::getInstance();
    if (windows == nullptr) return;
    engine::Log::info("NewAlliancePopupLayer use item %d", itemId);
    windows->showConfirmWindow("B100020", "B100113", action ? engine::Call::create(action) : nullptr, nullptr,
                               "B100033", "B100034", nullptr);
}
