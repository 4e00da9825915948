#pragma once
// One row of a player list: portrait, headline, name, power, kills and the
// buttons of its kind. The alliance invitation screen's lists show found and
// proposed players (invite), applicants (accept, refuse) and invited players
// (cancel); the player search of the settings screens shows found players
// with a profile and a comment-wall button. A button runs the action the list
// bound to the row (an empty action does nothing); the row sends no request.
// Applicant and invited rows keep their record id as data index, player rows
// the user id as data id, on the row and on its layout. Names show raw.
// GL thread only.

#include <functional>
#include <memory>
#include <string>

#include "View/Widget/UIWidget.h"

class AllianceApplicant;
class AllianceHeadlineWidget;
class AllianceInvited;
class UserSearchResult;

namespace engine {
class Touch;
}

class NewAllianceInvitationItemWidget : public UIWidget {
public:
    using Action = std::function<void(NewAllianceInvitationItemWidget*)>;

    enum Kind : int {
        kNone = 0,
        kFoundPlayer = 1,
        kApplicant = 2,
        kInvited = 3,
        kSettingsPlayer = 4,
        kProposedPlayer = 5,
    };

    static constexpr float kWidth = 640;
    static constexpr float kHeight = 135;
    static constexpr const char* kLayoutName = "new/league_new_league11_1";
    static constexpr const char* kNewSearchLayoutName = "new/league_new_league19_1";
    static constexpr const char* kRefreshLayoutName = "new/mail_main_view_04_1";
    // Posted by the refresh button under the last proposed player.
    static constexpr const char* kProposedReset = "ui_possible_invite_players_list_reset";

    static NewAllianceInvitationItemWidget* create();
    NewAllianceInvitationItemWidget() = default;
    ~NewAllianceInvitationItemWidget() override;

    bool init() override;
    void onExit() override;

    // The fills of the invitation screen's lists. A search result row is a
    // proposed player while the new join process is on and the keyword is
    // empty; the last proposed row (index = count - 1) carries the refresh
    // button. Nothing for a null record.
    void updateItem(const std::shared_ptr<AllianceApplicant>& applicant);
    void updateItem(const std::shared_ptr<AllianceInvited>& invited);
    void updateItem(const std::shared_ptr<UserSearchResult>& result, const std::string& keyword, int index,
                    int count);
    // The settings screens' player search: profile ("Button_11") and comment
    // wall ("Button_14").
    void updateSettingSearchItem(const std::shared_ptr<UserSearchResult>& result);

    // Writes a record into a layout; nothing for a null layout or record.
    void updateItem(engine::Widget* root, const AllianceApplicant& applicant);
    void updateItem(engine::Widget* root, const AllianceInvited& invited);
    void updateItem(engine::Widget* root, const UserSearchResult& result);

    void initItem();
    void recycleItem();
    void initButton();
    void recycleButton();

    // A found or proposed player's row while the new join process is on.
    bool isNewSearch() const;
    // True when the tap fell on the row (button or not); runs the button's action.
    bool onClick(engine::Touch* touch);

    int getKind() const { return kind; }
    const std::string& getKeyword() const { return keyword; }
    engine::Widget* getLayout() const { return layout; }
    engine::Widget* getRefreshWidget() const { return refreshWidget; }
    AllianceHeadlineWidget* getHeadline() const { return headline; }
    // Empties the four actions.
    void clearActions();

    Action inviteAction;
    Action acceptAction;
    Action refuseAction;
    Action cancelAction;

private:
    void beginFill(int rowKind, const std::string& rowKeyword);
    void keepIndex(int64_t id);
    void keepId(const std::string& id);
    void showHeadline(const std::string& text);
    static void run(const Action& action, NewAllianceInvitationItemWidget* row);

    engine::Widget* layout = nullptr;
    AllianceHeadlineWidget* headline = nullptr;
    int kind = kNone;
    std::string keyword;
    engine::Widget* refreshWidget = nullptr;
    // The layout was built for a new-style search row.
    bool newStyleLayout = false;
};
