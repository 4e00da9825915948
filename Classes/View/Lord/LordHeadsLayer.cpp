/*
 * Lets the player pick a portrait and sends the choice. updateHeads builds the grid once and
 * selects the own portrait; taps on the grid only move that selection, and nothing is sent until
 * the command button is hit. That button refuses an unchanged portrait, uses a portrait item if
 * one is held, and otherwise asks for a paid confirm. Both ways end in sendChange, which notifies
 * the opener, sends the request and closes the picker.
 */
#include "View/Lord/LordHeadsLayer.h"

#include <iterator>
#include <new>

#include "Config/Item/ItemConfig.h"
#include "Constants/ui/image.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "Controller/WindowController.h"
#include "Data/GameUser.h"
#include "Data/Lord/LordInfo.h"
#include "Data/User/Item.h"
#include "Logic/User/UserManager.h"
#include "View/MainScene.h"
#include "View/MainSceneRegistry.h"
#include "View/UIManager.h"
#include "base/Log.h"
#include "base/RefCounted.h"
#include "core/Director.h"
#include "ui/Button.h"
#include "ui/ScrollView.h"
#include "ui/Widget.h"

namespace {

constexpr const char* kCells[] = {"Panel_10", "Panel_20", "Panel_30", "Panel_40"};

// Built once and shared: filling the grid and marking the selection must describe the same cells
// and image names, or the mark would miss the cells that were made.
const HeadsItemsLayer::Shape& shape() {
    static const HeadsItemsLayer::Shape grid{LordHeadsItemsLayer::kRowLayout, LordHeadsItemsLayer::kRowHeight,
                                             kCells, std::size(kCells), "Image_10", "Image_11", true};
    return grid;
}

std::shared_ptr<LordInfo> ownLord() {
    GameUser* user = GameUser::getInstance();
    return user != nullptr ? user->getLordInfo() : nullptr;
}

}  // namespace

LordHeadsItemsLayer* LordHeadsItemsLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) LordHeadsItemsLayer());
}

void LordHeadsItemsLayer::updateHeads() {
    const std::shared_ptr<LordInfo> own = ownLord();
    if (own == nullptr || container == nullptr) return;
    // The cells are made before selectHead so that there is something to mark. Starting on the own
    // portrait also means that confirming without a tap is caught as unchanged.
    fillGrid(shape(), LordInfo::getHeadsCount(), [](int head) { return LordInfo::getLordIcon(head); });
    selectHead(own->getHead());
}

void LordHeadsItemsLayer::selectHead(int head) {
    selectedHead = head;
    markSelected(shape(), head);
}

bool LordHeadsItemsLayer::onClick(engine::Touch* touch) {
    for (const auto& [number, cell] : headWidgets) {
        if (ui_is_clicked(cell, touch)) selectHead(number);
    }
    // Answering false even after a hit leaves the touch to the other handlers.
    return false;
}

LordHeadsLayer* LordHeadsLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) LordHeadsLayer());
}

bool LordHeadsLayer::init() { return initPicker("160401"); }

void LordHeadsLayer::updateHeads() {
    if (itemsLayer != nullptr) return;
    itemsLayer = LordHeadsItemsLayer::create();
    if (itemsLayer == nullptr) return;
    placeGrid(itemsLayer);
    itemsLayer->updateHeads();
}

void LordHeadsLayer::closeSelf() {
    if (MainScene* scene = mainScene()) scene->closeLordHeadsLayer();
}

void LordHeadsLayer::sendChange(bool useItem) {
    if (itemsLayer == nullptr) return;
    onChangeLordHead();
    if (UserManager* users = UserManager::getInstance()) users->doModifyUserHead(itemsLayer->getSelectedHead(), useItem);
    // Closing comes last because the scene may release this layer in the process; the selected
    // head has been read by then.
    closeSelf();
}

bool LordHeadsLayer::onClick(engine::Touch* touch) {
    // False is answered only when the button was not hit. Each later refusal answers true, because
    // the tap did belong to the button.
    if (commandButton == nullptr || !ui_button_is_clicked(commandButton, touch)) return false;
    const std::shared_ptr<LordInfo> own = ownLord();
    if (own == nullptr || itemsLayer == nullptr) return true;
    if (itemsLayer->getSelectedHead() == own->getHead()) {
        if (WindowController* windows = WindowController::getInstance()) {
            windows->showAlertWindow("W300022", "W300023", nullptr, "B100033");
        }
        return true;
    }
    // user needs no null check here: ownLord found a profile above, which it can only get from an
    // existing user.
    GameUser* user = GameUser::getInstance();
    const std::shared_ptr<Item> stack = user->getItem(kPortraitItem);
    // A stack with count 0 is treated like no stack and leads on to the purchase.
    if (stack != nullptr && stack->getCount() > 0) {
        sendChange(true);
        return true;
    }
    const std::shared_ptr<ItemConfig> config = ItemConfig::getItemConfig(kPortraitItem);
    if (config == nullptr) return true;
    const int price = static_cast<int>(config->getPrice());
    if (!hasEnoughCoins(price)) return true;
    // The action captures nothing and finds the picker by its tag; if the picker is gone, nothing
    // is sent. The portrait sent is the one selected when the action runs, not the one selected at
    // this tap.
    if (UIManager* ui = UIManager::getInstance()) {
        // The picker may be closed while the confirm shows: it is looked up again.
        ui->showConfirm(getBuyItemConfirmString(kPortraitItem), price,
                        [] {
                            MainScene* scene = mainScene();
                            auto* picker = scene != nullptr ? dynamic_cast<LordHeadsLayer*>(
                                                                  scene->getChildByTag(screen_tag::kLordHeadsLayer))
                                                            : nullptr;
                            if (picker != nullptr) picker->sendChange(false);
                        },
                        nullptr);
    }
    return true;
}
