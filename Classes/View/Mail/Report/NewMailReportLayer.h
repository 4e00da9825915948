#pragma once
// A battle or scout report mail.
// Every member starts from its default, or 0, false or null.
//
// Made by create() (null when init fails); the main scene owns it once it is
// added. GL thread only.

#include <memory>

#include "Data/Mail/MailData.h"
#include "View/Mail/MailCommands.h"
#include "View/TouchChainMiddleLayer.h"

class NewMailReportLayer : public TouchChainMiddleLayer {
public:
    static NewMailReportLayer* create();

    bool init() override;
    bool onClick(engine::Touch* touch) override;
    // Keeps the mail shown and the list it was opened from; the report's
    // page itself is still to be built.
    void updateMail(const std::shared_ptr<MailData>& mail, MailType type, MailDataPlace place);
    int getMailId() const { return mailId; }
    MailType getMailType() const { return mailType; }
    MailDataPlace getMailDataPlace() const { return place; }

protected:
    NewMailReportLayer() = default;

    int mailId = 0;
    MailType mailType = kMailTypeInbox;
    MailDataPlace place = kMailDataPlaceList;
};
