/*
 * Supervises the game connection by turning network, login and app notifications into two kinds of
 * episode: a retry, and a reconnect that takes over from it. Reports are counted with a minimum
 * spacing, and a repeating tick ends an episode that has run too long even when no further report
 * comes. An expired retry becomes a reconnect; an expired reconnect sets state_ to Expired and
 * resets the client. A successful login ends either kind. Decisions are made inside locked(),
 * while posts and logins follow after it has returned.
 */
#include "Controller/NetworkController.h"

#include <mutex>
#include <new>
#include <utility>
#include <vector>

#include "Constants/ObserverTable.h"
#include "core/ProcessInstance.h"
#include "Constants/AppConstants.h"
#include "Constants/CommonUtils.h"
#include "Constants/GuardedStep.h"
#include "Constants/LoadingConstants.h"
#include "Constants/NetworkConstants.h"
#include "Constants/SessionConstants.h"
#include "Data/GameUser.h"
#include "Data/LocalDataManager.h"
#include "Logic/Account/AccountManager.h"
#include "Plugin/Kivo/VUVIVO.h"
#include "Plugin/MTNotificationQueue.h"
#include "Plugin/SFSClient.h"
#include "View/MainScene.h"
#include "View/UIManager.h"
#include "base/Log.h"
#include "core/Clock.h"
#include "core/Director.h"
#include "core/NotificationCenter.h"

namespace {

// The game's main scene, once it has been set up.
bool mainSceneInited() {
    const MainScene* scene = mainScene();
    return scene != nullptr && scene->isInited();
}

constexpr const char* kOwner = "NetworkController";
constexpr const char* kTickKey = "NetworkController::update";

engine::Scheduler& scheduler() { return engine::Director::getInstance().getScheduler(); }

void post(const char* name) { engine::NotificationCenter::getInstance().postNotification(name); }

// A report is counted when it is the first of its episode (no start time yet)
// or lies more than the spacing after both the first and the last counted one.
bool isCounted(int64_t now, int64_t start, int64_t last, int64_t spacing) {
    // With a spacing of 5000, start 1000 and last 7000, a report at 12000 is dropped and one at
    // 12001 counts. Bursts of reports therefore use up one count, not many.
    return start == 0 || (now > start + spacing && now > last + spacing);
}

// An episode ends once it has run for the limit or counted more reports than allowed.
bool isEpisodeOver(int64_t now, int64_t start, int count, int countLimit) {
    // The time limit is inclusive, the count limit is not: with a limit of 3, the third counted
    // report still goes on and the fourth ends the episode. It needs a start that has been set,
    // since 0 would measure the clock's own value against the limit.
    return now >= start + NetworkController::kEpisodeLimitMs || count > countLimit;
}

}  // namespace

NetworkController* NetworkController::getInstance() {
    return engine::process_instance::once<NetworkController>([] { return new (std::nothrow) NetworkController(); });
}

NetworkController::NetworkController() = default;

NetworkController::~NetworkController() {
    // Both the observers and the tick call back into this object, so both are removed here.
    engine::NotificationCenter::getInstance().removeAllObservers(this);
    scheduler().unschedule(kTickKey, this);
}

bool NetworkController::init() {
    using Handler = void (NetworkController::*)(const engine::Notice&);
    const std::pair<const char*, Handler> observers[] = {
        {APP_DID_ENTER_MAIN_SCENE, &NetworkController::onAppDidEnterMainScene},
        {APP_DID_EXIT_MAIN_SCENE, &NetworkController::onAppDidExitMainScene},
        {APP_WILL_ENTER_BACKGROUND, &NetworkController::onAppWillEnterBackground},
        {APP_DID_ENTER_FOREGROUND, &NetworkController::onAppDidEnterForeground},
        {NETWORK_SFS_CONNECTION_ERROR, &NetworkController::onSFSConnectionError},
        {NETWORK_SFS_CONNECTION_LOST, &NetworkController::onSFSConnectionLost},
        {NETWORK_SFS_CONNECTION_RETRY, &NetworkController::onSFSConnectionRetry},
        {NETWORK_SFS_CONNECTION_RESUME, &NetworkController::onSFSConnectionResume},
        {NETWORK_STATUS_ERROR, &NetworkController::onNetworkStatusError},
        {LOADING_USER_LOGIN_OK, &NetworkController::onUserLogin},
        {LOADING_USER_LOGIN_ERROR, &NetworkController::onUserLoginRefused},
    };
    observe_table(this, observers);
    return true;
}

