/*
 * Shows the hospital's wounded as a grid, lets the player build a healing plan and follows the
 * running healing order. Building data, notices and the finished image load lead to refreshUI,
 * which clears the view and draws one of three states: healing, empty or injured. The curingPlan
 * map is shared with the count chooser, which writes confirmed counts into it. One request is
 * tracked at a time in waiting_, while waitingResponse holds back redraws for the requests whose
 * answer replaces what is on screen. A wait must end through finishWaiting before the view is
 * redrawn, or refreshUI may return early.
 */
#include "View/Building/Hospital/NewBuildingHospitalLayer.h"

#include <algorithm>
#include <new>
#include <string>
#include <utility>

#include "2d/ColorLayer.h"
#include "2d/Sprite.h"
#include "Config/Arm/ArmDesc.h"
#include "Config/ConfigManager.h"
#include "Constants/CommonUtils.h"
#include "Constants/ValueMapUtils.h"
#include "Constants/ui/image.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Data/Battle/BarrackData.h"
#include "Data/Battle/HospitalData.h"
#include "Data/Battle/HospitalQueue.h"
#include "Data/GameUser.h"
#include "Data/Queue/IQueue.h"
#include "Logic/Alliance/AllianceManager.h"
#include "Logic/Battle/BattleConstants.h"
#include "Logic/Battle/BattleManager.h"
#include "Logic/Building/BuildingManager.h"
#include "Plugin/Kivo/AsyncImageLoader.h"
#include "View/Building/Barrack/TroopScreenWindows.h"
#include "View/Building/Hospital/HealingSelectLayer.h"
#include "View/ScreenParts.h"
#include "base/Log.h"
#include "base/RefCounted.h"
#include "core/NotificationCenter.h"
#include "ui/Button.h"
#include "ui/LoadingBar.h"
#include "ui/ScrollView.h"
#include "ui/Widget.h"

namespace {

using N = NewBuildingHospitalLayer::Names;
using L = NewBuildingHospitalLayer::Layouts;

constexpr const char* kSheetImage = "plist/arm-0.pvr.ccz";
constexpr const char* kSheetFrames = "plist/arm-0.plist";

std::shared_ptr<HospitalQueue> healingQueue() { return GameUser::getInstance()->getHospitalQueue(); }
std::shared_ptr<HospitalData> hospital() { return GameUser::getInstance()->getHospitalData(); }

void setPercent(engine::Widget* root, const char* name, float percent) {
    if (engine::LoadingBar* bar = ui_get_child_loadingbar(root, name)) bar->setPercent(percent);
}

const char* waitName(NewBuildingHospitalLayer::Waiting what) {
    using W = NewBuildingHospitalLayer::Waiting;
    // There is no default case, so a compiler that warns about switches can point out a newly
    // added value; the return after the switch covers a value outside the list.
    switch (what) {
        case W::None: return "nothing";
        case W::HospitalData: return "the hospital data";
        case W::Completion: return "the healing completion";
        case W::Cancel: return "the healing cancel";
        case W::Heal: return "the heal request";
        case W::InstantHeal: return "the instant heal";
        case W::Help: return "the alliance help call";
    }
    return "a request";
}

}  // namespace

NewBuildingHospitalLayer* NewBuildingHospitalLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) NewBuildingHospitalLayer());
}

BuildingChildLayer* NewBuildingHospitalLayer::createChild() { return create(); }

// The observers and the image loader's callback capture this, so both are let go before the object
// is gone.
NewBuildingHospitalLayer::~NewBuildingHospitalLayer() {
    engine::NotificationCenter::getInstance().removeAllObservers(this);
    plistLoader.reset();
}

// The chooser is found by its tag and not kept in a member. The result is null until the first row
// tap creates it, so callers must check it.
HealingSelectLayer* NewBuildingHospitalLayer::getHealingSelectLayer() const {
    return dynamic_cast<HealingSelectLayer*>(getChildByTag(kChooserTag));
}

// ---- Building the screen.

