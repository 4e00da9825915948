#pragma once
// The mail main screen: the categories of mail.
// Its constructor sets its whole initial state: create does not clear the
// storage first.
//
// Made by create() (null when init fails); the main scene owns it once it is
// added. GL thread only.

#include "View/TouchChainMiddleLayer.h"

class NewMailLayer : public TouchChainMiddleLayer {
public:
    static NewMailLayer* create();

    bool init() override;
    bool onClick(engine::Touch* touch) override;

    // Fills the mail screen again; the mail shortcut calls it before opening.
    void updateMail();

protected:
    NewMailLayer();
};
