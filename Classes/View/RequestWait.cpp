/*
 * Follows one wait for server requests at a time, with a spinner on a host node meanwhile. start
 * shows the spinner, schedules follow for each frame and runs the send through awaited_, which
 * holds the commands waited for. A refusal, a lost connection, the time limit or a send that put
 * nothing out ends the wait through finish, which resets the state before it reports the end.
 * Observers outlive a single wait, so their callbacks count only while waiting_ is set.
 */
#include "View/RequestWait.h"

#include <algorithm>
#include <utility>

#include "2d/RepeatForever.h"
#include "2d/RotateBy.h"
#include "2d/Sprite.h"
#include "Constants/NetworkConstants.h"
#include "Constants/ResponseConstants.h"
#include "Data/GlobalData.h"
#include "Logic/ResponseHandler.h"
#include "Plugin/SFSClient.h"
#include "core/Clock.h"
#include "core/Director.h"
#include "core/NotificationCenter.h"
#include "ui/Button.h"

namespace {

// The setting of the shared waiting widget's turn.
constexpr const char* kSpeedKey = "requesting_speed";
constexpr float kDegreesPerFrame = 30;

bool isResponseError(const std::string& name) { return name == LOGIC_ERROR_MESSAGE || name == USER_DATA_ERROR; }

}  // namespace

RequestWait::~RequestWait() {
    // The scheduler and the centre hold callbacks that use this, so both must let go before the
    // object is gone.
    engine::Director::getInstance().getScheduler().unscheduleUpdate(this);
    // At shutdown the centre can go first, so it is asked for only while it still exists.
    if (observing_ && !engine::NotificationCenter::isInstanceGone()) {
        engine::NotificationCenter::getInstance().removeAllObservers(this);
    }
    removeSpinner();
}

// Steady time, so a change of the device's clock neither shortens nor stretches a wait.
int64_t RequestWait::now() { return engine::Clock::steadyMillis(); }

void RequestWait::endOn(const std::vector<std::string>& answers, const std::vector<std::string>& refusals) {
    engine::NotificationCenter& centre = engine::NotificationCenter::getInstance();
    for (const std::string& name : answers) {
        observing_ |= centre.addObserver(
            this,
            [this](const engine::Notice&) {
                if (waiting_) answered();
            },
            name);
    }
    for (const std::string& name : refusals) {
        observing_ |= centre.addObserver(
            this,
            [this, name](const engine::Notice& object) {
                if (waiting_ && isOwnRefusal(name, object)) refused();
            },
            name);
    }
}

void RequestWait::observeConnection() {
    // start calls this for each wait; the flag keeps a second one from registering the same
    // observers again.
    if (observingConnection_) return;
    observingConnection_ = true;
    engine::NotificationCenter& centre = engine::NotificationCenter::getInstance();
    // A new connection ends the last one too, when its loss went unreported.
    observing_ |= centre.addObserver(this, [this](const engine::Notice&) { onConnectionEnded(); }, SFS_CONNECTION_LOST);
    observing_ |= centre.addObserver(this, [this](const engine::Notice&) { onConnectionEnded(); }, SFS_CONNECTION);
}

void RequestWait::onConnectionEnded() {
    if (!waiting_) return;
    awaited_.resolve();
    // A wait whose requests did not go with the connection carries on.
    if (awaited_.goneWithConnection()) finish(End::ConnectionEnded);
}

// A refusal that belongs to another send is ignored when that send shares its answer code with an
// awaited command. For example, with the same command sent twice and only the second awaited, the
// refusal of the first leaves the wait running. With no current send, or with a code that no
// awaited command has, the wait ends.
void RequestWait::refused() {
    const SentRequest* taken = AnswerCodeScope::currentSend();
    if (waiting_ && taken != nullptr && !awaited_.awaits(*taken)) {
        const std::string code = SentRecord::answerCodeOf(taken->command);
        const std::vector<std::string>& commands = awaited_.commands();
        const bool sameCode = std::any_of(commands.begin(), commands.end(), [&](const std::string& command) {
            return SentRecord::answerCodeOf(command) == code;
        });
        if (sameCode) return;
    }
    finish(End::Refused);
}