bool NewBuildingHospitalLayer::init() {
    if (!ScrollLayer::init()) return false;
    // Observers are registered under this, which is the key the destructor uses to remove them all
    // in one call.
    engine::NotificationCenter& center = engine::NotificationCenter::getInstance();
    center.addObserver(
        this, [this](const engine::Notice&) { onSoldierDataUpdated(); }, UI_HOSPITAL_DATA_UPDATED);
    center.addObserver(
        this, [this](const engine::Notice&) { onRecoverSoldierAdded(); }, HealingSelectLayer::kRecoverSoldiersAdded);
    // The queue changed without a wait of this screen (the queue panel's
    // collection, a mark given back): the view follows it. An answer posts
    // the queue before the hospital data, which ends its wait; a collection
    // given back leaves its order due and uncollected, and ends it here.
    center.addObserver(
        this,
        [this](const engine::Notice&) {
            // Only a wait for a completion can be ended by this notice. Other waits fall through,
            // and with one of them open the view is left alone until its own answer comes.
            if (waiting_ == Waiting::Completion && collectionGivenBack()) {
                bar_.endWaiting();
                engine::Log::info("NewBuildingHospitalLayer: %s ended without its answer", waitName(waiting_));
                finishWaiting(true);
                return;
            }
            if (waiting_ == Waiting::None) updateViewKeepPlace();
        },
        UI_RECOVER_QUEUES_UPDATED);
    center.addObserver(
        this, [this](const engine::Notice& object) { onHelpAnswer(object); }, AllianceManager::kCallHelpOk);

    // Positions count up from the bottom, so a widget placed at height minus a drop keeps its
    // distance from the top edge on any screen height.
    const float height = getBuildingChildLayerHeight();
    addPoolWidget(this, &pool, infoWidget, L::kInfo, engine::Vec2(0, height - kInfoDrop));
    if (infoWidget != nullptr) {
        engine::Widget* capacity = game::ui::getWidget(infoWidget, N::kCapacityPanel);
        setPercent(capacity, N::kCapacityBar, 0);
        game::ui::setRawText(capacity, N::kCapacityText, "0/0");
        game::ui::setRawText(capacity, N::kPlanCount, "0");
    }

    maskLayer = screen_parts::addMask(this, engine::Size(viewWidth, viewHeight), kMaskZOrder);

    // The three button pointers stay null if the bar's widget cannot be attached, which is why
    // later code checks each one before use.
    if (bar_.attach(this, &pool, engine::Vec2(0, height - kQueueBarDrop))) {
        queueBarWidget = bar_.widget();
        queueBarWidget->setLocalZOrder(kBarZOrder);
        speedupButton = ui_get_child_button(queueBarWidget, N::kSpeedupButton);
        cancelButton = ui_get_child_button(queueBarWidget, N::kCancelButton);
        helpButton = ui_get_child_button(queueBarWidget, N::kHelpButton);
        if (helpButton != nullptr) helpButton->setVisible(true);
        game::ui::setRawText(queueBarWidget, N::kBarCount, "");
        game::ui::setRawText(queueBarWidget, N::kBarTime, "");
    }

    addPoolWidget(this, &pool, healingNoteWidget, L::kHealingNote, engine::Vec2(0, 0));
    if (healingNoteWidget != nullptr) {
        healingNoteWidget->setVisible(false);
        healingNoteWidget->setLocalZOrder(kBarZOrder);
        game::ui::setText(healingNoteWidget, N::kNoteText, "140802");
    }

    // The scroll area is laid out before the title goes into its container. Later calls of
    // layoutScrollArea move the title again to fit the visible height.
    layoutScrollArea();
    addPoolWidget(container, &pool, listTitleWidget, L::kListTitle, engine::Vec2(0, height - kTitleHeight));
    // The title takes up room in the scrolled content, so its height is added before the resize at
    // the end of init.
    actualHeight += kTitleHeight;
    if (listTitleWidget != nullptr) {
        game::ui::hide(listTitleWidget, N::kTitleCount);
        game::ui::hide(listTitleWidget, N::kTitleExtra);
        game::ui::setText(listTitleWidget, N::kTitleText, "F100800");
    }

    addPoolWidget(container, &pool, emptyNoteWidget, L::kEmptyNote, engine::Vec2(0, 0));
    if (emptyNoteWidget != nullptr) emptyNoteWidget->setVisible(false);

    addPoolWidget(this, &pool, actionPanelWidget, L::kActionPanel, engine::Vec2(0, kActionPanelY));
    if (actionPanelWidget != nullptr) {
        autoSelectButton = ui_get_child_button(actionPanelWidget, N::kAutoSelectButton);
        instantHealButton = ui_get_child_button(actionPanelWidget, N::kInstantHealButton);
        healButton = ui_get_child_button(actionPanelWidget, N::kHealButton);
        if (autoSelectButton != nullptr) {
            autoSelectButton->setVisible(true);
            game::ui::setButtonText(autoSelectButton, "B100003");
        }
        game::ui::setText(actionPanelWidget, N::kFixedText1, "B100015");
        game::ui::setText(actionPanelWidget, N::kFixedText2, "B100014");
        game::ui::setRawText(actionPanelWidget, N::kPrice, "0");
        game::ui::setRawText(actionPanelWidget, N::kTime, "00:00");
    }
    // A missing button is reported but does not stop the screen from opening, since each use of
    // these pointers has its own null check.
    if (autoSelectButton == nullptr || instantHealButton == nullptr || healButton == nullptr ||
        cancelButton == nullptr || speedupButton == nullptr || helpButton == nullptr) {
        ENGINE_ASSERT_LOG();
    }

    resize();
    // Started after the widgets exist, because the end of the load draws the view and needs them
    // in place.
    tryLoadingPlist();
    scheduleUpdate();
    return true;
}

