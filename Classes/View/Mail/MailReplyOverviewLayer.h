#pragma once
// The messages of one reply thread.
// Every member starts from its default, or 0, false or null.
//
// Made by create() (null when init fails); the main scene owns it once it is
// added. GL thread only.

#include "View/Mail/MailOverviewBaseLayer.h"

class MailReplyOverviewLayer : public MailOverviewBaseLayer {
public:
    static MailReplyOverviewLayer* create();

protected:
    MailReplyOverviewLayer() = default;
};
