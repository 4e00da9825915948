#pragma once
// Where the player commits to a construction on an empty lot, the upgrade of
// a building or the research of a technology's next level: under the
// resource menu the command panel, below it the scrolling detail (tip,
// requirements, awards). It chooses the command form from the requirements,
// runs the commands through the feature managers with their confirmations,
// follows item, resource and research-queue changes, and closes itself and
// the screens behind it once a command is sent. An instant research keeps
// the screen dimmed with its spinner until its answer, its refusal or 30 s.
//
// Made by create() (null when init fails); the main scene keeps it under tag
// 970 and destroys it when it closes. GL thread only.

#include <cstdint>
#include <functional>

#include "View/RequestWait.h"
#include "View/TouchChainMiddleLayer.h"
#include "core/Notice.h"

namespace engine {
class ColorLayer;
class Sprite;
}  // namespace engine

class BuildingCommandWidget;
class BuildingUpgradeDetailLayer;

class NewBuildingUpgradeLayer : public TouchChainMiddleLayer {
public:
    static constexpr const char* kRootLayout = "new/general_4_1";
    static constexpr const char* kResearchQueueUpdated = "NewBuildingUpgradeLayerResearchQueueUpdated";
    static constexpr const char* kCommandWidgetName = "upgrade_command2";
    static constexpr int kCommandZOrder = 500;
    static constexpr int kDetailZOrder = 400;
    static constexpr int kMaskZOrder = 9998;
    static constexpr float kBottomBand = 150;

    static NewBuildingUpgradeLayer* create();
    ~NewBuildingUpgradeLayer() override;

    bool init() override;
    bool onClick(engine::Touch* touch) override;
    bool isSelfRequesting() override { return instantWait.isWaiting(); }

    void updateConstruction(int lot, int buildingType);
    void updateUpgrade(int buildingId);
    void updateResearch(int techId);
    void updateResearchInfo(int techId);
    void updateResearchOnQueueFinished(int techId);

    void onItemListUpdated(const engine::Notice& object);
    void onResourceUpdated(const engine::Notice& object);
    void onResearchQueueUpdated(const engine::Notice& object);
    void onResearchCompleted(const engine::Notice& object);

    void onInstantConstructClicked(int lot, int buildingType);
    void onConstructClicked(int lot, int buildingType);
    void onInstantUpgradeClicked(int buildingId);
    void onUpgradeClicked(int buildingId);
    void onInstantResearchClicked(int techId);
    void onResearchClicked(int techId);
    void onResearchCancelClicked(int techId);
    void onResearchBoostClicked(int techId);

    void initCommand();
    void initDetailLayer();
    void resetSize();

    BuildingCommandWidget* getCommandWidget() const { return commandWidget; }
    BuildingUpgradeDetailLayer* getDetailLayer() const { return detailLayer; }
    engine::Widget* getRootWidget() const { return rootWidget; }
    engine::ColorLayer* getMaskLayer() const { return maskLayer; }
    engine::Sprite* getSpinner() const { return instantWait.getSpinner(); }
    int getTechId() const { return techId; }

    // The refresh for what the screen shows; each update operation sets it.
    std::function<void()> doUpdateFunc = [] {};

protected:
    NewBuildingUpgradeLayer() = default;

private:
    // The shield warning before the stronghold's upgrade to the level that ends it.
    bool needsShieldWarning(int buildingId) const;
    void showShieldWarning(const std::function<void()>& action);
    // The instant research sent from the gem confirmation.
    void sendInstantResearch(int techId);
    // The spinner on the screen awaiting the answer of a cancel or a help
    // call (or its refusal, or 30 s); the answer refreshes the screen.
    void awaitResearchQueues(const char* answer, const std::function<void()>& send);

    BuildingCommandWidget* commandWidget = nullptr;
    BuildingUpgradeDetailLayer* detailLayer = nullptr;
    engine::Widget* rootWidget = nullptr;
    engine::ColorLayer* maskLayer = nullptr;
    int techId = 0;
    // The instant research, from its send until its answer closes the
    // screen, or its refusal or time-out gives the screen back.
    RequestWait instantWait{RequestWait::Spinner::Centred};
};