void NewBuildingHospitalLayer::tryLoadingPlist() {
    if (plistLoader != nullptr) return;
    // Set before the loader is created, so a callback that ran during construction would clear the
    // flag and not have it overwritten afterwards. While it is true, refreshUI does nothing.
    loadingPlist = true;
    plistLoader = std::make_shared<AsyncImageLoader>(
        kSheetImage, kSheetFrames, [this](engine::Texture* texture) { loadingResourceFinished(texture); });
}

// The texture is not looked at: the flag is cleared and the view drawn whatever the load brought,
// so the screen does not stay blank for want of a sheet.
void NewBuildingHospitalLayer::loadingResourceFinished(engine::Texture* /*texture*/) {
    loadingPlist = false;
    updateViewKeepPlace();
}

// Asks for fresh hospital data instead of drawing at once. The drawing follows in
// onSoldierDataUpdated when the answer arrives, which is why the wait it replaces is finished
// without a redraw.
void NewBuildingHospitalLayer::updateBuilding(std::shared_ptr<Building> building) {
    if (building == nullptr) return;
    // One spinner at a time: a wait already shown gives way to the new data.
    if (waiting_ != Waiting::None) {
        bar_.endWaiting();
        finishWaiting(false);
    }
    sendWaiting(Waiting::HospitalData, this, [] { BuildingManager::getInstance()->doGetHospitalData(); });
}

// Gives the shared queue bar its hospital side: where the queue is found, how requests are sent
// and what happens when a wait ends. The callbacks set waiting_ before they send, so an answer can
// be matched to its request.
TroopQueueBar::Setup NewBuildingHospitalLayer::barSetup() {
    TroopQueueBar::Setup setup;
    setup.owner = "NewBuildingHospitalLayer";
    setup.request = "hospital request";
    // The queue is fetched anew at each call, so the bar follows a replaced queue object and does
    // not hold an old one.
    setup.queue = []() -> std::shared_ptr<IQueue> { return healingQueue(); };
    setup.complete = [this](int queueId) {
        waiting_ = Waiting::Completion;
        waitingResponse = true;
        BattleManager* manager = BattleManager::getInstance();
        // A collection already on its way (the queue panel's) is only waited for.
        if (manager->isCollecting(BattleManager::QueueKind::Hospital, queueId)) return;
        manager->doSoldierRecoverComplete(queueId);
    };
    setup.cancel = [this](int queueId) {
        waiting_ = Waiting::Cancel;
        waitingResponse = true;
        // Dulled for as long as the cancel is pending; finishWaiting makes it bright again
        // whatever the outcome.
        if (cancelButton != nullptr) cancelButton->setBright(false);
        BattleManager::getInstance()->doCancelSoldierRecover(queueId);
    };
    setup.cancelTitle = "A200084";
    setup.cancelMessage = "A200085";
    setup.boostKind = kHelpQueueType;
    setup.boostTitle = "201804";
    // A wait ended without the answer (an error answer, a give-back, the time-out,
    // the connection's end).
    setup.ended = [this] {
        // Does nothing when the wait has already been finished elsewhere, which avoids a second
        // log line and a needless redraw.
        if (waiting_ == Waiting::None) return;
        engine::Log::info("NewBuildingHospitalLayer: %s ended without its answer", waitName(waiting_));
        finishWaiting(true);
    };
    setup.canHelp = [] {
        const std::shared_ptr<HospitalQueue> queue = healingQueue();
        return queue != nullptr && queue->canHelp();
    };
    setup.help = [this](std::shared_ptr<IQueue> queue) {
        // Help is refused while any request is open, because waiting_ has room for one and a
        // second would overwrite the first.
        if (waiting_ != Waiting::None || bar_.isWaiting() || queue == nullptr) return;
        const int queueId = queue->getId();
        // Marked helped only when the answer grants it.
        sendWaiting(Waiting::Help, helpButton, [queueId] {
            AllianceManager::getInstance()->doCallAllianceHelp(AllianceManager::kHelpHealing, queueId);
        });
    };
    return setup;
}

