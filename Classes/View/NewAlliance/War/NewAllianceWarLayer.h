#pragma once
// The wars of the player's alliance: the attack tab (rallies the alliance
// leads) and the defence tab (wars aimed at it), each badged with the war
// count the player's state holds. The screen asks for the list ("gawl") and
// subscribes to its live changes ("swlu") on every refresh, and ends the
// subscription when it goes. Pushes, the list answer and an ended war
// refresh the table; a wait for the list ends on its answer, a refusal or
// after 30 s, and the tabs work again. A tap on a war opens its detail (the
// table does that).
//
// Made by create() (null when init fails); the main scene owns it once it is
// added. GL thread only.

#include <cstdint>
#include <memory>

#include "Data/Alliance/AllianceWarData.h"
#include "View/RequestWait.h"
#include "View/TouchChainMiddleLayer.h"
#include "core/Notice.h"

class AllianceWarListTableViewLayer;
class AllianceWarTabWidget;
class AsyncImageLoader;
namespace engine {
class ColorLayer;
class Sprite;
class Texture;
class Widget;
}  // namespace engine

class NewAllianceWarLayer : public TouchChainMiddleLayer {
public:
    static constexpr int kTag = 540;
    static constexpr const char* kSheetImage = "plist/league-0.pvr.ccz";
    static constexpr const char* kSheetList = "plist/league-0.plist";
    static constexpr int kTableZOrder = 400;
    static constexpr int kTabZOrder = 500;

    static NewAllianceWarLayer* create();
    ~NewAllianceWarLayer() override;

    bool onClick(engine::Touch* touch) override;
    bool init() override;
    bool isSelfRequesting() override { return loadWait.isWaiting(); }

    // The list of that side; the first call loads the alliance atlas first.
    void updateWars(WarTag tag);
    void doUpdateWars(WarTag tag);
    void onResourceLoaded(engine::Texture* texture);
    void onWarListUpdated(const engine::Notice& object);
    void onWarListRefresh(const engine::Notice& object);
    void onTabClicked(WarTag tag);

    WarTag getWarTag() const { return warTag; }
    bool isLoading() const { return loadWait.isWaiting(); }
    AllianceWarListTableViewLayer* getWarList() const { return warList; }
    AllianceWarTabWidget* getTabBar() const { return tabBar; }
    engine::Widget* getBackdrop() const { return backdrop; }
    engine::Sprite* getSpinner() const { return loadWait.getSpinner(); }
    engine::ColorLayer* getDimLayer() const { return dimLayer; }

protected:
    NewAllianceWarLayer() = default;

private:
    WarTag warTag = WAR_TAG_ATTACK;
    AllianceWarListTableViewLayer* warList = nullptr;
    AllianceWarTabWidget* tabBar = nullptr;
    engine::Widget* backdrop = nullptr;
    engine::ColorLayer* dimLayer = nullptr;
    // The list's request, under the turning frame in the screen's middle.
    RequestWait loadWait{RequestWait::Spinner::Centred};
    std::shared_ptr<AsyncImageLoader> atlasLoader;
};
