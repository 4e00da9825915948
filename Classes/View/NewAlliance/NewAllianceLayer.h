#pragma once
// The home screen of the player's alliance: under the resource bar the
// leader card (leader, power, members, flag), the name card (name with short
// name, slogan, language, gift counter), the mail and applicants buttons, and
// below them the function menu. Each opening fetches the alliance's record
// ("gai") under a spinner and dim mask; a member of the right rank edits the
// slogan in place ("as"). Each wait ends on its answer, its refusal or 30 s.
//
// Made by create() (null when init fails); the main scene owns it once it is
// added. Every member starts from its default, or 0, false or null. GL thread
// only.

#include <memory>
#include <string>

#include "View/RequestWait.h"
#include "View/TouchChainMiddleLayer.h"
#include "core/Notice.h"

class RechargeBannerWidget;
class AllianceData;
class AllianceHeadlineWidget;
class AsyncImageLoader;
class HeadLineTextInputWidget;
class NewAllianceListLayer;

namespace engine {
class Button;
class ColorLayer;
class Sprite;
class Texture;
class Widget;
}  // namespace engine

class NewAllianceLayer : public TouchChainMiddleLayer {
public:
    static constexpr const char* kBaseLayout = "new/general_4_1";
    static constexpr const char* kLeaderCardLayout = "league_main_00_view_01_1";
    static constexpr const char* kNameCardLayout = "league_main_00_view_02_1";
    static constexpr const char* kButtonRowLayout = "league_main_00_view_03_1";
    static constexpr const char* kAtlasTexture = "plist/league-0.pvr.ccz";
    static constexpr const char* kAtlasList = "plist/league-0.plist";
    static constexpr int kSloganMaxLength = 20;
    static constexpr int kMailFunction = 0;
    static constexpr int kApplicantsFunction = 1601;
    static constexpr int kSloganFunction = 1614;
    static constexpr int kGiftFunction = 1615;
    static constexpr int kCardItem = 1000081;

    static NewAllianceLayer* create();

    ~NewAllianceLayer() override;
    bool init() override;
    void onExit() override;
    bool onClick(engine::Touch* touch) override;
    bool getUIButtonInfo(engine::Vec2* position, engine::Size* size, int32_t* align) override;

    // The opener's refresh, run on every opening: loads the alliance atlas in
    // the background once, then draws and fetches.
    void updateAllianceInfo();
    // Draws the cards from the record and rebuilds the menu.
    void updateAllianceInfo(const std::shared_ptr<AllianceData>& alliance);
    void doInit();
    void doRefresh();
    // The fetch of the own alliance's record, unless one is pending.
    void doUpdateAllianceInfo();
    void doUpdateAllianceInfo(const std::shared_ptr<AllianceData>& alliance);
    void doUpdateAllianceList();
    void onResourceLoaded(engine::Texture* texture);
    void onCompleteEdit(const std::string& text);

    void onAllianceInfoUpdated(const engine::Notice& object);
    void onMainUIUpdated(const engine::Notice& object);
    void onSloganChanged(const engine::Notice& object);
    void onAllianceInfoRefresh(const engine::Notice& object);

    NewAllianceListLayer* getMenu() const { return menu; }
    engine::Widget* getLeaderCard() const { return leaderCard; }
    RechargeBannerWidget* getBanner() const { return banner; }
    engine::Widget* getNameCard() const { return nameCard; }
    engine::Widget* getButtonRow() const { return buttonRow; }
    engine::Widget* getSloganArea() const { return sloganArea; }
    engine::Sprite* getInfoSpinner() const { return infoWait_.getSpinner(); }
    engine::Sprite* getSloganSpinner() const { return sloganWait_.getSpinner(); }
    engine::ColorLayer* getDimmer() const { return dimmer; }
    AllianceHeadlineWidget* getSloganHeadline() const { return sloganHeadline; }
    HeadLineTextInputWidget* getSloganInput() const { return sloganInput; }
    bool isInfoPending() const { return infoWait_.isWaiting(); }
    bool isSloganPending() const { return sloganWait_.isWaiting(); }

protected:
    NewAllianceLayer() = default;

private:
    // The wait's spinner in the middle of the screen, whatever the layer's own size.
    static void placeSpinner(engine::Sprite* spinner);
    // A refused or unanswered fetch: the known cards and the menu.
    void giveUpInfoWait();
    void addHeadline(const std::string& slogan);

    NewAllianceListLayer* menu = nullptr;
    engine::Widget* baseLayout = nullptr;
    engine::Widget* leaderCard = nullptr;
    RechargeBannerWidget* banner = nullptr;
    engine::Widget* nameCard = nullptr;
    engine::Widget* sloganArea = nullptr;
    engine::Widget* buttonRow = nullptr;
    engine::Button* giftButton = nullptr;
    engine::Button* mailButton = nullptr;
    engine::Button* applicantsButton = nullptr;
    engine::ColorLayer* dimmer = nullptr;
    // The fetch of the own alliance's record and a slogan change.
    RequestWait infoWait_{RequestWait::Spinner::Centred};
    RequestWait sloganWait_{RequestWait::Spinner::Centred};
    AllianceHeadlineWidget* sloganHeadline = nullptr;
    HeadLineTextInputWidget* sloganInput = nullptr;
    std::shared_ptr<AsyncImageLoader> atlasLoader;
};
