#pragma once
// A notice mail.
// Its constructor sets its whole initial state: create does not clear the
// storage first.
//
// Made by create() (null when init fails); the main scene owns it once it is
// added. GL thread only.

#include <memory>

#include "Data/Mail/MailData.h"
#include "View/Mail/MailCommands.h"
#include "View/TouchChainMiddleLayer.h"

class MailTutorialLayer : public TouchChainMiddleLayer {
public:
    static MailTutorialLayer* create();

    bool init() override;
    bool onClick(engine::Touch* touch) override;
    // Keeps the mail shown and the list it was opened from; the mail's page
    // itself is still to be built.
    void updateUi(const std::shared_ptr<MailData>& mail, MailType type, MailDataPlace place);
    int getMailId() const { return mailId; }
    MailType getMailType() const { return mailType; }
    MailDataPlace getMailDataPlace() const { return place; }

protected:
    MailTutorialLayer();

    int mailId = 0;
    MailType mailType = kMailTypeInbox;
    MailDataPlace place = kMailDataPlaceList;
};
