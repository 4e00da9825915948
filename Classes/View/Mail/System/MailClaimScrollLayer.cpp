/*
 * Runs the claim of a mail's attachment for the bodies built on it, and frames such a body with a
 * menu bar and a title strip. The page's updateUi hands the mail to the menu, the title and the
 * body; the body stacks its sections between resetFrame and placeCommands, with actualHeight as
 * the running height. claim() sends the request under claimWait, and the reward notice leads back
 * into updateUi once the mail reads collected.
 */
#include "View/Mail/System/MailClaimScrollLayer.h"

#include <algorithm>

#include "Constants/ResponseConstants.h"
#include "Constants/ui/widget_util.h"
#include "Data/Mail/MailDataManager.h"
#include "Logic/Mail/Handler/MailHandlers.h"
#include "Logic/Mail/MailManager.h"
#include "View/Mail/MailOverviewLayer.h"
#include "View/Mail/MailScreens.h"
#include "View/MainScene.h"
#include "View/MainSceneRegistry.h"
#include "View/Widget/Mail/MailCommandWidget.h"
#include "View/Widget/Mail/MailMenuWidget.h"
#include "View/Widget/Mail/NewMailReportTitleWidget.h"
#include "2d/Sprite.h"
#include "View/UIManager.h"
#include "core/NotificationCenter.h"
#include "ui/LayoutReader.h"
#include "ui/ScrollView.h"
#include "ui/Widget.h"

MailClaimScrollLayer::~MailClaimScrollLayer() { engine::NotificationCenter::removeAllObserversIfAlive(this); }

bool MailClaimScrollLayer::init() {
    if (!ScrollLayer::init()) return false;
    auto& center = engine::NotificationCenter::getInstance();
    center.addObserver(
        this, [this](const engine::Notice& sender) { onRewardButtonUpdated(sender); }, mail_notice::kAttachmentReward);
    // Only the two error codes, the refusals, are given here; a granted claim ends the wait
    // through answered() in onRewardButtonUpdated.
    claimWait.endOn({}, {USER_DATA_ERROR, LOGIC_ERROR_MESSAGE});
    return true;
}

void MailClaimScrollLayer::resetFrame(float top, float bottom) { layOutBetweenBorders(top, bottom); }

void MailClaimScrollLayer::placeCommands(const std::shared_ptr<MailData>& mail, MailType type, MailDataPlace place) {
    if (commandWidget != nullptr) {
        const float h = commandWidget->getContentSize().height;
        commandWidget->updateShowStatus(mail, type, place);
        // actualHeight already counts both borders and the stacked sections, so the row lands
        // right under the last one. With viewHeight 1000, actualHeight 700 and h 100 it sits at y
        // 200 and actualHeight becomes 800, which the max below raises to 1000.
        commandWidget->setPosition(engine::Vec2(0, viewHeight - actualHeight - h));
        actualHeight += h;
    }
    actualHeight = std::max(actualHeight, viewHeight);
    resize();
}

void MailClaimScrollLayer::claim() {
    if (mailId == 0 || buttonPanel == nullptr) return;
    // Copied so that the request names the mail shown at the press, even if updateUi changes
    // mailId later.
    const int id = mailId;
    claimWait.start(buttonPanel, [id] { MailManager::getInstance()->doGetAttachmentReward(id); });
}

void MailClaimScrollLayer::update(float delta) { ScrollLayer::update(delta); }

void MailClaimScrollLayer::onRewardButtonUpdated(const engine::Notice& /*sender*/) {
    const std::shared_ptr<MailData> mail = MailDataManager::getInstance()->getMailData_(mailId);
    if (mail == nullptr) return;
    if (buttonPanel != nullptr && buttonPanel->isVisible() && mail->getAttached() == 1 && commandWidget != nullptr) {
        // The type and place are read back from the command row, which got them in placeCommands;
        // this class keeps neither.
        updateUi(mail, commandWidget->getMailType(), commandWidget->getMailDataPlace());
    }
    claimWait.answered();
}

// ---- The page.

bool MailClaimPageLayer::init() {
    if (!TouchChainMiddleLayer::init()) return false;
    const engine::Size size = getContentSize();
    const float top = getUIResourceMenuHeight();
    menu = MailMenuWidget::addTo(this, size.height, [this] { onBackButtonClicked(); });
    addScreenBackground(this, background, kBackgroundLayout, size);
    title = NewMailReportTitleWidget::create();
    if (title != nullptr) {
        title->setPosition(engine::Vec2(0, size.height - top - kTitleHeight));
        title->setLocalZOrder(500);
        addChild(title);
    }
    // makeBody is virtual, so it is called from init: in the constructor the derived override
    // would not be reached yet.
    body = makeBody();
    if (body != nullptr) {
        body->setLocalZOrder(500);
        body->setTouchChainPriority(100);
        addChild(body);
        addTouchChainNode(body);
    }
    return true;
}

void MailClaimPageLayer::updateUi(const std::shared_ptr<MailData>& mail, MailType type, MailDataPlace where) {
    if (mail == nullptr) return;
    mailId = mail->getId();
    mailType = type;
    place = where;
    if (menu != nullptr) menu->updateMenu(mail, type, where);
    if (title != nullptr) title->updateTitle(mailId);
    if (body != nullptr) body->updateUi(mail, type, where);
}

bool MailClaimPageLayer::onClick(engine::Touch* touch) { return menu != nullptr && menu->onClick(touch); }

void MailClaimPageLayer::onBackButtonClicked() {
    MainScene* scene = mainScene();
    if (scene == nullptr) return;
    // Only a list that is open refreshes the mail's row; none is made for it.
    if (auto* list = dynamic_cast<MailOverviewLayer*>(scene->getChildByTag(screen_tag::kMailOverviewLayer))) {
        // The row is refreshed while mailId is still at hand; nothing of the page is read after
        // closePage.
        list->refreshShowMailUi(mailId);
    }
    closePage(scene);
}
