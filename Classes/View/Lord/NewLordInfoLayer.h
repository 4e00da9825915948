#pragma once
// A player's profile, own or another's, by player id: each opening requests
// the lord's record ("gu") under a spinner and a dim mask; once the league
// sheet has loaded, every stored change of a profile ("ui_lord_info_updated")
// redraws portrait, name and alliance, power, kills, VIP, loyalty, headline,
// kingdom titles, the statistics table and the buttons that suit the
// profile. On the own profile the portrait leads to the portrait picker and
// the headline is edited and sent ("muhl"). Each wait ends on its answer,
// its refusal or a time-out; opening another player while a request waits
// asks for that player instead.
//
// Made by create() (null when init fails); the main scene owns it once it is
// added. Every member starts from its default, or 0, false or null. GL thread
// only.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "View/RequestWait.h"
#include "View/TouchChainMiddleLayer.h"
#include "core/Notice.h"

class AllianceHeadlineWidget;
class AsyncImageLoader;
class HeadLineTextInputWidget;
class LordInfoTableViewLayer;

namespace engine {
class ColorLayer;
class ImageView;
class Sprite;
class Texture;
class Widget;
}  // namespace engine

class NewLordInfoLayer : public TouchChainMiddleLayer {
public:
    static constexpr const char* kBaseLayout = "new/general_4_1";
    static constexpr const char* kProfileLayout = "new/league_main_09_administrate10_1";
    static constexpr const char* kKingdomTitleLayout = "new/king_war_5_1";
    static constexpr const char* kAtlasTexture = "plist/league-0.pvr.ccz";
    static constexpr const char* kAtlasList = "plist/league-0.plist";
    static constexpr float kProfileHeight = 280;
    static constexpr float kKingdomTitleHeight = 130;
    static constexpr int kHeadlineMaxLength = 50;
    static constexpr int kPortraitItem = 1000043;

    // The actions a profile button carries, in the order taps test them.
    enum class ButtonType : int {
        Grave = 0,            // the player's grave
        Hero = 1,             // the player's hero
        Mail = 2,             // a mail to the player
        Comments = 3,         // the player's comment wall
        Manage = 4,           // block or unblock the player
        Boosts = 5,           // the own lord's boosts
        Alliance = 6,         // the own alliance's home
        AllianceProfile = 7,  // the profile of the player's alliance
        Gift = 8,             // a gift to a member of the own alliance
    };

    static NewLordInfoLayer* create();

    ~NewLordInfoLayer() override;
    bool init() override;
    void update(float elapsed) override;
    bool onClick(engine::Touch* touch) override;
    bool isSelfRequesting() override;

    // Requests and shows the player's profile.
    void updateLordInfo(std::string userId);
    void onLordInfoUpdated(const engine::Notice& object);
    void onLordInfoFailed(const engine::Notice& object);
    void loadingResourceFinished(engine::Texture* texture);
    void initProfile();
    // Draws the stored profile of the player shown; nothing without one.
    void doUpdateLordInfo();
    void updateGiftMode(float elapsed);

    // The headline line and the kingdom-title rows of the shown profile.
    void doUpdateHeadline();
    void doUpdateKingdomTitle();
    // Sends the edited headline unless a change waits.
    void onCompleteEdit(const std::string& text);
    void onChangeHeadlineSuccess(const engine::Notice& object);

    const std::string& getLordId() const { return playerId; }
    engine::Widget* getProfileWidget() const { return profileWidget; }
    engine::Widget* getRootWidget() const { return rootWidget; }
    LordInfoTableViewLayer* getTableLayer() const { return tableLayer; }
    HeadLineTextInputWidget* getHeadlineInput() const { return headlineInput; }
    AllianceHeadlineWidget* getHeadlineWidget() const { return headlineWidget; }
    const std::vector<engine::Widget*>& getKingdomTitleWidgets() const { return kingdomTitleWidgets; }
    const std::map<ButtonType, engine::Widget*>& getButtons() const { return buttons; }
    engine::Sprite* getLordInfoSpinner() const { return lordInfoWait.getSpinner(); }
    engine::Sprite* getHeadlineSpinner() const { return headlineWait.getSpinner(); }
    engine::ColorLayer* getMaskLayer() const { return maskLayer; }
    bool isRequestingLordInfo() const { return lordInfoWait.isWaiting(); }
    bool isRequestingHeadline() const { return headlineWait.isWaiting(); }
    bool isProfileReady() const { return profileReady; }

protected:
    NewLordInfoLayer() = default;

private:
    // The mask stays while either wait lasts.
    void showMask();
    void bindButton(engine::Widget* panel, const char* name, ButtonType type, const char* key);
    void runAction(ButtonType type);
    void offerPortraitChange();

    LordInfoTableViewLayer* tableLayer = nullptr;
    engine::Widget* rootWidget = nullptr;
    engine::Widget* profileWidget = nullptr;
    engine::Widget* headlinePanel = nullptr;
    std::vector<engine::Widget*> kingdomTitleWidgets;
    HeadLineTextInputWidget* headlineInput = nullptr;
    engine::ImageView* portraitImage = nullptr;
    engine::ColorLayer* maskLayer = nullptr;
    std::map<ButtonType, engine::Widget*> buttons;
    std::shared_ptr<AsyncImageLoader> imageLoader;
    bool profileReady = false;
    std::string playerId;
    AllianceHeadlineWidget* headlineWidget = nullptr;
    bool giftModeOpen = false;
    bool giftWatchScheduled = false;
    RequestWait lordInfoWait{RequestWait::Spinner::Centred};
    RequestWait headlineWait{RequestWait::Spinner::Centred};
};
