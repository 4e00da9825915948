#include "View/Lord/Hero/HeroHeadsLayer.h"

#include <cmath>
#include <string>
#include <vector>

#include "2d/ColorLayer.h"
#include "2d/ScaleTo.h"
#include "Config/Item/ItemConfig.h"
#include "Constants/ui/image.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "Controller/HeroController.h"
#include "Controller/WindowController.h"
#include "Data/GameUser.h"
#include "Data/Hero/General.h"
#include "Data/User/Item.h"
#include "Logic/User/UserManager.h"
#include "Plugin/Kivo/AsyncImageLoader.h"
#include "View/CommonPopupLayer.h"
#include "View/ScreenCreate.h"
#include "View/UIManager.h"
#include "View/Widget/RequestingSprite.h"
#include "base/Log.h"
#include "core/Director.h"
#include "core/NotificationCenter.h"
#include "ui/Button.h"
#include "ui/ScrollView.h"
#include "ui/Widget.h"

namespace {

constexpr int kGridOrder = 400;
constexpr float kCommandBarY = 150;
constexpr int kMaskOrder = 9998;
constexpr const char* kCells[] = {"Panel_1", "Panel_2", "Panel_3"};
constexpr const char* kRecruited = "ui_recruit_hero_ok";

engine::Size screenSize() {
    const engine::ViewSize size = engine::Director::getInstance().getVisibleSize();
    return engine::Size(size.width, size.height);
}

std::shared_ptr<General> ownHero() {
    GameUser* user = GameUser::getInstance();
    return user != nullptr ? user->getGeneral() : nullptr;
}

}  // namespace

HeroHeadsItemsLayer* HeroHeadsItemsLayer::create() { return engine::createAutoreleased<HeroHeadsItemsLayer>(); }

bool HeroHeadsItemsLayer::init() {
    if (!ScrollLayer::init()) return false;
    layOutBetweenBorders(getUIResourceMenuHeight(), kBottomBorder);
    return true;
}

void HeroHeadsItemsLayer::updateHeads() {
    if (container == nullptr) return;
    float y = viewHeight - topBorder - bottomBorder;
    actualHeight = topBorder + bottomBorder;
    const int count = General::getHeadsCount();
    const int rows = static_cast<int>(std::ceil(count / 3.0));
    std::vector<engine::Widget*> cells;
    for (int row = 0; row < rows; ++row) {
        y -= kRowHeight;
        actualHeight += kRowHeight;
        engine::Widget* widget = nullptr;
        addWidget(container, widget, kRowLayout, engine::Vec2(0, y));
        if (widget == nullptr) continue;
        for (const char* name : kCells) cells.push_back(ui_get_child_widget(widget, name));
    }
    for (std::size_t j = 0; j < cells.size(); ++j) {
        engine::Widget* cell = cells[j];
        if (cell == nullptr) continue;
        const int head = static_cast<int>(j) + 1;
        cell->setVisible(head <= count);
        if (head > count) continue;
        headWidgets[head] = cell;
        game::ui::setImage(cell, "Image_command", "lord_" + std::to_string(head) + "_face");
    }
    if (const std::shared_ptr<General> hero = ownHero()) selectHead(hero->getHead(), false);
    resize();
    if (scrollView != nullptr) {
        scrollView->setBounceEnabled(true);
        scrollView->setInertiaScrollEnabled(true);
    }
}

engine::Widget* HeroHeadsItemsLayer::getHeadWidget(int head) const {
    const auto found = headWidgets.find(head);
    return found != headWidgets.end() ? found->second : nullptr;
}

bool HeroHeadsItemsLayer::onClick(engine::Touch* touch) {
    for (const auto& [number, cell] : headWidgets) {
        if (cell != nullptr && ui_is_clicked(cell, touch)) {
            selectHead(number, true);
            return true;
        }
    }
    return false;
}

void HeroHeadsItemsLayer::selectHead(int head, bool animated) {
    const int previous = selectedHead;
    selectedHead = head;
    for (const auto& [number, cell] : headWidgets) game::ui::setVisible(cell, "Image_select", number == head);
    shrinkHead(previous, animated);
    enlargeHead(head, animated);
}

void HeroHeadsItemsLayer::scaleHead(int head, float scale, bool animated) {
    engine::Widget* cell = getHeadWidget(head);
    if (cell == nullptr) return;
    cell->stopAllActions();
    if (animated) {
        cell->runAction(engine::ScaleTo::create(kSelectSeconds, scale));
    } else {
        cell->setScale(scale);
    }
}

void HeroHeadsItemsLayer::shrinkHead(int head, bool animated) { scaleHead(head, 1.0f, animated); }

void HeroHeadsItemsLayer::enlargeHead(int head, bool animated) { scaleHead(head, 1.1f, animated); }