bool RequestWait::isOwnRefusal(const std::string& name, const engine::Notice& object) const {
    return isResponseError(name) ? awaited_.endedBy(object) : isOwn(object);
}

bool RequestWait::isOwn(const engine::Notice& object) const {
    const std::string code = error_answer::refusalCode(object);
    // A notice without a code, or a wait with no recorded commands, leaves nothing to compare, so
    // the refusal counts as this wait's own.
    if (code.empty() || awaited_.commands().empty()) return true;
    return awaited_.answeredBy(code, object.map());
}

bool RequestWait::isOwnAnswer() const {
    // With no answer code in scope there is no send to match, and the answer is accepted;
    // otherwise the send it was taken for must be an awaited one.
    if (AnswerCodeScope::current().empty()) return true;
    const SentRequest* taken = AnswerCodeScope::currentSend();
    return taken != nullptr && awaited_.awaits(*taken);
}

void RequestWait::await(const std::string& command, const engine::ValueMap& values) {
    awaited_.addNext(command, SentRequestsScope::nextOrder(), values);
}

void RequestWait::awaitNext(const std::string& command) {
    next_ = command;
    nextSince_ = SentRequestsScope::nextOrder();
    awaited_.addNext(command, nextSince_);
}

void RequestWait::moveSpinner(engine::Node* host) {
    if (!waiting_ || host == spinnerHost()) return;
    showSpinner(host);
}

engine::Node* RequestWait::spinnerHost() const { return sprite_ != nullptr ? sprite_->getParent() : nullptr; }

bool RequestWait::start(engine::Node* host, const std::function<void()>& send) {
    if (waiting_) return false;
    observeConnection();
    // Set before the send, since the observers drop notices while it is false and an answer given
    // inside the send would be missed.
    waiting_ = true;
    startedAt_ = now();
    awaited_.clear();
    next_.clear();
    showSpinner(host);
    engine::Director::getInstance().getScheduler().scheduleUpdate([this](float) { follow(); }, this, 0, false);
    awaited_.send(send);
    // The send itself may have ended the wait (an answer given at once).
    if (!waiting_) return false;
    // keepWhenNothingSent_ lets a wait go on although no command was recorded.
    if (awaited_.commands().empty() && !keepWhenNothingSent_) {
        finish(End::NotSent);
        return false;
    }
    return true;
}

void RequestWait::placeSpinner(engine::Sprite* sprite, engine::Node* host, float share) {
    const engine::Size size = host->getContentSize();
    sprite->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    // The centre in the host's own coordinates: a host of 200 by 80 puts the sprite at 100, 40. A
    // host scaled 0.8 with a share of 0.5 gives the sprite a scale of 0.4.
    sprite->setPosition(engine::Vec2(size.width / 2, size.height / 2));
    sprite->setScaleX(host->getScaleX() * share);
    sprite->setScaleY(host->getScaleY() * share);
    sprite->setLocalZOrder(kSpinnerZOrder);
    sprite->setVisible(true);
}

void RequestWait::dressAsRequesting(engine::Sprite* sprite, engine::Node* host) {
    sprite->setTag(kRequestingTag);
    if (auto* button = dynamic_cast<engine::Button*>(host)) button->setBright(false);
    GlobalData* settings = GlobalData::getInstance();
    // Without settings the step is 0 degrees and the spinner stands still.
    const int degrees = settings != nullptr ? settings->intFromKey(kSpeedKey) : 0;
    turnForever(sprite, kRequestingStepSeconds, static_cast<float>(degrees));
}

engine::Sprite* RequestWait::createSpinner(bool standIn) {
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(kFrame);
    // An empty sprite still gives the caller a node to place and turn when the frame is missing.
    if (sprite == nullptr && standIn) sprite = engine::Sprite::create();
    return sprite;
}

engine::Sprite* RequestWait::addSpinner(engine::Node* host, Spinner style, bool standIn) {
    if (host == nullptr) return nullptr;
    engine::Sprite* sprite = createSpinner(standIn);
    if (sprite == nullptr) return nullptr;
    placeSpinner(sprite, host, style == Spinner::Halved || style == Spinner::OnRow ? 0.5f : 1.0f);
    host->addChild(sprite);
    return sprite;
}

