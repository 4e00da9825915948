#include "View/Building/Alliance/AllianceHallFrame.h"

#include "Constants/GameLookupUtils.h"
#include "Constants/ResponseConstants.h"
#include "Data/GameUser.h"
#include "View/Building/JoinAllianceWindowWidget.h"
#include "View/ScreenParts.h"
#include "base/Log.h"
#include "base/Value.h"
#include "2d/ColorLayer.h"
#include "2d/Sprite.h"
#include "core/NotificationCenter.h"
#include "View/NewAlliance/Recommend/NewJoinAllianceWindowHelper.h"

namespace {

constexpr const char* kSpinnerFrame = "33567.png";
constexpr int kSpinnerZOrder = 2147483647 - 10000;
constexpr int kMaskZOrder = 9998;
constexpr int kJoinWindowZOrder = 500;

}  // namespace

AllianceHallFrame::AllianceHallFrame(engine::Node* host, const char* name) : host(host), name(name) {}

AllianceHallFrame::~AllianceHallFrame() {
    engine::NotificationCenter::getInstance().removeAllObservers(this);
    // The host's children go with the host.
    spinner = nullptr;
}

void AllianceHallFrame::addMask(const engine::Size& size) {
    maskLayer = screen_parts::addMask(host, engine::Size(size.width, size.height), kMaskZOrder);
    // A refused request ends the wait too; the list stays as it was.
    engine::NotificationCenter& center = engine::NotificationCenter::getInstance();
    for (const char* notice : {LOGIC_ERROR_MESSAGE, USER_DATA_ERROR}) {
        center.addObserver(this, [this](void* object) {
            if (awaited.endedBy(object)) endWait();
        }, notice);
    }
}

void AllianceHallFrame::showJoin(const JoinFlowStarter& starter) {
    if (isNewJoinAlliance()) {
        if (starter) {
            starter(host, true, false);
        } else {
            NewJoinAllianceWindowHelper::start(host, true, false);
        }
        return;
    }
    if (joinWindow != nullptr) return;
    joinWindow = JoinAllianceWindowWidget::create();
    if (joinWindow == nullptr) return;
    joinWindow->setLocalZOrder(kJoinWindowZOrder);
    joinWindow->updateWindow([] {
        engine::ValueMap options{{"show_join_alliance_window", engine::Value(false)}};
        engine::NotificationCenter::getInstance().postNotification("ui_open_alliance_layer", &options);
    });
    joinWindow->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    const engine::Size size = host->getContentSize();
    joinWindow->setPosition(
        host->convertToNodeSpace(host->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2))));
    if (host->getScale() != 0) joinWindow->setScale(1 / host->getScale());
    joinWindow->setVisible(true);
    host->addChild(joinWindow, kJoinWindowZOrder);
}

bool AllianceHallFrame::joinWindowTakes(engine::Touch* touch) {
    return !isNewJoinAlliance() && joinWindow != nullptr && joinWindow->isVisible() && joinWindow->onClick(touch);
}

void AllianceHallFrame::beginWait(const std::function<void()>& send) {
    if (!waiting) {
        waiting = true;
        spinner = engine::Sprite::createWithSpriteFrameName(kSpinnerFrame);
        if (spinner != nullptr) {
            const engine::Size size = host->getContentSize();
            spinner->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
            spinner->setPosition(engine::Vec2(size.width / 2, size.height / 2));
            spinner->setScaleX(host->getScaleX());
            spinner->setScaleY(host->getScaleY());
            spinner->setVisible(true);
            host->addChild(spinner, kSpinnerZOrder);
        }
        if (maskLayer != nullptr) maskLayer->setVisible(true);
    }
    requestedAt = GameUser::correctedNow();
    awaited.clear();
    awaited.send(send);
}

void AllianceHallFrame::endWait() {
    if (!waiting) return;
    waiting = false;
    awaited.clear();
    if (spinner != nullptr) {
        spinner->removeFromParent();
        spinner = nullptr;
    }
    if (maskLayer != nullptr) maskLayer->setVisible(false);
}

void AllianceHallFrame::update() {
    // No answer in time: the wait ends and the list stays as it was.
    if (waiting && GameUser::correctedNow() - requestedAt >= kWaitTimeoutMs) endWait();
    if (waiting && spinner != nullptr) {
        float rotation = spinner->getRotation() + 30;
        while (rotation > 360) rotation -= 360;
        spinner->setRotation(rotation);
    }
}
