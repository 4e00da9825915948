#pragma once
// The academy's part of the building screen: one row per running research
// (name, time left, progress, help or speed-up, cancel) above the four
// research categories, each of which opens the research tree. The rows wait
// for the technology sprite sheet; the queue rows follow every research-queue
// change and a per-second pass that drops a row whose research has ended.
// A help or a cancel goes once until its answer, its refusal or its time-out.
//
// Made by the building screen's factory; GL thread only.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "View/Building/BuildingChildLayer.h"
#include "View/LifeToken.h"
#include "View/RequestWait.h"
#include "View/ScrollLayer.h"
#include "core/Notice.h"

namespace engine {
class Texture;
class Widget;
}  // namespace engine

class AsyncImageLoader;
class ResearchQueue;

// A research category: the tab of a research description.
enum TechType : int { Economics = 0, Combat = 1, Trap = 2, HeroEnergy = 3 };

class BuildingAcademyLayer : public ScrollLayer, public BuildingChildLayer {
public:
    static constexpr const char* kCategoryLayout = "new/science_new_01_1";
    static constexpr const char* kQueueLayout = "new/science_new_04_1";
    static constexpr const char* kSheetImage = "plist/tech-0.pvr.ccz";
    static constexpr const char* kSheetList = "plist/tech-0.plist";
    static constexpr float kCategoryHeight = 115;
    static constexpr float kQueueHeight = 80;
    static const std::map<TechType, std::string> TECH_NAMES;
    static const std::map<TechType, std::string> TECH_ICONS;

    static std::string getTechName(TechType type);
    static std::string getTechIcon(TechType type);

    static BuildingAcademyLayer* create();
    static BuildingChildLayer* createChildLayer() { return create(); }
    ~BuildingAcademyLayer() override;

    bool init() override;
    void updateBuilding(std::shared_ptr<Building> building) override;
    bool onClick(engine::Touch* touch) override;
    void updatePerSecond(float seconds);
    void onResearchQueuesUpdated(const engine::Notice& object);
    void onResourceLoaded(engine::Texture* texture);
    void doInit();
    void updateResearchQueueWidget();
    void updateResearchQueue(engine::Widget* row, const std::shared_ptr<ResearchQueue>& queue);
    void updateResearchQueueProgress();
    void updateResearchQueueProgress(engine::Widget* row, const std::shared_ptr<ResearchQueue>& queue);

    const std::map<TechType, engine::Widget*>& getCategoryWidgets() const { return categoryWidgets; }
    const std::vector<engine::Widget*>& getQueueWidgets() const { return queueWidgets; }
    int getBuildingId() const { return buildingId; }
    bool isHelpWaiting() const { return helpWait.isWaiting(); }
    bool isCancelWaiting() const { return cancelWait.isWaiting(); }

protected:
    template <typename Layer>
    friend Layer* buildingChildLayerCreate();
    BuildingAcademyLayer() = default;

private:
    void cancelResearch(int queueId);

    std::map<TechType, engine::Widget*> categoryWidgets;
    std::vector<engine::Widget*> queueWidgets;
    std::vector<std::shared_ptr<AsyncImageLoader>> imageLoaders;
    int buildingId = 0;
    int loadedCount = 0;
    RequestWait helpWait;
    RequestWait cancelWait;
    // Expires with the layer: a confirmation answered later reaches nothing.
    LifeToken life;
};
