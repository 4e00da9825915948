/*
 * Lays out one notice mail from top to bottom and sends taps on it to the claim or to the command
 * row. updateUi() can run again on the same layer: the header, the reward list and the button
 * panel are built on first need and reused afterwards. actualHeight is the running height of the
 * stack: each of these parts is placed at viewHeight minus actualHeight minus its own height, and
 * only then is that height added. The order of the blocks in updateUi() is therefore the order on
 * screen.
 */
#include "View/Mail/Tutorial/MailTutorialLayer.h"

#include <algorithm>
#include <new>

#include "Config/Item/ItemDesc.h"
#include "Constants/ui/image.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "Data/Mail/MailDataManager.h"
#include "Data/Mail/View/SystemMails.h"
#include "View/Mail/MailOverviewLayer.h"
#include "View/Mail/MailScreens.h"
#include "View/MainScene.h"
#include "View/MainSceneRegistry.h"
#include "View/Widget/Mail/MailCommandWidget.h"
#include "View/Widget/Mail/MailMenuWidget.h"
#include "View/Widget/Mail/MailRewardItemListWidget.h"
#include "View/Widget/Mail/NewMailReportTitleWidget.h"
#include "View/Widget/Mail/SystemMailTexts.h"
#include "base/Log.h"
#include "base/RefCounted.h"
#include "ui/Widget.h"

namespace {

constexpr float kTitleHeight = 80;
constexpr float kBottomBorder = 80;

// Picks the template class by subtype, because getMailDesc() needs the concrete mail type at
// compile time. The mail must not be null. A null result makes updateUi() skip the header text,
// while rewards and commands are still laid out.
const MailDesc* descriptionOf(const std::shared_ptr<MailData>& mail) {
    switch (mail->getSubType()) {
        case 2: return getMailDesc<GuideMailData>(mail);
        case 27: return getMailDesc<KingdomTaxesMail>(mail);
        case 28: return getMailDesc<KingdomBeTaxesMail>(mail);
        case 29: return getMailDesc<AllianceTransferLeadershipMail>(mail);
        case 30: return getMailDesc<GiftModeMail>(mail);
        default: return nullptr;
    }
}

std::string itemNameOf(int itemId) {
    const std::shared_ptr<ItemDesc> item = ItemDesc::getItemDesc(itemId);
    return game::ui::getText(item != nullptr ? item->getName() : "");
}

}  // namespace

MailTutorialScrollLayer* MailTutorialScrollLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) MailTutorialScrollLayer());
}

bool MailTutorialScrollLayer::init() {
    if (!MailClaimScrollLayer::init()) return false;
    // The command row is optional: when it cannot be created init() still succeeds, and onClick()
    // checks the pointer.
    commandWidget = MailCommandWidget::create();
    if (commandWidget != nullptr && container != nullptr) {
        commandWidget->setLocalZOrder(500);
        container->addChild(commandWidget);
    }
    scheduleUpdate();
    return true;
}