template <typename Fn>
void NetworkController::locked(Fn&& fn) {
    // Callers read the locals that fn sets as soon as this returns, so fn has to run in place and
    // not be queued. Some callers also enter locked() again from inside fn, so the lock must admit
    // its own holder.
    run_locked(kOwner, mutex_, fn);
}

// Main scene and background.

void NetworkController::onAppDidEnterMainScene(const engine::Notice& /*object*/) { state_ = InMainScene; }

void NetworkController::onAppDidExitMainScene(const engine::Notice& /*object*/) { state_ = OutsideMainScene; }

void NetworkController::onAppWillEnterBackground(const engine::Notice& /*object*/) {
    locked([&] { state_ = InBackground; });
}

void NetworkController::onAppDidEnterForeground(const engine::Notice& /*object*/) {
    if (state_ != InBackground) return;
    // The app may have gone to the background before the main scene was set up. The state then
    // stays InBackground until entering the main scene or a login changes it.
    if (!mainSceneInited()) return;
    // Failures queued earlier are dropped before the state changes, because once it is InMainScene
    // the handlers would take them for new ones.
    removeNetworkNotifications();
    locked([&] { state_ = InMainScene; });
    // With the state set and both episodes cleared, the report below counts as the first of a new
    // episode, so a login starts at once whatever the spacing.
    clearAutoReconnectStatus();
    clearAutoRetryStatus();
    onNetworkStatusError(nullptr);
}

// Connection failures.

void NetworkController::onSFSConnectionError(const engine::Notice& object) { onConnectionFailure(object); }

void NetworkController::onSFSConnectionLost(const engine::Notice& object) { onConnectionFailure(object); }

void NetworkController::onConnectionFailure(const engine::Notice& object) {
    if (state_ != InMainScene) return;
    bool episode = false;
    locked([&] { episode = autoReconnecting_ || autoRetrying_; });
    // A failure opens a reconnect only when no episode is running and no user is logged in. A
    // running episode is left to its own reports and tick.
    if (!episode && !hasUser()) onNetworkStatusError(object);
}

// Auto retry.

void NetworkController::onSFSConnectionRetry(const engine::Notice& /*object*/) {
    if (state_ != InMainScene) return;
    bool reconnecting = false;
    locked([&] {
        reconnecting = autoReconnecting_;
        // Old counters are cleared only when a new episode begins; later reports must keep them,
        // or the limits would never be reached. A running reconnect is never turned back into a
        // retry.
        if (!reconnecting && !autoRetrying_) {
            clearAutoRetryStatus();
            autoRetrying_ = true;
        }
    });
    if (reconnecting) return;

    const int64_t now = engine::Clock::steadyMillis();
    bool counted = false;
    bool exceeded = false;
    locked([&] {
        if (!isCounted(now, retryStartTime_, retryLastTime_, kRetrySpacingMs)) return;
        counted = true;
        // The first counted report sets the start time and the tick together, so an episode that
        // is being timed also has something to end it. That report leaves start and last equal and
        // the count at 1.
        if (retryStartTime_ == 0) {
            retryStartTime_ = now;
            scheduleTick();
        }
        retryLastTime_ = now;
        ++retryCount_;
        exceeded = isEpisodeOver(now, retryStartTime_, retryCount_, kRetryCountLimit);
    });
    // A report inside the spacing ends here, with no post and no loading event.
    if (!counted) return;
    if (exceeded) {
        doRetryExpired();
        return;
    }
    post(APP_WILL_AUTO_RETRY);
    logLoadingEvent(LOADING_STEP_LOGIN_REQUEST);
}

