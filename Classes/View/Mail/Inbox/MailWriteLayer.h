#pragma once
// The compose screen of a mail.
// Its constructor sets its whole initial state: create does not clear the
// storage first.
//
// Made by create() (null when init fails); the main scene owns it once it is
// added. GL thread only.

#include <string>
#include <utility>
#include <vector>

#include "View/TouchChainMiddleLayer.h"
#include "ui/EditBox.h"

class MailWriteLayer : public TouchChainMiddleLayer, public engine::EditBoxDelegate {
public:
    static MailWriteLayer* create();

    bool init() override;
    bool onClick(engine::Touch* touch) override;

    // The recipients as (player id, nickname) pairs, in place of any before.
    using Recipients = std::vector<std::pair<std::string, std::string>>;
    void setReceiveLordInfo(Recipients recipients) { receivers = std::move(recipients); }
    const Recipients& getReceiveLordInfo() const { return receivers; }

protected:
    MailWriteLayer();

    Recipients receivers;
};
