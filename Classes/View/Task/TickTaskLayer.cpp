/*
 * Shows the timed quests of one kind and drives their once-a-second refresh. fetchAndUpdate sets
 * the kind, asks the shared DailyListRequests for the lists and lays out the description, whose
 * height goes into topOffset. When the lists arrive, the notice handler passes topOffset and kind
 * to the list layer, so updateMenu has to run before refreshView or the list would start at the
 * wrong height. The refresh button leads through a confirmation and then an owned item or a
 * purchase to its own request.
 */
#include "View/Task/TickTaskLayer.h"

#include <algorithm>
#include <new>

#include "Config/Item/ItemConfig.h"
#include "Constants/CommonUtils.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Data/GameUser.h"
#include "Data/Quest/QuestDataManager.h"
#include "Data/User/Item.h"
#include "Logic/Notices.h"
#include "Logic/User/UserManager.h"
#include "View/CommonPopupLayer.h"
#include "View/NewAlliance/NewAlliancePopupLayer.h"
#include "View/ScreenParts.h"
#include "View/Task/DailyListRequests.h"
#include "View/Task/TickTaskListLayer.h"
#include "View/UIManager.h"
#include "base/Log.h"
#include "base/RefCounted.h"
#include "core/NotificationCenter.h"
#include "ui/Text.h"
#include "ui/Widget.h"

namespace {

using N = TickTaskLayer::Names;
constexpr const char* kSource = "Classes/View/Task/TickTaskLayer";

// Indexed by kind. The last column repeats the ids in TickTaskListLayer::getTaskBoostTitle, so a
// change has to be made in both places.
constexpr TickTaskLayer::KindTexts kKinds[] = {
    {"150001", "150301", 1000070, "201807"},
    {"150002", "150400", 1000071, "201808"},
    {"150003", "150301", 1000072, "201809"},
};

// Logs a missing child with the caller's function and line, which is why both are passed in, and
// still returns null for the caller to check.
engine::Widget* child(engine::Widget* root, const char* name, const char* function, int line) {
    engine::Widget* found = ui_get_child_widget(root, name);
    if (found == nullptr) engine::Log::assertion(kSource, function, line);
    return found;
}

void sendRefresh(int kind) {
    if (UserManager* user = UserManager::getInstance()) user->doRefreshDailyQuest(kind);
}

}  // namespace

// Kinds 0 to 2 have texts; the bound must grow with kKinds.
const TickTaskLayer::KindTexts* TickTaskLayer::textsOf(int kind) {
    return kind >= 0 && kind < 3 ? &kKinds[kind] : nullptr;
}

TickTaskLayer* TickTaskLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) TickTaskLayer());
}

TickTaskLayer::~TickTaskLayer() { engine::NotificationCenter::removeAllObserversIfAlive(this); }

bool TickTaskLayer::init() {
    if (!TouchChainMiddleLayer::init()) return false;
    auto& centre = engine::NotificationCenter::getInstance();
    centre.addObserver(
        this, [this](const engine::Notice& o) { onTickTaskListUpdated(o); }, notice::kUiTickTaskListUpdated);
    addUIMenu("");
    const engine::Size size = getContentSize();
    addScreenBackground(this, background, "new/general_4_1", size);
    // A first value without the description block, used to place the title bar; updateMenu
    // replaces it once the height of the kind's text is known.
    topOffset = getUIResourceMenuHeight() + kTitleBarHeight;
    addPoolWidget(this, &pool, titleBar, "new/mission_new_09_1", engine::Vec2(0, size.height - topOffset));
    if (titleBar != nullptr) game::ui::setText(titleBar, N::kTitle, "150300");
    addPoolWidget(this, &pool, descriptionBlock, "new/mission_new_10_1", engine::Vec2(0, 0));
    if (descriptionBlock != nullptr) {
        // Both heights are read here, before any text is set, because updateMenu measures growth
        // against them. Read later, they would already include the growth of an earlier text.
        blockBaseHeight = descriptionBlock->getContentSize().height;
        if (engine::Text* label = ui_get_child_text(descriptionBlock, N::kDescription)) {
            labelBaseHeight = label->getContentSize().height;
        }
    }
    addPoolWidget(this, &pool, bottomBar, "new/mission_new_06_1", engine::Vec2(0, 150));
    if (bottomBar != nullptr) {
        game::ui::setVisible(bottomBar, N::kHiddenPanel, false);
        game::ui::setVisible(bottomBar, N::kButtonPanel, true);
        engine::Widget* panel = ui_get_child_widget(bottomBar, N::kButtonPanel);
        infoButton = child(panel, N::kInfo, __func__, __LINE__);
        refreshButton = child(panel, N::kRefresh, __func__, __LINE__);
        if (infoButton != nullptr) infoButton->setVisible(true);
        if (refreshButton != nullptr) refreshButton->setVisible(true);
        game::ui::setButtonText(panel, N::kInfo, "B100047");
        game::ui::setButtonText(panel, N::kRefresh, "B100120");
    }
    listLayer = TickTaskListLayer::create();
    if (listLayer != nullptr) {
        screen_parts::addList(this, listLayer, engine::Size(size.width, size.height - getUIResourceMenuHeight()));
        listLayer->onShow();
    }
    scheduleUpdate();
    return true;
}

