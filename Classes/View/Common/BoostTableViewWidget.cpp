/*
 * Fills one reusable table row and sends the request its button stands for: a free finish, the use
 * of an owned item, or a purchase with use. updateFreeCell or updateCell sets the mode, the item
 * and the button; onClick acts on them. Once a request is under way, the sending row posts
 * kBoostStarted, and the rows that hear it put a spinner on their own buttons. That spinner
 * doubles as the lock, since onClick sends nothing while the button has one. A confirmed purchase
 * comes back as the notice kBuyAndUseBoost and not as a direct call.
 */
#include "View/Common/BoostTableViewWidget.h"

#include <new>
#include <string>

#include "Config/Item/ItemConfig.h"
#include "Config/Item/ItemDesc.h"
#include "Config/LanguageConfig.h"
#include "Constants/CommonUtils.h"
#include "Constants/ValueMapUtils.h"
#include "Constants/ui/image.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "Data/GameUser.h"
#include "Data/Queue/IQueue.h"
#include "Data/User/Item.h"
#include "Logic/Building/BuildingManager.h"
#include "View/UIManager.h"
#include "View/Widget/RequestingSprite.h"
#include "base/RefCounted.h"
#include "base/SaturatingMath.h"
#include "core/Director.h"
#include "core/NotificationCenter.h"
#include "ui/Button.h"
#include "ui/Text.h"
#include "ui/Widget.h"

namespace {
constexpr const char* kUsePanel = "Panel_10";
constexpr const char* kBuyPanel = "Panel_11";
constexpr const char* kButton = "Button_9";

engine::Size rowSize() {
    return engine::Size(engine::Director::getInstance().getVisibleSize().width, getLordNew05Height());
}

engine::Widget* buttonOf(engine::Widget* row, const char* panel) {
    // Both panels hold a button of the same name, so the search goes through the panel first.
    return ui_get_child_widget(ui_get_child_widget(row, panel), kButton);
}

void setTextWhenDifferent(engine::Widget* root, const char* name, const std::string& text) {
    auto* label = dynamic_cast<engine::Text*>(ui_get_child_widget(root, name));
    if (label != nullptr && label->getString() != text) label->setString(text);
}

void setButtonImages(engine::Widget* widget, const char* normal, const char* pressed) {
    if (auto* button = dynamic_cast<engine::Button*>(widget)) {
        button->loadTextures(normal, pressed, "", engine::TextureResType::Plist);
    }
}

// 0 is also the free-finish row's id, so callers that must tell a null map apart test for it
// first.
int idOf(const engine::ValueMap* map) { return map != nullptr ? try_get_int_value(*map, "id", 0) : 0; }
}  // namespace

BoostTableViewWidget* BoostTableViewWidget::create() {
    return engine::initAutoreleased(new (std::nothrow) BoostTableViewWidget());
}

BoostTableViewWidget::~BoostTableViewWidget() {
    if (engine::NotificationCenter::isInstanceGone()) return;
    engine::NotificationCenter& centre = engine::NotificationCenter::getInstance();
    centre.removeObserver(this, kBoostStarted);
    centre.removeObserver(this, kBuyAndUseBoost);
}

bool BoostTableViewWidget::init() {
    if (!UIWidget::init()) return false;
    setContentSize(rowSize());
    engine::NotificationCenter& centre = engine::NotificationCenter::getInstance();
    centre.addObserver(this, [this](const engine::Notice& object) { onBoostStarted(object.map()); },
                       kBoostStarted);
    centre.addObserver(
        this, [this](const engine::Notice& object) { onBuyAndUseBoost(object.map()); }, kBuyAndUseBoost);
    scheduleUpdate();
    return true;
}

void BoostTableViewWidget::initItem() {
    setContentSize(rowSize());
    // The layout is loaded once and kept when the table reuses the row. What an earlier fill left
    // behind, such as the free row's Label_6 or a spinner, is cleared here before the new one.
    if (rowWidget == nullptr) addWidget(this, rowWidget, kRowLayout, engine::Vec2(0, 0));
    game::ui::hide(rowWidget, "Panel_29");
    game::ui::hide(rowWidget, "Label_6");
    actionButton = nullptr;
    stopRequest();
}

void BoostTableViewWidget::stopRequest() {
    // The earlier fill may have used either panel's button, so both are cleared.
    for (const char* panel : {kUsePanel, kBuyPanel}) {
        if (engine::Widget* button = buttonOf(rowWidget, panel)) RequestingSprite::removeRequestingSprite(button);
    }
}

// Callers post kBoostStarted only on true, so that the other rows do not wait for a request whose
// spinner is already gone. A null send puts up the spinner alone.
bool BoostTableViewWidget::startRequest(const std::function<void()>& send) {
    // The row's spinner stands to its time-out also when its send (or a row
    // without one, waiting for the chooser's one request) sent nothing.
    return RequestingSprite::addRequestingSprite(actionButton, kBoostOk, "", "", "", kBoostExpired, nullptr, send,
                                                 true);
}

