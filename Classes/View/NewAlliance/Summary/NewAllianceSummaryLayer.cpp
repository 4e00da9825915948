/*
 * Asks for an alliance's member list and statistics together and draws the table once both are in.
 * updateSummary() raises a pending flag per request and starts one shared wait; the observers set
 * up in init() sort incoming notices by alliance and lower the flags. When the second flag drops,
 * onAnswer() ends the wait and hands the id to the table, which reads the stored data itself. The
 * handler given to setOnEnd() is where the flags and the dimmer are reset.
 */
#include <new>

#include "Logic/Notices.h"
#include "View/NewAlliance/Summary/NewAllianceSummaryLayer.h"

#include "Constants/ResponseConstants.h"
#include "Constants/ValueMapUtils.h"
#include "Constants/ui/widget_util.h"
#include "Logic/Alliance/AllianceManager.h"
#include "Logic/ErrorAnswer.h"
#include "View/NewAlliance/Summary/NewAllianceSummaryTableViewLayer.h"
#include "View/NewAlliance/NewAllianceFrame.h"
#include "2d/ColorLayer.h"
#include "2d/Sprite.h"
#include "View/ScreenParts.h"
#include "base/RefCounted.h"
#include "core/NotificationCenter.h"

NewAllianceSummaryLayer* NewAllianceSummaryLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) NewAllianceSummaryLayer());
}

// The observers capture this, so they must be gone before the page is.
NewAllianceSummaryLayer::~NewAllianceSummaryLayer() { engine::NotificationCenter::removeAllObserversIfAlive(this); }

bool NewAllianceSummaryLayer::init() {
    if (!TouchChainMiddleLayer::init()) return false;
    addUIMenu("135014");
    alliance_frame::add(this, background, visibleSize);
    if (dimmer == nullptr) {
        // The mask leaves the menu strip uncovered: a page 1136 high with a menu of 100 gets a
        // mask of 1036.
        dimmer = screen_parts::addMask(
            this, engine::Size(visibleSize.width, visibleSize.height - getUIResourceMenuHeight()), kDimmerZOrder);
    }
    if (dimmer != nullptr) {
        dimmer->setVisible(false);
        dimmer->setLocalZOrder(kDimmerZOrder);
    }
    engine::NotificationCenter& centre = engine::NotificationCenter::getInstance();
    centre.addObserver(
        this, [this](const engine::Notice& object) { onMemberListUpdated(object); }, AllianceManager::kMemberListOk);
    centre.addObserver(
        this, [this](const engine::Notice& object) { onStatisticsUpdated(object); },
        notice::kUiGetAllianceStatisticsOk);
    // Another screen may ask for the same lists: only the refusal of a request
    // this page still waits for, naming no other alliance, is this page's.
    for (const char* refusal : {LOGIC_ERROR_MESSAGE, USER_DATA_ERROR}) {
        centre.addObserver(
            this, [this](const engine::Notice& object) { onRefused(object); }, refusal);
    }
    // The lists' own refusal notices name no request: they count when they
    // name the alliance shown.
    centre.addObserver(
        this,
        [this](const engine::Notice& object) {
            // A refusal of a list that has already arrived is ignored, as its flag is down.
            if (membersPending && isForShownAlliance(object)) wait_.refused();
        },
        notice::kUiGetAllianceMemberListError);
    centre.addObserver(
        this,
        [this](const engine::Notice& object) {
            if (statisticsPending && isForShownAlliance(object)) wait_.refused();
        },
        notice::kUiGetAllianceStatisticsError);
    // Clears both flags together, so a late answer or refusal finds nothing pending.
    wait_.setOnEnd([this](RequestWait::End) {
        membersPending = false;
        statisticsPending = false;
        if (dimmer != nullptr) dimmer->setVisible(false);
    });
    return true;
}

bool NewAllianceSummaryLayer::onClick(engine::Touch* /*touch*/) { return false; }

bool NewAllianceSummaryLayer::isSelfRequesting() { return wait_.isWaiting(); }

void NewAllianceSummaryLayer::updateSummary(std::string id) {
    allianceId = std::move(id);
    // A new opening asks again: the wait for the earlier one is given up.
    wait_.cancel();
    // Set after cancel(), because the end handler lowers these flags and hides the dimmer; raised
    // earlier, they could be lost.
    membersPending = true;
    statisticsPending = true;
    if (dimmer != nullptr) dimmer->setVisible(true);
    // The requests read allianceId when they are sent, so it has to be stored before the wait
    // starts.
    wait_.start(this, [this] {
        if (AllianceManager* manager = AllianceManager::getInstance()) {
            manager->doGetAllianceMemberList(allianceId);
            manager->doGetAllianceStatistics(allianceId);
        }
    });
}

namespace {

// The alliance an answer or a refusal names, when it names one.
bool namedAlliance(const engine::Notice& object, std::string& named) {
    const auto* answer = object.map();
    // An answer without a map or without the id key leaves named untouched and returns false,
    // which callers can tell apart from an empty id.
    if (answer == nullptr || !valuemap_contains_key(*answer, "alliance_id")) return false;
    named = try_get_string_value(*answer, "alliance_id", "");
    return true;
}

}  // namespace

bool NewAllianceSummaryLayer::isForShownAlliance(const engine::Notice& object) const {
    std::string named;
    // A notice that names no alliance does not count here, whereas onRefused() lets such a refusal
    // through.
    return namedAlliance(object, named) && named == allianceId;
}

void NewAllianceSummaryLayer::onRefused(const engine::Notice& object) {
    if (!wait_.isWaiting()) return;
    // The wait's own send's refusal only (refused() leaves it standing for a
    // list another screen asked for).
    const bool pendingRequest = (membersPending && error_answer::answers(object, "gaml")) ||
                                (statisticsPending && error_answer::answers(object, "gas"));
    // Each refusal is paired with its own flag: once the members are in, a refused "gaml" is
    // ignored while a refused "gas" still ends the wait.
    if (!pendingRequest) return;
    // A refusal that names another alliance is another page's.
    std::string named;
    if (namedAlliance(object, named) && named != allianceId) return;
    wait_.refused();
}

void NewAllianceSummaryLayer::onMemberListUpdated(const engine::Notice& object) {
    if (isForShownAlliance(object)) onAnswer(true);
}

void NewAllianceSummaryLayer::onStatisticsUpdated(const engine::Notice& object) {
    if (isForShownAlliance(object)) onAnswer(false);
}

// The two answers may come in either order. If the statistics come first, their flag drops and the
// method returns; the member list then drops the last flag and draws the table. A repeated answer
// stops at the pending check.
void NewAllianceSummaryLayer::onAnswer(bool members) {
    bool& pending = members ? membersPending : statisticsPending;
    if (!wait_.isWaiting() || !pending) return;
    pending = false;
    if (membersPending || statisticsPending) return;
    wait_.answered();
    initTableViewLayer();
    if (table != nullptr) table->updateSummary(allianceId);
}

// The table is created on the first complete answer and reused by later ones, but it is shown
// again each time.
void NewAllianceSummaryLayer::initTableViewLayer() {
    if (table == nullptr) {
        table = NewAllianceSummaryTableViewLayer::create();
        if (table == nullptr) return;
        screen_parts::addList(this, table,
                              engine::Size(visibleSize.width, visibleSize.height - getUIResourceMenuHeight()));
    }
    screen_parts::showList(table, true);
}