// Does nothing while this screen waits, so the answer is drawn for the kind that was asked for.
// The menu and description change at once, the list only when the answer comes.
void TickTaskLayer::fetchAndUpdate(int newKind) {
    if (isWaiting()) return;
    kind = newKind;
    if (DailyListRequests* lists = DailyListRequests::getInstance()) lists->ask(this);
    updateMenu();
}

bool TickTaskLayer::isWaiting() const {
    const DailyListRequests* lists = DailyListRequests::getInstance();
    return lists != nullptr && lists->waitsOn(this);
}

engine::Sprite* TickTaskLayer::getSpinner() const {
    const DailyListRequests* lists = DailyListRequests::getInstance();
    return lists != nullptr ? lists->spinnerOn(this) : nullptr;
}

// Sets the title and description, stretches the block to fit the text and derives topOffset from
// the result. A kind without texts leaves the layout as it was.
void TickTaskLayer::updateMenu() {
    const KindTexts* texts = textsOf(kind);
    if (texts == nullptr) return;
    setUIMenu(texts->title);
    float height = blockBaseHeight;
    if (descriptionBlock != nullptr) {
        if (engine::Text* label = ui_get_child_text(descriptionBlock, N::kDescription)) {
            game::ui::setMultiLineText(label, texts->description, false, false);
            // Measured from the layout's own heights, so a second call lands where the first did.
            const float grown = std::max(label->getContentSize().height - labelBaseHeight, 0.0f);
            // With a block of 100 and a label of 30 as laid out, a text 75 high grows the block by
            // 45 to 145. A text 20 high would give -10, which the max turns into 0, so the block
            // never shrinks below its layout.
            height = blockBaseHeight + grown;
            descriptionBlock->setContentSize(engine::Size(descriptionBlock->getContentSize().width, height));
            if (engine::Widget* back = ui_get_child_widget(descriptionBlock, N::kDescriptionBack)) {
                back->setContentSize(engine::Size(back->getContentSize().width, height));
            }
        } else {
            engine::Log::assertion(kSource, __func__, __LINE__);
        }
    }
    topOffset = getUIResourceMenuHeight() + kTitleBarHeight + height;
    if (descriptionBlock != nullptr) descriptionBlock->setPosition(engine::Vec2(0, getContentSize().height - topOffset));
}

// The countdown is written here as well, so the new refresh time shows without waiting for the
// next second.
void TickTaskLayer::onTickTaskListUpdated(const engine::Notice& /*sender*/) {
    refreshView();
    showCountdown();
}

void TickTaskLayer::refreshView() {
    // The list starts kListGap below the description block, whose lower end topOffset marks.
    if (listLayer != nullptr) listLayer->refreshView(topOffset + kListGap, kind);
}

void TickTaskLayer::update(float dt) {
    if (perSecond.add(dt)) updatePerSecond();
}

void TickTaskLayer::updatePerSecond() { schedulePerSecond(); }

// Repeats the request for the current kind when the shared pacing says it is due, then moves the
// countdown on. While a request is still out, fetchAndUpdate returns at once, so calling it each
// second does not pile up requests.
void TickTaskLayer::schedulePerSecond() {
    DailyListRequests* lists = DailyListRequests::getInstance();
    if (lists != nullptr && lists->due()) fetchAndUpdate(kind);
    showCountdown();
}

void TickTaskLayer::showCountdown() {
    QuestDataManager* store = QuestDataManager::getInstance();
    const int64_t refresh = store != nullptr ? store->getRefreshTime() : 0;
    if (titleBar != nullptr) game::ui::setText(titleBar, N::kCountdown, getTimestampDeviationString(refresh, true));
}

bool TickTaskLayer::onClick(engine::Touch* touch) {
    if (infoButton != nullptr && ui_button_is_clicked(infoButton, touch)) {
        CommonPopupLayer::showQuestInfo(kind);
        return true;
    }
    if (refreshButton != nullptr && ui_button_is_clicked(refreshButton, touch)) {
        refreshWithItem();
        return true;
    }
    return false;
}

// Spends an owned refresh item or offers to buy one, and sends the request for the kind shown when
// the button was tapped.
void TickTaskLayer::refreshWithItem() {
    const KindTexts* texts = textsOf(kind);
    const int item = texts != nullptr ? texts->refreshItem : kKinds[0].refreshItem;
    // Item and kind are copied because the confirmation is answered later, when the screen may
    // show another kind or be closed; the callbacks do not touch this layer.
    const int shownKind = kind;
    NewAlliancePopupLayer::showUseItemConfirm(item, [item, shownKind] {
        GameUser* user = GameUser::getInstance();
        const std::shared_ptr<Item> owned = user != nullptr ? user->getItem(item) : nullptr;
        // The count is read when the player confirms, not when the popup opens, so an item used up
        // in between leads to the purchase.
        if (owned != nullptr && owned->getCount() >= 1) {
            sendRefresh(shownKind);
            return;
        }
        const std::shared_ptr<ItemConfig> config = ItemConfig::getItemConfig(item);
        // Without a price or enough coins nothing is sent and the purchase is not offered.
        if (config == nullptr || !hasEnoughCoins(static_cast<int>(config->getPrice()))) return;
        UIManager::getInstance()->showConfirm(getBuyItemConfirmString(item), config->getPrice(),
                                              [shownKind] { sendRefresh(shownKind); }, [] {});
    });
}
