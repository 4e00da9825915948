/*
 * Builds the scrolling list of events and the screen that holds it. The screen loads a sprite
 * sheet first and creates the list from the load callback; the list then lays out its fixed
 * widgets, asks for the event data and starts a one-second schedule. The answer notice builds the
 * running rows and then the announced ones, which are placed below them. A row keeps no pointer to
 * its event: it carries the event type as its widget tag, and the countdowns, the click handler
 * and the tutorial lookup all start from that tag.
 */
#include "View/Event/NewEventEntranceLayer.h"

#include <algorithm>
#include <new>

#include "Config/Tutorial/NewTutorialConfig.h"
#include "Constants/CommonUtils.h"
#include "Constants/ConfigUtils.h"
#include "Constants/ResponseConstants.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Data/Event/EventDataManager.h"
#include "Data/Event/EventInfoData.h"
#include "Data/GameUser.h"
#include "Logic/Event/EventManager.h"
#include "Logic/Notices.h"
#include "Plugin/AppseeSDK.h"
#include "Plugin/Kivo/AsyncImageLoader.h"
#include "Plugin/Kivo/ImageDownloaderNode.h"
#include "Plugin/Kivo/LanguageDownloaderNode.h"
#include "Tutorial/TutorialUIManager.h"
#include "View/Actions/ProgressIncrease.h"
#include "View/CommonPopupLayer.h"
#include "View/Event/NewEventLayer.h"
#include "View/MainScene.h"
#include "View/Menu/MenuBottomLayer.h"
#include "View/ScreenParts.h"
#include "View/UIManager.h"
#include "View/Widget/RequestingSprite.h"
#include "2d/Sprite.h"
#include "base/RefCounted.h"
#include "core/Director.h"
#include "core/NotificationCenter.h"
#include "core/Scheduler.h"
#include "ui/LoadingBar.h"
#include "ui/ScrollView.h"
#include "ui/Text.h"
#include "ui/Widget.h"

namespace {

using N = NewEventEntranceListView::Names;
// The score of this type is the alliance's, and its rows need membership: without it the score
// gives way to a text and a click leads to the join window.
constexpr int kAllianceEvent = 1;
// An announced row of this type takes the click but opens nothing; a running one opens as usual.
constexpr int kKingdomEvent = 3;

// The end-time checks below compare this with getEndTime(), so both must stay in the same unit.
int64_t serverNow() {
    return GameUser::correctedNow();
}

// Flattens the map to its non-null values; a null map gives an empty vector. sortedByOrder()
// dereferences its elements without a check and relies on this filter.
std::vector<std::shared_ptr<EventInfoData>> valuesOf(const std::shared_ptr<EventDataManager::EventInfoDataMap>& map) {
    std::vector<std::shared_ptr<EventInfoData>> out;
    if (map == nullptr) return out;
    for (const auto& entry : *map) {
        if (entry.second != nullptr) out.push_back(entry.second);
    }
    return out;
}

// Goes through the scheduler instead of calling the popup from the touch handler. The lambda
// captures nothing, so it does not need the list to exist when it runs.
void showJoinAllianceLater() {
    engine::Director::getInstance().getScheduler().runOnGlThread([] { CommonPopupLayer::showJoinAllianceBenefit(); });
}

void openEvent(int type, bool coming) {
    MainScene* scene = mainScene();
    if (scene == nullptr) return;
    if (NewEventLayer* event = scene->getNewEventLayer()) {
        // Set before updateView4Type(), so that the update can already see it.
        if (coming) event->setIsForComingEvent(true);
        event->updateView4Type(type, false);
    }
    scene->showNewEventLayer();
}

}  // namespace

// Both frames are set in each branch, because the same row passes from one status to the next and
// would otherwise keep its old frame. Status 2 gives white text, status 3 red text. Any other
// status hides both frames and leaves the countdown label as it was.
void updateCountdownDiff(engine::Widget* row, int status, int64_t seconds) {
    if (row == nullptr) return;
    const std::string countdown = getTimeDiffDeviationString(seconds);
    if (status == 2) {
        game::ui::setVisible(row, N::kEndingFrame, false);
        game::ui::setVisible(row, N::kRunningFrame, true);
        ui_set_text_with_arg_1(row, N::kCountdown, "204002", countdown);
        if (engine::Widget* label = ui_get_child_widget(row, N::kCountdown)) {
            label->setVisible(true);
            label->setColor(engine::Color3B(255, 255, 255));
        }
    } else if (status == 3) {
        game::ui::setVisible(row, N::kEndingFrame, true);
        game::ui::setVisible(row, N::kRunningFrame, false);
        ui_set_text_with_arg_1(row, N::kCountdown, "204003", countdown);
        if (engine::Widget* label = ui_get_child_widget(row, N::kCountdown)) {
            label->setVisible(true);
            label->setColor(engine::Color3B(255, 0, 0));
        }
    } else {
        game::ui::setVisible(row, N::kEndingFrame, false);
        game::ui::setVisible(row, N::kRunningFrame, false);
    }
}

