#pragma once
// The chat: the world and the alliance channels.
// Its constructor sets its whole initial state: create does not clear the
// storage first.
//
// Made by create() (null when init fails); the main scene owns it once it is
// added. GL thread only.

#include "View/TouchChainMiddleLayer.h"

class ChatLayer : public TouchChainMiddleLayer {
public:
    static ChatLayer* create();

    bool init() override;
    bool onClick(engine::Touch* touch) override;

    // The shown channel.
    enum Channel : int {
        WORLD = 0,
        ALLIANCE = 1,
    };

    int getChannel() const { return channel; }
    // The channel shown (0 world, 1 alliance); its sprite sheet comes with the screen's lists.
    void updateChannel(int value) { channel = value; }
    bool isPending() const { return pending; }

    // The middle layer's hooks; the text inputs and channel lists follow them
    // once the screen has them.
    void onShow() override;
    void onHide() override;

protected:
    ChatLayer();

    // A message was sent and its answer has not come yet.
    bool pending;
    int channel;
};
