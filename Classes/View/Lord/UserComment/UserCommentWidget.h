#pragma once
// One comment of a profile's comment wall: the writer's portrait, alliance
// flag, VIP and rank badges, name with alliance tag, the text or its
// translation as written, how long ago, a translation note, and the profile,
// delete, reply and translate buttons. It reads its comment anew from the
// player state by (wall owner, comment id) on every draw and tap; the wall
// binds the three callbacks after each draw. Made by create() (null when init
// fails); its table cell owns it. GL thread only.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "View/Widget/UIWidget.h"

class UserCommentList;

namespace engine {
class Button;
class Touch;
}  // namespace engine

namespace user_comment {
// The text height of each id's comment in the list as it shows (its
// translation when that shows); 0 for an id whose comment went meanwhile, a
// row that keeps the one-line height.
std::vector<float> textHeights(const UserCommentList& list, const std::vector<int>& ids);
}  // namespace user_comment

class UserCommentWidget : public UIWidget {
public:
    static constexpr const char* kLayout = "new/league_main_09_administrate17_1";
    static constexpr float kMinHeight = 190;
    static constexpr float kOneLineHeight = 28;
    static constexpr float kWidth = 640;
    static constexpr float kTextWidth = 460;

    static UserCommentWidget* create();
    UserCommentWidget() = default;
    bool init() override;

    // 190 up to one line of text, then one point more per point of text.
    static float getHeight(float textHeight);
    // Draws the comment; one not held leaves the row as it was.
    void updateComment(const std::string& ownerId, int commentId);
    // True when one of the four buttons took the tap.
    bool onClick(engine::Touch* touch);

    std::function<void(const std::string&)> onProfileClicked = [](const std::string&) {};
    std::function<void(int32_t, int32_t)> onDeleteClicked = [](int32_t, int32_t) {};
    std::function<void(const std::string&, int32_t)> onReplyClicked = [](const std::string&, int32_t) {};

    engine::Widget* getRootWidget() const { return rootWidget; }
    engine::Button* getProfileButton() const { return profileButton; }
    engine::Button* getDeleteButton() const { return deleteButton; }
    engine::Button* getReplyButton() const { return replyButton; }
    engine::Button* getTranslateButton() const { return translateButton; }
    int getCommentId() const { return commentId; }

private:
    engine::Widget* rootWidget = nullptr;
    engine::Button* profileButton = nullptr;
    engine::Button* deleteButton = nullptr;
    engine::Button* replyButton = nullptr;
    engine::Button* translateButton = nullptr;
    std::string targetUid;
    int commentId = 0;
};
