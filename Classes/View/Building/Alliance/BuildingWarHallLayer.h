#pragma once
// The war hall's child layer of the building screen. In an alliance it shows
// the alliance's wars in two tabs, attack and defence: a tap on the other tab
// asks the game server for that side's list ("gawl", page 0) together with
// the subscription to the list's pushed changes ("swlu" on), and a turning
// spinner over a dark mask stays until a list notification, an error answer
// or 30 s end the wait; the tabs take no tap meanwhile. Every list notification, an answer or
// a pushed war ("paw"), rebuilds the list of the current tab; closing the
// screen ends the subscription once ("swlu" off). Outside an alliance: the
// join-alliance window, or with the new join flow the recommended-alliance
// flow. Made by the child-layer factory; the building screen owns it. GL
// thread only.

#include <cstdint>
#include <functional>
#include <memory>

#include "Data/Alliance/AllianceWarData.h"
#include "View/Building/Alliance/AllianceHallFrame.h"
#include "View/Building/BuildingChildLayer.h"
#include "View/TouchChainMiddleLayer.h"
#include "core/Notice.h"

class AllianceWarListTableViewLayer;
class AllianceWarTabWidget;
class JoinAllianceWindowWidget;
namespace engine {
class ColorLayer;
class Sprite;
}  // namespace engine

class BuildingWarHallLayer : public TouchChainMiddleLayer, public BuildingChildLayer {
public:

    // What the layer waits for.
    enum class Wait {
        None,     // nothing asked, or the last ask ended
        WarList,  // "gawl" is out: spinner and mask shown
    };

    static BuildingWarHallLayer* create();
    static BuildingChildLayer* createChildLayer() { return create(); }

    ~BuildingWarHallLayer() override;

    bool init() override;
    // The join window's button, then the tab bar; true when one took the tap.
    bool onClick(engine::Touch* touch) override;
    // The first refresh in an alliance asks for the attack list; later ones
    // ask again for the tab shown.
    void updateBuilding(std::shared_ptr<Building> building) override;
    bool isSelfRequesting() override { return frame.isWaiting(); }

    // Makes the tag current and asks for its list (and the subscription).
    void updateWars(WarTag tag);
    void onTabClicked(WarTag tag);
    void onWarListUpdated(const engine::Notice& object);

    WarTag getCurrentTag() const { return currentTag; }
    Wait getWait() const { return frame.isWaiting() ? Wait::WarList : Wait::None; }
    bool isWaiting() const { return frame.isWaiting(); }
    AllianceWarListTableViewLayer* getWarListLayer() const { return warListLayer; }
    AllianceWarTabWidget* getTabWidget() const { return tabWidget; }
    JoinAllianceWindowWidget* getJoinWindow() const { return frame.getJoinWindow(); }
    engine::Sprite* getSpinner() const { return frame.getSpinner(); }
    engine::ColorLayer* getMaskLayer() const { return frame.getMaskLayer(); }

protected:
    template <typename Layer>
    friend Layer* buildingChildLayerCreate();
    BuildingWarHallLayer() = default;

    WarTag currentTag = WAR_TAG_ATTACK;
    AllianceWarListTableViewLayer* warListLayer = nullptr;
    AllianceWarTabWidget* tabWidget = nullptr;
    // The join window, the spinner, the mask and the wait.
    AllianceHallFrame frame{this};
    bool refreshedOnce = false;
    bool subscribed = false;
};
