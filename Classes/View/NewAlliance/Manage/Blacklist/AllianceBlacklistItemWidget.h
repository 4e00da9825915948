#pragma once
// One row of the alliance blacklist and of its search: a blocked player, a
// blocked alliance, a found player or a found alliance, with one button
// ("Button_4": unblock for the first two, block for the found ones). The row
// keeps only the key of its record on its node: the blacklist entry id as
// data index, or the player or alliance id as text data id. Names and
// nicknames show raw.
//
// Made by create() (null when init fails); a table cell owns it. GL thread only.

#include <functional>

#include "View/Widget/UIWidget.h"

namespace engine {
class Button;
class Touch;
}  // namespace engine

class AllianceBlackList;
class AllianceData;
class AllianceUserBlackList;
class UserSearchResult;

class AllianceBlacklistItemWidget : public UIWidget {
public:
    static constexpr const char* kLayout = "new/league_main_09_administrate03_1";
    static constexpr float kWidth = 640;
    static constexpr float kHeight = 100;

    // The row layout's widgets.
    struct N {
        static constexpr const char* kPlayer = "Panel_9";        // a player's portrait, power and name
        static constexpr const char* kPortrait = "Image_3";
        static constexpr const char* kPower = "Label_6";
        static constexpr const char* kNickname = "Label_7";      // "(short name)" + nickname
        static constexpr const char* kAlliance = "Panel_10";     // an alliance's flag, name and leader
        static constexpr const char* kFlagShape = "Image_11";
        static constexpr const char* kFlagColour = "Image_12";
        static constexpr const char* kFlagIcon = "Image_13";
        static constexpr const char* kName = "Label_8";          // "(short name)" + name
        static constexpr const char* kLeader = "Label_9";        // "135045" with the leader's name
        static constexpr const char* kUnused = "Panel_11";       // always hidden
        static constexpr const char* kButton = "Button_4";       // unblock or block
    };

    using ClickCallback = std::function<void(AllianceBlacklistItemWidget*)>;

    static AllianceBlacklistItemWidget* create();
    AllianceBlacklistItemWidget() = default;
    ~AllianceBlacklistItemWidget() override;

    bool init() override;
    void onExit() override;

    void setClickCallback(ClickCallback callback) { clickCallback = std::move(callback); }
    // True when the row's bright button was hit; the callback, when set, runs.
    bool onClick(engine::Touch* touch);

    void updateBlacklist(const AllianceUserBlackList& blocked);
    void updateBlacklist(const AllianceBlackList& blocked);
    void updateBlacklist(const UserSearchResult& found);
    void updateBlacklist(const AllianceData& found);

    engine::Widget* getRowLayout() const { return rowLayout; }
    engine::Button* getButton() const;

protected:
    void initItem();
    void showPanels(bool player, const char* buttonKey);
    void updateItem(const AllianceUserBlackList& blocked);
    void updateItem(const AllianceBlackList& blocked);
    void updateItem(const UserSearchResult& found);
    void updateItem(const AllianceData& found);
    void fillPlayer(int head, long long power, const std::string& shortName, const std::string& nickname);
    void fillAlliance(int shape, int colour, int icon, const std::string& shortName, const std::string& name,
                      const std::string& leader);

    ClickCallback clickCallback;
    engine::Widget* rowLayout = nullptr;
};
