/*
 * Runs the chest of the timed online prize, with its state in the shared record from
 * side::onlinePrize(): status 0 is counting down, status 1 makes the chest shake. Every tenth
 * frame updateGift refreshes the countdown; once the end time has passed it reports the completion
 * through completionWait_ and darkens the chest until an answer, a refusal or a timeout. A granted
 * claim plays the opening and then takes over the next countdown; a failed claim takes the stored
 * record at once. Handlers take the record from the store before redrawing, since the drawing
 * methods read only the shared record.
 */
#include "View/Menu/Side/OnlinePrizeGiftWidget.h"

#include <memory>
#include <new>
#include <string>

#include "2d/SkeletonNode.h"
#include "Constants/CommonUtils.h"
#include "Constants/ResponseConstants.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "Controller/AccountController.h"
#include "Controller/LogController.h"
#include "Logic/User/Handler/UserAnswerKeys.h"
#include "View/Menu/Side/HudSideWidgets.h"
#include "View/Menu/Side/SideSources.h"
#include "base/Log.h"
#include "base/RefCounted.h"
#include "core/Color.h"
#include "core/NotificationCenter.h"
#include "ui/Text.h"
#include "ui/Widget.h"

namespace {
// The chest wears this from the report of an expiry until the wait ends; 128 of 255 is about half
// brightness, and the plain tint below restores the full colour.
const engine::Color3B kWaitingTint(128, 128, 128);
const engine::Color3B kPlainTint(255, 255, 255);
}  // namespace

OnlinePrizeGiftWidget* OnlinePrizeGiftWidget::create() {
    return engine::initAutoreleased(new (std::nothrow) OnlinePrizeGiftWidget());
}

OnlinePrizeGiftWidget::~OnlinePrizeGiftWidget() {
    // At shutdown the notification centre can go first; it must not be asked for after that.
    if (engine::NotificationCenter::isInstanceGone()) return;
    engine::NotificationCenter& centre = engine::NotificationCenter::getInstance();
    for (const char* name :
         {kOnlinePrizeCompleted, kOnlinePrizeRewardOk, kOnlinePrizeRewardError, USER_DATA_ERROR, LOGIC_ERROR_MESSAGE})
        centre.removeObserver(this, name);
}

bool OnlinePrizeGiftWidget::init() {
    if (!UIWidget::init()) return false;
    // Fills the three part pointers, so it has to come before updateGiftArmature, which returns
    // without effect on a null chest.
    side::buildGiftIcon(this, kLayout, kAnimation, rootWidget_, countdownPanel_, giftArmature_);
    updateGiftArmature(false);
    side::installPrizeCompleteAnswer();
    engine::NotificationCenter& centre = engine::NotificationCenter::getInstance();
    centre.addObserver(
        this, [this](const engine::Notice& o) { onGiftStatusUpdated(o); }, kOnlinePrizeCompleted);
    centre.addObserver(
        this, [this](const engine::Notice& o) { onGiftRewardUpdated(o); }, kOnlinePrizeRewardOk);
    centre.addObserver(
        this, [this](const engine::Notice& o) { onGiftRewardError(o); }, kOnlinePrizeRewardError);
    // A refusal of the completion is the error notice of "opc".
    completionWait_.endOn({}, {USER_DATA_ERROR, LOGIC_ERROR_MESSAGE});
    completionWait_.setOnEnd([this](RequestWait::End end) {
        // An answer needs nothing here, as onGiftStatusUpdated removes the tint and picks the
        // movement itself after ending the wait.
        if (end == RequestWait::End::Answered) return;
        if (end == RequestWait::End::Refused) engine::Log::info("online prize completion refused");
        if (end == RequestWait::End::TimedOut) {
            engine::Log::info("online prize completion: no answer within %lld ms",
                              static_cast<long long>(RequestWait::kTimeoutMs));
        }
        // After a refusal or a timeout the chest gets its colour back and the movement that fits
        // the record as it stands.
        endWaiting();
        updateGiftArmature(false);
    });
    scheduleUpdate();
    return true;
}

void OnlinePrizeGiftWidget::update(float) {
    if (side::tenthFrame(frameCounter_)) updateGift();
}

void OnlinePrizeGiftWidget::initGiftCountdown() {
    if (countdownPanel_ == nullptr) return;
    const std::shared_ptr<const side::OnlinePrize> prize = side::onlinePrize();
    // The panel belongs to the countdown alone: it is hidden without a record and for any status
    // but 0.
    countdownPanel_->setVisible(prize && prize->status == 0);
}