// ---- Answers.

void NewBuildingHospitalLayer::onSoldierDataUpdated() {
    // The help call waits for its own answer.
    if (waiting_ != Waiting::Help) {
        // The wait is closed before the redraw below, since waitingResponse would otherwise make
        // refreshUI return without drawing.
        bar_.answered();
        if (waiting_ != Waiting::None) finishWaiting(false);
    }
    // The old plan was made for the old wounded counts, so it is emptied. The map object itself
    // stays, which keeps the chooser's pointer to it valid.
    curingPlan.clear();
    updateViewKeepPlace();
    // An open chooser works out its bound again from the new record and starts from 0, in line
    // with the emptied plan.
    refreshHealingSelectLayer();
}

// Runs after the chooser has stored a count, so the redraw shows the new number in the kind's cell
// and in the plan's totals.
void NewBuildingHospitalLayer::onRecoverSoldierAdded() {
    hideHealingSelectLayer();
    updateViewKeepPlace();
}

void NewBuildingHospitalLayer::onHelpAnswer(const engine::Notice& object) {
    // An answer that this screen is not waiting for is ignored, so it cannot end a different
    // request's wait.
    if (waiting_ != Waiting::Help) return;
    // A notice without a map, or a map without the flag, counts as not granted.
    const bool granted = object.map() != nullptr && try_get_bool_value(*object.map(), "flag", false);
    bar_.answered();
    finishWaiting(false);
    if (granted) {
        // The queue is fetched again here because it may have gone or been replaced while the call
        // was under way. It is marked before the redraw so that the view can show it.
        if (std::shared_ptr<HospitalQueue> queue = healingQueue()) queue->setHelped(1);
    } else {
        engine::Log::info("NewBuildingHospitalLayer: the alliance help was not granted");
    }
    updateViewKeepPlace();
}

// ---- Waiting.

bool NewBuildingHospitalLayer::collectionGivenBack() const {
    // True when the order is still busy, its end time has passed and no collection is on its way.
    // With an end time of 1000 it is not yet due at 1000, but is at 1001. The answer tells the
    // queue observer that a pending completion will not be answered.
    const std::shared_ptr<HospitalQueue> queue = healingQueue();
    return queue != nullptr && queue->isBusy() && queue->getEndTime() < GameUser::correctedNow() &&
           !BattleManager::getInstance()->isCollecting(BattleManager::QueueKind::Hospital, queue->getId());
}

// Records the request, dulls the control that started it and sends it through the bar. The state
// is set before sending, so an answer or refusal that comes back during the call already finds it.
void NewBuildingHospitalLayer::sendWaiting(Waiting what, engine::Node* spinnerParent,
                                           const std::function<void()>& send) {
    waiting_ = what;
    // These three answers bring a new picture of the hospital, so redraws are held until then.
    // Heal, instant heal and help leave the flag false, and the view may still be redrawn while
    // they are pending.
    waitingResponse = what == Waiting::HospitalData || what == Waiting::Completion || what == Waiting::Cancel;
    switch (what) {
        case Waiting::Cancel:
            if (cancelButton != nullptr) cancelButton->setBright(false);
            break;
        case Waiting::Help:
            if (helpButton != nullptr) helpButton->setBright(false);
            break;
        case Waiting::Heal:
        case Waiting::InstantHeal:
            // Passes the auto-select button's present state back in, so only the two heal buttons
            // change.
            updatePlanButtons(autoSelectButton != nullptr && autoSelectButton->isBright());
            break;
        default:
            break;
    }
    bar_.sendWaiting(spinnerParent, send);
    // If the bar is not waiting straight after the send, nothing is pending and the state is
    // undone at once. The log takes its name from the parameter, as waiting_ may already have been
    // reset.
    if (!bar_.isWaiting()) {
        engine::Log::info("NewBuildingHospitalLayer: %s was refused", waitName(what));
        finishWaiting(false);
    }
}

