/*
 * Shows one running order, counts it down and collects it when its time is up. attach loads the
 * widgets and wires the notices, showRunning reveals the bar, and each tick runs updateProgress,
 * which may start a collection. Collections, confirmed cancels and the owner's own requests all
 * pass through sendWaiting and share wait_, so one at a time is in flight. A wait that ends
 * unanswered sets retryAfter_, which holds back the next automatic collection; answered() clears
 * it.
 */
#include "View/Building/Barrack/TroopQueueBar.h"

#include <utility>

#include "2d/Sprite.h"
#include "Constants/CommonUtils.h"
#include "Constants/ResponseConstants.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Data/GameUser.h"
#include "Data/Queue/IQueue.h"
#include "Logic/Battle/BattleConstants.h"
#include "Logic/Building/BuildingConstants.h"
#include "View/Building/Barrack/TroopScreenWindows.h"
#include "base/Log.h"
#include "core/NotificationCenter.h"
#include "ui/LoadingBar.h"
#include "ui/Widget.h"

int64_t TroopQueueBar::serverNow() { return GameUser::correctedNow(); }

bool TroopQueueBar::isRunning(const IQueue* queue) {
    // An order ending exactly now no longer runs: start 1000, end 5000, now 5000 gives false. A
    // start of 0 means it has not begun.
    return queue != nullptr && queue->getStartTime() > 0 && queue->getEndTime() > serverNow();
}

TroopQueueBar::TroopQueueBar(Setup setup) : setup_(std::move(setup)) {}

// The observer registered in attach captures this, so it must be gone before the bar is.
TroopQueueBar::~TroopQueueBar() { engine::NotificationCenter::getInstance().removeAllObservers(this); }

engine::Widget* TroopQueueBar::panel() const {
    return bar_ != nullptr ? game::ui::getWidget(bar_, "Panel_1") : nullptr;
}

engine::LoadingBar* TroopQueueBar::progressBar() const { return ui_get_child_loadingbar(panel(), "ProgressBar_1"); }

bool TroopQueueBar::attach(engine::Node* owner, WidgetPoolList* pool, const engine::Vec2& position) {
    owner_ = owner;
    engine::NotificationCenter& center = engine::NotificationCenter::getInstance();
    // Dropping earlier registrations first keeps a repeated attach from observing the same notice
    // twice.
    center.removeAllObservers(this);
    // A refusal comes while the request is being sent: nothing went out.
    center.addObserver(
        this, [this](const engine::Notice&) { refused_ = refused_ || sending_; }, UI_ERROR_MESSAGE);
    // The error answer of the awaited request, or a request given back, ends the wait.
    std::vector<std::string> refusals = setup_.giveBack;
    refusals.push_back(LOGIC_ERROR_MESSAGE);
    refusals.push_back(USER_DATA_ERROR);
    // No answering notice is listed here; success reaches the wait through the owner's call to
    // answered().
    wait_.endOn({}, refusals);
    wait_.setOnEnd([this](RequestWait::End end) {
        // An answered wait must not set the pause below, as the next order may be collected at
        // once.
        if (end == RequestWait::End::Answered) return;
        if (RequestWait::lost(end)) {
            engine::Log::info("%s: no answer to the %s", setup_.owner.c_str(), setup_.request.c_str());
        }
        // A collection that failed goes again only after a pause of one time-out.
        retryAfter_ = RequestWait::now() + RequestWait::kTimeoutMs;
        // A wait ended by the owner through endWaiting still sets the pause but does not call back
        // into the owner.
        if ((end == RequestWait::End::Refused || RequestWait::lost(end)) && setup_.ended) setup_.ended();
    });
    addPoolWidget(owner, pool, bar_, kLayout, position);
    if (bar_ == nullptr) return false;
    // Stays hidden until showRunning, so an owner without an order shows no empty bar.
    bar_->setVisible(false);
    engine::LoadingBar* progress = progressBar();
    if (progress == nullptr) return false;
    progress->setPercent(0);
    // Side by side, the two buttons show what they do.
    game::ui::setButtonText(ui_get_child_button(panel(), "Button_3"), "B100002");
    game::ui::setButtonText(ui_get_child_button(panel(), "Button_4"), "B100034");
    if (setup_.canHelp) {
        game::ui::setButtonText(ui_get_child_button(panel(), "Button_5"), "B100008");
        if (engine::LoadingBar* helped = ui_get_child_loadingbar(panel(), "ProgressBar_2")) helped->setPercent(0);
    }
    return true;
}

// Always starts from the form without help; where the owner has a help rule, the next
// updateProgress swaps the buttons and progress bars to match it.
engine::Widget* TroopQueueBar::showRunning(const engine::Vec2& position) {
    if (bar_ == nullptr) return nullptr;
    bar_->setPosition(position);
    bar_->setVisible(true);
    game::ui::show(bar_, "Panel_1");
    game::ui::hide(bar_, "Panel_7");
    engine::Widget* running = panel();
    game::ui::show(running, "ProgressBar_1");
    game::ui::hide(running, "ProgressBar_2");
    game::ui::show(running, "Button_3");
    game::ui::hide(running, "Button_5");
    return running;
}

