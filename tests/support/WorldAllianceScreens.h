/*
 * Builds a list of named openers, each a callable that takes the main scene and brings up one
 * screen on it; building the list opens nothing. Screens whose show method needs no argument come
 * from a table of member pointers, and the others get a lambda that supplies an argument or
 * prepares a layer first. No opener holds a scene, so one list can be run against whichever scene
 * the caller passes.
 */
#pragma once
// Every world and alliance screen the main scene opens by itself, with the
// one way of opening each: the live-node test and the session benchmarks
// walk this list beside the city's (CityScreens.h). Screens that wait for an
// answer open on their wait; closing them mid-wait must leave nothing behind
// either. Header only, no test framework in it. GL thread only.

#include <string>
#include <utility>
#include <vector>

#include "CityScreens.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Data/GameUser.h"
#include "View/MainScene.h"
#include "View/NewAlliance/Shop/AllianceShopMode.h"
#include "View/NewAlliance/Shop/NewAllianceRackLayer.h"
#include "View/NewAlliance/War/NewAllianceWarDetailLayer.h"

namespace city_screens {

inline std::vector<ScreenOpen> worldAndAllianceScreens() {
    std::vector<ScreenOpen> screens;
    // The pointer type takes only void methods of MainScene without parameters. A show method with
    // a parameter, even a defaulted one, does not convert to it and needs a lambda of its own
    // below.
    const std::vector<std::pair<const char*, void (MainScene::*)()>> plain = {
        {"bookmarks", &MainScene::showWorldBookmarkLayer},
        {"marches", &MainScene::showMarchQueueLayer},
        {"kingdom title", &MainScene::showWorldKingdomTitleLayer},
        {"go to tile", &MainScene::showWorldMapGoDialog},
        {"alliance home", &MainScene::showNewAllianceLayer},
        {"alliance gifts", &MainScene::showNewAllianceGiftLayer},
        {"alliance help", &MainScene::showNewAllianceHelpLayer},
        {"alliance members", &MainScene::showNewAllianceMemberLayer},
        {"alliance management", &MainScene::showNewAllianceManageLayer},
        {"alliance search", &MainScene::showNewAllianceSearchLayer},
        {"alliance language", &MainScene::showNewAllianceLanguageLayer},
        {"alliance flag", &MainScene::showNewAllianceFlagLayer},
        {"alliance shop", &MainScene::showNewAllianceShopLayer},
        {"alliance shop history", &MainScene::showNewAllianceShopHistoryLayer},
        {"alliance invitations", &MainScene::showNewAllianceInvitationLayer},
        {"alliance profile", &MainScene::showAllianceManageProfileLayer},
        {"alliance ranks", &MainScene::showAllianceManageRankLayer},
        {"alliance blacklist", &MainScene::showAllianceBlacklistLayer},
        {"alliance news", &MainScene::showAllianceNewsLayer},
        {"alliance wars", &MainScene::showNewAllianceWarLayer},
    };
    for (const auto& entry : plain) {
        // Copied out and captured by value because the lambda outlives the table, a local that is
        // gone once the list is returned; a reference to the entry would dangle.
        auto opener = entry.second;
        screens.push_back({entry.first, [opener](MainScene& s) { (s.*opener)(); }});
    }
    screens.push_back({"join alliance", [](MainScene& s) { s.showNewJoinAllianceLayer(false); }});
    // The server id is read when the opener runs, not when the list is built, so the user's data
    // must be loaded by then. The two openers below read the alliance id in the same way.
    screens.push_back({"kingdom city", [](MainScene& s) {
                           s.showWorldKingdomCityLayer(GameUser::getInstance()->getWorldServerId());
                       }});
    screens.push_back({"alliance comments", [](MainScene& s) {
                           s.showNewAllianceCommentLayer(AllianceDataManager::getInstance()->getAllianceId());
                       }});
    screens.push_back({"alliance summary", [](MainScene& s) {
                           s.showNewAllianceSummaryLayer(AllianceDataManager::getInstance()->getAllianceId());
                       }});
    screens.push_back({"alliance shop rack", [](MainScene& s) {
                           // The rack gets its mode before it is shown. A null layer skips only
                           // the update; the show call still runs.
                           if (NewAllianceRackLayer* rack = s.getNewAllianceRackLayer()) {
                               rack->updateRack(ALLIANCE_SHOP_MODE_PURCHASE);
                           }
                           s.showNewAllianceRackLayer();
                       }});
    screens.push_back({"alliance war detail", [](MainScene& s) {
                           // Same order as the rack: the detail is filled first, with a fixed
                           // argument of 1, then shown even if there was no layer to fill.
                           if (NewAllianceWarDetailLayer* detail = s.getNewAllianceWarDetailLayer()) {
                               detail->updateWarDetail(1);
                           }
                           s.showNewAllianceWarDetailLayer();
                       }});
    return screens;
}

}  // namespace city_screens