void MailTutorialScrollLayer::updateUi(const std::shared_ptr<MailData>& mail, MailType type, MailDataPlace place) {
    const MailDesc* desc = nullptr;
    if (mail != nullptr) {
        mailId = mail->getId();
        desc = descriptionOf(mail);
    }
    resetFrame(getUIResourceMenuHeight() + kTitleHeight, kBottomBorder);
    if (header == nullptr && container != nullptr) {
        addPlainWidget(container, header, kHeaderLayout);
        if (header != nullptr) {
            header->setPosition(engine::Vec2(0, viewHeight - actualHeight - kHeaderHeight));
            header->setLocalZOrder(500);
            game::ui::setImage(header, "Image_2", "lord_corvane");
        }
    }
    // Added even when the header could not be built, so its 420 units stay reserved and the parts
    // below keep their place.
    actualHeight += kHeaderHeight;
    if (desc != nullptr && header != nullptr) {
        const std::string content = desc->getContent();
        // Subtypes 2 and 29 show the template as it is. The others need the typed mail for their
        // arguments, so their text is written only when newInstance() yields one.
        switch (mail->getSubType()) {
            case 2:
            case 29: game::ui::setText(header, "Label_3", content); break;
            case 27:
                if (const auto taxes = KingdomTaxesMail::newInstance(mail)) {
                    game::ui::setText(header, "Label_3", content, {toThousandSeparatorString(taxes->getTaxes())});
                }
                break;
            case 28:
                if (const auto taxes = KingdomBeTaxesMail::newInstance(mail)) {
                    game::ui::setText(header, "Label_3", content, {toThousandSeparatorString(taxes->getTaxes())});
                }
                break;
            case 30:
                // The giver's name and the item's name are separate arguments: a "|" in a name splits nothing.
                if (const auto gift = GiftModeMail::newInstance(mail)) {
                    game::ui::setText(header, "Label_3", content, {gift->getNickname(), itemNameOf(gift->getItemId())});
                }
                break;
            default: break;
        }
    }
    // Without a mail only the frame and the header remain. A list or button left from an earlier
    // mail is hidden, and the return keeps the code below from reading the null mail.
    if (mail == nullptr) {
        resize();
        if (rewardList != nullptr) rewardList->setVisible(false);
        if (buttonPanel != nullptr) buttonPanel->setVisible(false);
        return;
    }
    if (rewardList == nullptr && container != nullptr) {
        rewardList = MailRewardItemListWidget::create();
        if (rewardList != nullptr) {
            rewardList->setLocalZOrder(500);
            container->addChild(rewardList);
        }
    }
    const bool collected = mail->getAttached() == 1;
    float listHeight = 0;
    if (rewardList != nullptr) {
        rewardList->refreshShowInfo(game::ui::getText("130203"), "130204", mail->getAttachment(), collected);
        // Read after the refresh, so that the list and everything under it are placed by the
        // height for this mail's items.
        listHeight = rewardList->getContentSize().height;
        rewardList->setPosition(engine::Vec2(0, viewHeight - actualHeight - listHeight));
        actualHeight += listHeight;
        rewardList->setVisible(true);
    }
    if (buttonPanel == nullptr && container != nullptr) {
        addPlainWidget(container, buttonPanel, kButtonLayout);
        if (buttonPanel != nullptr) {
            buttonPanel->setPosition(engine::Vec2(0, 0));
            buttonPanel->setLocalZOrder(500);
            buttonPanel->setVisible(false);
        }
    }
    if (buttonPanel != nullptr) {
        buttonPanel->setVisible(true);
        // The panel is reused, so the brightness is restored first; a collected mail takes it away
        // again below.
        game::ui::setBright(buttonPanel, kButton, true);
        game::ui::show(buttonPanel, kButton);
        game::ui::setButtonText(buttonPanel, kButton, collected ? "B100247" : "B100058");
    }
    // A height of 0 also covers a missing list widget. For example, a list of 200 with the
    // button's 90 adds 290 to actualHeight; a height of 0 adds nothing, and the command row moves
    // up under the header.
    if (listHeight > 0) {
        if (buttonPanel != nullptr) {
            buttonPanel->setPosition(engine::Vec2(0, viewHeight - actualHeight - kButtonHeight));
            if (collected) game::ui::setBright(buttonPanel, kButton, false);
        }
        actualHeight += kButtonHeight;
    } else {
        if (rewardList != nullptr) rewardList->setVisible(false);
        if (buttonPanel != nullptr) buttonPanel->setVisible(false);
    }
    // Comes last, when actualHeight covers all the parts above the command row.
    placeCommands(mail, type, place);
}

bool MailTutorialScrollLayer::onClick(engine::Touch* touch) {
    // The button is tested before the command row, and a hit uses up the tap whatever claim()
    // does.
    if (buttonPanel != nullptr && ui_child_button_is_clicked(buttonPanel, kButton, touch)) {
        claim();
        return true;
    }
    return commandWidget != nullptr && commandWidget->onClick(touch);
}

// The screen.
MailTutorialLayer* MailTutorialLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) MailTutorialLayer());
}

MailTutorialLayer::MailTutorialLayer() = default;

// getBody() casts the body without a check, so this has to return a MailTutorialScrollLayer.
MailClaimScrollLayer* MailTutorialLayer::makeBody() { return MailTutorialScrollLayer::create(); }

void MailTutorialLayer::closePage(MainScene* scene) { scene->closeMailTutorialLayer(); }
