#include "SceneSession.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <system_error>
#include <utility>

#include "Data/Building/BuildingDataManager.h"
#include "GameApplication.h"
#include "View/Building/NewBuildingLayer.h"
#include "View/Item/ItemLayer.h"
#include "View/MainScene.h"
#include "View/Setting/SettingLayer.h"
#include "View/UIManager.h"
#include "View/World/WorldMapLayer.h"
#include "2d/ScenePicture.h"
#include "core/Director.h"

namespace {

// The screen the stack shows on top, or null.
TouchChainNode* topScreen(MainScene* scene) {
    TouchChainNode* top = nullptr;
    for (TouchChainNode* node : scene->getAddedNodes()) {
        if (node != nullptr && isUILayerPriority(node->getTouchChainPriority())) top = node;
    }
    return top;
}

template <typename Screen>
bool onTop(MainScene* scene) {
    TouchChainNode* top = topScreen(scene);
    return dynamic_cast<Screen*>(top) != nullptr && top->isVisible();
}

// The first building of the player's city, or none.
std::shared_ptr<Building> firstBuilding() {
    BuildingDataManager* buildings = BuildingDataManager::getInstance();
    if (buildings == nullptr) return nullptr;
    for (const auto& entry : buildings->getBuildings()) {
        if (entry.second != nullptr) return entry.second;
    }
    return nullptr;
}

}  // namespace

SceneSession::SceneSession(std::string outputFolder, std::function<void()> runFrame)
    : output_(std::move(outputFolder)), runFrame_(std::move(runFrame)) {}

void SceneSession::frames(int count) {
    for (int i = 0; i < count; ++i) runFrame_();
}

bool SceneSession::record(MainScene* scene, const std::string& step, bool ok) {
    ++steps_;
    char prefix[16];
    std::snprintf(prefix, sizeof prefix, "%02d-", steps_);
    const std::string base = output_ + "/" + prefix + step;
    std::ofstream(base + ".txt") << scene->dump();
    const engine::ScenePictureResult picture = engine::writeScenePicture(scene, base + ".png");
    int screens = 0;
    for (TouchChainNode* node : scene->getAddedNodes()) {
        if (isUILayerPriority(node->getTouchChainPriority())) ++screens;
    }
    std::printf("scene: %s%s: mode %d, %zu chain nodes, %d screens open%s%s\n", prefix, step.c_str(),
                static_cast<int>(scene->getSceneMode()), scene->getAddedNodes().size(), screens,
                ok ? "" : " (not as expected)",
                picture.written ? "" : (" picture: " + picture.error).c_str());
    std::fflush(stdout);
    return ok;
}

bool SceneSession::run(MainScene* scene, GameApplication& app) {
    std::error_code ignored;
    std::filesystem::create_directories(output_, ignored);
    bool ok = true;
    frames(5);
    ok &= record(scene, "city", scene->getSceneMode() == MainScene::City && !scene->hasUILayers());

    // Through the scene's own openers, each screen over the last.
    scene->showNewBuildingLayer(firstBuilding());
    frames(3);
    ok &= record(scene, "open-building", onTop<NewBuildingLayer>(scene));
    scene->showItemLayer();
    frames(3);
    ok &= record(scene, "open-items", onTop<ItemLayer>(scene));
    scene->showSettingLayer();
    frames(3);
    ok &= record(scene, "open-settings", onTop<SettingLayer>(scene));
    // The back action twice, then the last screen closed by its own tag.
    scene->closeTopUILayer();
    frames(3);
    ok &= record(scene, "back-to-items", onTop<ItemLayer>(scene));
    scene->closeTopUILayer();
    frames(3);
    ok &= record(scene, "back-to-building", onTop<NewBuildingLayer>(scene));
    for (TouchChainNode* node : scene->getAddedNodes()) {
        if (isUILayerPriority(node->getTouchChainPriority())) UIManager::getInstance()->closeLayer(node);
    }
    frames(3);
    ok &= record(scene, "closed", !scene->hasUILayers());

    scene->switchToWorldMode();
    frames(5);
    WorldMapLayer* world = scene->getWorldMapLayer();
    ok &= record(scene, "world", scene->getSceneMode() == MainScene::World && world != nullptr && world->isVisible());
    scene->switchToCityMode();
    frames(5);
    ok &= record(scene, "city-again", scene->getSceneMode() == MainScene::City);

    app.applicationDidEnterBackground();
    frames(10);
    ok &= record(scene, "background", !engine::Director::getInstance().isAnimating());
    app.applicationWillEnterForeground();
    frames(10);
    ok &= record(scene, "foreground",
                 engine::Director::getInstance().isAnimating() && UIManager::getInstance()->getMainScene() == scene);
    return ok;
}
