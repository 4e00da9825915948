/*
 * Gives a hall layer its two states: an invitation to join an alliance, or a masked wait for a
 * list. beginWait() shows the mask and starts the RequestWait, and the end callback set in
 * addMask() hides the mask again. The layer therefore has to call addMask() before its first
 * beginWait().
 */
#include "View/Building/Alliance/AllianceHallFrame.h"

#include "Constants/GameLookupUtils.h"
#include "Constants/ResponseConstants.h"
#include "View/Building/JoinAllianceWindowWidget.h"
#include "View/Notices.h"
#include "View/ScreenParts.h"
#include "base/Log.h"
#include "base/Value.h"
#include "2d/ColorLayer.h"
#include "core/NotificationCenter.h"
#include "View/NewAlliance/Recommend/NewJoinAllianceWindowHelper.h"

namespace {

constexpr int kMaskZOrder = 9998;
constexpr int kJoinWindowZOrder = 500;

}  // namespace

AllianceHallFrame::AllianceHallFrame(engine::Node* host) : host(host) {}

AllianceHallFrame::~AllianceHallFrame() = default;

void AllianceHallFrame::addMask(const engine::Size& size) {
    maskLayer = screen_parts::addMask(host, engine::Size(size.width, size.height), kMaskZOrder);
    // A refused request ends the wait too; the list stays as it was.
    wait.endOn({}, {LOGIC_ERROR_MESSAGE, USER_DATA_ERROR});
    // The mask is hidden here rather than in endWait(), so that an error or a time-out clears it
    // just as an answer does.
    wait.setOnEnd([this](RequestWait::End) {
        if (maskLayer != nullptr) maskLayer->setVisible(false);
    });
}

void AllianceHallFrame::showJoin() {
    if (isNewJoinAlliance()) {
        NewJoinAllianceWindowHelper::start(host, true, false);
        return;
    }
    // Later calls keep the existing window; if creation fails, the pointer stays null and the next
    // call tries again.
    if (joinWindow != nullptr) return;
    joinWindow = JoinAllianceWindowWidget::create();
    if (joinWindow == nullptr) return;
    joinWindow->setLocalZOrder(kJoinWindowZOrder);
    joinWindow->updateWindow([] {
        engine::ValueMap options{{"show_join_alliance_window", engine::Value(false)}};
        engine::NotificationCenter::getInstance().postNotification(notice::kUiOpenAllianceLayer, &options);
    });
    joinWindow->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    const engine::Size size = host->getContentSize();
    joinWindow->setPosition(
        host->convertToNodeSpace(host->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2))));
    // Cancels the host's own scale: under a host scaled to 0.5 the window gets 2 and shows at its
    // natural size. A scale of 0 is left out because it cannot be inverted.
    if (host->getScale() != 0) joinWindow->setScale(1 / host->getScale());
    joinWindow->setVisible(true);
    host->addChild(joinWindow, kJoinWindowZOrder);
}

bool AllianceHallFrame::joinWindowTakes(engine::Touch* touch) {
    return !isNewJoinAlliance() && joinWindow != nullptr && joinWindow->isVisible() && joinWindow->onClick(touch);
}

bool AllianceHallFrame::beginWait(const std::function<void()>& send) {
    if (wait.isWaiting()) return false;
    // Shown before start(), so that a wait ending inside that call still leaves the mask hidden.
    if (maskLayer != nullptr) maskLayer->setVisible(true);
    return wait.start(host, send);
}

void AllianceHallFrame::endWait() { wait.answered(); }
