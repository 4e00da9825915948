#pragma once
// The help requests of the player's alliance members: the contribution panel
// under the top bar (the player's contribution against its maximum, or the
// time left once the maximum is reached), the list of requests, and a bar
// with the rules button and the help-all button. The list is asked for once,
// when the alliance sprite sheet has loaded; every answered help brings a
// fresh list. Each wait (the list, a help for all) ends on its answer, on a
// refusal or after 30 s, and the control works again.
//
// Made by create() (null when init fails); the main scene owns it once it is
// added. GL thread only.

#include <cstdint>
#include <memory>

#include "Constants/ui/widget_util.h"
#include "View/RequestWait.h"
#include "View/TouchChainMiddleLayer.h"
#include "core/Notice.h"

namespace engine {
class Button;
class Sprite;
class Texture;
class Widget;
}  // namespace engine

class AsyncImageLoader;
class NewAllianceHelpTableViewLayer;

class NewAllianceHelpLayer : public TouchChainMiddleLayer {
public:
    static constexpr int kTag = 1135;
    static constexpr const char* kBackgroundLayout = "new/general_4_1";
    static constexpr const char* kPanelLayout = "new/league_main_05_league_help01_1";
    static constexpr const char* kBarLayout = "new/league_main_05_league_help03_1";
    static constexpr const char* kSheetImage = "plist/league-0.pvr.ccz";
    static constexpr const char* kSheetList = "plist/league-0.plist";
    static constexpr float kPanelHeight = 150;
    static constexpr float kBarHeight = 105;
    static constexpr int kListZOrder = 400;

    // Widgets of the panel and the bar.
    struct Names {
        static constexpr const char* kCaption = "Label_6";
        static constexpr const char* kProgress = "ProgressBar_8";
        static constexpr const char* kAmount = "Label_7";
        static constexpr const char* kRules = "Button_2";
        static constexpr const char* kHelpAll = "Button_3";
    };

    static NewAllianceHelpLayer* create();
    ~NewAllianceHelpLayer() override;

    bool init() override;
    bool onClick(engine::Touch* touch) override;
    virtual void updatePerSecond(float seconds);

    // The opener's refresh, run on every opening: loads the sprite sheet once.
    void updateHelp();
    void onResourceLoaded(engine::Texture* texture);
    void doInit();
    void onHelpListUpdated(const engine::Notice& object);
    void onHelpAllUpdated(const engine::Notice& object);
    void updateContribution();
    void initTableViewLayer();

    // The bar's percent for a contribution c of m, or for the countdown from
    // start to end at the server time now; always within 0 and 100.
    static float contributionPercent(int32_t contribution, int32_t maximum);
    static float countdownPercent(int64_t now, int64_t start, int64_t end);

    NewAllianceHelpTableViewLayer* getListLayer() const { return listLayer; }
    engine::Widget* getContributionPanel() const { return contributionPanel; }
    engine::Widget* getButtonBar() const { return buttonBar; }
    engine::Button* getRulesButton() const { return rulesButton; }
    engine::Button* getHelpAllButton() const { return helpAllButton; }
    engine::Sprite* getListWaitingSprite() const { return listWait.getSpinner(); }
    engine::Sprite* getHelpAllWaitingSprite() const { return helpAllWait.getSpinner(); }
    bool isListLoading() const { return listWait.isWaiting(); }
    bool isHelpAllRequesting() const { return helpAllWait.isWaiting(); }

protected:
    NewAllianceHelpLayer() = default;

private:
    // The list wait is over (answer, refusal or time-out): what is known is shown.
    void showList();
    void refreshHelpAllBright();

    NewAllianceHelpTableViewLayer* listLayer = nullptr;
    engine::Widget* background = nullptr;
    engine::Widget* contributionPanel = nullptr;
    engine::Widget* buttonBar = nullptr;
    engine::Button* rulesButton = nullptr;
    engine::Button* helpAllButton = nullptr;
    std::shared_ptr<AsyncImageLoader> atlasLoader;
    // The help list under the turning frame on the background; help for all
    // under a turning frame at half scale on its dimmed button.
    RequestWait listWait{RequestWait::Spinner::Centred};
    RequestWait helpAllWait{RequestWait::Spinner::Halved};
    WidgetPoolList pool;
};
