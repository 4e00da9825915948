#include "View/Lord/LordHeadsLayer.h"

#include <cmath>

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
#include "View/ScreenCreate.h"
#include "View/UIManager.h"
#include "base/Log.h"
#include "core/Director.h"
#include "ui/Button.h"
#include "ui/ScrollView.h"
#include "ui/Widget.h"

namespace {

constexpr int kGridOrder = 400;
constexpr float kCommandBarY = 150;
constexpr const char* kCells[] = {"Panel_10", "Panel_20", "Panel_30", "Panel_40"};

engine::Size screenSize() {
    const engine::ViewSize size = engine::Director::getInstance().getVisibleSize();
    return engine::Size(size.width, size.height);
}

std::shared_ptr<LordInfo> ownLord() {
    GameUser* user = GameUser::getInstance();
    return user != nullptr ? user->getLordInfo() : nullptr;
}

}  // namespace

LordHeadsItemsLayer* LordHeadsItemsLayer::create() { return engine::createAutoreleased<LordHeadsItemsLayer>(); }

bool LordHeadsItemsLayer::init() {
    if (!ScrollLayer::init()) return false;
    layOutBetweenBorders(getUIResourceMenuHeight(), kBottomBorder);
    return true;
}

void LordHeadsItemsLayer::updateHeads() {
    const std::shared_ptr<LordInfo> own = ownLord();
    if (own == nullptr || container == nullptr) return;
    const int count = LordInfo::getHeadsCount();
    float y = viewHeight - topBorder - bottomBorder;
    actualHeight = topBorder + bottomBorder;
    std::vector<engine::Widget*> cells;
    const int rows = (count + 3) / 4;
    for (int row = 0; row < rows; ++row) {
        y -= kRowHeight;
        actualHeight += kRowHeight;
        engine::Widget* widget = nullptr;
        addWidget(container, widget, kRowLayout, engine::Vec2(0, y));
        if (widget == nullptr) continue;
        for (const char* name : kCells) {
            engine::Widget* cell = ui_get_child_widget(widget, name);
            if (cell == nullptr) ENGINE_ASSERT_LOG();
            cells.push_back(cell);
        }
    }
    for (size_t j = 0; j < cells.size(); ++j) {
        engine::Widget* cell = cells[j];
        if (cell == nullptr) continue;
        const int head = static_cast<int>(j) + 1;
        cell->setVisible(head <= count);
        if (head > count) continue;
        headWidgets[head] = cell;
        game::ui::setImage(cell, "Image_10", LordInfo::getLordIcon(head));
    }
    selectHead(own->getHead());
    resize();
    if (scrollView != nullptr) {
        scrollView->setBounceEnabled(true);
        scrollView->setInertiaScrollEnabled(true);
    }
}

void LordHeadsItemsLayer::selectHead(int head) {
    selectedHead = head;
    for (const auto& [number, cell] : headWidgets) game::ui::setVisible(cell, "Image_11", number == head);
}

bool LordHeadsItemsLayer::onClick(engine::Touch* touch) {
    for (const auto& [number, cell] : headWidgets) {
        if (ui_is_clicked(cell, touch)) selectHead(number);
    }
    return false;
}

LordHeadsLayer* LordHeadsLayer::create() {
    return screen_create::zeroFilled<LordHeadsLayer>([](void* storage) { return new (storage) LordHeadsLayer(); });
}

bool LordHeadsLayer::init() {
    if (!TouchChainMiddleLayer::init()) return false;
    addUIMenu("160401");
    addScreenBackground(this, rootWidget, kBaseLayout, screenSize());
    addWidget(this, bottomWidget, kBottomLayout, engine::Vec2(0, kCommandBarY));
    if (bottomWidget != nullptr) {
        game::ui::show(bottomWidget, "Panel_4");
        game::ui::hide(bottomWidget, "Panel_5");
        commandButton = ui_get_child_button(ui_get_child_widget(bottomWidget, "Panel_4"), "Button_3");
        if (commandButton != nullptr) {
            commandButton->setVisible(true);
            const std::string title = game::ui::getText("B100155");
            if (commandButton->getTitleText() != title) commandButton->setTitleText(title);
        } else {
            ENGINE_ASSERT_LOG();
        }
    }
    return true;
}

void LordHeadsLayer::updateHeads() {
    if (itemsLayer != nullptr) return;
    itemsLayer = LordHeadsItemsLayer::create();
    if (itemsLayer == nullptr) return;
    const engine::Size screen = screenSize();
    itemsLayer->setAnchorPoint(engine::Vec2(0, 0));
    itemsLayer->setPosition(engine::Vec2(0, 0));
    itemsLayer->setContentSize(engine::Size(screen.width, screen.height - getUIResourceMenuHeight()));
    itemsLayer->setTouchChainPriority(kGridOrder);
    itemsLayer->setVisible(true);
    itemsLayer->setTouchChainEnabled(true);
    addChild(itemsLayer, kGridOrder);
    addTouchChainNode(itemsLayer);
    itemsLayer->updateHeads();
}

void LordHeadsLayer::closeSelf() {
    UIManager* ui = UIManager::getInstance();
    if (MainScene* scene = ui != nullptr ? ui->getMainScene() : nullptr) scene->closeLordHeadsLayer();
}

void LordHeadsLayer::sendChange(bool useItem) {
    if (itemsLayer == nullptr) return;
    onChangeLordHead();
    if (UserManager* users = UserManager::getInstance()) users->doModifyUserHead(itemsLayer->getSelectedHead(), useItem);
    closeSelf();
}

bool LordHeadsLayer::onClick(engine::Touch* touch) {
    if (commandButton == nullptr || !ui_button_is_clicked(commandButton, touch)) return false;
    const std::shared_ptr<LordInfo> own = ownLord();
    if (own == nullptr || itemsLayer == nullptr) return true;
    if (itemsLayer->getSelectedHead() == own->getHead()) {
        if (WindowController* windows = WindowController::getInstance()) {
            windows->showAlertWindow("W300022", "W300023", nullptr, "B100033");
        }
        return true;
    }
    GameUser* user = GameUser::getInstance();
    const std::shared_ptr<Item> stack = user->getItem(kPortraitItem);
    if (stack != nullptr && stack->getCount() > 0) {
        sendChange(true);
        return true;
    }
    const std::shared_ptr<ItemConfig> config = ItemConfig::getItemConfig(kPortraitItem);
    if (config == nullptr) return true;
    const int price = static_cast<int>(config->getPrice());
    if (!hasEnoughCoins(price)) return true;
    if (UIManager* ui = UIManager::getInstance()) {
        // The picker may be closed while the confirm shows: it is looked up again.
        ui->showConfirm(getBuyItemConfirmString(kPortraitItem), price,
                        [] {
                            UIManager* manager = UIManager::getInstance();
                            MainScene* scene = manager != nullptr ? manager->getMainScene() : nullptr;
                            auto* picker = scene != nullptr ? dynamic_cast<LordHeadsLayer*>(
                                                                  scene->getChildByTag(screen_tag::kLordHeadsLayer))
                                                            : nullptr;
                            if (picker != nullptr) picker->sendChange(false);
                        },
                        nullptr);
    }
    return true;
}