void NewBuildingHospitalLayer::finishWaiting(bool redraw) {
    // Remembered before the reset, because the heal buttons are worked out from waiting_ and must
    // be updated after it is None, or they would stay dull.
    const Waiting ended = waiting_;
    waiting_ = Waiting::None;
    waitingResponse = false;
    if (cancelButton != nullptr) cancelButton->setBright(true);
    if (helpButton != nullptr) helpButton->setBright(true);
    if (ended == Waiting::Heal || ended == Waiting::InstantHeal) {
        updatePlanButtons(autoSelectButton != nullptr && autoSelectButton->isBright());
    }
    // Callers pass false when they redraw themselves or when new data is about to arrive, which
    // saves drawing twice.
    if (redraw) updateViewKeepPlace();
}

void NewBuildingHospitalLayer::update(float /*seconds*/) {
    // Time-out, spinner, time left, progress, help state and the collection.
    bar_.tick();
    // The bar started a collection.
    if (waiting_ == Waiting::None && bar_.isWaiting()) {
        // Catches a collection that began without this screen recording it, so that the answer is
        // matched and redraws are held like those of any other completion.
        waiting_ = Waiting::Completion;
        waitingResponse = true;
    }
}

// ---- Views.

void NewBuildingHospitalLayer::updateViewKeepPlace() {
    // Drawing the view rebuilds the rows and resizes the content, which can move the list, so the
    // scroll position is read first and put back afterwards. A position of (0, 0) is not restored;
    // the list then stays where the redraw left it.
    engine::Vec2 kept;
    if (scrollView != nullptr) kept = scrollView->getInnerContainerPosition();
    refreshUI();
    if (scrollView != nullptr && kept != engine::Vec2(0, 0)) scrollView->setInnerContainerPosition(kept);
}

void NewBuildingHospitalLayer::refreshUI() {
    // Both flags cause the redraw to be dropped, not queued. Whatever clears them must ask for a
    // new one, as loadingResourceFinished and the answer handlers do.
    if (loadingPlist || waitingResponse) return;
    // The order matters: the old rows go first, then the kinds are read again, and the three
    // states below build on that list.
    resetView();
    initSoldierData();
    updateInfoWidget();
    const std::shared_ptr<HospitalData> record = hospital();
    const std::shared_ptr<HospitalQueue> queue = healingQueue();
    // A running order shows its bar even when every wounded unit is in it.
    if (queue != nullptr && queue->isBusy()) {
        refresh4Healing();
    } else if (record == nullptr || record->getInjuredCount() == 0) {
        refresh4Empty();
    } else {
        refresh4Injured();
    }
}

// Brings the screen back to a neutral state, so each of the three views switches on just what it
// needs. The scroll view is enabled again here because the healing view turns it off.
void NewBuildingHospitalLayer::resetView() {
    if (maskLayer != nullptr) maskLayer->setVisible(false);
    if (queueBarWidget != nullptr) queueBarWidget->setVisible(false);
    if (healingNoteWidget != nullptr) healingNoteWidget->setVisible(false);
    if (emptyNoteWidget != nullptr) emptyNoteWidget->setVisible(false);
    if (scrollView != nullptr) scrollView->setEnabled(true);
    for (engine::Widget* row : soldierItems) {
        if (row->getParent() != nullptr) row->removeFromParent();
    }
    // Removed rows must not stay in the list, since taps and markers go through these raw
    // pointers. rowKinds_ is emptied with it because the two are matched by index.
    soldierItems.clear();
    rowKinds_.clear();
}

