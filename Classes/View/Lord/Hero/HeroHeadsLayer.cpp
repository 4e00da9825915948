/*
 * Lets the player choose a portrait, either to change the present hero's face or to recruit a new
 * hero; the mode passed to updateHeads decides which of them the command button does. The grid is
 * created when the portrait sheet has loaded, and starts with the present hero's portrait
 * selected. Taps in the grid only move the selection, and nothing is sent until the command button
 * is used. A change spends an owned item or offers to buy one. A recruitment is confirmed first,
 * then waits for its answer, which closes this screen and opens the hero's own.
 */
#include "View/Lord/Hero/HeroHeadsLayer.h"

#include <iterator>
#include <new>
#include <string>

#include "2d/ColorLayer.h"
#include "2d/ScaleTo.h"
#include "Config/Item/ItemConfig.h"
#include "Constants/ResponseConstants.h"
#include "Constants/ui/image.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "Controller/HeroController.h"
#include "Controller/WindowController.h"
#include "Data/GameUser.h"
#include "Data/Hero/General.h"
#include "Data/User/Item.h"
#include "Logic/Notices.h"
#include "Logic/User/UserManager.h"
#include "Plugin/Kivo/AsyncImageLoader.h"
#include "View/CommonPopupLayer.h"
#include "View/Notices.h"
#include "View/ScreenParts.h"
#include "View/UIManager.h"
#include "View/Widget/RequestingSprite.h"
#include "base/Log.h"
#include "base/RefCounted.h"
#include "core/Director.h"
#include "core/NotificationCenter.h"
#include "ui/Button.h"
#include "ui/ScrollView.h"
#include "ui/Widget.h"

namespace {

constexpr int kMaskOrder = 9998;
constexpr const char* kCells[] = {"Panel_1", "Panel_2", "Panel_3"};

// One description serves all grids. Shape keeps bare pointers to the names, so the cell array has
// to live as long as it does; both are static.
const HeadsItemsLayer::Shape& shape() {
    static const HeadsItemsLayer::Shape grid{HeroHeadsItemsLayer::kRowLayout, HeroHeadsItemsLayer::kRowHeight,
                                             kCells, std::size(kCells), "Image_command", "Image_select", false};
    return grid;
}

std::shared_ptr<General> ownHero() {
    GameUser* user = GameUser::getInstance();
    return user != nullptr ? user->getGeneral() : nullptr;
}

}  // namespace

HeroHeadsItemsLayer* HeroHeadsItemsLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) HeroHeadsItemsLayer());
}

void HeroHeadsItemsLayer::updateHeads() {
    if (container == nullptr) return;
    // Image names are built from the portrait number: 3 gives "lord_3_face".
    fillGrid(shape(), General::getHeadsCount(),
             [](int head) { return "lord_" + std::to_string(head) + "_face"; });
    // Selected without animation, so that the portrait is already enlarged when the grid appears.
    // Without a hero nothing is selected.
    if (const std::shared_ptr<General> hero = ownHero()) selectHead(hero->getHead(), false);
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

// The old portrait shrinks before the new one grows, and the order matters when both are the same:
// the later call stops the shrinking and the cell ends enlarged. On the first selection previous
// is kNoHead, which has no cell, so nothing shrinks.
void HeroHeadsItemsLayer::selectHead(int head, bool animated) {
    const int previous = selectedHead;
    selectedHead = head;
    markSelected(shape(), head);
    shrinkHead(previous, animated);
    enlargeHead(head, animated);
}

void HeroHeadsItemsLayer::scaleHead(int head, float scale, bool animated) {
    engine::Widget* cell = getHeadWidget(head);
    if (cell == nullptr) return;
    // A scaling still under way from an earlier tap would otherwise work against the new one.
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
    return engine::initAutoreleased(new (std::nothrow) HeroHeadsLayer());
}

// The observer added in init captures this, so it must not outlive the layer.
HeroHeadsLayer::~HeroHeadsLayer() { engine::NotificationCenter::removeAllObserversIfAlive(this); }

bool HeroHeadsLayer::init() {
    if (!initPicker("161101")) return false;
    const engine::Size screen = screen_parts::screenSize();
    // Kept for doRecruit, which hands it to the waiting sprite.
    maskLayer = screen_parts::addMask(this, engine::Size(screen.width, screen.height), kMaskOrder);
    engine::NotificationCenter::getInstance().addObserver(
        this, [this](const engine::Notice& object) { onRecruitHeroOK(object); }, kRecruitOk);
    return true;
}

// The first call starts the load and later ones do not repeat it. The mode can still be changed
// while the sheet is loading, but no longer once the grid exists.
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
    // Placed on the screen before its rows are made, since fillGrid lays them out from the grid's
    // view height.
    placeGrid(itemsLayer);
    itemsLayer->updateHeads();
}

