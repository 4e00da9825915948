#include "View/Task/DailyListRequests.h"

#include <algorithm>
#include <new>

#include "Constants/LoadingConstants.h"
#include "Constants/ResponseConstants.h"
#include "Data/GameUser.h"
#include "Data/Quest/QuestDataManager.h"
#include "Logic/Notices.h"
#include "Logic/User/UserManager.h"
#include "base/SaturatingMath.h"
#include "core/Clock.h"
#include "core/NotificationCenter.h"
#include "core/ProcessInstance.h"

namespace {

int64_t refreshTime() {
    const QuestDataManager* store = QuestDataManager::getInstance();
    return store != nullptr ? store->getRefreshTime() : 0;
}

}  // namespace

DailyListRequests* DailyListRequests::getInstance() {
    return engine::process_instance::once<DailyListRequests>(
        [] { return new (std::nothrow) DailyListRequests(); });
}

DailyListRequests::DailyListRequests() = default;

DailyListRequests::~DailyListRequests() { engine::NotificationCenter::removeAllObserversIfAlive(this); }

void DailyListRequests::init() {
    wait_.endOn({}, {LOGIC_ERROR_MESSAGE, USER_DATA_ERROR});
    auto& centre = engine::NotificationCenter::getInstance();
    // Every answer that fills the lists tells where their time stands, also
    // while no screen steps. Only the answer of the awaited request ends the
    // wait: the lists another answer brings (a start, a claim, a request sent
    // before) leave it standing.
    centre.addObserver(
        this,
        [this](const engine::Notice&) {
            note();
            lost_ = false;
            if (wait_.isWaiting() && wait_.isOwnAnswer()) wait_.answered();
        },
        notice::kUiTickTaskListUpdated);
    // A new session asks once at its first step, on the pace as it stands.
    centre.addObserver(
        this, [this](const engine::Notice&) { login_ = true; }, LOADING_USER_LOGIN_OK);
    // A request that went without its answer (none sent leaves it as it was).
    wait_.setOnEnd([this](RequestWait::End end) {
        if (end != RequestWait::End::NotSent) lost_ = RequestWait::lost(end);
    });
}

void DailyListRequests::note() {
    const int64_t steady = engine::Clock::steadyMillis();
    const int64_t refresh = refreshTime();
    const int64_t now = GameUser::correctedNow();
    const bool ahead = refresh >= now;
    if (ahead) {
        if (!ahead_) aheadSince_ = steady;
        aheadUntil_ = engine::saturatingAdd(steady, engine::saturatingSub(refresh, now));
    }
    // Ahead for a minute, seen now or at its passing: the pace starts again.
    if ((ahead || ahead_) && std::min(aheadUntil_, steady) - aheadSince_ >= kSettledMs) pace_.reset();
    ahead_ = ahead;
}

bool DailyListRequests::loginAsks() {
    // Nothing for it to ask: the lists lie ahead and none was lost, or one waits.
    if (login_ && (wait_.isWaiting() || (ahead_ && !lost_))) login_ = false;
    return login_;
}

bool DailyListRequests::due() {
    note();
    if (wait_.isWaiting()) return false;
    return loginAsks() || (!ahead_ && pace_.due(engine::Clock::steadyMillis()));
}

bool DailyListRequests::askWhenDue() {
    if (!due()) return false;
    send(nullptr);
    return wait_.isWaiting();
}

bool DailyListRequests::ask(engine::Node* spinnerHost) {
    note();
    const bool login = loginAsks();
    if (wait_.isWaiting()) {
        // The request another screen sent first: its answer is this one's.
        if (spinnerHost != nullptr) wait_.moveSpinner(spinnerHost);
        return true;
    }
    if (!login && !ahead_ && !pace_.due(engine::Clock::steadyMillis())) return false;
    send(spinnerHost);
    return wait_.isWaiting();
}

void DailyListRequests::send(engine::Node* spinnerHost) {
    // Only a request for a time past counts on the pace, the login's too.
    if (!ahead_) pace_.sent(engine::Clock::steadyMillis());
    login_ = false;
    wait_.start(spinnerHost, [] {
        if (UserManager* user = UserManager::getInstance()) user->doGetDailyQuestList();
    });
}

bool DailyListRequests::waitsOn(const engine::Node* host) const {
    return host != nullptr && wait_.isWaiting() && wait_.spinnerHost() == host;
}

engine::Sprite* DailyListRequests::spinnerOn(const engine::Node* host) const {
    return waitsOn(host) ? wait_.getSpinner() : nullptr;
}