void NewBuildingHospitalLayer::initSoldierData() {
    // Rebuilt from the record at each redraw. Null entries are left out, which the sort below
    // relies on when it reads the ids.
    injuredSoldiers.clear();
    if (const std::shared_ptr<HospitalData> record = hospital()) {
        for (const auto& entry : record->getInjuredSoldiers()) {
            if (entry.second) injuredSoldiers.push_back(entry.second);
        }
    }
    // The record is sorted with the same rule that the automatic plan uses, so kinds are served in
    // the order in which the player sees them.
    std::sort(injuredSoldiers.begin(), injuredSoldiers.end(), [](const auto& a, const auto& b) {
        return healing_plan::listsBefore(a->getSoldierId(), b->getSoldierId());
    });
}

// Fits the list between the info panel and the bottom buttons, then returns the height that is
// left. Callers place rows and notes from that value, so it must be fetched before they compute
// positions.
float NewBuildingHospitalLayer::layoutScrollArea() {
    layOutBetweenBorders(getBuildingChildLayerTopBorder() + kInfoDrop, kListBottom);
    const float visible = getContentSize().height;
    if (listTitleWidget != nullptr) listTitleWidget->setPosition(engine::Vec2(0, visible - kTitleHeight));
    return visible;
}

// Draws one cell for each wounded kind and sets the content height to match. It expects
// injuredSoldiers to be filled and sorted already.
void NewBuildingHospitalLayer::updateSoldierView() {
    const float visible = layoutScrollArea();
    ConfigManager* tables = ConfigManager::getInstance();
    // Rows in order of the kinds shown; a kind without a description keeps
    // its grid cell empty and has no row.
    size_t shown = 0;
    // Two counters run here: i fixes the grid cell and shown the place in the row list. If the
    // second of three kinds has no description, the third still sits in the third cell but becomes
    // row 1 of the list.
    for (size_t i = 0; i < injuredSoldiers.size(); ++i) {
        const std::shared_ptr<BarrackData>& kind = injuredSoldiers[i];
        if (kind == nullptr) continue;
        const int unitId = kind->getSoldierId();
        ArmDesc* desc = tables != nullptr ? tables->getArmDesc(unitId) : nullptr;
        if (desc == nullptr) {
            engine::Log::error("NewBuildingHospitalLayer: no description of unit %d", unitId);
            continue;
        }
        // The remainder gives the column and the quotient the row. If there were 4 columns, i = 5
        // would land in column 1 of row 1, and its y would be two row heights below the title, as
        // one more height is taken off for the cell itself.
        const engine::Vec2 at(static_cast<float>(i % kColumns) * kCellWidth + kCellLeft,
                              (visible - kTitleHeight) - (static_cast<float>(i / kColumns) * kRowHeight + kRowHeight));
        engine::Widget* row = nullptr;
        // Rows that are still standing are moved and filled again before new ones are taken from
        // the pool.
        if (shown < soldierItems.size()) {
            row = soldierItems[shown];
            row->setPosition(at);
            rowKinds_[shown] = kind;
        } else {
            addPoolWidget(container, &pool, row, L::kCell, at);
            // Without a widget there is nothing to fill, so drawing stops here; the rows already
            // made stay usable.
            if (row == nullptr) break;
            soldierItems.push_back(row);
            rowKinds_.push_back(kind);
        }
        ++shown;
        engine::Widget* panel = game::ui::getWidget(row, N::kCellPanel);
        game::ui::setImage(panel, N::kCellIcon, desc->getIcon());
        game::ui::setText(panel, N::kCellName, desc->getName());
        game::ui::setRawText(panel, N::kCellWounded, num_to_text(kind->getSoldierNums()));
        game::ui::hide(panel, N::kCellShortage);
        game::ui::hide(panel, N::kCellLock);
        game::ui::show(panel, N::kCellPlanIcon);
        // Looked up with find and not with [], which would add an entry of 0 to the plan for each
        // kind drawn.
        const auto planned = curingPlan.find(unitId);
        game::ui::setRawText(panel, N::kCellPlanned, num_to_text(planned != curingPlan.end() ? planned->second : 0));
    }
    const size_t kinds = injuredSoldiers.size();
    // Rounds up to whole rows: with 4 columns, 4 kinds need 1 row and 5 need 2. Zero is handled
    // apart because kinds is unsigned and kinds - 1 would wrap to a huge number.
    const size_t rows = kinds == 0 ? 0 : (kinds - 1) / kColumns + 1;
    // Counts the grid cells and not the rows made, since a kind without a description still takes
    // up its cell.
    actualHeight = topBorder + bottomBorder + kTitleHeight + static_cast<float>(rows) * kRowHeight;
    resize();
}