// A missing user and a missing stack both count as 0, which sends doChangeHead on to the purchase.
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
    // Choosing the portrait the hero already has only brings up a notice, so no item or coins are
    // spent on it.
    if (head == hero->getHead()) {
        if (WindowController* windows = WindowController::getInstance()) {
            windows->showAlertWindow("W300022", "W300023", nullptr, "B100033");
        }
        return;
    }
    UIManager* ui = UIManager::getInstance();
    // An owned item is used at once, without a confirmation. The flag passed with the request is
    // true here and false after a purchase.
    if (getItemCount() > 0) {
        onChangeHeroHead();
        if (UserManager* users = UserManager::getInstance()) users->doModifyHeroHead(head, true);
        ui->closeLayer(this);
        return;
    }
    const int price = getItemPrice();
    if (!hasEnoughCoins(price)) return;
    // Read now, because the callback closes the layer by this tag. The portrait is fixed now too,
    // so a selection made while the question is open does not alter what is bought.
    const int tag = getTouchChainPriority();
    // A declined confirmation changes nothing: the callback waits for the change.
    ui->showConfirm(getBuyItemConfirmString(kPortraitItem), price, life.guard([this, head, tag] {
                        onChangeHeroHead();
                        if (UserManager* users = UserManager::getInstance()) users->doModifyHeroHead(head, false);
                        UIManager::getInstance()->closeLayer(tag);
                    }),
                    nullptr);
}

void HeroHeadsLayer::doRecruit() {
    CommonPopupLayer::showHeroConfirm(
        "A600004", "A600005",
        life.guard([this] {
            // The waiting sprite is attached to this layer, so this check keeps a second
            // confirmation from sending another request while the first is unanswered.
            if (itemsLayer == nullptr || RequestingSprite::hasRequestingSprite(this)) return;
            // Read after the player has confirmed, not when the question was put.
            const int head = itemsLayer->getSelectedHead();
            // A refusal ends the wait as well; no answer ends it by time-out.
            RequestingSprite::addRequestingSprite(this, notice::kUiRecruitHeroOk, kRecruitOk, LOGIC_ERROR_MESSAGE, "",
                                                  "", maskLayer, [head] {
                                                      if (UserManager* users = UserManager::getInstance())
                                                          users->doRecruitHero(head);
                                                  });
        }),
        "B100263");
}

// Closes this screen, then has the dead hero's screen closed through its notice, and only then
// opens the hero's own, so that neither of the old ones remains beneath it.
void HeroHeadsLayer::onRecruitHeroOK(const engine::Notice& /*object*/) {
    UIManager::getInstance()->closeLayer(this);
    engine::NotificationCenter::getInstance().postNotification(notice::kUiCloseDeathHeroInfoLayer);
    HeroController::getInstance()->openSelfHeroInfoLayer();
}

// The command button is tested before the bar that contains it, or the bar would take its taps. A
// tap elsewhere on the visible bar is reported as handled, though it does nothing.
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
