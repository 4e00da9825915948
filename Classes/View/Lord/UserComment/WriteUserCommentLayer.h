#pragma once
// The form that writes on a player's comment wall.
// Every member starts from its default, or 0, false or null.
//
// Made by create() (null when init fails); the main scene owns it once it is
// added. GL thread only.

#include <string>

#include "View/TouchChainMiddleLayer.h"

class WriteUserCommentLayer : public TouchChainMiddleLayer {
public:
    static WriteUserCommentLayer* create();

    bool init() override;
    bool onClick(engine::Touch* touch) override;

    // The wall to write on: its owner and his server; the conversation and
    // the sending come with the write screen.
    void updateComments(const std::string& ownerId, int serverId) {
        targetUid = ownerId;
        targetServerId = serverId;
    }
    const std::string& getTargetUid() const { return targetUid; }
    int getTargetServerId() const { return targetServerId; }

protected:
    WriteUserCommentLayer() = default;

    std::string targetUid;
    int targetServerId = 0;
};