void NewBuildingHospitalLayer::refresh4Empty() {
    const float visible = layoutScrollArea();
    // With no rows to show, the content is made exactly as tall as the view.
    actualHeight = viewHeight;
    if (emptyNoteWidget != nullptr) {
        emptyNoteWidget->setPosition(engine::Vec2(0, visible - kRowHeight));
        emptyNoteWidget->setVisible(true);
        game::ui::setText(emptyNoteWidget, N::kNoteText, "140800");
    }
    if (actionPanelWidget != nullptr) {
        game::ui::setRawText(actionPanelWidget, N::kPrice, "0");
        game::ui::setRawText(actionPanelWidget, N::kTime, "00:00");
    }
    // There is nobody to choose, so auto-select is dulled; the two heal buttons still follow the
    // plan's count.
    updatePlanButtons(false);
    resize();
}

void NewBuildingHospitalLayer::refresh4Injured() {
    updateSoldierView();
    updateCostInfo();
    updatePlanButtons(true);
}

void NewBuildingHospitalLayer::refresh4Healing() {
    // The wounded stay visible under the mask while the order runs. The note is needed when the
    // list is empty, which happens when all the wounded are already in the order.
    updateSoldierView();
    if (injuredSoldiers.empty() && emptyNoteWidget != nullptr) {
        emptyNoteWidget->setPosition(engine::Vec2(0, layoutScrollArea() - kRowHeight));
        emptyNoteWidget->setVisible(true);
        game::ui::setText(emptyNoteWidget, N::kNoteText, "140800");
    }
    if (maskLayer != nullptr) maskLayer->setVisible(true);
    // The list must not scroll under the mask; resetView turns scrolling back on at the next
    // redraw.
    if (scrollView != nullptr) scrollView->setEnabled(false);
    bar_.showRunning(engine::Vec2(0, getBuildingChildLayerHeight() - kQueueBarDrop));
    const std::shared_ptr<HospitalQueue> queue = healingQueue();
    // The bar is already up at this point, but its count and the note need the queue, so they are
    // left out without one.
    if (queue == nullptr) return;
    game::ui::setText(queueBarWidget, N::kBarCount, "140408",
                      std::vector<std::string>{num_to_text(queue->getHealingTotal())});
    if (healingNoteWidget != nullptr && queueBarWidget != nullptr) {
        // Read after showRunning has placed the bar, because the note hangs a fixed distance below
        // it.
        healingNoteWidget->setPositionY(queueBarWidget->getPositionY() - kNoteBelowBar);
        healingNoteWidget->setVisible(true);
    }
    updateCostInfo();
    updatePlanButtons(true);
    // Fills in the progress straight away, so the bar does not show old values until the next
    // tick.
    bar_.updateProgress();
}

// The heal buttons depend on the plan's count and on waiting_, so this must be called again after
// either changes. Auto-select is left to the caller, as its state depends on which view is shown.
void NewBuildingHospitalLayer::updatePlanButtons(bool autoSelectBright) {
    // The control that sent a request stays dull until its end.
    const bool sending = waiting_ == Waiting::Heal || waiting_ == Waiting::InstantHeal;
    const bool planned = getPlanCuringCount() > 0 && !sending;
    if (autoSelectButton != nullptr) autoSelectButton->setBright(autoSelectBright);
    if (instantHealButton != nullptr) instantHealButton->setBright(planned);
    if (healButton != nullptr) healButton->setBright(planned);
}

bool NewBuildingHospitalLayer::isSoldiersHealing() const { return TroopQueueBar::isRunning(healingQueue().get()); }

void NewBuildingHospitalLayer::updateProgressBar() { bar_.updateProgress(); }

// ---- Taps.

