/*
 * Builds a category's research page in two stages: init() puts up the top bar and backdrop at
 * once, and the tree follows when the icon sheet has arrived. updateResearch() stores the category
 * and focus and starts the single load; loadingResourceFinished() then creates the tree and hands
 * it the stored values. Technology notices are passed on to the tree; one that comes before the
 * tree exists is dropped.
 */
#include <new>

#include "Logic/Notices.h"
#include "View/Building/Research/BuildingResearchLayer.h"

#include "Config/Science/ScienceDesc.h"
#include "Constants/ui/widget_util.h"
#include "Plugin/Kivo/AsyncImageLoader.h"
#include "View/Building/Research/BuildingAcademyLayer.h"
#include "View/Building/Research/BuildingResearchTreeLayer.h"
#include "View/MainScene.h"
#include "base/Log.h"
#include "base/RefCounted.h"
#include "core/NotificationCenter.h"

BuildingResearchLayer* BuildingResearchLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) BuildingResearchLayer());
}

BuildingResearchLayer::~BuildingResearchLayer() {
    engine::NotificationCenter::getInstance().removeAllObservers(this);
    imageLoaders.clear();
}

bool BuildingResearchLayer::init() {
    if (!TouchChainMiddleLayer::init()) return false;
    engine::NotificationCenter::getInstance().addObserver(
        this, [this](const engine::Notice& o) { onTechDataUpdated(o); }, notice::kUiTechUpdated);
    addUIMenu("");
    addScreenBackground(this, backdrop, "new/general_4_1", visibleSize);
    return true;
}

bool BuildingResearchLayer::onClick(engine::Touch* /*touch*/) { return false; }

int BuildingResearchLayer::getFocusedTechId() const { return focusScience != nullptr ? focusScience->getId() : 0; }

MainScene* BuildingResearchLayer::getMainScene() const {
    if (getParent() == nullptr) ENGINE_ASSERT_LOG();
    return dynamic_cast<MainScene*>(getParent());
}

// The fields are set before the loader is made because its callback reads them when it runs, so a
// category or focus changed during the load still reaches the tree. The focus is not owned and
// must outlive the page.
void BuildingResearchLayer::updateResearch(int type, const ScienceDesc* focus) {
    setUIMenu(BuildingAcademyLayer::getTechName(static_cast<TechType>(type)));
    techType = type;
    focusScience = focus;
    if (!imageLoaders.empty()) return;
    imageLoaders.push_back(std::make_shared<AsyncImageLoader>(
        kSheetImage, kSheetList, [this](engine::Texture* texture) { loadingResourceFinished(texture); }));
}

void BuildingResearchLayer::loadingResourceFinished(engine::Texture* /*texture*/) {
    ++loadedCount;
    if (loadedCount <= 0) return;
    initTreeLayer();
    if (treeLayer != nullptr) treeLayer->updateResearchTree(techType, focusScience);
}

// A failed create() leaves the pointer null, so a later call tries again. The tree gets the height
// left under the resource menu.
void BuildingResearchLayer::initTreeLayer() {
    if (treeLayer != nullptr) return;
    treeLayer = BuildingResearchTreeLayer::create();
    if (treeLayer == nullptr) return;
    treeLayer->setAnchorPoint(engine::Vec2(0, 0));
    treeLayer->setPosition(engine::Vec2(0, 0));
    treeLayer->setContentSize(engine::Size(visibleSize.width, visibleSize.height - getUIResourceMenuHeight()));
    treeLayer->setLocalZOrder(kTreeZ);
    treeLayer->setTouchChainPriority(kTreeZ);
    treeLayer->setVisible(true);
    treeLayer->setTouchChainEnabled(true);
    addChild(treeLayer);
    addTouchChainNode(treeLayer);
}

void BuildingResearchLayer::onTechDataUpdated(const engine::Notice& object) {
    if (treeLayer != nullptr) treeLayer->onTechDataUpdated(object);
}