void BoostTableViewWidget::forgetItem() {
    stopRequest();
    // NOT_FILLED makes update and onBuyAndUseBoost pass over the parked row, and dropping the
    // queue keeps the row from prolonging its life.
    rowMode = NOT_FILLED;
    itemId = 0;
    queue.reset();
    actionButton = nullptr;
}

int BoostTableViewWidget::ownedCount() const {
    const std::shared_ptr<Item> stack = GameUser::getInstance()->getItem(itemId);
    return stack != nullptr ? stack->getCount() : 0;
}

void BoostTableViewWidget::postStarted(int id) {
    // The map lives on this stack frame, so observers must read it during the post and not keep
    // the pointer. The sending row observes the notice as well.
    engine::ValueMap started{{"id", engine::Value(id)}};
    engine::NotificationCenter::getInstance().postNotification(kBoostStarted, &started);
}

void BoostTableViewWidget::updateFreeCell(std::shared_ptr<IQueue> shown, bool started, int startedItemId) {
    queue = std::move(shown);
    rowMode = FREE_FINISH;
    itemId = 0;
    initItem();
    if (rowWidget == nullptr) return;
    game::ui::show(rowWidget, kUsePanel);
    for (const char* name : {kBuyPanel, "Panel_18", "Panel_19", "Label_4"}) game::ui::hide(rowWidget, name);
    game::ui::show(rowWidget, "Label_6");
    game::ui::setText(rowWidget, "Label_6", "201810");
    // The item name's place under the title: nothing there on this row, not even a reused row's name.
    game::ui::hide(rowWidget, "Label_32");
    game::ui::setImage(rowWidget, "Image_5", "free_icon");
    engine::Widget* panel = ui_get_child_widget(rowWidget, kUsePanel);
    game::ui::show(panel, kButton);
    game::ui::setButtonText(panel, kButton, "B100007");
    actionButton = ui_get_child_widget(panel, kButton);
    setButtonImages(actionButton, "button_9patch_01.png", "button_9patch_02.png");
    if (actionButton != nullptr) actionButton->setBright(!started);
    if (started) {
        startRequest(nullptr);
        // A waiting row has the spinner, which blocks taps, but it is visible only on the row that
        // began the request; here that is startedItemId 0.
        RequestingSprite::showOrHideRequestingSprite(actionButton, startedItemId == 0);
    }
    // Writes the time text now instead of leaving a reused row's text until the next frame.
    update(0);
    scheduleUpdate();
}

void BoostTableViewWidget::updateCell(int item, std::shared_ptr<IQueue> shown, UserManager::QueueType type,
                                      bool started, int startedItemId) {
    itemId = item;
    const std::shared_ptr<ItemDesc> desc = ItemDesc::getItemDesc(itemId);
    if (desc == nullptr) return;
    queue = std::move(shown);
    queueType = type;
    rowMode = ITEM;
    initItem();
    if (rowWidget == nullptr) return;
    game::ui::hide(rowWidget, "Panel_18");
    game::ui::hide(rowWidget, "Panel_19");
    const std::shared_ptr<ItemConfig> config = ItemConfig::getItemConfig(itemId);
    if (config == nullptr) return;

    const int owned = ownedCount();
    // Each branch also hides the other panel, which a reused row may still show, and takes the
    // button from the panel it shows.
    if (owned != 0) {
        game::ui::show(rowWidget, kUsePanel);
        game::ui::hide(rowWidget, kBuyPanel);
        engine::Widget* panel = ui_get_child_widget(rowWidget, kUsePanel);
        game::ui::show(panel, kButton);
        game::ui::setButtonText(panel, kButton, "B100020");
        actionButton = ui_get_child_widget(panel, kButton);
    } else {
        game::ui::show(rowWidget, kBuyPanel);
        game::ui::hide(rowWidget, kUsePanel);
        engine::Widget* panel = ui_get_child_widget(rowWidget, kBuyPanel);
        game::ui::show(panel, "Label_17");
        game::ui::setText(panel, "Label_17", "B100181");
        // A price is no text key: it passes the look-up unchanged, and is
        // looked up only where the table does hold it as one.
        const std::string price = toThousandSeparatorString(config->getPrice());
        LanguageConfig* texts = LanguageConfig::getInstance();
        game::ui::setRawText(panel, "Label_18", texts->hasString(price) ? texts->getString(price) : price);
        actionButton = ui_get_child_widget(panel, kButton);
    }
    setButtonImages(actionButton, "league_9patch_03.png", "league_9patch_04.png");
    if (actionButton != nullptr) actionButton->setBright(!started);
    if (started) {
        startRequest(nullptr);
        RequestingSprite::showOrHideRequestingSprite(actionButton, startedItemId == itemId);
    }

    game::ui::setImage(rowWidget, "Image_5", desc->getIcon());
    setTextWhenDifferent(rowWidget, "Label_4", ui_get_string_with_arg_1("140302", toThousandSeparatorString(owned)));
    game::ui::show(rowWidget, "Label_32");
    setTextWhenDifferent(rowWidget, "Label_32", game::ui::getText(desc->getName()));
    setTextWhenDifferent(rowWidget, "Label_7", game::ui::getText(desc->getDescription()));
    update(0);
    scheduleUpdate();
}

