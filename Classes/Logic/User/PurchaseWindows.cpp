/*
 * Passes window notices on at once, or queues them until a main scene can show them. Both public
 * entries meet in showOrHold, which either posts or appends to held_. While something is held, a
 * frame hook calls release, which posts from the front as long as the popup layer allows it.
 * Logins prune the same queue, and whichever path empties it also removes the hook and logs the
 * drops.
 */
#include "Logic/User/PurchaseWindows.h"

#include <algorithm>
#include <new>
#include <utility>

#include "Constants/LoadingConstants.h"
#include "Controller/WindowController.h"
#include "Data/GameUser.h"
#include "Logic/Notices.h"
#include "Logic/User/Handler/UserAnswerKeys.h"
#include "base/Log.h"
#include "core/Director.h"
#include "core/NotificationCenter.h"

namespace {

// Empty both without a user object and with a user that has no id yet; onLogin treats the two
// alike.
std::string playerNow() {
    GameUser* user = GameUser::getInstance();
    return user != nullptr ? user->getId() : std::string();
}

}  // namespace

PurchaseWindows* PurchaseWindows::getInstance() {
    return engine::process_instance::once<PurchaseWindows>([] { return new (std::nothrow) PurchaseWindows(); });
}

bool PurchaseWindows::init() {
    engine::NotificationCenter::getInstance().addObserver(
        this, [this](const engine::Notice&) { onLogin(); }, LOADING_USER_LOGIN_OK);
    return true;
}

PurchaseWindows::~PurchaseWindows() {
    tellDropped();
    engine::NotificationCenter::removeAllObserversIfAlive(this);
    if (frameHook_ != 0) engine::Director::getInstance().removeFrameHook(frameHook_);
}

void PurchaseWindows::show(const std::string& name, const engine::ValueMap& object) {
    showOrHold(name, object, false);
}

void PurchaseWindows::showCredit(const engine::ValueMap& answer) { showOrHold(notice::kUiExchangeOk, answer, true); }

void PurchaseWindows::showOrHold(const std::string& name, const engine::ValueMap& object, bool credit) {
    PurchaseWindows* windows = getInstance();
    // Without an instance there is no queue, so the notice is posted at once, whatever the scene's
    // state.
    if (windows != nullptr && windows->mustHold()) {
        windows->hold(Held{name, object, credit, playerNow()});
        return;
    }
    post(name, object, credit);
}

bool PurchaseWindows::canShowNow() {
    const WindowController* windows = WindowController::getInstance();
    return windows != nullptr && windows->isPopupLayerDrawnNow();
}

void PurchaseWindows::post(const std::string& name, const engine::ValueMap& object, bool credit) {
    // Observers get a pointer to this copy, so what they change in it does not reach the sound
    // events, built from the object itself.
    engine::ValueMap posted = object;
    engine::NotificationCenter::getInstance().postNotification(name, &posted);
    if (credit) user_answer::queueEvents("ui_exchange_sound", engine::Value(object));
}

bool PurchaseWindows::mustHold() const { return !held_.empty() || !canShowNow(); }

void PurchaseWindows::hold(Held held) {
    held_.push_back(std::move(held));
    if (held_.size() > kMostHeld) {
        // The new one is already in the queue and can be the one to go: with 32 credits held, a
        // 33rd entry that is an error is itself dropped, while a 33rd credit pushes out the front
        // one.
        const auto dropped = std::find_if(held_.begin(), held_.end(), [](const Held& one) { return !one.credit; });
        held_.erase(dropped != held_.end() ? dropped : held_.begin());
        ++dropped_;
    }
    if (frameHook_ == 0) {
        frameHook_ = engine::Director::getInstance().addFrameHook([](float) {
            if (PurchaseWindows* windows = PurchaseWindows::getInstance()) windows->release();
        });
    }
}

// One at a time: a window's observers may post another, which goes behind
// those still held.
void PurchaseWindows::release() {
    while (!held_.empty() && canShowNow()) {
        // Taken out before it is posted, since observers can come back into show and change held_
        // during the post.
        const Held held = std::move(held_.front());
        held_.pop_front();
        post(held.name, held.object, held.credit);
    }
    unhookWhenIdle();
}

// Held for another player: not this one's to see. Held before any login:
// this player's, so that the next login of another drops it.
void PurchaseWindows::onLogin() {
    const std::string player = playerNow();
    held_.erase(std::remove_if(held_.begin(), held_.end(),
                               [&](const Held& one) { return !one.player.empty() && one.player != player; }),
                held_.end());
    // Those left had this player's id or none, so this changes only the ones without.
    for (Held& one : held_) one.player = player;
    unhookWhenIdle();
}

void PurchaseWindows::unhookWhenIdle() {
    if (!held_.empty()) return;
    // Before the hook check, so that the count is told and reset even when no hook is set.
    tellDropped();
    if (frameHook_ == 0) return;
    engine::Director::getInstance().removeFrameHook(frameHook_);
    frameHook_ = 0;
}

// One line for a whole wait, however long the server pushed.
void PurchaseWindows::tellDropped() {
    if (dropped_ == 0) return;
    engine::Log::info("PurchaseWindows more than %zu windows waited for a main scene: the oldest %zu dropped", kMostHeld,
                      dropped_);
    dropped_ = 0;
}
