#pragma once
// The text-size cache of the profile comments. When a wall page
// ("ui_get_user_comment_list_ok") or a session ("ui_get_user_comment_session_ok",
// or the pushed comment "ui_sync_add_user_comment_ok") has been stored, it
// measures in one batch per kind (text, translation) the newest 100 comments
// of that list that have no size yet, in a label styled as the row's text,
// stores the sizes on the records and only then re-posts the arrival as
// "ui_user_comment_list_updated" or "ui_user_comment_session_list_updated"
// with the same object. A list not held, or an object naming no player,
// measures and posts nothing.
//
// One instance for the process, made by the screen facade's constructor; it
// survives engine resets (its observers are added again, its labels made
// anew). GL thread only.

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "2d/TextMetrics.h"
#include "core/Notice.h"

class UserComment;

namespace engine {
class Text;
}

class UserCommentUIMananger {
public:
    static constexpr const char* kWallMeasured = "ui_user_comment_list_updated";
    static constexpr const char* kSessionMeasured = "ui_user_comment_session_list_updated";
    static constexpr const char* kWallLayout = "new/league_main_09_administrate17_1";
    static constexpr const char* kSessionLayout = "new/mail_letter_detail_02_1";
    static constexpr const char* kFontName = "Thonburi";
    static constexpr std::size_t kBatchLimit = 100;

    using Comments = std::vector<std::shared_ptr<UserComment>>;

    static UserCommentUIMananger* getInstance();

    UserCommentUIMananger(const UserCommentUIMananger&) = delete;
    UserCommentUIMananger& operator=(const UserCommentUIMananger&) = delete;
    ~UserCommentUIMananger();

    void onUserCommentUpdated(const engine::Notice& object);
    void onUserCommentSessionUpdated(const engine::Notice& object);
    void initText();
    void initSessionText();
    void initMessageSizes(const Comments& comments, engine::Text* text);
    void initTranslatedMessageSizes(const Comments& comments, engine::Text* text);
    engine::Text* getCommentText() const { return commentText; }
    engine::Text* getSessionText() const { return sessionText; }

private:
    UserCommentUIMananger();
    void addObservers();
    void reset();
    void measure(const Comments& comments, engine::Text* text, bool translated);

    engine::Text* commentText = nullptr;
    engine::Text* sessionText = nullptr;
};
