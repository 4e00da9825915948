#include "SceneSession.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <new>
#include <system_error>
#include <utility>

#include "GameApplication.h"
#include "View/MainScene.h"
#include "View/Menu/MenuBottomLayer.h"
#include "View/Menu/UIMenuTopLayer.h"
#include "View/TouchChainNodeLayer.h"
#include "View/UIManager.h"
#include "View/World/WorldMapLayer.h"
#include "2d/ColorLayer.h"
#include "2d/Label.h"
#include "2d/ScenePicture.h"
#include "core/Director.h"

namespace {

// A plain screen with its name as title: the launcher's stand-in for the
// building, item and settings screens until they exist.
class TitledScreen : public TouchChainNodeLayer {
public:
    static TitledScreen* create(const std::string& title) {
        auto* screen = new (std::nothrow) TitledScreen();
        if (screen == nullptr || !screen->init()) {
            delete screen;
            return nullptr;
        }
        screen->autorelease();
        screen->setName(title);
        screen->setContentSize(screen->visibleSize);
        if (auto* back = engine::ColorLayer::create(engine::Color4B(40, 60, 90, 255), screen->visibleSize.width,
                                                    screen->visibleSize.height)) {
            screen->addChild(back);
        }
        if (auto* label = engine::Label::createWithSystemFont(title, "Arial", 32)) {
            label->setPosition(engine::Vec2(screen->visibleSize.width / 2, screen->visibleSize.height / 2));
            screen->addChild(label, 1);
        }
        return screen;
    }
    bool onClick(engine::Touch*) override { return false; }
};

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

    const char* screens[] = {"building", "items", "settings"};
    for (const char* name : screens) {
        UIMenuTopLayer::addUIMenu(name, true, false);
        UIManager::getInstance()->openLayer(TitledScreen::create(name));
        frames(3);
        ok &= record(scene, std::string("open-") + name, scene->hasUILayers());
    }
    // The back action twice, then the last screen closed by its own tag.
    scene->closeTopUILayer();
    frames(3);
    ok &= record(scene, "back-to-items", scene->getUIMenuTopLayer()->getTitleText() == "items");
    scene->closeTopUILayer();
    frames(3);
    ok &= record(scene, "back-to-building", scene->getUIMenuTopLayer()->getTitleText() == "building");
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
