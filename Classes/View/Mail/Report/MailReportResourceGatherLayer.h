#pragma once
// A gathering report mail.
// Every member starts from its default, or 0, false or null.
//
// Made by create() (null when init fails); the main scene owns it once it is
// added. GL thread only.

#include "View/TouchChainMiddleLayer.h"

class MailReportResourceGatherLayer : public TouchChainMiddleLayer {
public:
    static MailReportResourceGatherLayer* create();

    bool init() override;
    bool onClick(engine::Touch* touch) override;
    // Shows the gather reports again; the page is still to be built.
    void updateMail() {}

protected:
    MailReportResourceGatherLayer() = default;
};