void NetworkController::onSFSConnectionResume(const engine::Notice& /*object*/) {
    if (state_ != InMainScene) return;
    bool relogin = false;
    locked([&] {
        // retryResumed_ allows one login per retry episode: a second resume is ignored until
        // clearAutoRetryStatus() resets it. During a reconnect the login comes from
        // onNetworkStatusError() instead.
        if (autoReconnecting_ || retryResumed_) return;
        retryResumed_ = true;
        relogin = true;
    });
    if (relogin) doLogin();
}

void NetworkController::doRetryExpired() {
    // Cleared before the post, so observers already see isAutoRetrying() as false, and the
    // reconnect below starts with its own time and count.
    clearAutoReconnectStatus();
    clearAutoRetryStatus();
    // The screens that show the retry end it here; the reconnect follows.
    post(APP_AUTO_RETRY_EXPIRED);
    onNetworkStatusError(nullptr);
}

// Auto reconnect.

void NetworkController::onNetworkStatusError(const engine::Notice& /*object*/) {
    if (state_ != InMainScene) return;
    locked([&] {
        // A reconnect replaces a running retry, whose counters are wiped here. Further reports of
        // the same reconnect skip this step and keep adding to its count.
        if (!autoReconnecting_) {
            clearAutoReconnectStatus();
            clearAutoRetryStatus();
            autoReconnecting_ = true;
        }
    });

    const int64_t now = engine::Clock::steadyMillis();
    bool counted = false;
    bool exceeded = false;
    locked([&] {
        if (!isCounted(now, reconnectStartTime_, reconnectLastTime_, kReconnectSpacingMs)) return;
        counted = true;
        if (reconnectStartTime_ == 0) {
            reconnectStartTime_ = now;
            scheduleTick();
        }
        reconnectLastTime_ = now;
        ++reconnectCount_;
        exceeded = isEpisodeOver(now, reconnectStartTime_, reconnectCount_, kReconnectCountLimit);
    });
    if (!counted) return;
    // The report that goes over the limit ends the episode and makes no further login attempt.
    if (exceeded) {
        doNetworkExpired();
        return;
    }
    post(APP_WILL_AUTO_RECONNECT);
    doLogin();
}

// Supervision tick.

void NetworkController::update(float /*dt*/) {
    // Leaving the main scene or going to the background does not stop an episode at once. The next
    // tick notices it, and doReset() removes the tick as well.
    if (state_ != InMainScene) {
        doReset();
        return;
    }
    const int64_t now = engine::Clock::steadyMillis();
    bool reconnectExpired = false;
    bool retryExpired = false;
    locked([&] {
        // These are the same limits as in the report handlers, checked here for the case where
        // reports have stopped coming. Usually only the time limit can trip, since the count does
        // not change between reports.
        if (autoReconnecting_) {
            reconnectExpired = isEpisodeOver(now, reconnectStartTime_, reconnectCount_, kReconnectCountLimit);
        } else if (autoRetrying_) {
            retryExpired = isEpisodeOver(now, retryStartTime_, retryCount_, kRetryCountLimit);
        }
    });
    if (reconnectExpired) {
        // This path removes the tick, while doRetryExpired() goes on to a reconnect that needs it.
        doNetworkExpired();
    } else if (retryExpired) {
        doRetryExpired();
    }
}

// Re-login and login.

void NetworkController::doLogin() {
    SFSClient::getInstance()->checkHostAndSocket();
    if (hasUser()) {
        // Still logged in: only the player state is loaded again.
        AccountManager::getInstance()->doReload();
        return;
    }
    // The old session is closed before a new login is started.
    SFSClient::getInstance()->logoutAndDisconnect();
    // The new login must not ask the player for the pin again.
    LocalDataManager::getInstance()->setUserTempPincode(GameUser::getInstance()->getPinCode());
    AccountManager::getInstance()->doLogin();
}

void NetworkController::onUserLogin(const engine::Notice& /*object*/) {
    // Failures still queued from before the login would otherwise be handled after it and could
    // open a new episode on a working connection.
    removeNetworkNotifications();
    bool reconnecting = false;
    bool retrying = false;
    locked([&] {
        // Set from any state, so a login also leads out of Expired.
        state_ = InMainScene;
        reconnecting = autoReconnecting_;
        retrying = autoRetrying_;
    });
    // The flags were copied under the lock, and the posts come before doReset(), so observers of
    // these two events still see the episode as running.
    if (reconnecting) post(APP_DID_AUTO_RECONNECT);
    if (retrying) post(APP_DID_AUTO_RETRY);
    doReset();
    logLoadingEvent(LOADING_STEP_LOGIN_FINISH);
}

