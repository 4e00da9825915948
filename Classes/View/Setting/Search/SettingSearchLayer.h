#pragma once
// The search for players (by nickname, "subn") and alliances (by keyword,
// "gal"), on two tabs with a search bar, a tip and a result list each. A
// trimmed keyword of 2 bytes or fewer is refused with an alert. A search
// waits under a spinner on its button until its answer, its refusal or the
// spinner's time-out; a second tap meanwhile sends nothing. A found player
// opens the profile or the comment wall, a found alliance its profile. The
// screen's going empties both result stores.
// Its constructor sets its whole initial state: create does not clear the
// storage first.
//
// Made by create() (null when init fails); the main scene owns it once it is
// added. GL thread only.

#include <memory>
#include <string>

#include "View/TouchChainMiddleLayer.h"
#include "View/Widget/TypedFieldInput.h"
#include "ui/TextField.h"

namespace engine {
class Button;
class Texture;
class Widget;
}  // namespace engine
class AsyncImageLoader;
class SettingSearchAllianceTableViewLayer;
class SettingSearchUserTableViewLayer;

class SettingSearchLayer : public TouchChainMiddleLayer {
public:
    static constexpr const char* kTabLayout = "new/league_main_01_shop09_1";
    static constexpr const char* kBarLayout = "new/league_new_league13_1";
    static constexpr const char* kTipLayout = "new/font_new_06_1";
    static constexpr int kMaxLength = 20;

    static SettingSearchLayer* create();
    ~SettingSearchLayer() override;

    bool init() override;
    bool onClick(engine::Touch* touch) override;

    void onResourceLoaded(engine::Texture* texture);
    void showUserList();
    void showAllianceList();
    void initUserSearchWidget();
    void initAllianceSearchWidget();
    engine::TextField* initTextField(engine::Widget* bar);
    void initUserSearchTip();
    void initAllianceSearchTip();
    float getUserSearchWidgetHeight() const;
    float getAllianceSearchWidgetHeight() const;
    engine::TextField* getUserSearchTextField() const { return userField; }
    engine::TextField* getAllianceSearchTextField() const { return allianceField; }
    void onTextFieldEvent(engine::Widget* sender, engine::TextField::EventType type);

    engine::Widget* getTabWidget() const { return tabWidget; }
    engine::Widget* getUserSearchWidget() const { return userBar; }
    engine::Widget* getAllianceSearchWidget() const { return allianceBar; }
    engine::Button* getUserSearchButton() const { return userButton; }
    engine::Button* getAllianceSearchButton() const { return allianceButton; }
    SettingSearchUserTableViewLayer* getUserList() const { return userList; }
    SettingSearchAllianceTableViewLayer* getAllianceList() const { return allianceList; }

protected:
    SettingSearchLayer();

private:
    void markTab(bool players);
    engine::Widget* buildBar(engine::TextField*& field, engine::Button*& button);
    engine::Widget* buildTip(const char* textKey);
    void search(bool players);

    engine::Widget* frameWidget = nullptr;
    engine::Widget* tabWidget = nullptr;
    engine::Widget* userBar = nullptr;
    engine::Widget* allianceBar = nullptr;
    engine::TextField* userField = nullptr;
    engine::TextField* allianceField = nullptr;
    engine::Button* userButton = nullptr;
    engine::Button* allianceButton = nullptr;
    engine::Widget* userTip = nullptr;
    engine::Widget* allianceTip = nullptr;
    SettingSearchAllianceTableViewLayer* allianceList = nullptr;
    SettingSearchUserTableViewLayer* userList = nullptr;
    TypedFieldInput::Keyboard keyboard;
    std::shared_ptr<AsyncImageLoader> sheetLoader;
};
