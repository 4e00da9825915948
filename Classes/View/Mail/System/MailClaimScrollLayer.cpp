#include "View/Mail/System/MailClaimScrollLayer.h"

#include <algorithm>

#include "Data/Mail/MailDataManager.h"
#include "Logic/ErrorAnswer.h"
#include "Logic/Mail/MailManager.h"
#include "View/NewAlliance/NewAllianceWaitingSprite.h"
#include "View/Widget/Mail/MailCommandWidget.h"
#include "2d/Sprite.h"
#include "core/NotificationCenter.h"
#include "ui/ScrollView.h"
#include "ui/Widget.h"

namespace {

constexpr const char* kUserDataError = "user_data_error";
constexpr const char* kLogicError = "logic_error_message";
constexpr const char* kClaimCommand = "lgar";

}  // namespace

MailClaimScrollLayer::~MailClaimScrollLayer() {
    if (!engine::NotificationCenter::isInstanceGone()) {
        engine::NotificationCenter::getInstance().removeAllObservers(this);
    }
}

bool MailClaimScrollLayer::init() {
    if (!ScrollLayer::init()) return false;
    auto& center = engine::NotificationCenter::getInstance();
    center.addObserver(this, [this](void* sender) { onRewardButtonUpdated(sender); }, kClaimAnswered);
    center.addObserver(this, [this](void* object) { onClaimError(object); }, kUserDataError);
    center.addObserver(this, [this](void* object) { onClaimError(object); }, kLogicError);
    return true;
}

void MailClaimScrollLayer::resetFrame(float top, float bottom) { layOutBetweenBorders(top, bottom); }

void MailClaimScrollLayer::placeCommands(const std::shared_ptr<MailData>& mail, MailType type, MailDataPlace place) {
    if (commandWidget != nullptr) {
        const float h = commandWidget->getContentSize().height;
        commandWidget->updateShowStatus(mail, type, place);
        commandWidget->setPosition(engine::Vec2(0, viewHeight - actualHeight - h));
        actualHeight += h;
    }
    actualHeight = std::max(actualHeight, viewHeight);
    resize();
}

void MailClaimScrollLayer::claim() {
    if (claimPending || mailId == 0 || buttonPanel == nullptr) return;
    claimPending = true;
    claimSentAt = alliance_waiting::serverNow();
    MailManager::getInstance()->doGetAttachmentReward(mailId);
    spinner = alliance_waiting::add(buttonPanel, buttonPanel->getScaleX(), buttonPanel->getScaleY());
}

void MailClaimScrollLayer::endClaim() {
    claimPending = false;
    alliance_waiting::remove(spinner);
}

void MailClaimScrollLayer::update(float delta) {
    ScrollLayer::update(delta);
    if (claimPending && alliance_waiting::serverNow() - claimSentAt >= kTimeoutMs) endClaim();
    alliance_waiting::follow(spinner, claimPending);
}

void MailClaimScrollLayer::onRewardButtonUpdated(void* /*sender*/) {
    const std::shared_ptr<MailData> mail = MailDataManager::getInstance()->getMailData_(mailId);
    if (mail == nullptr) return;
    if (buttonPanel != nullptr && buttonPanel->isVisible() && mail->getAttached() == 1 && commandWidget != nullptr) {
        updateUi(mail, commandWidget->getMailType(), commandWidget->getMailDataPlace());
    }
    endClaim();
}

void MailClaimScrollLayer::onClaimError(void* object) {
    if (!claimPending || !error_answer::answers(object, kClaimCommand)) return;
    endClaim();
}
