#pragma once
// A system mail in full: the reward mails of events, challenges and kingdom
// events, update, compensation and game master mails. Under the menu bar
// (back, previous, next) and the title strip a scrolled body stacks the
// advisor's header with the sender and the mail's text, the reward list, one
// bottom button (collect the attachment, go to the event the reward came
// from, or ask support) and the command row. An update mail whose build is
// newer than the app's offers its download instead of the claim; its address
// opens only when it is an https address without blanks or control
// characters.
//
// Made by create() (null when init fails); the main scene owns it under tag
// 1030 and destroys it when closed. GL thread only.

#include <memory>
#include <string>
#include <tuple>
#include <utility>

#include "Data/Mail/MailData.h"
#include "View/Mail/MailCommands.h"
#include "View/Mail/System/MailClaimScrollLayer.h"
#include "View/TouchChainMiddleLayer.h"
#include "base/Value.h"

class MailMenuWidget;
class NewMailReportTitleWidget;

// The address an update mail may open: https, no blanks, no control characters.
bool isOpenableUpdateUrl(const std::string& url);

class MailSystemRewardScrollLayer : public MailClaimScrollLayer {
public:
    static constexpr const char* kHeaderLayout = "new/mail_system_detail_05_1";
    static constexpr float kHeaderHeight = 170;
    enum ButtonMode : int { Collect = 0, GoTo = 1, Feedback = 2 };

    static MailSystemRewardScrollLayer* create();
    bool init() override;
    bool onClick(engine::Touch* touch) override;
    void updateUi(const std::shared_ptr<MailData>& mail, MailType type, MailDataPlace place) override;

    void updateUiEventReward(const std::shared_ptr<MailData>& mail);
    void updateUiEventRankReward(const std::shared_ptr<MailData>& mail);
    void updateUiAllianceEventReward(const std::shared_ptr<MailData>& mail);
    void updateUiAllianceEventRankReward(const std::shared_ptr<MailData>& mail);
    void updateUiChallengeEventReward(const std::shared_ptr<MailData>& mail);
    void updateUiChallengeEventRankReward(const std::shared_ptr<MailData>& mail);
    void updateUiKingdomEventUserReward(const std::shared_ptr<MailData>& mail);
    void updateUiKingdomEventUserRankReward(const std::shared_ptr<MailData>& mail);
    void updateUiKingdomEventAllianceReward(const std::shared_ptr<MailData>& mail);
    void updateUiKingdomEventAllianceRankReward(const std::shared_ptr<MailData>& mail);
    void updateUiUpgrade(const std::shared_ptr<MailData>& mail);
    void updateUiCopensate(const std::shared_ptr<MailData>& mail);
    void updateUiGm(const std::shared_ptr<MailData>& mail);

    static engine::ValueMap getRewardContent(const std::shared_ptr<MailData>& mail);
    static std::pair<std::tuple<std::string, std::string, int>, bool> getAllianceEventRewardInfo(
        const std::shared_ptr<MailData>& mail);
    // (event type, history view).
    static std::pair<int, bool> getGoToPlace(const std::shared_ptr<MailData>& mail);

    void setContent(const std::string& text);
    void updateReward(const engine::ValueMap& rewards);
    void updateAttachment(const engine::ValueMap& attachment);
    void updateAllianceReward(const std::pair<std::tuple<std::string, std::string, int>, bool>& info);
    void showGoToButton(const std::string& captionKey, bool enabled);
    void showCollectButton(bool collected);
    void showFeedbackButton();

    engine::Widget* getHeader() const { return header; }
    int getButtonMode() const { return buttonMode; }

protected:
    MailSystemRewardScrollLayer() = default;

private:
    template <typename T>
    void rewardHeader(const std::shared_ptr<MailData>& mail, const char* textKey, bool withRank);
    void ownHeader(const std::shared_ptr<MailData>& mail, const char* senderKey);

    engine::Widget* header = nullptr;
    engine::Size textReferenceSize;
    float headerShift = 0;
    int buttonMode = Collect;
};

class MailSystemRewardLayer : public MailClaimPageLayer {
public:
    static MailSystemRewardLayer* create();

    MailSystemRewardScrollLayer* getBody() const { return static_cast<MailSystemRewardScrollLayer*>(body); }

protected:
    MailSystemRewardLayer();
    MailClaimScrollLayer* makeBody() override;
    void closePage(MainScene* scene) override;
};
