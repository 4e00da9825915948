#pragma once
// The research page of one category: the backdrop, the category's title in
// the top bar and, once the technology icons' sheet has loaded, the tree
// (BuildingResearchTreeLayer). Later openings of the same page only change
// the title and the kept category.
//
// Made by create() (null when init fails); the main scene owns it once it is
// added. GL thread only.

#include <memory>
#include <vector>

#include "View/TouchChainMiddleLayer.h"
#include "core/Notice.h"

class AsyncImageLoader;
class BuildingResearchTreeLayer;
class MainScene;
class ScienceDesc;

namespace engine {
class Texture;
}

class BuildingResearchLayer : public TouchChainMiddleLayer {
public:
    static constexpr const char* kSheetImage = "plist/tech-0.pvr.ccz";
    static constexpr const char* kSheetList = "plist/tech-0.plist";
    static constexpr int kTreeZ = 20;

    static BuildingResearchLayer* create();
    ~BuildingResearchLayer() override;

    bool init() override;
    bool onClick(engine::Touch* touch) override;

    // The research tree of a category (a TechType), with the technology to
    // focus or null.
    void updateResearch(int techType, const ScienceDesc* focus);
    void loadingResourceFinished(engine::Texture* texture);
    void initTreeLayer();
    void onTechDataUpdated(const engine::Notice& object);
    MainScene* getMainScene() const;

    int getTechType() const { return techType; }
    // The focused technology's id; 0 for none.
    int getFocusedTechId() const;
    BuildingResearchTreeLayer* getTreeLayer() const { return treeLayer; }

protected:
    BuildingResearchLayer() = default;

private:
    engine::Widget* backdrop = nullptr;
    BuildingResearchTreeLayer* treeLayer = nullptr;
    int techType = 0;
    const ScienceDesc* focusScience = nullptr;
    std::vector<std::shared_ptr<AsyncImageLoader>> imageLoaders;
    int loadedCount = 0;
};