void BoostTableViewWidget::update(float /*elapsed*/) {
    if (rowMode != FREE_FINISH || rowWidget == nullptr || actionButton == nullptr || queue == nullptr) return;
    GameUser* user = GameUser::getInstance();
    // Free time is in seconds and the clock in milliseconds; the cast comes first so that the
    // product cannot overflow an int.
    const int64_t window = static_cast<int64_t>(user->getFreeTime()) * 1000;
    const int64_t now = GameUser::correctedNow();
    std::string line;
    // With a free time of 300 the window is 300000: a queue ending in 200000 can be finished free
    // now, while one ending in 500000 shows a countdown to the moment 200000 from now. Saturating
    // sums stop at the limits of int64_t instead of wrapping.
    if (engine::saturatingAdd(now, window) >= queue->getEndTime()) {
        line = ui_get_string_with_arg_1("201811", "");
        // A button still waiting for an answer stays dim, though the free window has come.
        if (!RequestingSprite::hasRequestingSprite(actionButton)) actionButton->setBright(true);
    } else {
        const int64_t freeFrom = engine::saturatingSub(queue->getEndTime(), window);
        line = ui_get_string_with_arg_1("201811", getTimestampDeviationString(freeFrom, true));
        actionButton->setBright(false);
    }
    game::ui::show(rowWidget, "Label_7");
    setTextWhenDifferent(rowWidget, "Label_7",
                         LanguageConfig::getInstance()->getString(line + "\n" + game::ui::getText("201812")));
}

bool BoostTableViewWidget::onClick(engine::Touch* touch) {
    if (!ui_is_clicked(rowWidget, touch) || !ui_button_is_clicked(actionButton, touch)) return false;
    // The tap is taken but nothing is sent, so a second tap cannot repeat the request.
    if (RequestingSprite::hasRequestingSprite(actionButton)) return true;
    if (rowMode == FREE_FINISH) {
        if (queue == nullptr) return true;
        const int queueId = queue->getId();
        if (startRequest([queueId] { BuildingManager::getInstance()->doFree(queueId); })) postStarted(0);
        return true;
    }
    if (ItemDesc::getItemDesc(itemId) == nullptr || queue == nullptr) return true;
    // Counted afresh at the tap: the stack may have changed since the row was filled, whichever
    // panel it shows.
    if (ownedCount() < 1) {
        const std::shared_ptr<ItemConfig> config = ItemConfig::getItemConfig(itemId);
        if (config == nullptr || config->getPrice() <= 0) return true;
        if (!hasEnoughCoins(static_cast<int>(config->getPrice()))) return true;
        // The row may be refilled for another item while the confirmation is open, so the id is
        // copied and the notice finds the row that shows that item then.
        const int id = itemId;
        UIManager::getInstance()->showConfirm(getBuyItemConfirmString(id), config->getPrice(), life.guard([id] {
                                                  engine::ValueMap chosen{{"id", engine::Value(id)}};
                                                  engine::NotificationCenter::getInstance().postNotification(
                                                      kBuyAndUseBoost, &chosen);
                                              }),
                                              nullptr);
        return true;
    }
    if (startRequest([&] {
            UserManager::getInstance()->doUseBoostItem(queue->getId(), queueType, itemId, 1, queue->getUID());
        })) {
        postStarted(itemId);
    }
    return true;
}

void BoostTableViewWidget::onBuyAndUseBoost(const engine::ValueMap* chosen) {
    // A map without an id reads as 0, which equals the free row's itemId; the mode test keeps that
    // row from buying.
    if (chosen == nullptr || idOf(chosen) != itemId || rowMode != ITEM || queue == nullptr) return;
    if (startRequest([&] {
            UserManager::getInstance()->doBuyAndUseBoostItem(queue->getId(), queueType, itemId, 1, queue->getUID());
        })) {
        postStarted(itemId);
    }
}

void BoostTableViewWidget::onBoostStarted(const engine::ValueMap* started) {
    if (started == nullptr) return;
    startRequest(nullptr);
    // The comparison picks the sender: id 0 matches the free row, another id the row of that item.
    // The other rows keep a hidden spinner as a lock.
    RequestingSprite::showOrHideRequestingSprite(actionButton, itemId == idOf(started));
}