void TroopQueueBar::hide() {
    if (bar_ != nullptr) bar_->setVisible(false);
}

bool TroopQueueBar::isShown() const { return bar_ != nullptr && bar_->isVisible(); }

void TroopQueueBar::setTimeLeft(int64_t endTimeMs) {
    game::ui::setRawText(panel(), "Label_11", getTimestampDeviationString(endTimeMs, true));
}

void TroopQueueBar::endWaiting() { wait_.cancel(); }

void TroopQueueBar::sendWaiting(engine::Node* spinnerParent, const std::function<void()>& send) {
    // A second request during a wait is dropped, not queued: its send never runs.
    if (wait_.isWaiting()) return;
    // Raised only around the send, so the error observer can tell a refusal of this request from
    // an unrelated message. The refusal is just noted there and applied after start has returned,
    // when the wait exists to be ended.
    sending_ = true;
    refused_ = false;
    wait_.start(spinnerParent, send);
    sending_ = false;
    if (refused_) wait_.refused();
}

void TroopQueueBar::answered() {
    wait_.answered();
    // Cleared after the wait has ended, so no pause from an earlier failure survives a good
    // answer.
    retryAfter_ = 0;
}

void TroopQueueBar::updateProgress() {
    if (!isShown() || !setup_.queue) return;
    std::shared_ptr<IQueue> queue = setup_.queue();
    // An order with equal start and end has no duration to show, and it is not collected from here
    // either.
    if (queue == nullptr || queue->getStartTime() == queue->getEndTime()) return;
    engine::Widget* running = panel();
    setTimeLeft(queue->getEndTime());
    const float percent = queue->getCompletePercent();
    if (setup_.canHelp) {
        // Asked anew on each pass, so the controls switch as soon as help becomes possible or is
        // used up.
        const bool help = setup_.canHelp();
        game::ui::setVisible(running, "Button_3", !help);
        game::ui::setVisible(running, "Image_16", !help);
        game::ui::setVisible(running, "Button_5", help);
        game::ui::setVisible(running, "ProgressBar_1", !help);
        game::ui::setVisible(running, "ProgressBar_2", help);
        if (engine::LoadingBar* bar = ui_get_child_loadingbar(running, help ? "ProgressBar_2" : "ProgressBar_1")) {
            bar->setPercent(percent);
        }
    } else if (engine::LoadingBar* bar = ui_get_child_loadingbar(running, "ProgressBar_1")) {
        bar->setPercent(percent);
    }
    // Two clocks are compared here: the order's end against server time, the pause against the
    // wait's own clock. The wait check keeps a finished order from being sent again every frame.
    if (queue->getEndTime() < serverNow() && !wait_.isWaiting() && RequestWait::now() >= retryAfter_ &&
        setup_.complete) {
        const int queueId = queue->getId();
        // A collection already on its way (the queue panel's) is only waited for.
        wait_.keepWhenNothingSent(true);
        sendWaiting(owner_, [&] { setup_.complete(queueId); });
        // Switched back at once, so that a later cancel which sends nothing ends its wait instead
        // of spinning on.
        wait_.keepWhenNothingSent(false);
    }
}

void TroopQueueBar::tick() { updateProgress(); }

bool TroopQueueBar::onClick(engine::Touch* touch) {
    engine::Widget* running = panel();
    if (running == nullptr || !isShown()) return false;
    if (ui_child_button_is_clicked(running, "Button_4", touch)) {
        // The tap is still consumed, but no confirmation opens while a request is out.
        if (wait_.isWaiting()) return true;
        engine::Widget* cancelButton = game::ui::getWidget(running, "Button_4");
        troop_screen::confirm(setup_.cancelTitle, setup_.cancelMessage,
                              life_.guard([this, cancelButton] {
                                  if (!setup_.queue || !setup_.cancel) return;
                                  std::shared_ptr<IQueue> queue = setup_.queue();
                                  // Checked again because the order may have finished, or a
                                  // collection started, while the confirmation stood open. The id
                                  // is also read only now, so the cancel names the queue current
                                  // at the confirmation.
                                  if (queue == nullptr || wait_.isWaiting()) return;
                                  const int queueId = queue->getId();
                                  sendWaiting(cancelButton, [&] { setup_.cancel(queueId); });
                              }));
        return true;
    }
    if (ui_child_button_is_clicked(running, "Button_3", touch)) {
        if (setup_.queue) {
            if (std::shared_ptr<IQueue> queue = setup_.queue()) {
                troop_screen::showBoost(queue, setup_.boostKind, setup_.boostTitle);
            }
        }
        // Handled even when no queue is left, so the tap does not fall through to the list below.
        return true;
    }
    if (setup_.help && ui_child_button_is_clicked(running, "Button_5", touch)) {
        if (setup_.queue) {
            if (std::shared_ptr<IQueue> queue = setup_.queue()) setup_.help(std::move(queue));
        }
        return true;
    }
    return false;
}
