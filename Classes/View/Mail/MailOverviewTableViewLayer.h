#pragma once
// The table of one mail box. Pulled down past its top in the inbox, it asks
// its screen to show the search bar ("event_show_search"). Its "more"
// spinner stands still.
//
// Made by create() (null when init fails); its screen owns it. GL thread only.

#include "View/Mail/MailOverviewTableViewBaseLayer.h"

class MailOverviewTableViewLayer : public MailOverviewTableViewBaseLayer {
public:
    static constexpr const char* kShowSearch = "event_show_search";

    static MailOverviewTableViewLayer* create();
    MailOverviewTableViewLayer() { moreWait.setTurning(false); }

    void setMailType(MailType type) { mailType = type; }
    void update(float seconds) override;
    std::shared_ptr<MailListData> getMailListData() override;
    MailType getMailType() override { return mailType; }
    bool hasNextLevelTableViewLayer() override { return true; }
    void requestMoreMails() override;

private:
    MailType mailType = static_cast<MailType>(0);
};
