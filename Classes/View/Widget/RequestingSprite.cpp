#include "View/Widget/RequestingSprite.h"

#include "Constants/ResponseConstants.h"

#include <new>
#include <utility>

#include "core/NotificationCenter.h"
#include "ui/Button.h"

namespace {


void brighten(engine::Node* node) {
    if (auto* button = dynamic_cast<engine::Button*>(node)) button->setBright(true);
}

}  // namespace

void RequestingSprite::addRequestingSprite(engine::Node* host, std::string successName,
                                           std::string successRepostName, std::string errorName,
                                           std::string errorRepostName, std::string timeoutName,
                                           engine::Node* waitNode) {
    if (host == nullptr || hasRequestingSprite(host) || successName.empty()) return;
    RequestingSprite* sprite = create(std::move(successName), std::move(successRepostName), std::move(errorName),
                                      std::move(errorRepostName), std::move(timeoutName), waitNode);
    if (sprite == nullptr) return;
    RequestWait::placeSpinner(sprite, host, 1);
    host->addChild(sprite);
    RequestWait::dressAsRequesting(sprite, host);
}

bool RequestingSprite::hasRequestingSprite(engine::Node* host) {
    return host != nullptr && host->getChildByTag(kTag) != nullptr;
}

void RequestingSprite::sendAwaited(engine::Node* host, const std::function<void()>& send) {
    auto* sprite = host != nullptr ? dynamic_cast<RequestingSprite*>(host->getChildByTag(kTag)) : nullptr;
    if (sprite == nullptr) {
        if (send) send();
        return;
    }
    // One request a spinner: a second send while it waits sends nothing.
    if (!sprite->wait_.awaited().commands().empty()) return;
    // Held: an answer given within the send removes the spinner from its host.
    sprite->retain();
    sprite->wait_.cancel();
    sprite->wait_.start(nullptr, send);
    sprite->release();
}

void RequestingSprite::removeRequestingSprite(engine::Node* host, engine::Node* waitNode) {
    if (!hasRequestingSprite(host)) return;
    host->removeChildByTag(kTag, true);
    brighten(host);
    if (waitNode != nullptr) waitNode->setVisible(false);
}

void RequestingSprite::showRequestingSprite(engine::Node* host) { showOrHideRequestingSprite(host, true); }

void RequestingSprite::hideRequestingSprite(engine::Node* host) { showOrHideRequestingSprite(host, false); }

void RequestingSprite::showOrHideRequestingSprite(engine::Node* host, bool visible) {
    if (host == nullptr) return;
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
    if (waitNode != nullptr) waitNode->setVisible(true);
    engine::NotificationCenter& centre = engine::NotificationCenter::getInstance();
    if (!successName.empty()) {
        centre.addObserver(
            this, [this](const engine::Notice& object) { onResponseSuccess(object); }, successName);
    }
    if (!errorName.empty()) {
        centre.addObserver(
            this, [this](const engine::Notice& object) { onResponseError(object); }, errorName);
    }
    // The spinner is this sprite; the request goes out after it through sendAwaited.
    wait_.keepWhenNothingSent(true);
    wait_.setOnEnd([this](RequestWait::End end) {
        if (end == RequestWait::End::TimedOut && !finished_) finish(timeoutName, nullptr, false);
    });
    wait_.start(nullptr, nullptr);
    return true;
}

void RequestingSprite::onResponseSuccess(const engine::Notice& object) {
    if (!finished_) finish(successRepostName, object, true);
}

void RequestingSprite::onResponseError(const engine::Notice& object) {
    if (finished_) return;
    // A response error of another request leaves the wait standing.
    const bool responseError = errorName == LOGIC_ERROR_MESSAGE || errorName == USER_DATA_ERROR;
    if (responseError && !wait_.awaited().endedBy(object)) return;
    finish(errorRepostName, object, true);
}

void RequestingSprite::finish(const std::string& repostName, const engine::Notice& object, bool withObject) {
    finished_ = true;
    wait_.cancel();
    if (waitNode != nullptr) waitNode->setVisible(false);
    const std::string name = repostName;
    doRemove();  // may free this: only the copy is used below
    if (name.empty()) return;
    engine::NotificationCenter& centre = engine::NotificationCenter::getInstance();
    if (withObject) {
        centre.postNotification(name, object);
    } else {
        centre.postNotification(name);
    }
}

void RequestingSprite::doRemove() {
    brighten(getParent());
    removeFromParent();
}

void RequestingSprite::onExit() {
    engine::NotificationCenter& centre = engine::NotificationCenter::getInstance();
    if (!successName.empty()) centre.removeObserver(this, successName);
    if (!errorName.empty()) centre.removeObserver(this, errorName);
    // Out of the scene it posts nothing more, its time-out included.
    finished_ = true;
    wait_.cancel();
    engine::Sprite::onExit();
}
