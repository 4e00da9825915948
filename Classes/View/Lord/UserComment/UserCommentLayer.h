#pragma once
// A player's comment wall.
// Every member starts from its default, or 0, false or null.
//
// Made by create() (null when init fails); the main scene owns it once it is
// added. GL thread only.

#include <string>

#include "View/TouchChainMiddleLayer.h"

class UserCommentLayer : public TouchChainMiddleLayer {
public:
    static UserCommentLayer* create();

    bool init() override;
    bool onClick(engine::Touch* touch) override;

    // Stops following the wall it shows.
    ~UserCommentLayer() override;

    // The player whose wall the screen shows: the screen follows that wall
    // ("suc" 0) and stops following the one it showed before ("suc" 1).
    void updateComments(const std::string& userId);
    const std::string& getCommentUserId() const { return commentUserId; }

protected:
    UserCommentLayer() = default;

    std::string commentUserId;
};