engine::Sprite* RequestWait::addRowSpinner(engine::Node* host) {
    engine::Sprite* sprite = addSpinner(host, Spinner::OnRow);
    if (sprite == nullptr) return nullptr;
    sprite->setTag(kRowTag);
    turnForever(sprite, 1.0f, 360.0f);
    return sprite;
}

void RequestWait::turnSpinner(engine::Node* spinner) {
    if (spinner == nullptr) return;
    // The turn is kept within 360: from 350 the sum of 380 becomes 20, while exactly 360 stays.
    float rotation = spinner->getRotation() + kDegreesPerFrame;
    while (rotation > 360) rotation -= 360;
    spinner->setRotation(rotation);
}

void RequestWait::turnForever(engine::Node* spinner, float stepSeconds, float degrees) {
    if (engine::RotateBy* step = engine::RotateBy::create(stepSeconds, degrees)) {
        if (engine::RepeatForever* forever = engine::RepeatForever::create(step)) spinner->runAction(forever);
    }
}

// For a caller that holds the notice itself; true means the refusal was this wait's and has ended
// it.
bool RequestWait::refusedBy(const engine::Notice& object) {
    if (!waiting_ || !awaited_.endedBy(object)) return false;
    finish(End::Refused);
    return true;
}

void RequestWait::showSpinner(engine::Node* host) {
    removeSpinner();
    if (host == nullptr || spinner_ == Spinner::None) return;
    // A host that already carries a requesting spinner gets no second one. sprite_ stays null, so
    // the end of this wait leaves the other spinner and the button's look alone.
    if (spinner_ == Spinner::Requesting && host->getChildByTag(kRequestingTag) != nullptr) return;
    engine::Sprite* sprite = spinner_ == Spinner::OnRow ? addRowSpinner(host) : addSpinner(host, spinner_);
    if (sprite == nullptr) return;
    if (spinner_ == Spinner::Requesting) dressAsRequesting(sprite, host);
    // Held so that a host freed first leaves a sprite that is only forgotten.
    sprite->retain();
    sprite_ = sprite;
}

void RequestWait::removeSpinner() {
    // Emptied first, so a repeated call, such as from the destructor after finish, does nothing.
    engine::Sprite* sprite = std::exchange(sprite_, nullptr);
    if (sprite == nullptr) return;
    if (spinner_ == Spinner::Requesting) {
        // The button is found as the sprite's parent, so it must be brightened before the sprite
        // is detached.
        if (auto* button = dynamic_cast<engine::Button*>(sprite->getParent())) button->setBright(true);
    }
    sprite->removeFromParent();
    sprite->release();
}

void RequestWait::follow() {
    if (!waiting_) return;
    if (now() - startedAt_ >= timeoutMs_) {
        finish(End::TimedOut);
        return;
    }
    if (!next_.empty()) {
        // awaitNext stored the order number of its moment. With 8 stored, a last send of 8 or
        // later shows that the command went out; 7 is an older send, and the wait ends as NotSent.
        const bool went = SentRecord::lastSentOrder(next_) >= nextSince_;
        // Cleared whatever the result, so the check is made once for each awaitNext.
        next_.clear();
        if (!went) {
            finish(End::NotSent);
            return;
        }
    }
    awaited_.resolve();
    // The two excluded styles already turn by their own endless action.
    if (turning_ && spinner_ != Spinner::Requesting && spinner_ != Spinner::OnRow) turnSpinner(sprite_);
}

void RequestWait::finish(End end) {
    if (!waiting_) return;
    // The first end wins: later calls return above. With all state reset before the callback,
    // onEnd_ may start a new wait at once.
    waiting_ = false;
    awaited_.clear();
    next_.clear();
    engine::Director::getInstance().getScheduler().unscheduleUpdate(this);
    removeSpinner();
    // May free the owner, and this with it: nothing of this is used after.
    if (onEnd_) {
        // Copied because the callback may destroy onEnd_ along with this object while it is still
        // running.
        const std::function<void(End)> onEnd = onEnd_;
        onEnd(end);
    }
}