HeroHeadsLayer* HeroHeadsLayer::create() {
    return screen_create::zeroFilled<HeroHeadsLayer>([](void* storage) { return new (storage) HeroHeadsLayer(); });
}

HeroHeadsLayer::~HeroHeadsLayer() {
    if (engine::NotificationCenter::isInstanceGone()) return;
    engine::NotificationCenter::getInstance().removeAllObservers(this);
}

bool HeroHeadsLayer::init() {
    if (!TouchChainMiddleLayer::init()) return false;
    addUIMenu("161101");
    addScreenBackground(this, rootWidget, kLayout, screenSize());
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
    const engine::Size screen = screenSize();
    maskLayer = engine::ColorLayer::create(engine::Color4B(0, 0, 0, 175), screen.width, screen.height);
    if (maskLayer != nullptr) {
        maskLayer->setAnchorPoint(engine::Vec2(0, 0));
        maskLayer->setPosition(engine::Vec2(0, 0));
        maskLayer->setVisible(false);
        addChild(maskLayer, kMaskOrder);
    }
    engine::NotificationCenter::getInstance().addObserver(
        this, [this](void* object) { onRecruitHeroOK(object); }, kRecruitOk);
    return true;
}

void HeroHeadsLayer::updateHeads(Mode heads) {
    if (itemsLayer != nullptr) return;
    mode = heads;
    if (imageLoader) return;
    imageLoader = std::make_shared<AsyncImageLoader>("plist/hero-0.pvr.ccz", "plist/hero-0.plist",
                                                     [this](engine::Texture* texture) { loadingResourceFinished(texture); });
}

void HeroHeadsLayer::loadingResourceFinished(engine::Texture* /*texture*/) {
    if (itemsLayer != nullptr) return;
    itemsLayer = HeroHeadsItemsLayer::create();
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

int HeroHeadsLayer::getItemCount() {
    GameUser* user = GameUser::getInstance();
    const std::shared_ptr<Item> stack = user != nullptr ? user->getItem(kPortraitItem) : nullptr;
    return stack != nullptr ? stack->getCount() : 0;
}

int HeroHeadsLayer::getItemPrice() {
    const std::shared_ptr<ItemConfig> config = ItemConfig::getItemConfig(kPortraitItem);
    return config != nullptr ? static_cast<int>(config->getPrice()) : 0;
}

void HeroHeadsLayer::doChangeHead() {
    const std::shared_ptr<General> hero = ownHero();
    if (hero == nullptr || itemsLayer == nullptr) return;
    const int head = itemsLayer->getSelectedHead();
    if (head == hero->getHead()) {
        if (WindowController* windows = WindowController::getInstance()) {
            windows->showAlertWindow("W300022", "W300023", nullptr, "B100033");
        }
        return;
    }
    onChangeHeroHead();
    UIManager* ui = UIManager::getInstance();
    if (getItemCount() > 0) {
        if (UserManager* users = UserManager::getInstance()) users->doModifyHeroHead(head, true);
        ui->closeLayer(this);
        return;
    }
    const int price = getItemPrice();
    if (!hasEnoughCoins(price)) return;
    const int tag = getTouchChainPriority();
    ui->showConfirm(getBuyItemConfirmString(kPortraitItem), price,
                    [head, tag] {
                        if (UserManager* users = UserManager::getInstance()) users->doModifyHeroHead(head, false);
                        UIManager::getInstance()->closeLayer(tag);
                    },
                    nullptr);
}

void HeroHeadsLayer::doRecruit() {
    CommonPopupLayer::showHeroConfirm(
        "A600004", "A600005",
        [this] {
            if (itemsLayer == nullptr || RequestingSprite::hasRequestingSprite(this)) return;
            const int head = itemsLayer->getSelectedHead();
            // A refusal ends the wait as well; no answer ends it by time-out.
            RequestingSprite::addRequestingSprite(this, kRecruited, kRecruitOk, "logic_error_message", "", "",
                                                  maskLayer);
            RequestingSprite::sendAwaited(this, [head] {
                if (UserManager* users = UserManager::getInstance()) users->doRecruitHero(head);
            });
        },
        "B100263");
}

void HeroHeadsLayer::onRecruitHeroOK(void* /*object*/) {
    UIManager::getInstance()->closeLayer(this);
    engine::NotificationCenter::getInstance().postNotification("ui_close_death_hero_info_layer");
    HeroController::getInstance()->openSelfHeroInfoLayer();
}

bool HeroHeadsLayer::onClick(engine::Touch* touch) {
    if (commandButton != nullptr && ui_button_is_clicked(commandButton, touch)) {
        if (mode == CHANGE) {
            doChangeHead();
        } else {
            doRecruit();
        }
        return true;
    }
    return bottomWidget != nullptr && bottomWidget->isVisible() && ui_is_clicked(bottomWidget, touch);
}