// ---- NewEventEntranceListView

NewEventEntranceListView* NewEventEntranceListView::create() {
    return engine::initAutoreleased(new (std::nothrow) NewEventEntranceListView());
}

// The observer added in init() captures this, so it has to go along with the list; a later notice
// would otherwise call into a destroyed object.
NewEventEntranceListView::~NewEventEntranceListView() { engine::NotificationCenter::removeAllObserversIfAlive(this); }

bool NewEventEntranceListView::init() {
    if (!ScrollLayer::init()) return false;
    // Registered before updateEntranceList() sends the request, so that the answer cannot arrive
    // unobserved.
    engine::NotificationCenter::getInstance().addObserver(
        this, [this](const engine::Notice& o) { onEventListUpdated(o); }, notice::kUiGetEventInfoOk);
    // The 150 is also the y of infoPanel below; change the two together.
    layOutBetweenBorders(getUIResourceMenuHeight(), 150);
    if (container != nullptr) addWidget(container, header, "new/font_new_02_1", engine::Vec2(0, 0));
    if (header != nullptr) {
        game::ui::setVisible(header, "Panel_3", false);
        game::ui::setVisible(header, "Panel_2", true);
        game::ui::setText(ui_get_child_widget(header, "Panel_2"), "Label_2", "204001");
        // Stays hidden until initItems() has given it a position.
        header->setVisible(false);
    }
    addWidget(this, infoPanel, "new/event_new_03_1", engine::Vec2(0, 150));
    if (infoPanel != nullptr) {
        game::ui::setText(infoPanel, "Label_up", "204005");
        game::ui::setText(infoPanel, "Label_1", "204006");
        game::ui::setText(infoPanel, "Label_2", "204007");
        game::ui::setText(infoPanel, "Label_3", "204008");
        // Revealed at the end of initItems(), even when there was no running event to list.
        infoPanel->setVisible(false);
    }
    // Without rows the content is just as tall as the view; onEventListUpdated() sets the real
    // height once the rows are counted.
    actualHeight = viewHeight;
    resize();
    if (scrollView != nullptr) scrollView->setTouchEnabled(!NewTutorialConfig::isInEnforcedTutorial());
    updateEntranceList();
    schedule([this](float dt) { updatePerSecond(dt); }, 1.0f, "event_entrance_per_second");
    scheduleUpdate();
    return true;
}

void NewEventEntranceListView::updateEntranceList() {
    // A spinner still attached means an answer is pending, so a second call is dropped and no
    // second request goes out.
    if (RequestingSprite::hasRequestingSprite(this)) return;
    // A refusal ends the wait too; the list stays as it was.
    RequestingSprite::addRequestingSprite(this, notice::kUiGetEventInfoOk, "", LOGIC_ERROR_MESSAGE, "", "", nullptr,
                                          [] {
                                              if (EventManager* events = EventManager::getInstance())
                                                  events->doGetEventInfo();
                                          });
}

// Takes its argument by value, so the caller's vector keeps its order. Events with (order, type)
// of (5, 3), (9, 2) and (5, 1) come out as (9, 2), (5, 1), (5, 3). Null elements are not allowed.
std::vector<std::shared_ptr<EventInfoData>> NewEventEntranceListView::sortedByOrder(
    std::vector<std::shared_ptr<EventInfoData>> events) {
    std::stable_sort(events.begin(), events.end(), [](const auto& a, const auto& b) {
        if (a->getOrder() != b->getOrder()) return a->getOrder() > b->getOrder();
        return a->getType() < b->getType();
    });
    return events;
}

void NewEventEntranceListView::onEventListUpdated(const engine::Notice& /*object*/) {
    // Has to run before initComingItems(), which counts the running rows to find where its own
    // begin.
    initItems();
    initComingItems();
    // Say the borders are 100 and 150, the header 50 and a row 120: three running and two
    // announced rows need 100 + 150 + 50 + 360 + 36 + 240 = 936. The divider gap is counted even
    // when nothing is announced.
    actualHeight = topBorder + bottomBorder + headerHeight + static_cast<float>(runningRows.size()) * rowHeight +
                   kDividerGap + static_cast<float>(comingRows.size()) * rowHeight;
    actualHeight = std::max(actualHeight, viewHeight);
    resize();
    // Fills in the countdowns at once instead of waiting for the next tick.
    updatePerSecond(1.0f);
}

