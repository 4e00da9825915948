#pragma once
// The messages of one reply thread.
//
// Made by create() (null when init fails); the main scene owns it under tag
// 1110. The inbox table calls setMailType, setReplyId, updateMails, then
// MainScene::showMailReplyOverviewLayer. GL thread only.

#include "View/Mail/MailOverviewBaseLayer.h"

class MailReplyOverviewLayer : public MailOverviewBaseLayer {
public:
    static MailReplyOverviewLayer* create();

    void setMailType(MailType type) { mailType = type; }
    void setReplyId(int id) { replyId = id; }
    int getReplyId() const { return replyId; }

    std::string getOverviewTitle() override { return "130001"; }
    std::shared_ptr<MailListData> getMailListData() override;
    MailOverviewTableViewBaseLayer* createTableViewLayer() override;
    MailType getMailType() override { return mailType; }
    void requestMailList() override;
    void doDeleteAllMail() override;
    void doReadAllMail() override;
    void doGetAllRewards() override {}
    void onMenuBackClicked() override;

protected:
    MailReplyOverviewLayer() = default;

private:
    MailType mailType = static_cast<MailType>(0);
    int replyId = 0;
};
