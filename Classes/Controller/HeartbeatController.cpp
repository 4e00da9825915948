/*
 * Watches the connection while the main scene is open by asking for a resource sync at intervals
 * and waiting for a sign of life. Each timer tick runs update, which moves from Idle to
 * WaitingForAnswer and, when the answer is overdue, to Expired. A resource update, a heartbeat or
 * a login returns it to Idle from any state.
 */
#include "Controller/HeartbeatController.h"

#include <new>

#include "core/ProcessInstance.h"
#include "Constants/AppConstants.h"
#include "Constants/CommonUtils.h"
#include "Constants/LoadingConstants.h"
#include "Constants/SessionConstants.h"
#include "Plugin/Kivo/VUVIVO.h"
#include "Logic/User/UserManager.h"
#include "Plugin/SFSClient.h"
#include "Plugin/SFSExtensionRequest.h"
#include "core/Clock.h"
#include "core/Director.h"
#include "core/NotificationCenter.h"

namespace {

constexpr const char* kTickKey = "HeartbeatController::update";

engine::Scheduler& scheduler() { return engine::Director::getInstance().getScheduler(); }

}  // namespace

HeartbeatController* HeartbeatController::getInstance() {
    return engine::process_instance::once<HeartbeatController>([] { return new (std::nothrow) HeartbeatController(); });
}

HeartbeatController::HeartbeatController() = default;

HeartbeatController::~HeartbeatController() {
    engine::NotificationCenter::getInstance().removeAllObservers(this);
    // The timer's lambda captures this as well, so it has to be stopped along with the observers.
    scheduler().unschedule(kTickKey, this);
}

bool HeartbeatController::init() {
    engine::NotificationCenter& center = engine::NotificationCenter::getInstance();
    center.addObserver(
        this, [this](const engine::Notice& object) { onAppDidEnterMainScene(object); }, APP_DID_ENTER_MAIN_SCENE);
    center.addObserver(
        this, [this](const engine::Notice& object) { onAppDidExitMainScene(object); }, APP_DID_EXIT_MAIN_SCENE);
    center.addObserver(
        this, [this](const engine::Notice& object) { onHeartbeatUpdated(object); }, UI_RESOURCE_UPDATED);
    center.addObserver(
        this, [this](const engine::Notice& object) { onHeartbeatUpdated(object); }, APP_HEARTBEAT_UPDATED);
    center.addObserver(
        this, [this](const engine::Notice& object) { onUserLogin(object); }, LOADING_USER_LOGIN_OK);
    return true;
}

void HeartbeatController::onAppDidEnterMainScene(const engine::Notice& /*object*/) {
    inMainScene_ = 1;
    // Entering again only renews the same timer.
    scheduler().schedule([this](float dt) { update(dt); }, this, kTickSeconds, false, kTickKey);
}

// The timer keeps running; the next tick outside the scene drops any wait, so it cannot end in a
// network error there.
void HeartbeatController::onAppDidExitMainScene(const engine::Notice& /*object*/) { inMainScene_ = 0; }

void HeartbeatController::onHeartbeatUpdated(const engine::Notice& /*object*/) { clearWait(); }

void HeartbeatController::onUserLogin(const engine::Notice& /*object*/) { clearWait(); }

void HeartbeatController::clearWait() {
    phase_ = Idle;
    syncSentTime_ = 0;
}

void HeartbeatController::update(float /*dt*/) {
    if (inMainScene_ != 1) {
        clearWait();
        return;
    }
    ++tickCount_;
    if (phase_ == Idle) {
        // The count runs on while waiting and is not reset by an answer, so syncs fall on
        // multiples of kSyncEveryTicks: if that were 10, an answer at tick 12 would lead to the
        // next sync at tick 20.
        if (tickCount_ % kSyncEveryTicks != 0) return;
        // State and time are set before the request, so that an answer delivered during the call
        // is not overwritten by the waiting state.
        phase_ = WaitingForAnswer;
        syncSentTime_ = engine::Clock::steadyMillis();
        if (UserManager* users = UserManager::getInstance()) users->doSyncResource();
    } else if (phase_ == WaitingForAnswer) {
        const int64_t now = engine::Clock::steadyMillis();
        if (syncSentTime_ <= 0 || now - syncSentTime_ <= kAnswerLimitMs) return;
        // update has no branch for Expired, so the error is posted once and no new sync is sent
        // until clearWait sets Idle again.
        phase_ = Expired;
        syncSentTime_ = 0;
        if (VUVIVO* vuvivo = VUVIVO::getInstance()) vuvivo->logLoadingEvent(LOADING_STEP_HEARTBEAT_EXPIRED);
        engine::NotificationCenter::getInstance().postNotification(NETWORK_STATUS_ERROR);
    }
}