// The y passed in is the row's top edge: the row is placed at y - rowHeight, and the caller
// subtracts rowHeight itself before asking for the next one. Null means that no row was added.
engine::Widget* NewEventEntranceListView::loadRow(float y) {
    engine::Widget* row = nullptr;
    createWidget(row, kRowLayout, engine::Vec2(0, 0));
    if (row == nullptr || container == nullptr) return nullptr;
    // Known only after a layout has loaded. Until then it is 0, which does no harm in the height
    // sums because the row counts they multiply it by are 0 too.
    rowHeight = row->getContentSize().height;
    row->setPosition(engine::Vec2(0, y - rowHeight));
    row->setVisible(true);
    container->addChild(row);
    return row;
}

void NewEventEntranceListView::initItems() {
    // Rows are built once. When the notice comes again, existing rows stay, and only an empty list
    // is filled.
    if (!runningRows.empty()) return;
    if (header != nullptr) headerHeight = header->getContentSize().height;
    // Counts down from the view's height, so a long list runs into negative y. With a view of
    // 1000, borders of 100 and 150 and a header of 50, y starts at 700, and rows of 120 land at
    // 580, 460 and so on.
    float y = viewHeight - topBorder - bottomBorder - headerHeight;
    if (header != nullptr) {
        header->setPosition(engine::Vec2(0, y));
        header->setVisible(true);
    }
    EventDataManager* store = EventDataManager::getInstance();
    for (const auto& event : sortedByOrder(valuesOf(store != nullptr ? store->getEventInfoDatas() : nullptr))) {
        engine::Widget* row = loadRow(y);
        // A row that fails to load leaves no gap, since y moves only after a success.
        if (row == nullptr) continue;
        y -= rowHeight;
        runningRows.push_back(row);
        initItem(row, event);
    }
    if (infoPanel != nullptr) infoPanel->setVisible(true);
}

// Fills in what stays fixed for a running row. The frames and the countdown are left to
// updatePerSecond(), which onEventListUpdated() calls right after the rows are built.
void NewEventEntranceListView::initItem(engine::Widget* row, const std::shared_ptr<EventInfoData>& event) {
    if (row == nullptr || event == nullptr) return;
    LanguageDownloaderNode::setText(row, N::kName, event->getName(), event->getName(), false);
    ImageDownloaderNode::setImage(row, N::kIcon, event->getIcon(), "events_solo_icon", false);
    // The row's only link to its event: updateItem(), onClick() and getUIButton() read the type
    // back from here.
    row->setTag(event->getType());
    auto* bar = dynamic_cast<engine::LoadingBar*>(ui_get_child_widget(row, N::kBar));
    if (bar != nullptr) bar->setPercent(0);
    // Without an alliance there is no score to show, so the row ends here with its bar at 0.
    if (event->getType() == kAllianceEvent && !AllianceDataManager::isMember()) {
        game::ui::setText(row, N::kScore, "204009");
        game::ui::setVisible(row, N::kScorePanel, false);
        return;
    }
    game::ui::setVisible(row, N::kScorePanel, true);
    const int64_t score = event->getType() == kAllianceEvent ? event->getMyAllianceScore() : event->getMyScore();
    // Scores are 64-bit: shown whole, never cut to 32 bits.
    ui_set_text_with_arg_1(row, N::kScore, "204004", toThousandSeparatorString(static_cast<long>(score)));
    const std::vector<int64_t>& targets = event->getTargetScores();
    // Guards the reads of targets[0] to targets[2]: a list with fewer than three entries passes
    // zeros instead.
    const bool three = targets.size() > 2;
    const float percent = caculatePercent(score, three ? targets[0] : 0, three ? targets[1] : 0, three ? targets[2] : 0);
    // The fraction becomes a percentage: 0.4 lets the bar run to 40 within half a second.
    if (bar != nullptr) bar->runAction(ProgressIncrease::create(0.5f, percent * 100));
}

