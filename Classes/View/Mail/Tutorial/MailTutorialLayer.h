#pragma once
// A notice mail in full: guide, kingdom taxes, taxed, leadership transfer and
// gift mails. Under the menu bar and the title strip a scrolled body stacks
// the advisor's header with the text of the mail's template (filled with its
// numbers and names; a giver's name is one argument whatever it holds), the
// attachment list, the collect button and the command row. Without an
// attachment the command row follows the header.
//
// Made by create() (null when init fails); the main scene owns it under tag
// 1020 and destroys it when closed. GL thread only.

#include <memory>

#include "Data/Mail/MailData.h"
#include "View/Mail/MailCommands.h"
#include "View/Mail/System/MailClaimScrollLayer.h"
#include "View/TouchChainMiddleLayer.h"

class MailMenuWidget;
class NewMailReportTitleWidget;

class MailTutorialScrollLayer : public MailClaimScrollLayer {
public:
    static constexpr const char* kHeaderLayout = "new/mail_system_detail_03_1";
    static constexpr float kHeaderHeight = 420;
    static constexpr float kButtonHeight = 90;

    static MailTutorialScrollLayer* create();
    bool init() override;
    bool onClick(engine::Touch* touch) override;
    void updateUi(const std::shared_ptr<MailData>& mail, MailType type, MailDataPlace place) override;
    engine::Widget* getHeader() const { return header; }

protected:
    MailTutorialScrollLayer() = default;

private:
    engine::Widget* header = nullptr;
};

class MailTutorialLayer : public MailClaimPageLayer {
public:
    static MailTutorialLayer* create();

    MailTutorialScrollLayer* getBody() const { return static_cast<MailTutorialScrollLayer*>(body); }

protected:
    MailTutorialLayer();
    MailClaimScrollLayer* makeBody() override;
    void closePage(MainScene* scene) override;
};