bool NewBuildingHospitalLayer::onClick(engine::Touch* touch) {
    const std::shared_ptr<HospitalQueue> queue = healingQueue();
    // Without a queue the screen cannot tell whether an order is running, so the tap does nothing.
    if (queue == nullptr) return true;

    // While an order runs every tap belongs to its bar.
    if (bar_.isShown()) {
        bar_.onClick(touch);
        return true;
    }

    if (HealingSelectLayer* chooser = getHealingSelectLayer(); chooser != nullptr && chooser->isVisible()) {
        // A touch outside the chooser closes it and goes no further, so the same tap cannot also
        // press a button or a row behind it.
        if (!chooser->onClick(touch)) hideHealingSelectLayer();
        return false;
    }

    if (autoSelectButton != nullptr && ui_button_is_clicked(autoSelectButton, touch)) {
        // The plan is changed first and the view redrawn after, so the cells and the cost show the
        // new counts.
        autoSelectCuringSoldiers();
        updateViewKeepPlace();
        return true;
    }
    if (instantHealButton != nullptr && ui_button_is_clicked(instantHealButton, touch)) {
        doInstantHeal();
        return true;
    }
    if (healButton != nullptr && ui_button_is_clicked(healButton, touch)) {
        doHeal();
        return true;
    }

    // Bounded by both lists because they are read with the same index.
    for (size_t i = 0; i < soldierItems.size() && i < rowKinds_.size(); ++i) {
        if (rowKinds_[i] == nullptr || !ui_is_clicked(soldierItems[i], touch)) continue;
        engine::Log::info("open soldier id_%d", rowKinds_[i]->getSoldierId());
        showHealingSelectLayer(rowKinds_[i]);
        // The marker is set after the chooser opens and stays until the chooser is hidden or
        // another row is marked.
        highlightSoldierItem(static_cast<int>(i));
        return true;
    }
    return false;
}

// ---- The count chooser.

void NewBuildingHospitalLayer::showHealingSelectLayer(std::shared_ptr<BarrackData> kind) {
    HealingSelectLayer* chooser = getHealingSelectLayer();
    if (chooser == nullptr) {
        chooser = HealingSelectLayer::create();
        if (chooser == nullptr) return;
        // Added as a child once and from then on hidden and shown, so later taps reuse the same
        // chooser.
        addChild(chooser, kChooserZOrder, kChooserTag);
    }
    // The kind and plan are set before the chooser becomes visible, so it does not appear with the
    // previous kind's numbers.
    chooser->setDataAndUpdate(std::move(kind), curingPlan);
    chooser->setVisible(true);
    troop_screen::setBottomMenuVisible(false);
}

// Also works when no chooser exists yet. The bottom menu is brought back here because opening the
// chooser hid it; each way of closing the chooser should go through this method.
void NewBuildingHospitalLayer::hideHealingSelectLayer() {
    if (engine::Node* chooser = getHealingSelectLayer()) chooser->setVisible(false);
    unhighlightAll();
    troop_screen::setBottomMenuVisible(true);
}

void NewBuildingHospitalLayer::refreshHealingSelectLayer() {
    HealingSelectLayer* chooser = getHealingSelectLayer();
    // A hidden chooser is skipped, as it is refreshed by setDataAndUpdate when it next opens.
    if (chooser != nullptr && chooser->isVisible()) chooser->refreshView();
}

void NewBuildingHospitalLayer::highlightSoldierItem(int index) {
    // Clearing the others first keeps at most one row marked, and an index out of range leaves
    // none.
    unhighlightAll();
    if (index >= 0 && static_cast<size_t>(index) < soldierItems.size()) {
        game::ui::show(soldierItems[index], N::kCellMarker);
    }
}

void NewBuildingHospitalLayer::unhighlightAll() {
    for (engine::Widget* row : soldierItems) game::ui::hide(row, N::kCellMarker);
}

// ---- Screen hooks.

void NewBuildingHospitalLayer::onShow() {
    ScrollLayer::onShow();
    engine::Node* chooser = getHealingSelectLayer();
    // Hiding the screen does not hide the chooser, so it can still be open on return, and the
    // bottom menu must then be put away again.
    if (chooser != nullptr && chooser->isVisible()) {
        troop_screen::later([] { troop_screen::setBottomMenuVisible(false); });
    }
}

void NewBuildingHospitalLayer::onHide() {
    ScrollLayer::onHide();
    unhighlightAll();
}

void NewBuildingHospitalLayer::onExit() {
    // Rows are detached and both lists emptied before the base class leaves the scene, so no
    // pointer to a removed row is left for a later tap or redraw.
    for (engine::Widget* row : soldierItems) {
        if (row->getParent() != nullptr) row->removeFromParent();
    }
    soldierItems.clear();
    rowKinds_.clear();
    ScrollLayer::onExit();
}