void NewEventEntranceListView::initComingItems() {
    if (!comingRows.empty()) return;
    EventDataManager* store = EventDataManager::getInstance();
    const std::shared_ptr<EventDataManager::EventInfoDataMap> coming = store != nullptr ? store->getComingEventInfoDatas() : nullptr;
    if (coming == nullptr || coming->empty()) return;
    const int64_t now = serverNow();
    std::vector<std::shared_ptr<EventInfoData>> candidates;
    for (const auto& event : valuesOf(coming)) {
        // An event that ends exactly now still counts; a strictly earlier end drops it.
        if (event->getEndTime() >= now) candidates.push_back(event);
    }
    // Leaves before the divider is made, so announced events that have all ended do not draw one.
    if (candidates.empty()) return;
    // Continues below the running rows: the same start as in initItems(), less one rowHeight per
    // running row. From 700 with two rows of 120 this gives 460, and the gap of 36 then puts the
    // divider at 424.
    float y = viewHeight - topBorder - bottomBorder - headerHeight - static_cast<float>(runningRows.size()) * rowHeight;
    // Kept in a member, so a further pass moves the existing sprite instead of adding another.
    if (divider == nullptr && container != nullptr) {
        divider = engine::Sprite::createWithSpriteFrameName("league_pic_17.png");
        if (divider != nullptr) {
            divider->setAnchorPoint(engine::Vec2(0, 0));
            container->addChild(divider);
        }
    }
    y -= kDividerGap;
    if (divider != nullptr) divider->setPosition(engine::Vec2(0, y));
    for (const auto& event : sortedByOrder(candidates)) {
        if (event->getStatus() != 2) continue;
        engine::Widget* row = loadRow(y);
        if (row == nullptr) continue;
        y -= rowHeight;
        comingRows.push_back(row);
        initComingItem(row, event);
    }
}

// Differs from initItem() in that the running frame shows at once, and the score is a fixed 0 with
// an empty bar because no score is read from the event.
void NewEventEntranceListView::initComingItem(engine::Widget* row, const std::shared_ptr<EventInfoData>& event) {
    if (row == nullptr || event == nullptr) return;
    game::ui::setVisible(row, N::kEndingFrame, false);
    game::ui::setVisible(row, N::kRunningFrame, true);
    LanguageDownloaderNode::setText(row, N::kName, event->getName(), event->getName(), false);
    ImageDownloaderNode::setImage(row, N::kIcon, event->getIcon(), "events_solo_icon", false);
    row->setTag(event->getType());
    if (event->getType() == kAllianceEvent && !AllianceDataManager::isMember()) {
        game::ui::setText(row, N::kScore, "204009");
        game::ui::setVisible(row, N::kScorePanel, false);
        return;
    }
    game::ui::setVisible(row, N::kScorePanel, true);
    ui_set_text_with_arg_1(row, N::kScore, "204004", toThousandSeparatorString(0));
    if (auto* bar = dynamic_cast<engine::LoadingBar*>(ui_get_child_widget(row, N::kBar))) bar->setPercent(0);
}

// When the event is gone, has another status or has no time left, the row is not touched and keeps
// its last frames and text.
void NewEventEntranceListView::updateItem(engine::Widget* row, int type) {
    EventDataManager* store = EventDataManager::getInstance();
    const std::shared_ptr<EventInfoData> event = store != nullptr ? store->getEventInfoDataByType(type) : nullptr;
    if (event == nullptr || (event->getStatus() != 2 && event->getStatus() != 3) || event->getCountdownTime() <= 0) {
        return;
    }
    updateCountdownDiff(row, event->getStatus(), event->getCountdownTime());
}

// Reads everything from the store again and ignores dt, so an extra call, such as the one from
// onEventListUpdated(), does not shift the countdowns.
void NewEventEntranceListView::updatePerSecond(float /*dt*/) {
    for (engine::Widget* row : runningRows) updateItem(row, row->getTag());
    const int64_t now = serverNow();
    EventDataManager* store = EventDataManager::getInstance();
    for (engine::Widget* row : comingRows) {
        const std::shared_ptr<EventInfoData> event =
            store != nullptr ? store->getComingEventInfoDataByType(row->getTag()) : nullptr;
        if (event == nullptr || event->getEndTime() < now) break;
        updateCountdownDiff(row, event->getStatus(), event->getCountdownTime());
    }
}

