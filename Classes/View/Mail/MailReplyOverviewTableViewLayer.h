#pragma once
// The table of one reply thread; its rows open no deeper list.
//
// Made by create() (null when init fails); its screen owns it. GL thread only.

#include "View/Mail/MailOverviewTableViewBaseLayer.h"

class MailReplyOverviewTableViewLayer : public MailOverviewTableViewBaseLayer {
public:
    static MailReplyOverviewTableViewLayer* create();
    MailReplyOverviewTableViewLayer() = default;

    void setMailType(MailType type) { mailType = type; }
    std::shared_ptr<MailListData> getMailListData() override;
    MailType getMailType() override { return mailType; }
    bool hasNextLevelTableViewLayer() override { return false; }
    void requestMoreMails() override;

private:
    MailType mailType = static_cast<MailType>(0);
};
