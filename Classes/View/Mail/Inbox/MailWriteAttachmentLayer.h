#pragma once
// The bookmarks a mail can carry as attachments.
// Its constructor sets its whole initial state: create does not clear the
// storage first.
//
// Made by create() (null when init fails); the main scene owns it once it is
// added. GL thread only.

#include "View/TouchChainMiddleLayer.h"

class MailWriteAttachmentLayer : public TouchChainMiddleLayer {
public:
    static MailWriteAttachmentLayer* create();

    bool init() override;
    bool onClick(engine::Touch* touch) override;

protected:
    MailWriteAttachmentLayer();
};
