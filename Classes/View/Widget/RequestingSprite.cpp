/*
 * Ties one request to a spinner on its host and turns the first of its possible ends into at most
 * one re-posted notification. addRequestingSprite creates the sprite, adds it to the host and runs
 * the send inside RequestWait; from then on a success notice, an error notice or the wait's own
 * end leads to finish. The flag finished_ is shared by these paths, so whichever comes first wins
 * and the later ones do nothing. Leaving the scene sets the same flag in onExit, which is how a
 * removal from outside stays silent.
 */
#include "View/Widget/RequestingSprite.h"

#include <new>
#include <utility>

#include "core/NotificationCenter.h"
#include "ui/Button.h"

namespace {

// A null node or one that is not a button gives a null cast and is left alone.
void brighten(engine::Node* node) {
    if (auto* button = dynamic_cast<engine::Button*>(node)) button->setBright(true);
}

}  // namespace

bool RequestingSprite::addRequestingSprite(engine::Node* host, std::string successName, std::string successRepostName,
                                           std::string errorName, std::string errorRepostName, std::string timeoutName,
                                           engine::Node* waitNode, const std::function<void()>& send,
                                           bool keepWhenNothingSent) {
    // One request a wait: the standing spinner's send is the only one.
    if (hasRequestingSprite(host)) return false;
    RequestingSprite* sprite = nullptr;
    if (host != nullptr && !successName.empty()) {
        sprite = create(std::move(successName), std::move(successRepostName), std::move(errorName),
                        std::move(errorRepostName), std::move(timeoutName), waitNode);
    }
    // Creation fails before waitNode is shown or an observer added, so the send can run bare with
    // nothing to undo. The false returned here means no spinner stands, not that nothing was sent.
    if (sprite == nullptr) {
        if (send) send();
        return false;
    }
    RequestWait::placeSpinner(sprite, host, 1);
    host->addChild(sprite);
    RequestWait::dressAsRequesting(sprite, host);
    // Held through the send, which may end the wait and take the sprite away.
    sprite->retain();
    const bool standing = sprite->startWait(send, keepWhenNothingSent);
    sprite->release();
    return standing;
}

bool RequestingSprite::hasRequestingSprite(engine::Node* host) {
    return host != nullptr && host->getChildByTag(kTag) != nullptr;
}

void RequestingSprite::removeRequestingSprite(engine::Node* host, engine::Node* waitNode) {
    if (!hasRequestingSprite(host)) return;
    host->removeChildByTag(kTag, true);
    // The sprite's onExit leaves the host alone while that host is still running, so the button
    // and waitNode are restored here.
    brighten(host);
    if (waitNode != nullptr) waitNode->setVisible(false);
}

void RequestingSprite::showRequestingSprite(engine::Node* host) { showOrHideRequestingSprite(host, true); }

void RequestingSprite::hideRequestingSprite(engine::Node* host) { showOrHideRequestingSprite(host, false); }

void RequestingSprite::showOrHideRequestingSprite(engine::Node* host, bool visible) {
    if (host == nullptr) return;
    // Only the drawing changes: a hidden spinner keeps waiting, and hasRequestingSprite still
    // finds it, so a second send stays blocked.
    if (engine::Node* sprite = host->getChildByTag(kTag)) sprite->setVisible(visible);
}

RequestingSprite* RequestingSprite::create(std::string successName, std::string successRepostName,
                                           std::string errorName, std::string errorRepostName,
                                           std::string timeoutName, engine::Node* waitNode) {
    auto* sprite = new (std::nothrow) RequestingSprite();
    if (sprite == nullptr) return nullptr;
    if (!sprite->init(std::move(successName), std::move(successRepostName), std::move(errorName),
                      std::move(errorRepostName), std::move(timeoutName), waitNode)) {
        delete sprite;
        return nullptr;
    }
    sprite->autorelease();
    return sprite;
}

RequestingSprite::~RequestingSprite() {
    // A spinner freed without leaving a running scene still observes.
    engine::NotificationCenter::removeAllObserversIfAlive(this);
}

