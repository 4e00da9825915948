#pragma once
// The command panel of the build, upgrade and research screen: what is
// built, upgraded or researched (icon, level bar, level of the maximum) with
// the normal command (base and actual time) beside the instant one (its gem
// price), or only the instant command, usable or locked, when the level's
// requirements are not all met. A running research swaps in a second layout
// with its progress, the time left, cancel and help or speed-up. The panel
// decides nothing: each button runs one of eight callbacks its screen sets.
//
// Made by create() (null when init fails); lives as long as its screen.
// GL thread only.

#include <climits>
#include <functional>
#include <memory>

#include "Constants/ui/widget_util.h"
#include "View/Widget/UIWidget.h"

namespace engine {
class Touch;
}

class BuildingConfig;
class ScienceConfig;
class NewBuildingUpgradeLayer;

// What the build, upgrade and research screen shows.
enum BuildingCommandMode : int {
    BUILDING_COMMAND_CONSTRUCT = 0,
    BUILDING_COMMAND_UPGRADE = 1,
    BUILDING_COMMAND_RESEARCH = 2,
    BUILDING_COMMAND_RESEARCHING = 3,
};

class BuildingCommandWidget : public UIWidget {
public:
    static constexpr const char* kCommandLayout = "new/build_new_02_1";
    static constexpr const char* kResearchQueueLayout = "new/build_new_01_1";
    static constexpr int kNone = INT_MAX;

    static BuildingCommandWidget* create();
    ~BuildingCommandWidget() override;

    bool init() override;
    void update(float dt) override;

    void updateCommand(int mode, const std::shared_ptr<BuildingConfig>& config);
    void updateInstantCommand(int mode, const std::shared_ptr<BuildingConfig>& config, bool enabled);
    void updateResearchCommand(int techId);
    void updateInstantResearchCommand(int techId, bool enabled);
    void updateResearchQueue(int techId);
    void setBuildingPositionId(int lot) { buildingPositionId = lot; }
    void setBuildingDataId(int buildingId);
    void updateBuildingInfo(int level);
    void doCommandAction();
    void doInstantCommandAction();
    void initResearchQueueWidget();
    bool onClick(engine::Touch* touch);
    NewBuildingUpgradeLayer* getUpgradeLayer() const;

    std::function<void(int, int)> onInstantConstructClicked = [](int, int) {};
    std::function<void(int, int)> onConstructClicked = [](int, int) {};
    std::function<void(int)> onInstantUpgradeClicked = [](int) {};
    std::function<void(int)> onUpgradeClicked = [](int) {};
    std::function<void(int)> onInstantResearchClicked = [](int) {};
    std::function<void(int)> onResearchClicked = [](int) {};
    std::function<void(int)> onResearchCancelClicked = [](int) {};
    std::function<void(int)> onResearchBoostClicked = [](int) {};

    int getMode() const { return mode; }
    int getTechId() const { return techId; }
    int getBuildingType() const { return buildingType; }
    int getBuildingDataId() const { return buildingDataId; }
    int getBuildingPositionId() const { return buildingPositionId; }
    engine::Widget* getCommandWidget() const { return commandWidget; }
    engine::Widget* getResearchQueueWidget() const { return researchQueueWidget; }

protected:
    BuildingCommandWidget() = default;

private:
    // The header of a technology from its wrapper; false without its
    // description or next level.
    bool fillScienceHeader(engine::Widget* root, int id);
    void fillHeader(engine::Widget* root, const std::string& icon, int level, int maxLevel);
    // The shared part of the two research forms: the technology's next level,
    // null when nothing more is shown.
    const ScienceConfig* beginResearchCommand(int id);
    // The shared part of the two building forms; false when nothing is shown.
    bool beginBuildingCommand(int mode, const std::shared_ptr<BuildingConfig>& config);
    // The running research's button text, progress and time left.
    void refreshResearchQueue();

    int mode = BUILDING_COMMAND_CONSTRUCT;
    engine::Widget* commandWidget = nullptr;
    engine::Widget* researchQueueWidget = nullptr;
    int buildingPositionId = kNone;
    int buildingDataId = kNone;
    int buildingType = kNone;
    int techId = kNone;
    WidgetPoolList pool;
};