void OnlinePrizeGiftWidget::updateGift() {
    const std::shared_ptr<const side::OnlinePrize> prize = side::onlinePrize();
    if (!prize) return;
    initGiftCountdown();
    if (countdownPanel_ == nullptr || !countdownPanel_->isVisible()) return;
    if (prize->status != 0) return;
    // The end time itself still counts as running: with an end at 5000, the label is refreshed at
    // 5000 and the expiry is handled from 5001 on.
    if (prize->endTime >= side::serverNowMs()) {
        if (engine::Text* label = ui_get_child_text(countdownPanel_, "Label_12")) {
            label->setVisible(true);
            const std::string text = getTimestampDeviationString(prize->endTime, true);
            if (label->getString() != text) label->setString(text);
        }
        return;
    }
    countdownPanel_->setVisible(false);
    side::markPrizeDue();
    // Once per expiry: a record that comes back with the same end time is not
    // reported again.
    if (reported_ && reportedEndTime_ == prize->endTime) return;
    // The flag tells "nothing reported yet" apart from a real end time. After a report for 5000, a
    // record ending at 5000 stops at the test above, while one ending at 9000 is reported again.
    reported_ = true;
    reportedEndTime_ = prize->endTime;
    if (giftArmature_ != nullptr) giftArmature_->setColor(kWaitingTint);
    // The request is sent through the wait, so that a missing answer also comes to an end and the
    // tint does not stay on.
    completionWait_.start(nullptr, [] { side::sendPrizeComplete(); });
}

// Fits the chest to the record: hidden without one, otherwise closed for status 0 and shaking for
// status 1; any other status leaves the current movement running. With playClosing the lid is
// first seen to close, which is used after a claim; otherwise the chest goes straight to "closed".
void OnlinePrizeGiftWidget::updateGiftArmature(bool playClosing) {
    if (giftArmature_ == nullptr) return;
    const std::shared_ptr<const side::OnlinePrize> prize = side::onlinePrize();
    giftArmature_->setVisible(static_cast<bool>(prize));
    if (!prize) return;
    engine::SkeletonAnimator* animator = giftArmature_->getAnimator();
    if (animator == nullptr) return;
    if (prize->status == 0) {
        if (playClosing) {
            animator->playWithNames({"close", "closed"}, -1, false);
        } else {
            animator->play("closed", -1, 1);
        }
    } else if (prize->status == 1) {
        animator->play("shake", -1, 1);
    }
}

// Removes only the tint; the wait itself is ended by its own outcome or by answered().
void OnlinePrizeGiftWidget::endWaiting() {
    if (giftArmature_ != nullptr) giftArmature_->setColor(kPlainTint);
}

// The record is taken over first so that the chest is drawn from the new status, and the wait is
// ended so that no timeout follows an answer already received.
void OnlinePrizeGiftWidget::onGiftStatusUpdated(const engine::Notice&) {
    side::takePrizeFromStore();
    completionWait_.answered();
    endWaiting();
    updateGiftArmature(false);
}

// The new record is left in the store until the opening has played, so the chest does not switch
// to the next countdown half-way through.
void OnlinePrizeGiftWidget::onGiftRewardUpdated(const engine::Notice&) {
    if (giftArmature_ == nullptr) return;
    engine::SkeletonAnimator* animator = giftArmature_->getAnimator();
    if (animator == nullptr) return;
    animator->playWithNames({"open", "opened"}, -1, false);
    animator->setMovementEventCallback(
        [this](engine::SkeletonNode*, engine::MovementEventType type, const std::string& movement) {
            // The callback hears of every movement. The end of "open" is passed over, and so are
            // "close" and "closed", which updateGiftArmature(true) starts from in here, so the
            // record is taken once for each opening.
            if (type != engine::MovementEventType::Complete || movement != "opened") return;
            // The claim's answer stored the next countdown.
            side::takePrizeFromStore();
            updateGift();
            updateGiftArmature(true);
        });
}

// No opening is played for a failed claim, so the record can be taken over at once.
void OnlinePrizeGiftWidget::onGiftRewardError(const engine::Notice&) {
    side::takePrizeFromStore();
    updateGift();
    updateGiftArmature(true);
}

bool OnlinePrizeGiftWidget::onClick(engine::Touch* touch) {
    if (!side::animationHit(giftArmature_, touch)) return false;
    const std::shared_ptr<const side::OnlinePrize> prize = side::onlinePrize();
    // A tap on the chest without a record is used up, with no window and no log entry.
    if (!prize) return true;
    if (prize->status == 0) {
        side::showPrizeWaiting(prize->endTime);
    } else {
        AccountController* account = AccountController::getInstance();
        // A missing account controller counts as not bound, so a prize of type 1 then leads to
        // registration instead of the reward window.
        const bool bound = account != nullptr && account->isBindJuxAccount();
        if (prize->type == 1 && !bound) {
            side::showPrizeRegister();
        } else {
            side::showPrizeReward();
        }
    }
    // Reached for each tap that found a record, whether the prize was still counting down or
    // ready.
    if (LogController* log = LogController::getInstance()) log->logOperation(LogController::kOperationOnlinePrize, "", "");
    return true;
}
