/*
 * Runs the screen as a chain of steps: the two update entry points store the type, start the sheet
 * loader and leave the next step in onResourceLoaded, which loadingResourceFinished runs. The
 * challenge path then requests the event list, and the notice that answers it switches the view;
 * the history path goes straight to its view. Steps read eventType when they run, not when they
 * are set up, so a later call with another type also steers a step still pending.
 */
#include "View/Event/NewEventLayer.h"

#include <new>

#include "Constants/ResponseConstants.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Data/Event/EventDataManager.h"
#include "Logic/Event/EventManager.h"
#include "Logic/Notices.h"
#include "View/Event/NewEventHistoryLayer.h"
#include "View/Event/NewEventPersonalChallengeLayer.h"
#include "Plugin/Kivo/AsyncImageLoader.h"
#include "View/ScreenParts.h"
#include "View/Widget/RequestingSprite.h"
#include "base/RefCounted.h"
#include "core/NotificationCenter.h"
#include "ui/Button.h"
#include "ui/Widget.h"

NewEventLayer* NewEventLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) NewEventLayer());
}

NewEventLayer::~NewEventLayer() {
    engine::NotificationCenter::removeAllObserversIfAlive(this);
    // Emptied before the loader is let go, so a callback during the loader's release finds no step
    // to run.
    onResourceLoaded = nullptr;
    sheetLoader.reset();
}

bool NewEventLayer::init() {
    if (!TouchChainMiddleLayer::init()) return false;
    // Observed before any spinner of this screen, so the answer finds the spinner still on.
    engine::NotificationCenter::getInstance().addObserver(
        this, [this](const engine::Notice& o) { onEventListUpdated(o); }, notice::kUiGetEventInfoOk);
    addUIMenu("204100");
    const engine::Size size = getContentSize();
    addScreenBackground(this, background, "new/general_4_1", size);
    addPoolWidget(this, &pool, tabBar, "new/death_new_01_1",
                  engine::Vec2(0, size.height - getUIResourceMenuHeight() - kTabBarHeight));
    challengeTab = ui_get_child_button(tabBar, "Button_left");
    historyTab = ui_get_child_button(tabBar, "Button_right");
    if (challengeTab != nullptr) {
        challengeTab->setVisible(true);
        game::ui::setButtonText(challengeTab, "204100");
    }
    if (historyTab != nullptr) {
        historyTab->setVisible(true);
        game::ui::setButtonText(historyTab, "204101");
    }
    // Both views get the height below the tab bar less 150: a bar at y 900 leaves 750. Without a
    // bar the full height is the base.
    contentHeight = (tabBar != nullptr ? tabBar->getPositionY() : size.height) - 150;
    return true;
}

void NewEventLayer::updateView4Type(int type, bool load) {
    eventType = type;
    // Without load nothing is fetched, so sheet and event list must already be in when the caller
    // takes this path.
    if (!load) {
        showChallengeView(eventType);
        return;
    }
    // One loader lives as long as the screen; it is kept after loading and so also marks the sheet
    // as asked for.
    if (sheetLoader != nullptr) return;
    onResourceLoaded = [this] { requestEventList(); };
    sheetLoader = std::make_shared<AsyncImageLoader>(
        "plist/event-0.pvr.ccz", "plist/event-0.plist",
        [this](engine::Texture* texture) { loadingResourceFinished(texture); });
}

void NewEventLayer::updateHistoryView4Type(int type) {
    eventType = type;
    if (sheetLoader != nullptr) return;
    onResourceLoaded = [this] { showHistoryView(eventType); };
    sheetLoader = std::make_shared<AsyncImageLoader>(
        "plist/event-0.pvr.ccz", "plist/event-0.plist",
        [this](engine::Texture* texture) { loadingResourceFinished(texture); });
}

void NewEventLayer::loadingResourceFinished(engine::Texture* /*texture*/) {
    if (onResourceLoaded) {
        // Runs a copy, so the callable stays alive even if the step assigns onResourceLoaded anew.
        const std::function<void()> step = onResourceLoaded;
        step();
    }
}

void NewEventLayer::requestEventList() {
    // The spinner doubles as the flag of a request under way, so repeated taps send one request.
    if (RequestingSprite::hasRequestingSprite(this)) return;
    // The refusal ends the wait too, so a later tap can ask again.
    RequestingSprite::addRequestingSprite(this, notice::kUiGetEventInfoOk, "", LOGIC_ERROR_MESSAGE, "", "", nullptr,
                                          [] {
                                              if (EventManager* events = EventManager::getInstance())
                                                  events->doGetEventInfo();
                                          });
}

void NewEventLayer::onEventListUpdated(const engine::Notice& /*object*/) {
    // Only the answer to this screen's own request switches the view.
    if (RequestingSprite::hasRequestingSprite(this)) showChallengeView(eventType);
}

void NewEventLayer::showChallengeView(int /*type*/) {
    screen_parts::showList(historyView, false);
    if (challengeTab != nullptr) challengeTab->setBright(true);
    if (historyTab != nullptr) historyTab->setBright(false);
    initChallengeView();
    screen_parts::showList(challengeView, true);
}

void NewEventLayer::initChallengeView() {
    if (challengeView != nullptr) return;
    challengeView = NewEventPersonalChallengeLayer::create();
    if (challengeView == nullptr) return;
    screen_parts::addList(this, challengeView, engine::Size(getContentSize().width, contentHeight));
    // Must precede refreshView, which picks the announced or the running event by this flag.
    challengeView->setIsForComingEvent(forComingEvent);
    challengeView->refreshView(eventType);
}

void NewEventLayer::showHistoryView(int type) {
    initHistoryView();
    screen_parts::showList(historyView, true);
    screen_parts::showList(challengeView, false);
    // Called at each showing, unlike the challenge view, which is filled once when it is created.
    if (historyView != nullptr) historyView->updateHistoryLayer(type);
    if (challengeTab != nullptr) challengeTab->setBright(false);
    if (historyTab != nullptr) historyTab->setBright(true);
}

void NewEventLayer::initHistoryView() {
    if (historyView != nullptr) return;
    historyView = NewEventHistoryLayer::create();
    if (historyView == nullptr) return;
    historyView->setAnchorPoint(engine::Vec2(0, 0));
    historyView->setPosition(engine::Vec2(0, 0));
    historyView->setContentSize(engine::Size(getContentSize().width, contentHeight));
    historyView->setLocalZOrder(401);
    // Drawing order and touch priority carry the same number, so the view drawn on top is also
    // ranked that way for taps.
    historyView->setTouchChainPriority(401);
    historyView->setVisible(true);
    historyView->setTouchChainEnabled(true);
    addChild(historyView);
    addTouchChainNode(historyView);
}

bool NewEventLayer::onClick(engine::Touch* touch) {
    if (challengeTab != nullptr && ui_is_clicked(challengeTab, touch)) {
        // The bright tab is the one on show; a tap on it is left unhandled.
        if (challengeTab->isBright()) return false;
        EventDataManager* store = EventDataManager::getInstance();
        // The store's entry for type 0 decides, whatever type is on show: present, the view opens
        // at once; absent, the list is requested and the answer opens it.
        if (store != nullptr && store->getEventInfoDataByType(0) != nullptr) {
            showChallengeView(eventType);
        } else {
            requestEventList();
        }
        return true;
    }
    if (historyTab != nullptr && ui_is_clicked(historyTab, touch)) {
        if (historyTab->isBright()) return false;
        showHistoryView(eventType);
        return true;
    }
    return false;
}
