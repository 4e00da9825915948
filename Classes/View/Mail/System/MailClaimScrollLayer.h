#pragma once
// The scrolled body the reward and notice mails share: the mail's header,
// its reward list, one bottom button on its panel and the command row, and
// the claim of the mail's attachment. A claim dims nothing but puts a turning
// spinner on the panel and blocks a second claim until it ends: on the
// claim's answer (the body is filled again once the mail reads collected), on
// its refusal or at its time-out.
//
// GL thread only.

#include <cstdint>
#include <memory>

#include "Data/Mail/MailData.h"
#include "View/Mail/MailCommands.h"
#include "View/RequestWait.h"
#include "View/ScrollLayer.h"
#include "View/TouchChainMiddleLayer.h"
#include "core/Notice.h"

namespace engine {
class Sprite;
class Touch;
class Widget;
}  // namespace engine

class MailCommandWidget;
class MailMenuWidget;
class MailRewardItemListWidget;
class MainScene;
class NewMailReportTitleWidget;

class MailClaimScrollLayer : public ScrollLayer {
public:
    static constexpr const char* kButtonLayout = "new/mail_system_detail_04_1";
    static constexpr const char* kButton = "Button_6";

    ~MailClaimScrollLayer() override;

    bool init() override;
    void update(float delta) override;
    virtual void updateUi(const std::shared_ptr<MailData>& mail, MailType type, MailDataPlace place) = 0;
    void onRewardButtonUpdated(const engine::Notice& sender);
    // Sends the claim of the shown mail; nothing while one is pending.
    void claim();

    int getMailId() const { return mailId; }
    bool isClaimPending() const { return claimWait.isWaiting(); }
    engine::Sprite* getSpinner() const { return claimWait.getSpinner(); }
    engine::Widget* getButtonPanel() const { return buttonPanel; }
    MailRewardItemListWidget* getRewardList() const { return rewardList; }
    MailCommandWidget* getCommandWidget() const { return commandWidget; }
    float getContentHeight() const { return actualHeight; }

protected:
    MailClaimScrollLayer() = default;

    // The scroll area between the two borders, actualHeight at their sum.
    void resetFrame(float top, float bottom);
    // The command row right under what is stacked, then the scroll sized.
    void placeCommands(const std::shared_ptr<MailData>& mail, MailType type, MailDataPlace place);

    int mailId = 0;
    engine::Widget* buttonPanel = nullptr;
    MailRewardItemListWidget* rewardList = nullptr;
    MailCommandWidget* commandWidget = nullptr;
    RequestWait claimWait{RequestWait::Spinner::Centred};
};

// The page of a reward or notice mail: the menu bar (back, previous, next),
// the title strip and the page's claim body over the shared background. Back
// refreshes the mail's row in a list that is open (none is made for it) and
// closes the page.
class MailClaimPageLayer : public TouchChainMiddleLayer {
public:
    static constexpr const char* kBackgroundLayout = "new/general_4_1";
    static constexpr float kTitleHeight = 80;

    bool init() override;
    bool onClick(engine::Touch* touch) override;
    void updateUi(const std::shared_ptr<MailData>& mail, MailType type, MailDataPlace place);
    void onBackButtonClicked();

    int getMailId() const { return mailId; }
    MailType getMailType() const { return mailType; }
    MailDataPlace getMailDataPlace() const { return place; }
    MailMenuWidget* getMenu() const { return menu; }

protected:
    MailClaimPageLayer() = default;

    // The page's own body, made once by init.
    virtual MailClaimScrollLayer* makeBody() = 0;
    virtual void closePage(MainScene* scene) = 0;

    int mailId = 0;
    MailType mailType = kMailTypeInbox;
    MailDataPlace place = kMailDataPlaceList;
    engine::Widget* background = nullptr;
    MailMenuWidget* menu = nullptr;
    NewMailReportTitleWidget* title = nullptr;
    MailClaimScrollLayer* body = nullptr;
};
