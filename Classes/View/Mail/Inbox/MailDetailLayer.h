#pragma once
// One player mail.
// Its constructor sets its whole initial state: create does not clear the
// storage first.
//
// Made by create() (null when init fails); the main scene owns it once it is
// added. GL thread only.

#include "View/TouchChainMiddleLayer.h"

class MailDetailLayer : public TouchChainMiddleLayer {
public:
    static MailDetailLayer* create();

    bool init() override;
    bool onClick(engine::Touch* touch) override;

    int getMailId() const { return mailId; }

protected:
    MailDetailLayer();

    int mailId;
};