void NetworkController::onUserLoginRefused(const engine::Notice& /*object*/) {
    if (state_ != InMainScene) return;
    // A reload would ask the refused session for the state it could not give.
    engine::Log::info("NetworkController login answer refused: the session is dropped");
    // The session has to go first, because onConnectionFailure() does nothing while a user is
    // still present.
    SFSClient::getInstance()->logoutAndDisconnect();
    // As a lost connection without a user: an episode under way goes on, else one starts.
    onConnectionFailure(nullptr);
}

// Internal operations.

void NetworkController::clearAutoReconnectStatus() {
    locked([&] {
        // These four values belong together. A start time of 0 means that nothing has been
        // counted, so a leftover one would make the next episode's first report subject to the old
        // spacing.
        autoReconnecting_ = false;
        reconnectStartTime_ = 0;
        reconnectLastTime_ = 0;
        reconnectCount_ = 0;
    });
}

void NetworkController::clearAutoRetryStatus() {
    locked([&] {
        autoRetrying_ = false;
        // Reset with the rest, or the next retry episode could not log in on resume.
        retryResumed_ = false;
        retryStartTime_ = 0;
        retryLastTime_ = 0;
        retryCount_ = 0;
    });
}

void NetworkController::doReset() {
    clearAutoReconnectStatus();
    clearAutoRetryStatus();
    // Both episodes are over at this point, so there is nothing left for the tick to watch.
    scheduler().unschedule(kTickKey, this);
}

void NetworkController::doNetworkExpired() {
    // Set first: the failure handlers act only in InMainScene, so nothing that follows, including
    // observers of the post, can start another episode through them. A login, or a return from the
    // background with the main scene set up, makes them active again.
    locked([&] { state_ = Expired; });
    doReset();
    SFSClient::getInstance()->reset();
    post(APP_AUTO_RECONNECT_EXPIRED);
}

void NetworkController::removeNetworkNotifications() {
    MTNotificationQueue* queue = MTNotificationQueue::getInstance();
    if (queue == nullptr) return;
    queue->removeNotifications({SFS_CONNECTION_ERROR, SFS_CONNECTION_LOST, SFS_NETWORK_INVALID,
                                NETWORK_SFS_CONNECTION_OK, NETWORK_SFS_CONNECTION_ERROR, NETWORK_SFS_CONNECTION_LOST,
                                NETWORK_SFS_CONNECTION_RETRY, NETWORK_SFS_CONNECTION_RESUME, NETWORK_STATUS_ERROR});
}

void NetworkController::scheduleTick() {
    // The key and target are the ones that doReset(), the destructor and isTickScheduled() use to
    // find this entry.
    scheduler().schedule([this](float dt) { update(dt); }, this, kTickSeconds, false, kTickKey);
}

bool NetworkController::hasUser() const { return SFSClient::getInstance()->hasUser(); }

void NetworkController::logLoadingEvent(const std::string& step) const {
    if (VUVIVO* vuvivo = VUVIVO::getInstance()) vuvivo->logLoadingEvent(step);
}

// Read-outs.

bool NetworkController::isAutoReconnecting() {
    // The value is copied out under the lock and may be out of date once returned. Taking the lock
    // is also why this read-out and the three after it are not const.
    bool value = false;
    locked([&] { value = autoReconnecting_; });
    return value;
}

bool NetworkController::isAutoRetrying() {
    bool value = false;
    locked([&] { value = autoRetrying_; });
    return value;
}

int NetworkController::getRetryCount() {
    int value = 0;
    locked([&] { value = retryCount_; });
    return value;
}

int NetworkController::getReconnectCount() {
    int value = 0;
    locked([&] { value = reconnectCount_; });
    return value;
}

// Asks the scheduler itself, so there is no separate flag to keep in step with it.
bool NetworkController::isTickScheduled() const { return scheduler().isScheduled(kTickKey, this); }
