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
            if (wait_.isWaiting() && wait_.isOwnAnswer()) wait_.answered();
        },
        notice::kUiTickTaskListUpdated);
    // A new session: a list still past goes at once.
    centre.addObserver(
        this,
        [this](const engine::Notice&) {
            pace_.reset();
            ahead_ = false;
        },
        LOADING_USER_LOGIN_OK);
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

bool DailyListRequests::due() {
    note();
    return !ahead_ && !wait_.isWaiting() && pace_.due(engine::Clock::steadyMillis());
}

bool DailyListRequests::askWhenDue() {
    if (!due()) return false;
    send(nullptr);
    return wait_.isWaiting();
}

bool DailyListRequests::ask(engine::Node* spinnerHost) {
    if (wait_.isWaiting()) {
        // The request another screen sent first: its answer is this one's.
        if (spinnerHost != nullptr) wait_.moveSpinner(spinnerHost);
        return true;
    }
    note();
    if (!ahead_ && !pace_.due(engine::Clock::steadyMillis())) return false;
    send(spinnerHost);
    return wait_.isWaiting();
}

void DailyListRequests::send(engine::Node* spinnerHost) {
    // Only a request for a time past counts on the pace.
    if (!ahead_) pace_.sent(engine::Clock::steadyMillis());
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
