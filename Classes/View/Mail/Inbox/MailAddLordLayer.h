#pragma once
// The picker of a mail's recipient among alliance members and contacts.
// Its constructor sets its whole initial state: create does not clear the
// storage first.
//
// Made by create() (null when init fails); the main scene owns it once it is
// added. GL thread only.

#include "View/TouchChainMiddleLayer.h"

class MailAddLordLayer : public TouchChainMiddleLayer {
public:
    static MailAddLordLayer* create();

    bool init() override;
    bool onClick(engine::Touch* touch) override;

    // The list shown: 1 the alliance members, 2 the contacts, 0 none yet.
    int getShowType() const { return showType; }

protected:
    MailAddLordLayer();

    int showType;
};