// Returns true as soon as the touch lands on a row, even when nothing opens, and false when it
// hits none. The event is looked up again at the click because it may have changed since the row
// was built.
bool NewEventEntranceListView::onClick(engine::Touch* touch) {
    EventDataManager* store = EventDataManager::getInstance();
    for (engine::Widget* row : runningRows) {
        if (!ui_is_clicked(row, touch)) continue;
        const int type = row->getTag();
        const std::shared_ptr<EventInfoData> event = store != nullptr ? store->getEventInfoDataByType(type) : nullptr;
        if (event == nullptr || (event->getStatus() != 2 && event->getStatus() != 3)) return true;
        if (type == kAllianceEvent && !AllianceDataManager::isMember()) {
            showJoinAllianceLater();
        } else {
            openEvent(type, false);
        }
        return true;
    }
    for (engine::Widget* row : comingRows) {
        if (!ui_is_clicked(row, touch)) continue;
        const int type = row->getTag();
        const std::shared_ptr<EventInfoData> event =
            store != nullptr ? store->getComingEventInfoDataByType(type) : nullptr;
        if (event == nullptr || type == kKingdomEvent) return true;
        if (type == kAllianceEvent && !AllianceDataManager::isMember()) {
            showJoinAllianceLater();
        } else {
            openEvent(type, true);
        }
        return true;
    }
    return false;
}

// Repeated each frame because a child window or a tutorial step can begin or end at any time, and
// the list must not scroll meanwhile.
void NewEventEntranceListView::update(float /*dt*/) {
    MainScene* scene = mainScene();
    if (scene == nullptr || scrollView == nullptr) return;
    scrollView->setTouchEnabled(!NewTutorialConfig::isInEnforcedTutorial() && !scene->isChildWindowShowing());
}

// Lets a tutorial step point at the alliance row. This applies when the step limits the UI, the
// second piece of its area is button_event_alliance and that button is registered for this class;
// all else goes to the base class. If the row does not exist yet the result is null, not the base
// class's button, though index is already 1.
engine::Widget* NewEventEntranceListView::getUIButton(int32_t* index) {
    TutorialUIManager* tutorial = TutorialUIManager::getInstance();
    const std::shared_ptr<NewTutorialConfig> step = tutorial != nullptr ? tutorial->getNewTutorialConfig() : nullptr;
    if (step != nullptr && step->isUILimit()) {
        const std::vector<std::string> pieces = getStringVectorFromRegex(step->getArea());
        if (pieces.size() >= 2 && pieces[1] == "button_event_alliance") {
            const auto& buttons = NewTutorialConfig::getTutorialUIButtonInfos();
            const auto found = buttons.find(pieces[1]);
            if (found != buttons.end() && found->second.screenClass == "NewEventEntranceListView") {
                if (index != nullptr) *index = 1;
                for (engine::Widget* row : runningRows) {
                    if (row->getTag() == kAllianceEvent) return row;
                }
                return nullptr;
            }
        }
    }
    return TouchChainNode::getUIButton(index);
}

// ---- NewEventEntranceLayer

NewEventEntranceLayer* NewEventEntranceLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) NewEventEntranceLayer());
}

NewEventEntranceLayer::~NewEventEntranceLayer() { sheetLoader.reset(); }

bool NewEventEntranceLayer::init() {
    if (!TouchChainMiddleLayer::init()) return false;
    // Tracking is optional: without an instance the screen opens all the same.
    if (const auto& appsee = AppseeSDK::getInstance()) appsee->startScreen("event");
    addUIMenu("204000");
    addScreenBackground(this, background, "new/general_4_1", getContentSize());
    tryLoadingPlist();
    return true;
}

void NewEventEntranceLayer::tryLoadingPlist() {
    // One load per layer: an existing loader, finished or not, blocks another.
    if (sheetLoader != nullptr) return;
    sheetLoader = std::make_shared<AsyncImageLoader>(
        "plist/event-0.pvr.ccz", "plist/event-0.plist",
        [this](engine::Texture* texture) { loadingResourceFinished(texture); });
}

// The texture is not looked at; the call itself is the signal to build the list.
void NewEventEntranceLayer::loadingResourceFinished(engine::Texture* /*texture*/) { refreshUI(); }

void NewEventEntranceLayer::refreshUI() {
    // Keeps the list single when this is called again.
    if (listView != nullptr) return;
    listView = NewEventEntranceListView::create();
    if (listView == nullptr) return;
    screen_parts::addList(this, listView,
                          engine::Size(getContentSize().width, getContentSize().height - getUIResourceMenuHeight()));
}

// Leaves the touch unclaimed, since the list view handles clicks on its rows itself.
bool NewEventEntranceLayer::onClick(engine::Touch* /*touch*/) { return false; }

void NewEventEntranceLayer::onExit() {
    MenuBottomLayer::unhighlightBottomTabs();
    TouchChainMiddleLayer::onExit();
}