bool RequestingSprite::init(std::string success, std::string successRepost, std::string error,
                            std::string errorRepost, std::string timeout, engine::Node* wait) {
    if (!initWithSpriteFrameName(RequestWait::kFrame)) return false;
    successName = std::move(success);
    successRepostName = std::move(successRepost);
    errorName = std::move(error);
    errorRepostName = std::move(errorRepost);
    timeoutName = std::move(timeout);
    waitNode = wait;
    // The node is held as a bare pointer, not retained, so it has to outlive the wait that hides
    // it again.
    if (waitNode != nullptr) waitNode->setVisible(true);
    engine::NotificationCenter& centre = engine::NotificationCenter::getInstance();
    // An empty name is not observed: with an empty errorName no error notice reaches
    // onResponseError.
    if (!successName.empty()) {
        centre.addObserver(
            this, [this](const engine::Notice& object) { onResponseSuccess(object); }, successName);
    }
    if (!errorName.empty()) {
        centre.addObserver(
            this, [this](const engine::Notice& object) { onResponseError(object); }, errorName);
    }
    // The spinner is this sprite; its end with nothing answered (the time-out,
    // the connection's end, nothing sent) is the time-out's.
    wait_.setOnEnd([this](RequestWait::End end) {
        const bool unanswered = RequestWait::lost(end) || end == RequestWait::End::NotSent;
        // finish cancels the wait itself, after setting finished_; the check keeps an end reported
        // by that cancel from finishing twice.
        if (unanswered && !finished_) finish(timeoutName, nullptr, false);
    });
    return true;
}

bool RequestingSprite::startWait(const std::function<void()>& send, bool keepWhenNothingSent) {
    // Set before start, because start runs the send and may judge at once that nothing was sent.
    wait_.keepWhenNothingSent(keepWhenNothingSent);
    wait_.start(nullptr, send);
    return !finished_;
}

void RequestingSprite::onResponseSuccess(const engine::Notice& object) {
    // Unlike an error, a success is matched by name alone, so the first notice of that name ends
    // the wait whoever posted it.
    if (!finished_) finish(successRepostName, object, true);
}

void RequestingSprite::onResponseError(const engine::Notice& object) {
    if (finished_) return;
    // A refusal of another request leaves the wait standing.
    if (!wait_.isOwnRefusal(errorName, object)) return;
    finish(errorRepostName, object, true);
}

void RequestingSprite::finish(const std::string& repostName, const engine::Notice& object, bool withObject) {
    // Set first, since both the cancel and the removal below can call back into this object;
    // onExit then sees a finished wait and does not remove the sprite a second time.
    finished_ = true;
    wait_.cancel();
    if (waitNode != nullptr) waitNode->setVisible(false);
    // repostName refers to a member of this object, so it would dangle once doRemove frees the
    // sprite.
    const std::string name = repostName;
    doRemove();  // may free this: only the copy is used below
    // An empty re-post name still ends the wait and clears the spinner, but tells nobody. The post
    // comes last, so a listener finds the host without a spinner and can start a new request on
    // it.
    if (name.empty()) return;
    engine::NotificationCenter& centre = engine::NotificationCenter::getInstance();
    if (withObject) {
        centre.postNotification(name, object);
    } else {
        centre.postNotification(name);
    }
}

void RequestingSprite::doRemove() {
    // The parent has to be read before the removal clears it.
    brighten(getParent());
    removeFromParent();
}

void RequestingSprite::onExit() {
    engine::NotificationCenter& centre = engine::NotificationCenter::getInstance();
    if (!successName.empty()) centre.removeObserver(this, successName);
    if (!errorName.empty()) centre.removeObserver(this, errorName);
    // Out of the scene it posts nothing more, its time-out included.
    const bool waiting = !finished_;
    finished_ = true;
    wait_.cancel();
    engine::Sprite::onExit();
    // Its host left the scene (a closed screen, a recycled row): the host
    // would come back dimmed under a spinner that nothing ends.
    engine::Node* host = getParent();
    // A host still running means only the sprite is being taken off, and whoever does that
    // restores the host. A host no longer running is leaving the scene itself, so the sprite must
    // clean up.
    if (waiting && host != nullptr && !host->isRunning()) {
        if (waitNode != nullptr) waitNode->setVisible(false);
        doRemove();
    }
}
