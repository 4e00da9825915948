#pragma once
// The gifts the player sends to another player.
// Every member starts from its default, or 0, false or null.
//
// Made by create() (null when init fails); the main scene owns it once it is
// added. GL thread only.

#include <string>

#include "View/TouchChainMiddleLayer.h"

class GiftModeLayer : public TouchChainMiddleLayer {
public:
    static GiftModeLayer* create();

    bool init() override;
    bool onClick(engine::Touch* touch) override;

    // The player who receives the gifts; the screen keeps id and name.
    void updateGiftMode(const std::string& receiverId, const std::string& receiverName);
    const std::string& getReceiverId() const { return receiverId; }
    const std::string& getReceiverName() const { return receiverName; }

protected:
    GiftModeLayer() = default;

    std::string receiverId;
    std::string receiverName;
};
