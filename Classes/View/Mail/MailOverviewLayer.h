#pragma once
// The mails of one mail category.
// Every member starts from its default, or 0, false or null.
//
// Made by create() (null when init fails); the main scene owns it once it is
// added. GL thread only.

#include "View/Mail/MailOverviewBaseLayer.h"

class MailOverviewLayer : public MailOverviewBaseLayer {
public:
    static MailOverviewLayer* create();

    bool init() override;
    bool onClick(engine::Touch* touch) override;

protected:
    MailOverviewLayer() = default;
};
